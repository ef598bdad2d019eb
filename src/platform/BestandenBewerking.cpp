// The file layer on POSIX, file operations: reading whole or in parts, replacing a file whole
// through a temporary file, the log's line-by-line file, copy, rename, delete and folders.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/Bestanden.h"
#include "platform/BestandenIntern.h"

namespace velmora::platform {
using namespace intern;
namespace {

// write may take only part of the data, so the loop goes on behind what was taken. On false, errno
// is still that of the failed write, which callers turn into an error number.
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
    // MoetHost alone would accept a path below missing folders, so the parent is checked on its
    // own. A drive root has no parent and is refused here too.
    auto ouder = LosOuderOp(pad);
    if (!ouder) Werp(FoutPadNietGevonden);
    struct stat st {};
    if (stat(ouder->map.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) Werp(FoutPadNietGevonden);
    // Carries the spelling on disk: writing "Zomer.vms" where only "zomer.vms" exists replaces
    // that file and keeps its name.
    const std::string doel = MoetHost(pad);
    mode_t modus = 0666;
    struct stat oud {};
    const bool bestond = stat(doel.c_str(), &oud) == 0;
    if (bestond) {
        if (S_ISDIR(oud.st_mode)) Werp(FoutPadToegang);
        // rename needs write access to the folder only and would replace a read-only file without
        // complaint, so a file without any write bit is refused here.
        if ((oud.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) Werp(FoutToegang);
        modus = oud.st_mode & 07777;
    }
    // It must lie in the same folder: rename replaces a file in one step only within one file
    // system. mkstemp fills in the X's in the string itself, which afterwards holds the real name.
    std::string tijdelijk = Voeg(ouder->map, ".velmora-XXXXXX");
    const int fd = mkstemp(tijdelijk.data());
    if (fd < 0) WerpErrno(pad);
    const bool goed = schrijf(fd);
    // Saved at once, because later calls may change errno.
    const int fout = errno;
    if (!goed || ::close(fd) != 0) {
        // After a good write the error comes from close, which can be the first to report that
        // data did not reach the disk.
        const int e = goed ? errno : fout;
        unlink(tijdelijk.c_str());
        throw FoutUitErrno(e, pad);
    }
    if (!bestond) {
        // umask can be read only by setting it, so the old value is put back at once. mkstemp
        // creates its file with mode 0600; with a mask of 022 a new file gets 0666 & ~022 = 0644,
        // as an ordinary open would give it.
        const mode_t masker = umask(0);
        umask(masker);
        modus = 0666 & ~masker;
    }
    chmod(tijdelijk.c_str(), modus);
    // Until this call the old file is untouched. On failure only the temporary file is removed.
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
            // With null offsets the call uses and advances the positions of both descriptors. That
            // is what lets read and write below take over at the right byte after a switch. Each
            // call moves at most 1 GiB, so the loop runs until 0 reports the end.
            const ssize_t n = copy_file_range(van, nullptr, naar, nullptr, 1 << 30, 0);
            if (n > 0) continue;
            if (n == 0) return true;
            if (errno == EINTR) continue;
            // Not offered between these two files: copy through the buffer from where it stopped.
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return false;
            inKernel = false;
        }
        // A buffer of 1 MiB per thread, made the first time the thread needs it and reused by its
        // later copies.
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

// ---- whole-file reading and writing ----------------------------------------------------------

std::string LeesAlles(const std::string& pad) {
    InvoerBestand f(pad);
    // The size is the one measured on opening. If the file shrinks before the read, resize cuts
    // the text to what came in; bytes added since are not read.
    std::string inhoud(static_cast<std::size_t>(f.Lengte()), '\0');
    const std::size_t n = f.Lees(0, inhoud.data(), inhoud.size());
    inhoud.resize(n);
    return inhoud;
}

std::string LeesDeel(const std::string& pad, std::int64_t positie, std::size_t aantal) {
    InvoerBestand f(pad);
    std::string deel(aantal, '\0');
    // Near the end the result is shorter: 5 bytes asked from position 8 of a 10-byte file give 2,
    // and a position past the end gives an empty string.
    deel.resize(f.Lees(positie, deel.data(), aantal));
    return deel;
}

void SchrijfAlles(const std::string& pad, std::string_view inhoud) {
    // Asked before anything on disk is touched, so a fault raised here leaves the old file as it
    // was.
    Controleer(Operatie::Schrijf, pad);
    VervangBestand(pad, [&](int fd) { return SchrijfVolledig(fd, inhoud.data(), inhoud.size()); });
}

InvoerBestand::InvoerBestand(const std::string& pad) : pad_(pad) {
    Controleer(Operatie::Lees, pad);
    const std::string h = MoetHost(pad);
    fd_ = ::open(h.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) WerpErrno(pad);
    struct stat st {};
    // Opening a folder for reading succeeds on POSIX, so it is refused here. The destructor does
    // not run when a constructor throws, so the descriptor has to be closed by hand.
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

// pread leaves the file position alone, so calls do not depend on each other's order. The loop
// joins short reads, so a count below n means that the end of the file was reached.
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
    // Unlike SchrijfAlles this empties an existing file immediately, and its old content is gone
    // even if nothing is written afterwards.
    fd_ = ::open(h.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        // With O_CREAT a missing file is no error, so ENOENT points to a folder on the way.
        if (errno == ENOENT) Werp(FoutPadNietGevonden);
        WerpErrno(pad);
    }
}

UitvoerBestand::~UitvoerBestand() {
    if (fd_ >= 0) ::close(fd_);
}

void UitvoerBestand::Schrijf(std::string_view tekst) {
    // The fault hook is asked for each piece of text, so a test can let the opening succeed and a
    // later line fail. Nothing is buffered here: the text goes straight to write.
    Controleer(Operatie::Schrijf, pad_);
    if (!SchrijfVolledig(fd_, tekst.data(), tekst.size())) WerpErrno(pad_);
}

// ---- changing the file system ----------------------------------------------------------------

void Kopieer(const std::string& bron, const std::string& doel, bool overschrijven) {
    // A copy passes the fault hook as Kopieer and as Schrijf with the target and as Lees with the
    // source, so a test can fail each stage separately.
    Controleer(Operatie::Kopieer, doel);
    if (!IsBestand(bron)) Werp(FoutBestandNietGevonden);
    if (!overschrijven && Bestaat(doel)) Werp(FoutBestaatAl);
    Controleer(Operatie::Lees, bron);
    const int van = ::open(MoetHost(bron).c_str(), O_RDONLY | O_CLOEXEC);
    if (van < 0) WerpErrno(bron);
    // Closes the source on every way out, including the exceptions thrown by the calls below.
    struct Sluit {
        int fd;
        ~Sluit() { ::close(fd); }
    } sluit{van};
    // Taken before the copy reads the source, which can move its access time. They are set only at
    // the end, because the target is a new file once VervangBestand has renamed it into place.
    const BestandsTijden tijden = LeesTijden(bron);
    Controleer(Operatie::Schrijf, doel);
    VervangBestand(doel, [&](int naar) { return KopieerInhoud(van, naar); });
    ZetTijden(doel, tijden);
}

void Hernoem(const std::string& oud, const std::string& nieuw) {
    Controleer(Operatie::Hernoem, oud);
    const std::string van = MoetHost(oud);
    struct stat bron {};
    // lstat looks at the entry itself, so a link is renamed as a link, even when its target is
    // missing.
    if (lstat(van.c_str(), &bron) != 0) WerpErrno(oud);
    auto ouder = LosOuderOp(nieuw);
    if (!ouder) Werp(FoutPadNietGevonden);
    struct stat map {};
    if (stat(ouder->map.c_str(), &map) != 0 || !S_ISDIR(map.st_mode)) Werp(FoutPadNietGevonden);
    // The new name keeps the case it is given; an existing different file of that name refuses.
    const std::string naar = Voeg(ouder->map, ouder->naamUtf8);
    // HostPad also finds an entry that differs only in case. Renaming "foto.jpg" to "Foto.jpg"
    // finds the source itself, with the same inode and device, and goes through. The device is
    // compared too, because inode numbers are unique only within one file system.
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
    // The entry itself is judged: for a link, unlink removes the link and leaves its target alone.
    if (lstat(h.c_str(), &st) != 0) Werp(FoutBestandNietGevonden);
    if (S_ISDIR(st.st_mode)) Werp(FoutPadToegang);
    // A read-only file is not deleted, as on Windows (POSIX would let the folder's owner do it).
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) Werp(FoutPadToegang);
    if (unlink(h.c_str()) != 0) WerpErrno(pad);
}


void MaakMap(const std::string& pad) {
    Controleer(Operatie::MaakMap, pad);
    auto ouder = LosOuderOp(pad);
    if (!ouder) Werp(FoutPadNietGevonden);
    if (Bestaat(pad)) Werp(FoutPadToegang);
    // Creates one level with the name as typed, its mode reduced by the umask. ENOENT means that a
    // parent folder is missing.
    if (mkdir(Voeg(ouder->map, ouder->naamUtf8).c_str(), 0777) != 0) {
        if (errno == ENOENT) Werp(FoutPadNietGevonden);
        WerpErrno(pad);
    }
}

void VerwijderMap(const std::string& pad) {
    Controleer(Operatie::Verwijder, pad);
    const std::string h = MoetHost(pad);
    // rmdir refuses a folder that still holds entries, so no content is lost here.
    if (rmdir(h.c_str()) != 0) {
        if (errno == ENOENT) Werp(FoutPadNietGevonden);
        WerpErrno(pad);
    }
}

bool KanSchrijvenIn(const std::string& map) {
    try {
        // The hook is given a fixed name, without the random ending of the real file, so a test
        // can recognise it. A fault it raises is caught below and becomes false, like a path on an
        // unknown drive.
        Controleer(Operatie::Schrijf, (map.empty() || map.back() == '\\' ? map : map + "\\") + ".velmora-proef");
        const std::string host = MoetHost(map);
        struct stat st {};
        if (StatPad(host, st) != 0 || !S_ISDIR(st.st_mode)) return false;
        // mkstemp creates only a file that did not exist yet, so the trial cannot overwrite or
        // remove a file of the user.
        std::string proef = Voeg(host, ".velmora-proef-XXXXXX");
        const int fd = mkstemp(proef.data());
        if (fd < 0) return false;
        ::close(fd);
        unlink(proef.c_str());
        return true;
    } catch (const VbFout&) {
        return false;
    }
}

}  // namespace velmora::platform
