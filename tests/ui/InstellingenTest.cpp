// Step 3, the page settings: the photos-per-page field and its link to the presentation choice,
// the colour samples, the colour pop-up and the warnings for a colour equal to its partner.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "UiHulp.h"
#include "ui/Kleuren.h"

namespace velmora::ui::test {
namespace {

// Works the page settings on a main window that MaakVenster gives each test, reaching the controls
// through Delen. Key presses and the loss of focus go as events straight to the widget, so the
// handlers run before the next line checks text, enabled state or colour. Colour answers are
// queued in dialogen before the menu choice that uses them, and the messages that appear are read
// from meldingen afterwards.
class InstellingenTest : public UiTest {
protected:
    // Types the text into the field key by key, as the keyboard would ("\b" is Backspace).
    static void Typ(QWidget* veld, const QString& tekst) {
        for (QChar c : tekst) {
            // Digits map by offset, so '7' becomes Qt::Key_0 + 7. Other characters use their
            // upper-case code, which for basic Latin is Qt's own key code: 'a' gives 65,
            // Qt::Key_A.
            const int toets = c == '\b' ? Qt::Key_Backspace : (c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode());
            // A line edit inserts the text carried by the event, so the key code alone would type
            // nothing.
            const QString t = c == '\b' ? QString("\b") : QString(c);
            QKeyEvent druk(QEvent::KeyPress, toets, Qt::NoModifier, t);
            QApplication::sendEvent(veld, &druk);
            QKeyEvent los(QEvent::KeyRelease, toets, Qt::NoModifier, t);
            QApplication::sendEvent(veld, &los);
        }
    }
    // Only the event is delivered; the application's real focus does not move.
    static void Verlaat(QWidget* veld) {
        QFocusEvent uit(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(veld, &uit);
    }
};

TEST_F(InstellingenTest, PhotosPerPageTypingAndThePresentationChoice) {
    auto& w = MaakVenster();
    QLineEdit* veld = Delen(w).txtAantalFotosPerPagina;
    QComboBox* presentatie = Delen(w).cboPresentatie;
    // Index 1 instead of 0 makes a jump back to the first entry visible in the loop below.
    Delen(w).cboPresentatie->setCurrentIndex(1);
    EXPECT_TRUE(presentatie->isEnabled());

    struct Stap {
        QString typ;       // typed after clearing the field
        QString tekst;     // the field afterwards
        bool ingeschakeld; // cboPresentatie
    };
    // The choice is on exactly when the text reads as the number 1, so "01" and "001" count too.
    // Other characters are refused ("a-1 x" leaves "1") and so is a fourth digit ("1234" leaves
    // "123"). In the last row two Backspaces empty the field before the 7 arrives.
    const Stap stappen[] = {
        {"12", "12", false}, {"1", "1", true},       {"01", "01", true},   {"001", "001", true},
        {"1234", "123", false}, {"a-1 x", "1", true}, {"0", "0", false},   {"", "", false},
        {"12\b", "1", true},   {"999", "999", false}, {"10\b\b7", "7", false},
    };
    for (const Stap& s : stappen) {
        veld->clear();
        Typ(veld, s.typ);
        EXPECT_EQ(veld->text(), s.tekst) << s.typ.toStdString();
        EXPECT_EQ(presentatie->isEnabled(), s.ingeschakeld) << s.typ.toStdString();
        EXPECT_EQ(presentatie->currentIndex(), 1) << "the selection stays";
    }
}

TEST_F(InstellingenTest, LeavingAnEmptyOrZeroFieldGivesOne) {
    auto& w = MaakVenster();
    QLineEdit* veld = Delen(w).txtAantalFotosPerPagina;
    // Each round ends with "1" and the choice enabled, so the next round shows that setText alone,
    // without typing, switches it off again.
    for (const char* tekst : {"", "0", "00", "000"}) {
        veld->setText(tekst);
        EXPECT_FALSE(Delen(w).cboPresentatie->isEnabled()) << tekst;
        Verlaat(veld);
        EXPECT_EQ(veld->text(), "1") << tekst;
        EXPECT_TRUE(Delen(w).cboPresentatie->isEnabled()) << tekst;
    }
    veld->setText("20");
    Verlaat(veld);
    EXPECT_EQ(veld->text(), "20");
    // Text put in by the program is not cut to the typing limit.
    veld->setText("12345");
    EXPECT_EQ(veld->text(), "12345");
}

TEST_F(InstellingenTest, FocusSelectsTheWholeText) {
    auto& w = MaakVenster();
    Delen(w).txtAantalFotosPerPagina->setText("25");
    // With no selection beforehand, the one checked below can only come from Binnen.
    Delen(w).txtAantalFotosPerPagina->deselect();
    Binnen(Delen(w).txtAantalFotosPerPagina);
    EXPECT_EQ(Delen(w).txtAantalFotosPerPagina->selectedText(), "25");
    // Typing then replaces it.
    Typ(Delen(w).txtAantalFotosPerPagina, "4");
    EXPECT_EQ(Delen(w).txtAantalFotosPerPagina->text(), "4");
}

TEST_F(InstellingenTest, SamplesAndTheColourMenu) {
    auto& w = MaakVenster();
    EXPECT_EQ(Delen(w).lblKleurVoorbeeld01->toolTip(), "Tekst op achtergrond");
    EXPECT_EQ(Delen(w).lblKleurVoorbeeld02->toolTip(), "Tekst in fotokader");
    EXPECT_EQ(Delen(w).lblKleurVoorbeeld01->text(), "Tekst");
    EXPECT_EQ(Delen(w).cmdKleurGebruik->text(), "...");
    QStringList items;
    // A separator is written as "-", so one list comparison covers order, grouping and mnemonics.
    for (QAction* a : Delen(w).mnuKleurGebruik->actions()) items << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(items, (QStringList{"&Tekst op achtergrond", "&Achtergrond", "-", "Tekst in &fotokader", "Foto&kader"}));
    // A menu bar holds a menu by its menuAction, so comparing pointers shows whether it was added
    // there.
    for (QAction* a : w.menuBar()->actions()) EXPECT_NE(a, Delen(w).mnuKleurGebruik->menuAction()) << "not in the menu bar";

    Kies(w, "cmdKleurGebruik");
    EXPECT_TRUE(Delen(w).mnuKleurGebruik->isVisible());
    // The menu is still open after Kies returns, so the test closes it itself.
    Delen(w).mnuKleurGebruik->hide();
}

TEST_F(InstellingenTest, ChoosingColoursAndTheFourWarnings) {
    auto& w = MaakVenster();
    QLabel* v1 = Delen(w).lblKleurVoorbeeld01;
    QLabel* v2 = Delen(w).lblKleurVoorbeeld02;
    // Red sits in the lowest byte and blue in the third: 255 is 0x0000FF and 16711680 is 0xFF0000.
    const long wit = 16777215, grijs = 13421772, rood = 255, blauw = 16711680;
    struct Geval {
        const char* naam;
        std::function<void()> kies;
        QLabel* voorbeeld;
        bool tekst;
        // The starting value of the other colour in the same sample: the background when tekst is
        // true, otherwise the text colour.
        long partner;
        std::string waarschuwing;
    };
    const Geval gevallen[] = {
        {"text on background", [&] { Kies(w, "mnuKleurGebruikTekstOpAchtergrond"); }, v1, true, wit,
         "De gekozen tekstkleur is gelijk aan de\r\nachtergrondkleur. Dit is niet mogelijk."},
        {"background", [&] { Kies(w, "mnuKleurGebruikAchtergrond"); }, v1, false, 0,
         "De gekozen achtergrondkleur is gelijk aan\r\nde tekstkleur. Dit is niet mogelijk."},
        {"text in frame", [&] { Kies(w, "mnuKleurGebruikTekstInKader"); }, v2, true, grijs,
         "De gekozen tekstkleur is gelijk aan de\r\nkaderkleur. Dit is niet mogelijk."},
        {"frame", [&] { Kies(w, "mnuKleurGebruikKader"); }, v2, false, 0,
         "De gekozen kaderkleur is gelijk aan\r\nde tekstkleur. Dit is niet mogelijk."},
    };
    // Passing the opposite of g.tekst reads the partner, which the last check of each case uses.
    auto kleur = [](QLabel* l, bool tekst) { return tekst ? TekstKleur(l) : AchtergrondKleur(l); };
    // The cases share one window, so each must put its colour back. If the first left red text
    // behind, the second would offer 0 against red and get no warning.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const long voor = kleur(g.voorbeeld, g.tekst);
        // Equal to its partner: the warning, and the colour stays.
        meldingen.getoond.clear();
        dialogen.kleuren.push_back(g.partner);
        g.kies();
        // Stops here when the count is wrong, since the lines below index the first message.
        ASSERT_EQ(meldingen.getoond.size(), 1u);
        EXPECT_EQ(meldingen.getoond[0].tekst, g.waarschuwing);
        EXPECT_EQ(meldingen.getoond[0].titel, "Velmora");
        EXPECT_EQ(meldingen.getoond[0].pictogram, platform::Pictogram::Uitroepteken);
        EXPECT_EQ(kleur(g.voorbeeld, g.tekst), voor);
        // Cancelled: nothing changes, nothing is said.
        dialogen.kleuren.push_back(std::nullopt);
        g.kies();
        // The list was not cleared after the warning, so a count still at 1 means that no second
        // message came.
        EXPECT_EQ(meldingen.getoond.size(), 1u);
        EXPECT_EQ(kleur(g.voorbeeld, g.tekst), voor);
        // Another colour is taken at once; the partner stays.
        dialogen.kleuren.push_back(g.tekst ? rood : blauw);
        g.kies();
        EXPECT_EQ(meldingen.getoond.size(), 1u);
        // Red and blue differ from white, grey and 0, so neither can equal a partner.
        EXPECT_EQ(kleur(g.voorbeeld, g.tekst), g.tekst ? rood : blauw);
        EXPECT_EQ(kleur(g.voorbeeld, !g.tekst), g.partner);
        // Back to the start for the next case.
        if (g.tekst) ZetTekstKleur(g.voorbeeld, voor); else ZetAchtergrondKleur(g.voorbeeld, voor);
    }
}

TEST_F(InstellingenTest, OnlyThePairOfOneSampleIsCompared) {
    auto& w = MaakVenster();
    const long grijs = 13421772, wit = 16777215;
    // Answers are used in order: grey for the page text, then white for the frame text. Each
    // equals only the background of the other sample, so a comparison across samples would show a
    // warning here.
    dialogen.kleuren = {grijs, wit};
    Kies(w, "mnuKleurGebruikTekstOpAchtergrond");  // light grey text while the frame is light grey
    Kies(w, "mnuKleurGebruikTekstInKader");        // white text in the frame on a white page
    EXPECT_TRUE(meldingen.getoond.empty());
    EXPECT_EQ(TekstKleur(Delen(w).lblKleurVoorbeeld01), grijs);
    EXPECT_EQ(TekstKleur(Delen(w).lblKleurVoorbeeld02), wit);
}

}  // namespace
}  // namespace velmora::ui::test
