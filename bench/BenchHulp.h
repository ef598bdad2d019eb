// Shared pieces of the benchmarks: a millisecond clock, the median, and camera-like test photos.
#pragma once
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "imaging/Codec.h"

namespace velmora::bench {

using Klok = std::chrono::steady_clock;

inline double Ms(Klok::time_point begin) {
    return std::chrono::duration<double, std::milli>(Klok::now() - begin).count();
}

inline double Mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A photo-like picture: gradients with fine noise, so the encoded size is camera-like.
inline imaging::Beeld FotoBeeld(int breedte, int hoogte) {
    imaging::Beeld b(breedte, hoogte);
    std::uint32_t ruis = 12345;
    for (int y = 0; y < hoogte; ++y) {
        std::uint8_t* p = b.Rij(y);
        for (int x = 0; x < breedte; ++x, p += 3) {
            ruis = ruis * 1664525u + 1013904223u;
            const int r = static_cast<int>(ruis >> 28);
            p[0] = static_cast<std::uint8_t>((x * 200) / breedte + r);
            p[1] = static_cast<std::uint8_t>((y * 200) / hoogte + r);
            p[2] = static_cast<std::uint8_t>(((x ^ y) & 63) + 100 + r);
        }
    }
    return b;
}

// That picture as a JPEG file's contents at quality 92.
inline std::string Foto(int breedte, int hoogte) { return imaging::Codeer(FotoBeeld(breedte, hoogte), 92); }

}  // namespace velmora::bench
