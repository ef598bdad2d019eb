// The IJL engine's codec services: a JPEG file into a 24-bit bitmap, a bitmap into a JPEG file
// with a quality, and the codec's version.
#pragma once
#include <string>

#include "imaging/Codec.h"
#include "imaging/cDIBSection.h"

namespace velmora::imaging {

// Reads the JPEG file into the bitmap, (re)created at the image's size. Shows its own failures
// ("Failed to read JPG", "Cannot read Image Data from file.") and returns false.
bool IJLLeesJPG(cDIBSection& bitmap, const std::string& pad);
// Writes the bitmap as a JPEG file. A file that is replaced keeps its times and attributes.
// Raises VbFout 26001 ("Failed to save to JPG <code>") when the image cannot be written.
bool IJLSchrijfJPG(const cDIBSection& bitmap, const std::string& pad, long kwaliteit);
// The version of the codec in use.
const CodecVersie& IJLVersie();

// The two halves of the operations above, for callers that prepare images on another thread
// and show messages and change files later, in order.
//
// As IJLLeesJPG, but the message it would show goes into `melding` ("" when none).
bool IJLLeesJPG(cDIBSection& bitmap, const std::string& pad, std::string& melding);
// What a read found besides the pixels: the file's bytes and the EXIF orientation they carry
// (1 when there is none, and after a failed read).
struct IJLBron {
    std::string jpeg;
    int orientatie = 1;
    bool beschadigd = false;  // decoded, but image data was missing or corrupt (grey where it was)
};
bool IJLLeesJPG(cDIBSection& bitmap, const std::string& pad, std::string& melding, IJLBron& bron);
// A bitmap encoded as JPEG, or the codec's nonzero code when it cannot be encoded.
struct IJLCodering {
    std::string jpeg;
    int code = 0;
};
IJLCodering IJLCodeer(const cDIBSection& bitmap, long kwaliteit);
// The file part of IJLSchrijfJPG: replaces the file at `pad` by the encoded image.
void IJLSchrijfBestand(const std::string& pad, const IJLCodering& codering);

}  // namespace velmora::imaging
