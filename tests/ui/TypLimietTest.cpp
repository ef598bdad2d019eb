// Typing limits: typed and pasted text stops at the limit; text the program sets is never cut.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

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

}  // namespace
}  // namespace velmora::ui::test
