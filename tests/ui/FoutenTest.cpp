// Faults around the wizard: files that are no script, photos that vanish, folders that go away
// or cannot be written; nothing typed is lost and nothing is dropped without a word.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>

#include "UiHulp.h"
#include "imaging/Codec.h"
#include "script/Script.h"

namespace velmora::ui::test {
namespace {

namespace fs = std::filesystem;
using platform::Antwoord;


// Drives the main window against a station folder on disk and checks that faults show up as
// messages while typed data and files stay intact. A test lays out files, makes a window, acts on
// it, then compares the recorded messages, the folder contents and the widgets. Paths go in as
// program paths, while messages and disk checks use the host path from station.Host. Some tests
// set a fault hook on the platform's file operations, and clear it once the action is done. Two
// derived fixtures add helpers: one makes photos for leaving step 1, the other opens a saved
// gallery whose files then disappear.
class FoutenTest : public UiTest {};

// ---- a file that is no script --------------------------------------------------------------

TEST_F(FoutenTest, AFileThatIsNoScriptIsNotOpenedAndGetsNoBackup) {
    // The explicit lengths 19 and 16 count the bytes of the literals. Without them std::string
    // would stop at the first NUL and the noise would shrink to 2 bytes, the picture header to 8.
    // The last case looks like a script but has only a photo section, which is not enough to be
    // accepted.
    const struct {
        const char* naam;
        std::string inhoud;
    } gevallen[] = {
        {"leeg.vms", ""},
        {"ruis.vms", std::string("\x13\x9a\0\xff garbage\r\nx=1\r\n", 19)},
        {"plaatje.vms", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"tekst.vms", "[Foto001]\r\nFoto=a.jpg\r\n"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        velmora::test::SchrijfHost(station.Host(std::string("map/") + g.naam), g.inhoud);
        auto& w = MaakVenster();
        // A title typed before the load shows whether a refused file wipes the fields.
        Delen(w).txtTitel->setText("Mijn titel");
        const QString titel = w.windowTitle();
        // Cleared just before the load, so that the exact comparison below also proves that no
        // second message follows.
        meldingen.getoond.clear();
        const std::string pad = station.Pad(std::string("map/") + g.naam);
        w.LaadScript(pad);
        EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{"Bestand '" + station.Host(std::string("map/") + g.naam) + "' is geen Velmora-script."}));
        // Swaps the last four characters for the backup extension: "leeg.vms" gives "leeg.bak".
        EXPECT_FALSE(fs::exists(station.Host("map/" + std::string(g.naam).substr(0, std::string(g.naam).size() - 4) + ".bak")));
        EXPECT_EQ(Delen(w).txtTitel->text(), "Mijn titel");
        EXPECT_EQ(w.windowTitle(), titel);
        EXPECT_EQ(w.Galerij().ScriptPad(), "");
        // With no script path taken over, plain Save has no target and must stay disabled.
        EXPECT_FALSE(Delen(w).mnuBestandScriptOpslaan->isEnabled());
        // The refused file keeps its bytes: the load may neither rewrite nor truncate it.
        EXPECT_EQ(velmora::test::LeesHost(station.Host(std::string("map/") + g.naam)), g.inhoud);
    }
}

// The counterpart of the refusals above: one general section is enough, even without a [Velmora]
// section. The file then takes the normal route, so the title is filled, the path is kept and the
// backup is made.
TEST_F(FoutenTest, AScriptWithOneOfItsSectionsStillOpens) {
    velmora::test::SchrijfHost(station.Host("map/kaal.vms"), "[Algemeen]\r\nTitel=Kaal\r\n");
    auto& w = MaakVenster();
    w.LaadScript(station.Pad("map/kaal.vms"));
    EXPECT_EQ(Delen(w).txtTitel->text(), "Kaal");
    EXPECT_EQ(w.Galerij().ScriptPad(), station.Pad("map/kaal.vms"));
    EXPECT_TRUE(fs::exists(station.Host("map/kaal.bak")));
}

// Same refusal, reached through the first activation instead of a direct load. The name is longer
// than five characters, because the command line skips shorter ones ("a.vms") without opening
// them. The quotes around the path must be stripped before the file is looked up.
TEST_F(FoutenTest, AScriptNamedOnTheCommandLineThatIsNoScriptIsNotOpened) {
    velmora::test::SchrijfHost(station.Host("map/ruis123.vms"), "\x01\x02\x03 geen script");
    auto& w = MaakVenster();
    const std::string pad = station.Pad("map/ruis123.vms");
    w.ZetOpdrachtregel("\"" + pad + "\"");
    w.Form_Activate();
    EXPECT_EQ(meldingen.Laatste(), "Bestand '" + station.Host("map/ruis123.vms") + "' is geen Velmora-script.");
    EXPECT_FALSE(fs::exists(station.Host("map/ruis123.bak")));
    EXPECT_EQ(w.Galerij().ScriptPad(), "");
}

// Pins the order inside the load: read first, back up afterwards. If the copy came first, a script
// that cannot be read would still leave a .bak behind.
TEST_F(FoutenTest, AScriptThatCannotBeReadGetsNoBackup) {
    velmora::test::SchrijfHost(station.Host("map/zomer.vms"), "[Velmora]\r\nVersie=0.1\r\n");
    // Only reading the script fails (a sector that gives way); a copy of it would still be made.
    platform::ZetFoutHaak([kopie = false](platform::Operatie op, const std::string& pad) mutable -> std::optional<long> {
        // Remembers that a copy was made; the lambda is mutable because this flag lives in its own
        // capture.
        if (op == platform::Operatie::Kopieer) kopie = true;
        // An empty optional lets the operation go ahead, so other files and other operations work
        // as usual.
        if (op != platform::Operatie::Lees || pad.find("zomer.vms") == std::string::npos) return std::nullopt;
        // After a copy the read succeeds. A load that backs up first would therefore open the
        // script without an error, and the checks below would fail.
        if (kopie) return std::nullopt;
        return 57;
    });
    auto& w = MaakVenster();
    w.LaadScript(station.Pad("map/zomer.vms"));
    // Cleared right after the load, so the checks run without injected errors.
    platform::ZetFoutHaak({});
    // rfind with position 0 tests for a prefix; the reason that follows the path is left open.
    EXPECT_EQ(meldingen.Laatste().rfind("Fout bij openen " + station.Host("map/zomer.vms"), 0), 0u) << meldingen.Laatste();
    EXPECT_FALSE(fs::exists(station.Host("map/zomer.bak")));
    EXPECT_EQ(w.Galerij().ScriptPad(), "");
}

// ---- the first save of a new gallery -------------------------------------------------------

TEST_F(FoutenTest, SavingANewGalleryProposesTheOutputFolderWhenNoUsableLastFolderIsKnown) {
    fs::create_directories(station.Host("in"));
    // Step 1 needs a folder with a real photo before "save as" becomes available, which the ASSERT
    // in the loop checks.
    velmora::test::SchrijfHost(station.Host("in/a.jpg"), imaging::Codeer(imaging::Beeld(16, 12), 80));
    fs::create_directories(station.Host("uit"));
    fs::create_directories(station.Host("scripts"));
    // The remembered folder wins only if it still exists. "weg" is never created, so that case
    // falls back to the output folder, just as a fresh installation does.
    const struct {
        const char* geval;
        std::optional<std::string> opgeslagen;  // Recent/LastDir; none: never stored
        std::string voorstel;
    } gevallen[] = {
        {"fresh installation", std::nullopt, station.Pad("uit")},
        {"last folder gone", station.Pad("weg"), station.Pad("uit")},
        {"last folder present", station.Pad("scripts"), station.Pad("scripts")},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        // Starts each round with an empty configuration. Otherwise a LastDir from an earlier round
        // would still be there, and "never stored" could not be tested.
        fs::remove_all(station.Host("config"));
        fs::create_directories(station.Host("config"));
        if (g.opgeslagen) SchrijfInstelling("Recent", "LastDir", *g.opgeslagen);
        auto& w = MaakVenster();
        VulStap1(w, station.Pad("in"), station.Pad("uit"));
        ASSERT_TRUE(Delen(w).mnuBestandScriptOpslaanAls->isEnabled());
        // Drops earlier dialog requests, so index 0 below is the request made by this menu choice.
        dialogen.gevraagd.clear();
        dialogen.opslaan = {""};
        Kies(w, "mnuBestandScriptOpslaanAls");
        ASSERT_EQ(dialogen.gevraagd.size(), 1u);
        // The ASSERT before this guards the index: with no recorded request the test stops instead
        // of reading past the end.
        EXPECT_EQ(dialogen.gevraagd[0].startMap, g.voorstel);
        EXPECT_EQ(dialogen.gevraagd[0].naam, "Naamloos");
    }
}

// ---- leaving step 1 -------------------------------------------------------------------------

class StapEenTest : public FoutenTest {
protected:
    // Writes a real encoded image rather than dummy bytes, under the given name, capitals and odd
    // bytes included.
    void Foto(const std::string& relatief) {
        velmora::test::SchrijfHost(station.Host(relatief), imaging::Codeer(imaging::Beeld(16, 12), 80));
    }
    // Sorts because directory_iterator gives no fixed order. The sort compares bytes, so capitals
    // come before small letters: "Zee.jpg" stands before "b.jpg". Expected lists must follow that
    // order.
    std::vector<std::string> NamenOpSchijf(const std::string& map) {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(station.Host(map))) n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
};

// Leaving step 1 has to find out that the output folder refuses writes before it asks about
// copying. A copy question here would add a second message and break the exact comparison.
TEST_F(StapEenTest, AnOutputFolderThatTakesNoFileIsSaidBeforeTheCopyQuestion) {
    Foto("in/a.jpg");
    fs::create_directories(station.Host("uit"));
    auto& w = MaakVenster();
    // Typed in the T: form, the form the hook's prefix is compared with.
    VulStap1(w, "T:\\in", "T:\\uit");
    meldingen.getoond.clear();
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf && pad.rfind("T:\\uit\\", 0) == 0) return 70;
        return std::nullopt;
    });
    Kies(w, "cmdVolgende");
    platform::ZetFoutHaak({});
    EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{"Uitvoerdirectory " + station.Host("uit") + " kan niet worden beschreven."}));
    EXPECT_EQ(Stap(w), 1);
    // Whatever was tried in the folder, no file may stay behind.
    EXPECT_TRUE(NamenOpSchijf("uit").empty());
}

// Covers both routes out of step 1 with three photos and a maximum of 2. With a separate output
// folder the warning comes first, then the copy question, and No keeps step 1. With one folder for
// both there is nothing to copy, so only the warning appears and step 2 opens.
TEST_F(StapEenTest, TooManyPhotosAreSaidBeforeTheCopyQuestionAndInTheSameFolder) {
    app::Publics().MaximumAantal = 2;
    for (const char* f : {"in/a.jpg", "in/b.jpg", "in/c.jpg"}) Foto(f);
    fs::create_directories(station.Host("uit"));
    const std::string maximum = "Let op: Een velmora kan maximaal 2 foto's bevatten.\r\nSplits de foto's op in meerdere galerijen.";
    {
        auto& w = MaakVenster();
        VulStap1(w, "T:\\in", "T:\\uit");
        meldingen.getoond.clear();
        meldingen.antwoorden = {Antwoord::Nee};
        Kies(w, "cmdVolgende");
        // An ASSERT, because the next lines index getoond[0] and getoond[1].
        ASSERT_EQ(meldingen.Teksten().size(), 2u);
        EXPECT_EQ(meldingen.getoond[0].tekst, maximum);
        EXPECT_EQ(meldingen.getoond[0].pictogram, platform::Pictogram::Uitroepteken);
        EXPECT_EQ(meldingen.getoond[1].knoppen, platform::Knoppen::JaNee);
        EXPECT_EQ(Stap(w), 1);
    }
    // A second window starts step 1 afresh; the block above ends the first reference, so the name
    // is free again.
    auto& w = MaakVenster();
    VulStap1(w, "T:\\in", "T:\\in");
    meldingen.getoond.clear();
    Kies(w, "cmdVolgende");
    EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{maximum}));
    EXPECT_EQ(Stap(w), 2);
    // Two of the three photos are listed: the surplus is left out, not refused as a whole.
    EXPECT_EQ(Delen(w).lstFotos->count(), 2);
}

// With input and output in one folder, lower-casing would rename the user's own files, so it needs
// consent. "A.JPG" and "Zee.jpg" count as the 2 photos in the message; "b.jpg" does not. No leaves
// step 1 and the disk as they were, and Yes on a second try renames both.
TEST_F(StapEenTest, TheUsersOwnPhotosAreRenamedOnlyWhenTheUserAgrees) {
    for (const char* f : {"in/A.JPG", "in/Zee.jpg", "in/b.jpg"}) Foto(f);
    auto& w = MaakVenster();
    VulStap1(w, "T:\\in", "T:\\in");
    meldingen.getoond.clear();
    meldingen.antwoorden = {Antwoord::Nee};
    Kies(w, "cmdVolgende");
    EXPECT_EQ(meldingen.Teksten(),
              (std::vector<std::string>{"In " + station.Host("in") +
                                        " hebben 2 foto's hoofdletters in de naam.\r\nWilt u ze omzetten naar kleine letters?"}));
    EXPECT_EQ(Stap(w), 1);
    EXPECT_EQ(NamenOpSchijf("in"), (std::vector<std::string>{"A.JPG", "Zee.jpg", "b.jpg"}));
    meldingen.antwoorden = {Antwoord::Ja};
    Kies(w, "cmdVolgende");
    EXPECT_EQ(Stap(w), 2);
    EXPECT_EQ(NamenOpSchijf("in"), (std::vector<std::string>{"a.jpg", "b.jpg", "zee.jpg"}));
}

// A photo whose name is no UTF-8 is said before the copy question, and never copied.
TEST_F(StapEenTest, APhotoNamedInNoUtf8IsSaidAndLeftOut) {
    // A lone byte E9 followed by a full stop is not valid UTF-8, so this file name cannot be
    // turned into text without loss.
    for (const char* f : {"in/zee.jpg", "in/caf\xE9.jpg"}) Foto(f);
    fs::create_directories(station.Host("uit"));
    auto& w = MaakVenster();
    VulStap1(w, station.Host("in"), station.Host("uit"));
    meldingen.getoond.clear();
    meldingen.antwoorden = {Antwoord::Ja};
    Kies(w, "cmdVolgende");
    ASSERT_EQ(meldingen.Teksten().size(), 2u);
    // The message spells the bad byte as the four characters \xE9, so the user can still recognise
    // the file.
    EXPECT_EQ(meldingen.getoond[0].tekst,
              station.Host("in") + "/caf\\xE9.jpg heeft een naam die geen UTF-8 is; de foto wordt overgeslagen.");
    EXPECT_EQ(meldingen.getoond[0].pictogram, platform::Pictogram::Uitroepteken);
    EXPECT_EQ(meldingen.getoond[1].knoppen, platform::Knoppen::JaNee);
    EXPECT_EQ(Stap(w), 2);
    // Answering Yes to the copy question does not bring the skipped photo back.
    EXPECT_EQ(NamenOpSchijf("uit"), (std::vector<std::string>{"zee.jpg"}));
}

// Photos named in letters outside Windows-1252 are found, copied under their lower-case names
// (by Unicode rules) and listed.
TEST_F(StapEenTest, PhotosNamedInAnyScriptAreCopiedLowerCased) {
    // The first literal is split before the D, because D is a hex digit and would otherwise be
    // read as part of the escape \x93.
    for (const char* f : {"in/\xC5\x81\xC3\x93" "D\xC5\xB9.JPG", "in/\xE6\xB5\xB7.jpg", "in/caf\xC3\xA9.JPG"}) Foto(f);
    fs::create_directories(station.Host("uit"));
    auto& w = MaakVenster();
    VulStap1(w, station.Host("in"), station.Host("uit"));
    meldingen.antwoorden = {Antwoord::Ja};
    Kies(w, "cmdVolgende");
    ASSERT_EQ(Stap(w), 2) << meldingen.Laatste();
    // Listed in byte order, to match the sorted results: "c" comes before C5, and C5 before E6.
    // Lower-casing shows in the bytes, for instance C5 81 becoming C5 82.
    const std::vector<std::string> klein = {"caf\xC3\xA9.jpg", "\xC5\x82\xC3\xB3" "d\xC5\xBA.jpg", "\xE6\xB5\xB7.jpg"};
    EXPECT_EQ(NamenOpSchijf("uit"), klein);
    std::vector<std::string> lijst;
    for (int i = 0; i < Delen(w).lstFotos->count(); ++i) lijst.push_back(Delen(w).lstFotos->item(i)->text().toStdString());
    // The order in the list widget is not under test here, only which names it holds.
    std::sort(lijst.begin(), lijst.end());
    EXPECT_EQ(lijst, klein);
}

// ---- photos and folders that vanish while step 2 is open ---------------------------------------

class VerdwijnTest : public FoutenTest {
protected:
    // A saved gallery of five photos with their captions in T:\\album, opened on step 2, photo 2
    // (position 1) selected with the focus in the caption field.
    frmVelmora& OpenAlbum() {
        // The script is written by the program's own writer, so these tests do not depend on the
        // file layout.
        script::GalerijScript s;
        // One folder for input and output: removing a file there makes the gallery's own photo
        // disappear.
        s.InvoerDir = s.UitvoerDir = "T:\\album";
        s.Sjabloon = "Modern";
        for (int i = 1; i <= 5; ++i) {
            const std::string naam = "f" + std::to_string(i) + ".jpg";
            velmora::test::SchrijfHost(station.Host("album/" + naam), imaging::Codeer(imaging::Beeld(64, 48), 80));
            s.Fotos.push_back({naam, "bij " + std::to_string(i)});
        }
        std::string fout;
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(script::BewaarScript("T:\\album\\zomer.vms", s, fout)) << fout;
        auto& w = MaakVenster();
        w.LaadScript("T:\\album\\zomer.vms");
        w.show();
        // Qt gives keyboard focus only to a widget in the active window, so this comes before the
        // caption field is entered.
        QApplication::setActiveWindow(&w);
        w.ZetStap(2);
        Delen(w).lstFotos->setCurrentRow(1);
        Binnen(Delen(w).txtBijschrift);
        // Tests count messages from here on; anything said while opening is dropped.
        meldingen.getoond.clear();
        return w;
    }
    // Sends the key to the caption field itself, as if the user paged to the next photo while
    // typing.
    void PageDown(frmVelmora& w) { QTest::keyClick(Delen(w).txtBijschrift, Qt::Key_PageDown); }
    // The list, the model, the info line and the caption field show one and the same photo.
    void EenFoto(frmVelmora& w, const std::string& naam) {
        const int p = Delen(w).lstFotos->currentRow();
        // Stops only this helper when nothing is selected; the calling test is marked failed but
        // goes on.
        ASSERT_GE(p, 0);
        EXPECT_EQ(A(Delen(w).lstFotos->item(p)->text()), naam);
        EXPECT_EQ(w.Galerij().Geselecteerd(), p);
        EXPECT_EQ(w.Galerij().Foto(p).Naam, naam);
        // The info line counts from 1: row 2 must start with "3. f3.jpg".
        EXPECT_EQ(A(Delen(w).lblFotoInfo->text()).rfind(std::to_string(p + 1) + ". " + naam, 0), 0u)
            << A(Delen(w).lblFotoInfo->text());
        EXPECT_EQ(A(Delen(w).txtBijschrift->toPlainText()), w.Galerij().Bijschrift(p));
    }
};

// Paging away stores the typed caption with photo 2 before the missing photo 3 raises its
// question. After No, photo 3 stays selected with its own text, and a caption typed there is
// stored too when paging on to photo 4.
TEST_F(VerdwijnTest, NoOnAMissingPhotoKeepsItSelectedWithItsOwnCaption) {
    auto& w = OpenAlbum();
    fs::remove(station.Host("album/f3.jpg"));
    Delen(w).txtBijschrift->setPlainText("twee nieuw");
    meldingen.antwoorden = {Antwoord::Nee};
    PageDown(w);
    EXPECT_EQ(meldingen.Teksten().size(), 1u);
    EenFoto(w, "f3.jpg");
    EXPECT_EQ(A(Delen(w).imgFoto->text()), "Bestand ontbreekt");
    EXPECT_EQ(A(Delen(w).txtBijschrift->toPlainText()), "bij 3");
    Delen(w).txtBijschrift->setPlainText("drie nieuw");
    PageDown(w);
    EenFoto(w, "f4.jpg");
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"bij 1", "twee nieuw", "drie nieuw", "bij 4", "bij 5"}));
}

// Yes removes the missing photo, and the next one moves into its row and is checked in turn: f3
// and f4 go, f5 stays at row 2 after No. The captions must shift along with the photos, so Page Up
// leads from f5 back to f2.
TEST_F(VerdwijnTest, YesSeveralTimesThenNoKeepsEveryCaptionWithItsPhoto) {
    auto& w = OpenAlbum();
    for (const char* f : {"album/f3.jpg", "album/f4.jpg", "album/f5.jpg"}) fs::remove(station.Host(f));
    Delen(w).txtBijschrift->setPlainText("twee nieuw");
    meldingen.antwoorden = {Antwoord::Ja, Antwoord::Ja, Antwoord::Nee};
    PageDown(w);
    EXPECT_EQ(meldingen.Teksten().size(), 3u);
    EenFoto(w, "f5.jpg");
    EXPECT_EQ(A(Delen(w).imgFoto->text()), "Bestand ontbreekt");
    Delen(w).txtBijschrift->setPlainText("vijf nieuw");
    QTest::keyClick(Delen(w).txtBijschrift, Qt::Key_PageUp);
    EenFoto(w, "f2.jpg");
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"bij 1", "twee nieuw", "vijf nieuw"}));
}

TEST_F(VerdwijnTest, AMissingOutputFolderIsSaidOnceAndDropsNoPhoto) {
    auto& w = OpenAlbum();
    fs::create_directories(station.Host("scripts"));
    // The script moves out of the album, so that it can still be saved after the album folder is
    // gone. It still names T:\album for its photos.
    fs::rename(station.Host("album/zomer.vms"), station.Host("scripts/zomer.vms"));
    w.LaadScript("T:\\scripts\\zomer.vms");
    w.ZetStap(2);
    Delen(w).lstFotos->setCurrentRow(0);
    Binnen(Delen(w).txtBijschrift);
    meldingen.getoond.clear();
    // Renaming makes the folder and all its photos vanish in one step. The program should report
    // the folder, not ask about each photo.
    fs::rename(station.Host("album"), station.Host("album-weg"));
    const std::string melding = "De uitvoerdirectory " + station.Host("album") + " bestaat niet (meer).";
    Delen(w).txtBijschrift->setPlainText("een nieuw");
    // Four steps lead from row 0 to row 4, past photos that are all out of reach, yet the message
    // may come only once.
    for (int i = 0; i < 4; ++i) PageDown(w);
    EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{melding}));
    EenFoto(w, "f5.jpg");
    EXPECT_EQ(w.Galerij().Aantal(), 5);
    // The save writes the gallery as it stands.
    Kies(w, "mnuBestandScriptOpslaan");
    const std::string script = velmora::test::LeesHost(station.Host("scripts/zomer.vms"));
    EXPECT_NE(script.find("AantalFotos=5"), std::string::npos);
    EXPECT_NE(script.find("Bijschrift=een nieuw"), std::string::npos);
    // Voltooien refuses until the folder is back.
    w.ZetStap(3);
    // Cleared because the same message must come again: having said it while paging does not
    // silence the refusal to generate.
    meldingen.getoond.clear();
    Kies(w, "cmdVoltooien");
    EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{melding}));
    EXPECT_TRUE(dialogen.modaalGetoond.empty());
}

}  // namespace
}  // namespace velmora::ui::test
