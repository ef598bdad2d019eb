// ZoekFotoprogramma: the classic folders of the fixed disks, then the editors on the PATH.
#include "app/Fotoprogramma.h"

#include <optional>
#include <vector>

#include "app/Publics.h"
#include "common/Functies.h"
#include "platform/Bestanden.h"
#include "platform/Processen.h"

namespace velmora::app {

namespace {

// The folder itself, or for a pattern ("...\Paint Shop *") the first folder matching it.
std::optional<std::string> Map(const std::string& pad) {
    if (pad.find('*') == std::string::npos) return platform::IsMap(pad) ? std::optional(pad) : std::nullopt;
    const std::vector<std::string> namen = platform::Lijst(pad, platform::Soort::Mappen);
    if (namen.empty()) return std::nullopt;
    return common::MetBackslash(common::BepaalDirectory(pad)) + namen.front();
}

std::string OpVasteSchijven() {
    static const char* const mappen[] = {"Windows", "WinNT", "Program Files\\Paint Shop *", "Program Files\\PSP*",
                                         "Paint Shop *"};
    static const char* const programmas[] = {"PhotoEd.exe", "Psp.exe"};
    for (char station = 'C'; station <= 'G'; ++station) {
        const std::string wortel = std::string(1, station) + ":\\";
        if (platform::SoortStation(wortel) != platform::StationSoort::Vast) continue;
        for (const char* m : mappen) {
            const auto map = Map(wortel + m);
            if (!map) continue;
            for (const char* p : programmas) {
                const std::string pad = common::MetBackslash(*map) + p;
                if (platform::IsBestand(pad)) return pad;
            }
        }
    }
    return "";
}

std::string OpHetPad() {
    // The program must be reachable through a drive, as every path of the program is.
    const auto metStation = [](const std::string& hostPad) {
        return platform::HostPad(platform::NaarWindowsPad(hostPad)).has_value();
    };
    for (const char* programma : {"gimp", "krita", "pinta"})
        if (const std::string pad = platform::ZoekUitvoerbaar(programma, metStation); !pad.empty())
            return platform::NaarWindowsPad(pad);
    return "";
}

}  // namespace

std::string ZoekFotoprogramma() {
    if (!Publics().ExternBewerken) return "";
    try {
        std::string gevonden = OpVasteSchijven();
        if (gevonden.empty()) gevonden = OpHetPad();
        return gevonden;
    } catch (...) {
        return "";
    }
}

}  // namespace velmora::app
