// The file layer on POSIX, listings: wildcard matching as Windows does it, listing a folder and
// deleting by pattern.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/Bestanden.h"
#include "platform/BestandenIntern.h"
#include "platform/Namen.h"
#include "platform/Tekst.h"

namespace velmora::platform {
using namespace intern;
namespace {

// Matches character by character (code points, each compared by its simple Unicode case folding);
// "?" stands for one character, "*" for any run of them.
bool PastBij(std::string_view naam, std::string_view patroon) {
    if (patroon == "*.*" || patroon == "*") return true;
    const auto tekens = [](std::string_view t) {
        std::u32string uit;
        for (std::size_t i = 0; i < t.size();) uit += VouwTeken(LeesTeken(t, i));
        return uit;
    };
    const std::u32string n32 = tekens(naam), p32 = tekens(patroon);
    std::size_t n = 0, p = 0, ster = std::u32string::npos, terug = 0;
    while (n < n32.size()) {
        if (p < p32.size() && (p32[p] == U'?' || p32[p] == n32[n])) {
            ++n;
            ++p;
        } else if (p < p32.size() && p32[p] == U'*') {
            ster = p++;
            terug = n;
        } else if (ster != std::u32string::npos) {
            p = ster + 1;
            n = ++terug;
        } else {
            return false;
        }
    }
    while (p < p32.size() && p32[p] == U'*') ++p;
    // "naam.*" also matches a name without extension, as on Windows.
    if (p + 2 == p32.size() && p32[p] == U'.' && p32[p + 1] == U'*') return true;
    return p == p32.size();
}

}  // namespace

std::vector<std::string> Lijst(const std::string& patroon, Soort soort) {
    Controleer(Operatie::Lijst, patroon);
    std::vector<std::string> uit;
    std::string map, masker;
    const auto scheiding = patroon.find_last_of("\\/");
    if (scheiding == std::string::npos) {
        if (patroon.size() >= 2 && patroon[1] == ':') {
            map = patroon.substr(0, 2) + "\\";
            masker = patroon.substr(2);
        } else {
            return uit;
        }
    } else {
        map = patroon.substr(0, scheiding + 1);
        masker = patroon.substr(scheiding + 1);
    }
    if (masker.empty()) masker = "*";
    auto host = HostPad(map);
    if (!host) return uit;
    DIR* d = opendir(host->c_str());
    if (!d) return uit;
    while (dirent* e = readdir(d)) {
        const std::string naam = e->d_name;
        if (naam == "." || naam == "..") continue;
        if (!IsGeldigeNaam(naam)) continue;  // no name of the core can name it (platform/Namen.h)
        if (!PastBij(naam, masker)) continue;
        if (soort != Soort::Alles) {
            // The entry's own type where the file system reports it; a link or an unknown type is
            // asked of the file it names.
            bool map;
            if (e->d_type == DT_DIR || e->d_type == DT_REG) {
                map = e->d_type == DT_DIR;
            } else {
                struct stat st {};
                if (stat(Voeg(*host, naam).c_str(), &st) != 0) continue;
                map = S_ISDIR(st.st_mode);
            }
            if ((soort == Soort::Mappen) != map) continue;
        }
        uit.push_back(naam);
    }
    closedir(d);
    std::sort(uit.begin(), uit.end(), [](const std::string& a, const std::string& b) {
        const int v = VergelijkZonderCase(a, b);
        return v != 0 ? v < 0 : a < b;
    });
    return uit;
}

// The list is complete before the first file goes, so the folder is not changed while it is being
// read. An error from Verwijder ends the loop: files already deleted stay deleted and the later
// ones remain.
void VerwijderPatroon(const std::string& patroon) {
    const auto scheiding = patroon.find_last_of("\\/");
    const std::string map = scheiding == std::string::npos ? std::string() : patroon.substr(0, scheiding + 1);
    for (const auto& naam : Lijst(patroon, Soort::Bestanden)) Verwijder(map + naam);
}

}  // namespace velmora::platform
