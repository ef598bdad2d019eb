// Tests of the resize dialog's arithmetic: numbers in the boxes, the size as shown, the
// remembered size turned to the photo, the proportional side and the OK rule.
#include "imaging/Verklein.h"

#include <gtest/gtest.h>

#include "TestMap.h"
#include "imaging/Metadata.h"

namespace velmora::imaging {
namespace {

using test::PatroonJpeg;
using test::TijdelijkeStation;

// Parsing takes the longest number at the start of the text and ignores the rest, so "8x" gives 8
// and "1.2.3" gives 1.2, while text without a number gives 0. Rounding sends an exact half to the
// even neighbour: 99.5 becomes 100, but 98.5 becomes 98 and 0.5 becomes 0.
TEST(Verklein, NumbersInTheBoxes) {
    struct {
        const char* tekst;
        double waarde;
        int rond;
    } gevallen[] = {
        {"800", 800, 800}, {"99.5", 99.5, 100}, {"99.4", 99.4, 99}, {"98.5", 98.5, 98}, {"", 0, 0},
        {"abc", 0, 0},     {"8x", 8, 8},        {".5", 0.5, 0},     {"1.2.3", 1.2, 1},  {" 80", 80, 80},
        {"9999", 9999, 9999},
    };
    for (const auto& g : gevallen) {
        EXPECT_DOUBLE_EQ(GetalWaarde(g.tekst), g.waarde) << g.tekst;
        EXPECT_EQ(RondAf16(GetalWaarde(g.tekst)), g.rond) << g.tekst;
    }
    // Too large a value is held at the top of the signed 16-bit range instead of wrapping round.
    EXPECT_EQ(RondAf16(1e9), 32767);
}

// The larger remembered side becomes the width for 'L' and the height for 'P', whichever way round
// it was stored. A zero on either side means there is nothing to propose.
TEST(Verklein, RememberedSizeTurnedToThePhoto) {
    struct {
        int b, h;
        char orientatie;
        std::optional<NieuweMaat> maat;
    } gevallen[] = {
        {600, 800, 'L', NieuweMaat{800, 600}}, {600, 800, 'P', NieuweMaat{600, 800}},
        {800, 600, 'P', NieuweMaat{600, 800}}, {800, 600, 'L', NieuweMaat{800, 600}},
        {700, 700, 'P', NieuweMaat{700, 700}}, {700, 700, 'L', NieuweMaat{700, 700}},
        {0, 600, 'L', std::nullopt},           {800, 0, 'P', std::nullopt},
    };
    for (const auto& g : gevallen) {
        const auto m = VoorgesteldeMaat(g.b, g.h, g.orientatie);
        // Stops the test when only one of the two has a value, because g.maat is dereferenced
        // below on the strength of m alone.
        ASSERT_EQ(m.has_value(), g.maat.has_value()) << g.b << "x" << g.h << g.orientatie;
        if (m) {
            EXPECT_EQ(m->breedte, g.maat->breedte) << g.b << "x" << g.h << g.orientatie;
            EXPECT_EQ(m->hoogte, g.maat->hoogte) << g.b << "x" << g.h << g.orientatie;
        }
    }
    EXPECT_EQ(BepaalOrientatie(1600, 1200), 'L');
    EXPECT_EQ(BepaalOrientatie(1200, 1600), 'P');
    // A square counts as 'P', and so does the 0 x 0 of a photo without a known size.
    EXPECT_EQ(BepaalOrientatie(1000, 1000), 'P');
    EXPECT_EQ(BepaalOrientatie(0, 0), 'P');
}

TEST(Verklein, ProportionalSideAndOkRule) {
    struct {
        // The other side is waarde * ander / huidig with the fraction dropped: 99.5 * 1200 / 1600
        // = 74.625 gives 74. Nothing is filled in when the typed value is too small, equals the
        // current side, or the current size is zero. The lower limit holds for the typed side
        // only, since 400 of 3000 x 600 still yields 80.
        double waarde;
        long huidig, ander;
        std::optional<long> zijde;
    } zijden[] = {
        {800, 1600, 1200, 600}, {1600, 1600, 1200, std::nullopt}, {8, 1600, 1200, std::nullopt},
        {80, 1600, 1200, std::nullopt}, {99.5, 1600, 1200, 74}, {400, 3000, 600, 80},
        {1000, 1200, 1600, 1333}, {100, 0, 0, std::nullopt},
    };
    for (const auto& z : zijden) EXPECT_EQ(ProportioneleZijde(z.waarde, z.huidig, z.ander), z.zijde) << z.waarde;

    struct {
        // Both sides must be smaller than the current ones and neither may be too small, so 400 x
        // 80 is refused here although the proportional rule produces it. Proportions are not
        // required: 800 x 800 passes for a 1600 x 1200 photo.
        double b, h;
        long hb, hh;
        bool ok;
    } regels[] = {
        {800, 600, 1600, 1200, true},  {1600, 1200, 1600, 1200, false}, {800, 800, 1600, 1200, true},
        {400, 80, 3000, 600, false},   {99.5, 100, 1600, 1200, true},   {99, 100, 1600, 1200, false},
        {100, 100, 0, 0, false},       {1599, 1199, 1600, 1200, true},  {800, 1200, 1600, 1200, false},
    };
    for (const auto& r : regels) EXPECT_EQ(IsVerkleinbaar(r.b, r.h, r.hb, r.hh), r.ok) << r.b << "x" << r.h;
}

// Orientation 6 is a quarter turn and swaps the sides, while 2 only mirrors and keeps them. A file
// that is no JPEG and one that does not exist (weg.jpg is not written) both give 0 x 0 rather than
// an exception.
TEST(Verklein, SizeAsShown) {
    TijdelijkeStation map;
    map.Schrijf("liggend.jpg", PatroonJpeg(400, 300));
    map.Schrijf("gedraaid.jpg", MetOrientatie(PatroonJpeg(400, 300), 6));
    map.Schrijf("gespiegeld.jpg", MetOrientatie(PatroonJpeg(400, 300), 2));
    map.Schrijf("kapot.jpg", "geen jpeg");
    struct {
        const char* naam;
        long b, h;
    } gevallen[] = {
        {"liggend.jpg", 400, 300}, {"gedraaid.jpg", 300, 400}, {"gespiegeld.jpg", 400, 300},
        {"kapot.jpg", 0, 0},       {"weg.jpg", 0, 0},
    };
    for (const auto& g : gevallen) {
        const GetoondeMaat m = BepaalGetoondeMaat(map.Pad(g.naam));
        EXPECT_EQ(m.breedte, g.b) << g.naam;
        EXPECT_EQ(m.hoogte, g.h) << g.naam;
    }
}

TEST(Verklein, SizeBoxCharacters) {
    for (char c : std::string("0123456789.\b")) EXPECT_TRUE(IsMaatTeken(c)) << int(c);
    // Only the backspace passes among the control characters tried; tab, return and \x16 (Ctrl+V)
    // do not. The code is printed as a number because these characters would be invisible in a
    // failure message.
    for (char c : std::string("-+ ,xa\t\r\x16")) EXPECT_FALSE(IsMaatTeken(c)) << int(c);
}

}  // namespace
}  // namespace velmora::imaging
