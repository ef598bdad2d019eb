// The recent-script list: order, duplicates and the menu captions.
#include "app/RecenteScripts.h"

#include "common/Functies.h"
#include "platform/Tekst.h"

namespace velmora::app {

std::string RecentSleutel(int i) { return i == 0 ? "ScriptFile" : "ScriptFile" + std::to_string(i + 1); }

// Each entry is compared with everything already taken, so doubles within lijst disappear too. A
// new path on a full list of eight pushes out the last; saving a listed path again only moves it
// to the front.
std::vector<std::string> VoegRecentToe(const std::vector<std::string>& lijst, const std::string& pad) {
    std::vector<std::string> uit{pad};
    for (const std::string& p : lijst) {
        if (static_cast<int>(uit.size()) == AantalRecenteScripts) break;
        if (p.empty()) continue;
        bool dubbel = false;
        for (const std::string& q : uit) dubbel = dubbel || platform::GelijkZonderCase(p, q);
        if (!dubbel) uit.push_back(p);
    }
    return uit;
}

std::string RecentMenutekst(int nummer, const std::string& getoond) {
    // Doubling comes first, so the "&" put before the number stays single.
    const std::string pad = common::Vervang(getoond, "&", "&&");
    return nummer == 1 ? pad : "&" + std::to_string(nummer) + " " + pad;
}

}  // namespace velmora::app
