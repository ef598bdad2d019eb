/*
 * Builds the dialog and turns each way of closing it into a stop request while the job runs: the
 * button, reject and the close event all end in cmdAnnuleren_Click, which sets stop_ and leaves
 * the dialog open. VoerUit lends klaar_ to VoerUitAchterVenster, which sets it on the UI thread
 * when the worker has finished and then closes the dialog. Texts from the worker go through
 * ToonLater.
 */
#include "ui/Werkdialoog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/Berichten.h"
#include "ui/QtTekst.h"
#include "ui/Werkvenster.h"

namespace velmora::ui {

Werkdialoog::Werkdialoog(QWidget* parent, const QString& naam, const QString& labelNaam, const QString& tekst,
                         bool metBalk)
    : QDialog(parent), prgVoortgang(metBalk ? new QProgressBar(this) : nullptr),
      cmdAnnuleren(new QPushButton("Annuleren", this)), label_(new QLabel(tekst, this)) {
    setObjectName(naam);
    setWindowTitle(Q(ApplicatieTitel()));
    setWindowModality(Qt::WindowModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumWidth(400);
    label_->setObjectName(labelNaam);
    cmdAnnuleren->setObjectName("cmdAnnuleren");
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(cmdAnnuleren);
    auto* lyt = new QVBoxLayout(this);
    lyt->addWidget(label_);
    if (prgVoortgang) {
        prgVoortgang->setObjectName("prgVoortgang");
        prgVoortgang->setRange(0, 1);
        prgVoortgang->setValue(0);
        lyt->addWidget(prgVoortgang);
    }
    lyt->addLayout(knoppen);
    connect(cmdAnnuleren, &QPushButton::clicked, this, [this] { cmdAnnuleren_Click(); });
}

void Werkdialoog::cmdAnnuleren_Click() {
    if (klaar_) return;
    stop_ = true;
    cmdAnnuleren->setEnabled(false);
    label_->setText("Bezig met afbreken...");
}

// QDialog turns Escape into reject(); without a call to the base class the dialog stays open until
// the job has ended.
void Werkdialoog::reject() { cmdAnnuleren_Click(); }

void Werkdialoog::closeEvent(QCloseEvent* ev) {
    if (klaar_) {
        QDialog::closeEvent(ev);
        return;
    }
    cmdAnnuleren_Click();
    ev->ignore();
}

void Werkdialoog::VoerUit(int toonNa, const std::function<void()>& werk) {
    // changeOverrideCursor replaces an override pointer that is already set, such as a Zandloper
    // of the caller; without one it has no effect.
    VoerUitAchterVenster(*this, klaar_, toonNa, werk, [] { QApplication::changeOverrideCursor(Qt::BusyCursor); });
}

void Werkdialoog::ToonLater(std::function<void()> toon) {
    QMetaObject::invokeMethod(
        this, [this, toon = std::move(toon)] { if (!stop_) toon(); }, Qt::QueuedConnection);
}

void Werkdialoog::ZetBalk(int gedaan, int totaal) {
    if (!prgVoortgang) return;
    // A maximum of 0 would turn the bar into Qt's endless busy indicator, so a total of 0 counts
    // as 1.
    prgVoortgang->setMaximum(std::max(1, totaal));
    prgVoortgang->setValue(gedaan);
}

}  // namespace velmora::ui
