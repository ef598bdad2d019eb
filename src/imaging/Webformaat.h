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
// when it already fits. Raises CodecFout when the photo cannot be read. Decoded at the decoder's
// own scale (DecodeerDeler) and brought to the exact size by SchaalScherp.
std::optional<std::string> VerkleinTotVak(std::string_view jpeg, int pixels);

// The decoder's own scale for a photo stored breedte x hoogte that is to become doelBreedte x
// doelHoogte (both stored sides): the denominator 8, 4 or 2 of the smallest of 1/8, 1/4, 1/2 whose
// decoded size is still at least twice the target on both sides, else 1 (a full decode). Twice,
// because the decoder's scaling works per 8 x 8 block and lets some detail finer than its own
// pixels fold back as a coarse pattern; the resampler after it filters that detail out cleanly.
int DecodeerDeler(int breedte, int hoogte, int doelBreedte, int doelHoogte);

// The caption a photo carries: the first of XMP dc:description, IPTC caption and EXIF
// ImageDescription that is a real text, in UTF-8 (a text that is not UTF-8 is read as
// Windows-1252). Blank texts and the filler texts cameras write ("OLYMPUS DIGITAL CAMERA", "SONY DSC",
// the camera's own make or model) are no caption. "" when there is none.
std::string BijschriftUitFoto(std::string_view jpeg);

// Whether a description text is filler rather than a caption: blank, a text cameras write by
// themselves, or the make and model of the camera (merk, model as in EXIF).
bool IsCameraOpvulling(const std::string& tekst, const std::string& merk, const std::string& model);

}  // namespace velmora::imaging
