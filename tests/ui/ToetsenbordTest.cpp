// The keyboard where it meets the windows as a whole: the mnemonics of every menu of the main
// window, the About box opening on OK, and the colour pop-up opened from the keyboard.
#include <QCursor>
#include <QKeySequence>
#include <QMenuBar>
#include <QTest>
#include <map>

#include "UiHulp.h"
#include "app/RecenteScripts.h"
#include "common/Browser.h"
#include "ui/frmAbout.h"

namespace velmora::ui::test {
namespace {

class ToetsenbordTest : public UiTest {};

// Every item of a menu can be enabled together with the others (a photo edited externally enables
// "Foto vernieuwen" beside the other photo commands), so no two items may share their letter.
TEST_F(ToetsenbordTest, NoMenuOfTheWindowHasTwoItemsWithOneMnemonic) {
    for (int i = 0; i < app::AantalRecenteScripts; ++i) {  // every recent script in the menu
        const std::string naam = "s/album" + std::to_string(i) + ".vms";
        velmora::test::SchrijfHost(station.Host(naam), "x");
        SchrijfInstelling("Recent", app::RecentSleutel(i), station.Pad("s\\album" + std::to_string(i) + ".vms"));
    }
    auto& w = MaakVenster();
    ASSERT_TRUE(w.findChild<QAction*>("mnuBestandRecent8")->isVisible());
    std::vector<QWidget*> menus{w.menuBar()};
    for (QMenu* m : w.findChildren<QMenu*>()) menus.push_back(m);
    ASSERT_GE(menus.size(), 6u);  // the bar, its four menus and the colour pop-up
    for (int stap : {1, 2, 3}) {
        w.ZetStap(stap);  // the step item of "Help" follows the step
        for (QWidget* menu : menus) {
            std::map<int, QString> letters;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator() || a->text().isEmpty()) continue;
                const QKeySequence letter = QKeySequence::mnemonic(a->text());
                if (letter.isEmpty()) continue;
                const auto [plek, nieuw] = letters.emplace(letter[0].toCombined(), a->text());
                EXPECT_TRUE(nieuw) << menu->objectName().toStdString() << ": \"" << a->text().toStdString()
                                   << "\" and \"" << plek->second.toStdString() << "\" share "
                                   << letter.toString().toStdString();
            }
        }
    }
    EXPECT_EQ(Delen(w).mnuBewerkenFotoVernieuwen->text(), "Foto ver&nieuwen");
    EXPECT_EQ(w.findChild<QAction*>("mnuKleurGebruikKader")->text(), "Foto&kader");
}

TEST_F(ToetsenbordTest, TheAboutBoxOpensOnOkSoEnterClosesItWithoutOpeningTheLink) {
    std::vector<std::vector<std::string>> gestart;
    common::BrowserDiensten diensten;
    diensten.Vraag = [](const std::vector<std::string>&) { return std::string(); };
    diensten.Start = [&](const std::vector<std::string>& a, int& fout) {
        gestart.push_back(a);
        fout = 0;
        return true;
    };
    common::ZetBrowserDiensten(std::move(diensten));
    app::Publics().MakerWebadres = "http://velmora.example";

    frmAbout info;
    info.show();
    info.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&info));
    ASSERT_TRUE(Zoek<QLabel>(info, "lblWebsite")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Zoek<QPushButton>(info, "cmdOK"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(info.result(), QDialog::Accepted);
    EXPECT_TRUE(gestart.empty()) << "Enter opened the link";
    common::ResetBrowser();
}

TEST_F(ToetsenbordTest, TheColourPopUpOpensAtTheMouseForAClickAndAtItsButtonFromTheKeyboard) {
    auto& w = MaakVenster();
    w.move(200, 150);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.ZetStap(3);
    QPushButton* knop = Delen(w).cmdKleurGebruik;
    QMenu* menu = Delen(w).mnuKleurGebruik;
    const QPoint onderKnop = knop->mapToGlobal(QPoint(0, knop->height()));

    // From the keyboard, the pointer far away in the corner of the screen.
    QCursor::setPos(0, 0);
    ASSERT_EQ(QCursor::pos(), QPoint(0, 0));
    knop->setFocus();
    QTest::keyClick(knop, Qt::Key_Space);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_LE((menu->pos() - onderKnop).manhattanLength(), 4)
        << "menu at " << menu->pos().x() << "," << menu->pos().y() << ", button at " << onderKnop.x() << ","
        << onderKnop.y();
    menu->hide();

    // A click: at the pointer on the button.
    const QPoint muis = knop->mapToGlobal(QPoint(knop->width() - 2, knop->height() / 2));
    QCursor::setPos(muis);
    knop->click();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_LE((menu->pos() - muis).manhattanLength(), 4);
    menu->hide();
}

}  // namespace
}  // namespace velmora::ui::test
