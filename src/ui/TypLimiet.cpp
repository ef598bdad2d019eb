// Typing limits: an edit watcher for one-line fields, a key, input method and paste filter for
// several-line fields. Limits count characters (code points): a letter outside the Basic
// Multilingual Plane, such as an emoji, is one character although a QString holds it in two units.
#include "ui/TypLimiet.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

namespace velmora::ui {
namespace {

// The characters of a text, and its first `aantal` characters.
int Tekens(const QString& tekst) {
    int n = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i, ++n)
        if (tekst.at(i).isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate()) ++i;
    return n;
}

QString EersteTekens(const QString& tekst, int aantal) {
    qsizetype i = 0;
    for (int n = 0; n < aantal && i < tekst.size(); ++n)
        i += tekst.at(i).isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate() ? 2 : 1;
    return tekst.left(i);
}

// Watches the user's edits of a one-line field (typing, pasting, dropping, an input method's
// commit): one that makes the text longer than the limit and longer than it was is taken back. A
// text the program sets is no edit and stays whole. textEdited comes before textChanged, so the
// text before the edit is known.
class RegelLimiet final : public QObject {
public:
    RegelLimiet(QLineEdit* veld, int maximum) : QObject(veld), veld_(veld), maximum_(maximum), vorige_(veld->text()) {
        connect(veld, &QLineEdit::textEdited, this, [this](const QString& nieuw) {
            const int lengte = Tekens(nieuw);
            if (lengte <= maximum_ || lengte <= Tekens(vorige_)) return;
            const int cursor = std::min(int(veld_->cursorPosition()), int(vorige_.size()));
            veld_->setText(vorige_);
            veld_->setCursorPosition(cursor);
        });
        // A text taken back still reports its edit afterwards: keep what the field holds now.
        connect(veld, &QLineEdit::textChanged, this, [this] { vorige_ = veld_->text(); });
    }

private:
    QLineEdit* veld_;
    int maximum_;
    QString vorige_;
};

class TekstvakLimiet final : public QObject {
public:
    TekstvakLimiet(QPlainTextEdit* veld, int maximum) : QObject(veld), veld_(veld), maximum_(maximum) {}

protected:
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::InputMethod) {
            // An input method's commit is cut to the room left; what it still composes (the
            // preedit) is no text of the field yet.
            auto* im = static_cast<QInputMethodEvent*>(ev);
            const QString commit = im->commitString();
            const int ruimte = Ruimte();
            if (Tekens(commit) <= ruimte) return false;
            QInputMethodEvent korter(im->preeditString(), im->attributes());
            korter.setCommitString(EersteTekens(commit, std::max(ruimte, 0)), im->replacementStart(),
                                   im->replacementLength());
            QApplication::sendEvent(veld_, &korter);
            return true;
        }
        if (ev->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(ev);
        const int ruimte = Ruimte();
        if (k->matches(QKeySequence::Paste)) {
            QString plak = QApplication::clipboard()->text();
            if (Tekens(plak) > ruimte) {
                if (ruimte > 0) veld_->insertPlainText(EersteTekens(plak, ruimte));
                return true;
            }
            return false;
        }
        const QString tekst = k->text();
        if (tekst.isEmpty() || !(tekst.at(0).isPrint() || tekst.at(0).isSurrogate())) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return ruimte <= 0;
            return false;
        }
        return Tekens(tekst) > ruimte;
    }

private:
    // Characters that still fit: the limit less the text, the selection (which the input replaces)
    // given back.
    int Ruimte() const {
        return maximum_ - Tekens(veld_->toPlainText()) + Tekens(veld_->textCursor().selectedText());
    }

    QPlainTextEdit* veld_;
    int maximum_;
};

}  // namespace

void ZetTypLimiet(QLineEdit* veld, int maximum) { new RegelLimiet(veld, maximum); }

void ZetTypLimiet(QPlainTextEdit* veld, int maximum) { veld->installEventFilter(new TekstvakLimiet(veld, maximum)); }

}  // namespace velmora::ui
