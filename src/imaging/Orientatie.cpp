// Orientations as the eight 2 x 2 matrices of +-1 and 0 that act on pixel positions measured
// from the picture's centre (x to the right, y down).
#include "imaging/Orientatie.h"

#include <array>

namespace velmora::imaging {

namespace {

struct Matrix {
    int a, b, c, d;  // x' = a x + b y, y' = c x + d y
    bool operator==(const Matrix&) const = default;
};

constexpr std::array<Matrix, 9> matrices = {{
    {1, 0, 0, 1},    // (unused)
    {1, 0, 0, 1},    // 1
    {-1, 0, 0, 1},   // 2 mirror left-right
    {-1, 0, 0, -1},  // 3 half turn
    {1, 0, 0, -1},   // 4 mirror top-bottom
    {0, 1, 1, 0},    // 5 transpose
    {0, -1, 1, 0},   // 6 quarter clockwise
    {0, -1, -1, 0},  // 7 transverse
    {0, 1, -1, 0},   // 8 quarter counter-clockwise
}};

int Zoek(const Matrix& m) {
    for (int o = 1; o <= 8; ++o)
        if (matrices[o] == m) return o;
    return 1;  // unreachable: the eight matrices are closed under products and transposes
}

}  // namespace

int GeldigeOrientatie(int orientatie) { return orientatie >= 1 && orientatie <= 8 ? orientatie : 1; }

std::pair<int, int> Plaats(int orientatie, int x, int y, int breedte, int hoogte) {
    const int w = breedte - 1, h = hoogte - 1;
    switch (GeldigeOrientatie(orientatie)) {
        case 2: return {w - x, y};
        case 3: return {w - x, h - y};
        case 4: return {x, h - y};
        case 5: return {y, x};
        case 6: return {h - y, x};
        case 7: return {h - y, w - x};
        case 8: return {y, w - x};
        default: return {x, y};
    }
}

int Omgekeerd(int orientatie) {
    const Matrix& m = matrices[GeldigeOrientatie(orientatie)];
    return Zoek({m.a, m.c, m.b, m.d});
}

int Samengesteld(int eerst, int dan) {
    const Matrix& p = matrices[GeldigeOrientatie(dan)];
    const Matrix& q = matrices[GeldigeOrientatie(eerst)];
    return Zoek({p.a * q.a + p.b * q.c, p.a * q.b + p.b * q.d, p.c * q.a + p.d * q.c, p.c * q.b + p.d * q.d});
}

}  // namespace velmora::imaging
