// Previews made ahead: the same picture as one made at once, never one of a file that changed.
#include <gtest/gtest.h>

#include "TestHulp.h"
#include "app/Voorbeeldvoorraad.h"
#include "imaging/TestMap.h"
#include "platform/Bestanden.h"

namespace velmora::app {
namespace {

using test::SchrijfHost;

// Prepares previews in the background from JPEG files on a temporary station T: and compares them
// with previews made at once. Wens hands over the list of wanted photos, WachtTotKlaar waits for
// the work to end, and Neem takes a finished preview out. Neem gets the length and write time read
// from disk just before, which is how a changed file shows. A test waits before it asks, or a
// missing result could simply mean that the preview was not ready yet.
class VoorraadTest : public ::testing::Test {
protected:
    VoorbeeldVraag Vraag(const std::string& naam) { return {t.Pad(naam), 321, 233, 1.0}; }
    // Reads both values anew from disk, so call it after the last write to the file whose state is
    // wanted.
    std::pair<std::int64_t, std::int64_t> Stand(const std::string& naam) {
        return {platform::Lengte(t.Pad(naam)), platform::LeesTijden(t.Pad(naam)).gewijzigd};
    }
    test::TijdelijkeStation t{'T'};
};

TEST_F(VoorraadTest, APreviewMadeAheadIsTheOneMadeAtOnceAndIsTakenOnce) {
    SchrijfHost(t.Host("a.jpg"), imaging::test::GeorienteerdeFoto(6, 800, 600, false));
    SchrijfHost(t.Host("b.jpg"), imaging::test::PatroonJpeg(640, 960));
    Voorbeeldvoorraad voorraad;
    voorraad.Wens({Vraag("a.jpg"), Vraag("b.jpg")});
    voorraad.WachtTotKlaar();
    // Both previews come from one Wens call, so this also shows that taking the first leaves the
    // second in place.
    for (const char* naam : {"a.jpg", "b.jpg"}) {
        SCOPED_TRACE(naam);
        const auto [lengte, gewijzigd] = Stand(naam);
        const auto vooraf = voorraad.Neem(Vraag(naam), lengte, gewijzigd);
        ASSERT_TRUE(vooraf);
        const Voorbeeld nu = MaakVoorbeeld(Vraag(naam));
        EXPECT_EQ(vooraf->afmetingen, nu.afmetingen);
        EXPECT_EQ(vooraf->maat.beeldBreedte, nu.maat.beeldBreedte);
        EXPECT_EQ(vooraf->maat.beeldHoogte, nu.maat.beeldHoogte);
        // A plain comparison inside EXPECT_TRUE keeps a failure from printing the whole pixel
        // buffer.
        EXPECT_TRUE(vooraf->beeld.pixels == nu.beeld.pixels);
        // The first Neem took the preview out, so the same question with the same file state now
        // finds nothing.
        EXPECT_FALSE(voorraad.Neem(Vraag(naam), lengte, gewijzigd));
    }
    const Voorbeeld a = MaakVoorbeeld(Vraag("a.jpg"));
    EXPECT_EQ(a.afmetingen, "800x600!");  // with EXIF the frame header lies late
    EXPECT_EQ(imaging::test::Hoeken(a.beeld), "RGWB");
}

TEST_F(VoorraadTest, APreviewOfAFileChangedSinceIsNotUsed) {
    SchrijfHost(t.Host("a.jpg"), imaging::test::PatroonJpeg(400, 300, 1));
    Voorbeeldvoorraad voorraad;
    voorraad.Wens({Vraag("a.jpg")});
    voorraad.WachtTotKlaar();
    const auto [lengte, gewijzigd] = Stand("a.jpg");
    // Unchanged, it would be used.
    ASSERT_TRUE(voorraad.Neem(Vraag("a.jpg"), lengte, gewijzigd));
    // The successful Neem above used up the preview; without a second request the last check would
    // pass for the wrong reason.
    voorraad.Wens({Vraag("a.jpg")});
    voorraad.WachtTotKlaar();
    // Rewritten after it was made ahead (turned, say), with another write time.
    auto tijden = platform::LeesTijden(t.Pad("a.jpg"));
    SchrijfHost(t.Host("a.jpg"), imaging::test::PatroonJpeg(300, 400, 1));
    // Counted from the time read before the rewrite, so the new write time differs even when both
    // writes fall within one clock step.
    tijden.gewijzigd += 1000000000;
    platform::ZetTijden(t.Pad("a.jpg"), tijden);
    const auto [nieuweLengte, nieuwGewijzigd] = Stand("a.jpg");
    ASSERT_NE(nieuwGewijzigd, gewijzigd);
    // These values are right for the file on disk but not for the preview, which was made from the
    // earlier content.
    EXPECT_FALSE(voorraad.Neem(Vraag("a.jpg"), nieuweLengte, nieuwGewijzigd));
}

TEST_F(VoorraadTest, UnwantedAndUnreadablePhotosGiveNothing) {
    SchrijfHost(t.Host("a.jpg"), imaging::test::PatroonJpeg(400, 300));
    SchrijfHost(t.Host("kapot.jpg"), "geen jpeg");
    Voorbeeldvoorraad voorraad;
    voorraad.Wens({Vraag("kapot.jpg")});
    voorraad.WachtTotKlaar();
    const auto [kl, kg] = Stand("kapot.jpg");
    EXPECT_FALSE(voorraad.Neem(Vraag("kapot.jpg"), kl, kg));
    // In the background the failure stays silent, while a direct call reports it: CodecFout for
    // content that is no JPEG, VbFout for a file that is not there.
    EXPECT_THROW(MaakVoorbeeld(Vraag("kapot.jpg")), imaging::CodecFout);
    EXPECT_THROW(MaakVoorbeeld(Vraag("weg.jpg")), platform::VbFout);

    voorraad.Wens({Vraag("a.jpg")});
    voorraad.WachtTotKlaar();
    voorraad.Wens({});  // no longer wanted: dropped
    const auto [al, ag] = Stand("a.jpg");
    EXPECT_FALSE(voorraad.Neem(Vraag("a.jpg"), al, ag));
    // Another box size is another preview.
    voorraad.Wens({Vraag("a.jpg")});
    voorraad.WachtTotKlaar();
    // The file has not changed since al and ag were read, so only the box differs: 200 x 100
    // against 321 x 233.
    EXPECT_FALSE(voorraad.Neem(VoorbeeldVraag{t.Pad("a.jpg"), 200, 100, 1.0}, al, ag));
}

TEST_F(VoorraadTest, EndsWhileAPreviewIsBeingMade) {
    SchrijfHost(t.Host("groot.jpg"), imaging::test::PatroonJpeg(3000, 2000));
    // No WachtTotKlaar here: each pass destroys the object with its request possibly still being
    // worked on. The test passes when all three destructions return without a crash or a hang.
    for (int i = 0; i < 3; ++i) {
        Voorbeeldvoorraad voorraad;
        voorraad.Wens({Vraag("groot.jpg")});
    }
}

}  // namespace
}  // namespace velmora::app
