// File names of the host that the core cannot speak: every name of the core is UTF-8, so a host
// name that is not valid UTF-8 is left out of every listing and only ever named to a person.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

// Valid UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing above U+10FFFF.
bool IsGeldigeNaam(std::string_view naam);
// The name as a person can read it: every byte that is no part of a UTF-8 character as "\xNN".
std::string LeesbareNaam(std::string_view naam);
// The files of a folder (drive form) whose names end in the extension (".jpg", ASCII letters
// without regard to case) and are not valid UTF-8, as LeesbareNaam gives them, in byte order.
// A folder that cannot be read has none.
std::vector<std::string> OngeldigeNamen(const std::string& map, std::string_view extensie);
// What a person is told of such a photo of the folder (drive form): its native path, and that it
// is left out.
std::string MeldingOngeldigeNaam(const std::string& map, const std::string& leesbaar);

}  // namespace velmora::platform
