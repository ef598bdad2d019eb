// The copy on a worker thread; its progress reaches the dialog through queued calls.
#include "ui/Fotokopie.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Publics.h"
#include "ui/Berichten.h"
#include "ui/Dialogen.h"
#include "ui/QtTekst.h"
#include "ui/Werkvenster.h"
#include "ui/Zandloper.h"

namespace velmora::ui {
namespace {
int toonNa = 500;
}

void frmFotokopie::ZetToonNa(int ms) { toonNa = ms; }

bool KopieerFotosMetVoortgang(const std::string& invoerMap, const std::string& uitvoerMap, QWidget* venster) {
    app::KopieerResultaat r;
    {
        Zandloper zandloper;
        frmFotokopie dialoog(venster);
        r = dialoog.Voer(invoerMap, uitvoerMap, app::Publics().MaximumAantal);
    }
    if (r.fout) {
        Waarschuw(app::KopieerFoutTekst(*r.fout));
        return false;
    }
    return !r.gestopt;
}

frmFotokopie::frmFotokopie(QWidget* parent)
    : QDialog(parent), lblFoto(new QLabel(this)), prgVoortgang(new QProgressBar(this)),
      cmdAnnuleren(new QPushButton("Annuleren", this)) {
    setObjectName("dlgFotosKopieren");
    setWindowTitle(Q(ApplicatieTitel()));
    setWindowModality(Qt::WindowModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumWidth(400);
    lblFoto->setObjectName("lblFoto");
    prgVoortgang->setObjectName("prgVoortgang");
    cmdAnnuleren->setObjectName("cmdAnnuleren");
    prgVoortgang->setRange(0, 1);
    prgVoortgang->setValue(0);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(cmdAnnuleren);
    auto* lyt = new QVBoxLayout(this);
    lyt->addWidget(lblFoto);
    lyt->addWidget(prgVoortgang);
    lyt->addLayout(knoppen);
    connect(cmdAnnuleren, &QPushButton::clicked, this, [this] { cmdAnnuleren_Click(); });
}

void frmFotokopie::cmdAnnuleren_Click() {
    if (klaar_) return;
    stop_ = true;
    cmdAnnuleren->setEnabled(false);
    lblFoto->setText("Bezig met afbreken...");
}

void frmFotokopie::reject() { cmdAnnuleren_Click(); }

void frmFotokopie::closeEvent(QCloseEvent* ev) {
    if (klaar_) {
        QDialog::closeEvent(ev);
        return;
    }
    cmdAnnuleren_Click();
    ev->ignore();
}

void frmFotokopie::ToonVoortgang(int gedaan, int totaal, const QString& naam) {
    if (stop_) return;
    lblFoto->setText(QString("Foto %1 van %2 wordt gekopieerd:\n%3")
                         .arg(QString::number(gedaan + 1), QString::number(totaal), naam));
    prgVoortgang->setMaximum(std::max(1, totaal));
    prgVoortgang->setValue(gedaan);
}

app::KopieerResultaat frmFotokopie::Voer(const std::string& invoerMap, const std::string& uitvoerMap,
                                         int maximumAantal) {
    app::KopieerResultaat resultaat;
    const app::KopieerVoortgang voortgang = [this](int gedaan, int totaal, const std::string& naam) {
        const QString tekst = Q(naam);
        QMetaObject::invokeMethod(this, [this, gedaan, totaal, tekst] { ToonVoortgang(gedaan, totaal, tekst); },
                                  Qt::QueuedConnection);
    };
    VoerUitAchterVenster(
        *this, klaar_, toonNa,
        [&] { resultaat = app::KopieerFotosNaarUitvoer(invoerMap, uitvoerMap, maximumAantal, voortgang, &stop_); },
        // Busy, but "Annuleren" can be clicked.
        [] { QApplication::changeOverrideCursor(Qt::BusyCursor); });
    return resultaat;
}

}  // namespace velmora::ui
