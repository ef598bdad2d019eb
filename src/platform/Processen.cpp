// Host programs through posix_spawn; the search path walked as the header describes.
#include "platform/Processen.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

// Handed to each spawn below, so a started program inherits this process's environment.
extern char** environ;

namespace velmora::platform {
namespace {

// The pointers borrow from `argumenten`, which must outlive the result and stay unchanged until
// the spawn has returned. The closing null pointer marks the end of the vector.
std::vector<char*> AlsArgv(const std::vector<std::string>& argumenten) {
    std::vector<char*> argv;
    for (const auto& a : argumenten) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// A signal can interrupt the wait, which is then repeated. On another failure status keeps the
// value the caller gave it.
void WachtOp(pid_t pid, int& status) {
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

// A variable that is set but empty gives an empty string, not nullopt. The value is copied because
// a later change of the environment may invalidate the pointer.
std::optional<std::string> HostOmgeving(const std::string& naam) {
    const char* waarde = std::getenv(naam.c_str());
    if (!waarde) return std::nullopt;
    return std::string(waarde);
}

bool IsHostBestand(const std::string& hostPad) {
    struct stat st {};
    return stat(hostPad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The regular-file test is needed because X_OK also succeeds on a folder that may be entered.
bool IsUitvoerbaar(const std::string& hostPad) {
    return IsHostBestand(hostPad) && access(hostPad.c_str(), X_OK) == 0;
}

bool IsHostMap(const std::string& hostPad) {
    struct stat st {};
    return stat(hostPad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// For "rsync" in "/usr/bin::bin:/opt/" this tries /usr/bin/rsync, skips the empty and the relative
// entry, then tries /opt/rsync. `geschikt` is only asked about candidates that are executable.
std::string ZoekUitvoerbaarIn(const std::string& programma, const std::string& zoekpad,
                              const std::function<bool(const std::string&)>& geschikt) {
    std::size_t begin = 0;
    // begin may equal the size, which is the empty entry after a trailing ":". After the last
    // entry begin is size + 1 and the loop ends.
    while (begin <= zoekpad.size()) {
        std::size_t einde = zoekpad.find(':', begin);
        if (einde == std::string::npos) einde = zoekpad.size();
        const std::string map = zoekpad.substr(begin, einde - begin);
        begin = einde + 1;
        if (map.empty() || map[0] != '/') continue;
        const std::string kandidaat = (map.back() == '/' ? map : map + "/") + programma;
        if (IsUitvoerbaar(kandidaat) && (!geschikt || geschikt(kandidaat))) return kandidaat;
    }
    return {};
}

std::string ZoekUitvoerbaar(const std::string& programma, const std::function<bool(const std::string&)>& geschikt) {
    // The fallback covers only an unset PATH; one that is set but empty is used as it is and finds
    // nothing.
    return ZoekUitvoerbaarIn(programma, HostOmgeving("PATH").value_or("/usr/local/bin:/usr/bin:/bin"), geschikt);
}

std::string VraagUitvoer(const std::vector<std::string>& argumenten) {
    if (argumenten.empty()) return {};
    int buis[2];
    // Close-on-exec keeps both pipe ends out of the started program; the dup2 action below gives
    // it the write end as descriptor 1, without that flag.
    if (pipe2(buis, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&acties, buis[1], 1);
    posix_spawn_file_actions_addopen(&acties, 2, "/dev/null", O_WRONLY, 0);
    auto argv = AlsArgv(argumenten);
    pid_t pid = 0;
    const int fout = posix_spawnp(&pid, argv[0], &acties, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acties);
    // This process must drop its own write end before reading, or the read below would never see
    // the end of the output.
    close(buis[1]);
    std::string uit;
    if (fout == 0) {
        char buf[4096];
        for (;;) {
            const ssize_t n = read(buis[0], buf, sizeof buf);
            if (n > 0) {
                uit.append(buf, static_cast<std::size_t>(n));
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                break;
            }
        }
    }
    close(buis[0]);
    if (fout != 0) return {};
    int status = 0;
    // Waiting comes after reading to the end: a program with more output than the pipe holds would
    // block on writing, and neither side would get further.
    WachtOp(pid, status);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return uit;
}

// Only standard input is redirected, so the program shares this process's standard output and
// error. True means that it was started, and says nothing about how it ends.
bool StartLosProces(const std::vector<std::string>& argumenten, int& fout) {
    fout = 0;
    if (argumenten.empty() || argumenten[0].empty()) {
        fout = ENOENT;
        return false;
    }
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, 0, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    auto argv = AlsArgv(argumenten);
    pid_t pid = 0;
    // The spawn functions return the error number as their result, so fout takes that and not
    // errno.
    fout = posix_spawnp(&pid, argv[0], &acties, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&acties);
    if (fout != 0) return false;
    // The program lives on its own; a waiting thread collects its exit so no zombie stays behind.
    std::thread([pid] {
        int status = 0;
        WachtOp(pid, status);
    }).detach();
    return true;
}

// Both pipes are read in one poll loop, so a program that fills one while the other is quiet
// cannot get stuck. The loop ends when both have reached their end, and only then is the exit
// status collected. `regel` and `stoppen` are called on the calling thread, so a slow one delays
// the reading.
ProcesUitkomst VoerProcesUit(const std::vector<std::string>& argumenten,
                             const std::function<void(const std::string&)>& regel,
                             const std::function<bool()>& stoppen) {
    ProcesUitkomst uitkomst;
    if (argumenten.empty() || argumenten[0].empty()) {
        uitkomst.startFout = ENOENT;
        return uitkomst;
    }
    int uit[2], fout[2];
    if (pipe2(uit, O_CLOEXEC) != 0) {
        uitkomst.startFout = errno;
        return uitkomst;
    }
    if (pipe2(fout, O_CLOEXEC) != 0) {
        // errno is saved before the close calls, which may change it.
        uitkomst.startFout = errno;
        close(uit[0]);
        close(uit[1]);
        return uitkomst;
    }
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&acties, uit[1], 1);
    posix_spawn_file_actions_adddup2(&acties, fout[1], 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Its own process group, so that a stop reaches what it starts (rsync starts ssh).
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group whose id is the program's own pid, which is what makes kill(-pid)
    // below reach the whole group.
    posix_spawnattr_setpgroup(&attr, 0);
    auto argv = AlsArgv(argumenten);
    pid_t pid = 0;
    uitkomst.startFout = posix_spawnp(&pid, argv[0], &acties, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&acties);
    // With the write ends closed here, the pipes end once the program and whatever inherited them
    // have closed theirs.
    close(uit[1]);
    close(fout[1]);
    if (uitkomst.startFout != 0) {
        close(uit[0]);
        close(fout[0]);
        return uitkomst;
    }

    std::string deel;  // standard output after its last complete line
    pollfd fds[2] = {{uit[0], POLLIN, 0}, {fout[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        // gestopt makes sure that SIGTERM is sent once. Reading goes on afterwards, so output
        // written while the program shuts down is still delivered.
        if (!uitkomst.gestopt && stoppen && stoppen()) {
            uitkomst.gestopt = true;
            kill(-pid, SIGTERM);
        }
        // The timeout of 100 ms brings the loop back to `stoppen` when the program writes nothing.
        const int n = poll(fds, 2, 100);
        if (n < 0 && errno != EINTR) break;
        for (pollfd& f : fds) {
            // A closed pipe has descriptor -1, which poll ignores. A hang-up is handled by reading
            // too, since data may still be waiting in the pipe.
            if (f.fd < 0 || !(f.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[4096];
            const ssize_t gelezen = read(f.fd, buf, sizeof buf);
            if (gelezen < 0 && errno == EINTR) continue;
            if (gelezen <= 0) {
                close(f.fd);
                f.fd = -1;
                --open;
                continue;
            }
            if (&f == &fds[1]) {
                uitkomst.fouten.append(buf, static_cast<std::size_t>(gelezen));
                continue;
            }
            deel.append(buf, static_cast<std::size_t>(gelezen));
            // A read can stop in the middle of a line. If deel holds "a\nb\nc", "a" and "b" are
            // passed on and "c" waits for the next read.
            for (std::size_t eind; (eind = deel.find('\n')) != std::string::npos;) {
                if (regel) regel(deel.substr(0, eind));
                deel.erase(0, eind + 1);
            }
        }
    }
    // Descriptors are still open here only when poll failed and the loop was left early.
    for (pollfd& f : fds)
        if (f.fd >= 0) close(f.fd);
    // A last line without a line end is delivered as well.
    if (!deel.empty() && regel) regel(deel);
    int status = 0;
    WachtOp(pid, status);
    // A program ended by SIGTERM (15) gives 143.
    uitkomst.code = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    return uitkomst;
}

long EigenProces() { return static_cast<long>(getpid()); }

// Signal 0 only tests whether the process exists. A refusal for lack of permission still proves
// that it does, so only ESRCH counts as not running. Ids of 0 and below are turned away because
// kill takes them as process groups.
bool ProcesLoopt(long id) {
    if (id <= 0) return false;
    return kill(static_cast<pid_t>(id), 0) == 0 || errno != ESRCH;
}

}  // namespace velmora::platform
