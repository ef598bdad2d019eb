// Windows-1252 case mapping and conversion between Windows-1252 and UTF-8.
#include "platform/Tekst.h"

#include <array>
#include <cstdint>

namespace velmora::platform {
namespace {

// Unicode code points of 0x80..0x9F; the five unassigned bytes map to the C1 controls, as Windows does.
constexpr std::array<char32_t, 32> kC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80..0x9F a Windows-1252 byte equals its Unicode code point, so only that block needs
// the table: 0x80 becomes U+20AC, while 0xE9 stays U+00E9.
char32_t NaarUnicode(unsigned char c) {
    if (c >= 0x80 && c <= 0x9F) return kC1[c - 0x80];
    return c;
}

// The inverse of NaarUnicode, by searching the table. The result is an int so that -1, no such
// character, stays apart from every byte value, 0 included.
int NaarCp1252(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
    for (std::size_t i = 0; i < kC1.size(); ++i)
        if (kC1[i] == u) return static_cast<int>(0x80 + i);
    return -1;
}

// Six bits go into each continuation byte and the rest into the lead byte: U+20AC becomes E2 82
// AC.
void VoegUtf8Toe(std::string& uit, char32_t u) {
    if (u < 0x80) {
        uit += static_cast<char>(u);
    } else if (u < 0x800) {
        uit += static_cast<char>(0xC0 | (u >> 6));
        uit += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        uit += static_cast<char>(0xE0 | (u >> 12));
        uit += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        uit += static_cast<char>(0xF0 | (u >> 18));
        uit += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        uit += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (u & 0x3F));
    }
}

}  // namespace

char HoofdletterCp1252(char c) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests below.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    // The accented letters lie 32 apart like a to z, except that 0xF7 is the division sign and its
    // counterpart 0xD7 the multiplication sign. 0xDF, the sharp s, has no capital here and stays
    // as it is.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
    switch (u) {
        case 0x9A: return static_cast<char>(0x8A);  // š
        case 0x9C: return static_cast<char>(0x8C);  // œ
        case 0x9E: return static_cast<char>(0x8E);  // ž
        case 0xFF: return static_cast<char>(0x9F);  // ÿ
        default: return c;
    }
}

char KleineLetterCp1252(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    // Stops at 0xDE, because 0xDF is already a small letter.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
    switch (u) {
        case 0x8A: return static_cast<char>(0x9A);
        case 0x8C: return static_cast<char>(0x9C);
        case 0x8E: return static_cast<char>(0x9E);
        case 0x9F: return static_cast<char>(0xFF);
        default: return c;
    }
}

std::string Hoofdletters(std::string_view tekst) {
    std::string uit(tekst);
    for (char& c : uit) c = HoofdletterCp1252(c);
    return uit;
}

std::string KleineLetters(std::string_view tekst) {
    std::string uit(tekst);
    for (char& c : uit) c = KleineLetterCp1252(c);
    return uit;
}

// Case mapping replaces byte by byte and keeps the length, so texts of different length cannot be
// equal.
bool GelijkZonderCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (HoofdletterCp1252(a[i]) != HoofdletterCp1252(b[i])) return false;
    return true;
}

// Orders by the unsigned value of the capital, not by dictionary: accented letters come after Z.
// When one text begins with the other, the shorter comes first. 0 means equal apart from case, not
// identical, which is why Lijst adds a comparison of its own.
int VergelijkZonderCase(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(HoofdletterCp1252(a[i]));
        const auto y = static_cast<unsigned char>(HoofdletterCp1252(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Gives one byte per character, with '?' for what cannot be converted. verlies may be null; it is
// only ever set to true, so the caller has to start it at false.
std::string Utf8NaarCp1252(std::string_view utf8, bool* verlies) {
    std::string uit;
    uit.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char32_t u = 0;
        std::size_t n = 0;
        if (c < 0x80) { u = c; n = 1; }
        else if ((c & 0xE0) == 0xC0) { u = c & 0x1F; n = 2; }
        else if ((c & 0xF0) == 0xE0) { u = c & 0x0F; n = 3; }
        else if ((c & 0xF8) == 0xF0) { u = c & 0x07; n = 4; }
        // n is still 0 for a byte that cannot begin a character. The length test keeps the loop
        // below from reading past the end when the text stops inside a character.
        bool geldig = n > 0 && i + n <= utf8.size();
        for (std::size_t k = 1; geldig && k < n; ++k) {
            const auto v = static_cast<unsigned char>(utf8[i + k]);
            if ((v & 0xC0) != 0x80) geldig = false;
            else u = (u << 6) | (v & 0x3F);
        }
        if (!geldig) {
            uit += '?';
            if (verlies) *verlies = true;
            ++i;
            continue;
        }
        // For E2 82 AC, u has grown from 0x02 through 0x82 to 0x20AC, which becomes the byte 0x80.
        // A valid character without a Windows-1252 byte gives a single '?', whatever its length in
        // UTF-8.
        const int b = NaarCp1252(u);
        if (b < 0 && verlies) *verlies = true;
        uit += b < 0 ? '?' : static_cast<char>(b);
        i += n;
    }
    return uit;
}

// Checks text that arrives in parts: the state lives in the members, so E2 82 may end one part and
// AC begin the next. nodig_ counts the continuation bytes still due, and if it is above 0 after
// the last part, the text stopped inside a character. Once geldig_ is false, later parts are
// ignored.
void Utf8Toets::Voeg(std::string_view deel) {
    for (const char teken : deel) {
        if (!geldig_) return;
        const auto c = static_cast<unsigned char>(teken);
        if (nodig_ > 0) {
            if (c < onder_ || c > boven_) {
                geldig_ = false;
                return;
            }
            --nodig_;
            // The narrowed ranges set below apply only to the first byte after the lead; any
            // further one may be anything from 80 to BF.
            onder_ = 0x80;
            boven_ = 0xBF;
            continue;
        }
        if (c < 0x80) continue;
        // Records that a byte outside ASCII was seen, also when that byte then proves invalid.
        hoog_ = true;
        if (c >= 0xC2 && c <= 0xDF) {
            nodig_ = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            nodig_ = 2;
            if (c == 0xE0) onder_ = 0xA0;  // no overlong three-byte form
            if (c == 0xED) boven_ = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            nodig_ = 3;
            if (c == 0xF0) onder_ = 0x90;  // no overlong four-byte form
            if (c == 0xF4) boven_ = 0x8F;  // nothing above U+10FFFF
        } else {
            geldig_ = false;  // a continuation byte without a lead, C0, C1 or F5..FF
        }
    }
}

// Cannot lose anything: each byte has a code point, and the unassigned ones come back as the same
// byte through Utf8NaarCp1252.
std::string Cp1252NaarUtf8(std::string_view ansi) {
    std::string uit;
    // The extra quarter is an estimate for characters that need two or three bytes; the string
    // still grows if it falls short.
    uit.reserve(ansi.size() + ansi.size() / 4);
    for (char c : ansi) VoegUtf8Toe(uit, NaarUnicode(static_cast<unsigned char>(c)));
    return uit;
}

}  // namespace velmora::platform
