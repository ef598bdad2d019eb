// Procedural sample photos: skies, sun and moon, hills, water, fields, trees and buildings,
// drawn per pixel with soft (anti-aliased) edges and value noise for texture.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "Tekenen.h"

namespace velmora::voorbeeld {

namespace {

// Draws a picture by asking a scene function for the colour of each pixel. Teken gets the function
// from SceneVan, passes it positions measured in picture heights, and turns the answer into bytes
// with some grain. Scenes paint from back to front: they begin with a backdrop and Mix layers over
// it, using Dekking for edges and Glad for gradual transitions. Irregular shapes come from Ruis, a
// hash of position and seed, so the same size gives the same picture again. Scenes share no
// changing data between threads, which lets Teken divide the rows.
constexpr double Pi = 3.14159265358979323846;

// Channels run from 0 to 1, but added light may push them higher; NaarByte brings them back in
// range at the end.
struct Kleur {
    double r = 0, g = 0, b = 0;
};
Kleur operator+(Kleur a, Kleur b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Kleur operator*(Kleur a, double f) { return {a.r * f, a.g * f, a.b * f}; }
// t = 0 gives a, t = 1 gives b. t is not clamped here, so callers keep it in range.
Kleur Mix(Kleur a, Kleur b, double t) { return a * (1 - t) + b * t; }
// Splits 0xRRGGBB: 0xFF9A4D becomes 1.0, about 0.60 and about 0.30.
Kleur Hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

double Klem(double v, double lo = 0, double hi = 1) { return std::min(std::max(v, lo), hi); }
// Smooth step from 0 at a to 1 at b, flat at both ends. With a larger than b it falls instead:
// Glad(0.55, 0.1, y) is 1 up to y = 0.1 and 0 from 0.55 on. a and b must differ, or it divides by
// zero.
double Glad(double a, double b, double x) {
    const double t = Klem((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}

// Integer hash -> [0, 1).
double Ruis(int x, int y, int zaad) {
    // The casts to unsigned make negative positions and overflowing products wrap in a defined
    // way.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(zaad) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps 24 bits and divides by 2^24, so the result stays below 1.
    return (h & 0xFFFFFF) / 16777216.0;
}

// Blends the hashes of the four grid points around (x, y). At whole coordinates the result is
// exactly that point's hash; the smoothed fractions hide the grid lines between cells. floor
// rather than a cast keeps negative positions in the right cell.
double WaardeRuis(double x, double y, int zaad) {
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    const double u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
    const double a = Ruis(xi, yi, zaad), b = Ruis(xi + 1, yi, zaad);
    const double c = Ruis(xi, yi + 1, zaad), d = Ruis(xi + 1, yi + 1, zaad);
    return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}

// Fractal noise in [0, 1).
double Fbm(double x, double y, int zaad, int octaven = 5) {
    double som = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaven; ++i) {
        // Each octave has its own seed, so the finer layers are not shrunken copies of the first.
        som += amp * WaardeRuis(x, y, zaad + i * 17);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    // Dividing by the summed weights, 0.96875 for five octaves, keeps the range independent of
    // octaven.
    return som / norm;
}

// A scene sees coordinates with y from 0 (top) to 1 (bottom) and x from 0 to the aspect ratio;
// px is the size of one pixel in those units (for soft edges).
struct Doek {
    double aspect;
    double px;
};
using Scene = std::function<Kleur(double x, double y, const Doek&)>;

// Coverage of "inside" for a signed distance d (negative inside), softened over one pixel.
double Dekking(double d, double px) { return Klem(0.5 - d / (1.5 * px)); }

// The exponent holds the upper colour longer: halfway to horizonY just a third of the horizon
// colour is mixed in (0.5^1.6 is about 0.33). Below horizonY the colour stays that of the horizon.
Kleur Lucht(double y, Kleur boven, Kleur horizon, double horizonY) {
    return Mix(boven, horizon, std::pow(Klem(y / horizonY), 1.6));
}

// First adds a glow that drops to 37% of its strength at three radii from the centre, then lays
// the disc over it with a soft edge.
Kleur Zon(Kleur basis, double x, double y, double cx, double cy, double r, Kleur kleur, double gloed,
          const Doek& d) {
    const double afstand = std::hypot(x - cx, y - cy);
    Kleur k = basis + kleur * (gloed * std::exp(-afstand / (r * 3.0)));
    return Mix(k, kleur, Dekking(afstand - r, d.px));
}

// A ridge line: height (y) of a hill or mountain silhouette at x.
double Rug(double x, double basis, double hoogte, double schaal, int zaad, double scherp = 0) {
    // The fixed second coordinate makes the noise depend on x alone, one height per column.
    double n = Fbm(x * schaal, 0.5, zaad, 6);
    // Folds the noise round its middle, which turns crossings of 0.5 into sharp crests: n = 0.2
    // and 0.8 both give 0.4, n = 0.5 gives 1. Mix works on colours, so the numbers travel in the
    // red channel.
    if (scherp > 0) n = Mix({n, 0, 0}, {1 - std::fabs(2 * n - 1), 0, 0}, scherp).r;
    // y grows downwards, so subtracting raises the ridge; basis is its lowest level.
    return basis - hoogte * n;
}

// ---- the scenes ----------------------------------------------------------------------------

Kleur Duinen(double x, double y, const Doek& d) {
    const double horizon = 0.62;
    Kleur k = Lucht(y, Hex(0x2B1E4F), Hex(0xFF9A4D), horizon);
    k = Mix(k, Hex(0xFFD27A), Glad(0.45, horizon, y) * 0.5);
    // The higher factor on y squeezes the noise vertically, which gives long flat clouds.
    const double wolk = Fbm(x * 3, y * 12, 7);
    k = Mix(k, Hex(0xE0627A), Glad(0.55, 0.8, wolk) * Glad(0.1, 0.45, y) * 0.55);
    k = Zon(k, x, y, d.aspect * 0.64, horizon - 0.07, 0.06, Hex(0xFFE9B0), 0.55, d);
    if (y > horizon) {  // the sea, reflecting the sky and the sun
        const double diepte = (y - horizon) / (1 - horizon);
        const double golf = std::sin(y * 900 * (0.2 + diepte) + Fbm(x * 8, y * 60, 3) * 6) * 0.5 + 0.5;
        Kleur zee = Mix(Hex(0xC8705A), Hex(0x2A2450), Klem(diepte * 1.6));
        // The glitter lies under the sun and widens from 0.04 at the horizon to 0.22 at the
        // bottom. Its centre, 0.64 of the width, must stay equal to that passed to Zon.
        const double glinster = std::exp(-std::pow((x - d.aspect * 0.64) / (0.04 + diepte * 0.18), 2));
        zee = zee + Hex(0xFFD9A0) * (glinster * golf * 0.7 * (1 - diepte * 0.5));
        k = Mix(k, zee, Dekking(horizon - y, d.px));
    }
    const double duinAchter = Rug(x, 0.80, 0.16, 1.4, 11);
    k = Mix(k, Hex(0x5A3A52), Dekking(duinAchter - y, d.px));
    const double duinVoor = Rug(x + 3, 0.96, 0.22, 0.9, 12);
    const double zand = Fbm(x * 40, y * 90, 5);
    k = Mix(k, Mix(Hex(0x2A1A2E), Hex(0x4A2E3A), zand), Dekking(duinVoor - y, d.px));
    // Marram grass on the front dune: thin dark blades (their roots computed once per aspect).
    struct Halm { double x, y, lengte; };
    // thread_local gives each drawing thread its own list, so no lock is needed. The list is
    // refilled when the aspect changes; the starting value -1 matches no real picture.
    thread_local std::vector<Halm> halmen;
    thread_local double halmenAspect = -1;
    if (halmenAspect != d.aspect) {
        halmen.clear();
        for (int i = 0; i < 90; ++i) {
            const double gx = Ruis(i, 1, 99) * d.aspect;
            // Repeats the arguments of duinVoor, so the blades stand on the ridge of the front
            // dune. Change both together.
            halmen.push_back({gx, Rug(gx + 3, 0.96, 0.22, 0.9, 12), 0.03 + Ruis(i, 2, 99) * 0.05});
        }
        halmenAspect = d.aspect;
    }
    // A root lies below 0.74 and a blade is under 0.08 long, so nothing reaches above 0.66 and the
    // loop can be skipped here.
    if (y < 0.6) return k;
    for (int i = 0; i < 90; ++i) {
        const double gx = halmen[static_cast<std::size_t>(i)].x;
        const double gy = halmen[static_cast<std::size_t>(i)].y;
        const double lengte = halmen[static_cast<std::size_t>(i)].lengte;
        const double hel = (Ruis(i, 3, 99) - 0.5) * 0.6;
        // t runs from 0 at the root to 1 at the tip; the blade leans with it and thins from 1.6 to
        // 0.6 pixel on either side.
        const double t = (gy - y) / lengte;
        if (t < 0 || t > 1) continue;
        const double lijnX = gx + hel * t * lengte;
        const double breedte = d.px * (1.6 - t);
        k = Mix(k, Hex(0x1C1020), Dekking(std::fabs(x - lijnX) - breedte, d.px));
    }
    return k;
}

Kleur Bergmeer(double x, double y, const Doek& d) {
    const double horizon = 0.56;
    // Everything above the lake, with its own height yy, so that the water can ask for the colour
    // at a mirrored height.
    auto boven = [&](double yy) {
        Kleur k = Lucht(yy, Hex(0x6FA8DC), Hex(0xF4E3C9), horizon);
        k = Zon(k, x, yy, d.aspect * 0.28, 0.2, 0.045, Hex(0xFFF6DA), 0.4, d);
        const double wolk = Fbm(x * 2.5 + 4, yy * 7, 21);
        k = Mix(k, Hex(0xFFFFFF), Glad(0.55, 0.75, wolk) * 0.6 * Glad(0.0, 0.3, yy));
        const double ver = Rug(x, horizon, 0.30, 1.6, 31, 0.8);
        const double sneeuw = Glad(ver + 0.02, ver + 0.06, yy) * 0 + (yy < ver + 0.05 ? 1 : 0);
        Kleur berg = Mix(Hex(0x8E9CB8), Hex(0xF5F7FA), sneeuw * Glad(0.55, 0.7, Fbm(x * 30, yy * 30, 4)));
        berg = Mix(berg, Hex(0x7B8AA6), Glad(ver, horizon, yy) * 0.6);
        k = Mix(k, berg, Dekking(ver - yy, d.px));
        const double dichtbij = Rug(x + 5, horizon + 0.005, 0.14, 2.6, 32);
        k = Mix(k, Mix(Hex(0x2F5D50), Hex(0x3F7A5E), Fbm(x * 50, yy * 50, 8)), Dekking(dichtbij - yy, d.px));
        return k;
    };
    if (y <= horizon) return boven(y);
    const double afstand = y - horizon;
    // Shifts the mirrored height up and down around zero, more strongly towards the viewer.
    const double rimpel = (Fbm(x * 6, y * 80, 41) - 0.5) * 0.02 * (0.3 + afstand * 4);
    // The same distance above the horizon, slightly shortened: without ripple, y = 0.76 takes its
    // colour from 0.56 - 0.19 = 0.37.
    Kleur spiegel = boven(horizon - afstand * 0.95 + rimpel);
    // The water's own colour gains on the reflection closer to the viewer.
    spiegel = Mix(spiegel, Hex(0x1E3F5A), 0.25 + afstand * 0.5);
    const double oever = 0.9 + 0.05 * std::sin(x * 3.1) - 0.03 * Fbm(x * 8, 1, 9);
    Kleur k = Mix(spiegel, Mix(Hex(0x4B3A2A), Hex(0x6E5A40), Fbm(x * 60, y * 60, 6)), Dekking(oever - y, d.px));
    return k;
}

Kleur Vuurtoren(double x, double y, const Doek& d) {
    Kleur k = Mix(Hex(0x050A1E), Hex(0x1E3A6B), std::pow(y, 1.3));
    k = Mix(k, Hex(0x3B2E6E), Glad(0.2, 0.9, Fbm(x * 2 + 1, y * 3, 51)) * 0.35);
    // Stars: one per cell at most, of varying brightness.
    const double schaal = 140;
    const int cx = static_cast<int>(x * schaal), cy = static_cast<int>(y * schaal);
    // About 18% of the cells hold a star. Other seeds for the same cell give its place and size,
    // so each pixel of the cell finds the same star.
    if (Ruis(cx, cy, 61) > 0.82) {
        const double sx = (cx + Ruis(cx, cy, 62)) / schaal, sy = (cy + Ruis(cx, cy, 63)) / schaal;
        const double r = d.px * (0.6 + 1.4 * Ruis(cx, cy, 64));
        k = Mix(k, Hex(0xFFFFF0), Klem(1 - std::hypot(x - sx, y - sy) / (r * 1.8)) * (1 - y * 0.6));
    }
    k = Zon(k, x, y, d.aspect * 0.22, 0.16, 0.035, Hex(0xF3F0DC), 0.25, d);  // the moon
    // Beams of light from the lamp.
    const double lampX = d.aspect * 0.62, lampY = 0.47;
    const double hoek = std::atan2(y - lampY, x - lampX);
    for (double straal : {Pi * 0.97, -Pi * 0.06}) {
        // Brings the difference of two angles back to the range -Pi to Pi, so directions on either
        // side of the jump in atan2 are compared the short way round.
        double verschil = std::fabs(std::remainder(hoek - straal, 2 * Pi));
        const double afstand = std::hypot(x - lampX, y - lampY);
        k = k + Hex(0xFFE9A8) * (Klem(1 - verschil / 0.09) * 0.35 * std::exp(-afstand * 1.5));
    }
    k = k + Hex(0xFFE9A8) * (std::exp(-std::hypot(x - lampX, y - lampY) / 0.02) * 0.9);
    // Cliff and tower.
    const double rots = Rug(x, 0.86, 0.2, 1.2, 71) + Glad(0.2, 0.9, x / d.aspect) * -0.05;
    k = Mix(k, Hex(0x0B0F1A), Dekking(rots - y, d.px));
    const double torenBoven = 0.5, torenOnder = 0.75;
    if (y > torenBoven - 0.04 && y < torenOnder) {
        const double t = Klem((y - torenBoven) / (torenOnder - torenBoven));
        const double halveBreedte = 0.03 + 0.025 * t;
        const double dx = std::fabs(x - lampX) - halveBreedte;
        // Four pairs of bands down the tower: t = 0.1 gives 0.4, a light band; t = 0.2 gives 0.8,
        // a red one.
        const bool band = std::fmod(t * 4, 1.0) < 0.5;
        Kleur toren = band ? Hex(0xC9CED8) : Hex(0xA0263A);
        // Brightness rises from 0.35 at the left edge to 0.75 at the right, which makes the tower
        // look round.
        toren = toren * (0.35 + 0.4 * Klem((x - lampX + halveBreedte) / (2 * halveBreedte)));
        if (y >= torenBoven) k = Mix(k, toren, Dekking(dx, d.px));
        if (y < torenBoven && y > torenBoven - 0.035)
            k = Mix(k, Hex(0xFFE7A0), Dekking(std::fabs(x - lampX) - 0.022, d.px));
    }
    return k;
}

Kleur Tulpen(double x, double y, const Doek& d) {
    const double horizon = 0.42;
    Kleur k = Lucht(y, Hex(0x4F8FD6), Hex(0xDDEBF7), horizon);
    const double wolk = Fbm(x * 2, y * 6, 81);
    k = Mix(k, Hex(0xFFFFFF), Glad(0.5, 0.72, wolk) * 0.85 * Glad(0.02, 0.35, horizon - y));
    // A farm and a row of trees on the horizon.
    const double bomen = horizon - 0.025 - 0.02 * Fbm(x * 25, 0, 82);
    k = Mix(k, Hex(0x35513A), Dekking(bomen - y, d.px));
    if (y > horizon) {
        const double diepte = (y - horizon) / (1 - horizon);
        // Dividing by depth lets the beds converge at the middle of the horizon; the 0.02 prevents
        // a division by zero there. At 0.25 right of centre and diepte 0.48, u is 0.5 and rij 1.5:
        // bed 1, halfway across.
        const double u = (x - d.aspect * 0.5) / (diepte + 0.02);
        const double rij = u * 3.0;
        const int baan = static_cast<int>(std::floor(rij));
        const double binnen = rij - baan;
        static const std::uint32_t Kleuren[] = {0xE3262F, 0xF7D02C, 0xF06BAA, 0xE3262F, 0xFF8A1F, 0xB13BC6};
        // Left of the centre baan is negative, and % keeps that sign: -1 becomes -1 + 6 = 5, a
        // valid index.
        Kleur bloem = Hex(Kleuren[((baan % 6) + 6) % 6]);
        const double bladeren = Fbm(x * 300 * (1.2 - diepte), y * 200, 83);
        bloem = Mix(bloem, bloem * 0.6, Glad(0.4, 0.8, bladeren));
        // The ditch between two beds; one pixel measured in rows, for a soft edge.
        const double rijPx = d.px * 3.0 / (diepte + 0.02);
        // Distance to the nearer edge of the bed, minus half the ditch's width. Near the horizon a
        // pixel spans more of a bed, so the ditch blurs into its surroundings; the lower limit
        // keeps Dekking's divisor above zero.
        const double sloot = Dekking(std::min(binnen, 1 - binnen) - 0.07, std::max(rijPx, 1e-4));
        Kleur grond = Mix(Hex(0x3D6B2F), Hex(0x6B4A2E), 0.4);
        k = Mix(bloem, grond, sloot * 0.9);
        k = Mix(k, Mix(Hex(0xB9D3E8), k, 0.5), (1 - diepte) * 0.35);  // haze
        // A strip of the trees' colour just under the horizon hides the seam between trees and
        // field.
        k = Mix(k, Hex(0x35513A), Dekking(y - horizon - 0.003, d.px));
    }
    return k;
}

Kleur Herfstbos(double x, double y, const Doek& d) {
    Kleur k = Mix(Hex(0xF6E7C8), Hex(0xD98E4A), y);
    const double licht = std::exp(-std::hypot(x - d.aspect * 0.5, y - 0.35) * 2.5);
    k = k + Hex(0xFFF2D0) * (licht * 0.35);
    // Trunks in three layers, further ones paler.
    for (int laag = 0; laag < 3; ++laag) {
        // Gives 0.65, 0.35 and 0.05 from back to front, with 7, 5 and 3 trunks. This order
        // matters, since nearer layers must cover the paler ones.
        const double nevel = 0.65 - laag * 0.3;
        const int aantal = 7 - laag * 2;
        for (int i = 0; i < aantal; ++i) {
            // Each trunk stays in its own equal share of the width, shifted by 0.3 to 0.8 of that
            // share, so the spacing is irregular without trunks piling up.
            const double tx = (i + 0.3 + 0.5 * Ruis(i, laag, 91)) / aantal * d.aspect;
            const double breedte = (0.01 + 0.012 * laag) * (0.8 + 0.5 * Ruis(i, laag, 92));
            const double kronkel = 0.01 * std::sin(y * 9 + i);
            const double dx = std::fabs(x - tx - kronkel) - breedte * (1 + 0.4 * y);
            Kleur stam = Mix(Hex(0x3A2618), Hex(0xE9D6B4), nevel);
            k = Mix(k, stam, Dekking(dx, d.px));
        }
        // Foliage blobs.
        const double blad = Fbm(x * (6 + laag * 3), y * (6 + laag * 3), 93 + laag);
        // Nearer layers have a lower threshold and so more leaves. The second factor fades the
        // foliage out from y = 0.1 to 0.55.
        const double dichtheid = Glad(0.55 - laag * 0.05, 0.62 - laag * 0.05, blad) * Glad(0.55, 0.1, y);
        Kleur kleur = laag == 2 ? Hex(0xB8441B) : (laag == 1 ? Hex(0xE08A2B) : Hex(0xF0C060));
        k = Mix(k, Mix(kleur, Hex(0xF3E3C3), nevel * 0.5), dichtheid);
    }
    // The path, narrowing into the distance, with leaves.
    if (y > 0.62) {
        const double t = (y - 0.62) / 0.38;
        // The square keeps the path narrow for long and then opens it: half its width goes from
        // 0.02 to 0.44.
        const double halve = 0.02 + 0.42 * t * t;
        const double pad = std::fabs(x - d.aspect * 0.5 - 0.05 * std::sin(t * 3)) - halve;
        Kleur grond = Mix(Hex(0x8A3E16), Hex(0xC9702C), Fbm(x * 80, y * 80, 97));
        k = Mix(k, grond, Glad(0.0, 0.25, t) * 0.85);
        k = Mix(k, Mix(Hex(0xD7B98A), Hex(0xB89466), Fbm(x * 40, y * 120, 98)), Dekking(pad, d.px) * Glad(0, 0.2, t));
    }
    return k;
}

Kleur Kust(double x, double y, const Doek& d) {
    const double horizon = 0.5;
    Kleur k = Lucht(y, Hex(0x3C7CC4), Hex(0xCFE6F5), horizon);
    const double wolk = Fbm(x * 1.4, y * 5, 101, 6);
    // The same noise, taken a little further right and down. The difference with wolk measures its
    // slope and shades one side of each cloud, so seed and octaves must match.
    const double wolk2 = Fbm(x * 1.4 + 0.05, y * 5 + 0.08, 101, 6);
    const double dekking = Glad(0.5, 0.7, wolk) * Glad(0.0, 0.15, y) * Glad(horizon, 0.3, y);
    k = Mix(k, Mix(Hex(0xFFFFFF), Hex(0x9FB3C8), Klem((wolk - wolk2) * 8 + 0.3)), dekking);
    if (y > horizon) {
        const double diepte = (y - horizon) / (1 - horizon);
        Kleur zee = Mix(Hex(0x2E6E8E), Hex(0x6FB7C4), diepte);
        // Dividing by depth stretches the waves sideways as they come nearer.
        const double golf = Fbm(x * 20 / (diepte + 0.1), y * 200, 103);
        zee = Mix(zee, Hex(0xE8F4F4), Glad(0.68, 0.8, golf) * diepte);
        k = Mix(k, zee, Dekking(horizon - y, d.px));
    }
    const double strandLijn = 0.74 + 0.05 * std::sin(x * 2.2) + 0.02 * Fbm(x * 6, 2, 104);
    Kleur zand = Mix(Hex(0xE6D3A8), Hex(0xD2B880), Fbm(x * 90, y * 120, 105));
    // A band 0.008 high that ends at the waterline; it is painted after the sand so that it covers
    // the edge.
    const double schuim = Dekking(std::fabs(y - strandLijn + 0.004) - 0.004, d.px);
    k = Mix(k, zand, Dekking(strandLijn - y, d.px));
    k = Mix(k, Hex(0xFFFFFF), schuim * 0.8);
    const double duin = 0.66 + 0.12 * Fbm(x * 1.2, 7, 106) + 0.1 * Glad(0.2, 0.0, x / d.aspect);
    const double duinRand = duin - 0.5 * Glad(0.55, 1.0, x / d.aspect);
    Kleur groen = Mix(Hex(0x7F9A54), Hex(0xB7B07A), Fbm(x * 50, y * 50, 107));
    // The last factor keeps the dune on the left: full up to 0.45 of the width, gone from 0.6.
    k = Mix(k, groen, Dekking(duinRand - y, d.px) * Glad(0.6, 0.45, x / d.aspect));
    // A church tower far away on the dune.
    const double torenX = d.aspect * 0.2;
    const double torenTop = duinRand - 0.09;
    // Half the width of the spire, growing from 0 at the top to 0.008 over the first 0.03, after
    // which the tower goes straight down.
    const double spits = std::fabs(x - torenX) - 0.008 * Klem((y - torenTop) / 0.03);
    if (y > torenTop && y < duinRand + 0.01) k = Mix(k, Hex(0x5E6470), Dekking(std::max(spits, std::fabs(x - torenX) - 0.008), d.px));
    return k;
}

Kleur Zonnetje(double x, double y, const Doek& d) {
    Kleur k = Lucht(y, Hex(0x3FA3E8), Hex(0xBFE6FF), 0.7);
    k = Zon(k, x, y, d.aspect * 0.7, 0.3, 0.13, Hex(0xFFD23F), 0.4, d);
    // A bell-shaped hill whose top, at 0.3 of the width, reaches y = 0.54.
    const double heuvel = 0.72 - 0.18 * std::exp(-std::pow((x - d.aspect * 0.3) / 0.45, 2));
    k = Mix(k, Hex(0x4CAF50), Dekking(heuvel - y, d.px));
    return k;
}

Kleur Stad(double x, double y, const Doek& d) {
    Kleur k = Lucht(y, Hex(0x14234A), Hex(0xF08A4B), 0.72);
    k = Mix(k, Hex(0xC04E7A), Glad(0.35, 0.7, y) * 0.35);
    // Buildings: columns of random width and height, lit windows.
    const double kolomBreedte = 0.045;
    // The column number is the input for the hashes below, so each pixel of a building gets the
    // same height and wall colour.
    const int kolom = static_cast<int>(std::floor(x / kolomBreedte));
    const double hoogteA = 0.35 + 0.35 * Ruis(kolom, 0, 111);
    const double rand = (x / kolomBreedte - kolom);
    // About one building in five is halved. Full ones have their roof between y = 0.30 and 0.65,
    // halved ones between 0.65 and 0.825.
    const double dak = 1 - hoogteA * (Ruis(kolom, 1, 111) > 0.2 ? 1 : 0.5);
    // Leaves a narrow strip of sky between neighbouring buildings.
    if (rand > 0.06 && rand < 0.97) {
        Kleur gevel = Mix(Hex(0x1A1B2E), Hex(0x2A2640), Ruis(kolom, 2, 111));
        const double wx = std::fmod(x * 260, 1.0), wy = std::fmod(y * 150, 1.0);
        const int vensterX = static_cast<int>(x * 260), vensterY = static_cast<int>(y * 150);
        // The fractions cut a pane out of each window cell; the hash of the cell then lights about
        // 45% of them, each pane as a whole.
        if (wx > 0.3 && wx < 0.8 && wy > 0.25 && wy < 0.75 && Ruis(vensterX, vensterY, 112) > 0.55)
            gevel = Mix(Hex(0xFFD98A), Hex(0xFFF3C4), Ruis(vensterX, vensterY, 113));
        k = Mix(k, gevel, Dekking(dak - y, d.px));
    }
    // Water in front reflecting the lights.
    if (y > 0.86) {
        const double rimpel = std::sin(y * 1200 + Fbm(x * 30, y * 30, 114) * 8) * 0.5 + 0.5;
        // The hash depends on the column alone, which gives the reflections their upright stripes.
        Kleur water = Mix(Hex(0x10142A), Hex(0xE0894A), 0.25 * rimpel * Ruis(static_cast<int>(x * 260), 7, 115));
        k = Mix(k, water, Dekking(0.86 - y, d.px));
    }
    return k;
}

Kleur Ballonnen(double x, double y, const Doek& d) {
    Kleur k = Lucht(y, Hex(0x7DB8E8), Hex(0xFCE9CF), 0.78);
    const double horizon = 0.82;
    if (y > horizon) {
        const double diepte = (y - horizon) / (1 - horizon);
        const double sloten = std::fabs(std::sin((x - d.aspect * 0.5) / (diepte + 0.05) * 4));
        Kleur land = Mix(Hex(0x7DA453), Hex(0x9BBF63), Fbm(x * 30, y * 30, 121));
        land = Mix(land, Hex(0x9CC3DF), Dekking(sloten - 0.04, d.px * 3) * 0.7);
        k = Mix(k, land, Dekking(horizon - y, d.px));
    }
    // x is a fraction of the width, while y and r are in picture heights, so balloons stay round
    // at any aspect. a and b are the stripe colours.
    struct Ballon { double x, y, r; std::uint32_t a, b; };
    const Ballon ballonnen[] = {
        {0.30, 0.30, 0.11, 0xE53935, 0xFFD54F}, {0.72, 0.48, 0.07, 0x1E88E5, 0xFFFFFF},
        {0.50, 0.66, 0.045, 0x8E24AA, 0xFFB300}, {0.15, 0.62, 0.035, 0x43A047, 0xFFF176}};
    for (const Ballon& b : ballonnen) {
        const double bx = b.x * d.aspect;
        // Distances below the centre count 1.25 times, which flattens the underside: it ends at
        // 0.8 r instead of r.
        const double dx = x - bx, dy = (y - b.y) * (y > b.y ? 1.25 : 1.0);
        const double afstand = std::hypot(dx, dy) - b.r;
        // asin spreads six stripes as if round a sphere, narrower towards the rim. Adding 12 keeps
        // the value positive, and Klem keeps asin defined for pixels beside the balloon.
        const double strook = std::fmod(std::fabs(std::asin(Klem(dx / b.r, -1, 1)) / Pi * 6 + 12), 2.0) < 1.0;
        Kleur kleur = strook ? Hex(b.a) : Hex(b.b);
        kleur = kleur * (0.75 + 0.35 * Klem(0.5 - dx / b.r * 0.5));
        k = Mix(k, kleur, Dekking(afstand, d.px));
        // Basket and ropes.
        const double mandY = b.y + b.r * 1.25;
        if (std::fabs(y - mandY) < b.r * 0.12)
            k = Mix(k, Hex(0x6D4C41), Dekking(std::fabs(x - bx) - b.r * 0.18, d.px));
        if (y > b.y + b.r * 0.7 && y < mandY) {
            for (double zijde : {-1.0, 1.0}) {
                // Runs from 0 at the balloon to 1 at the basket, drawing the ropes together from
                // 0.5 r to 0.16 r.
                const double t = (y - (b.y + b.r * 0.7)) / (mandY - (b.y + b.r * 0.7));
                const double touwX = bx + zijde * (b.r * 0.5 * (1 - t) + b.r * 0.16 * t);
                k = Mix(k, Hex(0x4E342E), Dekking(std::fabs(x - touwX) - d.px * 0.4, d.px) * 0.8);
            }
        }
    }
    return k;
}

Kleur Kringen(double x, double y, const Doek& d) {
    Kleur k = Mix(Hex(0x0D3B4F), Hex(0x1C7C8C), y);
    const double centra[][2] = {{0.35, 0.4}, {0.68, 0.62}, {0.5, 0.85}};
    double golf = 0;
    for (int i = 0; i < 3; ++i) {
        const double afstand = std::hypot(x - centra[i][0] * d.aspect, y - centra[i][1]);
        // Adds three fading ring patterns of strength 1, 0.75 and 0.5. Crests lie about 0.057
        // apart (2 Pi / 110), and where patterns meet they strengthen or cancel each other.
        golf += std::sin(afstand * 110 - i) * std::exp(-afstand * 4.5) * (1.0 - 0.25 * i);
    }
    // Positive sums become light crests; the next line darkens the troughs.
    k = Mix(k, Hex(0xBFEFF2), Klem(golf * 0.6 + 0.1));
    k = Mix(k, Hex(0x08222E), Klem(-golf * 0.5));
    // A leaf floating at the centre of the first rings.
    const double bx = x - 0.35 * d.aspect, by = y - 0.4;
    // Turns the position by 0.6 radians into the leaf's own axes, so that a plain ellipse can
    // describe it.
    const double rx = bx * std::cos(0.6) + by * std::sin(0.6), ry = -bx * std::sin(0.6) + by * std::cos(0.6);
    const double blad = std::hypot(rx / 0.05, ry / 0.022) - 1;
    // blad is a ratio, not a distance; 0.02, near the leaf's half width, scales it roughly to
    // picture units for Dekking.
    k = Mix(k, Mix(Hex(0xE0A030), Hex(0xB85C1E), Klem(rx / 0.1 + 0.5)), Dekking(blad * 0.02, d.px));
    return k;
}

Kleur Molen(double x, double y, const Doek& d) {
    const double horizon = 0.78;
    Kleur k = Lucht(y, Hex(0x2D3A6E), Hex(0xFFB36B), horizon);
    k = Zon(k, x, y, d.aspect * 0.3, horizon - 0.05, 0.07, Hex(0xFFE0A0), 0.5, d);
    const double wolk = Fbm(x * 3, y * 14, 131);
    k = Mix(k, Hex(0x8C5A7A), Glad(0.6, 0.75, wolk) * 0.6 * Glad(0.1, 0.5, y));
    k = Mix(k, Hex(0x1E2233), Dekking(horizon - y - 0.01 * Fbm(x * 20, 0, 132), d.px));
    if (y > horizon + 0.04) {
        const double riet = Fbm(x * 200, y * 20, 133);
        k = Mix(k, Hex(0x5C4636), Glad(0.5, 0.7, riet) * 0.4);
    }
    // The mill: a tapered body, a cap, four sails.
    const double mx = d.aspect * 0.64, kapY = 0.36;
    if (y > kapY && y < horizon + 0.01) {
        const double t = (y - kapY) / (horizon - kapY);
        const double halve = 0.035 + 0.05 * t;
        k = Mix(k, Hex(0x141624), Dekking(std::fabs(x - mx) - halve, d.px));
    }
    // A flattened disc over the top of the body, 0.048 to each side and 0.04 high.
    k = Mix(k, Hex(0x141624), Dekking(std::hypot((x - mx) / 1.2, y - kapY) - 0.04, d.px));
    const double hx = x - mx, hy = y - (kapY + 0.01);
    const double hoek = 0.35;
    for (int i = 0; i < 4; ++i) {
        const double a = hoek + i * Pi / 2;
        const double ux = std::cos(a), uy = std::sin(a);
        // Position relative to the hub, split into a part along the sail and a part across it.
        const double langs = hx * ux + hy * uy, dwars = -hx * uy + hy * ux;
        if (langs < 0 || langs > 0.3) continue;
        const double roede = std::fabs(dwars) - 0.004;
        // The larger of two signed distances is negative just where both are: a strip beside the
        // spar that starts 0.06 from the hub.
        const double zeil = std::max(std::fabs(dwars - 0.025) - 0.022, 0.06 - langs);
        const double rooster = (std::fmod(langs * 60, 1.0) < 0.15 || std::fabs(dwars - 0.025) > 0.018) ? 1 : 0.0;
        k = Mix(k, Hex(0x141624), Dekking(roede, d.px));
        // The cloth covers 35% between the slats and fully on the lattice, so the sky shows
        // through.
        k = Mix(k, Hex(0x141624), Dekking(zeil, d.px) * (0.35 + 0.65 * rooster));
    }
    return k;
}

Kleur Noorderlicht(double x, double y, const Doek& d) {
    Kleur k = Mix(Hex(0x020716), Hex(0x0E2A3E), std::pow(y, 1.5));
    const double schaal = 120;
    const int cx = static_cast<int>(x * schaal), cy = static_cast<int>(y * schaal);
    if (Ruis(cx, cy, 141) > 0.86) {
        const double sx = (cx + Ruis(cx, cy, 142)) / schaal, sy = (cy + Ruis(cx, cy, 143)) / schaal;
        k = Mix(k, Hex(0xE8F0FF), Klem(1 - std::hypot(x - sx, y - sy) / (d.px * 1.6)) * 0.9);
    }
    // Curtains: bands that wave sideways, bright at their lower edge and fading upwards.
    for (int band = 0; band < 2; ++band) {
        const double onderkant = 0.45 + band * 0.12 + 0.08 * std::sin(x * 2.2 + band * 1.7) + 0.05 * Fbm(x * 3, band, 144);
        // The rear curtain is 0.35 high, the second 0.25.
        const double boven = onderkant - (0.35 - band * 0.1);
        if (y > boven && y < onderkant + 0.02) {
            const double t = Klem((y - boven) / (onderkant - boven));
            const double stralen = 0.6 + 0.4 * Fbm(x * 60, band * 3.0, 145, 3);
            // The power concentrates light near the lower edge, and the last factor lets it die
            // out over 0.03 around that edge. That is why the test above reaches 0.02 below it.
            const double sterkte = std::pow(t, 2.5) * stralen * Glad(onderkant + 0.02, onderkant - 0.01, y);
            Kleur kleur = Mix(Hex(0x7A3FB0), Hex(0x3DF5A0), Glad(0.3, 0.9, t));
            // Added rather than mixed, so the curtains light up the sky and each other.
            k = k + kleur * (sterkte * (band == 0 ? 0.9 : 0.6));
        }
    }
    const double ijs = 0.8 + 0.03 * Fbm(x * 4, 3, 146);
    if (y > ijs) {
        Kleur vlak = Mix(Hex(0x2C4E66), Hex(0x9FC3D6), Fbm(x * 25, y * 6, 147));
        // A green reflection on the ice, weakening towards the bottom of the picture.
        vlak = vlak + Hex(0x3DF5A0) * (0.15 * (1 - (y - ijs) * 3));
        k = Mix(k, vlak, Dekking(ijs - y, d.px));
    }
    return k;
}

Scene SceneVan(Tafereel t) {
    switch (t) {
        case Tafereel::Duinen: return Duinen;
        case Tafereel::Bergmeer: return Bergmeer;
        case Tafereel::Vuurtoren: return Vuurtoren;
        case Tafereel::Tulpen: return Tulpen;
        case Tafereel::Herfstbos: return Herfstbos;
        case Tafereel::Kust: return Kust;
        case Tafereel::Zonnetje: return Zonnetje;
        case Tafereel::Stad: return Stad;
        case Tafereel::Ballonnen: return Ballonnen;
        case Tafereel::Kringen: return Kringen;
        case Tafereel::Molen: return Molen;
        case Tafereel::Noorderlicht: return Noorderlicht;
    }
    // Reached for a value without a case. A new Tafereel must be added to the switch, or it is
    // drawn as Zonnetje.
    return Zonnetje;
}

// The first Klem must come before the power, which is not a number for a negative base. The
// exponent lightens middle tones a little: 0.5 becomes 132 when korrel is 0.
std::uint8_t NaarByte(double v, double korrel) {
    // A little grain, as a camera would add, also hides banding in smooth gradients.
    const double s = std::pow(Klem(v), 1 / 1.05) * 255.0 + korrel;
    // Clamps again after rounding, since the grain can push a value below 0 or above 255.
    return static_cast<std::uint8_t>(Klem(std::round(s), 0, 255));
}

}  // namespace

// Draws the scene in a picture of breedte by hoogte pixels. Both axes are divided by the height,
// which keeps shapes undistorted: 1200 x 800 gives an aspect of 1.5 and a pixel of 0.00125. hoogte
// must therefore not be zero.
imaging::Beeld Teken(Tafereel tafereel, int breedte, int hoogte) {
    imaging::Beeld beeld(breedte, hoogte);
    const Scene scene = SceneVan(tafereel);
    const Doek doek{static_cast<double>(breedte) / hoogte, 1.0 / hoogte};
    // Draws every stap-th row from eerste on. With four threads, thread 1 takes rows 1, 5, 9 and
    // so on; no row has two writers, and costly parts of a scene are spread evenly.
    auto tekenRijen = [&](int eerste, int stap) {
        for (int py = eerste; py < hoogte; py += stap) {
            std::uint8_t* rij = beeld.Rij(py);
            // The half takes the middle of the pixel rather than its corner.
            const double y = (py + 0.5) / hoogte;
            for (int px = 0; px < breedte; ++px) {
                const double x = (px + 0.5) / hoogte;
                const Kleur k = scene(x, y, doek);
                // One value between -1.5 and 1.5 for all three channels, so the grain changes
                // brightness and not colour.
                const double korrel = (Ruis(px, py, 7) - 0.5) * 3.0;
                rij[px * 3 + 0] = NaarByte(k.r, korrel);
                rij[px * 3 + 1] = NaarByte(k.g, korrel);
                rij[px * 3 + 2] = NaarByte(k.b, korrel);
            }
        }
    };
    // Every pixel depends only on its position, so the rows can be drawn on several threads.
    const int aantal = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    std::vector<std::thread> draden;
    for (int i = 1; i < aantal; ++i) draden.emplace_back(tekenRijen, i, aantal);
    // The calling thread draws the share starting at row 0, so with a count of 1 no extra thread
    // is started.
    tekenRijen(0, aantal);
    // The threads work through references to locals of this function, so they must have ended
    // before it returns.
    for (std::thread& t : draden) t.join();
    return beeld;
}

}  // namespace velmora::voorbeeld
