// The folder chooser "Velmora - Bladeren": opening, the count label, the OK and CD-ROM rules, the
// "Let op" warning, new folders, the keyboard, the places, and KiesMap's contract: the question in,
// the chosen folder (or nothing) out.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>

#include "UiHulp.h"
#include "ui/QtTekst.h"
#include "ui/frmSelDir.h"
#include "ui_frmSelDir.h"

namespace velmora::ui::test {
namespace {

using velmora::test::SchrijfHost;

class SelDirTest : public UiTest {
protected:
    // The drive-kind hook and the letters E and R are set through free functions in `platform`,
    // not on the fixture, so they would outlive the test that set them. Clearing them here also
    // covers a test that an ASSERT ended early, and the base class takes down its own state last.
    void TearDown() override {
        platform::ZetSoortHaak({});
        platform::WisStation('E');
        platform::WisStation('R');
        UiTest::TearDown();
    }
    // "I" gives an input question with the pattern *.JPG; any other string gives an output
    // question with *.*, so a mistyped mode silently tests output mode.
    static MapVraag Vraag(const std::string& soort, const std::string& start) {
        return soort == "I" ? MapVraag{MapSoort::Invoer, "*.JPG", start} : MapVraag{MapSoort::Uitvoer, "*.*", start};
    }
    // The dialog is built but not shown. Its start folder, lists and buttons are therefore settled
    // by the constructor alone, and a test that needs real visibility must call show() itself.
    static std::unique_ptr<frmSelDir> Open(const std::string& soort, const std::string& start) {
        return std::make_unique<frmSelDir>(Vraag(soort, start));
    }
    // Writes f0.jpg up to f(aantal-1).jpg, so 101 ends at f100.jpg. The content is a plain "x":
    // the chooser's counts rest on file names, not on readable images.
    void Fotos(const std::string& map, int aantal) {
        for (int i = 0; i < aantal; ++i) SchrijfHost(station.Host(map + "/f" + std::to_string(i) + ".jpg"), "x");
    }
    static std::string Tekst(const QLabel* l) { return A(l->text()); }
    // sendEvent delivers the key press synchronously, so its effect can be checked on the next
    // line. The widget needs neither focus nor a visible window.
    static void Toets(QWidget* w, int toets, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QKeyEvent druk(QEvent::KeyPress, toets, mod);
        QApplication::sendEvent(w, &druk);
    }
    // The wildcard with the recursive flag yields all items at any depth; the match is then made
    // on the full path kept in UserRole, because a folder's text alone can occur more than once. A
    // null result means the tree holds no item for that path, even if the folder exists on disk.
    static QTreeWidgetItem* Item(frmSelDir& k, const QString& pad) {
        for (auto* item : k.ui->DirList->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
            if (item->data(0, Qt::UserRole).toString().compare(pad, Qt::CaseInsensitive) == 0) return item;
        return nullptr;
    }
};

TEST_F(SelDirTest, OpensInTheFolderItIsGivenInInputMode) {
    SchrijfHost(station.Host("Fotos/a.jpg"), "x");
    std::filesystem::create_directories(station.Host("Fotos/Zomer"));
    std::filesystem::create_directories(station.Host("Ander"));
    // Asked for in lower case while the disk has "Fotos": the checks below expect the spelling on
    // disk, not the one passed in.
    auto k = Open("I", "T:\\fotos");
    EXPECT_EQ(k->windowTitle(), "Velmora - Bladeren");
    EXPECT_EQ(k->objectName(), "frmSelDir");
    EXPECT_EQ(A(k->ui->DriveList->currentText()), station.Host());
    EXPECT_EQ(k->DirPad(), "T:\\Fotos");
    EXPECT_EQ(k->FilePad(), "T:\\Fotos");
    EXPECT_EQ(A(k->ui->fraSelectie->title()), "Selecteer invoerdirectory (*.JPG)");
    // isVisibleTo tells whether the button would appear once the dialog is shown. isVisible would
    // be false for both modes here, since the dialog is never shown.
    EXPECT_FALSE(k->ui->cmdNieuw->isVisibleTo(k.get()));
    EXPECT_EQ(k->Keuze(), std::nullopt);  // anything but OK is a cancellation
    // The tree: the root, the path to the current folder open, the current folder's subfolders.
    auto* huidig = k->ui->DirList->currentItem();
    // The checks that follow dereference this item and its first child, so a missing one has to
    // end the test instead of crashing it.
    ASSERT_NE(huidig, nullptr);
    EXPECT_EQ(huidig->text(0), "Fotos");
    EXPECT_TRUE(huidig->isExpanded());
    ASSERT_EQ(huidig->childCount(), 1);
    EXPECT_EQ(huidig->child(0)->text(0), "Zomer");
    EXPECT_EQ(A(huidig->parent()->text(0)), station.Host());  // the drive's root, as this computer names it
    // A sibling that is not on the path to the current folder is listed as well.
    EXPECT_NE(Item(*k, "T:\\Ander"), nullptr);

    auto u = Open("U", "T:\\");
    EXPECT_EQ(A(u->ui->fraSelectie->title()), "Selecteer uitvoerdirectory (*.*)");
    EXPECT_TRUE(u->ui->cmdNieuw->isVisibleTo(u.get()));
    EXPECT_EQ(u->DirPad(), "T:\\");
}

TEST_F(SelDirTest, CountsPhotosButNoThumbnailsAndGatesOk) {
    SchrijfHost(station.Host("een/a.jpg"), "x");
    // Of these four names two count as photos, a.jpg and b.JPG: a_tn.jpg is a thumbnail and c.txt
    // no image. The file list goes by pattern instead, so *.JPG shows three, the thumbnail
    // included, and *.* shows all four.
    for (const char* n : {"a.jpg", "a_tn.jpg", "b.JPG", "c.txt"}) SchrijfHost(station.Host(std::string("twee/") + n), "x");
    SchrijfHost(station.Host("geen/notities.txt"), "x");
    // One row per mode and folder. The label depends on the folder alone, the number of listed
    // files on the mode's pattern, and OK on both: zero photos disables it for input but not for
    // output.
    struct Geval {
        const char* soort;
        const char* map;
        const char* label;
        int bestanden;
        bool ok;
    };
    const Geval gevallen[] = {
        {"I", "T:\\een", "1 foto gevonden", 1, true},
        {"I", "T:\\twee", "2 foto's gevonden", 3, true},  // the file list shows *.JPG, thumbnails too
        {"U", "T:\\twee", "2 foto's gevonden", 4, true},
        {"I", "T:\\geen", "0 foto's gevonden", 0, false},  // no input folder without photos
        {"U", "T:\\geen", "0 foto's gevonden", 1, true},
    };
    for (const auto& g : gevallen) {
        auto k = Open(g.soort, g.map);
        EXPECT_EQ(Tekst(k->ui->lblAantFiles), g.label) << g.soort << g.map;
        EXPECT_EQ(k->ui->FileList->count(), g.bestanden) << g.soort << g.map;
        EXPECT_EQ(k->ui->cmdOK->isEnabled(), g.ok) << g.soort << g.map;
    }
}

TEST_F(SelDirTest, OkReturnsTheFolderAndWarnsAboveTheMaximum) {
    Fotos("honderd", 100);
    Fotos("meer", 101);
    // The limit lives in the application's shared settings and is given here so that the two
    // folders lie on either side of it: 100 photos equals the maximum and passes silently, 101
    // exceeds it and warns.
    app::Publics().MaximumAantal = 100;
    auto k = Open("I", "T:\\honderd");
    // The handler is called directly, so this does not depend on the button being enabled.
    k->cmdOK_Click();
    EXPECT_EQ(k->result(), QDialog::Accepted);
    EXPECT_EQ(k->Keuze(), "T:\\honderd");
    EXPECT_TRUE(meldingen.getoond.empty());

    k = Open("I", "T:\\meer");
    k->cmdOK_Click();
    EXPECT_EQ(k->Keuze(), "T:\\meer");  // accepted all the same
    // Guards the index 0 used below, and shows that the warning appears once.
    ASSERT_EQ(meldingen.getoond.size(), 1u);
    EXPECT_EQ(meldingen.Laatste(),
              "Let op: Een velmora kan maximaal 100 foto's bevatten.\r\nSplits de foto's op in meerdere galerijen.");
    EXPECT_EQ(meldingen.getoond[0].titel, "Velmora");
    EXPECT_EQ(meldingen.getoond[0].pictogram, platform::Pictogram::Uitroepteken);

    // Output mode counts no maximum; a drive root is returned with its backslash.
    meldingen.getoond.clear();
    // "T:" has no backslash, yet the answer must be "T:\\".
    k = Open("U", "T:");
    k->cmdOK_Click();
    EXPECT_EQ(k->Keuze(), "T:\\");
    EXPECT_TRUE(meldingen.getoond.empty());
}

TEST_F(SelDirTest, CdRomDisablesOkAndNewInOutputMode) {
    velmora::test::TijdelijkeStation cd{'E'};
    std::filesystem::create_directories(cd.Host("sub"));
    std::filesystem::create_directories(station.Host("uit"));
    // The hook makes E: a CD-ROM without a real one. It looks at the first letter of the path, so
    // "E:\\" and "E:\\sub" get the same answer, and the length test comes first so that an empty
    // path is not indexed. For other paths nullopt leaves the kind undecided by the hook.
    platform::ZetSoortHaak([](const std::string& pad) -> std::optional<platform::StationSoort> {
        if (pad.size() >= 2 && (pad[0] == 'E' || pad[0] == 'e')) return platform::StationSoort::CdRom;
        return std::nullopt;
    });
    auto k = Open("U", "T:\\uit");
    EXPECT_TRUE(k->ui->cmdOK->isEnabled());
    k->ZetStation('E');
    EXPECT_EQ(k->DirPad(), "E:\\");
    EXPECT_FALSE(k->ui->cmdOK->isEnabled());
    EXPECT_FALSE(k->ui->cmdNieuw->isEnabled());
    // Every folder on that mount is on the CD, not only its root.
    k->ZetDirPad("E:\\sub");
    EXPECT_FALSE(k->ui->cmdOK->isEnabled());
    EXPECT_FALSE(k->ui->cmdNieuw->isEnabled());
    k->ZetStation('T');
    EXPECT_EQ(k->DirPad(), "T:\\uit");  // the drive's own current folder
    EXPECT_TRUE(k->ui->cmdOK->isEnabled());
    EXPECT_TRUE(k->ui->cmdNieuw->isEnabled());

    // Input mode: a CD holds photos to read.
    SchrijfHost(cd.Host("sub/a.jpg"), "x");
    auto i = Open("I", "E:\\sub");
    EXPECT_TRUE(i->ui->cmdOK->isEnabled());
}

TEST_F(SelDirTest, ADriveThatCannotBeReadKeepsTheListsWhereTheyWere) {
    std::filesystem::create_directories(station.Host("uit"));
    // R: is mapped to a host folder that is never created, so the drive letter exists but reading
    // it fails.
    platform::ZetStation('R', station.Host("verdwenen"));
    auto k = Open("U", "T:\\uit");
    // Remembered before the failed switch: the drive list has to return to this entry, or it would
    // name a different drive than the folder still open.
    const int t = k->ui->DriveList->currentIndex();
    k->ZetStation('R');
    EXPECT_EQ(meldingen.Laatste(), " 76 Pad niet gevonden");
    EXPECT_EQ(k->DirPad(), "T:\\uit");
    EXPECT_EQ(k->ui->DriveList->currentIndex(), t);
}

TEST_F(SelDirTest, NewFolderIsMadeAndOpenedOrRefused) {
    std::filesystem::create_directories(station.Host("data"));
    auto k = Open("U", "T:\\data");

    // Answers are queued before the click, as cmdNieuw_Click asks for the name and handles it in
    // the same call. This name is refused for its space; "fotos2" further down, letters and a
    // digit, is accepted.
    dialogen.invoer.push_back(std::string("mijn fotos"));
    k->cmdNieuw_Click();
    EXPECT_EQ(meldingen.Laatste(), "De ingevoerde naam mijn fotos bevat ongeldige tekens.");
    EXPECT_FALSE(std::filesystem::exists(station.Host("data/mijn fotos")));
    EXPECT_EQ(k->DirPad(), "T:\\data");

    // Emptied so that the next check sees just what the cancelled prompt does, not the refusal
    // above.
    meldingen.getoond.clear();
    dialogen.invoer.push_back(std::nullopt);  // cancelled
    k->cmdNieuw_Click();
    EXPECT_TRUE(meldingen.getoond.empty());

    dialogen.invoer.push_back(std::string("fotos2"));
    k->cmdNieuw_Click();
    EXPECT_TRUE(std::filesystem::is_directory(station.Host("data/fotos2")));
    EXPECT_EQ(k->DirPad(), "T:\\data\\fotos2");
    EXPECT_EQ(Tekst(k->ui->lblAantFiles), "0 foto's gevonden");
    EXPECT_TRUE(meldingen.getoond.empty());

    // Creating the folder also opened it. Going back to its parent makes the same name collide
    // with the existing folder; otherwise the result would be a new data/fotos2/fotos2.
    k->ZetDirPad("T:\\data");
    dialogen.invoer.push_back(std::string("fotos2"));
    k->cmdNieuw_Click();
    // The message names the folder by its path on this computer, not by the T: path the chooser
    // works with.
    EXPECT_EQ(meldingen.Laatste(), "Directory " + station.Host("data/fotos2") + " bestaat al.");
    EXPECT_EQ(k->DirPad(), "T:\\data");
}

TEST_F(SelDirTest, NewFolderAsksWithTheFolderInItsPrompt) {
    std::filesystem::create_directories(station.Host("data"));
    // Stands in for the queued dialog service because the test needs the title and prompt that
    // were passed, not just an answer. Invoer records both and returns nothing, which counts as a
    // cancellation, so no folder is made.
    struct Vrager final : public Dialogen {
        std::string titel, vraag;
        std::vector<std::string> Openen(const BestandsKeuze&) override { return {}; }
        std::string Opslaan(const BestandsKeuze&) override { return ""; }
        std::optional<long> Kleur(long, const std::string&) override { return std::nullopt; }
        std::optional<std::string> Invoer(const std::string& t, const std::string& v, const std::string& s) override {
            titel = t;
            vraag = v;
            EXPECT_EQ(s, "");
            return std::nullopt;
        }
        int Modaal(QDialog&) override { return QDialog::Rejected; }
    } vrager;
    // Must be in place before the click that asks for the name.
    ZetDialoogdienst(&vrager);
    auto k = Open("U", "T:\\data");
    k->cmdNieuw_Click();
    EXPECT_EQ(vrager.titel, "Velmora - Nieuwe directory");
    EXPECT_EQ(vrager.vraag,
              "Naam van nieuwe directory (map):\r\n\r\n(deze directory zal worden aangemaakt onder\r\ndirectory " +
                  station.Host("data") + ")");
    // `vrager` is a local object, so the fixture's service is put back before it goes out of scope
    // and leaves a dangling pointer behind.
    ZetDialoogdienst(&dialogen);
}

TEST_F(SelDirTest, EnterOpensTheHighlightedFolderAndEscapeCancels) {
    SchrijfHost(station.Host("a/b/foto.jpg"), "x");
    auto k = Open("I", "T:\\a");
    auto* b = Item(*k, "T:\\a\\b");
    ASSERT_NE(b, nullptr);
    // Moving the highlight does not open the folder. Shift+Enter leaves it closed too; plain Enter
    // opens it, after which the photo in b is counted and OK becomes available.
    k->ui->DirList->setCurrentItem(b);  // highlighted only
    EXPECT_EQ(k->DirPad(), "T:\\a");
    Toets(k->ui->DirList, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(k->DirPad(), "T:\\a");
    Toets(k->ui->DirList, Qt::Key_Return);
    EXPECT_EQ(k->DirPad(), "T:\\a\\b");
    EXPECT_EQ(Tekst(k->ui->lblAantFiles), "1 foto gevonden");
    EXPECT_TRUE(k->ui->cmdOK->isEnabled());
    // Enter in the tree must not reach OK as well: an accepted dialog would have result 1 here.
    EXPECT_EQ(k->result(), 0);

    // Escape closes from any control; the caller sees a cancellation.
    k->show();
    // Sent to the file list rather than to the dialog, so the key has to work from a child
    // control. The dialog was shown first, since otherwise the visibility check below would hold
    // without Escape doing anything.
    Toets(k->ui->FileList, Qt::Key_Escape);
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(k->result(), QDialog::Rejected);
    EXPECT_EQ(k->Keuze(), std::nullopt);
}

TEST_F(SelDirTest, TheStartIsTheFolderElseItsNearestExistingParentElseTheHomeFolder) {
    std::filesystem::create_directories(station.Host("album/zomer"));
    std::filesystem::create_directories(station.Host("thuis"));
    const QByteArray home = qgetenv("HOME");
    // HOME is pointed into the station so that the fallback has a known T: path. It must stay so
    // until the last chooser is built, as the start folder is worked out in the constructor.
    qputenv("HOME", QByteArray::fromStdString(station.Host("thuis")));
    // Makes sure Q: has no mapping, whatever drives this computer has.
    platform::WisStation('Q');
    // Missing parts are dropped from the end until a folder exists: for "T:\\album\\weg\\ook" both
    // ook and weg are absent, leaving T:\album, and "T:\\weg" ends at the root. Letter case and a
    // closing backslash do not matter. A path without a drive letter goes to the home folder, even
    // "\\album", although T:\album exists.
    const struct {
        const char* start;
        std::string map;
    } gevallen[] = {
        {"T:\\album\\zomer", "T:\\album\\zomer"},
        {"t:\\ALBUM\\", "T:\\album"},
        {"T:\\album\\weg\\ook", "T:\\album"},
        {"T:\\weg", "T:\\"},
        {"T:", "T:\\"},
        {"", "T:\\thuis"},
        {"Q:\\fotos", "T:\\thuis"},  // a drive that does not exist
        {"fotos", "T:\\thuis"},
        {"\\album", "T:\\thuis"},
    };
    for (const auto& g : gevallen) {
        for (const char* soort : {"I", "U"}) {
            auto k = Open(soort, g.start);
            EXPECT_EQ(k->DirPad(), g.map) << g.start << " " << soort;
        }
    }
    // A native path as a person typed it.
    EXPECT_EQ(Open("I", station.Host("album/zomer/weg"))->DirPad(), "T:\\album\\zomer");
    qputenv("HOME", home);
}

TEST_F(SelDirTest, HomeAndPicturesArePlacesOfTheirDrive) {
    const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    std::filesystem::create_directories(station.Host("thuis/Afbeeldingen/2024"));
    std::filesystem::create_directories(station.Host("xdg"));
    // The pictures folder is found through the XDG user directories file, where $HOME stands for
    // the home folder set below. That makes it thuis/Afbeeldingen on the station.
    SchrijfHost(station.Host("xdg/user-dirs.dirs"), "XDG_PICTURES_DIR=\"$HOME/Afbeeldingen\"\n");
    qputenv("HOME", QByteArray::fromStdString(station.Host("thuis")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(station.Host("xdg")));
    SchrijfHost(station.Host("uit/x.txt"), "x");
    auto k = Open("U", "T:\\uit");
    // The environment can be put back at once: the places are read while the chooser is built, and
    // the selections further down use what it stored.
    qputenv("HOME", home);
    // A null value means the variable was not set. Writing it back would leave it set but empty,
    // so it is removed instead.
    if (config.isNull()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", config);

    int thuis = -1, fotos = -1;
    // The places are found by the start of their text because their position depends on the drives
    // listed; -1 remains if one is missing.
    for (int i = 0; i < k->ui->DriveList->count(); ++i) {
        if (k->ui->DriveList->itemText(i).startsWith("Persoonlijke map")) thuis = i;
        if (k->ui->DriveList->itemText(i).startsWith("Afbeeldingen")) fotos = i;
    }
    ASSERT_GE(thuis, 0);
    ASSERT_GE(fotos, 0);
    // Choosing a place is a jump, not a lasting selection: the folder opens and the list then
    // shows the drive it lies on. The index of the home folder, found earlier, is still used after
    // this jump, so the entries must keep their order.
    k->ui->DriveList->setCurrentIndex(fotos);
    EXPECT_EQ(k->DirPad(), "T:\\thuis\\Afbeeldingen");
    EXPECT_EQ(A(k->ui->DriveList->currentText()), station.Host());  // the drive of the place is selected
    EXPECT_NE(Item(*k, "T:\\thuis\\Afbeeldingen\\2024"), nullptr);
    k->ui->DriveList->setCurrentIndex(thuis);
    EXPECT_EQ(k->DirPad(), "T:\\thuis");
}

// The drive list shows each drive as the folder of this computer it stands for, the places
// with their folders; choosing one works on its drive letter as before.
TEST_F(SelDirTest, TheDriveListShowsTheFoldersOfThisComputer) {
    std::filesystem::create_directories(station.Host("usb/foto's"));
    platform::ZetStation('E', station.Host("usb"));
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(station.Host("thuis")));
    std::filesystem::create_directories(station.Host("thuis"));
    auto k = Open("I", "T:\\");
    qputenv("HOME", home);
    // The texts are collected once, so that a failing check can print the whole list.
    QStringList teksten;
    for (int i = 0; i < k->ui->DriveList->count(); ++i) teksten << k->ui->DriveList->itemText(i);
    EXPECT_TRUE(teksten.contains("/ (Computer)")) << teksten.join("|").toStdString();
    EXPECT_TRUE(teksten.contains(Q(station.Host()))) << teksten.join("|").toStdString();
    EXPECT_TRUE(teksten.contains(Q(station.Host("usb")))) << teksten.join("|").toStdString();
    EXPECT_TRUE(teksten.contains(Q("Persoonlijke map  (" + station.Host("thuis") + ")"))) << teksten.join("|").toStdString();
    // No entry may show a drive letter path or a bracketed label.
    for (const QString& t : teksten) EXPECT_FALSE(t.contains(":\\") || t.contains("[")) << t.toStdString();

    // The position in `teksten` equals the position in the list, as the texts were taken in order.
    k->ui->DriveList->setCurrentIndex(static_cast<int>(teksten.indexOf(Q(station.Host("usb")))));
    EXPECT_EQ(k->DirPad(), "E:\\");
    EXPECT_EQ(A(k->ui->DirList->topLevelItem(0)->text(0)), station.Host("usb"));
    EXPECT_NE(Item(*k, "E:\\foto's"), nullptr);
}

// KiesMap shows the chooser for the question it is given and returns what the user chose; a
// cancellation in any way returns nothing, also after a folder was opened.
TEST_F(SelDirTest, KiesMapReturnsTheFolderChosenWithOkAndNothingOtherwise) {
    Fotos("album", 2);
    SchrijfHost(station.Host("album/lees.txt"), "x");
    Fotos("album/zomer", 1);
    using Antwoord = std::function<void(frmSelDir&)>;
    // One way of leaving the chooser: `antwoord` plays the user, and `keuze` is what KiesMap must
    // then return, nullopt for a cancellation.
    struct Geval {
        const char* naam;
        const char* soort;
        Antwoord antwoord;
        std::optional<std::string> keuze;
    };
    // The Annuleren row first opens another folder, so a chooser that handed back its current
    // folder after a cancellation would fail there. The Escape and close rows show the dialog
    // first, as a user would have it open.
    const Geval gevallen[] = {
        {"OK", "I", [](frmSelDir& k) { k.cmdOK_Click(); }, "T:\\album"},
        {"OK in another folder", "U", [](frmSelDir& k) { k.ZetDirPad("T:\\album\\zomer"); k.cmdOK_Click(); },
         "T:\\album\\zomer"},
        {"Annuleren", "I", [](frmSelDir& k) { k.ZetDirPad("T:\\album\\zomer"); k.ui->cmdAnnuleren->click(); },
         std::nullopt},
        {"Escape", "U", [](frmSelDir& k) { k.show(); Toets(k.ui->DirList, Qt::Key_Escape); }, std::nullopt},
        {"closed", "U", [](frmSelDir& k) { k.show(); k.close(); }, std::nullopt},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Runs in place of the modal loop while KiesMap waits, with the dialog KiesMap itself
        // built. The value returned is the dialog's own result, so KiesMap sees the outcome the
        // answer brought about. Capturing `g` by reference works because the handler is used
        // within the same turn of the loop.
        dialogen.modaal.push_back([&](QDialog& d) {
            auto& k = dynamic_cast<frmSelDir&>(d);
            EXPECT_EQ(k.DirPad(), "T:\\album");
            // The pattern asked for is the file list's: in input mode the text file is not listed.
            EXPECT_EQ(k.ui->FileList->count(), std::string(g.soort) == "I" ? 2 : 3);
            EXPECT_EQ(k.ui->cmdNieuw->isVisibleTo(&k), std::string(g.soort) == "U");
            g.antwoord(k);
            return k.result();
        });
        EXPECT_EQ(KiesMap(Vraag(g.soort, "T:\\album")), g.keuze);
    }
    // Leftover handlers would mean that KiesMap returned without showing its dialog.
    EXPECT_TRUE(dialogen.modaal.empty());
}

}  // namespace
}  // namespace velmora::ui::test
