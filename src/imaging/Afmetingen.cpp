// JPEG dimensions read from the frame header by following the marker segments, without decoding.
//
// The scan seeks from segment to segment through the whole file and reads only the few bytes of
// each segment header, so a frame header behind any amount of camera metadata is found while no
// entropy-coded (pixel) data is ever read.
#include "imaging/Afmetingen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "common/RegelLijst.h"
#include "platform/Bestanden.h"
#include "platform/Tekst.h"

namespace velmora::imaging {

namespace {

// A frame header that starts at this offset or later is marked with "!" (late in the file).
constexpr std::int64_t LaatFrameBegin = 248;
// Largest dimension a signed 16-bit integer holds.
constexpr unsigned GrootsteAfmeting = 32767;

bool IsFrameCode(unsigned c) {
    return (c >= 0xC0 && c <= 0xCF) && c != 0xC4 && c != 0xC8 && c != 0xCC;
}

// Reads bytes of a file through a small window, refilled by seeking where the scan jumps to.
class Venster {
public:
    explicit Venster(platform::InvoerBestand& bestand) : bestand_(bestand) {}

    // The byte at `positie`; the caller guarantees 0 <= positie < file length.
    unsigned Byte(std::int64_t positie) {
        if (positie < begin_ || positie >= begin_ + static_cast<std::int64_t>(gevuld_)) {
            begin_ = positie;
            gevuld_ = bestand_.Lees(positie, buf_.data(), buf_.size());
            if (gevuld_ == 0) throw platform::VbFout(platform::FoutApparaatIO, "Leesfout");
        }
        return buf_[static_cast<std::size_t>(positie - begin_)];
    }
    unsigned Woord(std::int64_t positie) { return Byte(positie) << 8 | Byte(positie + 1); }

private:
    platform::InvoerBestand& bestand_;
    // Large enough for a segment header, small enough to read next to no pixel or metadata bytes.
    std::array<unsigned char, 64> buf_{};
    std::int64_t begin_ = 0;
    std::size_t gevuld_ = 0;
};

struct Frame {
    unsigned breedte, hoogte;
    std::int64_t positie;  // offset of the frame's length field
    unsigned code;         // the start-of-frame marker's second byte
};

std::optional<Frame> ZoekFrame(platform::InvoerBestand& bestand) {
    const std::int64_t n = bestand.Lengte();
    const std::int64_t grens = n - 9;  // every read below stays before the last byte of the file
    if (grens <= 2) return std::nullopt;
    Venster v(bestand);
    if (v.Byte(0) != 0xFF || v.Byte(1) != 0xD8) return std::nullopt;

    std::int64_t p = 2;
    while (p < grens) {
        if (v.Byte(p) != 0xFF) {
            ++p;
            continue;
        }
        const unsigned c = v.Byte(p + 1);
        if (c == 0xDA) return std::nullopt;  // start of scan: entropy-coded data follows, no frame before it
        if (!IsFrameCode(c)) {
            p += 2 + v.Woord(p + 2);
            continue;
        }
        const std::int64_t q = p + 2;
        const unsigned hoogte = v.Woord(q + 3);
        const unsigned breedte = v.Woord(q + 5);
        if (breedte < 2 || hoogte < 2) {
            p = q + v.Woord(q);
            continue;
        }
        if (breedte > GrootsteAfmeting || hoogte > GrootsteAfmeting) return std::nullopt;
        return Frame{breedte, hoogte, q, c};
    }
    return std::nullopt;
}

}  // namespace

std::string BepaalAfmetingen(const std::string& pad) {
    std::optional<Frame> frame;
    try {
        platform::InvoerBestand bestand(pad);
        frame = ZoekFrame(bestand);
    } catch (...) {
        frame.reset();
    }
    if (!frame) return "Error";
    std::string tekst = std::to_string(frame->breedte) + "x" + std::to_string(frame->hoogte);
    if (frame->positie - 2 >= LaatFrameBegin) tekst += "!";
    return tekst;
}

std::optional<FrameKop> LeesFrameKop(const std::string& pad) {
    try {
        platform::InvoerBestand bestand(pad);
        const auto frame = ZoekFrame(bestand);
        if (!frame) return std::nullopt;
        // Progressive frames: 0xC2 (Huffman), 0xCA (arithmetic) and their differential forms.
        const bool progressief = frame->code == 0xC2 || frame->code == 0xC6 || frame->code == 0xCA || frame->code == 0xCE;
        return FrameKop{frame->breedte, frame->hoogte, progressief};
    } catch (...) {
        return std::nullopt;
    }
}

long BepaalBreedte(const std::string& afmetingen) {
    const auto k = platform::KleineLetters(afmetingen).find('x');
    if (k == std::string::npos) return 0;
    return static_cast<long>(common::Val(afmetingen.substr(0, k)));
}

long BepaalHoogte(const std::string& afmetingen) {
    const auto x = platform::KleineLetters(afmetingen).find('x');
    const std::size_t k = x == std::string::npos ? 0 : x + 1;  // 1-based position, 0 when absent
    std::size_t m = afmetingen.size();
    if (m > 0 && afmetingen.back() == '!') --m;
    if (k >= m) return 0;
    return static_cast<long>(common::Val(afmetingen.substr(k, m - k)));
}

}  // namespace velmora::imaging
