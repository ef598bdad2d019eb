// Tests of the GDI+ engine: thumbnails, lossless and re-encoded quarter turns, resizing, and that
// no failing step loses the photo.
#include "imaging/GdiEdit.h"

#include <gtest/gtest.h>

#include "TestMap.h"
#include "imaging/Codec.h"
#include "imaging/Metadata.h"

namespace velmora::imaging {
namespace {

using test::GeorienteerdeFoto;
using test::Hoeken;
using test::Opname;
using test::PatroonJpeg;
using test::TijdelijkeStation;

class GdiTest : public ::testing::Test {
protected:
    // A fault hook left in place would make file steps of the next test fail.
    void TearDown() override { platform::ZetFoutHaak(nullptr); }
    // Reads the size from the file on disk, so it shows what an operation really wrote.
    JpegKop Kop(const std::string& naam) { return LeesKop(map_.Lees(naam)); }
    TijdelijkeStation map_;
};

// Both sides shrink by about 27, so a thumbnail pixel covers more than one 16-pixel square and
// mixes its light and dark values. Picking single source pixels instead of averaging would show
// the squares again.
TEST_F(GdiTest, ThumbnailHasTheExactSizeOfTheRuleAndTheAverageColours) {
    map_.Schrijf("groot.jpg", PatroonJpeg(4000, 3000));
    Opname o;
    GDIMaakThumb("T:\\groot.jpg", "T:\\groot_tn.jpg");
    EXPECT_EQ(o.regels, std::vector<std::string>{"log: Aanmaken (GDI) thumbnail T:\\groot_tn.jpg..."});
    const Beeld thumb = Decodeer(map_.Lees("groot_tn.jpg"));
    ASSERT_EQ(thumb.breedte, 148);
    ASSERT_EQ(thumb.hoogte, 111);
    // The checkerboard of 16-pixel squares averages out to the middle of its two values.
    long som = 0;
    // Sums the blue byte over 90 rows and 130 columns, leaving out the border; the divisor below
    // has to match these bounds.
    for (int y = 10; y < 100; ++y)
        for (int x = 10; x < 140; ++x) som += thumb.Rij(y)[3 * x + 2];
    EXPECT_NEAR(som / (90.0 * 130.0), 120.0, 6.0);
}

// A photo that cannot be decoded is passed over quietly: the starting line is logged, but no
// message is shown and no file is written.
TEST_F(GdiTest, UnreadablePhotoGetsNoThumbnailAndRaisesNothing) {
    map_.Schrijf("kapot.jpg", "geen jpeg");
    Opname o;
    EXPECT_NO_THROW(GDIMaakThumb("T:\\kapot.jpg", "T:\\kapot_tn.jpg"));
    EXPECT_EQ(o.regels, std::vector<std::string>{"log: Aanmaken (GDI) thumbnail T:\\kapot_tn.jpg..."});
    EXPECT_FALSE(map_.Bestaat("kapot_tn.jpg"));
}

// GDIVoltooiThumb receives a prepared result that already holds an error. It logs and shows the
// original error 7, then throws 26002 with its own text, so the caller sees the general failure
// and the user the cause.
TEST_F(GdiTest, ErrorIsLoggedShownAndPassedOnAsErrorCreatingThumbnail) {
    for (bool voorLog : {true, false}) {
        ThumbVoorbereiding v;
        v.fout = platform::VbFout(platform::FoutOnvoldoendeGeheugen);
        v.foutVoorLog = voorLog;
        Opname o;
        try {
            GDIVoltooiThumb("T:\\a_tn.jpg", v);
            ADD_FAILURE() << "no error passed on";
        } catch (const platform::VbFout& e) {
            EXPECT_EQ(e.Nummer(), 26002);
            EXPECT_EQ(e.Beschrijving(), "Error creating thumbnail.");
            EXPECT_EQ(e.Bron(), "Velmora.GDIMaakThumb");
        }
        std::vector<std::string> verwacht = {"log: Error: Onvoldoende geheugen",
                                             "melding: Fout 7 tijdens aanmaken GDI thumbnail.\r\n(Onvoldoende geheugen)"};
        // foutVoorLog tells that the error came before the starting line was due. Only when it is
        // false does that line come first, ahead of the error.
        if (!voorLog) verwacht.insert(verwacht.begin(), "log: Aanmaken (GDI) thumbnail T:\\a_tn.jpg...");
        EXPECT_EQ(o.regels, verwacht);
    }
}

// 64x48 is whole 16x16 blocks, so the turns can move the coded blocks without encoding them again.
// After four turns the pixels must be identical, not just close; re-encoding would add loss each
// time.
TEST_F(GdiTest, FourLosslessQuarterTurnsGiveThePhotoBack) {
    map_.Schrijf("zee.jpg", PatroonJpeg(64, 48, 1));
    const Beeld voor = Decodeer(map_.Lees("zee.jpg"));
    // The capital in "Rechtsom" shows that the direction is accepted in that spelling too.
    for (const char* richting : {"linksom", "Rechtsom"}) {
        for (int i = 0; i < 4; ++i) {
            Opname o;
            GDIRoteerImg("T:\\zee.jpg", richting, false);
            // The first line is read only when the assertion fails, and then the list is not
            // empty.
            ASSERT_TRUE(o.regels.empty()) << o.regels[0];
            // After the first and third turn (i = 0 and 2) the sides are exchanged, so the width
            // is 48.
            EXPECT_EQ(Kop("zee.jpg").breedte, i % 2 == 0 ? 48 : 64);
            EXPECT_FALSE(map_.Bestaat("zee_tmp.jpg"));
        }
        EXPECT_EQ(Decodeer(map_.Lees("zee.jpg")).pixels, voor.pixels) << richting;
    }
}

TEST_F(GdiTest, QuarterTurnOfAnOddSizeIsReencodedWithTheRightMapping) {
    Beeld beeld(20, 10);  // not whole 16x16 blocks: no lossless turn
    // Counter-clockwise, column x becomes row 19 - x. The red columns 0 to 4 therefore land in
    // rows 15 to 19: row 18 comes from column 1 and is red, row 2 comes from column 17 and is not.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) beeld.Rij(y)[3 * x] = x < 5 ? 255 : 0;  // left quarter red
    map_.Schrijf("zee.jpg", Codeer(beeld, 100, Subsampling::S444));
    GDIRoteerImg("T:\\zee.jpg", "linksom", false);
    const Beeld na = Decodeer(map_.Lees("zee.jpg"));
    ASSERT_EQ(na.breedte, 10);
    ASSERT_EQ(na.hoogte, 20);
    // Counter-clockwise: the left side of the photo is now its bottom.
    EXPECT_GT(na.Rij(18)[3 * 5], 200);
    EXPECT_LT(na.Rij(2)[3 * 5], 50);
    // Re-encoding keeps the chroma layout of the source instead of falling back to a coarser one.
    EXPECT_EQ(LeesKop(map_.Lees("zee.jpg")).subsampling, Subsampling::S444);
}

// The second turn starts from a photo that has already been turned. If it wrote its own backup,
// the original would be lost.
TEST_F(GdiTest, SecondRotationKeepsTheFirstBackup) {
    const std::string origineel = PatroonJpeg(64, 48);
    map_.Schrijf("zee.jpg", origineel);
    GDIRoteerImg("T:\\zee.jpg", "linksom", true);
    GDIRoteerImg("T:\\zee.jpg", "linksom", true);
    EXPECT_EQ(map_.Lees("Backup/zee.jpg"), origineel);
    // Two quarter turns bring the width back to 64, which shows that the second one was carried
    // out as well.
    EXPECT_EQ(Kop("zee.jpg").breedte, 64);
    EXPECT_NE(map_.Lees("zee.jpg"), origineel);
}

// A plain file named Backup blocks the folder of that name. Without a backup neither operation may
// go on, so both report the error and the photo keeps its bytes.
TEST_F(GdiTest, FileNamedBackupRefusesRotationAndResize) {
    const std::string origineel = PatroonJpeg(64, 48);
    map_.Schrijf("zee.jpg", origineel);
    map_.Schrijf("Backup", "in de weg");
    Opname o;
    GDIRoteerImg("T:\\zee.jpg", "linksom", true);
    GDIVerkleinImg("T:\\zee.jpg", 32, 24, 0, true);
    EXPECT_EQ(o.Meldingen(), (std::vector<std::string>{
                                 "Fout 26002 tijdens roteren foto (GDI).\r\n(Error creating backup.)",
                                 "Fout 26002 tijdens verkleinen foto (GDI).\r\n(Error creating backup.)"}));
    EXPECT_EQ(map_.Lees("zee.jpg"), origineel);
}

TEST_F(GdiTest, ResizeGivesExactlyTheAskedSize) {
    map_.Schrijf("zee.jpg", PatroonJpeg(1600, 1200));
    GDIVerkleinImg("T:\\zee.jpg", 800, 600, 1, false);
    EXPECT_EQ(Kop("zee.jpg").breedte, 800);
    EXPECT_EQ(Kop("zee.jpg").hoogte, 600);
    // This starts from the 800x600 result of the previous call. The size asked for is taken
    // literally, without keeping the proportions.
    GDIVerkleinImg("T:\\zee.jpg", 300, 300, 2, false);  // distorted, as asked
    EXPECT_EQ(Kop("zee.jpg").breedte, 300);
    EXPECT_EQ(Kop("zee.jpg").hoogte, 300);
    EXPECT_FALSE(map_.Bestaat("zee_tmp.jpg"));
}

// Choice 0 gives the largest file and 2 the smallest. The photo is written again for each choice,
// so all three start from the same pixels and not from an earlier result.
TEST_F(GdiTest, QualityChoicesOrderTheFileSizes) {
    std::size_t grootte[3];
    for (int keuze = 0; keuze < 3; ++keuze) {
        map_.Schrijf("zee.jpg", PatroonJpeg(640, 480));
        GDIVerkleinImg("T:\\zee.jpg", 320, 240, keuze, false);
        grootte[keuze] = map_.Lees("zee.jpg").size();
    }
    EXPECT_GT(grootte[0], grootte[1]);
    EXPECT_GT(grootte[1], grootte[2]);
}

TEST_F(GdiTest, TemporaryFileName) {
    EXPECT_EQ(GDITijdelijkPad("D:\\album\\zee.jpg"), "D:\\album\\zee_tmp.jpg");
    EXPECT_EQ(GDITijdelijkPad("D:\\al.jpg\\a.jpg.jpg"), "D:\\al.jpg\\a_tmp.jpg_tmp.jpg");
    EXPECT_EQ(GDITijdelijkPad("D:\\album\\ZEE.JPG"), "D:\\album\\ZEE.JPG_tmp.jpg");
}

// The temporary file is called ZEE.JPG_tmp.jpg here, yet the turned photo must end up under its
// own upper-case name.
TEST_F(GdiTest, UpperCaseNameIsRotatedWithoutLoss) {
    map_.Schrijf("ZEE.JPG", PatroonJpeg(64, 48));
    Opname o;
    GDIRoteerImg("T:\\ZEE.JPG", "rechtsom", false);
    EXPECT_TRUE(o.regels.empty());
    EXPECT_EQ(Kop("ZEE.JPG").breedte, 48);
}

// Unlike a thumbnail, a rotation that cannot read its photo tells the user, and it leaves no
// temporary file behind.
TEST_F(GdiTest, UnreadablePhotoIsReportedAndLeftAlone) {
    map_.Schrijf("zee.jpg", "geen jpeg");
    Opname o;
    GDIRoteerImg("T:\\zee.jpg", "linksom", false);
    EXPECT_EQ(o.Meldingen(), std::vector<std::string>{"Fout 26001 tijdens roteren foto (GDI).\r\n(Error saving image.)"});
    EXPECT_EQ(map_.Lees("zee.jpg"), "geen jpeg");
    EXPECT_FALSE(map_.Bestaat("zee_tmp.jpg"));
}

// The last argument is the temporary name that GDITijdelijkPad forms for zee.jpg.
TEST_F(GdiTest, NoFailingStepOfARotationLosesThePhoto) {
    test::FaalElkeStap(map_, [] { GDIRoteerImg("T:\\zee.jpg", "linksom", true); }, "zee_tmp.jpg");
}

TEST_F(GdiTest, NoFailingStepOfAResizeLosesThePhoto) {
    // A resize to the turned size keeps the area; FaalElkeStap recognises it as "rotated".
    test::FaalElkeStap(map_, [] { GDIVerkleinImg("T:\\zee.jpg", 32, 64, 0, true); }, "zee_tmp.jpg");
}

// Every metadata value of the test photos is still there.
void VerwachtMetadata(const std::string& jpeg, const std::string& waar) {
    // The expected text may be part of a longer value, so it is searched for, not compared.
    for (const auto& [sleutel, waarde] : test::FotoMetadata())
        EXPECT_NE(LeesMetadataWaarde(jpeg, sleutel).find(waarde), std::string::npos) << waar << ": " << sleutel;
}

// The size asked for refers to the photo as a viewer shows it. The pixels are stored upright
// afterwards, so the orientation has to become 1; keeping the old value would make a viewer turn
// them again. The recorded width must follow the new size too.
TEST_F(GdiTest, ResizeScalesThePhotoAsShownAndKeepsItsMetadata) {
    for (int o = 1; o <= 8; ++o) {
        map_.Schrijf("zee.jpg", GeorienteerdeFoto(o, 320, 160));
        Opname opname;
        GDIVerkleinImg("T:\\zee.jpg", 160, 80, 0, false);
        EXPECT_TRUE(opname.regels.empty()) << o;
        const std::string uit = map_.Lees("zee.jpg");
        const Beeld beeld = Decodeer(uit);
        EXPECT_EQ(beeld.breedte, 160) << o;
        EXPECT_EQ(beeld.hoogte, 80) << o;
        EXPECT_EQ(Hoeken(beeld), "RGWB") << o;
        EXPECT_EQ(LeesMetadataWaarde(uit, "Exif.Image.Orientation"), "1") << o;
        EXPECT_EQ(LeesMetadataWaarde(uit, "Exif.Photo.PixelXDimension"), "160") << o;
        VerwachtMetadata(uit, "orientation " + std::to_string(o));
    }
}

TEST_F(GdiTest, PhotoBeyondThePixelBudgetGetsNoThumbnailAndIsNotTurned) {
    // A header claiming 20000 x 20000 pixels in front of the data of a small photo.
    const std::string foto = test::MetKopMaat(20000, 20000);
    map_.Schrijf("zee.jpg", foto);
    Opname o;
    // The thumbnail step skips such a photo with only its log line, while the rotation and the
    // resize each show error 26001.
    GDIMaakThumb("T:\\zee.jpg", "T:\\zee_tn.jpg");
    EXPECT_FALSE(map_.Bestaat("zee_tn.jpg"));
    GDIRoteerImg("T:\\zee.jpg", "linksom", false);
    GDIVerkleinImg("T:\\zee.jpg", 800, 800, 0, false);
    EXPECT_EQ(o.regels, (std::vector<std::string>{
                            "log: Aanmaken (GDI) thumbnail T:\\zee_tn.jpg...",
                            "melding: Fout 26001 tijdens roteren foto (GDI).\r\n(Error saving image.)",
                            "melding: Fout 26001 tijdens verkleinen foto (GDI).\r\n(Error saving image.)",
                        }));
    EXPECT_EQ(map_.Lees("zee.jpg"), foto);
}

// The budget holds for the result as well as for the source: 32767 x 32767 is 1073676289 pixels,
// about four times the limit, though the photo itself has only 3072.
TEST_F(GdiTest, ResizeToMoreThanThePixelBudgetIsRefused) {
    const std::string foto = PatroonJpeg(64, 48);
    map_.Schrijf("zee.jpg", foto);
    Opname o;
    GDIVerkleinImg("T:\\zee.jpg", 32767, 32767, 0, false);
    EXPECT_EQ(o.Meldingen(), std::vector<std::string>{"Fout 26001 tijdens verkleinen foto (GDI).\r\n(Error saving image.)"});
    EXPECT_EQ(map_.Lees("zee.jpg"), foto);
}

}  // namespace
}  // namespace velmora::imaging
