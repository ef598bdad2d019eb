// Typing limits: typed and pasted text stops at the limit; text the program sets is never cut.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <vector>

#include <gtest/gtest.h>

#include "ui/TypLimiet.h"

namespace velmora::ui::test {
namespace {

TEST(TypLimietTest, LineEditTakesTypedCharactersUpToTheLimitOnly) {
    QLineEdit veld;
    ZetTypLimiet(&veld, 3);
    QTest::keyClicks(&veld, "12345");
    EXPECT_EQ(veld.text(), "123");
    veld.setText("een lange tekst uit een script");  // set by the program: kept whole
    EXPECT_EQ(veld.text(), "een lange tekst uit een script");
    veld.end(false);
    QTest::keyClicks(&veld, "x");
    EXPECT_EQ(veld.text(), "een lange tekst uit een script");  // never longer
    QTest::keyClick(&veld, Qt::Key_Backspace);
    EXPECT_EQ(veld.text(), "een lange tekst uit een scrip");  // shorter is fine
}

TEST(TypLimietTest, PlainTextEditStopsTypingAndCutsAPasteAtTheLimit) {
    QPlainTextEdit veld;
    ZetTypLimiet(&veld, 5);
    QTest::keyClicks(&veld, "abcdefg");
    EXPECT_EQ(veld.toPlainText(), "abcde");
    veld.setPlainText("ab");
    veld.moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText("123456");
    QTest::keyClick(&veld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(veld.toPlainText(), "ab123");
    veld.setPlainText(QString(40, 'x'));  // set by the program: kept whole
    EXPECT_EQ(veld.toPlainText().size(), 40);
}

// What an input method sends when the user picks a text: a commit string, nothing composed.
void Commit(QWidget* veld, const QString& tekst) {
    QInputMethodEvent ev;
    ev.setCommitString(tekst);
    QApplication::sendEvent(veld, &ev);
}

// A key whose text is one character, as a keyboard layout with that letter sends it.
void Toets(QWidget* veld, const QString& tekst) {
    QKeyEvent druk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, tekst);
    QApplication::sendEvent(veld, &druk);
}

// Limits count characters (code points), not UTF-16 units: an emoji is one character, an emoji with
// a skin tone modifier two (it is two code points). A one-line field takes an edit back whole; a
// several-line field cuts an input method's commit and a paste, never inside a character.
struct LimietGeval {
    const char* naam;
    int limiet;
    QString voor, invoer;
    QString regel, tekstvak;  // the texts afterwards
};

TEST(TypLimietTest, LimitsCountCharactersOfInputMethodCommitsAndPastes) {
    const std::vector<LimietGeval> gevallen = {
        {"three emoji fit three", 3, "", "😀😀😀", "😀😀😀", "😀😀😀"},
        {"a fourth does not", 3, "😀😀😀", "😀", "😀😀😀", "😀😀😀"},
        {"letters outside Latin-1", 4, "", "Łódź", "Łódź", "Łódź"},
        {"one letter too many", 3, "", "Łódź", "", "Łód"},
        {"skin tone counts as a character", 3, "ab", "👍🏽", "ab", "ab👍"},
        {"right-to-left word", 4, "", "שלום", "שלום", "שלום"},
        {"CJK after Latin", 4, "Ağ", "海の", "Ağ海の", "Ağ海の"},
        {"cut between emoji", 5, "ab", "😀😀😀😀", "ab", "ab😀😀😀"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QLineEdit regel;
        regel.setText(g.voor);
        ZetTypLimiet(&regel, g.limiet);
        regel.end(false);
        Commit(&regel, g.invoer);
        EXPECT_EQ(regel.text().toStdString(), g.regel.toStdString());

        QPlainTextEdit vak;
        vak.setPlainText(g.voor);
        ZetTypLimiet(&vak, g.limiet);
        vak.moveCursor(QTextCursor::End);
        Commit(&vak, g.invoer);
        EXPECT_EQ(vak.toPlainText().toStdString(), g.tekstvak.toStdString());

        vak.setPlainText(g.voor);
        vak.moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(g.invoer);
        QTest::keyClick(&vak, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(vak.toPlainText().toStdString(), g.tekstvak.toStdString()) << "paste";
    }
}

TEST(TypLimietTest, AKeyWithALetterOutsideTheBasicPlaneStopsAtTheLimit) {
    QPlainTextEdit vak;
    ZetTypLimiet(&vak, 2);
    for (int i = 0; i < 4; ++i) Toets(&vak, "😀");
    EXPECT_EQ(vak.toPlainText(), "😀😀");
    QLineEdit regel;
    ZetTypLimiet(&regel, 2);
    for (int i = 0; i < 4; ++i) Toets(&regel, "😀");
    EXPECT_EQ(regel.text(), "😀😀");
}

}  // namespace
}  // namespace velmora::ui::test
