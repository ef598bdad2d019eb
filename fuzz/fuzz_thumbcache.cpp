// Fuzz target: the thumbnail step with an arbitrary cache file "vm_tn.txt" in the output folder.
//
// Input: byte 0 flags (bit 0 the IJL engine instead of GDI+, bit 1 two threads, bits 2-5 which
// thumbnails are missing beforehand, bit 6 a photo that does not exist), then the cache file.
// Checked against a plain reading of the step: it fails exactly when a listed photo is missing;
// otherwise every photo has its thumbnail, the count line names the thumbnails that the cache
// did not know as up to date, and the cache written holds every photo's date and size while
// the entries of other sections answer as before.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FuzzHulp.h"
#include "common/Functies.h"
#include "common/Log.h"
#include "common/RegelLijst.h"
#include "common/Voortgang.h"
#include "imaging/Codec.h"
#include "imaging/Thumbnails.h"
#include "platform/Bestanden.h"
#include "platform/Regio.h"
#include "platform/Systeem.h"
#include "platform/Tekst.h"

using namespace velmora;

namespace {

const std::string Standaard = "\x01";
// Gallery photos; c.1 and c.2 share the cache section "c".
const char* const Fotos[] = {"a.jpg", "b.jpg", "c.1.jpg", "c.2.jpg"};
const char* const Thumbs[] = {"a_tn.jpg", "b_tn.jpg", "c.1_tn.jpg", "c.2_tn.jpg"};
const char* const Basis[] = {"a", "b", "c", "c"};

struct Kenmerk {
    std::string stempel, grootte;
};

Kenmerk KenmerkVan(const std::string& pad) {
    return {platform::AlgemeneDatum(platform::NaarLokaal(platform::LeesTijden(pad).gewijzigd)),
            std::to_string(platform::Lengte(pad))};
}

std::vector<std::string> Logregels;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    if (grootte < 1) return 0;
    auto& w = fuzz::Werkmap::Zelf();
    static bool klaar = [&] {
        platform::MaakMap(fuzz::Werkmap::Pad("programma"));
        platform::ZetProgrammaMap(fuzz::Werkmap::Pad("programma"));
        platform::MaakMap(fuzz::Werkmap::Pad("uit"));
        imaging::Beeld b(40, 30);
        for (std::size_t i = 0; i < b.pixels.size(); ++i) b.pixels[i] = static_cast<std::uint8_t>(i * 7);
        const std::string jpeg = imaging::Codeer(b, 80);
        // A fixed write time, so that a seed can hold the date text of an up-to-date entry.
        const platform::Tijdstip t = platform::VanLokaal(platform::DatumTijd{2026, 12, 18, 15, 58, 1});
        for (const char* f : Fotos) {
            w.Schrijf(std::string("uit/") + f, jpeg);
            platform::ZetTijden(fuzz::Werkmap::Pad(std::string("uit\\") + f), {t, t, t});
        }
        common::ZetLogVolger([](const std::string& r) { Logregels.push_back(r); });
        return true;
    }();
    (void)klaar;

    const unsigned vlag = data[0];
    const std::string programma = "programma/GDIplus.txt";
    if (vlag & 1) std::remove(w.Host(programma).c_str());
    else w.Schrijf(programma, "");
    imaging::ZetThumbnailDraden(vlag & 2 ? 2 : 1);
    for (int i = 0; i < 4; ++i)
        if (vlag & (4u << i)) std::remove(w.Host(std::string("uit/") + Thumbs[i]).c_str());
    const std::string_view cacheTekst = fuzz::AlsTekst(data + 1, grootte - 1);
    w.Schrijf("uit/vm_tn.txt", cacheTekst);

    std::vector<std::string> lijst = {""};
    for (const char* f : Fotos) lijst.emplace_back(f);
    lijst.emplace_back("x_tn.jpg");  // a thumbnail listed as a photo takes no part
    lijst.emplace_back("notitie.txt");
    const bool ontbreekt = vlag & 64;
    if (ontbreekt) lijst.emplace_back("weg.jpg");

    // What the step must do, read from the cache as it is now.
    const std::string uit = fuzz::Werkmap::Pad("uit\\");
    common::RegelLijst oud(static_cast<int>(cacheTekst.size() / 2 + 2));
    common::LeesBestand(uit + "vm_tn.txt", oud, false);
    std::map<std::string, Kenmerk> cache;
    int verwachtGemaakt = 0;
    for (int i = 0; i < 4; ++i) {
        const Kenmerk k = KenmerkVan(uit + Fotos[i]);
        auto it = cache.find(Basis[i]);
        const Kenmerk c = it != cache.end() ? it->second
                                            : Kenmerk{common::LeesIni(oud, Basis[i], "datumtijd", "xx"),
                                                      common::LeesIni(oud, Basis[i], "grootte", "xx")};
        const bool actueel = c.stempel == k.stempel && c.grootte == k.grootte &&
                             platform::Bestaat(uit + Thumbs[i]);
        if (!actueel) {
            ++verwachtGemaakt;
            cache[Basis[i]] = k;
        }
    }

    Logregels.clear();
    bool fout = false;
    imaging::MaakThumbnails(uit, static_cast<int>(lijst.size()) - 1, lijst, fout, common::RunToezicht());
    VELMORA_EIS(fout == ontbreekt);
    if (fout) {
        VELMORA_EIS(!Logregels.empty() && Logregels.back().rfind("Error: ", 0) == 0);
        VELMORA_EIS(platform::LeesAlles(uit + "vm_tn.txt") == cacheTekst);  // not written after a failure
        return 0;
    }
    VELMORA_EIS(std::find(Logregels.begin(), Logregels.end(),
                          std::to_string(verwachtGemaakt) + " Thumbnails (opnieuw) aangemaakt.") != Logregels.end());
    VELMORA_EIS(!platform::Bestaat(uit + "x_tn_tn.jpg"));

    common::RegelLijst nieuw(static_cast<int>(platform::Lengte(uit + "vm_tn.txt") / 2 + 2));
    common::LeesBestand(uit + "vm_tn.txt", nieuw, false);
    VELMORA_EIS(!nieuw.IsFout());
    for (int i = 0; i < 4; ++i) {
        VELMORA_EIS(platform::Bestaat(uit + Thumbs[i]));
        const Kenmerk k = KenmerkVan(uit + Fotos[i]);
        VELMORA_EIS(common::LeesIni(nieuw, Basis[i], "grootte", Standaard) == k.grootte);
        VELMORA_EIS(common::LeesIni(nieuw, Basis[i], "datumtijd", Standaard) == k.stempel);
    }
    // Entries of other sections stay (as far as a file can carry them back unchanged).
    std::string sectie = "leeg";
    for (int i = 1; i <= oud.Aantal() && i <= 200; ++i) {
        const std::string& r = oud[i];
        if (platform::AantalTekens(r) < 3) continue;
        if (r[0] == '[') {
            if (r.back() == ']') sectie = r.substr(1, r.size() - 2);
            continue;
        }
        const std::size_t p = r.find('=');
        const std::string S = platform::Hoofdletters(sectie);
        if (p == std::string::npos || p == 0 || sectie == "leeg" || S == "A" || S == "B" || S == "C") continue;
        const std::string sleutel = r.substr(0, p);
        if (sleutel.size() >= 2 && sleutel.back() == '*') continue;
        VELMORA_EIS(common::LeesIni(nieuw, sectie, sleutel, Standaard) == common::LeesIni(oud, sectie, sleutel, Standaard));
    }
    return 0;
}
