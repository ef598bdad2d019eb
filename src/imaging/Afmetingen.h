// JPEG dimensions read from the frame header, without decoding.
#pragma once
#include <optional>
#include <string>

namespace velmora::imaging {

// "<breedte>x<hoogte>", with "!" after the height when the frame header lies late in the file, or "Error".
std::string BepaalAfmetingen(const std::string& pad);
// The frame header that BepaalAfmetingen reads: the size, and whether the image is coded
// progressively (a decoder then holds all its coefficients at once, whatever the output size).
// nullopt where BepaalAfmetingen gives "Error".
struct FrameKop {
    long breedte = 0, hoogte = 0;
    bool progressief = false;
};
std::optional<FrameKop> LeesFrameKop(const std::string& pad);

// The width / height part of a dimensions text as a number (0 for "Error").
long BepaalBreedte(const std::string& afmetingen);
long BepaalHoogte(const std::string& afmetingen);

}  // namespace velmora::imaging
