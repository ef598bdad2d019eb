// Scaling a decoded image to an exact size: area averaging when shrinking, linear
// interpolation when enlarging, each direction on its own.
#pragma once
#include "imaging/Codec.h"

namespace velmora::imaging {

// The image scaled to exactly breedte x hoogte pixels (both >= 1); the aspect ratio is the caller's.
Beeld Schaal(const Beeld& bron, int breedte, int hoogte);

}  // namespace velmora::imaging
