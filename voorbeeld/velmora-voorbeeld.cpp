// velmora-voorbeeld: renders the example album (twelve sample photos and a gallery script),
// the variant scripts the template test generates, or the link icon.
//
//   velmora-voorbeeld --album MAP [--sjabloon NAAM]   photos + MAP/voorbeeld.vms
//   velmora-voorbeeld --varianten MAP                 photos + one script per template variant
//   velmora-voorbeeld --icoon BESTAND                 the 18 x 18 link icon (GIF)
//
// The scripts name MAP as both input and output folder, so the generator finds the photos there.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Tekenen.h"
#include "imaging/Codec.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"
#include "script/Script.h"

namespace {

using namespace velmora;
using voorbeeld::Tafereel;

constexpr int Kwaliteit = 88;

struct Foto {
    const char* naam;
    Tafereel tafereel;
    int breedte, hoogte;
    const char* bijschrift;  // Windows-1252
};

// Mixed sizes and orientations: landscapes, portraits, a square, a panorama and one photo
// smaller than a thumbnail.
const Foto Fotos[] = {
    {"duinen.jpg", Tafereel::Duinen, 1600, 1067, "Zonsondergang achter de duinen"},
    {"bergmeer.jpg", Tafereel::Bergmeer, 1600, 1067, "Bergmeer in de vroege ochtend"},
    {"vuurtoren.jpg", Tafereel::Vuurtoren, 1067, 1600, "Sterrenhemel boven de vuurtoren"},
    {"tulpen.jpg", Tafereel::Tulpen, 1600, 1067, "Tulpenvelden in april – rood, geel en roze"},
    {"herfstbos.jpg", Tafereel::Herfstbos, 1067, 1600, "Herfstbos: één pad, duizend bladeren"},
    {"kust-panorama.jpg", Tafereel::Kust, 2400, 800, "Panorama van de kust bij Zoutelande"},
    {"zonnetje.jpg", Tafereel::Zonnetje, 120, 90, "Klein maar fijn: een foto van 120 bij 90 pixels"},
    {"stad.jpg", Tafereel::Stad, 1600, 1067, "De stad bij schemering, gezien vanaf het café"},
    {"ballonnen.jpg", Tafereel::Ballonnen, 1067, 1600, "Luchtballons boven de polder"},
    {"kringen.jpg", Tafereel::Kringen, 1200, 1200, "Kringen in het water"},
    {"molen.jpg", Tafereel::Molen, 1600, 1067, "De molen van opa's dorp"},
    {"noorderlicht.jpg", Tafereel::Noorderlicht, 1600, 1067, "Noorderlicht boven het ijs – poëzie in kleur"},
};

// A colour as Windows stores it (red in the lowest byte) from the usual 0xRRGGBB notation.
long Kleur(unsigned rgb) {
    return static_cast<long>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

struct Kleuren {
    long tekst, achtergrond, tekstInKader, kader;
};
const Kleuren KlassiekKleuren{Kleur(0x2B2622), Kleur(0xF5F1E8), Kleur(0x3A332C), Kleur(0xFFFFFF)};
const Kleuren ModernKleuren{Kleur(0x16181D), Kleur(0xFFFFFF), Kleur(0x16181D), Kleur(0xF1F1EF)};
const Kleuren DonkereKleuren{Kleur(0xE8E6E3), Kleur(0x121212), Kleur(0xE8E6E3), Kleur(0x262626)};
const Kleuren StandaardKleuren{0, 16777215, 0, 13421772};  // the generator's own defaults

script::GalerijScript Basis(const std::string& map) {
    script::GalerijScript s;
    // The examples stand for the galleries made before: Windows-1252, so they generate byte for byte.
    s.Codering = common::Windows1252;
    s.InvoerDir = map;
    s.UitvoerDir = map;
    s.Titel = "Licht & landschap";
    s.Subtitel = "Twaalf voorbeeldfoto's, getekend door Velmora";
    s.Datum = "zomer 2026";
    s.Beschrijving =
        "Een voorbeeldalbum met foto's in alle formaten: liggend, staand, vierkant, een panorama "
        "en één heel kleine foto.\r\nAlle beelden zijn met code getekend; er komt geen echte foto aan te pas.";
    s.Thumbnails = true;
    for (const Foto& f : Fotos) s.Fotos.push_back({f.naam, f.bijschrift});
    return s;
}

void ZetKleuren(script::GalerijScript& s, const Kleuren& k) {
    s.KleurTekstOpAchtergrond = k.tekst;
    s.KleurAchtergrond = k.achtergrond;
    s.KleurTekstInKader = k.tekstInKader;
    s.KleurKader = k.kader;
}

// The example album's own settings: one photo per page, centred, captions below.
script::GalerijScript Voorbeeld(const std::string& map, const std::string& sjabloon) {
    script::GalerijScript s = Basis(map);
    s.Sjabloon = sjabloon;
    s.AantalFotosPerPagina = "1";
    s.PositieFotos = 1;
    s.PositieBijschriften = 1;
    if (sjabloon == "Klassiek") {
        s.LetterTypeTitels = 5;        // Times New Roman
        s.LetterTypeBijschriften = 5;
        s.LetterGrootteBijschriften = 3;
        s.LetterStijlBijschriften = 2;  // italic
        ZetKleuren(s, KlassiekKleuren);
    } else {
        s.LetterTypeTitels = 6;  // Verdana
        s.LetterTypeBijschriften = 0;
        s.LetterGrootteBijschriften = 2;
        ZetKleuren(s, ModernKleuren);
    }
    return s;
}

struct Variant {
    const char* perPagina;
    int presentatie, positieBijschriften, positieFotos;
    bool thumbnails;
    int kleuren;       // 0 the set's own, 1 dark, 2 the generator's defaults
    bool zonderFoto7;  // eleven photos: the overview's last row is not full
};

// Every photo template in use (1 and 4 photos per page, each caption position, the automatic
// presentation), with and without the overview, every photo position, all photos on one page.
const Variant Varianten[] = {
    {"1", 0, 0, 1, true, 0, false},   {"1", 0, 1, 0, true, 1, false},   {"1", 0, 2, 2, true, 2, false},
    {"4", 0, 0, 2, true, 0, false},   {"4", 0, 1, 1, true, 2, false},   {"4", 0, 2, 0, true, 1, false},
    {"1", 1, 0, 1, true, 0, false},   {"1", 1, 1, 0, true, 1, false},   {"1", 1, 2, 2, true, 2, false},
    {"1", 0, 1, 1, false, 0, false},  {"4", 0, 2, 1, false, 1, false},  {"1", 1, 1, 1, false, 0, false},
    {"999", 0, 1, 1, true, 0, false}, {"3", 0, 0, 1, true, 2, true},
};

void SchrijfFotos(const std::string& hostMap) {
    std::filesystem::create_directories(hostMap);
    const std::string map = platform::NaarWindowsPad(hostMap);
    for (const Foto& f : Fotos) {
        const std::string jpeg = imaging::Codeer(voorbeeld::Teken(f.tafereel, f.breedte, f.hoogte), Kwaliteit);
        const std::string pad = map + "\\" + f.naam;
        // An unchanged photo keeps its file (and time), so the thumbnail cache stays valid.
        if (platform::IsBestand(pad) && platform::LeesAlles(pad) == jpeg) continue;
        platform::SchrijfAlles(pad, jpeg);
    }
}

void Bewaar(const std::string& pad, const script::GalerijScript& s) {
    std::string fout;
    if (!script::BewaarScript(pad, s, fout)) throw platform::VbFout(26002, "Script " + pad + " niet opgeslagen: " + fout, "velmora-voorbeeld");
}

std::string HostPad(const std::string& hostMap, const std::string& naam) {
    return (std::filesystem::path(hostMap) / naam).string();
}

int Album(const std::string& hostMap, const std::string& sjabloon) {
    SchrijfFotos(hostMap);
    const std::string map = platform::NaarWindowsPad(hostMap);
    Bewaar(map + "\\voorbeeld.vms", Voorbeeld(map, sjabloon));
    std::printf("%s\n", HostPad(hostMap, "voorbeeld.vms").c_str());
    return 0;
}

int AlleVarianten(const std::string& hostMap) {
    SchrijfFotos(hostMap);
    const std::string map = platform::NaarWindowsPad(hostMap);
    for (const char* sjabloon : {"Klassiek", "Modern"}) {
        int nummer = 0;
        for (const Variant& v : Varianten) {
            script::GalerijScript s = Voorbeeld(map, sjabloon);
            s.AantalFotosPerPagina = v.perPagina;
            s.Presentatie = v.presentatie;
            s.PositieBijschriften = v.positieBijschriften;
            s.PositieFotos = v.positieFotos;
            s.Thumbnails = v.thumbnails;
            if (v.kleuren == 1) ZetKleuren(s, DonkereKleuren);
            if (v.kleuren == 2) ZetKleuren(s, StandaardKleuren);
            ++nummer;
            // Walk through every font, size and style of the settings.
            s.LetterTypeTitels = nummer % 7;
            s.LetterTypeBijschriften = (nummer + 3) % 7;
            s.LetterGrootteBijschriften = nummer % 7;
            s.LetterStijlBijschriften = nummer % 4;
            if (v.zonderFoto7) s.Fotos.erase(s.Fotos.begin() + 6);
            char naam[64];
            std::snprintf(naam, sizeof naam, "%s-%02d.vms", sjabloon, nummer);
            Bewaar(map + "\\" + naam, s);
            std::printf("%s\n", HostPad(hostMap, naam).c_str());
        }
    }
    return 0;
}

int Icoon(const std::string& hostPad) {
    const std::string gif = voorbeeld::MaakIcoonGif();
    platform::SchrijfAlles(platform::NaarWindowsPad(std::filesystem::absolute(hostPad).string()), gif);
    return 0;
}

int Gebruik() {
    std::fputs("Gebruik: velmora-voorbeeld --album MAP [--sjabloon NAAM]\n"
               "         velmora-voorbeeld --varianten MAP\n"
               "         velmora-voorbeeld --icoon BESTAND\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() >= 2 && args[0] == "--album") {
            std::string sjabloon = "Modern";
            if (args.size() == 4 && args[2] == "--sjabloon") sjabloon = args[3];
            else if (args.size() != 2) return Gebruik();
            return Album(std::filesystem::absolute(args[1]).lexically_normal().string(), sjabloon);
        }
        if (args.size() == 2 && args[0] == "--varianten")
            return AlleVarianten(std::filesystem::absolute(args[1]).lexically_normal().string());
        if (args.size() == 2 && args[0] == "--icoon") return Icoon(args[1]);
        return Gebruik();
    } catch (const platform::VbFout& e) {
        std::fprintf(stderr, "velmora-voorbeeld: fout %ld: %s\n", e.Nummer(), e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-voorbeeld: %s\n", e.what());
    }
    return 1;
}
