// Typing limits: an edit watcher for one-line fields, a key and paste filter for several-line fields.
#include "ui/TypLimiet.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

namespace velmora::ui {
namespace {

// Watches the user's edits of a one-line field (typing, pasting, dropping): one that makes the
// text longer than the limit and longer than it was is taken back. A text the program sets is no
// edit and stays whole. textEdited comes before textChanged, so the text before the edit is known.
class RegelLimiet final : public QObject {
public:
    RegelLimiet(QLineEdit* veld, int maximum) : QObject(veld), veld_(veld), maximum_(maximum), vorige_(veld->text()) {
        connect(veld, &QLineEdit::textEdited, this, [this](const QString& nieuw) {
            if (nieuw.size() <= maximum_ || nieuw.size() <= vorige_.size()) return;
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
        if (ev->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(ev);
        const int ruimte = maximum_ - int(veld_->toPlainText().size()) + int(veld_->textCursor().selectedText().size());
        if (k->matches(QKeySequence::Paste)) {
            QString plak = QApplication::clipboard()->text();
            if (plak.size() > ruimte) {
                if (ruimte > 0) veld_->insertPlainText(plak.left(ruimte));
                return true;
            }
            return false;
        }
        const QString tekst = k->text();
        if (tekst.isEmpty() || !tekst.at(0).isPrint()) {
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return ruimte <= 0;
            return false;
        }
        return ruimte <= 0;
    }

private:
    QPlainTextEdit* veld_;
    int maximum_;
};

}  // namespace

void ZetTypLimiet(QLineEdit* veld, int maximum) { new RegelLimiet(veld, maximum); }

void ZetTypLimiet(QPlainTextEdit* veld, int maximum) { veld->installEventFilter(new TekstvakLimiet(veld, maximum)); }

}  // namespace velmora::ui
