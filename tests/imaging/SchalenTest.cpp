// The sharp resampler and the decoder scale the web-size path chooses.
#include "imaging/Schalen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "imaging/Codec.h"
#include "imaging/Webformaat.h"

namespace velmora::imaging {
namespace {

constexpr double Pi = 3.14159265358979323846;

// A grey picture of lines: a sine of the period (in pixels) across x (staand) or across y, 128 +- 100.
Beeld Lijnen(int breedte, int hoogte, double periode, bool staand) {
    Beeld b(breedte, hoogte);
    for (int y = 0; y < hoogte; ++y)
        for (int x = 0; x < breedte; ++x) {
            const double t = (staand ? x : y) + 0.5;
            const auto v = static_cast<std::uint8_t>(std::lround(128 + 100 * std::sin(2 * Pi * t / periode)));
            for (int k = 0; k < 3; ++k) b.Rij(y)[3 * x + k] = v;
        }
    return b;
}

// The root mean square of the green values about their mean, away from the edges: the energy of
// whatever pattern is left.
double Wisselend(const Beeld& b) {
    const int rand = std::max(2, b.breedte / 10);
    double som = 0, kwadraat = 0;
    long n = 0;
    for (int y = rand; y < b.hoogte - rand; ++y)
        for (int x = rand; x < b.breedte - rand; ++x) {
            const double v = b.Rij(y)[3 * x + 1];
            som += v, kwadraat += v * v, ++n;
        }
    const double gemiddeld = som / n;
    return std::sqrt(std::max(0.0, kwadraat / n - gemiddeld * gemiddeld));
}

// A sine of amplitude 100 has an RMS of 100 / sqrt(2).
constexpr double VolleSinus = 70.7;

TEST(SchalenTest, LinesFinerThanTheNewPixelsFadeToGreyInsteadOfFoldingBackAsMoire) {
    // Periods in source pixels above the source's limit of 2 but well below the target's: every
    // one of them would come back as a coarse wave if it were sampled without filtering.
    struct Geval { double periode; int deler; } gevallen[] = {{2.2, 4}, {2.5, 3}, {2.6, 2}, {4.0, 3}, {7.3, 5}};
    for (const auto& g : gevallen)
        for (const bool staand : {true, false}) {
            const Beeld bron = Lijnen(600, 450, g.periode, staand);
            const Beeld klein = SchaalScherp(bron, 600 / g.deler, 450 / g.deler);
            EXPECT_LT(Wisselend(klein), 0.03 * VolleSinus) << g.periode << " / " << g.deler << (staand ? " staand" : " liggend");
        }
}

TEST(SchalenTest, DetailTheNewPixelsCanHoldKeepsItsContrast) {
    // Periods in target pixels: a coarse wave keeps all of it, one of four target pixels most.
    struct Geval { double periode; int deler; double minstens; } gevallen[] = {{16, 3, 0.97}, {8, 2, 0.93}, {4, 4, 0.70}};
    for (const auto& g : gevallen) {
        const Beeld klein = SchaalScherp(Lijnen(640, 480, g.periode * g.deler, true), 640 / g.deler, 480 / g.deler);
        EXPECT_GT(Wisselend(klein), g.minstens * VolleSinus) << g.periode << " / " << g.deler;
    }
}

TEST(SchalenTest, AFlatPictureStaysFlatAndTheExactSizeComesOut) {
    Beeld vlak(97, 61);
    std::fill(vlak.pixels.begin(), vlak.pixels.end(), std::uint8_t{77});
    for (const auto& [b, h] : {std::pair{40, 25}, std::pair{96, 60}, std::pair{1, 1}, std::pair{150, 90}}) {
        const Beeld uit = SchaalScherp(vlak, b, h);
        ASSERT_EQ(std::pair(uit.breedte, uit.hoogte), std::pair(b, h));
        for (const std::uint8_t v : uit.pixels) ASSERT_EQ(v, 77) << b << "x" << h;
    }
}

TEST(SchalenTest, AWebSizedPhotoOfFineLinesShowsNoMoire) {
    // Through the whole path: the decoder's own scale, then the resampler. Lines of 2.2 pixels
    // decoded whole (1200 is less than twice 400 at 1/2); lines of 5 pixels, which the decode at
    // 1/2 still holds (1800 wide, 900 is twice 400 and more).
    struct Geval { int breedte; double periode; } gevallen[] = {{1200, 2.2}, {1800, 5.0}};
    for (const auto& g : gevallen)
        for (const bool staand : {true, false}) {
            const std::string foto = Codeer(Lijnen(g.breedte, g.breedte * 3 / 4, g.periode, staand), 95, Subsampling::S444);
            const auto klein = VerkleinTotVak(foto, 400);
            ASSERT_TRUE(klein.has_value());
            const Beeld b = Decodeer(*klein);
            EXPECT_EQ(std::pair(b.breedte, b.hoogte), std::pair(400, 300));
            EXPECT_LT(Wisselend(b), 0.05 * VolleSinus) << g.breedte << (staand ? " staand" : " liggend");
        }
}

TEST(SchalenTest, TheDecoderScaleIsTheSmallestThatStillGivesTwiceTheTarget) {
    struct Geval { int breedte, hoogte, doelB, doelH, deler; } gevallen[] = {
        {5000, 3000, 1600, 960, 1},     // 1/2 would give 2500, less than twice 1600
        {6400, 4800, 1600, 1200, 2},    // exactly twice at 1/2
        {12800, 9600, 1600, 1200, 4},
        {25600, 19200, 1600, 1200, 8},
        {40000, 30000, 1600, 1200, 8},  // no smaller scale than 1/8
        {2000, 1500, 1600, 1200, 1},
        {6399, 4000, 1600, 1000, 2},    // 1/2 rounds up to 3200 x 2000
        {6398, 4000, 1600, 1000, 1},    // 3199 wide would not do
        {4800, 6400, 1200, 1600, 2},    // stored upright
        {16000, 2000, 1600, 250, 4},    // the height decides: 500 at 1/4, 250 at 1/8
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(DecodeerDeler(g.breedte, g.hoogte, g.doelB, g.doelH), g.deler) << g.breedte << "x" << g.hoogte;
}

}  // namespace
}  // namespace velmora::imaging
