// Telling a server target from a folder.
#include "publiceren/Doel.h"

#include "common/Functies.h"
#include "platform/Bestanden.h"
#include "platform/Tekst.h"

namespace velmora::publiceren {

namespace {

// Decides whether typed text names a server or a folder and fills a Doel to match. LeesDoel trims
// the text and looks at where the first "@", ":" and slash stand; text shaped like user@host:path
// is checked with IsGebruiker and IsHost, other text goes to the folder test. soort stays Ongeldig
// until a branch has passed its checks, so a refusal carries just tekst and a melding. The
// character tests work on bytes and accept ASCII letters and digits only.
bool IsLetterOfCijfer(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A user name as ssh takes it on a command line: letters, digits, ".", "_", "-", not first "-".
bool IsGebruiker(const std::string& s) {
    if (s.empty() || s[0] == '-') return false;
    for (char c : s)
        if (!IsLetterOfCijfer(c) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

// A host name or IPv4 address (letters, digits, ".", "-", not first "-"), or an IPv6 address in
// brackets.
bool IsHost(const std::string& s) {
    // At least one character must stand between the brackets; "[]" drops to the plain test, which
    // refuses "[".
    if (s.size() > 2 && s.front() == '[' && s.back() == ']') {
        for (std::size_t i = 1; i + 1 < s.size(); ++i) {
            const char c = s[i];
            if (!IsLetterOfCijfer(c) && c != ':' && c != '.') return false;
        }
        return true;
    }
    if (s.empty() || s[0] == '-' || s[0] == '.') return false;
    for (char c : s)
        if (!IsLetterOfCijfer(c) && c != '.' && c != '-') return false;
    return true;
}

}  // namespace

Doel LeesDoel(const std::string& getypt) {
    Doel d;
    const std::string utf8 = common::TrimWit(getypt);
    d.tekst = utf8;
    if (d.tekst.empty()) {
        d.melding = "Geef een map of gebruiker@server:pad op om naar te publiceren.";
        return d;
    }
    // user@host:path: the "@" before the first ":" and before any "/" or "\".
    const std::size_t apenstaart = utf8.find('@');
    const std::size_t scheiding = utf8.find_first_of("/\\");
    // "C:\a@b:c" has its first slash at 2 and its "@" at 4, so it is tried as a folder.
    if (apenstaart != std::string::npos && apenstaart > 0 && (scheiding == std::string::npos || apenstaart < scheiding)) {
        const std::string gebruiker = utf8.substr(0, apenstaart);
        const std::string rest = utf8.substr(apenstaart + 1);
        // The host ends at the first ":" outside brackets.
        const bool haken = !rest.empty() && rest.front() == '[';
        std::size_t dubbelepunt = haken ? rest.find("]:") : rest.find(':');
        // The search gave the "]"; one further is the ":". In "[::1]:www" 4 becomes 5, so host is
        // "[::1]" with its brackets and pad is "www".
        if (dubbelepunt != std::string::npos && haken) ++dubbelepunt;
        if (dubbelepunt != std::string::npos && gebruiker.find(':') == std::string::npos) {
            const std::string host = rest.substr(0, dubbelepunt);
            const std::string pad = rest.substr(dubbelepunt + 1);
            // A bad name ends here and is not tried as a folder.
            if (!IsGebruiker(gebruiker) || !IsHost(host)) {
                d.melding = "In " + d.tekst + " is de gebruiker of de server geen geldige naam.";
                return d;
            }
            if (!pad.empty() && pad[0] == '-') {
                d.melding = "Het pad op de server in " + d.tekst + " mag niet met '-' beginnen.";
                return d;
            }
            d.soort = Doel::Soort::Server;
            d.gebruiker = gebruiker;
            d.host = host;
            d.pad = pad;
            return d;
        }
    }
    const std::string map = platform::PadVanMens(utf8);
    if (!platform::HostPad(map)) {
        d.melding = "Het doel " + d.tekst + " is geen map van deze computer (een volledig pad) en geen "
                    "gebruiker@server:pad.";
        return d;
    }
    d.soort = Doel::Soort::Map;
    // NaarMap puts file names directly behind this path, so it must end in a separator.
    d.map = common::MetBackslash(map);
    return d;
}

}  // namespace velmora::publiceren
