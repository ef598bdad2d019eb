// The sample photos of the example gallery, rendered procedurally (no photos from elsewhere).
#pragma once
#include <string>
#include <vector>

#include "imaging/Codec.h"

namespace velmora::voorbeeld {

enum class Tafereel {
    Duinen,        // sunset behind dunes, sea in front
    Bergmeer,      // mountain lake in the morning, with reflections
    Vuurtoren,     // starry night over a lighthouse
    Tulpen,        // tulip fields in perspective
    Herfstbos,     // autumn forest with a path
    Kust,          // coast panorama with clouds
    Zonnetje,      // a tiny sun over a hill
    Stad,          // city skyline at dusk
    Ballonnen,     // hot-air balloons over the polder
    Kringen,       // rings in water
    Molen,         // windmill against the evening sky
    Noorderlicht,  // aurora over ice
};

// Renders a scene at the given size; the same scene and size always give the same pixels.
imaging::Beeld Teken(Tafereel tafereel, int breedte, int hoogte);

// The 18 x 18 link icon as a GIF89a file (a framed little landscape, transparent corners).
std::string MaakIcoonGif();

// A GIF89a file of an indexed image: palette of up to 256 RGB triples, one index per pixel,
// optionally one palette index that is transparent (-1 for none).
std::string SchrijfGif(int breedte, int hoogte, const std::vector<unsigned char>& palet,
                       const std::vector<unsigned char>& indexen, int transparant);

}  // namespace velmora::voorbeeld
