// ZoekFotoprogramma: the classic folders of the fixed disks, then the editors on the PATH.
#include "app/Fotoprogramma.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <vector>

#include "app/Publics.h"
#include "common/Functies.h"
#include "platform/Bestanden.h"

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

bool IsUitvoerbaar(const std::string& hostPad) {
    struct stat st {};
    return stat(hostPad.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(hostPad.c_str(), X_OK) == 0;
}

std::string OpHetPad() {
    const std::string pad = platform::Omgeving("PATH");
    for (const char* programma : {"gimp", "krita", "pinta"}) {
        std::size_t begin = 0;
        while (begin <= pad.size()) {
            std::size_t einde = pad.find(':', begin);
            if (einde == std::string::npos) einde = pad.size();
            const std::string map = pad.substr(begin, einde - begin);
            begin = einde + 1;
            // Only absolute folders: a relative one would depend on the current folder.
            if (map.empty() || map[0] != '/') continue;
            const std::string kandidaat = (map.back() == '/' ? map : map + "/") + programma;
            if (!IsUitvoerbaar(kandidaat)) continue;
            // The program must be reachable through a drive, as every path of the program is.
            const std::string station = platform::NaarWindowsPad(kandidaat);
            if (platform::HostPad(station)) return station;
        }
    }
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
