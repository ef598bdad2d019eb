// The user's options on the per-user store: defaults, number texts, the store's keys.
#include <gtest/gtest.h>

#include <QSettings>
#include <QFile>
#include <QTemporaryDir>

#include "ui/Gebruikersinstellingen.h"
#include "ui/Opties.h"

namespace velmora::ui {
namespace {

// Checks the user's options at two levels. The first fixture points the settings at a temporary
// folder and compares LeesOpties, SchrijfOpties and WebVak with the ini file. The second opens
// frmOpties on a record, works its controls and reads the store again after OK or a cancellation.
// The settings folder is shared state outside the fixtures, so the first one sets it before each
// test and sets it again afterwards.
class OptiesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on an
        // invalid folder.
        ASSERT_TRUE(map.isValid());
        ZetInstellingenMap(map.path().toStdString());
    }
    // Runs before map is destroyed, and map deletes its directory when that happens.
    void TearDown() override { ZetInstellingenMap(""); }
    QString Bestand() const { return map.path() + "/velmora/velmora.ini"; }
    // Googletest builds a new fixture object for each test, so each starts with a new folder and
    // an empty store.
    QTemporaryDir map;
};

TEST_F(OptiesStoreTest, EmptyStoreGivesTheDefaults) {
    // These starting values differ from every default checked below, so a field that LeesOpties
    // skipped would show.
    OptiesRecord o{0, 0, 0, 0, "x"};
    LeesOpties(o);
    EXPECT_EQ(o.Controlevraag, 1);
    EXPECT_EQ(o.IEDynamischAanroepen, 1);
    EXPECT_EQ(o.OpslaanLaatste, 1);
    EXPECT_EQ(o.BackupBijRoteren, 1);
    EXPECT_EQ(o.FotoProgramma, "");
    EXPECT_EQ(o.WebVerkleinen, 1);
    EXPECT_EQ(o.WebMaat, 2048);
    EXPECT_EQ(WebVak(o), 2048);
}

TEST_F(OptiesStoreTest, WrittenOptionsLandUnderTheirSectionsAndKeysAndReadBack) {
    // The defaults are all 1, so the zeros prove that the values were really written. The single 1
    // shows up if the DDE option trades places with another flag.
    SchrijfOpties({0, 1, 0, 0, "C:\\usr\\bin\\gimp café"});
    // Reading through a plain QSettings pins the section and key names. A round trip through
    // LeesOpties alone would also pass if both sides used the same wrong name.
    QSettings ini(Bestand(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Exit/Question").toString(), "0");
    EXPECT_EQ(ini.value("MSIE/DDE").toString(), "1");
    EXPECT_EQ(ini.value("Recent/Default").toString(), "0");
    EXPECT_EQ(ini.value("Rotate/Backup").toString(), "0");
    EXPECT_EQ(ini.value("Photo/Editor").toString(), QString::fromUtf8("C:\\usr\\bin\\gimp café"));

    OptiesRecord o;
    LeesOpties(o);
    EXPECT_EQ(o.Controlevraag, 0);
    EXPECT_EQ(o.IEDynamischAanroepen, 1);
    EXPECT_EQ(o.OpslaanLaatste, 0);
    EXPECT_EQ(o.BackupBijRoteren, 0);
    EXPECT_EQ(o.FotoProgramma, "C:\\usr\\bin\\gimp café");
}

TEST_F(OptiesStoreTest, StoredTextsReadAsTheirRoundedNumber) {
    struct Geval { const char* tekst; int waarde; };
    // Halves round to the even number: 2.5 gives 2 and 3.5 gives 4. Leading digits count ("1abc"
    // gives 1), text without a number such as "abc" gives 0, and 99999 stops at 32767. The default
    // of 1 is for a missing key, not for an unreadable text.
    const Geval gevallen[] = {
        {"abc", 0}, {"", 0}, {"1", 1}, {" 0", 0}, {"2.5", 2}, {"3.5", 4}, {"0.6", 1},
        {"1abc", 1}, {"-1", -1}, {"99999", 32767}, {".", 0},
    };
    for (const Geval& g : gevallen) {
        SchrijfInstelling("Exit", "Question", g.tekst);
        OptiesRecord o;
        LeesOpties(o);
        EXPECT_EQ(o.Controlevraag, g.waarde) << "\"" << g.tekst << "\"";
    }
}

// The web box: stored as "Web"/"Verkleinen" and "Web"/"Maat", kept within 320..8192 on the way in
// and out, an empty text standing for 2048; off gives no box at all.
TEST_F(OptiesStoreTest, TheWebBoxIsStoredWithinItsLimits) {
    OptiesRecord geschreven;
    geschreven.WebVerkleinen = 0;
    geschreven.WebMaat = 100;
    SchrijfOpties(geschreven);
    QSettings ini(Bestand(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Web/Verkleinen").toString(), "0");
    // The file itself holds 320 for the 100 that was set, so the limit is applied before storing
    // and not just when reading.
    EXPECT_EQ(ini.value("Web/Maat").toString(), "320");
    OptiesRecord o;
    LeesOpties(o);
    EXPECT_EQ(o.WebVerkleinen, 0);
    EXPECT_EQ(o.WebMaat, 320);
    // Off wins over the size: WebVak gives 0 while WebMaat keeps its 320 for when the option is
    // switched on again.
    EXPECT_EQ(WebVak(o), 0);

    struct Geval { const char* tekst; int maat; };
    // These texts go into the store without passing SchrijfOpties, so the reading side has to
    // apply the limits: 319 becomes 320 and 8193 becomes 8192. A blank text means 2048, but "0" is
    // a number and rises to 320.
    const Geval gevallen[] = {
        {"", 2048}, {"  ", 2048}, {"1600", 1600}, {" 1600 ", 1600}, {"320", 320}, {"319", 320},
        {"8192", 8192}, {"8193", 8192}, {"99999", 8192}, {"0", 320}, {"-5", 320}, {"1600.4", 1600},
    };
    // The record written above stored 0 here; without this line WebVak would give 0 in every row.
    SchrijfInstelling("Web", "Verkleinen", "1");
    for (const Geval& g : gevallen) {
        SchrijfInstelling("Web", "Maat", g.tekst);
        LeesOpties(o);
        EXPECT_EQ(o.WebMaat, g.maat) << "\"" << g.tekst << "\"";
        EXPECT_EQ(WebVak(o), g.maat) << "\"" << g.tekst << "\"";
    }
    // A box set in the record beyond its limits is used within them.
    o.WebMaat = 20000;
    // The record does not pass through the store in between, so WebVak applies the limit itself.
    EXPECT_EQ(WebVak(o), 8192);
}

TEST_F(OptiesStoreTest, InstellingKeepsCommasAndEveryCharacter) {
    // In a QSettings ini file an unquoted comma splits a value into a list, and the emoji takes
    // two QChars, so both are worth a round trip.
    SchrijfInstelling("Recent", "LastDir", "C:\\foto's, zomer € Łódź 😀");
    EXPECT_EQ(LeesInstelling("Recent", "LastDir", "x"), "C:\\foto's, zomer € Łódź 😀");
    // The third argument comes back for a key that was never written.
    EXPECT_EQ(LeesInstelling("Recent", "Onbekend", "standaard"), "standaard");
}

}  // namespace
}  // namespace velmora::ui

// ---- the Options dialog ------------------------------------------------------------------------

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <map>

#include "ui/UiHulp.h"
#include "app/Publics.h"
#include "common/Browser.h"
#include "platform/Meldingen.h"
#include "ui/Dialogen.h"
#include "ui/frmOpties.h"

namespace velmora::ui {
namespace {

using Argv = std::vector<std::string>;

// Finds a child by object name and type. A mismatch is reported under the name asked for, and the
// function then still returns null. EXPECT is used because ASSERT does not compile in a function
// that returns a value.
template <typename T>
T* Veld(QWidget& venster, const char* naam) {
    T* w = venster.findChild<T*>(naam);
    EXPECT_NE(w, nullptr) << naam;
    return w;
}

// A PATH with a browser and a photo editor in T:\bin, and browser starts recorded.
class OptiesDialoogTest : public test::UiTest {
protected:
    void SetUp() override {
        test::UiTest::SetUp();
        common::ResetBrowser();
        // The values are copied into strings before the setenv calls below, because those may
        // invalidate the pointers that getenv returned.
        for (const char* naam : {"PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            if (const char* w = std::getenv(naam)) oud_.emplace_back(naam, w);
        std::filesystem::create_directories(station.Host("bin"));
        // With only this folder on the PATH, and the XDG folders pointing at a name not created
        // here, the programs installed on the machine cannot influence what is found.
        setenv("PATH", station.Host("bin").c_str(), 1);
        setenv("XDG_DATA_HOME", station.Host("leeg").c_str(), 1);
        setenv("XDG_DATA_DIRS", station.Host("leeg").c_str(), 1);
        for (const char* p : {"firefox", "gimp"}) {
            velmora::test::SchrijfHost(station.Host(std::string("bin/") + p), "#!/bin/sh\n");
            // A PATH search accepts only files that may be executed, so writing the two scripts is
            // not enough.
            std::filesystem::permissions(station.Host(std::string("bin/") + p), std::filesystem::perms::owner_all);
        }
        common::BrowserDiensten d;
        d.Vraag = [](const Argv&) { return std::string(); };
        d.Start = [this](const Argv& a, int& fout) {
            gestart.push_back(a);
            fout = 0;
            return true;
        };
        common::ZetBrowserDiensten(std::move(d));
        // A station path; the help test expects it back as a file URL on the matching host folder.
        app::Publics().HelpLocatie = "T:\\Help\\";
    }
    void TearDown() override {
        // The Start function registered in SetUp holds this, so the browser is reset while the
        // fixture still exists.
        common::ResetBrowser();
        for (const auto& [naam, waarde] : oud_) setenv(naam.c_str(), waarde.c_str(), 1);
        // The base fixture goes last, the reverse of SetUp.
        test::UiTest::TearDown();
    }
    // The options in the store, as the main window gives them to the dialog.
    static OptiesRecord Opgeslagen() {
        OptiesRecord o;
        LeesOpties(o);
        return o;
    }
    QString StoreTekst() const {
        QFile f(QString::fromStdString(station.Host("config/velmora/velmora.ini")));
        // A file that cannot be opened reads as empty text, so a test can compare with "" to show
        // that nothing was ever stored.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Name and former value of the environment variables, which TearDown puts back.
    std::vector<std::pair<std::string, std::string>> oud_;
    // One entry per browser start: the program first, then its arguments.
    std::vector<Argv> gestart;
};

TEST_F(OptiesDialoogTest, FirstStartShowsTheDefaultsAndProposesAnEditor) {
    frmOpties d(Opgeslagen());
    EXPECT_EQ(d.windowTitle(), "Velmora - Opties");
    EXPECT_TRUE(Veld<QCheckBox>(d, "chkControlevraag")->isChecked());
    EXPECT_TRUE(Veld<QCheckBox>(d, "chkBackupBijRoteren")->isChecked());
    EXPECT_TRUE(Veld<QRadioButton>(d, "optOpslaanLaatste")->isChecked());
    EXPECT_FALSE(Veld<QRadioButton>(d, "optOpslaanUitvoer")->isChecked());
    // The default browser is no Internet Explorer.
    EXPECT_FALSE(Veld<QCheckBox>(d, "chkIEDynamischAanroepen")->isEnabled());
    EXPECT_EQ(Veld<QLineEdit>(d, "txtFotoProgramma")->text(), "");
    // The dialog is never shown in this test, so its activation is called by hand. The host file
    // bin/gimp comes back as the station path T:\bin\gimp.
    d.Form_Activate();
    EXPECT_EQ(Veld<QLineEdit>(d, "txtFotoProgramma")->text(), "T:\\bin\\gimp");
    // Only the first activation searches.
    Veld<QLineEdit>(d, "txtFotoProgramma")->clear();
    d.Form_Activate();
    EXPECT_EQ(Veld<QLineEdit>(d, "txtFotoProgramma")->text(), "");
}

TEST_F(OptiesDialoogTest, StoredOptionsAreShownAndOkWritesWhatIsShown) {
    SchrijfOpties({0, 0, 0, 0, "C:\\opt\\editor café"});
    frmOpties d(Opgeslagen());
    d.Form_Activate();  // an editor is set: no search
    EXPECT_FALSE(Veld<QCheckBox>(d, "chkControlevraag")->isChecked());
    EXPECT_FALSE(Veld<QCheckBox>(d, "chkBackupBijRoteren")->isChecked());
    EXPECT_TRUE(Veld<QRadioButton>(d, "optOpslaanUitvoer")->isChecked());
    // A search would have put T:\bin\gimp here, so the stored path also proves that none took
    // place.
    EXPECT_EQ(Veld<QLineEdit>(d, "txtFotoProgramma")->text(), QString::fromUtf8("C:\\opt\\editor café"));
    Veld<QCheckBox>(d, "chkControlevraag")->setChecked(true);
    Veld<QRadioButton>(d, "optOpslaanLaatste")->setChecked(true);
    Veld<QLineEdit>(d, "txtFotoProgramma")->setText("C:\\usr\\bin\\krita");
    Veld<QPushButton>(d, "cmdOK")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    OptiesRecord o;
    LeesOpties(o);
    EXPECT_EQ(o.Controlevraag, 1);
    EXPECT_EQ(o.IEDynamischAanroepen, 0);  // its box was disabled: the stored value stays
    EXPECT_EQ(o.OpslaanLaatste, 1);
    EXPECT_EQ(o.BackupBijRoteren, 0);
    EXPECT_EQ(o.FotoProgramma, "C:\\usr\\bin\\krita");
}

TEST_F(OptiesDialoogTest, QuestionTextAbcReadsAsNoConfirmation) {
    SchrijfInstelling("Exit", "Question", "abc");
    frmOpties d(Opgeslagen());
    // The text reads as 0, so the box is off, whereas a missing key would have left it on.
    EXPECT_FALSE(Veld<QCheckBox>(d, "chkControlevraag")->isChecked());
}

TEST_F(OptiesDialoogTest, BrowseFillsTheBoxAndCancellingStoresNothing) {
    SchrijfOpties({1, 1, 1, 1, "C:\\oud"});
    // The whole file is kept for comparison, so a change to any key would show.
    const QString voor = StoreTekst();
    frmOpties d(Opgeslagen());
    // One entry per click, in order: the empty one is a cancelled choice and the second is the
    // picked program.
    dialogen.openen = {{}, {"C:\\usr\\bin\\pinta"}};
    Veld<QPushButton>(d, "cmdFotoProgramma")->click();  // cancelled
    EXPECT_EQ(Veld<QLineEdit>(d, "txtFotoProgramma")->text(), "C:\\oud");
    Veld<QPushButton>(d, "cmdFotoProgramma")->click();
    EXPECT_EQ(Veld<QLineEdit>(d, "txtFotoProgramma")->text(), "C:\\usr\\bin\\pinta");
    // The cancelled click counts too, as the dialog was asked for both times.
    ASSERT_EQ(dialogen.gevraagd.size(), 2u);
    EXPECT_EQ(dialogen.gevraagd[0].titel, "Velmora - Fotoprogramma lokaliseren");
    EXPECT_EQ(dialogen.gevraagd[0].filter, "Programma (*)");
    EXPECT_EQ(dialogen.gevraagd[0].naam, "");
    // Three characters with ":\" after the first is the root of a drive; which letter it is stays
    // open.
    EXPECT_EQ(dialogen.gevraagd[0].startMap.size(), 3u);
    EXPECT_EQ(dialogen.gevraagd[0].startMap.substr(1), ":\\");
    // Leaves an unsaved change in the dialog, so a store on cancelling would alter the file.
    Veld<QCheckBox>(d, "chkControlevraag")->setChecked(false);
    Veld<QPushButton>(d, "cmdAnnuleren")->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(StoreTekst(), voor);
}

TEST_F(OptiesDialoogTest, EscapeCancelsAndF1AndHelpOpenTheOptionsPage) {
    frmOpties d(Opgeslagen());
    // The visibility checks further down mean something only for a dialog that has been shown.
    d.show();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // The line edit has no use for F1, so Qt passes the key on to its parents until the dialog
    // handles it.
    QApplication::sendEvent(Veld<QLineEdit>(d, "txtFotoProgramma"), &f1);
    Veld<QPushButton>(d, "cmdToonHelp")->click();
    ASSERT_EQ(gestart.size(), 2u);
    EXPECT_EQ(gestart[0], (Argv{station.Host("bin/firefox"), "file://" + station.Host("Help/index05.html")}));
    EXPECT_EQ(gestart[1], gestart[0]);
    EXPECT_TRUE(d.isVisible());  // help leaves the dialog open
    Veld<QCheckBox>(d, "chkControlevraag")->setChecked(false);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Veld<QCheckBox>(d, "chkControlevraag"), &esc);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // This test wrote no options beforehand, so the file must still be absent or empty.
    EXPECT_EQ(StoreTekst(), "");
}

TEST_F(OptiesDialoogTest, WithoutExternalEditingTheEditorFieldsAreOffAndTheEditorIsKept) {
    SchrijfOpties({1, 1, 1, 1, "C:\\usr\\bin\\gimp"});
    app::Publics().ExternBewerken = false;
    frmOpties d(Opgeslagen());
    d.Form_Activate();
    EXPECT_FALSE(Veld<QLabel>(d, "lblFotoprogramma")->isEnabled());
    EXPECT_FALSE(Veld<QLineEdit>(d, "txtFotoProgramma")->isEnabled());
    EXPECT_FALSE(Veld<QPushButton>(d, "cmdFotoProgramma")->isEnabled());
    // The field stays empty in spite of the stored editor and the gimp on the PATH, so activation
    // did not search either.
    EXPECT_EQ(Veld<QLineEdit>(d, "txtFotoProgramma")->text(), "");
    Veld<QPushButton>(d, "cmdOK")->click();
    OptiesRecord o;
    LeesOpties(o);
    // OK must not write the blank, disabled field over the stored editor.
    EXPECT_EQ(o.FotoProgramma, "C:\\usr\\bin\\gimp");
}

// The web frame: on at 2048 at first; the box takes digits only, four at most; OK stores the box
// within its limits (an empty box 2048) and whether it is on; off disables the box.
TEST_F(OptiesDialoogTest, TheWebFrameTakesDigitsOnlyAndOkStoresTheBoxWithinItsLimits) {
    {
        frmOpties d(Opgeslagen());
        EXPECT_EQ(Veld<QGroupBox>(d, "fraWeb")->title(), "Foto's voor het web");
        EXPECT_EQ(Veld<QCheckBox>(d, "chkWebVerkleinen")->text(), QString::fromUtf8("Foto's bij het kopiëren &verkleinen tot"));
        EXPECT_TRUE(Veld<QCheckBox>(d, "chkWebVerkleinen")->isChecked());
        EXPECT_EQ(Veld<QLineEdit>(d, "txtWebMaat")->text(), "2048");
        EXPECT_TRUE(Veld<QLineEdit>(d, "txtWebMaat")->isEnabled());
        // Two clicks bring the box back to on, and without OK nothing is stored, so the cases
        // below start from the defaults.
        Veld<QCheckBox>(d, "chkWebVerkleinen")->click();
        EXPECT_FALSE(Veld<QLineEdit>(d, "txtWebMaat")->isEnabled());
        Veld<QCheckBox>(d, "chkWebVerkleinen")->click();
        EXPECT_TRUE(Veld<QLineEdit>(d, "txtWebMaat")->isEnabled());
    }
    struct Geval {
        const char* getypt;
        bool aan;
        const char* inVak;  // what the box shows after the typing
        int verkleinen, maat;   // what OK stored
    };
    // Typing and storing have separate limits: "12a3" shows 123 but is stored as 320, and 9999
    // shows in full but is stored as 8192. The fifth digit of "16000" is refused. The row that
    // switches the option off must stay last, because the dialog of a following row would open
    // with the size box disabled.
    const Geval gevallen[] = {
        {"1600", true, "1600", 1, 1600},
        {"12a3", true, "123", 1, 320},
        {"-1 600", true, "1600", 1, 1600},
        {"16000", true, "1600", 1, 1600},
        {"9999", true, "9999", 1, 8192},
        {"", true, "", 1, 2048},
        {"1024", false, "1024", 0, 1024},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        frmOpties d(Opgeslagen());
        auto* vak = Veld<QLineEdit>(d, "txtWebMaat");
        vak->selectAll();
        // Each dialog opens with the size the previous row stored, so the box is emptied first.
        // The row with nothing to type then really leaves it empty.
        QTest::keyClick(vak, Qt::Key_Delete);
        QTest::keyClicks(vak, g.getypt);
        EXPECT_EQ(vak->text(), g.inVak);
        // Set after the typing, because a disabled box takes no keys.
        Veld<QCheckBox>(d, "chkWebVerkleinen")->setChecked(g.aan);
        Veld<QPushButton>(d, "cmdOK")->click();
        const OptiesRecord o = Opgeslagen();
        EXPECT_EQ(o.WebVerkleinen, g.verkleinen);
        EXPECT_EQ(o.WebMaat, g.maat);
        // The next dialog shows what was stored.
        frmOpties volgende(o);
        EXPECT_EQ(Veld<QCheckBox>(volgende, "chkWebVerkleinen")->isChecked(), g.aan);
        EXPECT_EQ(Veld<QLineEdit>(volgende, "txtWebMaat")->text(), QString::number(g.maat));
        EXPECT_EQ(Veld<QLineEdit>(volgende, "txtWebMaat")->isEnabled(), g.aan);
    }
}

// Tab walks the dialog from top to bottom, the web frame between the photo editor and the script
// folder; no two controls share a mnemonic.
TEST_F(OptiesDialoogTest, TabOrderRunsTopToBottomAndMnemonicsAreUnique) {
    frmOpties d(Opgeslagen());
    // Controls of a dialog that is not shown are not visible, and the loop would skip them all.
    d.show();
    const std::vector<std::string> verwacht = {
        "chkControlevraag", "chkBackupBijRoteren", "txtFotoProgramma", "cmdFotoProgramma", "chkWebVerkleinen",
        "txtWebMaat", "optOpslaanLaatste", "cmdOK", "cmdAnnuleren", "cmdToonHelp",
    };
    // The disabled DDE box takes no focus; of the two options the selected one is in the chain.
    std::vector<std::string> gelopen;
    QWidget* w = Veld<QCheckBox>(d, "chkControlevraag");
    // The focus chain is a ring, so the limit of 40 steps ends the walk when an expected control
    // never turns up.
    for (std::size_t i = 0; i < 40 && gelopen.size() < verwacht.size(); ++i, w = w->nextInFocusChain()) {
        const auto* knop = qobject_cast<QRadioButton*>(w);
        // Tab stops at the selected button of a radio group, so an unselected one is left out.
        // Labels and frames drop out on their focus policy.
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && (!knop || knop->isChecked()))
            gelopen.push_back(w->objectName().toStdString());
    }
    EXPECT_EQ(gelopen, verwacht);

    std::map<QChar, std::string> gebruikt;
    // Takes the letter after the first '&' in lower case, so "&verkleinen" claims 'v'. A text
    // without '&', or with nothing after it, claims no letter.
    const auto neem = [&](const QString& tekst, const QString& naam) {
        const qsizetype i = tekst.indexOf('&');
        if (i < 0 || i + 1 >= tekst.size()) return;
        const QChar letter = tekst.at(i + 1).toLower();
        // When the letter is taken, emplace leaves the map as it is and returns the existing
        // entry, so the failure can name both controls.
        const auto [plek, nieuw] = gebruikt.emplace(letter, naam.toStdString());
        EXPECT_TRUE(nieuw) << naam.toStdString() << " and " << plek->second << " share &" << QString(letter).toStdString();
    };
    for (auto* knop : d.findChildren<QAbstractButton*>()) neem(knop->text(), knop->objectName());
    for (auto* label : d.findChildren<QLabel*>()) neem(label->text(), label->objectName());
    for (auto* kader : d.findChildren<QGroupBox*>()) neem(kader->title(), kader->objectName());
    // Guards against an empty search: the web check box has to have claimed its 'v'.
    EXPECT_TRUE(gebruikt.count('v'));
}

// BewerkOpties shows the options it is given, not the store's, and returns what OK saved; a
// cancellation in any way returns nothing and stores nothing.
TEST_F(OptiesDialoogTest, BewerkOptiesTakesTheOptionsAndReturnsWhatOkSaved) {
    SchrijfOpties({1, 1, 1, 1, "C:\\opgeslagen"});
    const QString voor = StoreTekst();
    // Differs from the stored options in the question, the folder choice and the editor, so the
    // checks in the dialog show which of the two records it was filled from.
    const OptiesRecord gegeven{0, 1, 0, 1, "C:\\gegeven"};
    using Antwoord = std::function<void(QDialog&)>;
    struct Geval {
        const char* naam;
        Antwoord antwoord;
        bool opgeslagen;
    };
    // The cancellations must come before the cases that save: they compare the file with the text
    // read at the start, and an OK changes that file.
    const Geval gevallen[] = {
        {"Annuleren", [](QDialog& d) { Veld<QPushButton>(d, "cmdAnnuleren")->click(); }, false},
        {"Escape", [](QDialog& d) {
             d.show();
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(Veld<QLineEdit>(d, "txtFotoProgramma"), &esc);
         }, false},
        {"closed", [](QDialog& d) { d.show(); d.close(); }, false},
        {"OK", [](QDialog& d) { Veld<QPushButton>(d, "cmdOK")->click(); }, true},
        {"Enter in the editor field", [](QDialog& d) {
             // QDialog answers Enter by clicking its default button, and only when that button is
             // visible.
             d.show();
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
             QApplication::sendEvent(Veld<QLineEdit>(d, "txtFotoProgramma"), &enter);
         }, true},
        {"Enter on a check box", [](QDialog& d) {
             d.show();
             // The keypad key is a different key code from Return and carries its own modifier, so
             // it needs a case of its own.
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, "\r");
             QApplication::sendEvent(Veld<QCheckBox>(d, "chkBackupBijRoteren"), &enter);
         }, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Queued before the call and run in place of the modal loop. It refers to g, which is fine
        // because BewerkOpties uses it within the same round. The returned result tells
        // BewerkOpties how the dialog ended.
        dialogen.modaal.push_back([&](QDialog& d) {
            EXPECT_EQ(d.objectName(), "frmOpties");
            EXPECT_FALSE(Veld<QCheckBox>(d, "chkControlevraag")->isChecked());
            EXPECT_TRUE(Veld<QRadioButton>(d, "optOpslaanUitvoer")->isChecked());
            EXPECT_EQ(Veld<QLineEdit>(d, "txtFotoProgramma")->text(), "C:\\gegeven");
            // The given record has 1 here. After OK the result must show 0, and after a
            // cancellation the change must be lost.
            Veld<QCheckBox>(d, "chkBackupBijRoteren")->setChecked(false);
            g.antwoord(d);
            return d.result();
        });
        const auto resultaat = BewerkOpties(gegeven);
        if (!g.opgeslagen) {
            EXPECT_FALSE(resultaat.has_value());
            EXPECT_EQ(StoreTekst(), voor);
            continue;
        }
        ASSERT_TRUE(resultaat.has_value());
        EXPECT_EQ(resultaat->Controlevraag, 0);
        EXPECT_EQ(resultaat->OpslaanLaatste, 0);
        EXPECT_EQ(resultaat->BackupBijRoteren, 0);
        EXPECT_EQ(resultaat->FotoProgramma, "C:\\gegeven");
        const OptiesRecord o = Opgeslagen();
        // The returned record and the store must agree, so a caller can use the result without
        // reading the options again.
        EXPECT_EQ(std::tie(o.Controlevraag, o.IEDynamischAanroepen, o.OpslaanLaatste, o.BackupBijRoteren, o.FotoProgramma),
                  std::tie(resultaat->Controlevraag, resultaat->IEDynamischAanroepen, resultaat->OpslaanLaatste,
                           resultaat->BackupBijRoteren, resultaat->FotoProgramma));
    }
    // A leftover entry would mean that BewerkOpties returned without opening the dialog in some
    // case.
    EXPECT_TRUE(dialogen.modaal.empty());
}

}  // namespace
}  // namespace velmora::ui
