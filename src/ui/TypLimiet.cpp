// Typing limits: a validator for one-line fields, a key and paste filter for several-line fields.
#include "ui/TypLimiet.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

namespace velmora::ui {
namespace {

// Accepts an edit only when it does not make the text longer than the limit, or makes it shorter.
class LengteValidator final : public QValidator {
public:
    LengteValidator(QLineEdit* veld, int maximum)
        : QValidator(veld), maximum_(maximum), lengte_(int(veld->text().size())) {
        connect(veld, &QLineEdit::textChanged, this, [this](const QString& t) { lengte_ = int(t.size()); });
    }
    State validate(QString& tekst, int&) const override {
        // The field already holds the edited text while it is validated: compare with the length
        // it had before the edit.
        if (tekst.size() <= maximum_ || tekst.size() <= lengte_) return Acceptable;
        return Invalid;
    }

private:
    int maximum_;
    int lengte_;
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

void ZetTypLimiet(QLineEdit* veld, int maximum) { veld->setValidator(new LengteValidator(veld, maximum)); }

void ZetTypLimiet(QPlainTextEdit* veld, int maximum) { veld->installEventFilter(new TekstvakLimiet(veld, maximum)); }

}  // namespace velmora::ui
