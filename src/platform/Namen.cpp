// Host file names that are no UTF-8: the check, their readable form, and finding them in a folder.
#include "platform/Namen.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>

#include "platform/Bestanden.h"
#include "platform/Tekst.h"

namespace velmora::platform {

namespace {

// The length check comes first because the subtraction below would wrap around for a name shorter
// than the extension. The casts to unsigned char are needed since tolower is undefined for
// negative values, which bytes from 0x80 up can be.
bool EindigtOp(std::string_view naam, std::string_view extensie) {
    if (naam.size() < extensie.size()) return false;
    const std::string_view staart = naam.substr(naam.size() - extensie.size());
    return std::equal(staart.begin(), staart.end(), extensie.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

bool IsGeldigeNaam(std::string_view naam) { return IsUtf8(naam); }

std::string LeesbareNaam(std::string_view naam) {
    static const char* const hex = "0123456789ABCDEF";
    std::string uit;
    for (std::size_t i = 0; i < naam.size();) {
        const std::size_t begin = i;
        // LeesTeken moves i past a whole character or past one invalid byte, so begin..i is
        // exactly what was read. Byte 0xE9 on its own gives the digits 14 and 9, written as
        // "\xE9".
        if (LeesTeken(naam, i) < GeenTeken) {
            uit += naam.substr(begin, i - begin);
        } else {
            const auto c = static_cast<unsigned char>(naam[begin]);
            uit += "\\x";
            uit += hex[c >> 4];
            uit += hex[c & 15];
        }
    }
    return uit;
}

std::vector<std::string> OngeldigeNamen(const std::string& map, std::string_view extensie) {
    std::vector<std::string> uit;
    const auto host = HostPad(map);
    if (!host) return uit;
    DIR* d = opendir(host->c_str());
    if (!d) return uit;
    while (dirent* e = readdir(d)) {
        // The view points into the entry, which the next readdir may overwrite; LeesbareNaam makes
        // the copy that is kept.
        const std::string_view naam = e->d_name;
        if (!IsGeldigeNaam(naam) && EindigtOp(naam, extensie)) uit.push_back(LeesbareNaam(naam));
    }
    closedir(d);
    std::sort(uit.begin(), uit.end());
    return uit;
}

std::string MeldingOngeldigeNaam(const std::string& map, const std::string& leesbaar) {
    std::string pad = map;
    // More than three characters, so a root such as "C:\" keeps its separator.
    if (pad.size() > 3 && (pad.back() == '\\' || pad.back() == '/')) pad.pop_back();
    pad = PadVoorMens(pad);
    if (pad.empty() || pad.back() != '/') pad += '/';
    return pad + leesbaar + " heeft een naam die geen UTF-8 is; de foto wordt overgeslagen.";
}

}  // namespace velmora::platform
