// System queries on POSIX: the program folder, the (absent) Windows system folder and the version.
#include "platform/Systeem.h"

#include <sched.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/Bestanden.h"

namespace velmora::platform {
namespace {

// Guards the two fixed values below, which take precedence over the real queries once set.
std::mutex slot;
std::string vasteProgrammaMap;
std::optional<WindowsVersie> vasteVersie;

// readlink adds no terminator, so the string is built from the returned length. "/usr/bin/velmora"
// gives "/usr/bin", and a program directly in the root gives "/".
std::string UitvoerbaarMap() {
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string pad(buf, static_cast<std::size_t>(n));
    const auto slash = pad.find_last_of('/');
    return slash == std::string::npos ? std::string() : pad.substr(0, slash == 0 ? 1 : slash);
}

bool HeeftSjablonen(const std::string& drivePad) {
    return IsMap((drivePad.size() > 0 && drivePad.back() == '\\' ? drivePad : drivePad + "\\") + "Sjabloon");
}

// The backslash of a root such as "C:\" stays, because only paths longer than three characters are
// shortened; "C:\Foto\" becomes "C:\Foto".
std::string ZonderSlot(std::string pad) {
    if (pad.size() > 3 && pad.back() == '\\') pad.pop_back();
    return pad;
}

}  // namespace

// A folder set through ZetProgrammaMap comes first. The lock covers only that check, so the file
// system is searched without holding it. Nothing found is remembered, so each call searches again.
std::string ProgrammaMap() {
    {
        std::lock_guard lock(slot);
        if (!vasteProgrammaMap.empty()) return vasteProgrammaMap;
    }
    // A variable that is set but empty counts as unset. Its value is taken without looking for
    // "Sjabloon" in it.
    if (const char* env = std::getenv("VELMORA_PROGRAMMAMAP"); env && *env)
        return ZonderSlot(PadVanOpdrachtregel(env));
    const std::string exe = UitvoerbaarMap();
    if (!exe.empty()) {
        const std::string hier = NaarWindowsPad(exe);
        if (HeeftSjablonen(hier)) return ZonderSlot(hier);
        // For an executable in /usr/bin this is /usr/bin/../share/velmora.
        const std::string gedeeld = NaarWindowsPad(exe + "/../share/velmora");
        if (HeeftSjablonen(gedeeld)) return ZonderSlot(gedeeld);
    }
#ifdef VELMORA_BRON_PROGRAMMA
    // A build that is not installed uses the source tree's program folder.
    const std::string bron = NaarWindowsPad(VELMORA_BRON_PROGRAMMA);
    if (HeeftSjablonen(bron)) return ZonderSlot(bron);
#endif
    // No candidate held "Sjabloon": the executable's own folder is the answer, or the current
    // folder when that is unknown.
    return exe.empty() ? HuidigeMap() : ZonderSlot(NaarWindowsPad(exe));
}

void ZetProgrammaMap(const std::string& pad) {
    std::lock_guard lock(slot);
    vasteProgrammaMap = ZonderSlot(pad);
}

std::string SysteemMap() { return {}; }

int BruikbareKernen() {
    cpu_set_t kernen;
    // The call can fail where the machine has more processors than the fixed-size set can hold.
    // The count of the fallback may be 0 when unknown, hence the minimum of 1.
    if (sched_getaffinity(0, sizeof kernen, &kernen) == 0) return std::max(1, CPU_COUNT(&kernen));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

WindowsVersie VraagWindowsVersie() {
    {
        std::lock_guard lock(slot);
        if (vasteVersie) return *vasteVersie;
    }
    // bekend keeps its default of false, so the answer rests on sleutel alone.
    WindowsVersie v;
    utsname u{};
    if (uname(&u) == 0) v.sleutel = std::string(u.sysname) + " " + u.release;
    else v.sleutel = "POSIX";
    return v;
}

// The value is copied, so the caller's object need not outlive the call.
void ZetWindowsVersie(const WindowsVersie* vast) {
    std::lock_guard lock(slot);
    if (vast) vasteVersie = *vast;
    else vasteVersie.reset();
}

}  // namespace velmora::platform
