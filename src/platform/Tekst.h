// Text in UTF-8: Unicode case mapping (ICU), counting characters, and conversion to and from
// Windows-1252, the encoding of older files.
//
// Every function here keeps a byte that is not part of a valid UTF-8 sequence as it is: case
// mapping leaves it unchanged, counting counts it as one character, and conversion to
// Windows-1252 writes it unchanged (so a text of raw bytes makes the round trip).
#pragma once
#include <string>
#include <string_view>

namespace velmora::platform {

// Full Unicode case mapping without language rules ("ß" -> "SS", "İ" -> "i̇", a final sigma
// lower-cased as "ς"): UCase and LCase.
std::string Hoofdletters(std::string_view tekst);
std::string KleineLetters(std::string_view tekst);
// Equal after full Unicode case folding ("Straße" equals "STRASSE", "Ł" equals "ł").
bool GelijkZonderCase(std::string_view a, std::string_view b);
// Negative, zero or positive, comparing the case-folded texts by code point, with the ASCII letters
// ordered as capitals (so "_" sorts after "Z", as in upper-case comparison). Zero exactly when
// GelijkZonderCase.
int VergelijkZonderCase(std::string_view a, std::string_view b);
// The simple case folding of one code point, for comparing character by character.
char32_t VouwTeken(char32_t teken);
// ASCII letters only: for HTML tags, drive letters and other ASCII words, whose length must not change.
char HoofdletterAscii(char c);
std::string HoofdlettersAscii(std::string_view tekst);

// The code point at byte position i, and the position after it. A byte that starts no valid
// sequence is read on its own as GeenTeken + its value.
inline constexpr char32_t GeenTeken = 0x110000;
char32_t LeesTeken(std::string_view tekst, std::size_t& i);
// The number of characters (code points; an invalid byte counts as one).
std::size_t AantalTekens(std::string_view tekst);
// The byte position of character number `tekens` (from 0); the length when the text is shorter.
std::size_t BytePositie(std::string_view tekst, std::size_t tekens);

// Whether the text is well-formed UTF-8 (shortest forms, no surrogates, nothing above U+10FFFF).
bool IsUtf8(std::string_view tekst);

// Windows-1252 to UTF-8: every byte has its character; the five bytes Windows-1252 leaves
// undefined (81 8D 8F 90 9D) become the C1 controls U+0081 ... U+009D, so they come back.
std::string Cp1252NaarUtf8(std::string_view ansi);
// UTF-8 to Windows-1252: a character outside Windows-1252 becomes "?" (verlies, when given, is
// then set to true); a byte that is not valid UTF-8 is kept.
std::string Utf8NaarCp1252(std::string_view utf8, bool* verlies = nullptr);
// Whether every character of the text has a byte in Windows-1252 (invalid bytes count as kept).
bool PastInCp1252(std::string_view utf8);

// Checks a text, given in parts, against the UTF-8 rules: shortest forms only, no surrogates,
// nothing above U+10FFFF. A sequence may run from one part into the next.
class Utf8Toets {
public:
    void Voeg(std::string_view deel);
    // Well-formed so far and not ending inside a sequence.
    bool Geldig() const { return geldig_ && nodig_ == 0; }
    // Some byte above 127 was seen.
    bool Hoog() const { return hoog_; }
    // Nothing more can change the answer: the text is already broken.
    bool Beslist() const { return !geldig_; }

private:
    bool geldig_ = true, hoog_ = false;
    int nodig_ = 0;                               // continuation bytes still expected
    unsigned char onder_ = 0x80, boven_ = 0xBF;  // range of the next continuation byte
};

// The UTF-8 byte-order mark.
inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

}  // namespace velmora::platform
