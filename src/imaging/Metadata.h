// Photo metadata (EXIF, IPTC, XMP) through exiv2: the orientation tag, and carrying metadata
// over to a re-encoded photo. The one place that includes exiv2.
#pragma once
#include <string>
#include <string_view>

#include "imaging/Orientatie.h"

namespace velmora::imaging {

// The EXIF orientation 1..8 of a JPEG file or JPEG data; 1 when it has none or it is unreadable.
int LeesOrientatie(const std::string& pad);
int OrientatieVan(std::string_view jpeg);

// The JPEG data with its orientation tag set (EXIF is added when it had none and the
// orientation is not 1). Unreadable data comes back unchanged.
std::string MetOrientatie(std::string_view jpeg, int orientatie);

// The JPEG data of a picture that now stands as it is shown (its pixels were turned without
// re-encoding): the EXIF orientation set to 1 where there is EXIF, an XMP orientation removed,
// EXIF pixel dimensions that are present set to breedte x hoogte, and the embedded EXIF preview
// (of the picture as it was stored) removed. Everything else is kept.
// Unreadable data comes back unchanged.
std::string MaakRechtOp(std::string_view jpeg, int breedte, int hoogte);

// `doel` with the metadata of `bron` (EXIF, IPTC, XMP, comment), its orientation set to 1, the
// EXIF pixel dimensions set to breedte x hoogte and without the embedded EXIF preview. `doel` unchanged when `bron` has none or
// either is unreadable.
std::string KopieerMetadata(std::string_view bron, std::string_view doel, int breedte, int hoogte);

// A metadata value by its exiv2 key ("Exif.Image.Make", "Iptc.Application2.Caption",
// "Xmp.dc.description"); "" when absent.
std::string LeesMetadataWaarde(std::string_view jpeg, const std::string& sleutel);
// The JPEG data with the value set under its key (as text, read as the tag's own type);
// unchanged when the key is unknown or the data unreadable.
std::string MetMetadataWaarde(std::string_view jpeg, const std::string& sleutel, const std::string& waarde);

// The description texts a photo carries, as stored: XMP dc:description (its "x-default" language,
// else the first), the IPTC caption (with whether its record declares UTF-8), EXIF
// ImageDescription, and the camera's make and model. All "" when absent or unreadable.
struct FotoTeksten {
    std::string xmp, iptc, exif, merk, model;
    bool iptcUtf8 = false;
};
FotoTeksten LeesFotoTeksten(std::string_view jpeg);

}  // namespace velmora::imaging
