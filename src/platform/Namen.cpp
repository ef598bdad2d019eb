// Host file names that are no UTF-8: the check, their readable form, and finding them in a folder.
#include "platform/Namen.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>

#include "platform/Bestanden.h"

namespace velmora::platform {

namespace {

// The length of the valid UTF-8 character at position i, 0 when the bytes there are none.
std::size_t TekenLengte(std::string_view t, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    std::size_t n;
    char32_t cp, minimum;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2, cp = c & 0x1F, minimum = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3, cp = c & 0x0F, minimum = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4, cp = c & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + n > t.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

bool EindigtOp(std::string_view naam, std::string_view extensie) {
    if (naam.size() < extensie.size()) return false;
    const std::string_view staart = naam.substr(naam.size() - extensie.size());
    return std::equal(staart.begin(), staart.end(), extensie.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

bool IsGeldigeNaam(std::string_view naam) {
    for (std::size_t i = 0; i < naam.size();) {
        const std::size_t n = TekenLengte(naam, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string LeesbareNaam(std::string_view naam) {
    static const char* const hex = "0123456789ABCDEF";
    std::string uit;
    for (std::size_t i = 0; i < naam.size();) {
        if (const std::size_t n = TekenLengte(naam, i); n > 0) {
            uit += naam.substr(i, n);
            i += n;
        } else {
            const auto c = static_cast<unsigned char>(naam[i++]);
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
        const std::string_view naam = e->d_name;
        if (!IsGeldigeNaam(naam) && EindigtOp(naam, extensie)) uit.push_back(LeesbareNaam(naam));
    }
    closedir(d);
    std::sort(uit.begin(), uit.end());
    return uit;
}

std::string MeldingOngeldigeNaam(const std::string& map, const std::string& leesbaar) {
    std::string pad = map;
    if (pad.size() > 3 && (pad.back() == '\\' || pad.back() == '/')) pad.pop_back();
    pad = PadVoorMens(pad);
    if (pad.empty() || pad.back() != '/') pad += '/';
    return pad + leesbaar + " heeft een naam die geen UTF-8 is; de foto wordt overgeslagen.";
}

}  // namespace velmora::platform
