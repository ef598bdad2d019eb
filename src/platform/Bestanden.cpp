// The file layer on POSIX, names and drives: the drive table, case-insensitive path resolution,
// drive types, the fault seam and the folders of the process. Listings, file operations and
// attributes are in BestandenLijst.cpp, BestandenBewerking.cpp and BestandenAttributen.cpp.
#include "platform/Bestanden.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/BestandenIntern.h"
#include "platform/Tekst.h"

namespace velmora::platform {
namespace {

// ---- state ---------------------------------------------------------------------------------

struct Staat {
    // Guards the three fields below and also the type hook of HuidigeSoortHaak, which lives
    // outside this struct. It is not recursive, so no hook may be called while it is held.
    std::mutex slot;
    std::map<char, std::string> stations;  // upper-case letter -> host folder (no trailing "/")
    FoutHaak haak;
    // False until the table is first needed. ZetStation and WisStation load the defaults before
    // they change anything; otherwise the first later lookup would load them and wipe the change.
    bool geladen = false;
};

Staat& S() {
    static Staat s;
    return s;
}

// "/media/usb//" becomes "/media/usb", while "/" stays, because the loop stops at one character.
std::string ZonderSlotSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// The caller holds the slot. The table is rebuilt from nothing, and a later entry for a letter
// replaces an earlier one, so VELMORA_STATIONS can also move C:.
void LaadStandaard(Staat& s) {
    s.stations.clear();
    s.stations['C'] = "/";
    if (const char* env = std::getenv("VELMORA_STATIONS")) {
        std::stringstream ss(env);
        std::string deel;
        while (std::getline(ss, deel, ';')) {
            const auto is = deel.find('=');
            // The "=" must stand at index 1, right behind a single letter: "D=/media/usb" passes,
            // while "DD=/x" and an empty piece between two semicolons are skipped.
            if (is != 1) continue;
            const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(deel[0])));
            // "D=" has nothing behind the sign (2 >= 2) and is skipped, so the environment cannot
            // map a drive to an empty folder name.
            if (letter < 'A' || letter > 'Z' || is + 1 >= deel.size()) continue;
            s.stations[letter] = ZonderSlotSlash(deel.substr(is + 1));
        }
    }
    s.geladen = true;
}

// Hands out a copy made under the lock, so callers can search and iterate without holding it. A
// change made afterwards does not show in their copy.
std::map<char, std::string> Stations() {
    auto& s = S();
    std::lock_guard lock(s.slot);
    if (!s.geladen) LaadStandaard(s);
    return s.stations;
}

// ---- path resolution -----------------------------------------------------------------------

bool IsScheiding(char c) { return c == '\\' || c == '/'; }

struct Ontleed {
    char station = 0;
    std::vector<std::string> delen;  // the components, UTF-8
};

// Works on the text alone, without touching the disk: "c:\Album\..\zomer.vms" gives station 'C'
// and the single component "zomer.vms". Reading starts right behind the colon, so "C:foto" and
// "C:\foto" give the same result.
std::optional<Ontleed> OntleedPad(const std::string& pad) {
    if (pad.size() < 2 || pad[1] != ':') return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(pad[0])));
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    Ontleed o;
    o.station = letter;
    std::string deel;
    auto sluit = [&] {
        // Windows ignores trailing blanks and dots of a component.
        while (!deel.empty() && (deel.back() == ' ' || deel.back() == '.') && deel != "." && deel != "..")
            deel.pop_back();
        // Doubled separators and a trailing one produce empty components, which are dropped just
        // like ".".
        if (deel.empty() || deel == ".") {
        } else if (deel == "..") {
            // A ".." at the root of the drive has nothing to remove and stays at the root, so a
            // path cannot climb above the folder its drive is mapped to.
            if (!o.delen.empty()) o.delen.pop_back();
        } else {
            o.delen.push_back(deel);
        }
        deel.clear();
    };
    for (std::size_t i = 2; i < pad.size(); ++i) {
        if (IsScheiding(pad[i])) sluit();
        else deel += pad[i];
    }
    // The last component has no separator behind it to close it.
    sluit();
    return o;
}

// The entry of a host folder that matches the name: the exact name, else the first without regard to case.
std::optional<std::string> ZoekInMap(const std::string& map, const std::string& naamUtf8) {
    struct stat st {};
    const std::string exact = (map == "/" ? "" : map) + "/" + naamUtf8;
    // lstat does not follow links, so a link counts as an entry even when its target is gone.
    if (lstat(exact.c_str(), &st) == 0) return naamUtf8;
    DIR* d = opendir(map.c_str());
    if (!d) return std::nullopt;
    std::vector<std::string> kandidaten;
    while (dirent* e = readdir(d)) {
        const std::string naam = e->d_name;
        if (naam == "." || naam == "..") continue;
        if (GelijkZonderCase(naam, naamUtf8)) kandidaten.push_back(naam);
    }
    closedir(d);
    if (kandidaten.empty()) return std::nullopt;
    // readdir gives entries in no fixed order. Sorting makes the choice repeatable: asked for
    // "foto" with "Foto" and "FOTO" present, it takes "FOTO", the first in byte order.
    std::sort(kandidaten.begin(), kandidaten.end());
    return kandidaten.front();
}

}  // namespace

// ---- shared by the parts of the file layer -----------------------------------------------------

namespace intern {

[[noreturn]] void Werp(long nummer) { throw VbFout(nummer); }
// Reads errno at the moment of the call, so it has to follow the failed system call before
// anything else can change errno.
[[noreturn]] void WerpErrno(const std::string& pad) { throw FoutUitErrno(errno, pad); }

// The hook is copied under the lock and called after its release, so a hook may itself use this
// file layer without blocking on the slot.
void Controleer(Operatie op, const std::string& pad) {
    FoutHaak haak;
    {
        auto& s = S();
        std::lock_guard lock(s.slot);
        haak = s.haak;
    }
    if (!haak) return;
    if (auto nummer = haak(op, pad)) Werp(*nummer);
}

std::string Voeg(const std::string& map, const std::string& naam) {
    return (map == "/" ? "" : map) + "/" + naam;
}

// Resolves all components but the last, which is returned as typed. A drive root has no last
// component and gives nullopt, as does an unknown drive. With T: on /tmp/x and only "album"
// present there, "T:\Album\Nieuw\x.jpg" gives the folder "/tmp/x/album/Nieuw" and the name
// "x.jpg".
std::optional<Ouder> LosOuderOp(const std::string& pad) {
    auto o = OntleedPad(pad);
    if (!o) return std::nullopt;
    const auto stations = Stations();
    const auto it = stations.find(o->station);
    if (it == stations.end() || o->delen.empty()) return std::nullopt;
    std::string map = it->second;
    bool bestaat = true;
    for (std::size_t i = 0; i + 1 < o->delen.size(); ++i) {
        const std::string& utf8 = o->delen[i];
        if (bestaat) {
            if (auto gevonden = ZoekInMap(map, utf8)) {
                map = Voeg(map, *gevonden);
                continue;
            }
            // Below a missing folder there is nothing to search, so the remaining components are
            // appended as typed.
            bestaat = false;
        }
        map = Voeg(map, utf8);
    }
    return Ouder{map, o->delen.back()};
}

// Raises only when the path names no known drive. The host path it returns need not exist.
std::string MoetHost(const std::string& pad) {
    auto h = HostPad(pad);
    if (!h) Werp(FoutPadNietGevonden);
    return *h;
}

int StatPad(const std::string& host, struct stat& st) { return stat(host.c_str(), &st); }

}  // namespace intern

using namespace intern;

// ---- drive table ---------------------------------------------------------------------------

void ZetStation(char letter, const std::string& hostMap) {
    auto& s = S();
    std::lock_guard lock(s.slot);
    if (!s.geladen) LaadStandaard(s);
    s.stations[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = ZonderSlotSlash(hostMap);
}

void WisStation(char letter) {
    auto& s = S();
    std::lock_guard lock(s.slot);
    if (!s.geladen) LaadStandaard(s);
    s.stations.erase(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
}

// Drops every change made through ZetStation and WisStation and reads the environment afresh.
void HerstelStations() {
    auto& s = S();
    std::lock_guard lock(s.slot);
    LaadStandaard(s);
}

std::optional<std::string> StationMap(char letter) {
    const auto stations = Stations();
    const auto it = stations.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    if (it == stations.end()) return std::nullopt;
    return it->second;
}

// A result does not mean that the file exists: a last name without a match is appended as typed,
// so the path can also serve to create it. Callers test for existence themselves.
std::optional<std::string> HostPad(const std::string& pad) {
    auto o = OntleedPad(pad);
    if (!o) return std::nullopt;
    const auto stations = Stations();
    const auto it = stations.find(o->station);
    if (it == stations.end()) return std::nullopt;
    if (o->delen.empty()) return it->second;
    auto ouder = LosOuderOp(pad);
    // LosOuderOp takes its own copy of the drive table, so a drive removed since the copy above
    // ends here as nullopt.
    if (!ouder) return std::nullopt;
    if (auto gevonden = ZoekInMap(ouder->map, ouder->naamUtf8))
        return Voeg(ouder->map, *gevonden);
    return Voeg(ouder->map, ouder->naamUtf8);
}

std::string NaarWindowsPad(const std::string& hostPad) {
    std::string abs = hostPad;
    if (abs.empty() || abs[0] != '/') {
        char buf[4096];
        // A relative name is placed under the current folder. When getcwd fails, the name goes on
        // as it stands.
        if (getcwd(buf, sizeof buf)) abs = std::string(buf) + "/" + abs;
    }
    // Normalise "." and ".." and duplicate slashes.
    std::vector<std::string> delen;
    {
        std::stringstream ss(abs);
        std::string deel;
        while (std::getline(ss, deel, '/')) {
            if (deel.empty() || deel == ".") continue;
            if (deel == "..") {
                if (!delen.empty()) delen.pop_back();
            } else {
                delen.push_back(deel);
            }
        }
    }
    const auto stations = Stations();
    char beste = 0;
    std::size_t besteLengte = 0;
    // Folders are compared by whole components, so a drive on /tmp/x does not claim /tmp/xy. For
    // "/tmp/x/album", C: on "/" matches with 0 components and T: on /tmp/x with 2, so T: wins and
    // the result is "T:\album".
    for (const auto& [letter, map] : stations) {
        std::vector<std::string> mapDelen;
        std::stringstream ss(map);
        std::string deel;
        while (std::getline(ss, deel, '/'))
            if (!deel.empty()) mapDelen.push_back(deel);
        // Keeps std::equal from reading past the end of delen.
        if (mapDelen.size() > delen.size()) continue;
        if (!std::equal(mapDelen.begin(), mapDelen.end(), delen.begin())) continue;
        // The test for 0 lets a drive on "/" match with its zero components. The strict comparison
        // leaves the first letter of the alphabet in place when two drives share a folder.
        if (beste == 0 || mapDelen.size() > besteLengte) {
            beste = letter;
            besteLengte = mapDelen.size();
        }
    }
    if (beste == 0) return hostPad;
    std::string uit(1, beste);
    uit += ":\\";
    for (std::size_t i = besteLengte; i < delen.size(); ++i) {
        if (i > besteLengte) uit += '\\';
        uit += delen[i];
    }
    return uit;
}

std::string PadVoorMens(const std::string& pad) {
    const auto host = HostPad(pad);
    if (!host) return pad;
    std::string uit = *host;
    // HostPad drops a trailing separator, so it is put back here, except behind a result that
    // already ends in one.
    if (!pad.empty() && IsScheiding(pad.back()) && uit.back() != '/') uit += '/';
    return uit;
}

namespace {

// The home folder of "~": HOME, else the user's entry in the password database.
std::string ThuisMap() {
    // An empty HOME counts as unset.
    if (const char* thuis = std::getenv("HOME"); thuis && *thuis) return thuis;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

bool IsStationsvorm(const std::string& p) {
    return p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]));
}

// A pasted path without the blanks and line ends around it and one pair of quotes.
std::string Uitgepakt(const std::string& getypt) {
    const auto wit = [](const std::string& t) {
        const auto begin = t.find_first_not_of(" \t\r\n");
        if (begin == std::string::npos) return std::string();
        return t.substr(begin, t.find_last_not_of(" \t\r\n") - begin + 1);
    };
    std::string p = wit(getypt);
    // The length test keeps a lone quote from counting as a pair. Blanks just inside the quotes
    // are trimmed as well.
    if (p.size() >= 2 && (p.front() == '"' || p.front() == '\'') && p.back() == p.front())
        p = wit(p.substr(1, p.size() - 2));
    return p;
}

// Drive form of an absolute native path, a trailing separator kept.
std::string NatiefNaarStation(const std::string& natief) {
    std::string uit = NaarWindowsPad(natief);
    // NaarWindowsPad loses a trailing slash while normalising: "/tmp/x/album/" would come back as
    // "T:\album" and gets its "\" again here. A drive root already ends in one.
    if (natief.back() == '/' && !uit.empty() && uit.back() != '\\' && IsStationsvorm(uit)) uit += '\\';
    return uit;
}

}  // namespace

std::string PadVanMens(const std::string& getypt) {
    const std::string p = Uitgepakt(getypt);
    if (p == "~") return NatiefNaarStation(ThuisMap());
    // substr(1) keeps the slash, so with /home/anna as the home folder "~/foto" becomes
    // "/home/anna/foto". A form such as "~naam" matches no case and comes back as typed.
    if (p.starts_with("~/")) return NatiefNaarStation(ThuisMap() + p.substr(1));
    if (!p.empty() && p[0] == '/') return NatiefNaarStation(p);
    return p;
}

std::string PadVanOpdrachtregel(const std::string& pad) {
    const std::string p = Uitgepakt(pad);
    // The forms with a meaning of their own go to PadVanMens. What is left is a relative native
    // name: "foto.jpg" typed in /tmp/x becomes "T:\foto.jpg" when T: lies there.
    if (p.empty() || IsStationsvorm(p) || p[0] == '/' || p[0] == '~' || p[0] == '\\') return PadVanMens(p);
    return NaarWindowsPad(p);  // relative to the current folder
}

namespace {

// /proc/self/mounts writes blanks, tabs, newlines and backslashes of a mount point as octal escapes.
std::string OntsnapMountpunt(const std::string& punt) {
    std::string uit;
    for (std::size_t i = 0; i < punt.size(); ++i) {
        if (punt[i] == '\\') {
            // "/media/USB\040STICK" becomes "/media/USB STICK": octal 040 is 32, a blank. A
            // backslash without three octal digits behind it is kept as it is.
            const std::string oct = punt.substr(i + 1, 3);
            if (oct.size() == 3 && oct.find_first_not_of("01234567") == std::string::npos) {
                uit += static_cast<char>(std::stoi(oct, nullptr, 8));
                i += 3;
                continue;
            }
        }
        uit += punt[i];
    }
    return uit;
}

// The file system type of the mount that holds the host folder: the longest mount point that is
// a prefix of the folder's real path.
StationSoort SoortVanHostMap(const std::string& hostMap) {
    std::string map = hostMap;
    char echt[PATH_MAX];
    // Mount points are listed by their real paths, so links are resolved first. If that fails, the
    // folder is compared as given.
    if (realpath(map.c_str(), echt)) map = echt;
    std::ifstream mounts("/proc/self/mounts");
    std::string apparaat, punt, soort, rest;
    std::string besteSoort;
    std::size_t besteLengte = 0;
    while (mounts >> apparaat >> punt >> soort && std::getline(mounts, rest)) {
        punt = OntsnapMountpunt(punt);
        // The match must end at a component boundary: a mount on /media/cd does not hold
        // /media/cdrom.
        const bool prefix = punt == "/" || (map.compare(0, punt.size(), punt) == 0 &&
                                            (map.size() == punt.size() || map[punt.size()] == '/'));
        // With equal lengths the later line wins, because a later mount on the same point covers
        // the earlier one.
        if (prefix && punt.size() >= besteLengte) {
            besteLengte = punt.size();
            besteSoort = soort;
        }
    }
    if (besteSoort == "iso9660" || besteSoort == "udf") return StationSoort::CdRom;
    if (besteSoort == "nfs" || besteSoort == "nfs4" || besteSoort == "cifs" || besteSoort == "smb3" ||
        besteSoort == "fuse.sshfs")
        return StationSoort::Netwerk;
    if (besteSoort == "tmpfs" || besteSoort == "ramfs") return StationSoort::RamSchijf;
    // Any other type, and a mount table that cannot be read, counts as a fixed drive.
    return StationSoort::Vast;
}

// Read or replace it only while holding the slot of S().
SoortHaak& HuidigeSoortHaak() {
    static SoortHaak haak;
    return haak;
}

std::optional<StationSoort> VraagSoortHaak(const std::string& pad) {
    SoortHaak haak;
    {
        auto& s = S();
        std::lock_guard lock(s.slot);
        haak = HuidigeSoortHaak();
    }
    if (!haak) return std::nullopt;
    return haak(pad);
}

}  // namespace

void ZetSoortHaak(SoortHaak haak) {
    auto& s = S();
    std::lock_guard lock(s.slot);
    HuidigeSoortHaak() = std::move(haak);
}

StationSoort SoortStation(const std::string& pad) {
    if (pad.size() < 2 || pad[1] != ':') return StationSoort::GeenRoot;
    // The hook is asked for the root, whatever the rest of the path: "D:\foto\x" is asked as
    // "D:\".
    if (auto vast = VraagSoortHaak(pad.substr(0, 2) + "\\")) return *vast;
    const auto map = StationMap(pad[0]);
    // A letter outside the table is Onbekend; a letter whose folder is missing on the host is
    // GeenRoot.
    if (!map) return StationSoort::Onbekend;
    struct stat st {};
    if (stat(map->c_str(), &st) != 0) return StationSoort::GeenRoot;
    return SoortVanHostMap(*map);
}

StationSoort SoortMap(const std::string& pad) {
    if (pad.size() < 2 || pad[1] != ':') return StationSoort::GeenRoot;
    if (auto vast = VraagSoortHaak(pad)) return *vast;
    // SoortStation asks the hook a second time, now with the drive root. Onbekend or GeenRoot ends
    // the query; any other drive type serves only if HostPad finds nothing, since the folder's own
    // mount decides.
    const StationSoort station = SoortStation(pad);
    if (station == StationSoort::Onbekend || station == StationSoort::GeenRoot) return station;
    auto host = HostPad(pad);
    if (!host) return station;
    // The nearest existing folder: a folder still to be made lies on its parent's mount.
    std::string map = *host;
    struct stat st {};
    // Each round cuts one component: with only /media/cd present, "/media/cd/a/b" takes two
    // rounds. The length test ends the loop at "/".
    while (stat(map.c_str(), &st) != 0 && map.size() > 1) {
        const auto slash = map.find_last_of('/');
        map = slash == 0 || slash == std::string::npos ? "/" : map.substr(0, slash);
    }
    return SoortVanHostMap(map);
}

// ---- fault seam ----------------------------------------------------------------------------

void ZetFoutHaak(FoutHaak haak) {
    auto& s = S();
    std::lock_guard lock(s.slot);
    s.haak = std::move(haak);
}

// ---- folders of the process ------------------------------------------------------------------

std::string HuidigeMap() {
    char buf[4096];
    if (!getcwd(buf, sizeof buf)) return "C:\\";
    return NaarWindowsPad(buf);
}

// The current folder belongs to the whole process, so this also changes what relative names mean
// in other threads.
void ZetHuidigeMap(const std::string& pad) {
    const std::string h = MoetHost(pad);
    if (chdir(h.c_str()) != 0) {
        if (errno == ENOENT) Werp(FoutPadNietGevonden);
        WerpErrno(pad);
    }
}

std::string Omgeving(const std::string& naam) {
    const char* waarde = std::getenv(naam.c_str());
    // The variable asked for goes first, so a request for TEMP does not look at TMP. With
    // TMPDIR=/tmp/x as the first one set and T: on that folder, the result is "T:\".
    if (naam == "TMP" || naam == "TEMP") {
        // A Windows system always has a temporary folder; here it is TMP, TMPDIR or /tmp, in drive form.
        if (!waarde || !*waarde) waarde = std::getenv("TMPDIR");
        if (!waarde || !*waarde) waarde = "/tmp";
        return PadVanOpdrachtregel(waarde);
    }
    return waarde ? std::string(waarde) : std::string();
}

}  // namespace velmora::platform
