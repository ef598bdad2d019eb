// What a generation run will skip or break without a word, found before it runs: the hints the
// command line shows on standard error, naming paths as a person reads them (platform::PadVoorMens).
// The run itself and its log stay as they are.
#pragma once
#include <string>
#include <vector>

namespace velmora::generator {

// The hints for the script, one Dutch sentence each, in this order: the encoding of the script,
// Velmo.ini (in the program folder) and the template set (characters that became "?"); a missing
// output folder; a missing template set (with the sets that exist); per photo entry in script
// order: an entry that is no photo name (upper-case ".JPG", ".jpeg", a path), a photo missing
// from the output folder, a photo whose name on disk differs in letter case, a photo that is not
// a readable JPEG. A script that cannot be read gives none (the run reports it).
std::vector<std::string> Voorcontrole(const std::string& scriptPad);

}  // namespace velmora::generator
