// What the parts of the file layer share and nobody else uses: raising its errors, the fault seam
// check and the resolution of a drive-form path to its host folder.
#pragma once
#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/Bestanden.h"

namespace velmora::platform::intern {

[[noreturn]] void Werp(long nummer);
// The host's errno of the failed call, as the nearest file-layer error.
[[noreturn]] void WerpErrno(const std::string& pad);
// Raises the error the fault seam asks for this operation on this path, if any.
void Controleer(Operatie op, const std::string& pad);

// A host folder and a name in it joined ("/" + "a" is "/a").
std::string Voeg(const std::string& map, const std::string& naam);

// Host folder of the parent and the host form of the last component, as given (for new names).
struct Ouder {
    std::string map;       // resolved host folder
    std::string naamUtf8;  // last component as given
};
std::optional<Ouder> LosOuderOp(const std::string& pad);
// The host path of a drive-form path; raises 76 when there is none.
std::string MoetHost(const std::string& pad);
int StatPad(const std::string& host, struct stat& st);

}  // namespace velmora::platform::intern
