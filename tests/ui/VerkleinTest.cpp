// Tests of the resize dialog: typed sizes and the side that follows, the OK rule, the remembered
// settings turned to the photo, OK with rounding and backup, Escape and Annuleren, and VerkleinFoto's
// contract: the photo and the last settings in, the chosen settings (or nothing) out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "../imaging/TestMap.h"
#include "app/Publics.h"
#include "ui/UiHulp.h"
#include "imaging/Afmetingen.h"
#include "imaging/Codec.h"
#include "imaging/Metadata.h"
#include "ui/Gebruikersinstellingen.h"
#include "ui/Opties.h"
#include "ui/frmVerklein.h"

namespace velmora::ui {
namespace {

using imaging::test::Opname;
using imaging::test::PatroonJpeg;
using imaging::test::TijdelijkeMap;

// A control of the dialog by its object name; the test fails when there is none.
template <typename T>
T* Veld(QWidget& venster, const char* naam) {
    // findChild looks through the whole tree below the window; a name that exists under another
    // type gives null too.
    T* w = venster.findChild<T*>(naam);
    EXPECT_NE(w, nullptr) << naam;
    return w;
}

class VerkleinTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::ResetPublics();
        ASSERT_TRUE(store_.isValid());
        ZetInstellingenMap(store_.path().toStdString());
        ZetDialoogdienst(&dialogen_);
    }
    void TearDown() override {
        // The service was given a pointer to a member of this fixture, so it is withdrawn before
        // the members are destroyed.
        ZetDialoogdienst(nullptr);
        ZetInstellingenMap("");
        app::ResetPublics();
    }
    // A photo in T:\, the one the dialog is opened for.
    std::string Foto(const std::string& naam, int w, int h, int orientatie = 1) {
        // The bytes go back to the caller as they were written, so a test can later compare the
        // photo or its backup with them.
        std::string jpeg = PatroonJpeg(w, h);
        if (orientatie != 1) jpeg = imaging::MetOrientatie(jpeg, orientatie);
        map_.Schrijf(naam, jpeg);
        foto_ = TijdelijkeMap::Pad(naam);
        return jpeg;
    }
    // Typing as a person does: the box gets the focus, then one key per character.
    static void Typ(QLineEdit* box, const QString& tekst) {
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &focus);
        for (QChar c : tekst) {
            // Digits become their own key code, '8' for example Key_8; other characters, such as
            // '.' or a letter, go with code 0, and the box has to judge them by the text the event
            // carries.
            const int toets = c == '\b' ? int(Qt::Key_Backspace) : c.isDigit() ? Qt::Key_0 + c.digitValue() : 0;
            QKeyEvent druk(QEvent::KeyPress, toets, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &druk);
        }
    }
    static void Vervang(QLineEdit* box, const QString& tekst) {
        // An empty text sends only the focus event. The selection comes after it, so the first
        // character typed next replaces the old text.
        Typ(box, "");
        box->selectAll();
        Typ(box, tekst);
    }
    TijdelijkeMap map_;
    QTemporaryDir store_;
    test::GescripteDialogen dialogen_;
    std::string foto_;
    // Untouched, it ticks the ratio box, proposes no sizes and gives quality 0; tests that never
    // fill it count on that.
    app::VerkleinInstellingen vorige_;  // the last settings the dialog is given
};

struct Geval {
    const char* naam;
    int w, h;              // the photo
    bool verhouding;       // the box ticked
    const char* breedte;   // typed as width ("" none)
    const char* hoogte;    // typed as height afterwards ("" none)
    const char* uitB;      // the boxes afterwards
    const char* uitH;
    bool ok;
};

TEST_F(VerkleinTest, TypedSizesTheFollowingSideAndTheOkRule) {
    // The following side is cut down, not rounded: 801 x 1201 / 1601 = 600.9 gives 600, and 1234 x
    // 1200 / 1600 = 925.5 gives 925. Were 600 to drive the width back, 801 would turn into 799.
    // Two characters, as in 80, write nothing in the other box, and neither does the photo's own
    // width, so the 120 of 160 stays when 1600 is complete. A side of 99 or less keeps OK off, the
    // computed 80 of the panorama as much as a typed 99.
    const Geval gevallen[] = {
        {"800 follows 600", 1600, 1200, true, "800", "", "800", "600", true},
        {"current width", 1600, 1200, true, "1600", "", "1600", "120", false},  // 160 made it 120
        {"first characters", 1600, 1200, true, "80", "", "80", "", false},
        {"panorama", 3000, 600, true, "400", "", "400", "80", false},
        {"the written height drives nothing back", 1601, 1201, true, "801", "", "801", "600", true},
        {"height drives width", 1600, 1200, true, "", "900", "1200", "900", true},
        {"unticked", 1600, 1200, false, "800", "800", "800", "800", true},
        {"letters refused", 1600, 1200, true, "8a0-0", "", "800", "600", true},
        {"four characters", 1600, 1200, true, "12345", "", "1234", "925", true},
        {"99.5", 1600, 1200, false, "99.5", "100", "99.5", "100", true},
        {"99", 1600, 1200, false, "99", "100", "99", "100", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Foto("zee.jpg", g.w, g.h);
        vorige_.VerhoudingBehouden = g.verhouding;
        frmVerklein d(foto_, vorige_);
        EXPECT_EQ(Veld<QLineEdit>(d, "txtBreedteHuidig")->text().toStdString(), std::to_string(g.w));
        EXPECT_EQ(Veld<QLineEdit>(d, "txtHoogteHuidig")->text().toStdString(), std::to_string(g.h));
        EXPECT_EQ(Veld<QCheckBox>(d, "chkVerhouding")->isChecked(), g.verhouding);
        EXPECT_FALSE(Veld<QPushButton>(d, "cmdOK")->isEnabled());
        // An empty entry skips Typ altogether, since even typing nothing would send the box a
        // focus event and so make it the one being typed in.
        if (*g.breedte) Typ(Veld<QLineEdit>(d, "txtBreedteNieuw"), g.breedte);
        if (*g.hoogte) Typ(Veld<QLineEdit>(d, "txtHoogteNieuw"), g.hoogte);
        EXPECT_EQ(Veld<QLineEdit>(d, "txtBreedteNieuw")->text().toStdString(), g.uitB);
        EXPECT_EQ(Veld<QLineEdit>(d, "txtHoogteNieuw")->text().toStdString(), g.uitH);
        EXPECT_EQ(Veld<QPushButton>(d, "cmdOK")->isEnabled(), g.ok);
    }
}

TEST_F(VerkleinTest, OnlyTheBoxBeingTypedInDrivesTheOther) {
    Foto("zee.jpg", 1600, 1200);
    frmVerklein d(foto_, vorige_);
    Typ(Veld<QLineEdit>(d, "txtBreedteNieuw"), "800");
    ASSERT_EQ(Veld<QLineEdit>(d, "txtHoogteNieuw")->text().toStdString(), "600");
    // Typing the width on: each new value drives the height; the program's writes drive nothing back.
    Typ(Veld<QLineEdit>(d, "txtBreedteNieuw"), "\b\b\b1000");
    EXPECT_EQ(Veld<QLineEdit>(d, "txtBreedteNieuw")->text().toStdString(), "1000");
    EXPECT_EQ(Veld<QLineEdit>(d, "txtHoogteNieuw")->text().toStdString(), "750");
    Vervang(Veld<QLineEdit>(d, "txtHoogteNieuw"), "300");
    EXPECT_EQ(Veld<QLineEdit>(d, "txtBreedteNieuw")->text().toStdString(), "400");
    EXPECT_TRUE(Veld<QPushButton>(d, "cmdOK")->isEnabled());
    // Unticking: the sides go their own way.
    Veld<QCheckBox>(d, "chkVerhouding")->setChecked(false);
    Vervang(Veld<QLineEdit>(d, "txtBreedteNieuw"), "500");
    // With the ratio still kept, 500 would have made this 375.
    EXPECT_EQ(Veld<QLineEdit>(d, "txtHoogteNieuw")->text().toStdString(), "300");
}

TEST_F(VerkleinTest, EnterWhileOkIsDisabledLeavesTheDialogOpen) {
    Foto("zee.jpg", 1600, 1200);
    frmVerklein d(foto_, vorige_);
    // isVisible() can hold only for a window that was shown, and QDialog lets Return press its
    // default button only while that button is visible.
    d.show();
    Typ(Veld<QLineEdit>(d, "txtBreedteNieuw"), "1700");  // larger than the photo
    ASSERT_FALSE(Veld<QPushButton>(d, "cmdOK")->isEnabled());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    // QLineEdit passes Return on to the dialog, whose OK button is disabled here, so nothing may
    // be accepted or closed.
    QApplication::sendEvent(Veld<QLineEdit>(d, "txtBreedteNieuw"), &enter);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Veld<QLineEdit>(d, "txtBreedteNieuw")->text(), "1700");
}

TEST_F(VerkleinTest, UnreadableSizeNeverEnablesOk) {
    map_.Schrijf("kapot.jpg", "geen jpeg");
    frmVerklein d("T:\\kapot.jpg", vorige_);
    EXPECT_EQ(Veld<QLineEdit>(d, "txtBreedteHuidig")->text().toStdString(), "0");
    EXPECT_EQ(Veld<QLineEdit>(d, "txtHoogteHuidig")->text().toStdString(), "0");
    // 100 by 100 would pass the lower limit, so it is the photo's size of 0 by 0 that keeps OK
    // off.
    Typ(Veld<QLineEdit>(d, "txtBreedteNieuw"), "100");
    Typ(Veld<QLineEdit>(d, "txtHoogteNieuw"), "100");
    EXPECT_FALSE(Veld<QPushButton>(d, "cmdOK")->isEnabled());
}

TEST_F(VerkleinTest, RememberedSettingsTurnToThePhoto) {
    struct {
        int w, h, b, hh;
        const char* uitB;
        const char* uitH;
    } gevallen[] = {
        {1600, 1200, 600, 800, "800", "600"},  // landscape: the larger value is the width
        {1000, 1000, 800, 600, "600", "800"},  // square counts as portrait
        {1200, 1600, 800, 600, "600", "800"},
        {1600, 1200, 0, 600, "", ""},          // nothing remembered
    };
    for (const auto& g : gevallen) {
        Foto("zee.jpg", g.w, g.h);
        // The remembered pair is shown as it stands although the ratio box is ticked: 600 by 800
        // on the square photo is not made to fit its ratio. When one side is 0, the other is
        // dropped as well, as the last row's 600 shows.
        vorige_ = {true, g.b, g.hh, 2};
        frmVerklein d(foto_, vorige_);
        EXPECT_EQ(Veld<QLineEdit>(d, "txtBreedteNieuw")->text().toStdString(), g.uitB) << g.w << "x" << g.h;
        EXPECT_EQ(Veld<QLineEdit>(d, "txtHoogteNieuw")->text().toStdString(), g.uitH) << g.w << "x" << g.h;
        EXPECT_TRUE(Veld<QRadioButton>(d, "optKwaliteit2")->isChecked());
        EXPECT_EQ(Veld<QPushButton>(d, "cmdOK")->isEnabled(), *g.uitB != 0);
    }
}

TEST_F(VerkleinTest, ExifTurnedPhotoShowsAndGetsItsShownSize) {
    // Orientation 6 is a quarter turn: 1600 by 1200 stored, 1200 by 1600 as shown. The dialog
    // works with the shown sides throughout, so a width of 600 gives a height of 600 x 1600 / 1200
    // = 800.
    Foto("telefoon.jpg", 1600, 1200, 6);
    frmVerklein d(foto_, vorige_);
    EXPECT_EQ(Veld<QLineEdit>(d, "txtBreedteHuidig")->text().toStdString(), "1200");
    EXPECT_EQ(Veld<QLineEdit>(d, "txtHoogteHuidig")->text().toStdString(), "1600");
    EXPECT_EQ(d.Orientatie, 'P');
    Typ(Veld<QLineEdit>(d, "txtBreedteNieuw"), "600");
    EXPECT_EQ(Veld<QLineEdit>(d, "txtHoogteNieuw")->text().toStdString(), "800");
    SchrijfOpties({1, 1, 1, 0, ""});
    Opname o;
    Veld<QPushButton>(d, "cmdOK")->click();
    EXPECT_TRUE(o.Meldingen().empty());
    EXPECT_EQ(imaging::BepaalAfmetingen("T:\\telefoon.jpg"), "600x800");
    // The pixels now stand upright, so the tag has to be 1. With 6 left in place a viewer would
    // turn the picture once more and show it as 800 by 600.
    EXPECT_EQ(imaging::LeesOrientatie("T:\\telefoon.jpg"), 1);
}

TEST_F(VerkleinTest, OkResizesRoundsHalvesToEvenAndReturnsTheSettings) {
    struct {
        const char* breedte;
        // A width of 99.4 passes the OK rule, which refuses 99 itself, and is then rounded to 99;
        // 99.5 goes up to 100.
        int w;
    } gevallen[] = {{"99.5", 100}, {"99.4", 99}, {"100.5", 100}};
    for (const auto& g : gevallen) {
        const std::string origineel = Foto("zee.jpg", 400, 300);
        // A backup left by the row before could pass for this row's own.
        std::filesystem::remove_all(map_.Host("Backup"));
        SchrijfOpties({1, 1, 1, 1, ""});
        frmVerklein d(foto_, vorige_);
        // Unticked before any typing: with the ratio kept, the height of 150 would set the width
        // to 150 x 400 / 300 = 200 and undo the width under test.
        Veld<QCheckBox>(d, "chkVerhouding")->setChecked(false);
        Typ(Veld<QLineEdit>(d, "txtBreedteNieuw"), g.breedte);
        Typ(Veld<QLineEdit>(d, "txtHoogteNieuw"), "150");
        Veld<QRadioButton>(d, "optKwaliteit1")->setChecked(true);
        ASSERT_TRUE(Veld<QPushButton>(d, "cmdOK")->isEnabled()) << g.breedte;
        Opname o;
        Veld<QPushButton>(d, "cmdOK")->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_TRUE(o.Meldingen().empty());
        EXPECT_EQ(imaging::BepaalAfmetingen("T:\\zee.jpg"), std::to_string(g.w) + "x150") << g.breedte;
        EXPECT_EQ(map_.Lees("Backup/zee.jpg"), origineel);
        // The settings carry the rounded width that was saved, not the typed text.
        EXPECT_EQ(d.Resultaat(), (app::VerkleinInstellingen{false, g.w, 150, 1}));
    }
}

TEST_F(VerkleinTest, FailedResizeKeepsThePhotoAndStillReturnsTheSettings) {
    const std::string origineel = Foto("zee.jpg", 400, 300);
    // A file of this name stands where the backup folder has to come, so the folder cannot be
    // made. The test writes no options: the defaults of the fresh settings folder ask for a
    // backup.
    map_.Schrijf("Backup", "een bestand in de weg");
    frmVerklein d(foto_, vorige_);
    Typ(Veld<QLineEdit>(d, "txtBreedteNieuw"), "200");
    Opname o;
    Veld<QPushButton>(d, "cmdOK")->click();
    ASSERT_EQ(o.Meldingen().size(), 1u);
    EXPECT_NE(o.Meldingen()[0].find("Error creating backup."), std::string::npos);
    EXPECT_EQ(map_.Lees("zee.jpg"), origineel);
    EXPECT_EQ(d.Resultaat(), (app::VerkleinInstellingen{true, 200, 150, 0}));  // the window reloads all the same
}

TEST_F(VerkleinTest, VerkleinFotoReturnsTheChosenSettingsAndNothingAfterEscapeOrAnnuleren) {
    enum class Einde { OK, Enter, Escape, Annuleren };
    for (const Einde einde : {Einde::OK, Einde::Enter, Einde::Escape, Einde::Annuleren}) {
        SCOPED_TRACE(int(einde));
        const std::string origineel = Foto("zee.jpg", 400, 300);
        SchrijfOpties({1, 1, 1, 0, ""});
        // The lambda stands in for the user: the dialog service runs it with the dialog instead of
        // waiting for input, and its return value is the dialog's result. It must be queued before
        // VerkleinFoto is called.
        dialogen_.modaal.push_back([&](QDialog& d) {
            EXPECT_EQ(d.objectName(), "frmVerklein");
            // The last settings given are proposed, turned to this landscape photo.
            EXPECT_EQ(Veld<QLineEdit>(d, "txtBreedteNieuw")->text(), "300");
            EXPECT_EQ(Veld<QLineEdit>(d, "txtHoogteNieuw")->text(), "200");
            EXPECT_TRUE(Veld<QRadioButton>(d, "optKwaliteit1")->isChecked());
            // With the ratio kept, 250 would pull the height from 200 to 187.
            Veld<QCheckBox>(d, "chkVerhouding")->setChecked(false);
            Vervang(Veld<QLineEdit>(d, "txtBreedteNieuw"), "250");
            Veld<QRadioButton>(d, "optKwaliteit2")->setChecked(true);
            if (einde == Einde::OK) {
                Veld<QPushButton>(d, "cmdOK")->click();
            } else if (einde == Einde::Enter) {
                // Enter in the box being typed in does what OK does.
                d.show();
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
                QApplication::sendEvent(Veld<QLineEdit>(d, "txtBreedteNieuw"), &enter);
            } else if (einde == Einde::Escape) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(Veld<QLineEdit>(d, "txtBreedteNieuw"), &esc);
            } else {
                Veld<QPushButton>(d, "cmdAnnuleren")->click();
            }
            return d.result();
        });
        // Ratio, sides and quality given here all differ from what the user picks, so handing the
        // input back would be noticed.
        const auto gekozen = VerkleinFoto(foto_, {true, 200, 300, 1});
        if (einde == Einde::OK || einde == Einde::Enter) {
            EXPECT_EQ(gekozen, (app::VerkleinInstellingen{false, 250, 200, 2}));
            EXPECT_EQ(imaging::BepaalAfmetingen("T:\\zee.jpg"), "250x200");
        } else {
            EXPECT_EQ(gekozen, std::nullopt);
            EXPECT_EQ(map_.Lees("zee.jpg"), origineel);
        }
    }
    EXPECT_TRUE(dialogen_.modaal.empty());
}

}  // namespace
}  // namespace velmora::ui
