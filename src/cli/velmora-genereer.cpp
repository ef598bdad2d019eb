// velmora-genereer: the generation run on one gallery script, without windows.
//
// Every log line is echoed to standard output (UTF-8) as it is written; message boxes of the image
// engines go to standard error, and so do the hints about what the run would skip or break.
// "--nieuw" first makes a new gallery of a folder of photos. Exit status: 0 success, 1 the run (or
// preparing the photos) failed, 2 usage error or refused.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/NieuweGalerij.h"
#include "app/Publics.h"
#include "common/Log.h"
#include "generator/MaakHTML.h"
#include "generator/Voorcontrole.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/Tekst.h"

namespace {

using namespace velmora;

constexpr int Gelukt = 0, Mislukt = 1, VerkeerdGebruik = 2;

const char* const Gebruik =
    "Gebruik: velmora-genereer [--programmamap MAP] SCRIPT\n"
    "         velmora-genereer [--programmamap MAP] --nieuw INVOERMAP UITVOERMAP [--titel T] [--sjabloon S]\n"
    "                          [--per-pagina N] [--bijschriften-uit-foto] [--verklein PIXELS] [--overschrijf]\n";

const char* const Hulp =
    "Gebruik: velmora-genereer [--programmamap MAP] SCRIPT\n"
    "         velmora-genereer [--programmamap MAP] --nieuw INVOERMAP UITVOERMAP [--titel T] [--sjabloon S]\n"
    "                          [--per-pagina N] [--bijschriften-uit-foto] [--verklein PIXELS] [--overschrijf]\n"
    "\n"
    "Maakt de fotogalerij van een galerijscript (.vms): de titelpagina, het overzicht met\n"
    "thumbnails, de fotopagina's, het opmaakbestand en de bestanden van het sjabloon, in de\n"
    "uitvoermap die het script noemt. Elke regel van het log (naast het script, met de extensie\n"
    ".log) wordt ook op de standaarduitvoer getoond. Meldingen gaan naar de standaardfout, en\n"
    "ook wat de generatie zonder melding zou overslaan (een foto die niet gevonden wordt, een\n"
    "naam in hoofdletters, een ontbrekend sjabloon).\n"
    "\n"
    "Met --nieuw wordt eerst een nieuwe galerij gemaakt van de foto's (*.jpg) in INVOERMAP: ze\n"
    "worden met namen in kleine letters naar UITVOERMAP gekopieerd (is dat dezelfde map, dan\n"
    "krijgen ze daar namen in kleine letters), het script UITVOERMAP/<mapnaam>.vms wordt\n"
    "geschreven en daarna uitgevoerd.\n"
    "\n"
    "Opties:\n"
    "  --programmamap MAP       de programmamap (met Velmo.ini, Sjabloon\\, vmicon.gif, GDIplus.txt)\n"
    "  --nieuw                  een nieuwe galerij van INVOERMAP in UITVOERMAP\n"
    "  --titel T                de titel (standaard de naam van de uitvoermap)\n"
    "  --sjabloon S             het sjabloon (standaard het eerste)\n"
    "  --per-pagina N           foto's per pagina (standaard 1)\n"
    "  --bijschriften-uit-foto  bijschriften uit de foto's zelf (XMP, IPTC, EXIF)\n"
    "  --verklein PIXELS        kopieer grotere foto's verkleind tot PIXELS x PIXELS (kwaliteit 90);\n"
    "                           de originelen in de invoermap blijven zoals ze zijn\n"
    "  --overschrijf            foto's en een script die al in de uitvoermap staan mogen worden vervangen\n"
    "  -h, --help               deze uitleg\n"
    "\n"
    "Paden: Velmora werkt met Windows-paden. Een stationsletter staat voor een map op deze\n"
    "computer; standaard is C: de hoofdmap, dus C:\\home\\anna\\album\\zomer.vms is\n"
    "/home/anna/album/zomer.vms. Meer stations geeft de omgevingsvariabele VELMORA_STATIONS,\n"
    "bijvoorbeeld VELMORA_STATIONS=\"D=/media/usb;T=/tmp/test\" (dan is T:\\album /tmp/test/album).\n"
    "SCRIPT en MAP mogen als gewoon pad (/home/anna/album/zomer.vms) of met stationsletter\n"
    "(C:\\home\\anna\\album\\zomer.vms) worden gegeven.\n"
    "\n"
    "Zonder --programmamap is de programmamap de omgevingsvariabele VELMORA_PROGRAMMAMAP, anders\n"
    "de map van het programma (of share/velmora ernaast).\n"
    "\n"
    "Afsluitcode: 0 gelukt, 1 de generatie (of het voorbereiden van de foto's) is mislukt (zie het\n"
    "log), 2 verkeerd gebruik of geweigerd (bijvoorbeeld een uitvoermap die al foto's bevat).\n";

void Fout(const std::string& tekst) { std::fprintf(stderr, "velmora-genereer: %s\n", tekst.c_str()); }

// A message text for the terminal: UTF-8, line breaks as "\n".
std::string VoorTerminal(const std::string& ansi) {
    std::string t = platform::Cp1252NaarUtf8(ansi);
    std::string uit;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
        uit += t[i];
    }
    return uit;
}

// A refused new gallery in words, naming the option that would allow it (Windows-1252, as the paths).
std::string Weigeringstekst(const app::NieuweGalerijResultaat& r) {
    const std::string& b = r.betreft;
    switch (r.weigering) {
        case app::Weigering::InvoermapOntbreekt: return "De invoermap " + b + " bestaat niet.";
        case app::Weigering::VerkleinInDezelfdeMap:
            return "Met --verklein blijven de originelen in de invoermap zoals ze zijn: kies een andere uitvoermap dan " +
                   b + ".";
        case app::Weigering::GeenSjabloon: return "Onder " + b + " staat geen sjabloon.";
        case app::Weigering::SjabloonOntbreekt: {
            std::string sets;
            for (const auto& set : r.sjabloonsets) sets += (sets.empty() ? "" : ", ") + set;
            return "Het sjabloon '" + b + "' bestaat niet onder " + app::Publics().SjabloonLocatie + "; aanwezig: " +
                   (sets.empty() ? "geen" : sets) + ".";
        }
        case app::Weigering::UitvoermapHeeftFotos:
            return "De uitvoermap " + b + " bevat al foto's; met --overschrijf worden ze vervangen.";
        case app::Weigering::ScriptBestaat: return "Het script " + b + " bestaat al; met --overschrijf wordt het vervangen.";
        case app::Weigering::Geen: break;
    }
    return r.melding;
}

// A whole number within the bounds, as typed (digits only).
bool LeesGetal(const std::string& tekst, int van, int tot, int& getal) {
    if (tekst.empty() || tekst.size() > 6 || tekst.find_first_not_of("0123456789") != std::string::npos) return false;
    getal = std::stoi(tekst);
    return getal >= van && getal <= tot;
}

}  // namespace

int main(int argc, char** argv) {
    std::string programmaMapArg;
    std::vector<std::string> namen;
    bool heeftProgrammaMap = false, alleenNamen = false, nieuw = false;
    app::NieuweGalerijOpdracht opdracht;
    bool heeftTitel = false, heeftSjabloon = false, heeftPerPagina = false, heeftVerklein = false;
    bool nieuwOptie = false;  // an option that only --nieuw takes
    auto verkeerd = [](const std::string& melding) {
        Fout(melding);
        std::fputs(Gebruik, stderr);
        return VerkeerdGebruik;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (alleenNamen || arg.size() <= 1 || arg[0] != '-') {
            namen.emplace_back(arg);
            continue;
        }
        // "--optie WAARDE" or "--optie=WAARDE".
        std::string waarde;
        const auto metWaarde = [&](std::string_view naam, bool& gezien) -> int {
            if (gezien) return verkeerd(std::string(naam) + " is meer dan eens gegeven.");
            if (arg == naam) {
                if (i + 1 >= argc) return verkeerd(std::string(naam) + " verwacht een waarde.");
                waarde = argv[++i];
            } else {
                waarde = std::string(arg.substr(naam.size() + 1));
            }
            gezien = true;
            return -1;
        };
        const auto is = [&](std::string_view naam) {
            return arg == naam || (arg.size() > naam.size() && arg.substr(0, naam.size()) == naam && arg[naam.size()] == '=');
        };
        if (arg == "--") {
            alleenNamen = true;
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(Hulp, stdout);
            return Gelukt;
        } else if (is("--programmamap")) {
            if (int c = metWaarde("--programmamap", heeftProgrammaMap); c >= 0) return c;
            programmaMapArg = waarde;
            if (programmaMapArg.empty()) return verkeerd("--programmamap verwacht een map.");
        } else if (arg == "--nieuw") {
            nieuw = true;
        } else if (is("--titel")) {
            if (int c = metWaarde("--titel", heeftTitel); c >= 0) return c;
            opdracht.titel = platform::Utf8NaarCp1252(waarde);
            nieuwOptie = true;
        } else if (is("--sjabloon")) {
            if (int c = metWaarde("--sjabloon", heeftSjabloon); c >= 0) return c;
            opdracht.sjabloon = platform::Utf8NaarCp1252(waarde);
            if (opdracht.sjabloon.empty()) return verkeerd("--sjabloon verwacht een naam.");
            nieuwOptie = true;
        } else if (is("--per-pagina")) {
            if (int c = metWaarde("--per-pagina", heeftPerPagina); c >= 0) return c;
            int n = 0;
            if (!LeesGetal(waarde, 1, 999, n)) return verkeerd("--per-pagina verwacht een getal van 1 tot 999.");
            opdracht.fotosPerPagina = std::to_string(n);
            nieuwOptie = true;
        } else if (is("--verklein")) {
            if (int c = metWaarde("--verklein", heeftVerklein); c >= 0) return c;
            if (!LeesGetal(waarde, 16, 16384, opdracht.verklein))
                return verkeerd("--verklein verwacht een aantal pixels van 16 tot 16384.");
            nieuwOptie = true;
        } else if (arg == "--bijschriften-uit-foto") {
            opdracht.bijschriftenUitFoto = nieuwOptie = true;
        } else if (arg == "--overschrijf") {
            opdracht.overschrijf = nieuwOptie = true;
        } else {
            return verkeerd("onbekende optie " + std::string(arg) + ".");
        }
    }
    if (nieuwOptie && !nieuw) return verkeerd("--titel, --sjabloon, --per-pagina, --bijschriften-uit-foto, --verklein en --overschrijf horen bij --nieuw.");
    if (nieuw) {
        if (namen.size() != 2 || namen[0].empty() || namen[1].empty())
            return verkeerd("--nieuw verwacht een invoermap en een uitvoermap.");
    } else {
        if (namen.empty() || namen[0].empty()) return verkeerd("geen script gegeven.");
        if (namen.size() > 1) return verkeerd("meer dan een script gegeven.");
    }

    if (heeftProgrammaMap) {
        const std::string map = platform::PadVanOpdrachtregel(programmaMapArg);
        if (!platform::IsMap(map)) {
            Fout("programmamap " + programmaMapArg + " niet gevonden.");
            return VerkeerdGebruik;
        }
        platform::ZetProgrammaMap(map);
    }
    app::LeesInstallatie(platform::ProgrammaMap());

    std::string script;
    if (nieuw) {
        opdracht.invoerMap = platform::PadVanOpdrachtregel(namen[0]);
        opdracht.uitvoerMap = platform::PadVanOpdrachtregel(namen[1]);
        const app::NieuweGalerijResultaat r = app::MaakNieuweGalerij(opdracht, [](const std::string& stap) {
            const std::string utf8 = VoorTerminal(stap);
            std::fprintf(stdout, "%s\n", utf8.c_str());
            std::fflush(stdout);
        });
        if (!r.gelukt) {
            Fout(VoorTerminal(Weigeringstekst(r)));
            return r.weigering != app::Weigering::Geen ? VerkeerdGebruik : Mislukt;
        }
        script = r.scriptPad;
    } else {
        script = platform::PadVanOpdrachtregel(namen[0]);
        if (!platform::IsBestand(script)) {
            Fout("script " + namen[0] + " niet gevonden.");
            return VerkeerdGebruik;
        }
    }

    common::ZetLogVolger([](const std::string& regel) {
        const std::string utf8 = platform::Cp1252NaarUtf8(regel);
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    platform::ZetMeldingHandler([](const platform::Melding& m) {
        std::fprintf(stderr, "%s: %s\n", VoorTerminal(m.titel).c_str(), VoorTerminal(m.tekst).c_str());
        std::fflush(stderr);
        return m.knoppen == platform::Knoppen::JaNee ? platform::Antwoord::Ja : platform::Antwoord::OK;
    });

    // What the run would skip or break without a word is said first; the run goes as it always does.
    for (const std::string& hint : generator::Voorcontrole(script))
        std::fprintf(stderr, "velmora-genereer: let op: %s\n", VoorTerminal(hint).c_str());
    std::fflush(stderr);

    bool fout = false;
    generator::MaakWebpaginas(script, fout);

    common::ZetLogVolger({});
    platform::ZetMeldingHandler({});
    return fout ? Mislukt : Gelukt;
}
