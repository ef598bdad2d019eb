// UTF-8 text: case mapping with ICU, code points, and conversion between Windows-1252 and UTF-8.
#include "platform/Tekst.h"

#include <unicode/ucasemap.h>
#include <unicode/uchar.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace velmora::platform {
namespace {

// Unicode code points of 0x80..0x9F; the five unassigned bytes map to the C1 controls, as Windows does.
constexpr std::array<char32_t, 32> kC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80..0x9F a Windows-1252 byte equals its code point.
char32_t NaarUnicode(unsigned char c) {
    if (c >= 0x80 && c <= 0x9F) return kC1[c - 0x80];
    return c;
}

// The reverse of NaarUnicode: U+20AC stands at index 0 of the table and gives 0x80. The result is
// -1 when the code page has no such character; U+0080 is one of those, as the table does not hold
// it.
int NaarCp1252(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
    for (std::size_t i = 0; i < kC1.size(); ++i)
        if (kC1[i] == u) return static_cast<int>(0x80 + i);
    return -1;
}

// The lead byte carries the highest bits and each following byte six more: U+20AC becomes E2 82
// AC. The value is not checked, so it must be a real code point.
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

bool IsAscii(std::string_view t) {
    for (const char c : t)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Upper case, lower case and case folding, the last used only for comparing.
enum class Afbeelding { Hoofd, Klein, Vouw };

// One case map per thread: a UCaseMap is not meant to be shared between threads.
UCaseMap* CaseMap() {
    struct Sluiter {
        void operator()(UCaseMap* m) const { ucasemap_close(m); }
    };
    // Opened on a thread's first use and closed when that thread ends. If opening throws, the
    // variable stays uninitialised and the next call tries again.
    thread_local std::unique_ptr<UCaseMap, Sluiter> map = [] {
        UErrorCode fout = U_ZERO_ERROR;
        UCaseMap* m = ucasemap_open("", U_FOLD_CASE_DEFAULT, &fout);
        if (U_FAILURE(fout)) throw std::runtime_error("ICU: geen case map");
        return std::unique_ptr<UCaseMap, Sluiter>(m);
    }();
    return map.get();
}

// Maps a well-formed UTF-8 text with ICU.
void BeeldAfUtf8(std::string_view t, Afbeelding a, std::string& uit) {
    if (t.empty()) return;
    const std::size_t begin = uit.size();
    // Mapping can lengthen a text, so there is room for half as much again plus 8 bytes: 10 bytes
    // get 23.
    std::size_t ruimte = t.size() + t.size() / 2 + 8;
    for (;;) {
        uit.resize(begin + ruimte);
        UErrorCode fout = U_ZERO_ERROR;
        const auto bron = static_cast<int32_t>(t.size());
        char* doel = uit.data() + begin;
        const auto cap = static_cast<int32_t>(ruimte);
        int32_t n = 0;
        switch (a) {
            case Afbeelding::Hoofd: n = ucasemap_utf8ToUpper(CaseMap(), doel, cap, t.data(), bron, &fout); break;
            case Afbeelding::Klein: n = ucasemap_utf8ToLower(CaseMap(), doel, cap, t.data(), bron, &fout); break;
            case Afbeelding::Vouw: n = ucasemap_utf8FoldCase(CaseMap(), doel, cap, t.data(), bron, &fout); break;
        }
        // On overflow ICU returns the length it needs, so the second round has exactly enough
        // room.
        if (fout == U_BUFFER_OVERFLOW_ERROR) {
            ruimte = static_cast<std::size_t>(n);
            continue;
        }
        // On any other error this run adds nothing, and what uit already held stays.
        if (U_FAILURE(fout)) n = 0;
        uit.resize(begin + static_cast<std::size_t>(n));
        return;
    }
}

// Maps the valid runs of the text with ICU and keeps every invalid byte between them; pure ASCII
// takes the short road.
std::string BeeldAf(std::string_view t, Afbeelding a) {
    std::string uit;
    uit.reserve(t.size());
    if (IsAscii(t)) {
        for (const char c : t)
            uit += a == Afbeelding::Hoofd ? HoofdletterAscii(c)
                                          : (c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
        return uit;
    }
    // run is where the valid stretch not yet mapped begins. In "é", FF, "b" the byte FF at
    // position 2 causes bytes 0 and 1 to be mapped, is copied itself and sets run to 3; the "b" is
    // mapped after the loop.
    std::size_t run = 0, i = 0;
    while (i < t.size()) {
        const std::size_t hier = i;
        if (LeesTeken(t, i) >= GeenTeken) {
            BeeldAfUtf8(t.substr(run, hier - run), a, uit);
            uit += t[hier];
            run = i;
        }
    }
    BeeldAfUtf8(t.substr(run), a, uit);
    return uit;
}

}  // namespace

// Leaves every byte outside a..z alone, so it may be applied to the bytes of UTF-8 text without
// damaging a character.
char HoofdletterAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

std::string HoofdlettersAscii(std::string_view tekst) {
    std::string uit(tekst);
    for (char& c : uit) c = HoofdletterAscii(c);
    return uit;
}

std::string Hoofdletters(std::string_view tekst) { return BeeldAf(tekst, Afbeelding::Hoofd); }
std::string KleineLetters(std::string_view tekst) { return BeeldAf(tekst, Afbeelding::Klein); }

// Full folding can change the length, so texts of different sizes may be equal: "ß" folds to "ss"
// and matches "SS".
bool GelijkZonderCase(std::string_view a, std::string_view b) { return VergelijkZonderCase(a, b) == 0; }

// The return to capitals decides where signs between "Z" and "a" go: "_" (5F) sorts after "B"
// (42), so "ab" comes before "a_". When one text is the start of the other, the shorter comes
// first. Invalid bytes take part with their own value.
int VergelijkZonderCase(std::string_view a, std::string_view b) {
    const std::string x = BeeldAf(a, Afbeelding::Vouw), y = BeeldAf(b, Afbeelding::Vouw);
    // UTF-8 bytes order as their code points; the folded ASCII letters are small and go back to capitals.
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto p = static_cast<unsigned char>(HoofdletterAscii(x[i]));
        const auto q = static_cast<unsigned char>(HoofdletterAscii(y[i]));
        if (p != q) return p < q ? -1 : 1;
    }
    if (x.size() == y.size()) return 0;
    return x.size() < y.size() ? -1 : 1;
}

// Simple folding gives one character for one, so unlike in VergelijkZonderCase "ß" does not become
// "ss". Values from GeenTeken up stand for invalid bytes and must not reach ICU.
char32_t VouwTeken(char32_t teken) {
    if (teken >= GeenTeken) return teken;
    return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(teken), U_FOLD_CASE_DEFAULT));
}

// Reads the character at i and moves i past it; i must be below t.size(). For E2 82 AC, u goes
// from 2 to 0x82 to 0x20AC. An invalid byte comes back as GeenTeken plus its value, so callers can
// tell it apart and still recover it.
char32_t LeesTeken(std::string_view t, std::size_t& i) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int n = 0;
    // Limits for the second byte only; later bytes may be anything in 80..BF. The narrower limits
    // after E0, ED, F0 and F4 shut out overlong forms, surrogates and values above U+10FFFF.
    unsigned char onder = 0x80, boven = 0xBF;
    char32_t u = 0;
    if (c >= 0xC2 && c <= 0xDF) { n = 1; u = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 2; u = c & 0x0F; if (c == 0xE0) onder = 0xA0; if (c == 0xED) boven = 0x9F; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 3; u = c & 0x07; if (c == 0xF0) onder = 0x90; if (c == 0xF4) boven = 0x8F; }
    // i + n is the index of the last byte needed, so a character cut off by the end of the text is
    // invalid.
    bool geldig = n > 0 && i + static_cast<std::size_t>(n) < t.size();
    for (int k = 1; geldig && k <= n; ++k) {
        const auto v = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
        if (v < (k == 1 ? onder : 0x80) || v > (k == 1 ? boven : 0xBF)) geldig = false;
        else u = (u << 6) | (v & 0x3F);
    }
    if (!geldig) {
        // Only one byte is skipped, so the bytes after it are read afresh and a valid character
        // directly behind a broken one is not lost. E2 82 at the end of a text gives two invalid
        // results.
        ++i;
        return GeenTeken + c;
    }
    i += static_cast<std::size_t>(n) + 1;
    return u;
}

// Each invalid byte counts as one character, in step with BytePositie.
std::size_t AantalTekens(std::string_view tekst) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < tekst.size(); ++n) LeesTeken(tekst, i);
    return n;
}

// The byte offset after the first `tekens` characters, or the size of the text when it has fewer:
// 2 characters of "één" end at byte 4.
std::size_t BytePositie(std::string_view tekst, std::size_t tekens) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < tekens && i < tekst.size(); ++n) LeesTeken(tekst, i);
    return i;
}

bool IsUtf8(std::string_view tekst) {
    Utf8Toets toets;
    toets.Voeg(tekst);
    return toets.Geldig();
}

// verlies may be null. It is set to true on a loss but never to false, so the caller has to
// initialise it.
std::string Utf8NaarCp1252(std::string_view utf8, bool* verlies) {
    std::string uit;
    uit.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t u = LeesTeken(utf8, i);
        if (u >= GeenTeken) {
            // An invalid byte is passed through with its own value and does not count as a loss.
            uit += static_cast<char>(u - GeenTeken);
            continue;
        }
        const int b = NaarCp1252(u);
        if (b < 0 && verlies) *verlies = true;
        uit += b < 0 ? '?' : static_cast<char>(b);
    }
    return uit;
}

bool PastInCp1252(std::string_view utf8) {
    if (IsAscii(utf8)) return true;
    bool verlies = false;
    Utf8NaarCp1252(utf8, &verlies);
    return !verlies;
}

// Takes a text in pieces: nodig_ holds how many bytes the current character still lacks, so C3 may
// end one piece and A9 begin the next. Once an error is found, further input is ignored. The
// limits match those in LeesTeken and must change together with them, or IsUtf8 and the readers
// would disagree about the same text.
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
            // The narrower limits hold only for the byte right after the lead, so they are widened
            // again here.
            onder_ = 0x80;
            boven_ = 0xBF;
            continue;
        }
        if (c < 0x80) continue;
        // Set by the first byte outside ASCII, even when that byte proves invalid.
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

// Every byte has a code point, so this cannot fail: E9 becomes C3 A9, and 80 becomes the three
// bytes E2 82 AC.
std::string Cp1252NaarUtf8(std::string_view ansi) {
    std::string uit;
    uit.reserve(ansi.size() + ansi.size() / 4);
    for (char c : ansi) VoegUtf8Toe(uit, NaarUnicode(static_cast<unsigned char>(c)));
    return uit;
}

}  // namespace velmora::platform
