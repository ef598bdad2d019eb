// Where a gallery is published: a folder of this computer, or "gebruiker@host:pad" on a server
// reached over SSH.
#pragma once
#include <string>

namespace velmora::publiceren {

struct Doel {
    enum class Soort { Ongeldig, Map, Server };
    Soort soort = Soort::Ongeldig;
    std::string tekst;      // as typed, trimmed (UTF-8, as every message): what messages name
    std::string map;        // Map: the folder in drive form
    std::string gebruiker;  // Server: the user, the host and the path on it ("" = the home folder)
    std::string host;
    std::string pad;        // as typed (UTF-8, the host's encoding)
    std::string melding;    // Ongeldig: why (Dutch)

    // "gebruiker@host:" + pad, as rsync and ssh take it.
    std::string Adres() const { return gebruiker + "@" + host + ":" + pad; }
};

// Reads a typed target. It is a server only when it holds a user and "@" before the host and ":"
// ("anna@example.org:www/album"); "C:\web", "/srv/www" and "~/web" are folders (PadVanMens).
// A user or host that could be taken for an option or a path (a leading "-", a "/") is refused,
// and so is a path on the server that starts with "-".
Doel LeesDoel(const std::string& getypt);

}  // namespace velmora::publiceren
