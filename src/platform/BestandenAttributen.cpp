// The file layer on POSIX, attributes and times: existence, kind and length of a file, its
// creation, access and write times, and its read-only attribute.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>

#include "platform/Bestanden.h"
#include "platform/BestandenIntern.h"

namespace velmora::platform {
using namespace intern;
namespace {

// A Tijdstip taken from the host counts nanoseconds since the Unix epoch.
Tijdstip NaarTijdstip(const timespec& t) {
    return static_cast<Tijdstip>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

timespec NaarTimespec(Tijdstip t) {
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(t / 1000000000);
    ts.tv_nsec = static_cast<long>(t % 1000000000);
    // Division rounds toward zero, so times before the epoch leave a negative remainder, which the
    // host does not accept. For t = -1 the parts 0 and -1 become -1 second and 999999999
    // nanoseconds.
    if (ts.tv_nsec < 0) {
        ts.tv_nsec += 1000000000;
        ts.tv_sec -= 1;
    }
    return ts;
}

}  // namespace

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
    // Everything that is not a folder counts as a file, devices and pipes included.
    return h && StatPad(*h, st) == 0 && !S_ISDIR(st.st_mode);
}

bool IsZelfde(const std::string& a, const std::string& b) {
    const auto ha = HostPad(a), hb = HostPad(b);
    struct stat sa {}, sb {};
    // An inode number is unique only within one device, so both must agree.
    return ha && hb && StatPad(*ha, sa) == 0 && StatPad(*hb, sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::int64_t Lengte(const std::string& pad) {
    Controleer(Operatie::Attributen, pad);
    const std::string h = MoetHost(pad);
    struct stat st {};
    if (StatPad(h, st) != 0) WerpErrno(pad);
    // A folder is reported as a missing file, since only files have a length here.
    if (S_ISDIR(st.st_mode)) Werp(FoutBestandNietGevonden);
    return static_cast<std::int64_t>(st.st_size);
}

BestandsTijden LeesTijden(const std::string& pad) {
    Controleer(Operatie::Tijden, pad);
    const std::string h = MoetHost(pad);
    BestandsTijden t;
#ifdef STATX_BTIME
    struct statx sx {};
    // statx is tried first because struct stat has no creation time. When it fails, the plain stat
    // below takes over and also supplies the errno for the error.
    if (statx(AT_FDCWD, h.c_str(), 0, STATX_BTIME | STATX_ATIME | STATX_MTIME | STATX_CTIME, &sx) == 0) {
        auto conv = [](const statx_timestamp& s) {
            return static_cast<Tijdstip>(s.tv_sec) * 1000000000 + s.tv_nsec;
        };
        t.geopend = conv(sx.stx_atime);
        t.gewijzigd = conv(sx.stx_mtime);
        // Not every file system records a creation time; the mask tells whether one was filled in.
        // If not, the time of the last status change stands in.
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
    // utimensat fixes the order: access time first, then write time. The creation time in tijden
    // is not used.
    const timespec ts[2] = {NaarTimespec(tijden.geopend), NaarTimespec(tijden.gewijzigd)};
    if (utimensat(AT_FDCWD, h.c_str(), ts, 0) != 0) WerpErrno(pad);
}

bool IsAlleenLezen(const std::string& pad) {
    const std::string h = MoetHost(pad);
    struct stat st {};
    if (StatPad(h, st) != 0) WerpErrno(pad);
    // Read-only means that no one has a write bit: mode 0444 is, 0644 is not. The rights of the
    // current user are not considered.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

void ZetAlleenLezen(const std::string& pad, bool alleenLezen) {
    Controleer(Operatie::Attributen, pad);
    const std::string h = MoetHost(pad);
    struct stat st {};
    if (StatPad(h, st) != 0) WerpErrno(pad);
    // Setting the attribute removes all three write bits, but clearing it gives back only the
    // owner's: 0664 becomes 0444 and then 0644.
    const mode_t modus = alleenLezen ? (st.st_mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH))
                                     : (st.st_mode | S_IWUSR);
    // st_mode also holds the file type, so the mask keeps only the permission bits that chmod
    // takes.
    if (chmod(h.c_str(), modus & 07777) != 0) WerpErrno(pad);
}

}  // namespace velmora::platform
