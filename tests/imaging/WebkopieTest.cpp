// Web-sized copies of a set of photos on all cores.
#include "imaging/Webkopie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "TestMap.h"
#include "imaging/Codec.h"
#include "imaging/Metadata.h"

namespace velmora::imaging {
namespace {

using test::PatroonJpeg;
using test::TijdelijkeMap;

// The files of a folder, by name.
std::set<std::string> Namen(const std::string& map) {
    // A sorted set makes the comparison independent of directory order, and an extra file, such as
    // a temporary one, shows up as a difference.
    std::set<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(map)) namen.insert(e.path().filename().string());
    return namen;
}

TEST(WebkopieTest, EachPhotoIsScaledOrCopiedAsItsSizeAndContentAsk) {
    TijdelijkeMap map;
    const std::string groot = PatroonJpeg(640, 480, 1), past = PatroonJpeg(300, 200, 2);
    const std::string gedraaid = test::GeorienteerdeFoto(6, 400, 300);  // stored 300 x 400, shown 400 x 300
    const std::string kapot = "geen jpeg, maar tekst";
    map.Schrijf("in/groot.jpg", groot);
    map.Schrijf("in/past.jpg", past);
    map.Schrijf("in/gedraaid.jpg", gedraaid);
    map.Schrijf("in/kapot.jpg", kapot);
    std::filesystem::create_directories(map.Host("uit"));
    const std::vector<WebTaak> taken = {
        {map.Pad("in\\groot.jpg"), map.Pad("uit\\groot.jpg")},
        {map.Pad("in\\past.jpg"), map.Pad("uit\\past.jpg")},
        {map.Pad("in\\gedraaid.jpg"), map.Pad("uit\\gedraaid.jpg")},
        {map.Pad("in\\kapot.jpg"), map.Pad("uit\\kapot.jpg")},
    };

    std::vector<std::size_t> gemeld;
    // The progress count must rise by one per call although photos may finish in any order. gemeld
    // is filled without a lock, so this relies on the calls coming one at a time.
    const WebResultaat r = MaakWebkopieen(taken, 320, [&](int gedaan, int totaal, std::size_t index) {
        EXPECT_EQ(gedaan, static_cast<int>(gemeld.size()) + 1);
        EXPECT_EQ(totaal, 4);
        gemeld.push_back(index);
    });
    ASSERT_TRUE(r.Gelukt());
    EXPECT_EQ(r.gedaan, 4);
    // Compared as a set, because the order in which photos finish is not fixed. The outcomes below
    // do follow the order of the tasks.
    EXPECT_EQ(std::set<std::size_t>(gemeld.begin(), gemeld.end()), (std::set<std::size_t>{0, 1, 2, 3}));
    using U = WebUitkomst;
    // An unreadable photo is copied unchanged and marked Onleesbaar; it is not a failure of the
    // job, so Gelukt() holds. The 300 x 200 photo already fits within 320 and is copied as well.
    EXPECT_EQ(r.uitkomsten, (std::vector<std::optional<U>>{U::Verkleind, U::Gekopieerd, U::Verkleind, U::Onleesbaar}));

    const JpegKop k = LeesKop(map.Lees("uit/groot.jpg"));
    EXPECT_EQ(std::pair(k.breedte, k.hoogte), std::pair(320, 240));
    EXPECT_EQ(map.Lees("uit/past.jpg"), past);
    EXPECT_EQ(map.Lees("uit/kapot.jpg"), kapot);
    // The camera photo turned by its orientation tag now stands upright in its pixels.
    const std::string rechtop = map.Lees("uit/gedraaid.jpg");
    const Beeld b = Decodeer(rechtop);
    EXPECT_EQ(std::pair(b.breedte, b.hoogte), std::pair(320, 240));
    EXPECT_EQ(test::Hoeken(b), "RGWB");
    EXPECT_EQ(OrientatieVan(rechtop), 1);
    EXPECT_EQ(LeesMetadataWaarde(rechtop, "Exif.Image.Make"), "Velmora Camera");
    EXPECT_EQ(LeesMetadataWaarde(rechtop, "Iptc.Application2.Caption"), "Strand bij Zandvoort");
    // The originals are as they were, and no temporary file is left.
    EXPECT_EQ(map.Lees("in/groot.jpg"), groot);
    EXPECT_EQ(Namen(map.Host("uit")), (std::set<std::string>{"groot.jpg", "past.jpg", "gedraaid.jpg", "kapot.jpg"}));
}

TEST(WebkopieTest, WithoutABoxEveryPhotoIsCopiedByteForByteUnderTheNameAsGiven) {
    TijdelijkeMap map;
    const std::string groot = PatroonJpeg(640, 480, 1);
    map.Schrijf("in/IMG_1.JPG", groot);
    map.Schrijf("uit/IMG_1.JPG", "oud");  // there under another letter case
    // A box of 0 turns scaling off, so even the 640 x 480 photo is copied.
    const WebResultaat r = MaakWebkopieen({{map.Pad("in\\IMG_1.JPG"), map.Pad("uit\\img_1.jpg")}}, 0);
    ASSERT_TRUE(r.Gelukt());
    EXPECT_EQ(r.uitkomsten[0], WebUitkomst::Gekopieerd);
    // The old file must be replaced under the new spelling. On a file system that distinguishes
    // case, a plain write would leave both names side by side.
    EXPECT_EQ(Namen(map.Host("uit")), std::set<std::string>{"img_1.jpg"});
    EXPECT_EQ(map.Lees("uit/img_1.jpg"), groot);
}

// 40 photos to scale, taken as the fault seam lets a test see each file operation.
struct Veertig {
    TijdelijkeMap map;
    std::vector<WebTaak> taken;
    std::string foto = PatroonJpeg(400, 300, 3);
    Veertig() {
        std::filesystem::create_directories(map.Host("uit"));
        for (int i = 0; i < 40; ++i) {
            const std::string naam = "f" + std::to_string(i) + ".jpg";
            map.Schrijf("in/" + naam, foto);
            taken.push_back({map.Pad("in\\" + naam), map.Pad("uit\\" + naam)});
        }
    }
    // Every photo written is whole; no temporary file is left.
    void ControleerUitvoer(const WebResultaat& r) {
        // The expected names come from the outcomes, so the check works both ways: a photo with an
        // outcome must exist, and one without must have left nothing behind. Scaled to 200, the
        // 400 x 300 photos become 200 x 150.
        std::set<std::string> verwacht;
        for (std::size_t i = 0; i < taken.size(); ++i)
            if (r.uitkomsten[i]) verwacht.insert("f" + std::to_string(i) + ".jpg");
        EXPECT_EQ(Namen(map.Host("uit")), verwacht);
        for (const std::string& naam : verwacht) {
            const Beeld b = Decodeer(map.Lees("uit/" + naam));
            EXPECT_EQ(std::pair(b.breedte, b.hoogte), std::pair(200, 150)) << naam;
        }
    }
};

TEST(WebkopieTest, AStopEndsTheJobBeforeTheNextPhotoAndLeavesNoHalfPhoto) {
    Veertig v;
    // With the flag already set at the start, not a single photo may be begun.
    std::atomic<bool> stop{true};
    WebResultaat r = MaakWebkopieen(v.taken, 200, {}, &stop);
    EXPECT_TRUE(r.gestopt);
    EXPECT_EQ(r.gedaan, 0);
    v.ControleerUitvoer(r);

    // Stopped while the third photo is written: the photos in hand are finished, no more start.
    stop = false;
    // Atomic because the hook can be called from several worker threads. The increment reaches 3
    // in exactly one call, and returning nullopt lets the write go ahead.
    std::atomic<int> geschreven{0};
    platform::ZetFoutHaak([&](platform::Operatie op, const std::string&) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf && ++geschreven == 3) stop = true;
        return std::nullopt;
    });
    r = MaakWebkopieen(v.taken, 200, {}, &stop);
    // The hook refers to locals of this test, so it is removed before they disappear.
    platform::ZetFoutHaak({});
    EXPECT_TRUE(r.gestopt);
    EXPECT_FALSE(r.fout);
    // The write during which the stop arrives is still completed, hence at least 3. The exact
    // number depends on how many photos the threads had in hand.
    EXPECT_GE(r.gedaan, 3);
    EXPECT_LT(r.gedaan, 40);
    v.ControleerUitvoer(r);
}

TEST(WebkopieTest, AFailedReadOrWriteEndsTheJobAndIsReported) {
    for (const platform::Operatie soort : {platform::Operatie::Lees, platform::Operatie::Schrijf}) {
        Veertig v;
        // A failing read is recognised by the source path and a failing write by the target path,
        // so the write has to be reported under the final name.
        const std::string mis = soort == platform::Operatie::Lees ? v.taken[7].bron : v.taken[7].doel;
        platform::ZetFoutHaak([&](platform::Operatie op, const std::string& pad) -> std::optional<long> {
            // Only the photo at index 7 fails, with error number 61, which must come back
            // unchanged together with its description.
            if (op == soort && pad == mis) return 61;
            return std::nullopt;
        });
        const WebResultaat r = MaakWebkopieen(v.taken, 200);
        platform::ZetFoutHaak({});
        // The fields of fout are read next, so the test has to end here if it is empty.
        ASSERT_TRUE(r.fout.has_value());
        EXPECT_EQ(r.fout->index, 7u);
        EXPECT_EQ(r.fout->nummer, 61);
        EXPECT_EQ(r.fout->beschrijving, platform::FoutBeschrijving(61));
        // A failure is kept apart from a requested stop. The failed photo has no outcome, and
        // ControleerUitvoer then requires that no file of it remains.
        EXPECT_FALSE(r.gestopt);
        EXPECT_FALSE(r.uitkomsten[7]);
        EXPECT_LT(r.gedaan, 40);
        v.ControleerUitvoer(r);
    }
}

}  // namespace
}  // namespace velmora::imaging
