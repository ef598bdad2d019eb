// The one JPEG codec of the program, a wrapper over TurboJPEG: header reading, full or
// DCT-scaled decoding, encoding with a quality, and lossless quarter and half turns.
//
// Everything works on JPEG data in memory; the callers read and write the files through the
// file layer. Every function may be called from several threads at once.
#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::imaging {

// An RGB image: 3 bytes per pixel (red, green, blue), rows top-down without padding.
struct Beeld {
    int breedte = 0;
    int hoogte = 0;
    std::vector<std::uint8_t> pixels;  // 3 * breedte * hoogte bytes

    Beeld() = default;
    Beeld(int b, int h) : breedte(b), hoogte(h), pixels(static_cast<std::size_t>(b) * h * 3) {}
    bool Leeg() const { return breedte <= 0 || hoogte <= 0; }
    std::uint8_t* Rij(int y) { return pixels.data() + static_cast<std::size_t>(y) * breedte * 3; }
    const std::uint8_t* Rij(int y) const { return pixels.data() + static_cast<std::size_t>(y) * breedte * 3; }
};

// What went wrong in the codec; the number is the code a caller reports (never 0).
enum class CodecCode : int {
    Bibliotheek = 1,     // libjpeg-turbo refused the data or the call (its message is the text)
    GeenBeeld = 2,       // no image: an empty bitmap, or JPEG data without a frame
    TeGroot = 3,         // more pixels than GrootsteAantalPixels
    BufferPastNiet = 4,  // a pixel buffer whose size or stride does not fit the image
};

// A codec failure: what() is its message, Code() what kind of failure it is.
class CodecFout : public std::runtime_error {
public:
    CodecFout(CodecCode code, const std::string& tekst) : std::runtime_error(tekst), code_(code) {}
    CodecCode Soort() const { return code_; }
    int Code() const { return static_cast<int>(code_); }

private:
    CodecCode code_;
};

// Chroma subsampling of an encoded image (values as TurboJPEG's TJSAMP_*).
enum class Subsampling { S444 = 0, S422 = 1, S420 = 2, Grijs = 3, S440 = 4, S411 = 5 };

struct JpegKop {
    int breedte = 0;
    int hoogte = 0;
    Subsampling subsampling = Subsampling::S420;
    int kanalen = 3;  // 1 for a greyscale image, else 3 (4 for CMYK)
};

// The largest image the codec reads or makes: 2^28 pixels (268 megapixels, for instance
// 16384 x 16384). Every camera photo fits, medium-format and 200-megapixel phone sensors and
// pixel-shift composites of 240 megapixels included, while a forged header (up to 65535 x 65535)
// cannot make a decoder allocate gigabytes per image.
constexpr long long GrootsteAantalPixels = 1LL << 28;

// The header of a JPEG image. Raises CodecFout when it is not a JPEG the codec can read, or
// when the image has more pixels than GrootsteAantalPixels. Every decode and lossless transform
// checks the header so before it allocates anything for the image.
JpegKop LeesKop(std::string_view jpeg);

// Decodes the whole image at full size.
Beeld Decodeer(std::string_view jpeg);

// Decodes at the smallest DCT scale (1/8, 1/4, 3/8, 1/2, ... 1) whose result is at least
// minBreedte x minHoogte (full size when no scale is that large). Far cheaper than a full decode.
// Sizes are those of the image as stored, before any orientation is applied.
// With `beschadigd` given, it is set when the decoder warned that image data was missing or
// corrupt (a truncated or damaged file, decoded with grey where data was missing).
Beeld DecodeerGeschaald(std::string_view jpeg, int minBreedte, int minHoogte, bool* beschadigd = nullptr);

// What a decode at 1/8 scale reads of a progressive photo: every segment and every scan except
// the AC scans of its full-resolution components, which are most of the data of such a photo
// and of its decoding time. DecodeerGeschaald decodes this instead of the whole photo when it
// decodes at 1/8 scale, with the same pixels. nullopt unless the data is laid out plainly as a
// progressive photo with Huffman coding (SOI, segments, scans with their entropy-coded data, EOI
// in that form); such data is decoded whole.
std::optional<std::string> ScansVoorEenAchtste(std::string_view jpeg);

// The size DecodeerGeschaald gives for an image of breedte x hoogte.
std::pair<int, int> GeschaaldeMaat(int breedte, int hoogte, int minBreedte, int minHoogte);

// Encodes at the quality (1..100) with the chroma subsampling (4:2:0 unless asked otherwise).
// An image of more than GrootsteAantalPixels pixels is refused.
std::string Codeer(const Beeld& beeld, int kwaliteit, Subsampling subsampling = Subsampling::S420);

// 24-bit pixels in blue-green-red order with a row stride, rows stored bottom-up (a Windows DIB).
struct BgrBuffer {
    std::uint8_t* pixels = nullptr;
    int breedte = 0;
    int hoogte = 0;
    int stride = 0;  // bytes from one row to the next, >= 3 * breedte
};
// Decodes the whole image into a buffer of exactly the image's size.
// `beschadigd` as for DecodeerGeschaald.
void DecodeerBgr(std::string_view jpeg, const BgrBuffer& doel, bool* beschadigd = nullptr);
std::string CodeerBgr(const BgrBuffer& bron, int kwaliteit, Subsampling subsampling = Subsampling::S420);

enum class Draai { Linksom, Rechtsom, Halfrond };
// The orientation (imaging/Orientatie.h) of a turn.
int AlsOrientatie(Draai draai);

// The image with orientation o (1..8) applied without re-encoding, or nullopt when its size is
// not a whole number of blocks in the direction that needs it (the result would then not be
// exact) or it cannot be read. Markers, the EXIF orientation tag among them, are kept as they are.
std::optional<std::string> TransformeerVerliesloos(std::string_view jpeg, int orientatie);
std::optional<std::string> DraaiVerliesloos(std::string_view jpeg, Draai draai);

// A decoded image with orientation o applied (5 to 8 swap the sides).
Beeld Orienteer(const Beeld& bron, int orientatie);
// Pixel turns of a decoded image (a quarter turn swaps the sides).
Beeld DraaiBeeld(const Beeld& bron, Draai draai);

struct CodecVersie {
    int major = 0, minor = 0, build = 0;
    std::string naam;    // "libjpeg-turbo"
    std::string versie;  // "2.1.5"
};
const CodecVersie& VersieVanCodec();

}  // namespace velmora::imaging
