// Step 2's "Bewerken" menu: adding photos (one or several), removing them from the gallery and
// from disk, rotating with and without backup, resizing, the external editor and refreshing.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <chrono>
#include <filesystem>
#include <thread>

#include "UiHulp.h"
#include "imaging/Afmetingen.h"
#include "imaging/TestMap.h"
#include "platform/Bestanden.h"

namespace velmora::ui::test {
namespace {

namespace fs = std::filesystem;
using platform::Antwoord;

// Each test writes JPEGs to the station's folders, opens the window on step 2, picks menu commands
// by object name and then compares the list, the info label and the files on disk. Message answers
// go into meldingen and file or modal dialog answers into dialogen before the command that needs
// them. A photo written before OpStap2 is in the gallery; one written after it is only on disk,
// and several tests depend on that difference.
class BewerkenTest : public UiTest {
protected:
    // The override hides the base version, so UiTest::SetUp has to be called explicitly; the three
    // folders follow it.
    void SetUp() override {
        UiTest::SetUp();
        fs::create_directories(station.Host("in"));
        fs::create_directories(station.Host("uit"));
        fs::create_directories(station.Host("camera"));
    }
    // Writing to an existing path replaces the photo, which is how tests imitate an edit outside
    // the program. Tests that compare bytes give the two photos a different size or a different
    // zaad, so that a copy can be told from the file it replaced. The parent folder is made here
    // because the rotating test deletes uit completely.
    void Foto(const std::string& relatief, int breedte = 64, int hoogte = 48, int zaad = 0) {
        fs::create_directories(fs::path(station.Host(relatief)).parent_path());
        velmora::test::SchrijfHost(station.Host(relatief), imaging::test::PatroonJpeg(breedte, hoogte, zaad));
    }
    std::string Lees(const std::string& relatief) const { return velmora::test::LeesHost(station.Host(relatief)); }
    // The window on step 2 with the photos of T:\uit, the first selected.
    frmVelmora& OpStap2() {
        // Both folders are filled in before the step changes and the list is read, because the
        // list comes from the output folder. A second call in the same test reads that folder
        // again, including what earlier commands left there.
        auto& w = MaakVenster();
        Delen(w).txtInvoerDir->setText("T:\\in");
        Delen(w).txtUitvoerDir->setText("T:\\uit");
        w.ZetStap(2);
        w.LeesFotolijst();
        return w;
    }
    // Reads the visible list widget in row order, not the gallery behind it; tests that also care
    // about the gallery ask Galerij() separately.
    static QStringList Namen(const frmVelmora& w) {
        QStringList l;
        for (int i = 0; i < Delen(w).lstFotos->count(); ++i) l << Delen(w).lstFotos->item(i)->text();
        return l;
    }
    static std::string Info(const frmVelmora& w) { return Delen(w).lblFotoInfo->text().toStdString(); }
};

// ---- adding ------------------------------------------------------------------------------------

TEST_F(BewerkenTest, AddCopiesFromElsewhereUnderTheLowerCaseNameAndRemembersTheFolder) {
    Foto("uit/zee.jpg");
    Foto("camera/IMG_0001.JPG", 80, 60);
    Foto("camera/img.2010.jpg", 40, 30);
    auto& w = OpStap2();
    Delen(w).txtBijschrift->setPlainText("  Zee ");  // being typed: kept by the add command
    // Each inner list answers one file dialog, so these are two separate add commands with one
    // photo each. Several paths within one inner list are a multiple selection in a single dialog.
    dialogen.openen = {{"T:\\camera\\IMG_0001.JPG"}, {"T:\\camera\\img.2010.jpg"}};
    Kies(w, "mnuBewerkenFotoToevoegen");
    // ASSERT stops the test here when no dialog was opened; otherwise the index 0 below would read
    // past the end.
    ASSERT_EQ(dialogen.gevraagd.size(), 1u);
    EXPECT_EQ(dialogen.gevraagd[0].titel, "Velmora - Foto toevoegen");
    EXPECT_EQ(dialogen.gevraagd[0].filter, "Fotobestand (*.jpg)");
    EXPECT_EQ(dialogen.gevraagd[0].startMap, "T:\\uit");  // the output folder the first time
    EXPECT_EQ(Namen(w), (QStringList{"zee.jpg", "img_0001.jpg"}));
    // The caption typed with spaces around it is stored trimmed with photo 0, and the added photo
    // starts with an empty one.
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"Zee", ""}));
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 1);
    EXPECT_EQ(w.Galerij().Geselecteerd(), 1);
    // The label counts from one, so row 1 is shown as 2. The 24 characters end just after the
    // semicolon and space, which leaves the remainder of the label out of the comparison.
    EXPECT_EQ(Info(w).substr(0, 24), "2. img_0001.jpg (80x60; ");
    EXPECT_EQ(Delen(w).lblAantalFotos->text(), "2 foto('s)");
    EXPECT_EQ(Lees("uit/img_0001.jpg"), Lees("camera/IMG_0001.JPG"));
    EXPECT_TRUE(meldingen.getoond.empty());

    // Two dots: the base name up to the first dot, the extension from the last.
    Kies(w, "mnuBewerkenFotoToevoegen");
    // The remembered folder comes back in lower case, drive letter included, so the comparison is
    // with t: and not T:.
    EXPECT_EQ(dialogen.gevraagd[1].startMap, "t:\\camera");
    EXPECT_EQ(Namen(w), (QStringList{"zee.jpg", "img_0001.jpg", "img.jpg"}));
    EXPECT_EQ(Lees("uit/img.jpg"), Lees("camera/img.2010.jpg"));
    EXPECT_EQ(w.Galerij().Fotos().size(), 3u);
}

TEST_F(BewerkenTest, AddRefusesADuplicateByNameIgnoringCase) {
    Foto("uit/img_0001.jpg");
    Foto("camera/IMG_0001.JPG", 80, 60);
    auto& w = OpStap2();
    dialogen.openen = {{"T:\\camera\\IMG_0001.JPG"}};
    Kies(w, "mnuBewerkenFotoToevoegen");
    EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{"Foto Img_0001.jpg komt reeds voor\r\nin deze velmora."}));
    EXPECT_EQ(Namen(w), (QStringList{"img_0001.jpg"}));
    // The camera photo is 80x60 and the existing one 64x48, so differing bytes prove that the
    // refused photo did not overwrite the file.
    EXPECT_NE(Lees("uit/img_0001.jpg"), Lees("camera/IMG_0001.JPG"));
    // Nothing was added: the next add dialog opens in the output folder again.
    dialogen.openen = {{}};
    Kies(w, "mnuBewerkenFotoToevoegen");
    EXPECT_EQ(dialogen.gevraagd.back().startMap, "T:\\uit");
}

// A name that is already in the gallery is refused outright, so the question about the file on
// disk can only be reached when the photo has left the gallery but its file has stayed. The first
// half of the test creates that situation.
TEST_F(BewerkenTest, AddAsksBeforeReplacingAPhotoOfTheOutputFolder) {
    Foto("uit/a.jpg");
    // Both versions of zee.jpg are 64x48; the seeds 1 and 2 make their contents differ, so the
    // checks below can tell a kept file from a replaced one.
    Foto("uit/zee.jpg", 64, 48, 1);
    Foto("camera/zee.jpg", 64, 48, 2);
    auto& w = OpStap2();
    Delen(w).lstFotos->setCurrentRow(1);
    meldingen.antwoorden.push_back(Antwoord::Ja);  // "Foto verwijderen uit velmora"
    Kies(w, "mnuBewerkenFotoVerwijderenGalerij");  // zee.jpg stays on disk but leaves the gallery
    meldingen.getoond.clear();
    const std::string oud = Lees("uit/zee.jpg");
    const std::string vraag =
        "Foto Zee.jpg komt reeds voor\r\nin de uitvoerdirectory.\r\nWilt u deze foto vervangen?";
    dialogen.openen = {{"T:\\camera\\zee.jpg"}, {"T:\\camera\\zee.jpg"}};
    // The first add is answered No and must leave both list and file alone; the second, with the
    // same path, is answered Yes and must replace the file and list it.
    meldingen.antwoorden = {Antwoord::Nee, Antwoord::Ja};
    Kies(w, "mnuBewerkenFotoToevoegen");
    EXPECT_EQ(meldingen.Laatste(), vraag);
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg"}));
    EXPECT_EQ(Lees("uit/zee.jpg"), oud);
    Kies(w, "mnuBewerkenFotoToevoegen");
    // The messages were cleared after the removal, so two means one question for each add and no
    // further report.
    EXPECT_EQ(meldingen.getoond.size(), 2u);
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg", "zee.jpg"}));
    EXPECT_EQ(Lees("uit/zee.jpg"), Lees("camera/zee.jpg"));
}

TEST_F(BewerkenTest, AddFromTheOutputFolderCopiesNothingAndListsTheFileByItsOwnName) {
    Foto("uit/a.jpg");
    auto& w = OpStap2();
    // These two are written after the list was read, so they lie in the output folder without
    // being in the gallery.
    Foto("uit/NIEUW.JPG");
    Foto("uit/img.2010.jpg");
    dialogen.openen = {{"T:\\uit\\NIEUW.JPG", "T:\\uit\\img.2010.jpg"}};
    Kies(w, "mnuBewerkenFotoToevoegen");
    // A photo that is already in place keeps both its dots. Copied from another folder,
    // img.2010.jpg would have become img.jpg, and the check below makes sure that no such file
    // appears.
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg", "nieuw.jpg", "img.2010.jpg"}));
    // The upper-case photo got its lower-case name, as leaving step 1 gives every photo.
    EXPECT_TRUE(fs::exists(station.Host("uit/nieuw.jpg")));
    // This check needs a host file system that distinguishes case; elsewhere the old spelling
    // would still be found through the new name.
    EXPECT_FALSE(fs::exists(station.Host("uit/NIEUW.JPG")));
    EXPECT_FALSE(fs::exists(station.Host("uit/img.jpg")));
    EXPECT_EQ(meldingen.getoond.size(), 1u);  // the rename information
    EXPECT_EQ(Info(w).substr(0, 19), "3. img.2010.jpg (64");
}

TEST_F(BewerkenTest, AddBatchStopsAtTheMaximumAndAtTheFirstFailure) {
    // With a.jpg already present a maximum of 3 leaves room for two: b.jpg and c.jpg are added,
    // d.jpg and e.jpg are the 2 the message counts.
    app::Publics().MaximumAantal = 3;
    Foto("uit/a.jpg");
    for (const char* n : {"b.jpg", "c.jpg", "d.jpg", "e.jpg"}) Foto(std::string("camera/") + n);
    auto& w = OpStap2();
    dialogen.openen = {{"T:\\camera\\b.jpg", "T:\\camera\\c.jpg", "T:\\camera\\d.jpg", "T:\\camera\\e.jpg"}};
    Kies(w, "mnuBewerkenFotoToevoegen");
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(meldingen.Teksten(),
              (std::vector<std::string>{"De velmora heeft het grootste aantal foto's (3) bereikt.\r\nEr zijn 2 foto('s) niet toegevoegd."}));
    EXPECT_FALSE(Delen(w).mnuBewerkenFotoToevoegen->isEnabled());
    EXPECT_FALSE(fs::exists(station.Host("uit/d.jpg")));

    // A copy that fails ends the batch there, silently.
    app::Publics().MaximumAantal = 100;
    // The folder now holds a.jpg, b.jpg and c.jpg, so the reread list starts with three photos,
    // well below the new maximum.
    auto& v = OpStap2();
    meldingen.getoond.clear();
    // A number returned from the hook makes the operation fail with that error, and nullopt lets
    // it go ahead. Only copying d.jpg fails; e.jpg could be copied, so its absence shows that the
    // batch really stopped at d.jpg.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Kopieer && pad.find("d.jpg") != std::string::npos) return 61;
        return std::nullopt;
    });
    dialogen.openen = {{"T:\\camera\\d.jpg", "T:\\camera\\e.jpg"}};
    Kies(v, "mnuBewerkenFotoToevoegen");
    // The hook is set through a free function and not on the window, so it is taken off as soon as
    // the command has run.
    platform::ZetFoutHaak({});
    EXPECT_EQ(Namen(v), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_FALSE(fs::exists(station.Host("uit/e.jpg")));
    EXPECT_TRUE(meldingen.getoond.empty());
}

TEST_F(BewerkenTest, CancelledAddChangesNothing) {
    Foto("uit/a.jpg");
    auto& w = OpStap2();
    // An answer without a path plays the user closing the file dialog without choosing.
    dialogen.openen = {{}};
    Kies(w, "mnuBewerkenFotoToevoegen");
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg"}));
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 0);
}

// ---- removing ----------------------------------------------------------------------------------

TEST_F(BewerkenTest, RemovingTheLastAndTheOnlyPhoto) {
    for (const char* n : {"a.jpg", "b.jpg", "c.jpg"}) Foto(std::string("uit/") + n);
    auto& w = OpStap2();
    // The captions A, B and C tie a text to each photo, so a removal that shifted captions to the
    // wrong photo would show up in the comparison below.
    for (int i = 0; i < 3; ++i) TypBijschrift(w, i, std::string(1, char('A' + i)));
    Delen(w).lstFotos->setCurrentRow(2);
    meldingen.antwoorden = {Antwoord::Ja};
    Kies(w, "mnuBewerkenFotoVerwijderenGalerij");
    EXPECT_EQ(meldingen.Laatste(), "Wilt u de getoonde foto verwijderen\r\nuit de velmora?");
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"A", "B"}));
    // With the last row gone the selection moves to the new last row, 1, instead of pointing past
    // the end.
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 1);
    EXPECT_TRUE(fs::exists(station.Host("uit/c.jpg")));  // still on disk

    // Answering No must leave both remaining photos in the list.
    meldingen.antwoorden = {Antwoord::Nee};
    Kies(w, "mnuBewerkenFotoVerwijderenGalerij");
    EXPECT_EQ(Namen(w).size(), 2);

    // Two more removals empty the gallery without selecting anything in between, because a photo
    // stays selected after each removal until none is left and the row becomes -1.
    for (int i = 0; i < 2; ++i) {
        meldingen.antwoorden = {Antwoord::Ja};
        Kies(w, "mnuBewerkenFotoVerwijderenGalerij");
    }
    EXPECT_EQ(Delen(w).lstFotos->count(), 0);
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), -1);
    EXPECT_TRUE(w.Galerij().Fotos().empty());
    EXPECT_EQ(Delen(w).lblAantalFotos->text(), "0 foto('s)");
    EXPECT_TRUE(Delen(w).mnuBewerkenFotoToevoegen->isEnabled());
}

TEST_F(BewerkenTest, RemovingFromDiskDeletesThePhotoAndLeavesAReadOnlyThumbnail) {
    Foto("uit/a.jpg");
    Foto("uit/b.jpg");
    Foto("uit/a_tn.jpg", 16, 12);
    Foto("uit/b_tn.jpg", 16, 12);
    // Only b's thumbnail is read-only; a's is writable and has to disappear together with its
    // photo.
    platform::ZetAlleenLezen("T:\\uit\\b_tn.jpg", true);
    auto& w = OpStap2();
    meldingen.antwoorden = {Antwoord::Ja, Antwoord::Ja};
    Kies(w, "mnuBewerkenFotoVerwijderenTotaal");
    EXPECT_EQ(meldingen.Laatste(), "Wilt u de getoonde foto verwijderen\r\nuit de velmora en OOK verwijderen\r\nvan schijf?");
    EXPECT_FALSE(fs::exists(station.Host("uit/a.jpg")));
    EXPECT_FALSE(fs::exists(station.Host("uit/a_tn.jpg")));
    // Nothing is selected by hand here: once a.jpg is gone, b.jpg is the selected photo, and the
    // second Yes applies to it.
    Kies(w, "mnuBewerkenFotoVerwijderenTotaal");
    EXPECT_FALSE(fs::exists(station.Host("uit/b.jpg")));
    EXPECT_TRUE(fs::exists(station.Host("uit/b_tn.jpg")));
    // Two removals empty the list although four files were written, so the _tn files were never
    // listed as photos.
    EXPECT_EQ(Delen(w).lstFotos->count(), 0);
}

TEST_F(BewerkenTest, APhotoThatCannotBeDeletedStaysInTheGallery) {
    Foto("uit/a.jpg");
    Foto("uit/b.jpg");
    auto& w = OpStap2();
    platform::ZetAlleenLezen("T:\\uit\\a.jpg", true);
    meldingen.antwoorden = {Antwoord::Ja};
    Kies(w, "mnuBewerkenFotoVerwijderenTotaal");
    // The first message is the question, the second the error report. ASSERT guards the index 1
    // used below.
    ASSERT_EQ(meldingen.getoond.size(), 2u);
    EXPECT_EQ(meldingen.Laatste(), "Fout 75 bij verwijderen van a.jpg\r\n(" + platform::FoutBeschrijving(75) + ")");
    EXPECT_EQ(meldingen.getoond[1].pictogram, platform::Pictogram::Uitroepteken);
    EXPECT_TRUE(fs::exists(station.Host("uit/a.jpg")));
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg", "b.jpg"}));
    // An override cursor applies to the whole application until it is restored, so the failing
    // path must restore it too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ---- rotating ----------------------------------------------------------------------------------

TEST_F(BewerkenTest, RotatingWithAndWithoutBackupShowsTheTurnedPhoto) {
    for (const bool backup : {true, false}) {
        SCOPED_TRACE(backup);
        // Clears the Backup folder of the first pass as well; a leftover zee.jpg in it would make
        // the pass without backup fail.
        fs::remove_all(station.Host("uit"));
        Foto("uit/zee.jpg", 64, 48);
        const std::string origineel = Lees("uit/zee.jpg");
        // The fourth value switches the backup on or off. The options are written before the
        // window is opened for this pass.
        SchrijfOpties({1, 1, 1, backup ? 1 : 0, ""});
        auto& w = OpStap2();
        EXPECT_NE(Info(w).find("(64x48;"), std::string::npos);
        meldingen.antwoorden = {Antwoord::Ja};
        Kies(w, "mnuBewerkenFotoRoterenLinks");
        EXPECT_EQ(meldingen.Laatste(), "Foto linksom roteren?");
        // A quarter turn swaps width and height, 64x48 to 48x64. The file is checked here and the
        // label below, because the preview has to be reloaded after the file has changed.
        EXPECT_EQ(imaging::BepaalAfmetingen("T:\\uit\\zee.jpg"), "48x64");
        EXPECT_NE(Info(w).find("(48x64;"), std::string::npos) << Info(w);
        EXPECT_EQ(fs::exists(station.Host("uit/Backup/zee.jpg")), backup);
        if (backup) {
            // The backup must hold the bytes from before the turn, not a copy of the turned photo.
            EXPECT_EQ(Lees("uit/Backup/zee.jpg"), origineel);
        }
        EXPECT_FALSE(Delen(w).mnuBewerkenFotoVernieuwen->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(BewerkenTest, RotatingNoOrWithABackupFileInTheWayLeavesThePhoto) {
    Foto("uit/zee.jpg", 64, 48);
    // A plain file named Backup occupies the place of the backup folder, so the backup cannot be
    // made.
    velmora::test::SchrijfHost(station.Host("uit/Backup"), "een bestand");
    const std::string origineel = Lees("uit/zee.jpg");
    auto& w = OpStap2();
    meldingen.antwoorden = {Antwoord::Nee};
    Kies(w, "mnuBewerkenFotoRoterenRechts");
    EXPECT_EQ(meldingen.Laatste(), "Foto rechtsom roteren?");
    meldingen.antwoorden = {Antwoord::Ja};
    // Without the library in the system folder the item is off; the command itself is the same.
    w.mnuBewerkenFotoRoterenRechts_Click();
    // The three messages are the question answered No, the question answered Yes and the backup
    // error.
    ASSERT_EQ(meldingen.getoond.size(), 3u);
    EXPECT_NE(meldingen.Laatste().find("Error creating backup."), std::string::npos) << meldingen.Laatste();
    // A failed backup has to stop the command before it touches the photo, so the bytes are still
    // the original ones.
    EXPECT_EQ(Lees("uit/zee.jpg"), origineel);
    EXPECT_NE(Info(w).find("(64x48;"), std::string::npos);
}

TEST_F(BewerkenTest, RotatingWithTheIjlEngine) {
    Foto("uit/zee.jpg", 64, 48);
    ZetSysteem("Server 2003");
    SchrijfOpties({1, 1, 1, 0, ""});  // no backup
    auto& w = OpStap2();
    meldingen.antwoorden = {Antwoord::Ja};
    // Without the library in the system folder the item is off; the command itself is the same.
    w.mnuBewerkenFotoRoterenRechts_Click();
    EXPECT_EQ(imaging::BepaalAfmetingen("T:\\uit\\zee.jpg"), "48x64");
    // No zee.jpg_tmp may be left beside the photo when the turn is finished.
    EXPECT_FALSE(fs::exists(station.Host("uit/zee.jpg_tmp")));
    EXPECT_NE(Info(w).find("(48x64;"), std::string::npos);
}

// ---- resizing ----------------------------------------------------------------------------------

TEST_F(BewerkenTest, ResizeThroughTheDialogReloadsThePreviewAndCancelDoesNot) {
    Foto("uit/zee.jpg", 400, 300);
    SchrijfOpties({1, 1, 1, 0, ""});
    auto& w = OpStap2();
    // The handler runs when the command opens its modal dialog: it plays the user and returns the
    // dialog's result. Capturing by reference works because Kies is called while the test's
    // variables still exist.
    dialogen.modaal.push_back([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), "frmVerklein");
        EXPECT_EQ(d.findChild<QLineEdit*>("txtBreedteHuidig")->text(), "400");  // the selected photo
        d.findChild<QLineEdit*>("txtBreedteNieuw")->setText("200");
        d.findChild<QLineEdit*>("txtHoogteNieuw")->setText("150");
        d.findChild<QPushButton*>("cmdOK")->click();
        return d.result();
    });
    Kies(w, "mnuBewerkenFotoVerkleinen");
    EXPECT_EQ(imaging::BepaalAfmetingen("T:\\uit\\zee.jpg"), "200x150");
    EXPECT_NE(Info(w).find("(200x150;"), std::string::npos) << Info(w);
    EXPECT_EQ(app::VerkleinWaarden().Breedte, 200);  // proposed again next time

    // Cancelled: the preview is not reloaded (the photo changed on disk meanwhile stays unshown).
    dialogen.modaal.push_back([&](QDialog& d) {
        // The file is replaced while the dialog is open. A reload after cancelling would show
        // 160x120, so a label that still says 200x150 proves that there was none.
        Foto("uit/zee.jpg", 160, 120);
        d.findChild<QPushButton*>("cmdAnnuleren")->click();
        return d.result();
    });
    Kies(w, "mnuBewerkenFotoVerkleinen");
    // Cancelling also keeps the width from the earlier, confirmed resize as the next proposal.
    EXPECT_EQ(app::VerkleinWaarden().Breedte, 200);
    EXPECT_NE(Info(w).find("(200x150;"), std::string::npos) << Info(w);
}

// ---- the external editor and refreshing ---------------------------------------------------------

TEST_F(BewerkenTest, ExternalEditorGetsThePhotoAsOneArgumentWhateverItsName) {
    // A fake editor that writes each of its arguments on a line.
    const std::string uitvoer = station.Host("argumenten.txt");
    fs::create_directories(station.Host("bin"));
    // The script writes to a .tmp file and renames it when complete, so the waiting loop below
    // never finds a half-written result.
    velmora::test::SchrijfHost(station.Host("bin/editor"),
                               "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + uitvoer +
                                   ".tmp'\nmv '" + uitvoer + ".tmp' '" + uitvoer + "'\n");
    // The script can only be started as a program with execute permission, which owner_all
    // includes.
    fs::permissions(station.Host("bin/editor"), fs::perms::owner_all);
    // A shell would split this name at its spaces and semicolon and run the two touch commands.
    // Handed over as one argument it arrives unchanged and no boem file appears.
    const std::string naam = "zee \"1\" ; $(touch boem) `touch boem2` 'x'.jpg";
    Foto("uit/" + naam);
    SchrijfOpties({1, 1, 1, 1, "T:\\bin\\editor"});
    auto& w = OpStap2();
    EXPECT_TRUE(Delen(w).mnuBewerkenFotoExternBewerken->isEnabled());
    ASSERT_EQ(Delen(w).lstFotos->item(0)->text().toStdString(), naam);
    Kies(w, "mnuBewerkenFotoExternBewerken");
    EXPECT_TRUE(meldingen.getoond.empty());
    // Once the editor has started the photo may change on disk, so refreshing becomes available.
    EXPECT_TRUE(Delen(w).mnuBewerkenFotoVernieuwen->isEnabled());
    // The editor runs beside the program, so its output is polled: 500 times 10 ms, at most about
    // five seconds.
    for (int i = 0; i < 500 && !fs::exists(uitvoer); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(uitvoer));
    // One line with the full host path means exactly one argument; a split name would give several
    // lines.
    EXPECT_EQ(velmora::test::LeesHost(uitvoer), station.Host("uit/" + naam) + "\n");
    EXPECT_FALSE(fs::exists(station.Host("uit/boem")));
    EXPECT_FALSE(fs::exists("boem"));
    EXPECT_FALSE(fs::exists("boem2"));
}

TEST_F(BewerkenTest, EditorThatCannotBeStartedIsReported) {
    Foto("uit/zee.jpg");
    SchrijfOpties({1, 1, 1, 1, "T:\\bin\\weg"});
    auto& w = OpStap2();
    Kies(w, "mnuBewerkenFotoExternBewerken");
    // The message names the translated host path, not the T: path from the options.
    EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{"Fout 53 bij openen extern fotoprogramma \r\n" + station.Host("bin/weg") + "\r\n(" +
                                                             platform::FoutBeschrijving(53) + ")"}));
    // No editor was started, so there is nothing to refresh.
    EXPECT_FALSE(Delen(w).mnuBewerkenFotoVernieuwen->isEnabled());
}

TEST_F(BewerkenTest, RefreshShowsTheFileAsItIsNowAndDisablesItself) {
    Foto("uit/a.jpg", 64, 48);
    Foto("uit/b.jpg", 64, 48);
    auto& w = OpStap2();
    Delen(w).lstFotos->setCurrentRow(1);
    // Enabled by hand in place of starting an editor; triggering a disabled QAction does nothing.
    Delen(w).mnuBewerkenFotoVernieuwen->setEnabled(true);
    Foto("uit/b.jpg", 30, 20);  // edited outside the program
    // Row 1 is already current, so the list reports no change and the label keeps the old size.
    Delen(w).lstFotos->setCurrentRow(1);
    EXPECT_NE(Info(w).find("(64x48;"), std::string::npos);  // selecting it again reloads nothing
    Delen(w).mnuBewerkenFotoVernieuwen->trigger();
    EXPECT_EQ(Info(w).substr(0, 17), "2. b.jpg (30x20; ");
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 1);
    EXPECT_FALSE(Delen(w).mnuBewerkenFotoVernieuwen->isEnabled());
}

TEST_F(BewerkenTest, OptionsDialogDecidesTheEditorCommand) {
    Foto("uit/a.jpg");
    auto& w = OpStap2();
    EXPECT_FALSE(Delen(w).mnuBewerkenFotoExternBewerken->isEnabled());
    Delen(w).mnuBewerkenFotoVernieuwen->setEnabled(true);
    for (const bool extern_ : {true, false}) {
        // The switch is set directly and the handler only fills in the program path, so the same
        // path must give an enabled command in the first pass and a disabled one in the second.
        app::Publics().ExternBewerken = extern_;
        dialogen.modaal.push_back([](QDialog& d) {
            EXPECT_EQ(d.objectName(), "frmOpties");
            d.findChild<QLineEdit*>("txtFotoProgramma")->setText("T:\\bin\\gimp");
            d.findChild<QPushButton*>("cmdOK")->click();
            return d.result();
        });
        Delen(w).mnuExtraOpties->trigger();
        EXPECT_EQ(Delen(w).mnuBewerkenFotoExternBewerken->isEnabled(), extern_);
        EXPECT_FALSE(Delen(w).mnuBewerkenFotoVernieuwen->isEnabled());
        // With external editing off the command is disabled, and there is no editor to start.
        if (!extern_) continue;
        // The window's editor is the one chosen: starting it names it.
        meldingen.getoond.clear();
        Kies(w, "mnuBewerkenFotoExternBewerken");
        // No gimp exists in the station's bin folder, so starting it fails, and the error text
        // reveals which path the window uses.
        EXPECT_NE(meldingen.Laatste().find("\r\n" + station.Host("bin/gimp") + "\r\n"), std::string::npos) << meldingen.Laatste();
    }
}

}  // namespace
}  // namespace velmora::ui::test
