// A file name as the address of a link or an image in a generated page.
#pragma once
#include <string>

namespace velmora::common {

// Where the address goes: an href or src value, or an image candidate of a srcset value.
enum class AdresPlek { Link, Srcset };

// The name with only what an address cannot carry percent-encoded: "%", "#", "?" and the control
// characters (below 32 and 127); in a srcset also the comma and the blank, which end a candidate.
// Every other character stays as it is: a browser encodes letters outside ASCII itself.
std::string Adres(const std::string& naam, AdresPlek plek = AdresPlek::Link);

}  // namespace velmora::common
