// A 24-bit device-independent bitmap held in memory: blue-green-red pixels, rows bottom-up,
// each row padded to a multiple of 4 bytes.
//
// It stands in for a Windows DIB section; the program only ever reads and writes its pixels,
// so it has no device context. Pixel (x, y) counts y from the top row, as GetPixel does.
#pragma once
#include <cstdint>
#include <memory>

namespace velmora::imaging {

// The bitmap header as Windows keeps it (BITMAPINFOHEADER).
struct BitmapKop {
    std::uint32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;  // positive: rows stored bottom-up
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 24;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0, biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0, biClrImportant = 0;
};

struct Bgr {
    std::uint8_t b = 0, g = 0, r = 0;
    bool operator==(const Bgr&) const = default;
};

class cDIBSection {
public:
    cDIBSection() = default;
    ~cDIBSection() { ClearUp(); }
    cDIBSection(const cDIBSection&) = delete;
    cDIBSection& operator=(const cDIBSection&) = delete;

    // Empties the bitmap, then makes one of breedte x hoogte pixels (all black).
    // False when the size is not positive or the memory cannot be had.
    bool Create(long breedte, long hoogte);
    void ClearUp();

    // (3 * width + 3) rounded down to a multiple of 4.
    long BytesPerScanLine() const { return Stride(kop_.biWidth); }
    long Width() const { return kop_.biWidth; }
    long Height() const { return kop_.biHeight; }
    std::uint8_t* DIBSectionBitsPtr() const { return pixels_.get(); }
    const BitmapKop& Kop() const { return kop_; }

    // The pixel at (x, y), y from the top; the caller keeps inside the bitmap.
    Bgr GetPixel(long x, long y) const {
        const std::uint8_t* p = Adres(x, y);
        return {p[0], p[1], p[2]};
    }
    void SetPixel(long x, long y, Bgr kleur) {
        std::uint8_t* p = Adres(x, y);
        p[0] = kleur.b, p[1] = kleur.g, p[2] = kleur.r;
    }

    static long Stride(long breedte) { return (3 * breedte + 3) / 4 * 4; }

private:
    std::uint8_t* Adres(long x, long y) const {
        return pixels_.get() + static_cast<std::size_t>(kop_.biHeight - 1 - y) * BytesPerScanLine() +
               static_cast<std::size_t>(x) * 3;
    }
    BitmapKop kop_;
    std::unique_ptr<std::uint8_t[]> pixels_;
};

}  // namespace velmora::imaging
