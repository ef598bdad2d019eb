// Copying, renaming and listing the photos of an output folder; the info line and preview size.
#include "app/Fotovoorbereiding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Gelijktijdig.h"
#include "TestHulp.h"
#include "app/Fotoinfo.h"
#include "imaging/Codec.h"
#include "imaging/Metadata.h"
#include "imaging/TestMap.h"
#include "platform/Bestanden.h"

namespace velmora::app {
namespace {

namespace fs = std::filesystem;
using test::LeesHost;
using test::SchrijfHost;
using test::TijdelijkeStation;

// The names in a host folder, sorted.
std::vector<std::string> NamenIn(const std::string& hostMap) {
    // A missing folder and an empty one both give an empty list, so a test that must tell them
    // apart checks fs::exists itself. Without this test directory_iterator would throw on a
    // missing folder.
    std::vector<std::string> namen;
    if (!fs::exists(hostMap)) return namen;
    for (const auto& e : fs::directory_iterator(hostMap)) namen.push_back(e.path().filename().string());
    // Directory order is unspecified, so the names are sorted before tests compare them. The sort
    // is by byte: capitals come before small letters, which is why the expected lists below put
    // "LEES.TXT" and "Zee.jpeg" ahead of "a.jpg".
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Pads a number with zeros to three digits, so that name order equals number order: 7 gives "007"
// and 150 stays "150".
std::string Drie(int i) {
    std::string s = std::to_string(i);
    // The sizes are unsigned, so 3 - s.size() would wrap to a huge count for four digits or more;
    // the comparison gives no padding then.
    return std::string(s.size() < 3 ? 3 - s.size() : 0, '0') + s;
}

// Gives each test its own drive T: with an empty "in" and "uit" folder. Files are made and checked
// through t.Host (host paths), while the functions under test get t.Pad (drive form), so the
// mapping between the two is exercised as well.
class FotovoorbereidingTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(t.Host("in"));
        fs::create_directories(t.Host("uit"));
    }
    // Being a member, it is destroyed after the test body however that ended, also when an ASSERT
    // returned early; its destructor then clears the fault hook and removes the folder.
    TijdelijkeStation t{'T'};
};

// ---- copying ------------------------------------------------------------------------------------

TEST_F(FotovoorbereidingTest, CopiesPhotosUnderLowerCaseNamesAndNothingElse) {
    SchrijfHost(t.Host("in/IMG_0001.JPG"), "een");
    SchrijfHost(t.Host("in/b.jpg"), "twee");
    SchrijfHost(t.Host("in/Strand.Jpg"), "drie");
    SchrijfHost(t.Host("in/strand_tn.jpg"), "thumbnail");
    SchrijfHost(t.Host("in/ZEE_TN.JPG"), "thumbnail");
    SchrijfHost(t.Host("in/strand.jpeg"), "jpeg");
    SchrijfHost(t.Host("in/notities.txt"), "tekst");
    // A directory whose name looks like a photo's: the copying has to look at the kind of entry,
    // not at the name alone.
    fs::create_directories(t.Host("in/map.jpg"));

    const auto r = KopieerFotosNaarUitvoer(t.Pad("in"), t.Pad("uit"), 100);

    EXPECT_TRUE(r.Gelukt());
    EXPECT_EQ(r.aantal, 3);
    // The names reported are those of the copies: lower case and in name order, not in the order
    // in which the files were written above.
    EXPECT_EQ(r.namen, (std::vector<std::string>{"b.jpg", "img_0001.jpg", "strand.jpg"}));
    EXPECT_EQ(NamenIn(t.Host("uit")), (std::vector<std::string>{"b.jpg", "img_0001.jpg", "strand.jpg"}));
    EXPECT_EQ(LeesHost(t.Host("uit/img_0001.jpg")), "een");
    EXPECT_EQ(LeesHost(t.Host("uit/strand.jpg")), "drie");
    // The input folder is left as it was.
    EXPECT_EQ(NamenIn(t.Host("in")).size(), 8u);
}

TEST_F(FotovoorbereidingTest, CopiesAtMostTheMaximumInNameOrderThumbnailsNotCounted) {
    // Written from 150 down to 1, so a copy that simply followed the order of creation would take
    // the wrong hundred.
    for (int i = 150; i >= 1; --i) SchrijfHost(t.Host("in/foto" + Drie(i) + ".jpg"), std::to_string(i));
    // Sorts before every foto name. If thumbnails counted towards the maximum, the last copy would
    // be foto099.jpg instead of foto100.jpg.
    SchrijfHost(t.Host("in/aaa_tn.jpg"), "thumbnail");

    const auto r = KopieerFotosNaarUitvoer(t.Pad("in"), t.Pad("uit"), 100);

    EXPECT_TRUE(r.Gelukt());
    EXPECT_EQ(r.aantal, 100);
    const auto namen = NamenIn(t.Host("uit"));
    ASSERT_EQ(namen.size(), 100u);
    EXPECT_EQ(namen.front(), "foto001.jpg");
    EXPECT_EQ(namen.back(), "foto100.jpg");
}

TEST_F(FotovoorbereidingTest, ReplacesATargetAlsoWhenItIsThereUnderAnotherLetterCase) {
    SchrijfHost(t.Host("in/Zee.jpg"), "nieuw");
    SchrijfHost(t.Host("in/duin.jpg"), "nieuw duin");
    // On a case-sensitive disk ZEE.JPG and the new zee.jpg are two different files, so merely
    // writing the copy would leave both in the folder. The old one has to go, while duin.jpg is
    // the plain case of an equal name.
    SchrijfHost(t.Host("uit/ZEE.JPG"), "oud");
    SchrijfHost(t.Host("uit/duin.jpg"), "oud duin");

    const auto r = KopieerFotosNaarUitvoer(t.Pad("in"), t.Pad("uit"), 100);

    EXPECT_TRUE(r.Gelukt());
    EXPECT_EQ(NamenIn(t.Host("uit")), (std::vector<std::string>{"duin.jpg", "zee.jpg"}));
    EXPECT_EQ(LeesHost(t.Host("uit/zee.jpg")), "nieuw");
    EXPECT_EQ(LeesHost(t.Host("uit/duin.jpg")), "nieuw duin");
}

// On one core the photos are done one after another: a stop pressed while b.jpg is copied lets it
// finish and starts no other; the copies made stay.
TEST_F(FotovoorbereidingTest, ReportsProgressAndAStopLetsThePhotoUnderWayFinishKeepingTheCopies) {
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) SchrijfHost(t.Host(std::string("in/") + n), n);
    // Has to exist before the copying starts, because threads take over the core restriction of
    // the thread that starts them. With more workers c.jpg could already be under way when the
    // stop comes, and the counts below would vary.
    test::EenKern eenKern;
    test::Poort poort;
    // Holds the worker at the gate when it is about to copy b.jpg. Returning nullopt means no
    // fault, so the operation then goes on normally. The paths come in drive form, hence the
    // backslash in the comparison.
    platform::ZetFoutHaak([&](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Kopieer && pad.ends_with("\\b.jpg")) poort.Wacht();
        return std::nullopt;
    });
    std::atomic<bool> stop{false};
    std::vector<std::string> gemeld;
    const auto r = KopieerFotosNaarUitvoer(t.Pad("in"), t.Pad("uit"), 100, 0,
                                           [&](int gedaan, int totaal, const std::string& naam) {
                                               gemeld.push_back(std::to_string(gedaan) + "/" + std::to_string(totaal) + " " + naam);
                                               // The opening report, which has an empty name, and
                                               // the one for b.jpg pass straight through; only the
                                               // report that a.jpg is done triggers the stop.
                                               if (naam != "a.jpg") return;
                                               // This works only because the report arrives on
                                               // another thread than the one copying b.jpg. On the
                                               // same thread the gate could not be reached during
                                               // the wait, which would fail after 10 s.
                                               EXPECT_TRUE(poort.WachtTotBereikt());
                                               stop = true;  // pressed while b.jpg is copied
                                               // Opened only after stop is set. The other way round
                                               // the worker could finish b.jpg and begin c.jpg
                                               // before it sees the stop.
                                               poort.Open();
                                           },
                                           &stop);
    // The hook refers to poort, a local of this test, so it is removed before poort goes out of
    // scope; the fixture's own clean-up would come later than that.
    platform::ZetFoutHaak({});

    // One report comes before the first photo, with count 0 and no name, then one for each photo
    // finished. The photo that was under way at the stop is still reported.
    EXPECT_EQ(gemeld, (std::vector<std::string>{"0/4 ", "1/4 a.jpg", "2/4 b.jpg"}));
    EXPECT_TRUE(r.gestopt);
    // A stop is not a failure: fout stays empty, yet Gelukt() is false, so callers have to look at
    // gestopt to tell the two apart.
    EXPECT_FALSE(r.fout);
    EXPECT_FALSE(r.Gelukt());
    EXPECT_EQ(r.aantal, 2);
    EXPECT_EQ(r.namen, (std::vector<std::string>{"a.jpg", "b.jpg"}));
    EXPECT_EQ(NamenIn(t.Host("uit")), (std::vector<std::string>{"a.jpg", "b.jpg"}));
}

// With a box each photo larger than it is written scaled down to fit, upright, keeping its
// metadata; one that fits or cannot be read comes byte for byte; without a box all do. The input
// folder stays as it was.
TEST_F(FotovoorbereidingTest, WithABoxLargerPhotosAreScaledDownUprightAndTheOthersCopiedAsTheyAre) {
    // The second photo is exactly as wide as the box of 320. A side equal to the box still fits,
    // so this photo has to come through unchanged.
    const std::string groot = imaging::test::PatroonJpeg(640, 480, 1), past = imaging::test::PatroonJpeg(320, 200, 2);
    const std::string gedraaid = imaging::test::GeorienteerdeFoto(6, 400, 300);  // shown 400 x 300
    const std::string kapot = "geen jpeg";
    SchrijfHost(t.Host("in/GROOT.JPG"), groot);
    SchrijfHost(t.Host("in/past.jpg"), past);
    SchrijfHost(t.Host("in/gedraaid.jpg"), gedraaid);
    SchrijfHost(t.Host("in/kapot.jpg"), kapot);
    for (const int vak : {320, 0}) {
        SCOPED_TRACE(vak);
        // Emptied for each round, as otherwise the copies of the first round could satisfy the
        // checks of the second.
        fs::remove_all(t.Host("uit"));
        fs::create_directories(t.Host("uit"));
        const auto r = KopieerFotosNaarUitvoer(t.Pad("in"), t.Pad("uit"), 100, vak);
        ASSERT_TRUE(r.Gelukt());
        EXPECT_EQ(r.namen, (std::vector<std::string>{"gedraaid.jpg", "groot.jpg", "kapot.jpg", "past.jpg"}));
        EXPECT_EQ(NamenIn(t.Host("uit")), r.namen);
        // Compared inside EXPECT_TRUE, so a failure prints just the expression; EXPECT_EQ would
        // print the binary contents of both files.
        EXPECT_TRUE(LeesHost(t.Host("uit/past.jpg")) == past);
        EXPECT_TRUE(LeesHost(t.Host("uit/kapot.jpg")) == kapot);
        if (vak == 0) {
            EXPECT_EQ(r.verkleind, 0);
            // Without a box kapot.jpg is copied like the rest and not reported as unreadable; the
            // list is filled only in the round with a box.
            EXPECT_TRUE(r.onleesbaar.empty());
            EXPECT_TRUE(LeesHost(t.Host("uit/groot.jpg")) == groot);
            EXPECT_TRUE(LeesHost(t.Host("uit/gedraaid.jpg")) == gedraaid);
            continue;
        }
        // groot.jpg and gedraaid.jpg. An unreadable photo is no failure: Gelukt() is true and
        // kapot.jpg is among the copies, but it is also listed so that the user can be told.
        EXPECT_EQ(r.verkleind, 2);
        EXPECT_EQ(r.onleesbaar, std::vector<std::string>{"kapot.jpg"});
        const imaging::Beeld g = imaging::Decodeer(LeesHost(t.Host("uit/groot.jpg")));
        // 640 x 480 is halved to bring the width down to 320, which gives 240 for the height.
        EXPECT_EQ(std::pair(g.breedte, g.hoogte), std::pair(320, 240));
        // The camera photo turned by its orientation tag stands upright in its pixels.
        const std::string rechtop = LeesHost(t.Host("uit/gedraaid.jpg"));
        const imaging::Beeld b = imaging::Decodeer(rechtop);
        EXPECT_EQ(std::pair(b.breedte, b.hoogte), std::pair(320, 240));
        EXPECT_EQ(imaging::test::Hoeken(b), "RGWB");
        // The pixels have been turned, so the tag must be reset from 6 to 1; a viewer that honours
        // it would otherwise turn the photo a second time.
        EXPECT_EQ(imaging::OrientatieVan(rechtop), 1);
        EXPECT_EQ(imaging::LeesMetadataWaarde(rechtop, "Iptc.Application2.Caption"), "Strand bij Zandvoort");
    }
    // Checks the contents as well as the names below, since scaling in place would leave the names
    // the same.
    EXPECT_TRUE(LeesHost(t.Host("in/GROOT.JPG")) == groot);
    EXPECT_TRUE(LeesHost(t.Host("in/gedraaid.jpg")) == gedraaid);
    EXPECT_EQ(NamenIn(t.Host("in")), (std::vector<std::string>{"GROOT.JPG", "gedraaid.jpg", "kapot.jpg", "past.jpg"}));
}

// One photo ("Foto toevoegen") goes the same way, under the name it is given.
TEST_F(FotovoorbereidingTest, OnePhotoIsScaledDownToTheBoxUnderItsGalleryName) {
    SchrijfHost(t.Host("in/IMG_1.JPG"), imaging::test::PatroonJpeg(640, 480, 1));
    std::vector<std::string> gemeld;
    const auto r = KopieerFotoNaarUitvoer(t.Pad("in\\IMG_1.JPG"), t.Pad("uit\\img_1.jpg"), 320,
                                          [&](int gedaan, int totaal, const std::string& naam) {
                                              gemeld.push_back(std::to_string(gedaan) + "/" + std::to_string(totaal) + " " + naam);
                                          });
    ASSERT_TRUE(r.Gelukt());
    EXPECT_EQ(r.namen, std::vector<std::string>{"img_1.jpg"});
    EXPECT_EQ(r.verkleind, 1);
    // The progress reports use the name of the source, while namen holds the name of the copy.
    EXPECT_EQ(gemeld, (std::vector<std::string>{"0/1 ", "1/1 IMG_1.JPG"}));
    const imaging::Beeld b = imaging::Decodeer(LeesHost(t.Host("uit/img_1.jpg")));
    EXPECT_EQ(std::pair(b.breedte, b.hoogte), std::pair(320, 240));

    // The stop is set before the call, so the photo is not begun at all: count 0 and no target
    // file, in contrast to a stop during a copy, which lets that photo finish.
    std::atomic<bool> stop{true};
    const auto gestopt = KopieerFotoNaarUitvoer(t.Pad("in\\IMG_1.JPG"), t.Pad("uit\\ander.jpg"), 320, {}, &stop);
    EXPECT_TRUE(gestopt.gestopt);
    EXPECT_EQ(gestopt.aantal, 0);
    EXPECT_FALSE(fs::exists(t.Host("uit/ander.jpg")));
}

TEST_F(FotovoorbereidingTest, AFailureEndsTheCopyingKeepsTheCopiesMadeAndIsReportedAsAValue) {
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg"}) SchrijfHost(t.Host(std::string("in/") + n), n);
    // Makes only the writing of c.jpg fail, with the disk-full code; a.jpg and b.jpg get nullopt
    // and are written as usual.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf && pad.ends_with("c.jpg")) return platform::FoutSchijfVol;
        return std::nullopt;
    });
    const auto r = KopieerFotosNaarUitvoer(t.Pad("in"), t.Pad("uit"), 100);
    platform::ZetFoutHaak({});

    // An ASSERT, because the next line dereferences the optional; the same pattern returns in the
    // tests below.
    ASSERT_TRUE(r.fout);
    EXPECT_EQ(*r.fout, (FotoFout{61, "Schijf vol"}));
    EXPECT_EQ(r.aantal, 2);
    EXPECT_FALSE(r.gestopt);
    // Nothing half-written is left behind.
    EXPECT_EQ(NamenIn(t.Host("uit")), (std::vector<std::string>{"a.jpg", "b.jpg"}));
    EXPECT_EQ(KopieerFoutTekst(*r.fout), "Fout 61 tijdens kopieren van foto's(Schijf vol)");
}

// SetUp makes no folder "weg", so it serves first as a missing input and then as a missing output.
// Both come back as a value in fout with number 76, not as an exception.
TEST_F(FotovoorbereidingTest, AVanishedFolderIsAFailure) {
    SchrijfHost(t.Host("in/a.jpg"), "a");
    const auto zonderInvoer = KopieerFotosNaarUitvoer(t.Pad("weg"), t.Pad("uit"), 100);
    ASSERT_TRUE(zonderInvoer.fout);
    EXPECT_EQ(zonderInvoer.fout->nummer, 76);

    const auto zonderUitvoer = KopieerFotosNaarUitvoer(t.Pad("in"), t.Pad("weg"), 100);
    ASSERT_TRUE(zonderUitvoer.fout);
    EXPECT_EQ(zonderUitvoer.fout->nummer, 76);
    EXPECT_EQ(zonderUitvoer.aantal, 0);
    // The copying must not create the output folder itself.
    EXPECT_FALSE(fs::exists(t.Host("weg")));
}

// ---- renaming -----------------------------------------------------------------------------------

TEST_F(FotovoorbereidingTest, RenamesOnlyNamesThatAreNotLowerCaseInOneOrTwoSteps) {
    // Both ways of renaming have to end in the same folder contents, so the same files are set up
    // again for each. SchrijfHost recreates the folder that remove_all took away.
    for (const bool tweeStappen : {false, true}) {
        SCOPED_TRACE(tweeStappen ? "two steps" : "one step");
        fs::remove_all(t.Host("uit"));
        SchrijfHost(t.Host("uit/A.JPG"), "a");
        SchrijfHost(t.Host("uit/b.jpg"), "b");
        SchrijfHost(t.Host("uit/Strand.jpg"), "strand");
        SchrijfHost(t.Host("uit/LEES.TXT"), "tekst");
        SchrijfHost(t.Host("uit/Zee.jpeg"), "jpeg");

        const auto r = HernoemFotosInMap(t.Pad("uit"), tweeStappen);

        EXPECT_TRUE(r.Gelukt());
        // Counts only what was really renamed: A.JPG and Strand.jpg. b.jpg is lower case already,
        // and LEES.TXT and Zee.jpeg are not .jpg files, so they keep their capitals.
        EXPECT_EQ(r.aantal, 2);
        EXPECT_EQ(r.namen, (std::vector<std::string>{"a.jpg", "strand.jpg"}));
        EXPECT_EQ(NamenIn(t.Host("uit")),
                  (std::vector<std::string>{"LEES.TXT", "Zee.jpeg", "a.jpg", "b.jpg", "strand.jpg"}));
        EXPECT_EQ(LeesHost(t.Host("uit/a.jpg")), "a");
    }
    EXPECT_EQ(HernoemMeldingTekst(1),
              "Van 1 fotobestand(en) is de naam omgezet naar kleine letters.\r\n"
              "Dit is nodig omdat in de HTML-pagina's bestandsnamen ook\r\n"
              "in kleine letters worden vermeld.");
    // The choice between one and two steps depends on the name of the system: "Vista" takes two,
    // while "XP" and a Linux description take one.
    EXPECT_TRUE(HernoemInTweeStappen("Vista"));
    EXPECT_FALSE(HernoemInTweeStappen("XP"));
    EXPECT_FALSE(HernoemInTweeStappen("Unknown (Linux 6.1)"));
}

TEST_F(FotovoorbereidingTest, ARenameThatWouldReplaceAnotherFileFailsAndLosesNothing) {
    // A case-sensitive folder can hold both names; the rename must not overwrite the other photo.
    SchrijfHost(t.Host("uit/A.JPG"), "groot");
    SchrijfHost(t.Host("uit/a.jpg"), "klein");
    SchrijfHost(t.Host("uit/B.JPG"), "b");
    SchrijfHost(t.Host("uit/C.JPG"), "c");
    // Occupies the intermediate name: in two steps C.JPG first becomes temp_c.jpg and only then
    // c.jpg, so this file blocks the first step.
    SchrijfHost(t.Host("uit/temp_c.jpg"), "in de weg");

    const auto eenStap = HernoemFotosInMap(t.Pad("uit"), false);
    ASSERT_TRUE(eenStap.fout);
    EXPECT_EQ(eenStap.fout->nummer, 58);
    // A.JPG comes first and fails at once, and the failure ends the run: B.JPG keeps its name
    // although nothing stands in its way.
    EXPECT_EQ(eenStap.aantal, 0);
    EXPECT_EQ(LeesHost(t.Host("uit/A.JPG")), "groot");
    EXPECT_EQ(LeesHost(t.Host("uit/a.jpg")), "klein");
    EXPECT_EQ(HernoemFoutTekst(*eenStap.fout), "Fout 58 tijdens hernoemen van foto's(Bestand bestaat al)");

    // Removes the first conflict, so that the second run gets past a.jpg and reaches the files
    // B.JPG and C.JPG.
    fs::remove(t.Host("uit/A.JPG"));
    const auto tweeStappen = HernoemFotosInMap(t.Pad("uit"), true);
    ASSERT_TRUE(tweeStappen.fout);
    EXPECT_EQ(tweeStappen.fout->nummer, 58);
    EXPECT_EQ(tweeStappen.aantal, 1);  // B.JPG was renamed before C.JPG met temp_c.jpg
    // C.JPG still has its old name, so a failed first step leaves the photo where it was instead
    // of halfway under a temporary name.
    EXPECT_EQ(NamenIn(t.Host("uit")), (std::vector<std::string>{"C.JPG", "a.jpg", "b.jpg", "temp_c.jpg"}));
    EXPECT_EQ(LeesHost(t.Host("uit/C.JPG")), "c");
    EXPECT_EQ(LeesHost(t.Host("uit/temp_c.jpg")), "in de weg");
}

TEST_F(FotovoorbereidingTest, RenamingKeepsTheFolderAsNamed) {
    // Only the file name changes case; the folder path is not lower-cased (a case-sensitive disk
    // may hold "Album" and "album" side by side).
    SchrijfHost(t.Host("Album/ZEE.JPG"), "zee");
    // An empty folder to catch a mistake: if the whole path were lower-cased, zee.jpg would end up
    // here and the last check would fail.
    fs::create_directories(t.Host("album"));
    HernoemNaarKleineLetters(t.Pad("Album"), "ZEE.JPG", true);
    EXPECT_EQ(NamenIn(t.Host("Album")), (std::vector<std::string>{"zee.jpg"}));
    EXPECT_TRUE(NamenIn(t.Host("album")).empty());
}

// ---- listing ------------------------------------------------------------------------------------

TEST_F(FotovoorbereidingTest, ListsPhotosInNameOrderLowerCaseUpToTheMaximum) {
    // Without regard to case a_tn.jpg sorts between A.jpg and B.JPG, so it would take the place of
    // b.jpg in the list of at most two if thumbnails counted.
    for (const char* n : {"c.jpg", "B.JPG", "a_tn.jpg", "A.jpg", "d.jpeg", "e.txt"}) SchrijfHost(t.Host(std::string("uit/") + n), n);
    EXPECT_EQ(LeesFotonamen(t.Pad("uit"), 100), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(LeesFotonamen(t.Pad("uit"), 2), (std::vector<std::string>{"a.jpg", "b.jpg"}));
    // Listing a missing folder gives an empty list, whereas copying from one is a failure.
    EXPECT_TRUE(LeesFotonamen(t.Pad("weg"), 100).empty());
    EXPECT_TRUE(HeeftJpgBestanden(t.Pad("uit")));
    // The folder "in" exists but is empty, and "weg" does not exist; the answer is the same for
    // both.
    EXPECT_FALSE(HeeftJpgBestanden(t.Pad("in")));
    EXPECT_FALSE(HeeftJpgBestanden(t.Pad("weg")));
}

TEST(Fotobestand, IsAJpgNameWithoutTheThumbnailMark) {
    // The edges: "_tn" rules a name out also when it does not stand right before the extension
    // (x_tn.y.jpg), a bare ".jpg" counts as a photo, and "jpg" without a dot does not.
    const std::pair<const char*, bool> gevallen[] = {
        {"strand.jpg", true}, {"IMG_0001.JPG", true}, {"a.Jpg", true},     {"strand_tn.jpg", false},
        {"STRAND_TN.JPG", false}, {"x_tn.y.jpg", false}, {"strand.jpeg", false}, {"jpg", false},
        {".jpg", true},       {"strand.jpg.txt", false},
    };
    for (const auto& [naam, foto] : gevallen) EXPECT_EQ(IsFotoBestand(naam), foto) << naam;
}

TEST(Fotovoorbereiding, TheCopyQuestion) {
    EXPECT_EQ(KopieerVraag(),
              "Om een velmora aan te maken dienen alle\r\nfoto's in de uitvoerdirectory te staan.\r\n\r\n"
              "Wilt u alle foto's in de invoerdirectory nu\r\nnaar de uitvoerdirectory kopieren?");
}

// ---- info line and preview --------------------------------------------------------------------

TEST(Fotoinfo, InfoLine) {
    struct Geval {
        int positie;
        const char* naam;
        const char* afmetingen;
        std::int64_t grootte;
        bool alleenLezen;
        const char* regel;
    };
    // The size gets a dot between groups of three digits, so 5123456 becomes 5.123.456 and 999
    // stays as it is. The dimensions are a ready-made text that is put in unchanged, also when it
    // ends in "!" or reads "Error".
    const Geval gevallen[] = {
        {3, "strand.jpg", "1024x768", 245331, false, "3. strand.jpg (1024x768; 245.331 bytes)"},
        {1, "zee.jpg", "4000x3000!", 5123456, true, "1. zee.jpg (4000x3000!; 5.123.456 bytes) - alleen lezen"},
        {12, "leeg.jpg", "Error", 0, false, "12. leeg.jpg (Error; 0 bytes)"},
        {100, "a.jpg", "10x10", 999, false, "100. a.jpg (10x10; 999 bytes)"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(FotoInfoRegel(g.positie, g.naam, g.afmetingen, g.grootte, g.alleenLezen), g.regel);
    // The limit is 50 x 1024 = 51200 bytes, and a file of exactly that size counts as large.
    EXPECT_FALSE(IsGrootFotoBestand(51199));
    EXPECT_TRUE(IsGrootFotoBestand(51200));
}

TEST(Fotoinfo, DimensionsAsShown) {
    // Orientations 5 to 8 include a quarter turn, so width and height change places; 1 to 4 leave
    // them. The "!" is not part of the height and stays at the end.
    EXPECT_EQ(ToonAfmetingen("4000x3000!", 6), "3000x4000!");
    EXPECT_EQ(ToonAfmetingen("4000x3000", 8), "3000x4000");
    EXPECT_EQ(ToonAfmetingen("4000x3000", 5), "3000x4000");
    EXPECT_EQ(ToonAfmetingen("4000x3000!", 3), "4000x3000!");
    EXPECT_EQ(ToonAfmetingen("4000x3000", 1), "4000x3000");
    // A text without dimensions comes back unchanged, even with an orientation that would swap
    // them.
    EXPECT_EQ(ToonAfmetingen("Error", 6), "Error");
}

TEST(Fotoinfo, PreviewSize) {
    struct Geval {
        long b, h;
        bool uitgerekt;
        // vakB and vakH are the expected box, beeldB and beeldH the picture within it. When
        // uitgerekt is false the two are equal.
        int vakB, vakH, beeldB, beeldH;
    };
    // The preview box of 4815 x 3495 twips: 321 x 233 pixels.
    const Geval gevallen[] = {
        {310, 225, false, 310, 225, 310, 225},   // natural size up to 310 x 225
        {40, 30, false, 40, 30, 40, 30},
        {311, 100, true, 321, 233, 311, 100},    // wider than 310: the landscape box, not enlarged
        {100, 226, true, 160, 233, 100, 226},    // higher than 225: portrait, half the width
        {2000, 3000, true, 160, 233, 155, 233},  // portrait camera photo
        {3000, 2000, true, 321, 233, 321, 214},
        {4000, 3000, true, 321, 233, 311, 233},
        {1000, 1000, true, 321, 233, 233, 233},  // square counts as landscape
        {20000, 10, true, 321, 233, 321, 1},     // a sliver stays at least a pixel high
    };
    for (const auto& g : gevallen) {
        // Example: 2000 x 3000 is portrait, so the box is 321 / 2 = 160 wide. The height limits
        // the scale, 233 / 3000, and the width becomes 155.3, rounded to 155. For 4000 x 3000 the
        // width is 310.7, which rounds up to 311.
        const auto m = BepaalVoorbeeldmaat(g.b, g.h, 321, 233);
        SCOPED_TRACE(std::to_string(g.b) + "x" + std::to_string(g.h));
        EXPECT_EQ(m.uitgerekt, g.uitgerekt);
        EXPECT_EQ(m.vakBreedte, g.vakB);
        EXPECT_EQ(m.vakHoogte, g.vakH);
        EXPECT_EQ(m.beeldBreedte, g.beeldB);
        EXPECT_EQ(m.beeldHoogte, g.beeldH);
    }
}

TEST(Fotoinfo, APreviewBoxLargerThanThePhotoNeverEnlargesIt) {
    struct Geval {
        long b, h;
        int vakB, vakH, beeldB, beeldH;
    };
    // 800 x 600 is too large for natural size but smaller than the box, so it keeps its own size.
    // For 3000 x 4000 the halved width of 600 is the limit and gives a height of 800; for 400 x
    // 3000 the height of 900 is the limit and gives a width of 120.
    const Geval gevallen[] = {
        {800, 600, 1200, 900, 800, 600},    // the box of a large window
        {4000, 3000, 1200, 900, 1200, 900},
        {3000, 4000, 1200, 900, 600, 800},  // portrait: half the width of the box
        {400, 3000, 1200, 900, 120, 900},
    };
    for (const auto& g : gevallen) {
        const auto m = BepaalVoorbeeldmaat(g.b, g.h, g.vakB, g.vakH);
        SCOPED_TRACE(std::to_string(g.b) + "x" + std::to_string(g.h));
        EXPECT_EQ(m.beeldBreedte, g.beeldB);
        EXPECT_EQ(m.beeldHoogte, g.beeldH);
    }
}

TEST(Fotoinfo, PreviewPictureStandsUprightInEveryOrientation) {
    // The eight values of the Exif orientation tag: four without and four with a quarter turn,
    // each with its mirrored forms.
    for (int o = 1; o <= 8; ++o) {
        SCOPED_TRACE("orientation " + std::to_string(o));
        // Shown as 400 x 300 whatever the orientation it is stored with.
        const std::string jpeg = imaging::test::GeorienteerdeFoto(o, 400, 300, false);
        // The size asked for, 200 x 150, applies to the picture as shown. For a photo stored on
        // its side the limits therefore have to be applied to the turned dimensions.
        const imaging::Beeld b = MaakVoorbeeldBeeld(jpeg, imaging::OrientatieVan(jpeg), 200, 150);
        EXPECT_EQ(b.breedte, 200);
        EXPECT_EQ(b.hoogte, 150);
        // The size alone cannot reveal a picture that is mirrored or upside down; the corners can,
        // and they must be the same for all eight.
        EXPECT_EQ(imaging::test::Hoeken(b), "RGWB");
    }
    // Here an unreadable photo is an exception for the caller to catch, unlike in the copying,
    // which passes such a file on and lists it.
    EXPECT_THROW(MaakVoorbeeldBeeld("geen jpeg", 1, 10, 10), imaging::CodecFout);
}

}  // namespace
}  // namespace velmora::app
