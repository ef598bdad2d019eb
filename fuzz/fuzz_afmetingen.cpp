// Fuzz target: the JPEG dimension reader on arbitrary file contents.
//
// Besides not crashing, a result other than "Error" must be backed by a frame header in the
// file with exactly those sizes, and the companions must read the sizes back from the text.
#include <cstdint>
#include <string>

#include "FuzzHulp.h"
#include "imaging/Afmetingen.h"

using namespace velmora;

namespace {

bool IsFrameCode(unsigned c) { return c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC; }

unsigned Woord(std::string_view d, std::size_t i) {
    return static_cast<unsigned>(static_cast<unsigned char>(d[i])) << 8 | static_cast<unsigned char>(d[i + 1]);
}

// Whether a frame marker with these sizes stands in the data at an offset that agrees with the "!" mark.
bool HeeftFrame(std::string_view d, unsigned breedte, unsigned hoogte, bool laat) {
    for (std::size_t p = 2; p + 10 <= d.size(); ++p) {
        if (static_cast<unsigned char>(d[p]) != 0xFF || !IsFrameCode(static_cast<unsigned char>(d[p + 1]))) continue;
        if (Woord(d, p + 5) == hoogte && Woord(d, p + 7) == breedte && (p >= 248) == laat) return true;
    }
    return false;
}

unsigned Getal(const std::string& t, std::size_t& i) {
    VELMORA_EIS(i < t.size() && t[i] >= '1' && t[i] <= '9');  // no leading zeros, no sign
    unsigned v = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9' && v < 100000) v = v * 10 + static_cast<unsigned>(t[i++] - '0');
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    auto& w = fuzz::Werkmap::Zelf();
    const std::string_view inhoud = fuzz::AlsTekst(data, grootte);
    w.Schrijf("foto.jpg", inhoud);

    const std::string afm = imaging::BepaalAfmetingen(fuzz::Werkmap::Pad("foto.jpg"));
    if (afm == "Error") {
        VELMORA_EIS(imaging::BepaalBreedte(afm) == 0 && imaging::BepaalHoogte(afm) == 0);
    } else {
        std::size_t i = 0;
        const unsigned breedte = Getal(afm, i);
        VELMORA_EIS(i < afm.size() && afm[i] == 'x');
        ++i;
        const unsigned hoogte = Getal(afm, i);
        const bool laat = i < afm.size() && afm[i] == '!';
        VELMORA_EIS(i + (laat ? 1 : 0) == afm.size());
        VELMORA_EIS(breedte >= 2 && breedte <= 32767 && hoogte >= 2 && hoogte <= 32767);
        VELMORA_EIS(inhoud.size() >= 2 && static_cast<unsigned char>(inhoud[0]) == 0xFF &&
                    static_cast<unsigned char>(inhoud[1]) == 0xD8);
        VELMORA_EIS(HeeftFrame(inhoud, breedte, hoogte, laat));
        VELMORA_EIS(imaging::BepaalBreedte(afm) == static_cast<long>(breedte));
        VELMORA_EIS(imaging::BepaalHoogte(afm) == static_cast<long>(hoogte));
    }

    // The companions take any text (a dimensions text typed or read from elsewhere).
    const std::string tekst(inhoud.substr(0, 64));
    (void)imaging::BepaalBreedte(tekst);
    (void)imaging::BepaalHoogte(tekst);
    return 0;
}
