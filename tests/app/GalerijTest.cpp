// The gallery model of the wizard: the photo list with its captions, the selection, adding,
// moving and removing, the decisions of leaving step 1 and adding a photo, and the log path.
#include "app/Galerij.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Fotovoorbereiding.h"
#include "imaging/TestMap.h"
#include "platform/Regio.h"

namespace velmora::app {
namespace {

using script::ScriptFoto;

// Photos of these names, each with the caption "bij " + its name.
std::vector<ScriptFoto> Fotos(const std::vector<std::string>& namen) {
    // The caption follows from the name, so a test can prove that the two travel together by
    // comparing each caption with "bij " plus its own name after a move, sort or removal.
    std::vector<ScriptFoto> f;
    for (const std::string& n : namen) f.push_back({n, "bij " + n});
    return f;
}

// Reduces the model to its names in list order, which lets a whole order be compared in one
// expectation; captions and selection need checks of their own.
std::vector<std::string> Namen(const Galerij& g) {
    std::vector<std::string> n;
    for (const ScriptFoto& f : g.Fotos()) n.push_back(f.Naam);
    return n;
}

// The selection has to come after Vervang, because a new list clears it. The default of -1 leaves
// nothing selected, and an index outside the list has the same result.
Galerij MetFotos(const std::vector<std::string>& namen, int selectie = -1) {
    Galerij g;
    g.Vervang("D:\\album", Fotos(namen));
    g.Selecteer(selectie);
    return g;
}

TEST(GalerijTest, EenNieuweLijstSelecteertNietsEnOnthoudtZijnMap) {
    // Starts with photo 1 selected, so the -1 expected below can only come from replacing the
    // list.
    Galerij g = MetFotos({"a.jpg", "b.jpg"}, 1);
    g.Vervang("E:\\ander", Fotos({"c.jpg"}));
    EXPECT_EQ(g.Geselecteerd(), -1);
    EXPECT_EQ(g.FotoMap(), "E:\\ander");
    EXPECT_EQ(Namen(g), std::vector<std::string>{"c.jpg"});
}

// Reading a folder listing keeps names ending in .jpg in whatever case, lowers them, and drops the
// _tn thumbnails and .jpeg files. With a maximum of 2, a, b and c give a and b; with a maximum of
// 1, two thumbnails followed by c.jpg still give c.jpg, since the skipped names use up no room.
TEST(GalerijTest, DeFotolijstUitEenMapNeemtFotosInKleineLettersTotHetMaximum) {
    struct Geval {
        std::vector<std::string> listing;
        int maximum;
        std::vector<std::string> verwacht;
    };
    const Geval gevallen[] = {
        {{"A.JPG", "b.jpg", "b_tn.jpg", "c.jpeg", "d.Jpg"}, 100, {"a.jpg", "b.jpg", "d.jpg"}},
        {{"a.jpg", "b.jpg", "c.jpg"}, 2, {"a.jpg", "b.jpg"}},
        // The maximum counts photos, not the thumbnails skipped on the way.
        {{"a_tn.jpg", "b_tn.jpg", "c.jpg"}, 1, {"c.jpg"}},
        {{}, 100, {}},
    };
    for (const Geval& c : gevallen) {
        Galerij g;
        g.LeesFotolijst("D:\\album", c.listing, c.maximum);
        EXPECT_EQ(Namen(g), c.verwacht) << c.maximum;
        // A listing holds names only, so each photo read from it starts with an empty caption,
        // ready to be typed or filled later.
        for (const ScriptFoto& f : g.Fotos()) EXPECT_EQ(f.Bijschrift, "");
        EXPECT_EQ(g.Geselecteerd(), -1);
    }
}

// The list is read again when its folder differs from the output folder or when it holds no
// photos. Otherwise it must be left alone, as a second read would lose the user's order and
// captions. The folder comparison is case-sensitive here, unlike the one in BepaalVoorbereiding,
// so D:\album against d:\album means a new read.
TEST(GalerijTest, DeFotolijstWordtOpnieuwGelezenBijEenAndereMapOfEenLegeLijst) {
    struct Geval {
        std::string lijstMap;
        std::vector<std::string> fotos;
        std::string uitvoer;
        bool opnieuw;
    };
    const Geval gevallen[] = {
        {"D:\\album", {"a.jpg"}, "D:\\album", false},  // the order and the captions typed stay
        {"D:\\album", {"a.jpg"}, "D:\\ander", true},
        {"D:\\album", {"a.jpg"}, "d:\\album", true},  // compared exactly
        {"D:\\album", {}, "D:\\album", true},
        {"", {}, "D:\\album", true},
    };
    for (const Geval& c : gevallen) {
        Galerij g;
        g.Vervang(c.lijstMap, Fotos(c.fotos));
        EXPECT_EQ(g.MoetFotolijstLezen(c.uitvoer), c.opnieuw) << c.lijstMap << " " << c.uitvoer;
    }
}

// Omhoog swaps a photo with the one before it and Omlaag with the one after it. With three photos
// Omhoog therefore accepts 1 and 2, and Omlaag accepts 0 and 1; other positions return false and
// leave the list and the selection as they were.
TEST(GalerijTest, VerplaatsenWisseltNaamEnBijschriftSamenEnHoudtDeFotoGeselecteerd) {
    struct Geval {
        bool omhoog;
        int p;
        bool gelukt;
        std::vector<std::string> verwacht;
        // The selection goes to the photo that was moved, not to the one selected before: photo 0
        // is selected at the start, yet moving 2 up ends with 1 selected.
        int selectie;
    };
    const Geval gevallen[] = {
        {true, 1, true, {"b.jpg", "a.jpg", "c.jpg"}, 0},
        {true, 2, true, {"a.jpg", "c.jpg", "b.jpg"}, 1},
        {true, 0, false, {"a.jpg", "b.jpg", "c.jpg"}, 0},
        {true, 3, false, {"a.jpg", "b.jpg", "c.jpg"}, 0},
        {false, 0, true, {"b.jpg", "a.jpg", "c.jpg"}, 1},
        {false, 1, true, {"a.jpg", "c.jpg", "b.jpg"}, 2},
        {false, 2, false, {"a.jpg", "b.jpg", "c.jpg"}, 0},
        {false, -1, false, {"a.jpg", "b.jpg", "c.jpg"}, 0},
    };
    for (const Geval& c : gevallen) {
        Galerij g = MetFotos({"a.jpg", "b.jpg", "c.jpg"}, 0);
        EXPECT_EQ(c.omhoog ? g.Omhoog(c.p) : g.Omlaag(c.p), c.gelukt) << c.omhoog << c.p;
        EXPECT_EQ(Namen(g), c.verwacht) << c.omhoog << c.p;
        // Catches a swap that exchanges the names but leaves the captions at their old positions.
        for (const ScriptFoto& f : g.Fotos()) EXPECT_EQ(f.Bijschrift, "bij " + f.Naam);
        EXPECT_EQ(g.Geselecteerd(), c.selectie) << c.omhoog << c.p;
    }
}

// Verwijder returns the new selection, which is the same index when a photo follows and one lower
// when the last photo went. Removing 1 of three gives 1, now c.jpg; removing 2 also gives 1, now
// b.jpg; removing the only photo gives -1.
TEST(GalerijTest, VerwijderenSelecteertDeVolgendeAndersDeVorigeAndersNiets) {
    struct Geval {
        std::vector<std::string> fotos;
        int p;
        std::vector<std::string> verwacht;
        int selectie;
    };
    const Geval gevallen[] = {
        {{"a.jpg", "b.jpg", "c.jpg"}, 0, {"b.jpg", "c.jpg"}, 0},
        {{"a.jpg", "b.jpg", "c.jpg"}, 1, {"a.jpg", "c.jpg"}, 1},
        {{"a.jpg", "b.jpg", "c.jpg"}, 2, {"a.jpg", "b.jpg"}, 1},  // the new last photo
        {{"a.jpg"}, 0, {}, -1},
        {{"a.jpg"}, 1, {"a.jpg"}, -1},  // outside the list: nothing removed
        {{"a.jpg"}, -1, {"a.jpg"}, -1},
    };
    for (const Geval& c : gevallen) {
        // Photo 0 is selected beforehand, so the cases outside the list show that a refused
        // removal also clears the selection, whereas a refused Omhoog or Omlaag keeps it.
        Galerij g = MetFotos(c.fotos, 0);
        EXPECT_EQ(g.Verwijder(c.p), c.selectie) << c.p;
        EXPECT_EQ(Namen(g), c.verwacht) << c.p;
        EXPECT_EQ(g.Geselecteerd(), c.selectie) << c.p;
        for (const ScriptFoto& f : g.Fotos()) EXPECT_EQ(f.Bijschrift, "bij " + f.Naam);
    }
}

// The second index is the place the photo has once the move is done, not a gap in the old list.
// Moving 0 to 3 in a list of four therefore makes a.jpg the last photo, and the photos in between
// shift one place.
TEST(GalerijTest, SlepenVerplaatstEenFotoMetZijnBijschriftNaarZijnNieuwePlaats) {
    struct Geval {
        int van, naar;
        bool gelukt;
        std::vector<std::string> verwacht;
    };
    const Geval gevallen[] = {
        {0, 3, true, {"b.jpg", "c.jpg", "d.jpg", "a.jpg"}},
        {3, 0, true, {"d.jpg", "a.jpg", "b.jpg", "c.jpg"}},
        {1, 2, true, {"a.jpg", "c.jpg", "b.jpg", "d.jpg"}},
        {2, 1, true, {"a.jpg", "c.jpg", "b.jpg", "d.jpg"}},
        {1, 1, false, {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}},
        {1, 4, false, {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}},
        {-1, 0, false, {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}},
    };
    for (const Geval& c : gevallen) {
        Galerij g = MetFotos({"a.jpg", "b.jpg", "c.jpg", "d.jpg"}, 0);
        EXPECT_EQ(g.Verplaats(c.van, c.naar), c.gelukt) << c.van << ">" << c.naar;
        EXPECT_EQ(Namen(g), c.verwacht) << c.van << ">" << c.naar;
        for (const ScriptFoto& f : g.Fotos()) EXPECT_EQ(f.Bijschrift, "bij " + f.Naam);
        // A successful drag selects the photo at its new place; a refused one keeps the selection
        // at 0.
        EXPECT_EQ(g.Geselecteerd(), c.gelukt ? c.naar : 0);
        // A drag onto its own place or outside the list changes nothing, so it must not add an
        // undo step that would appear to do nothing.
        EXPECT_EQ(g.KanOngedaanMaken(), c.gelukt);
    }
}

// Keys belong to photos by position, and the sort is stable. Keys 2, 2, 1 for a, b, c put c first
// and keep a before b. The result is true only when the order really changed; a key count that
// differs from the photo count is refused without touching the list.
TEST(GalerijTest, SorterenVolgtDeSleutelsEnHoudtGelijkeInHunVolgorde) {
    struct Geval {
        std::vector<std::string> sleutels;
        bool gelukt;
        std::vector<std::string> verwacht;
        int selectie;  // b.jpg was selected
    };
    const Geval gevallen[] = {
        {{"3", "1", "2"}, true, {"b.jpg", "c.jpg", "a.jpg"}, 0},
        {{"2", "2", "1"}, true, {"c.jpg", "a.jpg", "b.jpg"}, 2},
        {{"1", "2", "3"}, false, {"a.jpg", "b.jpg", "c.jpg"}, 1},  // already in order: nothing to undo
        {{"1", "1", "1"}, false, {"a.jpg", "b.jpg", "c.jpg"}, 1},
        {{"1", "2"}, false, {"a.jpg", "b.jpg", "c.jpg"}, 1},  // not one key per photo
    };
    for (const Geval& c : gevallen) {
        Galerij g = MetFotos({"a.jpg", "b.jpg", "c.jpg"}, 1);
        EXPECT_EQ(g.Sorteer(c.sleutels), c.gelukt);
        EXPECT_EQ(Namen(g), c.verwacht);
        for (const ScriptFoto& f : g.Fotos()) EXPECT_EQ(f.Bijschrift, "bij " + f.Naam);
        // The selection follows the photo rather than the index: b.jpg is selected at 1, and keys
        // 3, 1, 2 bring it to the front, so the selection becomes 0.
        EXPECT_EQ(g.Geselecteerd(), c.selectie);
        EXPECT_EQ(g.KanOngedaanMaken(), c.gelukt);
    }
    // Sorting by name ignores case. By character code the capital of Duin.jpg would come before
    // bos.jpg.
    Galerij g = MetFotos({"zee.jpg", "Duin.jpg", "bos.jpg"});
    EXPECT_TRUE(g.SorteerOpNaam());
    EXPECT_EQ(Namen(g), (std::vector<std::string>{"bos.jpg", "Duin.jpg", "zee.jpg"}));
}

// Undo steps are taken back last first, and each MaakOngedaan returns the selection it leaves, or
// -1 when there is nothing to undo. A step restores an order or a removed photo, not a full copy
// of the list, so photos added and captions typed in the meantime survive. The notes behind the
// steps show the order after each one.
TEST(GalerijTest, OngedaanMakenZetDeLaatsteVerplaatsingSorteringOfVerwijderingTerug) {
    Galerij g = MetFotos({"a.jpg", "b.jpg", "c.jpg", "d.jpg"}, 0);
    EXPECT_FALSE(g.KanOngedaanMaken());
    EXPECT_EQ(g.MaakOngedaan(), -1);
    ASSERT_TRUE(g.Omlaag(0));                   // b a c d
    ASSERT_TRUE(g.Verplaats(3, 0));             // d b a c
    ASSERT_TRUE(g.Sorteer({"4", "3", "2", "1"}));  // c a b d
    g.Selecteer(2);
    // Only a removal with true as second argument becomes an undo step. This one takes out b.jpg
    // and can be taken back; the next takes out d.jpg for good.
    ASSERT_EQ(g.Verwijder(2, true), 2);         // c a d; a removal that cannot be undone is not remembered:
    ASSERT_EQ(g.Verwijder(2), 1);               // c a
    // Gives c.jpg a new caption after the sort, to show further on that undoing the sort brings
    // back the order but not the older caption.
    g.Selecteer(0);
    g.ZetBijschrift("nieuw bij c");

    EXPECT_EQ(g.MaakOngedaan(), 2);  // b back at its place, with its caption, selected
    EXPECT_EQ(Namen(g), (std::vector<std::string>{"c.jpg", "a.jpg", "b.jpg"}));
    EXPECT_EQ(g.Bijschrift(2), "bij b.jpg");
    // The order before the sort; d, removed since, stays out; the caption typed since stays.
    EXPECT_EQ(g.MaakOngedaan(), 0);  // b stays selected
    // Before the sort the order was d, b, a, c. With d.jpg gone for good, the remaining photos
    // take their old relative order: b, a, c.
    EXPECT_EQ(Namen(g), (std::vector<std::string>{"b.jpg", "a.jpg", "c.jpg"}));
    EXPECT_EQ(g.Bijschrift(2), "nieuw bij c");
    g.VoegToe("e.jpg");  // added since: at the end
    // Takes back the drag. The order before it was b, a, c, d; d.jpg is skipped, and e.jpg,
    // unknown to that order, stays behind the rest. It was selected when added, so its index 3 is
    // returned.
    EXPECT_EQ(g.MaakOngedaan(), 3);
    EXPECT_EQ(Namen(g), (std::vector<std::string>{"b.jpg", "a.jpg", "c.jpg", "e.jpg"}));
    // Takes back the first step, Omlaag, which swaps a.jpg and b.jpg again. e.jpg keeps its place
    // at the end and stays selected.
    EXPECT_EQ(g.MaakOngedaan(), 3);
    EXPECT_EQ(Namen(g), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg", "e.jpg"}));
    EXPECT_FALSE(g.KanOngedaanMaken());

    // A new list forgets what could be undone in the old one.
    ASSERT_TRUE(g.Omhoog(1));
    g.Vervang("D:\album", Fotos({"x.jpg"}));
    EXPECT_FALSE(g.KanOngedaanMaken());
    // Leeg is tried on a fresh model with one undo step of its own, because the Vervang above has
    // already emptied the history.
    g = MetFotos({"a.jpg", "b.jpg"});
    ASSERT_TRUE(g.Omhoog(1));
    g.Leeg();
    EXPECT_FALSE(g.KanOngedaanMaken());
}

// Restoring an order by looking up names alone could give both places to the same a.jpg. Each
// entry may be matched only once and must return to its own place, which only the captions can
// show here. The keys 2, 1, 0 reverse the list, so the two duplicates really do change places
// first.
TEST(GalerijTest, OngedaanMakenVanDeVolgordeVindtDubbeleNamenElkOpHunPlaats) {
    Galerij g;
    g.Vervang("D:\album", {{"a.jpg", "eerste"}, {"b.jpg", ""}, {"a.jpg", "tweede"}});
    ASSERT_TRUE(g.Sorteer({"2", "1", "0"}));
    g.MaakOngedaan();
    ASSERT_EQ(g.Aantal(), 3);
    EXPECT_EQ(g.Bijschrift(0), "eerste");
    EXPECT_EQ(g.Bijschrift(2), "tweede");
}

// The key is the EXIF date of taking, with the digitizing date also accepted. A date of zeros or
// blanks counts as absent, and then the file time is used, written in the same layout. Keys from
// both sources can therefore be compared as text, as in Sorteer.
TEST(GalerijTest, DeOpnamesleutelKomtUitDeExifDatumAndersUitDeBestandstijd) {
    test::TijdelijkeStation map;
    const std::string foto = imaging::test::PatroonJpeg(16, 16);
    struct Geval {
        std::string sleutel, waarde;  // "" : no metadata
        bool uitExif;
    };
    const Geval gevallen[] = {
        {"Exif.Photo.DateTimeOriginal", "2024:05:06 07:08:09", true},
        {"Exif.Photo.DateTimeDigitized", "2024:05:06 07:08:10", true},
        {"Exif.Photo.DateTimeOriginal", "0000:00:00 00:00:00", false},  // a camera without a clock
        {"Exif.Photo.DateTimeOriginal", "    :  :     :  :  ", false},
        {"", "", false},
    };
    const platform::DatumTijd bestandstijd{2020, 1, 2, 3, 4, 5};
    for (const Geval& c : gevallen) {
        map.Schrijf("f.jpg", c.sleutel.empty() ? foto : imaging::MetMetadataWaarde(foto, c.sleutel, c.waarde));
        // The times are set after the file is written, since writing gives it the current time.
        // VanLokaal reads the value as local time, which is also how the expected key 2020:01:02
        // 03:04:05 is expressed.
        const platform::Tijdstip t = platform::VanLokaal(bestandstijd);
        platform::ZetTijden(map.Pad("f.jpg"), {t, t, t});
        EXPECT_EQ(Opnamesleutel(map.Pad("f.jpg")), c.uitExif ? c.waarde : "2020:01:02 03:04:05") << c.waarde;
    }
    // A file that does not exist gives an empty key instead of an error.
    EXPECT_EQ(Opnamesleutel(map.Pad("weg.jpg")), "");
}

// VoegToe returns the index of the new photo, which is also the new selection, so a caption typed
// next goes to that photo.
TEST(GalerijTest, ToevoegenZetDeFotoAchteraanZonderBijschriftEnSelecteertHem) {
    Galerij g = MetFotos({"a.jpg"}, 0);
    EXPECT_EQ(g.VoegToe("b.jpg"), 1);
    EXPECT_EQ(Namen(g), (std::vector<std::string>{"a.jpg", "b.jpg"}));
    EXPECT_EQ(g.Bijschrift(1), "");
    EXPECT_EQ(g.Geselecteerd(), 1);
    EXPECT_EQ(g.Bijschrift(0), "bij a.jpg");
}

// ZetBijschrift takes no index: it writes to the selected photo after trimming blanks at both
// ends. Without a selection it does nothing.
TEST(GalerijTest, HetBijschriftGaatZonderBlankenNaarDeGeselecteerdeFoto) {
    Galerij g = MetFotos({"a.jpg", "b.jpg"}, 1);
    g.ZetBijschrift("  Zonsondergang  ");
    EXPECT_EQ(g.Bijschrift(1), "Zonsondergang");
    EXPECT_EQ(g.Bijschrift(0), "bij a.jpg");
    // Nothing selected (after the last photo was removed): the text goes nowhere.
    g.Selecteer(-1);
    g.ZetBijschrift("weg");
    EXPECT_EQ(g.Bijschrift(0), "bij a.jpg");
    EXPECT_EQ(g.Bijschrift(1), "Zonsondergang");
}

// The fill succeeds only when the index is in the list, the present caption is empty and the
// trimmed text is not. A caption that is typed or already filled is never overwritten, so the
// second fill of photo 0 is refused.
TEST(GalerijTest, EenBijschriftUitDeFotoVultAlleenEenLeegBijschrift) {
    Galerij g;
    g.Vervang("D:\\album", {{"a.jpg", ""}, {"b.jpg", "getypt"}});
    EXPECT_FALSE(g.VulLeegBijschrift(1, "uit foto"));
    EXPECT_FALSE(g.VulLeegBijschrift(0, "  "));
    EXPECT_FALSE(g.VulLeegBijschrift(2, "uit foto"));
    EXPECT_TRUE(g.VulLeegBijschrift(0, " uit foto "));
    EXPECT_EQ(g.Bijschrift(0), "uit foto");
    EXPECT_EQ(g.Bijschrift(1), "getypt");
    EXPECT_FALSE(g.VulLeegBijschrift(0, "anders"));
}

TEST(GalerijTest, SelecterenBuitenDeLijstSelecteertNiets) {
    Galerij g = MetFotos({"a.jpg", "b.jpg"});
    for (const auto& [p, verwacht] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, -1}, {-1, -1}, {-5, -1}}) {
        g.Selecteer(p);
        EXPECT_EQ(g.Geselecteerd(), verwacht) << p;
    }
    // Reading outside the list gives an empty photo or caption, so callers may pass -1 when
    // nothing is selected.
    EXPECT_EQ(g.Foto(7).Naam, "");
    EXPECT_EQ(g.Bijschrift(-1), "");
}

// The name asked for is lowered before the comparison, which matches a list whose names are in
// lower case already, as LeesFotolijst delivers them.
TEST(GalerijTest, BevatVergelijktNamenInKleineLetters) {
    const Galerij g = MetFotos({"img_0001.jpg"});
    EXPECT_TRUE(g.Bevat("IMG_0001.JPG"));
    EXPECT_TRUE(g.Bevat("img_0001.jpg"));
    EXPECT_FALSE(g.Bevat("img_0002.jpg"));
}

// The maximum is the largest number of photos allowed after adding: two photos leave room under 3
// but not under 2.
TEST(GalerijTest, ToevoegenKanTotHetMaximum) {
    const Galerij g = MetFotos({"a.jpg", "b.jpg"});
    EXPECT_TRUE(g.KanToevoegen(3));
    EXPECT_FALSE(g.KanToevoegen(2));
    EXPECT_TRUE(Galerij().KanToevoegen(1));
}

TEST(GalerijTest, HetPadVanEenFotoLigtInDeFotomapEnNooitDaarbuiten) {
    Galerij g;
    g.Vervang("", Fotos({"a.jpg", "..\\b.jpg"}));
    EXPECT_EQ(g.FotoPad(0, "D:\\uit\\"), "D:\\uit\\a.jpg");  // before a list was read: the output folder
    EXPECT_EQ(g.FotoPad(1, "D:\\uit"), "");
    EXPECT_EQ(g.FotoPad(2, "D:\\uit"), "");
    g.Vervang("D:\\album", Fotos({"a.jpg"}));
    EXPECT_EQ(g.FotoPad(0, "D:\\uit"), "D:\\album\\a.jpg");
}

// Copying is proposed only when the folders differ, ignoring case, and the output folder has no
// photos yet. In the other cases the photos already in the output folder are used and hernoemen is
// set, so the two flags are never both true in these cases.
TEST(GalerijTest, VerlatenVanStapEenVraagtKopierenOfHernoemt) {
    struct Geval {
        std::string invoer, uitvoer;
        bool heeftJpg;
        bool vraag, hernoem;
    };
    const Geval gevallen[] = {
        {"C:\\in", "D:\\uit", false, true, false},
        {"C:\\in", "D:\\uit", true, false, true},   // photos already there: renamed to lower case
        {"C:\\Album", "c:\\album", false, false, true},  // the same folder, in another case
        {"C:\\Album", "C:\\Album", true, false, true},
    };
    for (const Geval& c : gevallen) {
        const Voorbereiding v = Galerij::BepaalVoorbereiding(c.invoer, c.uitvoer, c.heeftJpg);
        EXPECT_EQ(v.vraagKopieren, c.vraag) << c.invoer << " " << c.uitvoer << " " << c.heeftJpg;
        EXPECT_EQ(v.hernoemen, c.hernoem) << c.invoer << " " << c.uitvoer << " " << c.heeftJpg;
        EXPECT_EQ(v.vraag, c.vraag ? KopieerVraag() : "");
    }
}

// The warning about the maximum looks at photos that will be copied or that already share the
// folder; thumbnails do not count, so four photos plus e_tn.jpg are four against a maximum of 3.
// With photos waiting in a different output folder the names given are not used, and neither text
// appears. The question about capitals is for one shared folder only.
TEST(GalerijTest, LeavingStepOneWarnsOfTooManyPhotosAndAsksBeforeRenamingTheUsersOwn) {
    const std::string maximum = "Let op: Een velmora kan maximaal 3 foto's bevatten.\r\nSplits de foto's op in meerdere galerijen.";
    // Two of the four names count, A.JPG and Zee.jpg. The folder is shown in the spelling of the
    // output path, Album, although the input path has it in lower case.
    const std::string vraag1 = "In /Album hebben 2 foto's hoofdletters in de naam.\r\nWilt u ze omzetten naar kleine letters?";
    struct Geval {
        const char* naam;
        std::string invoer, uitvoer;
        bool heeftJpg;
        std::vector<std::string> namen;
        std::string teVeel, hernoemVraag;
    };
    const std::vector<std::string> vier = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e_tn.jpg"};
    const Geval gevallen[] = {
        {"copied, four above three", "C:\\in", "D:\\uit", false, vier, maximum, ""},
        {"copied, three", "C:\\in", "D:\\uit", false, {"a.jpg", "b.jpg", "c.jpg", "c_tn.jpg"}, "", ""},
        {"same folder, four", "C:\\Album", "c:\\album", false, vier, maximum, ""},
        {"not copied: the output folder has photos", "C:\\in", "D:\\uit", true, vier, "", ""},
        {"same folder, capitals", "c:\\album", "C:\\Album", true, {"A.JPG", "b.jpg", "Zee.jpg", "x.jpeg"}, "", vraag1},
        {"same folder, all lower case", "C:\\Album", "C:\\Album", true, {"a.jpg", "b.jpg"}, "", ""},
        {"other folder, capitals: no question", "C:\\in", "D:\\uit", true, {"A.JPG"}, "", ""},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.naam);
        const Voorbereiding v = Galerij::BepaalVoorbereiding(c.invoer, c.uitvoer, c.heeftJpg, c.namen, 3);
        EXPECT_EQ(v.teVeel, c.teVeel);
        EXPECT_EQ(v.hernoemVraag, c.hernoemVraag);
    }
}

// The chosen path is lowered and split into folder and name, and doel is the path to copy to. It
// stays empty when the photo is already in the output folder, compared without case. Only a copied
// photo has its name shortened: img.2010.jpg becomes img.jpg, but inside the output folder it
// keeps its full name, because the file there is not renamed by a copy.
TEST(GalerijTest, EenGekozenFotoKrijgtZijnNaamInDeVelmora) {
    struct Geval {
        std::string gekozen, uitvoer;
        std::string map, naam, doel;
        bool inUitvoer, dubbel;
    };
    const Geval gevallen[] = {
        {"C:\\Camera\\IMG_0001.JPG", "D:\\album", "c:\\camera", "img_0001.jpg", "D:\\album\\img_0001.jpg", false, false},
        // Base name up to the first dot, extension from the last.
        {"C:\\Camera\\img.2010.jpg", "D:\\album\\", "c:\\camera", "img.jpg", "D:\\album\\img.jpg", false, false},
        // In the output folder already: its own name, nothing copied.
        {"D:\\Album\\Img.2010.JPG", "D:\\album", "d:\\album", "img.2010.jpg", "", true, false},
        {"C:\\Camera\\A.JPG", "D:\\album", "c:\\camera", "a.jpg", "D:\\album\\a.jpg", false, true},
    };
    // The list holds a.jpg in lower case, so choosing A.JPG must be reported as dubbel; the check
    // uses the lowered name.
    const Galerij g = MetFotos({"a.jpg"});
    for (const Geval& c : gevallen) {
        const Toevoeging t = g.BepaalToevoeging(c.gekozen, c.uitvoer);
        EXPECT_EQ(t.map, c.map) << c.gekozen;
        EXPECT_EQ(t.naam, c.naam) << c.gekozen;
        EXPECT_EQ(t.doel, c.doel) << c.gekozen;
        EXPECT_EQ(t.inUitvoer, c.inUitvoer) << c.gekozen;
        EXPECT_EQ(t.dubbel, c.dubbel) << c.gekozen;
    }
}

TEST(GalerijTest, DeInstellingenLatenDeFotosEnDeSelectieStaan) {
    Galerij g = MetFotos({"a.jpg", "b.jpg"}, 1);
    script::GalerijScript s;
    s.Titel = "Zomer";
    s.Presentatie = 1;
    // Photos are put in the settings on purpose: ZetInstellingen must take the other values and
    // ignore this list, or it would replace the user's photos.
    s.Fotos = Fotos({"x.jpg"});
    g.ZetInstellingen(s);
    EXPECT_EQ(g.Script().Titel, "Zomer");
    EXPECT_EQ(g.Script().Presentatie, 1);
    EXPECT_EQ(Namen(g), (std::vector<std::string>{"a.jpg", "b.jpg"}));
    EXPECT_EQ(g.Geselecteerd(), 1);
}

// The log path is derived from the script path by lowering all of it and replacing the final
// extension. ScriptPad itself keeps the spelling it was given.
TEST(GalerijTest, HetLogbestandStaatNaastHetScript) {
    struct Geval {
        std::string script, log;
    };
    const Geval gevallen[] = {
        {"C:\\Album\\Zomer.vms", "c:\\album\\zomer.log"},
        {"C:\\Album\\ZOMER.VMS", "c:\\album\\zomer.log"},
        {"C:\\a.vms\\x.vms", "c:\\a.vms\\x.log"},  // only the script's own extension
    };
    for (const Geval& c : gevallen) {
        Galerij g;
        g.ZetScriptPad(c.script);
        EXPECT_EQ(g.ScriptPad(), c.script);
        EXPECT_EQ(g.LogPad(), c.log) << c.script;
    }
}

}  // namespace
}  // namespace velmora::app
