// Tests of the codec wrapper and the scaler.
#include "imaging/Codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "TestMap.h"
#include "imaging/Orientatie.h"
#include "imaging/Schalen.h"

namespace velmora::imaging {
namespace {

// GeschaaldeMaat reduces both sides by one factor and rounds each side up. For 1920x1080 with at
// least 296x166 asked, 1/8 would give 240x135, which is too narrow, so 1/4 is taken: 480x270. The
// 1205 row pins the rounding, since 1205/4 is 301.25 and only the rounded-up 302 meets the request
// for 302.
TEST(Codec, ScaledDecodeTakesTheSmallestScaleNotBelowTheRequest) {
    struct {
        int w, h, minW, minH, verwachtW, verwachtH;
    } gevallen[] = {
        {4000, 3000, 296, 222, 500, 375},   // 1/8
        {1920, 1080, 296, 166, 480, 270},   // 1/4
        {1600, 1200, 290, 218, 400, 300},   // 1/4
        {1205, 900, 302, 224, 302, 225},    // 1/4 rounds up
        {300, 200, 300, 200, 300, 200},     // full size
        {300, 200, 600, 400, 300, 200},     // never enlarged
    };
    for (const auto& g : gevallen) {
        const auto [b, h] = GeschaaldeMaat(g.w, g.h, g.minW, g.minH);
        EXPECT_EQ(b, g.verwachtW) << g.w << "x" << g.h;
        EXPECT_EQ(h, g.verwachtH) << g.w << "x" << g.h;
    }
    // The decoder has to make the same choice as the size rule: 1/8 of this photo is 80x60, below
    // 150x100, so 1/4 is used.
    const Beeld beeld = DecodeerGeschaald(test::PatroonJpeg(640, 480), 150, 100);
    EXPECT_EQ(beeld.breedte, 160);
    EXPECT_EQ(beeld.hoogte, 120);
}

TEST(Codec, BottomUpBgrRoundTrip) {
    Beeld beeld(8, 8);
    for (int x = 0; x < 8; ++x) beeld.Rij(0)[3 * x] = 255;  // top row red
    const std::string jpeg = Codeer(beeld, 100, Subsampling::S444);
    // Eight pixels of three bytes fill exactly 24 bytes, so the rows follow each other without
    // padding.
    const int stride = 24;
    std::vector<std::uint8_t> buf(stride * 8);
    DecodeerBgr(jpeg, BgrBuffer{buf.data(), 8, 8, stride});
    // The top row is the last in memory, red the third byte.
    EXPECT_GT(buf[7 * stride + 2], 240);
    EXPECT_LT(buf[0 * stride + 2], 15);
    // Encoding the same buffer has to undo both the row order and the byte order. If only one were
    // undone, red would come back in row 7 or in byte 2.
    const Beeld terug = Decodeer(CodeerBgr(BgrBuffer{buf.data(), 8, 8, stride}, 100, Subsampling::S444));
    EXPECT_GT(terug.Rij(0)[0], 240);
    EXPECT_LT(terug.Rij(7)[0], 15);
    // Only the described width drops to 4; an 8-pixel image must then be refused, not cropped.
    EXPECT_THROW(DecodeerBgr(jpeg, BgrBuffer{buf.data(), 4, 8, stride}), CodecFout);
}

// The kind of failure a call raises; nullopt when it raises none.
template <class F>
std::optional<CodecCode> FoutVan(F&& aanroep) {
    // Only CodecFout is turned into a value. An exception of another type passes through and fails
    // the calling test.
    try {
        aanroep();
    } catch (const CodecFout& e) {
        return e.Soort();
    }
    return std::nullopt;
}

TEST(Codec, EachFailureCarriesItsOwnCode) {
    const std::string jpeg = test::PatroonJpeg(8, 8);
    // 192 bytes are exactly 8 rows of 8 BGR pixels, so the buffer cases below turn on the width or
    // stride they describe.
    std::vector<std::uint8_t> buf(24 * 8);
    // Each row has to reach its own check. Cutting the JPEG just before the FF C0 frame marker
    // keeps its start and tables but leaves no size to read, hence GeenBeeld and not Bibliotheek.
    // The 20000x20000 buffer has a stride of 60000, exactly three bytes a pixel, so its
    // 400,000,000 pixels cause the refusal and not its stride.
    const struct {
        const char* naam;
        std::function<void()> aanroep;
        CodecCode code;
    } gevallen[] = {
        {"no JPEG at all", [] { LeesKop("geen jpeg"); }, CodecCode::Bibliotheek},
        {"tables without a frame", [&] { LeesKop(jpeg.substr(0, jpeg.find("\xFF\xC0"))); }, CodecCode::GeenBeeld},
        {"empty image", [] { Codeer(Beeld(), 90); }, CodecCode::GeenBeeld},
        {"empty BGR buffer", [] { CodeerBgr(BgrBuffer{}, 90); }, CodecCode::GeenBeeld},
        {"buffer narrower than the image", [&] { DecodeerBgr(jpeg, BgrBuffer{buf.data(), 4, 8, 24}); },
         CodecCode::BufferPastNiet},
        {"stride below three bytes a pixel", [&] { DecodeerBgr(jpeg, BgrBuffer{buf.data(), 8, 8, 20}); },
         CodecCode::BufferPastNiet},
        // Refused before a pixel is read, so one byte stands for the buffer.
        {"more pixels than the budget", [&] { CodeerBgr(BgrBuffer{buf.data(), 20000, 20000, 60000}, 90); },
         CodecCode::TeGroot},
    };
    for (const auto& g : gevallen) EXPECT_EQ(FoutVan(g.aanroep), g.code) << g.naam;
}

TEST(Codec, DamagedDataRaisesOrDecodesButNeverCrashes) {
    const std::string jpeg = test::PatroonJpeg(64, 48);
    // The cuts start with the empty prefix at n = 0 and then move through the file 7 bytes at a
    // time.
    for (std::size_t n = 0; n < jpeg.size(); n += 7) {
        try {
            const Beeld b = Decodeer(std::string_view(jpeg).substr(0, n));
            // The size comes from the frame header, so a prefix that decodes at all has the full
            // width, even when data for the lower rows is gone.
            EXPECT_EQ(b.breedte, 64);
        } catch (const CodecFout& e) {
            // A cut-off file is refused by the library, or ends before its frame.
            EXPECT_TRUE(e.Soort() == CodecCode::Bibliotheek || e.Soort() == CodecCode::GeenBeeld) << n << ": " << e.what();
        }
    }
}

TEST(Codec, LosslessTurnOnlyForWholeBlocks) {
    const std::string heel = test::PatroonJpeg(64, 48);  // 4:2:0, 16x16 blocks
    const auto gedraaid = DraaiVerliesloos(heel, Draai::Rechtsom);
    ASSERT_TRUE(gedraaid);
    EXPECT_EQ(LeesKop(*gedraaid).breedte, 48);
    // The same picture as turning the decoded pixels, up to the rounding of the decoder.
    const Beeld a = Decodeer(*gedraaid), b = DraaiBeeld(Decodeer(heel), Draai::Rechtsom);
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    // The bytes are promoted to int before the subtraction, so a negative difference does not
    // wrap. The sum divided by the number of bytes is the mean error per channel value.
    long verschil = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) verschil += std::abs(a.pixels[i] - b.pixels[i]);
    EXPECT_LT(verschil / static_cast<double>(a.pixels.size()), 2.0);
    // Counter-clockwise, the right edge becomes the top. At a width of 60 the last 16-pixel block
    // is partly filled, and JPEG can hold such a block only at the right or the bottom, so the
    // result is empty.
    EXPECT_FALSE(DraaiVerliesloos(test::PatroonJpeg(60, 48), Draai::Linksom));
    EXPECT_FALSE(DraaiVerliesloos("geen jpeg", Draai::Linksom));
}

TEST(Codec, LosslessTransformOfEveryOrientationEqualsMovingThePixels) {
    const std::string jpeg = test::PatroonJpeg(48, 32);  // whole 16x16 blocks both ways
    const Beeld bron = Decodeer(jpeg);
    // These are the EXIF orientation values; 5 to 8 exchange the sides, so 48x32 becomes 32x48.
    for (int o = 1; o <= 8; ++o) {
        const auto uit = TransformeerVerliesloos(jpeg, o);
        ASSERT_TRUE(uit) << o;
        const Beeld a = Decodeer(*uit), b = Orienteer(bron, o);
        // The sizes are asserted, not just expected, because the loop below indexes both pixel
        // arrays by the length of the first.
        ASSERT_EQ(a.breedte, DraaitKwart(o) ? 32 : 48) << o;
        ASSERT_EQ(a.breedte, b.breedte) << o;
        ASSERT_EQ(a.hoogte, b.hoogte) << o;
        long verschil = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) verschil += std::abs(a.pixels[i] - b.pixels[i]);
        EXPECT_LT(verschil / static_cast<double>(a.pixels.size()), 2.0) << o;
    }
    // A transpose never needs whole blocks; a mirror left-right needs them across.
    EXPECT_TRUE(TransformeerVerliesloos(test::PatroonJpeg(60, 44), 5));
    EXPECT_FALSE(TransformeerVerliesloos(test::PatroonJpeg(60, 48), 2));
}

using test::MetKopMaat;

TEST(Codec, ImagesBeyondThePixelBudgetAreRefusedBeforeAnythingIsAllocated) {
    // The product is 268435456, and a picture of exactly that many pixels is still accepted.
    EXPECT_EQ(GrootsteAantalPixels, 16384LL * 16384);
    const JpegKop grootste = LeesKop(MetKopMaat(16384, 16384));
    EXPECT_EQ(grootste.breedte, 16384);
    // The limit is on the product, not on a side: 32000 x 8192 is 262144000 pixels and passes
    // despite its width.
    EXPECT_EQ(LeesKop(MetKopMaat(32000, 8192)).breedte, 32000);
    // 16385x16384 is one column over the budget, and 65500x4100 is just over it at 268550000.
    // 65000x65000 is 4225000000, more than a signed 32-bit int holds, so the product must be
    // formed in a wider type.
    for (auto [b, h] : {std::pair{16385, 16384}, {20000, 20000}, {30000, 30000}, {65000, 65000}, {65500, 4100}}) {
        const std::string jpeg = MetKopMaat(b, h);
        try {
            LeesKop(jpeg);
            ADD_FAILURE() << b << "x" << h << " accepted";
        } catch (const CodecFout& e) {
            EXPECT_EQ(std::string(e.what()), "Image too large (" + std::to_string(b) + "x" + std::to_string(h) +
                                                 " pixels, at most 268435456)");
            EXPECT_EQ(e.Soort(), CodecCode::TeGroot);
        }
        // Without the check each of these would allocate the whole picture and decode it grey.
        EXPECT_THROW(Decodeer(jpeg), CodecFout) << b << "x" << h;
        EXPECT_THROW(DecodeerGeschaald(jpeg, 150, 150), CodecFout) << b << "x" << h;
        // The lossless transform refuses with an empty result where the decoders throw.
        EXPECT_FALSE(TransformeerVerliesloos(jpeg, 6)) << b << "x" << h;
    }
}

TEST(Codec, PixelTurns) {
    Beeld b(3, 2);
    // The red byte holds 10 * y + x, so a value names the pixel it came from: 12 is column 2 of
    // row 1.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) b.Rij(y)[3 * x] = static_cast<std::uint8_t>(10 * y + x);
    const Beeld l = DraaiBeeld(b, Draai::Linksom), r = DraaiBeeld(b, Draai::Rechtsom), h = DraaiBeeld(b, Draai::Halfrond);
    ASSERT_EQ(l.breedte, 2);
    ASSERT_EQ(l.hoogte, 3);
    EXPECT_EQ(l.Rij(2)[0], 0);   // (0,0) -> (0, W-1)
    EXPECT_EQ(l.Rij(0)[0], 2);   // (2,0) -> (0, 0)
    EXPECT_EQ(r.Rij(0)[3], 0);   // (0,0) -> (H-1, 0)
    EXPECT_EQ(r.Rij(2)[0], 12);  // (2,1) -> (0, 2)
    // A half turn sends (0,0) to (2,1), which is byte 6 of row 1.
    EXPECT_EQ(h.Rij(1)[6], 0);
    EXPECT_EQ(h.Rij(0)[0], 12);
}

TEST(Schalen, AreaAverageAndExactSize) {
    Beeld b(4, 2);
    // Columns 0..3 with values 0, 100, 200, 40 in both rows.
    const std::uint8_t waarden[] = {0, 100, 200, 40};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) b.Rij(y)[3 * x] = waarden[x];
    // Each target pixel is the mean of a 2x2 square: (0 + 100) / 2 = 50 and (200 + 40) / 2 = 120.
    const Beeld half = Schaal(b, 2, 1);
    ASSERT_EQ(half.breedte, 2);
    ASSERT_EQ(half.hoogte, 1);
    EXPECT_EQ(half.Rij(0)[0], 50);
    EXPECT_EQ(half.Rij(0)[3], 120);
    // A third: each target pixel covers 4/3 source pixels.
    const Beeld derde = Schaal(b, 3, 2);
    EXPECT_EQ(derde.Rij(0)[0], 25);   // (0 * 1 + 100 / 3) * 3/4
    EXPECT_EQ(derde.Rij(0)[3], 150);  // (100 * 2/3 + 200 * 2/3) * 3/4
    const Beeld groter = Schaal(b, 8, 4);
    EXPECT_EQ(groter.breedte, 8);
    EXPECT_EQ(groter.Rij(3)[0], 0);
    // A target side of zero gives an empty image instead of an exception.
    EXPECT_TRUE(Schaal(b, 0, 3).Leeg());
}

}  // namespace
}  // namespace velmora::imaging
