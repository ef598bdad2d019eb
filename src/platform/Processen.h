// Programs of the host: the environment, finding a program on the search path, asking one for
// its output, starting one detached. Host paths throughout (UTF-8, "/" separators).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::platform {

// An environment variable as the host holds it; nullopt when unset.
std::optional<std::string> HostOmgeving(const std::string& naam);

// Whether the host path names a regular file, one that may be executed, or a folder.
bool IsHostBestand(const std::string& hostPad);
bool IsUitvoerbaar(const std::string& hostPad);
bool IsHostMap(const std::string& hostPad);

// The host path of the first executable regular file named `programma` in the folders of
// `zoekpad` (separated by ":"), in order, that `geschikt` accepts (when given); "" when there is
// none. Only absolute folders are searched: an empty or relative entry stands for the current
// folder, and would make the answer depend on where the program was started and pick up
// whatever lies there.
std::string ZoekUitvoerbaarIn(const std::string& programma, const std::string& zoekpad,
                              const std::function<bool(const std::string& hostPad)>& geschikt = {});
// The same on the process's PATH; an unset PATH searches "/usr/local/bin:/usr/bin:/bin".
std::string ZoekUitvoerbaar(const std::string& programma,
                            const std::function<bool(const std::string& hostPad)>& geschikt = {});

// Runs a program (searched on the PATH when its name holds no "/") with standard input and error
// on /dev/null, waits for it and returns its standard output; "" when it cannot be started or
// does not exit with 0.
std::string VraagUitvoer(const std::vector<std::string>& argumenten);

// Starts a program with an argument vector, detached (own session, standard input from
// /dev/null); the first argument is searched on the PATH when it holds no "/". False (with the
// errno value in fout) when it cannot be started.
bool StartLosProces(const std::vector<std::string>& argumenten, int& fout);

// How a program run by VoerProcesUit ended.
struct ProcesUitkomst {
    int startFout = 0;     // the errno value when it could not be started, else 0
    bool gestopt = false;  // it was stopped because `stoppen` said so
    int code = -1;         // its exit status; 128 + the signal when a signal ended it
    std::string fouten;    // what it wrote to standard error
};

// Runs a program with an argument vector (the first argument searched on the PATH when it holds no
// "/"), standard input from /dev/null, and waits for it. Each line of its standard output goes to
// `regel` as it comes (without the line end); standard error is collected. `stoppen` is asked
// about ten times a second; when it answers true the program and whatever it started (its own
// process group) get SIGTERM.
ProcesUitkomst VoerProcesUit(const std::vector<std::string>& argumenten,
                             const std::function<void(const std::string& regel)>& regel,
                             const std::function<bool()>& stoppen);

// This process's id, and whether a process of that id runs (one of another user counts).
long EigenProces();
bool ProcesLoopt(long id);

}  // namespace velmora::platform
