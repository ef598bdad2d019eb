// JPEG dimensions read from the frame header, without decoding.
#pragma once
#include <string>

namespace velmora::imaging {

// "<breedte>x<hoogte>" (with "!" as the spec'd mark where applicable) or "Error".
std::string BepaalAfmetingen(const std::string& pad);
// The width / height part of a dimensions text as a number (0 for "Error").
long BepaalBreedte(const std::string& afmetingen);
long BepaalHoogte(const std::string& afmetingen);

}  // namespace velmora::imaging
