// Photos for a gallery on the web: scaled down to a size that suits a screen, and a caption from
// the photo's own metadata.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace velmora::imaging {

// The quality of a photo scaled down for the web.
inline constexpr int WebKwaliteit = 90;

// The photo scaled down to fit pixels x pixels as it is shown (its orientation applied), at
// quality 90, standing upright in its pixels with orientation 1 and keeping its metadata; nullopt
// when it already fits. Raises CodecFout when the photo cannot be read.
std::optional<std::string> VerkleinTotVak(std::string_view jpeg, int pixels);

// The caption a photo carries: the first of XMP dc:description, IPTC caption and EXIF
// ImageDescription that is a real text, in Windows-1252 (UTF-8 converted, characters outside it
// "?"). Blank texts and the filler texts cameras write ("OLYMPUS DIGITAL CAMERA", "SONY DSC",
// the camera's own make or model) are no caption. "" when there is none.
std::string BijschriftUitFoto(std::string_view jpeg);

// Whether a description text is filler rather than a caption: blank, a text cameras write by
// themselves, or the make and model of the camera (merk, model as in EXIF).
bool IsCameraOpvulling(const std::string& tekst, const std::string& merk, const std::string& model);

}  // namespace velmora::imaging
