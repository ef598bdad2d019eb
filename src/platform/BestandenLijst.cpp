// The file layer on POSIX, listings: wildcard matching as Windows does it, listing a folder and
// deleting by pattern.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/Bestanden.h"
#include "platform/BestandenIntern.h"
#include "platform/Tekst.h"

namespace velmora::platform {
using namespace intern;
namespace {

// Matches with a single retreat point: ster is the position of the latest '*' and terug the name
// position up to which that star has swallowed. On a mismatch the star takes one more character
// and matching resumes just after it. "ab.txt" against "*.txt" fails on 'a' and on 'b', then the
// star holds "ab" and the rest matches.
bool PastBij(std::string_view naam, std::string_view patroon) {
    if (patroon == "*.*" || patroon == "*") return true;
    std::size_t n = 0, p = 0, ster = std::string_view::npos, terug = 0;
    while (n < naam.size()) {
        if (p < patroon.size() &&
            (patroon[p] == '?' || HoofdletterCp1252(patroon[p]) == HoofdletterCp1252(naam[n]))) {
            ++n;
            ++p;
        } else if (p < patroon.size() && patroon[p] == '*') {
            ster = p++;
            terug = n;
        } else if (ster != std::string_view::npos) {
            p = ster + 1;
            n = ++terug;
        } else {
            return false;
        }
    }
    while (p < patroon.size() && patroon[p] == '*') ++p;
    // "naam.*" also matches a name without extension, as on Windows.
    if (p + 2 == patroon.size() && patroon[p] == '.' && patroon[p + 1] == '*') return true;
    return p == patroon.size();
}

}  // namespace

// Names come back in Windows-1252 without their folder. A pattern without a folder or drive, a
// folder that does not resolve and one that cannot be opened all give an empty list, not an error.
std::vector<std::string> Lijst(const std::string& patroon, Soort soort) {
    Controleer(Operatie::Lijst, patroon);
    std::vector<std::string> uit;
    std::string map, masker;
    const auto scheiding = patroon.find_last_of("\\/");
    if (scheiding == std::string::npos) {
        // "C:*.txt" has a drive but no separator; it is taken as the root of that drive, so map
        // becomes "C:\" and masker "*.txt".
        if (patroon.size() >= 2 && patroon[1] == ':') {
            map = patroon.substr(0, 2) + "\\";
            masker = patroon.substr(2);
        } else {
            return uit;
        }
    } else {
        // The separator stays with the folder, so a root remains "C:\" and does not shrink to
        // "C:".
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
        const std::string ansi = Utf8NaarCp1252(naam);
        // Matching is done on the Windows-1252 form, where '?' stands for one byte and so one
        // character; in UTF-8 an accented letter would take two.
        if (!PastBij(ansi, masker)) continue;
        if (soort != Soort::Alles) {
            // The entry's own type where the file system reports it; a link or an unknown type is
            // asked of the file it names.
            bool map;
            if (e->d_type == DT_DIR || e->d_type == DT_REG) {
                map = e->d_type == DT_DIR;
            } else {
                struct stat st {};
                // Needs the host's own name, because ansi may hold '?' for characters Windows-1252
                // lacks. A link whose target is gone is left out here, but is still listed under
                // Soort::Alles.
                if (stat(Voeg(*host, naam).c_str(), &st) != 0) continue;
                map = S_ISDIR(st.st_mode);
            }
            if ((soort == Soort::Mappen) != map) continue;
        }
        uit.push_back(ansi);
    }
    closedir(d);
    // readdir promises no order. Names equal but for case fall back to a byte comparison, so
    // "A.txt" comes before "a.txt" every time.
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
