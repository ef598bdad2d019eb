// System queries: the program folder, the system folder and the Windows version.
#pragma once
#include <string>

namespace velmora::platform {

// The program folder in drive form, without trailing backslash except at a drive root:
// VELMORA_PROGRAMMAMAP, else the executable's folder when it holds "Sjabloon",
// else <prefix>/share/velmora beside the installed executable.
std::string ProgrammaMap();
void ZetProgrammaMap(const std::string& pad);  // drive form; "" returns to the search above

// The Windows system folder; there is none on POSIX, so "".
std::string SysteemMap();

// The cores the process may run on (fewer than the machine's when limited by taskset or a
// container), at least 1.
int BruikbareKernen();

struct WindowsVersie {
    unsigned long platformId = 0, major = 0, minor = 0;
    bool bekend = false;  // false: the host reports no Windows version
    std::string sleutel;  // version key when !bekend, e.g. "Linux 6.1"
};
WindowsVersie VraagWindowsVersie();
void ZetWindowsVersie(const WindowsVersie* vast);  // tests; nullptr restores the real query

}  // namespace velmora::platform
