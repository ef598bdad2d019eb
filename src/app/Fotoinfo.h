// What the photo list shows of the selected photo: the info line, the size of the preview, and
// the preview picture itself, upright and no larger than it is shown.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "imaging/Codec.h"

namespace velmora::app {

// From this size in bytes on a photo is large for a web page: its info line is shown in red.
constexpr std::int64_t GrootFotoBestand = 51200;
inline bool IsGrootFotoBestand(std::int64_t grootte) { return grootte >= GrootFotoBestand; }

// A photo larger than this (as shown) is shown in the preview box; up to it, at its natural size.
constexpr long NatuurlijkeBreedte = 310;
constexpr long NatuurlijkeHoogte = 225;

// The dimensions text of a photo as it is shown: the sides swapped for an orientation that turns
// a quarter, a late-frame mark ("!") kept. "Error" stays "Error".
std::string ToonAfmetingen(const std::string& afmetingen, int orientatie);

// "3. strand.jpg (1024x768; 245.331 bytes)", with " - alleen lezen" for a read-only file.
// positie is 1-based; the size is written with the thousands separator of the regional settings.
std::string FotoInfoRegel(int positie, const std::string& naam, const std::string& afmetingen,
                          std::int64_t grootte, bool alleenLezen);

// The size of the preview for a photo of breedte x hoogte (as shown) with the preview box
// vakBreedte x vakHoogte: a photo within 310 x 225 at its natural size; a larger one in the box
// (landscape and square photos), or in a box of half its width (portrait photos), with its
// proportions kept and centred in the box, never larger than the photo itself.
struct Voorbeeldmaat {
    bool uitgerekt = false;          // shown in the box rather than at its natural size
    int vakBreedte = 0, vakHoogte = 0;     // the preview control's size
    int beeldBreedte = 0, beeldHoogte = 0;  // the picture inside it
};
Voorbeeldmaat BepaalVoorbeeldmaat(long breedte, long hoogte, int vakBreedte, int vakHoogte);

// The preview picture: the photo decoded at the smallest DCT scale that still covers the shown
// size, set upright by its orientation (1..8) and scaled to exactly breedte x hoogte (as shown).
// Raises imaging::CodecFout when the data is not a JPEG the codec reads; `beschadigd` (when given)
// is set when the decoder found image data missing or damaged.
imaging::Beeld MaakVoorbeeldBeeld(std::string_view jpeg, int orientatie, int breedte, int hoogte,
                                  bool* beschadigd = nullptr);

}  // namespace velmora::app
