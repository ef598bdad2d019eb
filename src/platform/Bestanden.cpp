// The file layer on POSIX: drive table, case-insensitive path resolution and the file services.
#include "platform/Bestanden.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/Tekst.h"

namespace velmora::platform {
namespace {

// ---- state ---------------------------------------------------------------------------------

struct Staat {
    std::mutex slot;
    std::map<char, std::string> stations;  // upper-case letter -> host folder (no trailing "/")
    FoutHaak haak;
    bool geladen = false;
};

Staat& S() {
    static Staat s;
    return s;
}

std::string ZonderSlotSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

void LaadStandaard(Staat& s) {
    s.stations.clear();
    s.stations['C'] = "/";
    if (const char* env = std::getenv("VELMORA_STATIONS")) {
        std::stringstream ss(env);
        std::string deel;
        while (std::getline(ss, deel, ';')) {
            const auto is = deel.find('=');
            if (is != 1) continue;
            const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(deel[0])));
            if (letter < 'A' || letter > 'Z' || is + 1 >= deel.size()) continue;
            s.stations[letter] = ZonderSlotSlash(deel.substr(is + 1));
        }
    }
    s.geladen = true;
}

std::map<char, std::string> Stations() {
    auto& s = S();
    std::lock_guard lock(s.slot);
    if (!s.geladen) LaadStandaard(s);
    return s.stations;
}

[[noreturn]] void Werp(long nummer) { throw VbFout(nummer); }
[[noreturn]] void WerpErrno(const std::string& pad) { throw FoutUitErrno(errno, pad); }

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

// ---- path resolution -----------------------------------------------------------------------

bool IsScheiding(char c) { return c == '\\' || c == '/'; }

struct Ontleed {
    char station = 0;
    std::vector<std::string> delen;  // Windows-1252 components
};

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
        if (deel.empty() || deel == ".") {
        } else if (deel == "..") {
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
    sluit();
    return o;
}

// The entry of a host folder that matches the name: the exact name, else the first without regard to case.
std::optional<std::string> ZoekInMap(const std::string& map, const std::string& naamUtf8, const std::string& naamAnsi) {
    struct stat st {};
    const std::string exact = (map == "/" ? "" : map) + "/" + naamUtf8;
    if (lstat(exact.c_str(), &st) == 0) return naamUtf8;
    DIR* d = opendir(map.c_str());
    if (!d) return std::nullopt;
    std::vector<std::string> kandidaten;
    while (dirent* e = readdir(d)) {
        const std::string naam = e->d_name;
        if (naam == "." || naam == "..") continue;
        if (GelijkZonderCase(Utf8NaarCp1252(naam), naamAnsi)) kandidaten.push_back(naam);
    }
    closedir(d);
    if (kandidaten.empty()) return std::nullopt;
    std::sort(kandidaten.begin(), kandidaten.end());
    return kandidaten.front();
}

std::string Voeg(const std::string& map, const std::string& naam) {
    return (map == "/" ? "" : map) + "/" + naam;
}

// Host folder of the parent and the host form of the last component, as given (for new names).
struct Ouder {
    std::string map;       // resolved host folder
    std::string naamUtf8;  // last component as given
};

std::optional<Ouder> LosOuderOp(const std::string& pad) {
    auto o = OntleedPad(pad);
    if (!o) return std::nullopt;
    const auto stations = Stations();
    const auto it = stations.find(o->station);
    if (it == stations.end() || o->delen.empty()) return std::nullopt;
    std::string map = it->second;
    bool bestaat = true;
    for (std::size_t i = 0; i + 1 < o->delen.size(); ++i) {
        const std::string utf8 = Cp1252NaarUtf8(o->delen[i]);
        if (bestaat) {
            if (auto gevonden = ZoekInMap(map, utf8, o->delen[i])) {
                map = Voeg(map, *gevonden);
                continue;
            }
            bestaat = false;
        }
        map = Voeg(map, utf8);
    }
    return Ouder{map, Cp1252NaarUtf8(o->delen.back())};
}

std::string MoetHost(const std::string& pad) {
    auto h = HostPad(pad);
    if (!h) Werp(FoutPadNietGevonden);
    return *h;
}

// ---- wildcards -----------------------------------------------------------------------------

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

int StatPad(const std::string& host, struct stat& st) { return stat(host.c_str(), &st); }

Tijdstip NaarTijdstip(const timespec& t) {
    return static_cast<Tijdstip>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

timespec NaarTimespec(Tijdstip t) {
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(t / 1000000000);
    ts.tv_nsec = static_cast<long>(t % 1000000000);
    if (ts.tv_nsec < 0) {
        ts.tv_nsec += 1000000000;
        ts.tv_sec -= 1;
    }
    return ts;
}

bool SchrijfVolledig(int fd, const char* data, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// Replaces the file whole: `schrijf` fills a temporary file beside it (returning false with errno
// set on failure), which is then renamed over the old file, so a failed write leaves the previous
// file intact and no half-written file behind.
template <typename Schrijf>
void VervangBestand(const std::string& pad, Schrijf schrijf) {
    auto ouder = LosOuderOp(pad);
    if (!ouder) Werp(FoutPadNietGevonden);
    struct stat st {};
    if (stat(ouder->map.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) Werp(FoutPadNietGevonden);
    const std::string doel = MoetHost(pad);
    mode_t modus = 0666;
    struct stat oud {};
    const bool bestond = stat(doel.c_str(), &oud) == 0;
    if (bestond) {
        if (S_ISDIR(oud.st_mode)) Werp(FoutPadToegang);
        if ((oud.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) Werp(FoutToegang);
        modus = oud.st_mode & 07777;
    }
    std::string tijdelijk = Voeg(ouder->map, ".velmora-XXXXXX");
    const int fd = mkstemp(tijdelijk.data());
    if (fd < 0) WerpErrno(pad);
    const bool goed = schrijf(fd);
    const int fout = errno;
    if (!goed || ::close(fd) != 0) {
        const int e = goed ? errno : fout;
        unlink(tijdelijk.c_str());
        throw FoutUitErrno(e, pad);
    }
    if (!bestond) {
        const mode_t masker = umask(0);
        umask(masker);
        modus = 0666 & ~masker;
    }
    chmod(tijdelijk.c_str(), modus);
    if (rename(tijdelijk.c_str(), doel.c_str()) != 0) {
        const int e = errno;
        unlink(tijdelijk.c_str());
        throw FoutUitErrno(e, pad);
    }
}

// Copies the whole of one open file into another: in the kernel where it can (no pass through
// this process's memory), else through a buffer. False with errno set on failure.
bool KopieerInhoud(int van, int naar) {
    bool inKernel = true;
    for (;;) {
        if (inKernel) {
            const ssize_t n = copy_file_range(van, nullptr, naar, nullptr, 1 << 30, 0);
            if (n > 0) continue;
            if (n == 0) return true;
            if (errno == EINTR) continue;
            // Not offered between these two files: copy through the buffer from where it stopped.
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return false;
            inKernel = false;
        }
        static thread_local std::vector<char> buf(1 << 20);
        const ssize_t r = ::read(van, buf.data(), buf.size());
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (r == 0) return true;
        if (!SchrijfVolledig(naar, buf.data(), static_cast<std::size_t>(r))) return false;
    }
}

}  // namespace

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

std::optional<std::string> HostPad(const std::string& pad) {
    auto o = OntleedPad(pad);
    if (!o) return std::nullopt;
    const auto stations = Stations();
    const auto it = stations.find(o->station);
    if (it == stations.end()) return std::nullopt;
    if (o->delen.empty()) return it->second;
    auto ouder = LosOuderOp(pad);
    if (!ouder) return std::nullopt;
    if (auto gevonden = ZoekInMap(ouder->map, ouder->naamUtf8, o->delen.back()))
        return Voeg(ouder->map, *gevonden);
    return Voeg(ouder->map, ouder->naamUtf8);
}

std::string NaarWindowsPad(const std::string& hostPad) {
    std::string abs = hostPad;
    if (abs.empty() || abs[0] != '/') {
        char buf[4096];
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
    for (const auto& [letter, map] : stations) {
        std::vector<std::string> mapDelen;
        std::stringstream ss(map);
        std::string deel;
        while (std::getline(ss, deel, '/'))
            if (!deel.empty()) mapDelen.push_back(deel);
        if (mapDelen.size() > delen.size()) continue;
        if (!std::equal(mapDelen.begin(), mapDelen.end(), delen.begin())) continue;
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
        uit += Utf8NaarCp1252(delen[i]);
    }
    return uit;
}

std::string PadVanOpdrachtregel(const std::string& pad) {
    std::string p = pad;
    if (p.size() >= 2 && p.front() == '"' && p.back() == '"') p = p.substr(1, p.size() - 2);
    if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) return Utf8NaarCp1252(p);
    return NaarWindowsPad(p);
}

namespace {

// /proc/self/mounts writes blanks, tabs, newlines and backslashes of a mount point as octal escapes.
std::string OntsnapMountpunt(const std::string& punt) {
    std::string uit;
    for (std::size_t i = 0; i < punt.size(); ++i) {
        if (punt[i] == '\\') {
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
    if (realpath(map.c_str(), echt)) map = echt;
    std::ifstream mounts("/proc/self/mounts");
    std::string apparaat, punt, soort, rest;
    std::string besteSoort;
    std::size_t besteLengte = 0;
    while (mounts >> apparaat >> punt >> soort && std::getline(mounts, rest)) {
        punt = OntsnapMountpunt(punt);
        const bool prefix = punt == "/" || (map.compare(0, punt.size(), punt) == 0 &&
                                            (map.size() == punt.size() || map[punt.size()] == '/'));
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
    return StationSoort::Vast;
}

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
    if (auto vast = VraagSoortHaak(pad.substr(0, 2) + "\\")) return *vast;
    const auto map = StationMap(pad[0]);
    if (!map) return StationSoort::Onbekend;
    struct stat st {};
    if (stat(map->c_str(), &st) != 0) return StationSoort::GeenRoot;
    return SoortVanHostMap(*map);
}

StationSoort SoortMap(const std::string& pad) {
    if (pad.size() < 2 || pad[1] != ':') return StationSoort::GeenRoot;
    if (auto vast = VraagSoortHaak(pad)) return *vast;
    const StationSoort station = SoortStation(pad);
    if (station == StationSoort::Onbekend || station == StationSoort::GeenRoot) return station;
    auto host = HostPad(pad);
    if (!host) return station;
    // The nearest existing folder: a folder still to be made lies on its parent's mount.
    std::string map = *host;
    struct stat st {};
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

// ---- queries -------------------------------------------------------------------------------

bool Bestaat(const std::string& pad) {
    auto h = HostPad(pad);
    struct stat st {};
    return h && StatPad(*h, st) == 0;
}

bool IsMap(const std::string& pad) {
    auto h = HostPad(pad);
    struct stat st {};
    return h && StatPad(*h, st) == 0 && S_ISDIR(st.st_mode);
}

bool IsBestand(const std::string& pad) {
    auto h = HostPad(pad);
    struct stat st {};
    return h && StatPad(*h, st) == 0 && !S_ISDIR(st.st_mode);
}

bool IsZelfde(const std::string& a, const std::string& b) {
    const auto ha = HostPad(a), hb = HostPad(b);
    struct stat sa {}, sb {};
    return ha && hb && StatPad(*ha, sa) == 0 && StatPad(*hb, sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::int64_t Lengte(const std::string& pad) {
    Controleer(Operatie::Attributen, pad);
    const std::string h = MoetHost(pad);
    struct stat st {};
    if (StatPad(h, st) != 0) WerpErrno(pad);
    if (S_ISDIR(st.st_mode)) Werp(FoutBestandNietGevonden);
    return static_cast<std::int64_t>(st.st_size);
}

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
        const std::string ansi = Utf8NaarCp1252(naam);
        if (!PastBij(ansi, masker)) continue;
        if (soort != Soort::Alles) {
            struct stat st {};
            if (stat(Voeg(*host, naam).c_str(), &st) != 0) continue;
            if ((soort == Soort::Mappen) != S_ISDIR(st.st_mode)) continue;
        }
        uit.push_back(ansi);
    }
    closedir(d);
    std::sort(uit.begin(), uit.end(), [](const std::string& a, const std::string& b) {
        const int v = VergelijkZonderCase(a, b);
        return v != 0 ? v < 0 : a < b;
    });
    return uit;
}

BestandsTijden LeesTijden(const std::string& pad) {
    Controleer(Operatie::Tijden, pad);
    const std::string h = MoetHost(pad);
    BestandsTijden t;
#ifdef STATX_BTIME
    struct statx sx {};
    if (statx(AT_FDCWD, h.c_str(), 0, STATX_BTIME | STATX_ATIME | STATX_MTIME | STATX_CTIME, &sx) == 0) {
        auto conv = [](const statx_timestamp& s) {
            return static_cast<Tijdstip>(s.tv_sec) * 1000000000 + s.tv_nsec;
        };
        t.geopend = conv(sx.stx_atime);
        t.gewijzigd = conv(sx.stx_mtime);
        t.aangemaakt = (sx.stx_mask & STATX_BTIME) ? conv(sx.stx_btime) : conv(sx.stx_ctime);
        return t;
    }
#endif
    struct stat st {};
    if (StatPad(h, st) != 0) WerpErrno(pad);
    t.geopend = NaarTijdstip(st.st_atim);
    t.gewijzigd = NaarTijdstip(st.st_mtim);
    t.aangemaakt = NaarTijdstip(st.st_ctim);
    return t;
}

void ZetTijden(const std::string& pad, const BestandsTijden& tijden) {
    Controleer(Operatie::Tijden, pad);
    const std::string h = MoetHost(pad);
    const timespec ts[2] = {NaarTimespec(tijden.geopend), NaarTimespec(tijden.gewijzigd)};
    if (utimensat(AT_FDCWD, h.c_str(), ts, 0) != 0) WerpErrno(pad);
}

bool IsAlleenLezen(const std::string& pad) {
    const std::string h = MoetHost(pad);
    struct stat st {};
    if (StatPad(h, st) != 0) WerpErrno(pad);
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

void ZetAlleenLezen(const std::string& pad, bool alleenLezen) {
    Controleer(Operatie::Attributen, pad);
    const std::string h = MoetHost(pad);
    struct stat st {};
    if (StatPad(h, st) != 0) WerpErrno(pad);
    const mode_t modus = alleenLezen ? (st.st_mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH))
                                     : (st.st_mode | S_IWUSR);
    if (chmod(h.c_str(), modus & 07777) != 0) WerpErrno(pad);
}

// ---- whole-file reading and writing ----------------------------------------------------------

std::string LeesAlles(const std::string& pad) {
    InvoerBestand f(pad);
    std::string inhoud(static_cast<std::size_t>(f.Lengte()), '\0');
    const std::size_t n = f.Lees(0, inhoud.data(), inhoud.size());
    inhoud.resize(n);
    return inhoud;
}

std::string LeesDeel(const std::string& pad, std::int64_t positie, std::size_t aantal) {
    InvoerBestand f(pad);
    std::string deel(aantal, '\0');
    deel.resize(f.Lees(positie, deel.data(), aantal));
    return deel;
}

void SchrijfAlles(const std::string& pad, std::string_view inhoud) {
    Controleer(Operatie::Schrijf, pad);
    VervangBestand(pad, [&](int fd) { return SchrijfVolledig(fd, inhoud.data(), inhoud.size()); });
}

InvoerBestand::InvoerBestand(const std::string& pad) : pad_(pad) {
    Controleer(Operatie::Lees, pad);
    const std::string h = MoetHost(pad);
    fd_ = ::open(h.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) WerpErrno(pad);
    struct stat st {};
    if (fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        Werp(FoutBestandNietGevonden);
    }
    lengte_ = static_cast<std::int64_t>(st.st_size);
}

InvoerBestand::~InvoerBestand() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t InvoerBestand::Lees(std::int64_t positie, void* buf, std::size_t n) {
    std::size_t gelezen = 0;
    auto* p = static_cast<char*>(buf);
    while (gelezen < n) {
        const ssize_t r = pread(fd_, p + gelezen, n - gelezen, static_cast<off_t>(positie) + static_cast<off_t>(gelezen));
        if (r < 0) {
            if (errno == EINTR) continue;
            WerpErrno(pad_);
        }
        if (r == 0) break;
        gelezen += static_cast<std::size_t>(r);
    }
    return gelezen;
}

UitvoerBestand::UitvoerBestand(const std::string& pad) : pad_(pad) {
    Controleer(Operatie::Schrijf, pad);
    auto ouder = LosOuderOp(pad);
    if (!ouder) Werp(FoutPadNietGevonden);
    const std::string h = MoetHost(pad);
    fd_ = ::open(h.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        if (errno == ENOENT) Werp(FoutPadNietGevonden);
        WerpErrno(pad);
    }
}

UitvoerBestand::~UitvoerBestand() {
    if (fd_ >= 0) ::close(fd_);
}

void UitvoerBestand::Schrijf(std::string_view tekst) {
    Controleer(Operatie::Schrijf, pad_);
    if (!SchrijfVolledig(fd_, tekst.data(), tekst.size())) WerpErrno(pad_);
}

// ---- changing the file system ----------------------------------------------------------------

void Kopieer(const std::string& bron, const std::string& doel, bool overschrijven) {
    Controleer(Operatie::Kopieer, doel);
    if (!IsBestand(bron)) Werp(FoutBestandNietGevonden);
    if (!overschrijven && Bestaat(doel)) Werp(FoutBestaatAl);
    Controleer(Operatie::Lees, bron);
    const int van = ::open(MoetHost(bron).c_str(), O_RDONLY | O_CLOEXEC);
    if (van < 0) WerpErrno(bron);
    struct Sluit {
        int fd;
        ~Sluit() { ::close(fd); }
    } sluit{van};
    const BestandsTijden tijden = LeesTijden(bron);
    Controleer(Operatie::Schrijf, doel);
    VervangBestand(doel, [&](int naar) { return KopieerInhoud(van, naar); });
    ZetTijden(doel, tijden);
}

void Hernoem(const std::string& oud, const std::string& nieuw) {
    Controleer(Operatie::Hernoem, oud);
    const std::string van = MoetHost(oud);
    struct stat bron {};
    if (lstat(van.c_str(), &bron) != 0) WerpErrno(oud);
    auto ouder = LosOuderOp(nieuw);
    if (!ouder) Werp(FoutPadNietGevonden);
    struct stat map {};
    if (stat(ouder->map.c_str(), &map) != 0 || !S_ISDIR(map.st_mode)) Werp(FoutPadNietGevonden);
    // The new name keeps the case it is given; an existing different file of that name refuses.
    const std::string naar = Voeg(ouder->map, ouder->naamUtf8);
    if (const auto bestaand = HostPad(nieuw)) {
        struct stat doel {};
        if (lstat(bestaand->c_str(), &doel) == 0 && (doel.st_ino != bron.st_ino || doel.st_dev != bron.st_dev))
            Werp(FoutBestaatAl);
    }
    if (rename(van.c_str(), naar.c_str()) != 0) WerpErrno(oud);
}

void Verwijder(const std::string& pad) {
    Controleer(Operatie::Verwijder, pad);
    const std::string h = MoetHost(pad);
    struct stat st {};
    if (lstat(h.c_str(), &st) != 0) Werp(FoutBestandNietGevonden);
    if (S_ISDIR(st.st_mode)) Werp(FoutPadToegang);
    // A read-only file is not deleted, as on Windows (POSIX would let the folder's owner do it).
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) Werp(FoutPadToegang);
    if (unlink(h.c_str()) != 0) WerpErrno(pad);
}

void VerwijderPatroon(const std::string& patroon) {
    const auto scheiding = patroon.find_last_of("\\/");
    const std::string map = scheiding == std::string::npos ? std::string() : patroon.substr(0, scheiding + 1);
    for (const auto& naam : Lijst(patroon, Soort::Bestanden)) Verwijder(map + naam);
}

void MaakMap(const std::string& pad) {
    Controleer(Operatie::MaakMap, pad);
    auto ouder = LosOuderOp(pad);
    if (!ouder) Werp(FoutPadNietGevonden);
    if (Bestaat(pad)) Werp(FoutPadToegang);
    if (mkdir(Voeg(ouder->map, ouder->naamUtf8).c_str(), 0777) != 0) {
        if (errno == ENOENT) Werp(FoutPadNietGevonden);
        WerpErrno(pad);
    }
}

void VerwijderMap(const std::string& pad) {
    Controleer(Operatie::Verwijder, pad);
    const std::string h = MoetHost(pad);
    if (rmdir(h.c_str()) != 0) {
        if (errno == ENOENT) Werp(FoutPadNietGevonden);
        WerpErrno(pad);
    }
}

// ---- folders of the process ------------------------------------------------------------------

std::string HuidigeMap() {
    char buf[4096];
    if (!getcwd(buf, sizeof buf)) return "C:\\";
    return NaarWindowsPad(buf);
}

void ZetHuidigeMap(const std::string& pad) {
    const std::string h = MoetHost(pad);
    if (chdir(h.c_str()) != 0) {
        if (errno == ENOENT) Werp(FoutPadNietGevonden);
        WerpErrno(pad);
    }
}

std::string Omgeving(const std::string& naam) {
    const char* waarde = std::getenv(naam.c_str());
    if (naam == "TMP" || naam == "TEMP") {
        // A Windows system always has a temporary folder; here it is TMP, TMPDIR or /tmp, in drive form.
        if (!waarde || !*waarde) waarde = std::getenv("TMPDIR");
        if (!waarde || !*waarde) waarde = "/tmp";
        return PadVanOpdrachtregel(waarde);
    }
    return waarde ? Utf8NaarCp1252(waarde) : std::string();
}

}  // namespace velmora::platform
