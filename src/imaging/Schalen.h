// Scaling a decoded image to an exact size: area averaging when shrinking, linear
// interpolation when enlarging, each direction on its own; or a sharp windowed-sinc kernel.
#pragma once
#include "imaging/Codec.h"

namespace velmora::imaging {

// The image scaled to exactly breedte x hoogte pixels (both >= 1); the aspect ratio is the caller's.
Beeld Schaal(const Beeld& bron, int breedte, int hoogte);

// The image scaled to exactly breedte x hoogte pixels with a Lanczos-3 kernel (widened by the
// shrink factor when shrinking, so that detail finer than the new pixels is filtered out instead
// of folding back as moire), each direction on its own, in the image's own gamma-encoded values.
// Sharper than Schaal; edges may overshoot slightly, clamped to 0..255.
Beeld SchaalScherp(const Beeld& bron, int breedte, int hoogte);

}  // namespace velmora::imaging
