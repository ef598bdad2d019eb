// velmora-genereer: the generation run on one gallery script, without windows.
//
// Every log line is echoed to standard output (UTF-8) as it is written; message boxes of the image
// engines go to standard error. Exit status: 0 success, 1 the run failed, 2 usage error.
#include <cstdio>
#include <string>
#include <string_view>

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

const char* const Gebruik = "Gebruik: velmora-genereer [--programmamap MAP] SCRIPT\n";

const char* const Hulp =
    "Gebruik: velmora-genereer [--programmamap MAP] SCRIPT\n"
    "\n"
    "Maakt de fotogalerij van een galerijscript (.vms): de titelpagina, het overzicht met\n"
    "thumbnails, de fotopagina's, het opmaakbestand en de bestanden van het sjabloon, in de\n"
    "uitvoermap die het script noemt. Elke regel van het log (naast het script, met de extensie\n"
    ".log) wordt ook op de standaarduitvoer getoond. Meldingen gaan naar de standaardfout.\n"
    "\n"
    "Opties:\n"
    "  --programmamap MAP  de programmamap (met Velmo.ini, Sjabloon\\, vmicon.gif, GDIplus.txt)\n"
    "  -h, --help          deze uitleg\n"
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
    "Afsluitcode: 0 gelukt, 1 de generatie is mislukt (zie het log), 2 verkeerd gebruik.\n";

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

}  // namespace

int main(int argc, char** argv) {
    std::string programmaMapArg, scriptArg;
    bool heeftProgrammaMap = false, heeftScript = false, alleenNamen = false;
    auto verkeerd = [](const std::string& melding) {
        Fout(melding);
        std::fputs(Gebruik, stderr);
        return VerkeerdGebruik;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!alleenNamen && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--") {
                alleenNamen = true;
            } else if (arg == "-h" || arg == "--help") {
                std::fputs(Hulp, stdout);
                return Gelukt;
            } else if (arg == "--programmamap" || arg.rfind("--programmamap=", 0) == 0) {
                if (heeftProgrammaMap) return verkeerd("--programmamap is meer dan eens gegeven.");
                if (arg == "--programmamap") {
                    if (i + 1 >= argc) return verkeerd("--programmamap verwacht een map.");
                    programmaMapArg = argv[++i];
                } else {
                    programmaMapArg = std::string(arg.substr(15));
                }
                heeftProgrammaMap = true;
            } else {
                return verkeerd("onbekende optie " + std::string(arg) + ".");
            }
            continue;
        }
        if (heeftScript) return verkeerd("meer dan een script gegeven.");
        scriptArg = std::string(arg);
        heeftScript = true;
    }
    if (!heeftScript || scriptArg.empty()) return verkeerd("geen script gegeven.");
    if (heeftProgrammaMap && programmaMapArg.empty()) return verkeerd("--programmamap verwacht een map.");

    if (heeftProgrammaMap) {
        const std::string map = platform::PadVanOpdrachtregel(programmaMapArg);
        if (!platform::IsMap(map)) {
            Fout("programmamap " + programmaMapArg + " niet gevonden.");
            return VerkeerdGebruik;
        }
        platform::ZetProgrammaMap(map);
    }
    app::LeesInstallatie(platform::ProgrammaMap());

    const std::string script = platform::PadVanOpdrachtregel(scriptArg);
    if (!platform::IsBestand(script)) {
        Fout("script " + scriptArg + " niet gevonden.");
        return VerkeerdGebruik;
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
