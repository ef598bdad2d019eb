// Step 2 of the main window: preparing the photos when step 1 is left, the photo list with its
// captions, the info line and preview, moving photos, the caption editor and removing a photo.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <thread>

#include "UiHulp.h"
#include "app/Voorbeeldvoorraad.h"
#include "imaging/TestMap.h"
#include "platform/Bestanden.h"

namespace velmora::ui::test {
namespace {

namespace fs = std::filesystem;
using platform::Antwoord;

// Fixture for the tests below. They put real files under the folder that station.Host maps to
// disk, while the window sees the same files as paths on T:. A test writes its photos first and
// opens the window after that, since the window reads its list from the disk. The member meldingen
// records each message the window shows and holds the answers it will get, so a test sets
// antwoorden before the action that asks.
class FotosTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Both folders must exist from the start: the test that answers No lists "uit" before
        // anything has been copied to it, and directory_iterator throws on a folder that is not
        // there.
        fs::create_directories(station.Host("in"));
        fs::create_directories(station.Host("uit"));
    }

    // A JPEG of the size in the folder ("uit/zee.jpg").
    void Foto(const std::string& relatief, int breedte = 64, int hoogte = 48) {
        // Writing to a name that already exists replaces that photo. Tests use this to change a
        // photo behind the window's back, as with uit/kapot.jpg and uit/b.jpg.
        velmora::test::SchrijfHost(station.Host(relatief), imaging::test::PatroonJpeg(breedte, hoogte));
    }

    // The window on step 2 with the photos of T:\uit.
    frmVelmora& OpStap2() {
        // Goes to step 2 directly instead of through "cmdVolgende", so no copy question or rename
        // report gets into meldingen. The photos have to be on disk before this call.
        auto& w = MaakVenster();
        Delen(w).txtInvoerDir->setText("T:\\in");
        Delen(w).txtUitvoerDir->setText("T:\\uit");
        // The step comes before the reading, because LeesFotolijst leaves the list as it was on
        // any other step.
        w.ZetStap(2);
        w.LeesFotolijst();
        return w;
    }

    // The window shown and active, so that focus moves as it does for a person.
    static void Toon(frmVelmora& w) {
        w.show();
        w.activateWindow();
        // A widget gets the real keyboard focus only in the active window. Without this, setFocus
        // would not lead to hasFocus and the focus events that store a caption would not come.
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }

    // A click on the photo at the position, as a person's click arrives (the focus moves first).
    static void KlikOp(frmVelmora& w, int positie) {
        // visualItemRect gives coordinates within the viewport, so the click has to go to the
        // viewport and not to the list widget itself. The row must be scrolled into view, or the
        // point falls outside.
        const QPoint punt = Delen(w).lstFotos->visualItemRect(Delen(w).lstFotos->item(positie)).center();
        QTest::mouseClick(Delen(w).lstFotos->viewport(), Qt::LeftButton, Qt::NoModifier, punt);
        QApplication::processEvents();
    }

    static QStringList Namen(const frmVelmora& w) {
        QStringList l;
        for (int i = 0; i < Delen(w).lstFotos->count(); ++i) l << Delen(w).lstFotos->item(i)->text();
        return l;
    }

    std::vector<std::string> NamenOpSchijf(const std::string& relatief) const {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(station.Host(relatief))) n.push_back(e.path().filename().string());
        // The order of directory_iterator is unspecified, so the names are sorted before they are
        // compared. The sort goes by character code, which puts "C.JPG" before "temp_c.jpg", and
        // the names keep their case so that renames can be seen.
        std::sort(n.begin(), n.end());
        return n;
    }
};

// ---- leaving step 1 -------------------------------------------------------------------------

TEST_F(FotosTest, LeavingStepOneCopiesThePhotosWhenAskedAndFillsTheList) {
    // Only the first two should arrive in the output folder: strand_tn.jpg has the name of a
    // thumbnail and strand.jpeg has another extension. The mixed case of the names shows that
    // copies are made in lower case.
    Foto("in/IMG_0002.JPG");
    Foto("in/img_0001.jpg");
    Foto("in/strand_tn.jpg");
    Foto("in/strand.jpeg");
    // No comes first because it must leave the output folder empty, so the round with Yes still
    // starts from the same situation.
    for (const Antwoord antwoord : {Antwoord::Nee, Antwoord::Ja}) {
        // Both folders typed and accepted, a title: "Volgende" is on.
        auto& w = MaakVenster();
        Delen(w).txtInvoerDir->setText("T:\\in");
        Verlaat(Delen(w).txtInvoerDir);
        Delen(w).txtUitvoerDir->setText("T:\\uit");
        Verlaat(Delen(w).txtUitvoerDir);
        Delen(w).txtTitel->setText("Zomer");
        // Messages of the previous round would otherwise be counted too, and getoond[0] would be
        // the old one.
        meldingen.getoond.clear();
        meldingen.antwoorden = {antwoord};
        Kies(w, "cmdVolgende");
        // An assert, not an expect, since the next check reads getoond[0], which must exist.
        ASSERT_EQ(meldingen.Teksten().size(), 1u);
        EXPECT_EQ(meldingen.getoond[0].tekst,
                  "Om een velmora aan te maken dienen alle\r\nfoto's in de uitvoerdirectory te staan.\r\n\r\n"
                  "Wilt u alle foto's in de invoerdirectory nu\r\nnaar de uitvoerdirectory kopieren?");
        if (antwoord == Antwoord::Nee) {
            EXPECT_EQ(Stap(w), 1);
            EXPECT_TRUE(NamenOpSchijf("uit").empty());
            continue;
        }
        EXPECT_EQ(Stap(w), 2);
        EXPECT_EQ(NamenOpSchijf("uit"), (std::vector<std::string>{"img_0001.jpg", "img_0002.jpg"}));
        EXPECT_EQ(Namen(w), (QStringList{"img_0001.jpg", "img_0002.jpg"}));
        EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"", ""}));
        EXPECT_EQ(Delen(w).lblAantalFotos->text(), "2 foto('s)");
        EXPECT_EQ(Delen(w).lstFotos->currentRow(), 0);
        // Only the first 16 characters are compared: "1. " is 3, "img_0001.jpg" is 12 and the
        // space is 1. What follows is the size and byte count, which depend on the JPEG encoder.
        EXPECT_EQ(Delen(w).lblFotoInfo->text().toStdString().substr(0, 16), "1. img_0001.jpg ");
    }
}

TEST_F(FotosTest, AFailedCopyWarnsAndStaysOnStepOneKeepingTheCopiesMade) {
    Foto("in/a.jpg");
    Foto("in/b.jpg");
    Foto("in/c.jpg");
    auto& w = MaakVenster();
    VulStap1(w, "T:\\in", "T:\\uit");
    // The hook is asked about a file operation and its path. A returned code makes that operation
    // fail, nullopt lets it go on. Here only the copy of c.jpg fails, so a.jpg and b.jpg, earlier
    // in name order, are already in place by then.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Kopieer && pad.ends_with("c.jpg")) return platform::FoutSchijfVol;
        return std::nullopt;
    });
    meldingen.antwoorden = {Antwoord::Ja};
    Kies(w, "cmdVolgende");
    // The hook belongs to the platform layer and not to this window, so it is taken away before
    // the checks and does not touch later file operations.
    platform::ZetFoutHaak({});
    EXPECT_EQ(Stap(w), 1);
    EXPECT_EQ(meldingen.Laatste(), "Fout 61 tijdens kopieren van foto's(Schijf vol)");
    EXPECT_EQ(meldingen.getoond.back().pictogram, platform::Pictogram::Uitroepteken);
    // A failure half way does not undo the copies already made.
    EXPECT_EQ(NamenOpSchijf("uit"), (std::vector<std::string>{"a.jpg", "b.jpg"}));
}

TEST_F(FotosTest, TheSameFolderGetsItsPhotosRenamedToLowerCaseInEitherWay) {
    for (const char* versie : {"XP", "Vista"}) {
        SCOPED_TRACE(versie);
        // The first round leaves a.jpg behind, while the second needs A.JPG again for there to be
        // something to rename.
        fs::remove_all(station.Host("in"));
        Foto("in/A.JPG");
        Foto("in/b.jpg");
        ZetSysteem(versie);
        auto& w = MaakVenster();
        // The same folder in another case. It has to be recognised as equal to the input folder,
        // so that the question is about renaming and not about copying.
        VulStap1(w, "T:\\in", "t:\\IN");
        meldingen.getoond.clear();
        meldingen.antwoorden = {platform::Antwoord::Ja};  // asked first: they are the user's own photos
        Kies(w, "cmdVolgende");
        EXPECT_EQ(Stap(w), 2);
        ASSERT_EQ(meldingen.Teksten().size(), 2u);
        // The count is 1 and not 2, because b.jpg is already in lower case. The question names the
        // folder by its path on the host, not as T:\in.
        EXPECT_EQ(meldingen.getoond[0].tekst,
                  "In " + station.Host("in") + " hebben 1 foto's hoofdletters in de naam.\r\nWilt u ze omzetten naar kleine letters?");
        EXPECT_EQ(meldingen.Laatste(),
                  "Van 1 fotobestand(en) is de naam omgezet naar kleine letters.\r\n"
                  "Dit is nodig omdat in de HTML-pagina's bestandsnamen ook\r\nin kleine letters worden vermeld.");
        EXPECT_EQ(meldingen.getoond[1].pictogram, platform::Pictogram::Informatie);
        EXPECT_EQ(NamenOpSchijf("in"), (std::vector<std::string>{"a.jpg", "b.jpg"}));
        EXPECT_EQ(Namen(w), (QStringList{"a.jpg", "b.jpg"}));
    }
}

TEST_F(FotosTest, AFailedRenameWarnsAndStaysOnStepOne) {
    Foto("in/C.JPG");
    // This file blocks the rename. No c.jpg is in the way, so the "already exists" error shows
    // that C.JPG goes through the name temp_c.jpg on its way to c.jpg.
    Foto("in/temp_c.jpg");
    ZetSysteem("Vista");
    auto& w = MaakVenster();
    VulStap1(w, "T:\\in", "T:\\in");
    meldingen.antwoorden = {platform::Antwoord::Ja};
    Kies(w, "cmdVolgende");
    EXPECT_EQ(Stap(w), 1);
    EXPECT_EQ(meldingen.Laatste(), "Fout 58 tijdens hernoemen van foto's(Bestand bestaat al)");
    // The failed rename leaves both files under their old names, and temp_c.jpg is not
    // overwritten.
    EXPECT_EQ(NamenOpSchijf("in"), (std::vector<std::string>{"C.JPG", "temp_c.jpg"}));
}

TEST_F(FotosTest, UpperCasePhotosAlreadyInAnotherOutputFolderAreRenamedToo) {
    Foto("in/zee.jpg");
    Foto("uit/IMG_1.JPG");
    Foto("uit/duin.jpg");
    auto& w = MaakVenster();
    VulStap1(w, "T:\\in", "T:\\uit");
    // No answer is prepared, because no question is expected: the output folder already holds
    // photos. The only message is the rename report, and zee.jpg from the input folder does not
    // turn up in "uit".
    Kies(w, "cmdVolgende");
    EXPECT_EQ(Stap(w), 2);
    ASSERT_EQ(meldingen.Teksten().size(), 1u);
    EXPECT_EQ(meldingen.Laatste().substr(0, 25), "Van 1 fotobestand(en) is ");
    EXPECT_EQ(NamenOpSchijf("uit"), (std::vector<std::string>{"duin.jpg", "img_1.jpg"}));
    EXPECT_EQ(Namen(w), (QStringList{"duin.jpg", "img_1.jpg"}));
}

// ---- the photo list -------------------------------------------------------------------------

TEST_F(FotosTest, TheListHoldsTheOutputFolderPhotosInNameOrderUpToTheMaximum) {
    // Written out of name order on purpose, so that the sorted list cannot come from the order of
    // creation. B.JPG has to appear as b.jpg; a_tn.jpg and d.jpeg must stay out.
    Foto("uit/c.jpg");
    Foto("uit/B.JPG");
    Foto("uit/a.jpg");
    Foto("uit/a_tn.jpg");
    Foto("uit/d.jpeg");
    auto& w = OpStap2();
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(w.Galerij().Fotos().size(), 3u);
    EXPECT_EQ(Delen(w).lblAantalFotos->text(), "3 foto('s)");
    EXPECT_EQ(w.Galerij().FotoMap(), "T:\\uit");

    // With a maximum of 2 the last in name order drops out: of a, b and c only a.jpg and b.jpg
    // remain.
    app::Publics().MaximumAantal = 2;
    Delen(w).txtUitvoerDir->setText("t:\\uit");  // another folder text: the list is rebuilt
    w.LeesFotolijst();
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_EQ(Delen(w).lblAantalFotos->text(), "2 foto('s)");

    // Only on step 2.
    Foto("in/x.jpg");
    w.ZetStap(1);
    Delen(w).txtUitvoerDir->setText("T:\\in");
    w.LeesFotolijst();
    // x.jpg does not appear although the text box now points to its folder: on step 1 the call
    // changes nothing.
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg", "b.jpg"}));
}

TEST_F(FotosTest, GoingBackAndForthKeepsTheOrderAndTheCaptionsUntilTheOutputFolderChanges) {
    Foto("uit/a.jpg");
    Foto("uit/b.jpg");
    Foto("uit/c.jpg");
    fs::create_directories(station.Host("ander"));
    Foto("ander/x.jpg");
    auto& w = OpStap2();
    Delen(w).txtBijschrift->setPlainText("Eerste");
    Verlaat(Delen(w).txtBijschrift);
    // Moves a.jpg, still selected with its caption "Eerste", from row 0 to row 1, so the order now
    // differs from the name order. A list rebuilt from disk would show itself by a.jpg being first
    // again.
    Kies(w, "cmdFotoOmlaag");
    Delen(w).lstFotos->setCurrentRow(2);
    Delen(w).txtBijschrift->setPlainText("Laatste");
    Verlaat(Delen(w).txtBijschrift);
    ASSERT_EQ(Namen(w), (QStringList{"b.jpg", "a.jpg", "c.jpg"}));

    Kies(w, "cmdVorige");
    Kies(w, "cmdVolgende");
    EXPECT_EQ(Stap(w), 2);
    EXPECT_EQ(Namen(w), (QStringList{"b.jpg", "a.jpg", "c.jpg"}));
    // The captions follow their photos: "Eerste" is at row 1 because a.jpg went there, and b.jpg
    // at row 0 never had one.
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"", "Eerste", "Laatste"}));

    Kies(w, "cmdVorige");
    // Another folder makes the list start afresh, and the order and captions made for the old one
    // are dropped.
    Delen(w).txtUitvoerDir->setText("T:\\ander");
    Kies(w, "cmdVolgende");
    EXPECT_EQ(Namen(w), (QStringList{"x.jpg"}));
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{""}));
}

TEST_F(FotosTest, TheInfoLineShowsPositionSizeBytesAndReadOnlyInRedFromFiftyKilobytes) {
    // A JPEG padded after its end to an exact number of bytes.
    const std::string jpeg = imaging::test::PatroonJpeg(64, 32);
    // The limit is 50 x 1024 = 51200 bytes, so this file is one byte below it and b.jpg exactly on
    // it. A decoder stops at the JPEG's end marker, so the zeros change only the file size. The
    // JPEG itself has to be smaller than the target, since the subtraction is unsigned.
    velmora::test::SchrijfHost(station.Host("uit/a.jpg"), jpeg + std::string(51199 - jpeg.size(), '\0'));
    velmora::test::SchrijfHost(station.Host("uit/b.jpg"), jpeg + std::string(51200 - jpeg.size(), '\0'));
    Foto("uit/c.jpg", 64, 32);
    platform::ZetAlleenLezen("T:\\uit\\c.jpg", true);
    auto& w = OpStap2();
    // Reads the palette at each call, so the colour is the one after the latest selection.
    const auto kleur = [&] { return Delen(w).lblFotoInfo->palette().color(QPalette::WindowText); };
    EXPECT_EQ(Delen(w).lblFotoInfo->text(), "1. a.jpg (64x32; 51.199 bytes)");
    EXPECT_EQ(kleur(), QLabel().palette().color(QPalette::WindowText));  // the label's own colour
    EXPECT_TRUE(Delen(w).mnuBewerkenFotoVerwijderenTotaal->isEnabled());
    EXPECT_TRUE(Delen(w).mnuBewerkenFotoRoterenLinks->isEnabled());
    EXPECT_TRUE(Delen(w).mnuBewerkenFotoVerkleinen->isEnabled());

    Delen(w).lstFotos->setCurrentRow(1);
    EXPECT_EQ(Delen(w).lblFotoInfo->text(), "2. b.jpg (64x32; 51.200 bytes)");
    // The limit itself already counts as too large: 51.200 bytes is red where 51.199 was not.
    EXPECT_EQ(kleur(), QColor(255, 0, 0));

    Delen(w).lstFotos->setCurrentRow(2);
    const std::string grootte = std::to_string(fs::file_size(station.Host("uit/c.jpg")));
    EXPECT_EQ(Delen(w).lblFotoInfo->text().toStdString(), "3. c.jpg (64x32; " + grootte + " bytes) - alleen lezen");
    // These four actions would change or delete the file, so they are off for a read-only photo,
    // whereas they were on for a.jpg.
    for (QAction* a : {Delen(w).mnuBewerkenFotoVerwijderenTotaal, Delen(w).mnuBewerkenFotoRoterenLinks,
                       Delen(w).mnuBewerkenFotoRoterenRechts, Delen(w).mnuBewerkenFotoVerkleinen})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    platform::ZetAlleenLezen("T:\\uit\\c.jpg", false);
}

TEST_F(FotosTest, ThePreviewKeepsProportionsInItsBoxAndStandsUpright) {
    // One row of the table: the photo's own size (b, h), the box it has to stay within (vakB,
    // vakH) and the exact size expected for the picture (beeldB, beeldH).
    struct Geval {
        const char* naam;
        int b, h;
        bool uitgerekt;
        int vakB, vakH, beeldB, beeldH;
    };
    // A photo up to 310 x 225 is shown at its own size. One pixel more in either direction brings
    // in a box: 321 x 233 for a wide photo, 160 x 233 for a tall one. For d.jpg the height
    // decides: 2000 x 233 / 3000 = 155.3, so 155 x 233.
    const Geval gevallen[] = {
        {"a.jpg", 310, 225, false, 310, 225, 310, 225},
        // Beyond 310 x 225 in the box, but never larger than the photo itself.
        {"b.jpg", 311, 100, true, 321, 233, 311, 100},
        {"c.jpg", 100, 226, true, 160, 233, 100, 226},
        {"d.jpg", 2000, 3000, true, 160, 233, 155, 233},
    };
    for (const auto& g : gevallen) Foto(std::string("uit/") + g.naam, g.b, g.h);
    // Stored 300 x 400 with orientation 6: shown 400 x 300, upright.
    velmora::test::SchrijfHost(station.Host("uit/e.jpg"), imaging::test::GeorienteerdeFoto(6, 400, 300, false));
    // 642 is twice the box width of 321, so the height is halved too, from 200 to 100.
    Foto("uit/f.jpg", 642, 200);
    auto& w = OpStap2();
    ASSERT_EQ(Delen(w).imgFoto->minimumWidth(), 321);
    ASSERT_EQ(Delen(w).imgFoto->minimumHeight(), 233);
    // The names are chosen so that the row in the list equals the index in the table. Rows 4 and 5
    // are e.jpg and f.jpg, which are checked after the loop.
    for (int i = 0; i < 4; ++i) {
        const auto& g = gevallen[i];
        SCOPED_TRACE(g.naam);
        Delen(w).lstFotos->setCurrentRow(i);
        const QPixmap p = Delen(w).imgFoto->pixmap();
        // In its box the picture fills the box's width or height unless that would enlarge it.
        EXPECT_LE(p.width(), g.vakB);
        EXPECT_LE(p.height(), g.vakH);
        // Touching one side of the box is enough, since keeping the proportions usually leaves
        // room on the other. The last alternative covers small photos such as b.jpg, which stays
        // 311 x 100 in a box of 321 x 233.
        EXPECT_TRUE(p.width() == g.vakB || p.height() == g.vakH || (p.width() == g.b && p.height() == g.h));
        EXPECT_EQ(p.width(), g.beeldB);
        EXPECT_EQ(p.height(), g.beeldH);
    }
    Delen(w).lstFotos->setCurrentRow(5);  // f.jpg: twice as wide as the box, shrunk to its width
    EXPECT_EQ(Delen(w).imgFoto->pixmap().width(), 321);
    EXPECT_EQ(Delen(w).imgFoto->pixmap().height(), 100);
    Delen(w).lstFotos->setCurrentRow(4);
    EXPECT_EQ(Delen(w).lblFotoInfo->text().toStdString().substr(0, 17), "5. e.jpg (400x300");
    const QImage beeld = Delen(w).imgFoto->pixmap().toImage().convertToFormat(QImage::Format_RGB888);
    // For 400 x 300 the height is the limit: the full width of 321 would need a height of 241,
    // over 233. So the width becomes 233 x 400 / 300 = 310.7, rounded to 311.
    ASSERT_EQ(beeld.width(), 311);
    ASSERT_EQ(beeld.height(), 233);
    imaging::Beeld b(beeld.width(), beeld.height());
    // Copied row by row because QImage pads each row to a multiple of 4 bytes: 3 x 311 = 933 bytes
    // of pixels take up 936. One copy of the whole block would shift each following row.
    for (int y = 0; y < b.hoogte; ++y) std::memcpy(b.Rij(y), beeld.constScanLine(y), std::size_t(3 * b.breedte));
    // The colours of the corners in a fixed order; a picture that was turned wrongly or mirrored
    // would give another order.
    EXPECT_EQ(imaging::test::Hoeken(b), "RGWB");
}

TEST_F(FotosTest, APhotoThatCannotBeReadIsReportedAndTriedAgainWhenSelectedAgain) {
    Foto("uit/a.jpg");
    velmora::test::SchrijfHost(station.Host("uit/kapot.jpg"), "geen jpeg");
    auto& w = OpStap2();
    Delen(w).lstFotos->setCurrentRow(1);
    EXPECT_EQ(meldingen.Laatste(), "Fout 481 bij openen van bestand kapot.jpg\r\n(Ongeldige afbeelding)");
    // The photo that counts as shown is still the last one that could be read, although the list
    // and the info line have moved on to kapot.jpg.
    EXPECT_EQ(w.GetoondeFoto(), "T:\\uit\\a.jpg");
    // The word Error takes the place of the dimensions, while the size still comes from the file:
    // "geen jpeg" is 9 characters.
    EXPECT_EQ(Delen(w).lblFotoInfo->text(), "2. kapot.jpg (Error; 9 bytes)");
    EXPECT_TRUE(Delen(w).imgFoto->pixmap().isNull());
    // The caption editor belongs to the photo the list and the info line show.
    EXPECT_EQ(w.Galerij().Geselecteerd(), 1);
    Foto("uit/kapot.jpg");
    // Going through row 0 is needed, because setting the row that is already current gives no
    // selection change and so no new attempt.
    Delen(w).lstFotos->setCurrentRow(0);
    Delen(w).lstFotos->setCurrentRow(1);
    EXPECT_EQ(w.GetoondeFoto(), "T:\\uit\\kapot.jpg");
    // Still the one message of the first attempt: the second reading succeeded without adding any.
    EXPECT_EQ(meldingen.Teksten().size(), 1u);
}

// A truncated photo shows why it is not shown instead of the half that could be decoded.
TEST_F(FotosTest, ADamagedPhotoShowsTheReasonInsteadOfHalfAPicture) {
    Foto("uit/a.jpg", 400, 300);
    Foto("uit/half.jpg", 400, 300);
    const std::string heel = velmora::test::LeesHost(station.Host("uit/half.jpg"));
    // The first half keeps the header with the dimensions, so the file still opens as a JPEG, but
    // the picture data ends too early.
    velmora::test::SchrijfHost(station.Host("uit/half.jpg"), heel.substr(0, heel.size() / 2));
    auto& w = OpStap2();
    Delen(w).lstFotos->setCurrentRow(1);
    EXPECT_TRUE(Delen(w).imgFoto->pixmap().isNull());
    EXPECT_EQ(Delen(w).imgFoto->text().toStdString(),
              "Foto kan niet worden gelezen: het bestand is beschadigd of onvolledig");
    Delen(w).lstFotos->setCurrentRow(0);
    EXPECT_FALSE(Delen(w).imgFoto->pixmap().isNull());
    // The reason must not linger once a good photo is shown. A QLabel holds either a text or a
    // pixmap, so setting one clears the other.
    EXPECT_TRUE(Delen(w).imgFoto->text().isEmpty());
}

TEST_F(FotosTest, APhotoChangedAfterItsPreviewWasMadeAheadIsShownAsItIsNow) {
    Foto("uit/a.jpg", 400, 300);
    Foto("uit/b.jpg", 400, 300);
    auto& w = OpStap2();  // shows a.jpg and makes b.jpg's preview ahead
    Delen(w).lstFotos->setCurrentRow(1);
    EXPECT_EQ(Delen(w).imgFoto->pixmap().width(), 311);
    Delen(w).lstFotos->setCurrentRow(0);  // b.jpg made ahead again
    // Makes sure that the preview of the old b.jpg is finished before the file is replaced.
    // Without the wait it could be made from the new file, and the test would pass without proving
    // that a stale preview is rejected.
    w.WachtOpVoorbeelden();
    Foto("uit/b.jpg", 300, 400);       // turned outside the program meanwhile
    Delen(w).lstFotos->setCurrentRow(1);
    EXPECT_EQ(Delen(w).lblFotoInfo->text().toStdString().substr(0, 17), "2. b.jpg (300x400");
    // The tall box of 160 x 233 now applies: the width decides and the height is 160 x 400 / 300 =
    // 213.3, so 213. The old preview was 311 wide.
    EXPECT_EQ(Delen(w).imgFoto->pixmap().width(), 160);
    EXPECT_EQ(Delen(w).imgFoto->pixmap().height(), 213);
}

TEST_F(FotosTest, MoveButtonsFollowThePositionAndMovePhotoAndCaptionTogether) {
    // The leading zero makes the name order equal to the number order, so row 10 is f10.jpg;
    // without it f10.jpg would come right after f1.jpg.
    for (int i = 0; i < 12; ++i) Foto("uit/f" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".jpg");
    auto& w = OpStap2();
    EXPECT_EQ(Delen(w).cmdFotoOmhoog->toolTip(), "Verplaats foto naar voren in de velmora");
    EXPECT_EQ(Delen(w).cmdFotoOmlaag->toolTip(), "Verplaats foto naar achteren in de velmora");
    EXPECT_FALSE(Delen(w).cmdFotoOmhoog->isEnabled());
    EXPECT_TRUE(Delen(w).cmdFotoOmlaag->isEnabled());
    Delen(w).lstFotos->setCurrentRow(11);
    EXPECT_TRUE(Delen(w).cmdFotoOmhoog->isEnabled());
    EXPECT_FALSE(Delen(w).cmdFotoOmlaag->isEnabled());

    Toon(w);
    TypBijschrift(w, 0, "nul");
    TypBijschrift(w, 1, "een");
    Delen(w).lstFotos->setCurrentRow(1);
    EXPECT_EQ(Delen(w).lblFotoInfo->text().toStdString().substr(0, 11), "2. f01.jpg ");
    // The button gets the focus first, so that the check further on can show where the focus goes
    // when this button turns off.
    Delen(w).cmdFotoOmhoog->setFocus();
    Kies(w, "cmdFotoOmhoog");
    // The photo shown stays; its info line names its new position.
    EXPECT_EQ(Delen(w).lblFotoInfo->text().toStdString().substr(0, 11), "1. f01.jpg ");
    EXPECT_EQ(Delen(w).lstFotos->item(0)->text(), "f01.jpg");
    EXPECT_EQ(Delen(w).lstFotos->item(1)->text(), "f00.jpg");
    EXPECT_EQ(w.Galerij().Bijschrift(0), "een");
    EXPECT_EQ(w.Galerij().Bijschrift(1), "nul");
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 0);
    // The list widget and the gallery each keep their own selection, so both are checked: after a
    // move they must point to the same row.
    EXPECT_EQ(w.Galerij().Geselecteerd(), 0);
    EXPECT_EQ(w.GetoondeFoto(), "T:\\uit\\f01.jpg");
    EXPECT_EQ(Delen(w).txtBijschrift->toPlainText(), "een");
    EXPECT_FALSE(Delen(w).cmdFotoOmhoog->isEnabled());
    EXPECT_TRUE(Delen(w).cmdFotoOmlaag->isEnabled());
    // On row 0 the upward button is disabled and cannot keep the focus, so it passes to the other
    // move button, which is still on.
    EXPECT_TRUE(Delen(w).cmdFotoOmlaag->hasFocus());

    Delen(w).lstFotos->setCurrentRow(10);
    // The mirror image of the move above: from row 10 to the last row, 11, where only the upward
    // button remains and takes the focus.
    Kies(w, "cmdFotoOmlaag");
    EXPECT_EQ(Delen(w).lblFotoInfo->text().toStdString().substr(0, 12), "12. f10.jpg ");
    EXPECT_EQ(Delen(w).lstFotos->item(11)->text(), "f10.jpg");
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 11);
    EXPECT_FALSE(Delen(w).cmdFotoOmlaag->isEnabled());
    EXPECT_TRUE(Delen(w).cmdFotoOmhoog->isEnabled());
    EXPECT_TRUE(Delen(w).cmdFotoOmhoog->hasFocus());
    // A move exchanges places, so no photo is lost or doubled.
    EXPECT_EQ(w.Galerij().Fotos().size(), 12u);
}

TEST_F(FotosTest, ASinglePhotoCannotMove) {
    Foto("uit/a.jpg");
    auto& w = OpStap2();
    Binnen(Delen(w).lstFotos);  // the list with the focus sets the move buttons
    // The only row is the first and the last at once, so both directions are closed.
    EXPECT_FALSE(Delen(w).cmdFotoOmhoog->isEnabled());
    EXPECT_FALSE(Delen(w).cmdFotoOmlaag->isEnabled());
}

// ---- the caption editor -----------------------------------------------------------------------

TEST_F(FotosTest, LeavingTheEditorStoresTheTrimmedCaptionAndAClickOnAnotherPhotoStoresItFirst) {
    Foto("uit/a.jpg");
    Foto("uit/b.jpg");
    Foto("uit/c.jpg");
    auto& w = OpStap2();
    Toon(w);
    Delen(w).txtBijschrift->setFocus();
    QApplication::processEvents();
    // Storing happens when the editor loses the focus, so the test makes sense only if the editor
    // really had it.
    ASSERT_TRUE(Delen(w).txtBijschrift->hasFocus());
    Delen(w).txtBijschrift->setPlainText("  Zonsondergang  ");
    Delen(w).lstFotos->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.Galerij().Bijschrift(0), "Zonsondergang");
    // Only the stored caption is trimmed; the text in the editor keeps its spaces.
    EXPECT_EQ(Delen(w).txtBijschrift->toPlainText(), "  Zonsondergang  ");

    // Typing a caption and clicking the third photo: the caption belongs to the first.
    Delen(w).txtBijschrift->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Delen(w).txtBijschrift->hasFocus());
    Delen(w).txtBijschrift->setPlainText("Strand");
    // The click takes the focus from the editor before the row changes, so the caption is stored
    // while row 0 is still selected. In the other order "Strand" would end up with c.jpg.
    KlikOp(w, 2);
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 2);
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"Strand", "", ""}));
    EXPECT_EQ(Delen(w).txtBijschrift->toPlainText(), "");
}

TEST_F(FotosTest, PageDownAndPageUpStoreTheCaptionAndPageWhileTheEditorKeepsTheFocus) {
    Foto("uit/a.jpg");
    Foto("uit/b.jpg");
    auto& w = OpStap2();
    Toon(w);
    // Gives the second photo its own file name as caption, which is the case that the check on the
    // selected text needs.
    TypBijschrift(w, 1, "b.jpg");
    Delen(w).lstFotos->setCurrentRow(0);
    Delen(w).txtBijschrift->setFocus();
    QApplication::processEvents();
    Delen(w).txtBijschrift->setPlainText("Duinen");
    QKeyEvent omlaag(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    // sendEvent delivers the key at once and does not take ownership, so the event can live on the
    // stack and the result can be checked on the next line.
    QApplication::sendEvent(Delen(w).txtBijschrift, &omlaag);
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 1);
    EXPECT_EQ(w.Galerij().Bijschrift(0), "Duinen");
    EXPECT_EQ(Delen(w).txtBijschrift->toPlainText(), "b.jpg");
    // A caption equal to the file name is selected whole, so that typing replaces it.
    EXPECT_EQ(Delen(w).txtBijschrift->textCursor().selectedText(), "b.jpg");
    EXPECT_TRUE(Delen(w).txtBijschrift->hasFocus());
    // While paging from the editor both buttons are off, even though the photo on row 1 of two
    // could move up.
    EXPECT_FALSE(Delen(w).cmdFotoOmhoog->isEnabled());
    EXPECT_FALSE(Delen(w).cmdFotoOmlaag->isEnabled());
    // Paging is over: a photo shown from the list sets the move buttons again.
    Delen(w).lstFotos->setCurrentRow(0);
    EXPECT_TRUE(Delen(w).cmdFotoOmlaag->isEnabled());
    Delen(w).lstFotos->setCurrentRow(1);

    // On the last photo PageDown is the editor's own: the list stays and nothing is stored.
    Delen(w).txtBijschrift->setPlainText("Anders");
    QKeyEvent laatste(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(Delen(w).txtBijschrift, &laatste);
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 1);
    // "Anders" stands in the editor only. Storing goes together with paging, and there is no next
    // photo to page to.
    EXPECT_EQ(w.Galerij().Bijschrift(1), "b.jpg");

    Delen(w).txtBijschrift->setPlainText("Zee");
    // PageUp with Shift pages as well, and stores "Zee" with the photo that is being left.
    QKeyEvent omhoog(QEvent::KeyPress, Qt::Key_PageUp, Qt::ShiftModifier);
    QApplication::sendEvent(Delen(w).txtBijschrift, &omhoog);
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 0);
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"Duinen", "Zee"}));
    EXPECT_EQ(Delen(w).txtBijschrift->toPlainText(), "Duinen");
    // On the first photo PageUp is the editor's own.
    Delen(w).txtBijschrift->setPlainText("Anders");
    QKeyEvent eerste(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    QApplication::sendEvent(Delen(w).txtBijschrift, &eerste);
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 0);
    EXPECT_EQ(w.Galerij().Bijschrift(0), "Duinen");
}

TEST_F(FotosTest, TheCaptionIsOneLineOfAtMost240Characters) {
    Foto("uit/a.jpg");
    auto& w = OpStap2();
    Toon(w);
    Delen(w).txtBijschrift->setFocus();
    Delen(w).txtBijschrift->setPlainText("Zee");
    Delen(w).txtBijschrift->moveCursor(QTextCursor::End);
    // Return and Enter on the number pad are two different key codes, and Shift with Return would
    // normally put in a line break of its own. All four combinations must leave the text
    // unchanged.
    for (auto toets : {Qt::Key_Return, Qt::Key_Enter}) {
        for (auto shift : {Qt::NoModifier, Qt::ShiftModifier}) {
            QKeyEvent enter(QEvent::KeyPress, toets, shift, "\r");
            QApplication::sendEvent(Delen(w).txtBijschrift, &enter);
        }
    }
    EXPECT_EQ(Delen(w).txtBijschrift->toPlainText(), "Zee");
    // Any other key types as usual.
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(Delen(w).txtBijschrift, &a);
    EXPECT_EQ(Delen(w).txtBijschrift->toPlainText(), "Zeea");
    Delen(w).txtBijschrift->setPlainText("Zee");
    Delen(w).txtBijschrift->moveCursor(QTextCursor::End);

    // Pasted or dropped text loses its line breaks.
    Delen(w).txtBijschrift->insertPlainText(" en\nduin");
    EXPECT_EQ(Delen(w).txtBijschrift->toPlainText(), "Zee en duin");

    // One below the limit: the first of the three keys brings the text to 240, the other two must
    // be refused.
    Delen(w).txtBijschrift->setPlainText(QString(239, 'x'));
    Delen(w).txtBijschrift->moveCursor(QTextCursor::End);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent y(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, "y");
        QApplication::sendEvent(Delen(w).txtBijschrift, &y);
    }
    EXPECT_EQ(Delen(w).txtBijschrift->toPlainText().size(), 240);
}

TEST_F(FotosTest, ACaptionLongerThanTheTypingLimitIsShownAndKeptWhole) {
    // A caption from a script is not cut to the 240 characters that typing allows.
    Foto("uit/duin.jpg");
    Foto("uit/zee.jpg");
    const std::string lang(300, 'k');
    // The script names the photos explicitly, so duin.jpg becomes row 0 and zee.jpg, with the
    // caption of 300 characters, row 1.
    velmora::test::SchrijfHost(station.Host("lang.vms"),
                               "[Velmora]\r\nVersie=4.1\r\n[Algemeen]\r\nInvoerDir=T:\\in\r\nUitvoerDir=T:\\uit\r\n"
                               "Titel=Lang\r\nAantalFotos=2\r\n[Foto001]\r\nFoto=duin.jpg\r\nBijschrift=\r\n"
                               "[Foto002]\r\nFoto=zee.jpg\r\nBijschrift=" + lang + "\r\n");
    auto& w = MaakVenster();
    OpenScript(w, dialogen, "T:\\lang.vms");
    EXPECT_TRUE(meldingen.getoond.empty()) << meldingen.Laatste();
    Delen(w).lstFotos->setCurrentRow(1);
    EXPECT_EQ(Delen(w).txtBijschrift->toPlainText().size(), 300);
    // Leaving the editor stores its text again even though nothing was typed. This is where a
    // limit applied on storing would cut the caption to 240.
    Verlaat(Delen(w).txtBijschrift);
    EXPECT_EQ(w.Galerij().Bijschrift(1), lang);
}

TEST_F(FotosTest, LeavingTheEditorWithoutASelectedPhotoStoresNothing) {
    auto& w = OpStap2();
    ASSERT_EQ(Delen(w).lstFotos->count(), 0);
    // The output folder is empty, so the list has no rows and there is no photo this text could
    // belong to.
    Delen(w).txtBijschrift->setPlainText("los");
    Verlaat(Delen(w).txtBijschrift);
    EXPECT_TRUE(w.Galerij().Fotos().empty());
}

// ---- removing photos ---------------------------------------------------------------------------

TEST_F(FotosTest, AVanishedPhotoIsRemovedFromBothListsWhenTheUserAgrees) {
    Foto("uit/duin.jpg");
    Foto("uit/strand.jpg");
    Foto("uit/zee.jpg");
    auto& w = OpStap2();
    TypBijschrift(w, 0, "Duin");
    TypBijschrift(w, 1, "Strand");
    TypBijschrift(w, 2, "Zee");
    Delen(w).lstFotos->setCurrentRow(0);
    // Removed after the list was read, so the photo stays listed until it is selected and the
    // window looks for the file.
    fs::remove(station.Host("uit/strand.jpg"));
    app::Publics().MaximumAantal = 3;
    // Switched off by hand, as it would be at the maximum of 3, so that the check at the end shows
    // the removal switching it on again.
    Delen(w).mnuBewerkenFotoToevoegen->setEnabled(false);
    for (const Antwoord antwoord : {Antwoord::Nee, Antwoord::Ja}) {
        // Back to the first photo, so that selecting row 1 counts as a change in the second round
        // too. After No strand.jpg is still listed, so the same question comes again.
        Delen(w).lstFotos->setCurrentRow(0);
        meldingen.antwoorden = {antwoord};
        Delen(w).lstFotos->setCurrentRow(1);
        EXPECT_EQ(meldingen.Laatste(), "Bestand strand.jpg is niet (meer) aanwezig.\r\nVerwijderen u deze velmora?");
        EXPECT_EQ(meldingen.getoond.back().knoppen, platform::Knoppen::JaNee);
    }
    EXPECT_EQ(Namen(w), (QStringList{"duin.jpg", "zee.jpg"}));
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"Duin", "Zee"}));
    // The selection stays on row 1, where zee.jpg has moved up from row 2 to fill the place of
    // strand.jpg.
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 1);
    EXPECT_EQ(w.GetoondeFoto(), "T:\\uit\\zee.jpg");
    EXPECT_EQ(Delen(w).txtBijschrift->toPlainText(), "Zee");
    EXPECT_EQ(Delen(w).lblAantalFotos->text(), "2 foto('s)");
    EXPECT_TRUE(Delen(w).mnuBewerkenFotoToevoegen->isEnabled());  // below the maximum again
}

TEST_F(FotosTest, AVanishedPhotoClickedWithTheMouseIsRemovedSafely) {
    Foto("uit/a.jpg");
    Foto("uit/b.jpg");
    auto& w = OpStap2();
    Toon(w);
    fs::remove(station.Host("uit/b.jpg"));
    meldingen.antwoorden = {Antwoord::Ja};
    // The item disappears while the list is still handling the mouse click on it, which selecting
    // the row from code does not cover.
    KlikOp(w, 1);
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg"}));
    // The removed photo was the last, so the selection falls back to the one before it.
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 0);
    EXPECT_EQ(w.Galerij().Fotos().size(), 1u);
}

TEST_F(FotosTest, RemovingAPhotoDeletesItsThumbnailUnlessReadOnlyAndSelectsANeighbour) {
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg"}) Foto(std::string("uit/") + n);
    // a.jpg and c.jpg get both thumbnail files, b.jpg none. Those of c.jpg become read-only, so
    // the three removals cover a thumbnail that is deleted, one that is kept and one that does not
    // exist.
    for (const char* n : {"a_tn.jpg", "a_tn.2x.jpg", "c_tn.jpg", "c_tn.2x.jpg"})
        velmora::test::SchrijfHost(station.Host(std::string("uit/") + n), "thumbnail");
    platform::ZetAlleenLezen("T:\\uit\\c_tn.jpg", true);
    platform::ZetAlleenLezen("T:\\uit\\c_tn.2x.jpg", true);
    auto& w = OpStap2();
    // Gives the captions A, B and C in order, so that a caption left with the wrong photo is
    // noticed after a removal.
    for (int i = 0; i < 3; ++i) TypBijschrift(w, i, std::string(1, char('A' + i)));
    Delen(w).lstFotos->setCurrentRow(0);

    meldingen.antwoorden.push_back(Antwoord::Ja);  // "Foto verwijderen uit velmora"

    Kies(w, "mnuBewerkenFotoVerwijderenGalerij");  // the first: the next one is selected
    EXPECT_FALSE(fs::exists(station.Host("uit/a_tn.jpg")));
    EXPECT_FALSE(fs::exists(station.Host("uit/a_tn.2x.jpg")));
    // Removing a photo from the gallery leaves the photo itself on disk; only its thumbnails go.
    EXPECT_TRUE(fs::exists(station.Host("uit/a.jpg")));
    EXPECT_EQ(Namen(w), (QStringList{"b.jpg", "c.jpg"}));
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 0);
    EXPECT_EQ(Delen(w).txtBijschrift->toPlainText(), "B");
    EXPECT_EQ(Delen(w).lblAantalFotos->text(), "2 foto('s)");

    // Row 1 is now c.jpg, since b.jpg moved up to row 0.
    Delen(w).lstFotos->setCurrentRow(1);
    meldingen.antwoorden.push_back(Antwoord::Ja);  // "Foto verwijderen uit velmora"
    Kies(w, "mnuBewerkenFotoVerwijderenGalerij");  // the last: the new last one is selected
    // Read-only thumbnails are left in place, and this does not stop the photo from leaving the
    // list.
    EXPECT_TRUE(fs::exists(station.Host("uit/c_tn.jpg")));
    EXPECT_TRUE(fs::exists(station.Host("uit/c_tn.2x.jpg")));
    EXPECT_EQ(Namen(w), (QStringList{"b.jpg"}));
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 0);
    EXPECT_EQ(w.GetoondeFoto(), "T:\\uit\\b.jpg");

    meldingen.antwoorden.push_back(Antwoord::Ja);  // "Foto verwijderen uit velmora"

    Kies(w, "mnuBewerkenFotoVerwijderenGalerij");  // the only one: nothing selected
    EXPECT_EQ(Delen(w).lstFotos->count(), 0);
    EXPECT_TRUE(w.Galerij().Fotos().empty());
    // With an empty list QListWidget reports row -1, and the shown photo, the counter and the
    // preview have to be emptied along with it.
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), -1);
    EXPECT_EQ(w.GetoondeFoto(), "");
    EXPECT_EQ(Delen(w).lblAantalFotos->text(), "0 foto('s)");
    EXPECT_TRUE(Delen(w).imgFoto->pixmap().isNull());
    platform::ZetAlleenLezen("T:\\uit\\c_tn.jpg", false);
}

}  // namespace
}  // namespace velmora::ui::test
