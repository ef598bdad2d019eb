// Tests of the IJL engine: the bitmap, nearest-pixel thumbnails, quarter turns and their failures.
#include "imaging/ImgEdit.h"

#include <gtest/gtest.h>

#include <cstring>

#include "TestMap.h"
#include "imaging/Codec.h"
#include "imaging/Metadata.h"
#include "imaging/mIntelJPEGLibrary.h"
#include "platform/Bestanden.h"

namespace velmora::imaging {
namespace {

using test::GeorienteerdeFoto;
using test::Hoeken;
using test::Opname;
using test::PatroonJpeg;
using test::TijdelijkeStation;
namespace fs = std::filesystem;

// The casts keep only the low byte, so a coordinate from 256 on wraps round: x = 300 gives blue
// 44. Points that lie exactly 256 apart share a colour, but a sampling error of a few pixels still
// shows.
Bgr Kleur(long x, long y) { return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7}; }

// A bitmap whose pixel (x, y) holds x and y in its blue and green bytes.
void VulGenummerd(cDIBSection& dib, long w, long h) {
    // A fatal assertion only returns from the function it stands in, and that function must return
    // void. When Create fails here the failure is recorded, but the calling test goes on.
    ASSERT_TRUE(dib.Create(w, h));
    for (long y = 0; y < h; ++y)
        for (long x = 0; x < w; ++x) dib.SetPixel(x, y, Kleur(x, y));
}

TEST(cDIBSection, StrideHeaderAndBottomUpRows) {
    // Each scan line takes 3 bytes per pixel, rounded up to a multiple of four: width 5 needs 15
    // bytes and gets 16, width 2 needs 6 and gets 8, and width 4 needs exactly 12.
    for (auto [w, stride] : {std::pair{1L, 4L}, {4L, 12L}, {5L, 16L}, {2L, 8L}, {3L, 12L}}) {
        cDIBSection dib;
        ASSERT_TRUE(dib.Create(w, 3));
        EXPECT_EQ(dib.BytesPerScanLine(), stride) << "width " << w;
        EXPECT_EQ(dib.Kop().biSizeImage, static_cast<std::uint32_t>(3 * stride));
        EXPECT_EQ(dib.Kop().biSize, 40u);
        EXPECT_EQ(dib.Kop().biBitCount, 24);
        EXPECT_EQ(dib.Kop().biPlanes, 1);
        // In a bitmap header a positive height means that the rows are stored bottom-up.
        EXPECT_GT(dib.Kop().biHeight, 0);
    }
    // The top row is the last in memory; pixels are blue, green, red.
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(5, 2));
    dib.SetPixel(1, 0, Bgr{10, 20, 30});
    // Width 5 gives a stride of 16, so with two rows the top one starts at byte 16. Pixel x = 1
    // then takes bytes 3 to 5 of that row.
    const std::uint8_t* bovenste = dib.DIBSectionBitsPtr() + 16;
    EXPECT_EQ(bovenste[3], 10);
    EXPECT_EQ(bovenste[4], 20);
    EXPECT_EQ(bovenste[5], 30);
    // A refused Create must also drop the 5 x 2 bitmap that was there: the width goes to 0 and the
    // pixel pointer to null.
    EXPECT_FALSE(dib.Create(0, 5));
    EXPECT_EQ(dib.Width(), 0);
    EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
}

TEST(IJLPixels, NearestPixelSampling) {
    cDIBSection bron, doel;
    VulGenummerd(bron, 400, 300);
    const ThumbMaat m = BepaalThumbMaat(400, 300);
    ASSERT_EQ(m.deler, 3);
    ASSERT_TRUE(doel.Create(m.breedte, m.hoogte));
    BemonsterDib(bron, doel, m.deler);
    EXPECT_EQ(doel.Width(), 133);
    EXPECT_EQ(doel.Height(), 100);
    EXPECT_EQ(doel.GetPixel(10, 20), bron.GetPixel(30, 60));
    // The last sample is taken at 3 * 132 = 396 and 3 * 99 = 297, which is still inside the source
    // of 400 x 300.
    for (long y = 0; y < 100; ++y)
        for (long x = 0; x < 133; ++x) ASSERT_EQ(doel.GetPixel(x, y), bron.GetPixel(3 * x, 3 * y)) << x << "," << y;
}

TEST(IJLPixels, QuarterTurns) {
    cDIBSection bron;
    VulGenummerd(bron, 4, 2);
    cDIBSection links, rechts;
    // The target gets its turned size beforehand, 4 x 2 becoming 2 x 4; DraaiDib is only told the
    // direction.
    ASSERT_TRUE(links.Create(2, 4));
    ASSERT_TRUE(rechts.Create(2, 4));
    DraaiDib(bron, links, true);
    DraaiDib(bron, rechts, false);
    // Counter-clockwise, the top left pixel goes to the bottom left and the top right one to the
    // top left. Clockwise, the top left goes to the top right and the bottom right to the bottom
    // left.
    EXPECT_EQ(links.GetPixel(0, 3), bron.GetPixel(0, 0));
    EXPECT_EQ(links.GetPixel(0, 0), bron.GetPixel(3, 0));
    EXPECT_EQ(rechts.GetPixel(1, 0), bron.GetPixel(0, 0));
    EXPECT_EQ(rechts.GetPixel(0, 3), bron.GetPixel(3, 1));

    // Four turns either way give the same pixels back.
    for (bool richting : {true, false}) {
        cDIBSection a, b;
        // With 5 x 3 the stride changes at every turn, 16 bytes for width 5 and 12 for width 3, so
        // a mix-up of the two sizes shows.
        VulGenummerd(a, 5, 3);
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(b.Create(a.Height(), a.Width()));
            DraaiDib(a, b, richting);
            ASSERT_TRUE(a.Create(b.Width(), b.Height()));
            // The whole buffer can be copied in one go, padding included, because a has just been
            // created with the size of b and so has the same stride.
            std::memcpy(a.DIBSectionBitsPtr(), b.DIBSectionBitsPtr(), b.Kop().biSizeImage);
        }
        for (long y = 0; y < 3; ++y)
            for (long x = 0; x < 5; ++x) EXPECT_EQ(a.GetPixel(x, y), Kleur(x, y));
    }
}

TEST(IJLPixels, SamplingThroughAnOrientationEqualsSamplingTheUprightCopy) {
    cDIBSection bron;
    VulGenummerd(bron, 200, 120);
    for (int o = 1; o <= 8; ++o) {
        cDIBSection recht, verwacht, doel;
        // The upright copy of a photo stored as 200 x 120 measures 120 x 200 for the orientations
        // that swap the sides, 5 to 8.
        ASSERT_TRUE(DraaitKwart(o) ? recht.Create(120, 200) : recht.Create(200, 120));
        OrienteerDib(bron, recht, o);
        const ThumbMaat m = BepaalThumbMaat(recht.Width(), recht.Height());
        ASSERT_TRUE(verwacht.Create(m.breedte, m.hoogte));
        ASSERT_TRUE(doel.Create(m.breedte, m.hoogte));
        BemonsterDib(recht, verwacht, m.deler);
        // The size and factor come from the upright picture, while the pixels are read from the
        // stored one through orientation o.
        BemonsterDib(bron, doel, m.deler, o);
        // Thumbnails 100 or 60 pixels wide have rows of 300 or 180 bytes, which need no padding,
        // so this compares picture bytes only.
        ASSERT_EQ(std::memcmp(doel.DIBSectionBitsPtr(), verwacht.DIBSectionBitsPtr(), doel.Kop().biSizeImage), 0) << o;
    }
}

class IJLTest : public ::testing::Test {
protected:
    // The hook outlives a test. FaalElkeStap can return early on a fatal assertion and leave one
    // behind that refers to its own local variables.
    void TearDown() override { platform::ZetFoutHaak(nullptr); }
    TijdelijkeStation map_;
};

TEST_F(IJLTest, ReadDecodesUprightIntoTheBitmap) {
    Beeld beeld(3, 2);
    // Top row red, bottom row blue: a lossless-enough picture at quality 100 without subsampling.
    for (int x = 0; x < 3; ++x) {
        // Beeld stores red first and the bitmap blue first, so this test also catches swapped
        // channels and flipped rows.
        beeld.Rij(0)[3 * x] = 255;
        beeld.Rij(1)[3 * x + 2] = 255;
    }
    map_.Schrijf("a.jpg", Codeer(beeld, 100, Subsampling::S444));
    cDIBSection dib;
    ASSERT_TRUE(IJLLeesJPG(dib, "T:\\a.jpg"));
    EXPECT_GT(dib.GetPixel(1, 0).r, 240);
    EXPECT_LT(dib.GetPixel(1, 0).b, 15);
    EXPECT_GT(dib.GetPixel(1, 1).b, 240);
    EXPECT_LT(dib.GetPixel(1, 1).r, 15);
}

TEST_F(IJLTest, ThumbnailOfSmallPhotoIsAPixelCopy) {
    map_.Schrijf("a.jpg", PatroonJpeg(150, 150));
    IJLMaakThumb("T:\\a.jpg", "T:\\a_tn.jpg");
    cDIBSection foto, thumb;
    ASSERT_TRUE(IJLLeesJPG(foto, "T:\\a.jpg"));
    ASSERT_TRUE(IJLLeesJPG(thumb, "T:\\a_tn.jpg"));
    ASSERT_EQ(thumb.Width(), 150);
    ASSERT_EQ(thumb.Height(), 150);
    // Re-encoded at quality 90: close to the photo everywhere.
    long verschil = 0;
    // Only green is compared. The total is divided as a whole number, so the check passes while
    // the sum over 22500 pixels stays under 90000.
    for (long y = 0; y < 150; ++y)
        for (long x = 0; x < 150; ++x) verschil += std::abs(foto.GetPixel(x, y).g - thumb.GetPixel(x, y).g);
    EXPECT_LT(verschil / (150 * 150), 4);
}

TEST_F(IJLTest, UnreadablePhotoGivesTwoMessagesAndLeavesNoThumbnail) {
    map_.Schrijf("a.jpg", "geen jpeg");
    // A valid older thumbnail is put in place first, so that the last check proves it was removed
    // and not merely never made.
    map_.Schrijf("a_tn.jpg", PatroonJpeg(20, 20));
    Opname o;
    IJLMaakThumb("T:\\a.jpg", "T:\\a_tn.jpg");
    EXPECT_EQ(o.regels, (std::vector<std::string>{
                            "melding: Failed to read JPG",
                            "log: Aanmaken (IJL) thumbnail T:\\a_tn.jpg...",
                            "log: Failed to save to JPG 2",
                            "melding: Fout 26001 tijdens aanmaken IJL thumbnail.(Failed to save to JPG 2)",
                        }));
    EXPECT_FALSE(map_.Bestaat("a_tn.jpg"));
}

TEST_F(IJLTest, ReadOnlyThumbnailCannotBeReplaced) {
    map_.Schrijf("a.jpg", PatroonJpeg(300, 200));
    map_.Schrijf("a_tn.jpg", "oud");
    fs::permissions(map_.Host("a_tn.jpg"), fs::perms::owner_read);
    Opname o;
    IJLMaakThumb("T:\\a.jpg", "T:\\a_tn.jpg");
    // Stops the test when there is no message, because the next line takes the first element.
    ASSERT_EQ(o.Meldingen().size(), 1u);
    EXPECT_TRUE(o.Meldingen()[0].starts_with("Fout 75 tijdens aanmaken IJL thumbnail.(")) << o.Meldingen()[0];
    EXPECT_EQ(map_.Lees("a_tn.jpg"), "oud");
}

TEST_F(IJLTest, ReplacedThumbnailKeepsItsTimes) {
    map_.Schrijf("a.jpg", PatroonJpeg(300, 200));
    map_.Schrijf("a_tn.jpg", "oud");
    const platform::Tijdstip vroeger = platform::VanLokaal(platform::DatumTijd{2024, 5, 1, 12, 0, 0});
    platform::ZetTijden("T:\\a_tn.jpg", {vroeger, vroeger, vroeger});
    // The time is read back and checked before the thumbnail is made, so that the final comparison
    // cannot pass on a time that was never set.
    const auto tijden = platform::LeesTijden("T:\\a_tn.jpg");
    ASSERT_EQ(tijden.gewijzigd, vroeger);
    IJLMaakThumb("T:\\a.jpg", "T:\\a_tn.jpg");
    // Without this check a thumbnail that was simply left alone would pass the time check too.
    EXPECT_NE(map_.Lees("a_tn.jpg"), "oud");
    EXPECT_EQ(platform::LeesTijden("T:\\a_tn.jpg").gewijzigd, tijden.gewijzigd);
}

TEST_F(IJLTest, RotationTurnsThePhoto) {
    map_.Schrijf("zee.jpg", PatroonJpeg(64, 32));
    Opname o;
    // The last argument asks for a backup first; here there is none. The sides of 64 x 32 differ,
    // so the header alone shows the quarter turn.
    IJLRoteerImg("T:\\zee.jpg", "linksom", false);
    EXPECT_TRUE(o.regels.empty());
    const JpegKop kop = LeesKop(map_.Lees("zee.jpg"));
    EXPECT_EQ(kop.breedte, 32);
    EXPECT_EQ(kop.hoogte, 64);
    EXPECT_FALSE(map_.Bestaat("zee.jpg_tmp"));
}

TEST_F(IJLTest, BackupFailureRefusesRotation) {
    const std::string foto = PatroonJpeg(64, 32);
    map_.Schrijf("zee.jpg", foto);
    // A file with the name of the backup folder stands in its way, so the folder cannot be made.
    map_.Schrijf("Backup", "een bestand");
    Opname o;
    IJLRoteerImg("T:\\zee.jpg", "rechtsom", true);
    EXPECT_EQ(o.Meldingen(), std::vector<std::string>{"Fout 26002 tijdens roteren foto.(Error creating backup.)"});
    EXPECT_EQ(map_.Lees("zee.jpg"), foto);
}

TEST_F(IJLTest, NoFailingStepLosesThePhoto) {
    // With the backup switched on, its file operations are among the steps that fail in turn. The
    // last argument names the temporary file that is cleared before each round.
    test::FaalElkeStap(map_, [] { IJLRoteerImg("T:\\zee.jpg", "linksom", true); }, "zee.jpg_tmp");
}

TEST_F(IJLTest, PhotoBeyondThePixelBudgetIsReportedAsUnreadable) {
    // A header claiming 20000 x 20000 pixels (a bitmap of 1.2 GB) in front of a small photo's data.
    const std::string foto = test::MetKopMaat(20000, 20000);
    map_.Schrijf("zee.jpg", foto);
    Opname o;
    IJLMaakThumb("T:\\zee.jpg", "T:\\zee_tn.jpg");
    IJLRoteerImg("T:\\zee.jpg", "linksom", false);
    // The first four lines come from the thumbnail, the last from the rotation, which stops after
    // the one message.
    EXPECT_EQ(o.regels, (std::vector<std::string>{
                            "melding: Failed to read JPG",
                            "log: Aanmaken (IJL) thumbnail T:\\zee_tn.jpg...",
                            "log: Failed to save to JPG 2",
                            "melding: Fout 26001 tijdens aanmaken IJL thumbnail.(Failed to save to JPG 2)",
                            "melding: Failed to read JPG",
                        }));
    EXPECT_FALSE(map_.Bestaat("zee_tn.jpg"));
    EXPECT_EQ(map_.Lees("zee.jpg"), foto);
}

}  // namespace
}  // namespace velmora::imaging
