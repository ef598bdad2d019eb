// The in-memory 24-bit bitmap.
#include "imaging/cDIBSection.h"

#include <new>

namespace velmora::imaging {

namespace {
// A bitmap larger than this is refused, as a 32-bit system refuses a DIB section it cannot map.
constexpr std::uint64_t GrootsteBitmap = 0x7FFFFFFFull;
}  // namespace

bool cDIBSection::Create(long breedte, long hoogte) {
    ClearUp();
    if (breedte <= 0 || hoogte <= 0) return false;
    const std::uint64_t grootte = static_cast<std::uint64_t>(Stride(breedte)) * static_cast<std::uint64_t>(hoogte);
    if (grootte > GrootsteBitmap) return false;
    pixels_.reset(new (std::nothrow) std::uint8_t[grootte]());
    if (!pixels_) return false;
    kop_ = BitmapKop{};
    kop_.biWidth = static_cast<std::int32_t>(breedte);
    kop_.biHeight = static_cast<std::int32_t>(hoogte);
    kop_.biSizeImage = static_cast<std::uint32_t>(grootte);
    return true;
}

void cDIBSection::ClearUp() {
    pixels_.reset();
    kop_ = BitmapKop{};
}

}  // namespace velmora::imaging
