// Tests of the orientation algebra: each number as the EXIF tag defines it, and composition.
#include "imaging/Orientatie.h"

#include <gtest/gtest.h>

namespace velmora::imaging {
namespace {

using Punt = std::pair<int, int>;

TEST(Orientatie, EachNumberPutsTheStoredRowsAndColumnsWhereTheTagSaysTheyAreShown) {
    // A stored picture of 3 x 2: where its top-left and top-right pixels are shown. The tag names
    // the side on which the stored first row and first column are seen.
    struct {
        int o;
        Punt linksBoven, rechtsBoven;
        const char* betekenis;
    } gevallen[] = {
        {1, {0, 0}, {2, 0}, "row 0 top, column 0 left"},
        {2, {2, 0}, {0, 0}, "row 0 top, column 0 right"},
        {3, {2, 1}, {0, 1}, "row 0 bottom, column 0 right"},
        {4, {0, 1}, {2, 1}, "row 0 bottom, column 0 left"},
        {5, {0, 0}, {0, 2}, "row 0 left, column 0 top"},
        {6, {1, 0}, {1, 2}, "row 0 right, column 0 top"},
        {7, {1, 2}, {1, 0}, "row 0 right, column 0 bottom"},
        {8, {0, 2}, {0, 0}, "row 0 left, column 0 bottom"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(Plaats(g.o, 0, 0, 3, 2), g.linksBoven) << g.o << ": " << g.betekenis;
        EXPECT_EQ(Plaats(g.o, 2, 0, 3, 2), g.rechtsBoven) << g.o << ": " << g.betekenis;
        EXPECT_EQ(DraaitKwart(g.o), g.o >= 5) << g.o;
    }
    // The named turns move the stored top-left pixel of a 3 x 2 picture where that turn shows it.
    EXPECT_EQ(Plaats(OrientatieRechtsom, 0, 0, 3, 2), (Punt{1, 0}));  // clockwise: to the top right
    EXPECT_EQ(Plaats(OrientatieLinksom, 0, 0, 3, 2), (Punt{0, 2}));   // counter-clockwise: bottom left
    EXPECT_EQ(Plaats(OrientatieHalfrond, 0, 0, 3, 2), (Punt{2, 1}));  // half a turn: bottom right
    // Values outside 1..8 leave the picture as it is.
    for (int o : {0, 9, -1}) {
        EXPECT_EQ(GeldigeOrientatie(o), 1);
        EXPECT_EQ(Plaats(o, 2, 1, 3, 2), (Punt{2, 1}));
    }
}

TEST(Orientatie, CompositionAndInverseAgreeWithMovingEveryPixel) {
    const int w = 3, h = 2;
    for (int eerst = 1; eerst <= 8; ++eerst) {
        const int w1 = DraaitKwart(eerst) ? h : w, h1 = DraaitKwart(eerst) ? w : h;
        for (int dan = 1; dan <= 8; ++dan) {
            const int samen = Samengesteld(eerst, dan);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const auto [x1, y1] = Plaats(eerst, x, y, w, h);
                    EXPECT_EQ(Plaats(dan, x1, y1, w1, h1), Plaats(samen, x, y, w, h))
                        << eerst << " then " << dan << " gave " << samen;
                }
        }
        const int terug = Omgekeerd(eerst);
        EXPECT_EQ(Samengesteld(eerst, terug), 1) << eerst;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto [x1, y1] = Plaats(eerst, x, y, w, h);
                EXPECT_EQ(Plaats(terug, x1, y1, w1, h1), (Punt{x, y})) << eerst;
            }
    }
    // A photo shown turned clockwise and then turned counter-clockwise stands as stored.
    EXPECT_EQ(Samengesteld(6, OrientatieLinksom), 1);
    EXPECT_EQ(Samengesteld(6, OrientatieRechtsom), 3);
}

}  // namespace
}  // namespace velmora::imaging
