// The user's options on the per-user store: defaults, number texts, the store's keys.
#include <gtest/gtest.h>

#include <QSettings>
#include <QFile>
#include <QTemporaryDir>

#include "ui/Gebruikersinstellingen.h"
#include "ui/Opties.h"

namespace velmora::ui {
namespace {

class OptiesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(map.isValid());
        ZetInstellingenMap(map.path().toStdString());
    }
    void TearDown() override { ZetInstellingenMap(""); }
    QString Bestand() const { return map.path() + "/velmora/velmora.ini"; }
    QTemporaryDir map;
};

TEST_F(OptiesStoreTest, EmptyStoreGivesTheDefaults) {
    OptiesRecord o{0, 0, 0, 0, "x"};
    LeesOpties(o);
    EXPECT_EQ(o.Controlevraag, 1);
    EXPECT_EQ(o.IEDynamischAanroepen, 1);
    EXPECT_EQ(o.OpslaanLaatste, 1);
    EXPECT_EQ(o.BackupBijRoteren, 1);
    EXPECT_EQ(o.FotoProgramma, "");
}

TEST_F(OptiesStoreTest, WrittenOptionsLandUnderTheirSectionsAndKeysAndReadBack) {
    SchrijfOpties({0, 1, 0, 0, "C:\\usr\\bin\\gimp caf\xE9"});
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
    EXPECT_EQ(o.FotoProgramma, "C:\\usr\\bin\\gimp caf\xE9");
}

TEST_F(OptiesStoreTest, StoredTextsReadAsTheirRoundedNumber) {
    struct Geval { const char* tekst; int waarde; };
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

TEST_F(OptiesStoreTest, InstellingKeepsCommasAndWindows1252Text) {
    SchrijfInstelling("Recent", "LastDir", "C:\\foto's, zomer \x80");
    EXPECT_EQ(LeesInstelling("Recent", "LastDir", "x"), "C:\\foto's, zomer \x80");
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

#include <filesystem>

#include "ui/UiHulp.h"
#include "app/Publics.h"
#include "common/Browser.h"
#include "platform/Meldingen.h"
#include "ui/Dialogen.h"
#include "ui/frmOpties.h"

namespace velmora::ui {
namespace {

using Argv = std::vector<std::string>;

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
        for (const char* naam : {"PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            if (const char* w = std::getenv(naam)) oud_.emplace_back(naam, w);
        std::filesystem::create_directories(station.Host("bin"));
        setenv("PATH", station.Host("bin").c_str(), 1);
        setenv("XDG_DATA_HOME", station.Host("leeg").c_str(), 1);
        setenv("XDG_DATA_DIRS", station.Host("leeg").c_str(), 1);
        for (const char* p : {"firefox", "gimp"}) {
            velmora::test::SchrijfHost(station.Host(std::string("bin/") + p), "#!/bin/sh\n");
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
        app::Publics().HelpLocatie = "T:\\Help\\";
    }
    void TearDown() override {
        common::ResetBrowser();
        for (const auto& [naam, waarde] : oud_) setenv(naam.c_str(), waarde.c_str(), 1);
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
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    std::vector<std::pair<std::string, std::string>> oud_;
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
    d.Form_Activate();
    EXPECT_EQ(Veld<QLineEdit>(d, "txtFotoProgramma")->text(), "T:\\bin\\gimp");
    // Only the first activation searches.
    Veld<QLineEdit>(d, "txtFotoProgramma")->clear();
    d.Form_Activate();
    EXPECT_EQ(Veld<QLineEdit>(d, "txtFotoProgramma")->text(), "");
}

TEST_F(OptiesDialoogTest, StoredOptionsAreShownAndOkWritesWhatIsShown) {
    SchrijfOpties({0, 0, 0, 0, "C:\\opt\\editor caf\xE9"});
    frmOpties d(Opgeslagen());
    d.Form_Activate();  // an editor is set: no search
    EXPECT_FALSE(Veld<QCheckBox>(d, "chkControlevraag")->isChecked());
    EXPECT_FALSE(Veld<QCheckBox>(d, "chkBackupBijRoteren")->isChecked());
    EXPECT_TRUE(Veld<QRadioButton>(d, "optOpslaanUitvoer")->isChecked());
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
    EXPECT_FALSE(Veld<QCheckBox>(d, "chkControlevraag")->isChecked());
}

TEST_F(OptiesDialoogTest, BrowseFillsTheBoxAndCancellingStoresNothing) {
    SchrijfOpties({1, 1, 1, 1, "C:\\oud"});
    const QString voor = StoreTekst();
    frmOpties d(Opgeslagen());
    dialogen.openen = {{}, {"C:\\usr\\bin\\pinta"}};
    Veld<QPushButton>(d, "cmdFotoProgramma")->click();  // cancelled
    EXPECT_EQ(Veld<QLineEdit>(d, "txtFotoProgramma")->text(), "C:\\oud");
    Veld<QPushButton>(d, "cmdFotoProgramma")->click();
    EXPECT_EQ(Veld<QLineEdit>(d, "txtFotoProgramma")->text(), "C:\\usr\\bin\\pinta");
    ASSERT_EQ(dialogen.gevraagd.size(), 2u);
    EXPECT_EQ(dialogen.gevraagd[0].titel, "Velmora - Fotoprogramma lokaliseren");
    EXPECT_EQ(dialogen.gevraagd[0].filter, "Programma (*)");
    EXPECT_EQ(dialogen.gevraagd[0].naam, "");
    EXPECT_EQ(dialogen.gevraagd[0].startMap.size(), 3u);
    EXPECT_EQ(dialogen.gevraagd[0].startMap.substr(1), ":\\");
    Veld<QCheckBox>(d, "chkControlevraag")->setChecked(false);
    Veld<QPushButton>(d, "cmdAnnuleren")->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(StoreTekst(), voor);
}

TEST_F(OptiesDialoogTest, EscapeCancelsAndF1AndHelpOpenTheOptionsPage) {
    frmOpties d(Opgeslagen());
    d.show();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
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
    EXPECT_EQ(Veld<QLineEdit>(d, "txtFotoProgramma")->text(), "");
    Veld<QPushButton>(d, "cmdOK")->click();
    OptiesRecord o;
    LeesOpties(o);
    EXPECT_EQ(o.FotoProgramma, "C:\\usr\\bin\\gimp");
}

// BewerkOpties shows the options it is given, not the store's, and returns what OK saved; a
// cancellation in any way returns nothing and stores nothing.
TEST_F(OptiesDialoogTest, BewerkOptiesTakesTheOptionsAndReturnsWhatOkSaved) {
    SchrijfOpties({1, 1, 1, 1, "C:\\opgeslagen"});
    const QString voor = StoreTekst();
    const OptiesRecord gegeven{0, 1, 0, 1, "C:\\gegeven"};
    using Antwoord = std::function<void(QDialog&)>;
    struct Geval {
        const char* naam;
        Antwoord antwoord;
        bool opgeslagen;
    };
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
             d.show();
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
             QApplication::sendEvent(Veld<QLineEdit>(d, "txtFotoProgramma"), &enter);
         }, true},
        {"Enter on a check box", [](QDialog& d) {
             d.show();
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, "\r");
             QApplication::sendEvent(Veld<QCheckBox>(d, "chkBackupBijRoteren"), &enter);
         }, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        dialogen.modaal.push_back([&](QDialog& d) {
            EXPECT_EQ(d.objectName(), "frmOpties");
            EXPECT_FALSE(Veld<QCheckBox>(d, "chkControlevraag")->isChecked());
            EXPECT_TRUE(Veld<QRadioButton>(d, "optOpslaanUitvoer")->isChecked());
            EXPECT_EQ(Veld<QLineEdit>(d, "txtFotoProgramma")->text(), "C:\\gegeven");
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
        EXPECT_EQ(std::tie(o.Controlevraag, o.IEDynamischAanroepen, o.OpslaanLaatste, o.BackupBijRoteren, o.FotoProgramma),
                  std::tie(resultaat->Controlevraag, resultaat->IEDynamischAanroepen, resultaat->OpslaanLaatste,
                           resultaat->BackupBijRoteren, resultaat->FotoProgramma));
    }
    EXPECT_TRUE(dialogen.modaal.empty());
}

}  // namespace
}  // namespace velmora::ui
