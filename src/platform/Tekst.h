// Windows-1252 text: case mapping and conversion to and from UTF-8.
#pragma once
#include <string>
#include <string_view>

namespace velmora::platform {

char HoofdletterCp1252(char c);
char KleineLetterCp1252(char c);
std::string Hoofdletters(std::string_view tekst);     // UCase
std::string KleineLetters(std::string_view tekst);    // LCase
bool GelijkZonderCase(std::string_view a, std::string_view b);
// Negative, zero or positive, comparing folded letters (for case-insensitive sorting).
int VergelijkZonderCase(std::string_view a, std::string_view b);

// Characters outside Windows-1252 become "?"; so does every byte of a broken sequence. When
// verlies is given it is set to true once a character of the text became "?" (a "?" of the text
// itself is no loss).
std::string Utf8NaarCp1252(std::string_view utf8, bool* verlies = nullptr);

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
std::string Cp1252NaarUtf8(std::string_view ansi);

}  // namespace velmora::platform
