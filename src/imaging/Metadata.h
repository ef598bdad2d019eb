// Photo metadata (EXIF, IPTC, XMP) through exiv2: the orientation tag, and carrying metadata
// over to a re-encoded photo. The one place that includes exiv2.
#pragma once
#include <string>
#include <string_view>

namespace velmora::imaging {

// The EXIF orientation 1..8 of a JPEG file or JPEG data; 1 when it has none or it is unreadable.
int LeesOrientatie(const std::string& pad);
int OrientatieVan(std::string_view jpeg);

// Orientations 5 to 8 turn the picture a quarter: its shown width is the stored height.
inline bool DraaitKwart(int orientatie) { return orientatie >= 5 && orientatie <= 8; }

// The JPEG data with its orientation tag set (EXIF is added when it had none and the
// orientation is not 1). Unreadable data comes back unchanged.
std::string MetOrientatie(std::string_view jpeg, int orientatie);

// `doel` with the metadata of `bron` (EXIF, IPTC, XMP, comment), its orientation set to 1 and
// the EXIF pixel dimensions set to breedte x hoogte. `doel` unchanged when `bron` has none or
// either is unreadable.
std::string KopieerMetadata(std::string_view bron, std::string_view doel, int breedte, int hoogte);

// A metadata value by its exiv2 key ("Exif.Image.Make", "Iptc.Application2.Caption",
// "Xmp.dc.description"); "" when absent.
std::string LeesMetadataWaarde(std::string_view jpeg, const std::string& sleutel);

}  // namespace velmora::imaging
