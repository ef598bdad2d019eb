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

bool KopieerFotosMetVoortgang(const std::string& invoerMap, const std::string& uitvoerMap, int vak, QWidget* venster) {
    app::KopieerResultaat r;
    {
        Zandloper zandloper;
        frmFotokopie dialoog(venster);
        const int maximum = app::Publics().MaximumAantal;
        r = dialoog.Voer([&](const app::KopieerVoortgang& voortgang, const std::atomic<bool>* stop) {
            return app::KopieerFotosNaarUitvoer(invoerMap, uitvoerMap, maximum, vak, voortgang, stop);
        });
    }
    if (r.fout) {
        Waarschuw(app::KopieerFoutTekst(*r.fout));
        return false;
    }
    return !r.gestopt;
}

app::KopieerResultaat KopieerFotoMetVoortgang(const std::string& bronPad, const std::string& doelPad, int vak,
                                              QWidget* venster) {
    Zandloper zandloper;
    frmFotokopie dialoog(venster);
    return dialoog.Voer([&](const app::KopieerVoortgang& voortgang, const std::atomic<bool>* stop) {
        return app::KopieerFotoNaarUitvoer(bronPad, doelPad, vak, voortgang, stop);
    });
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
    QString tekst = QString("Foto %1 van %2 gekopieerd").arg(QString::number(gedaan), QString::number(totaal));
    if (!naam.isEmpty()) tekst += ":\n" + naam;
    lblFoto->setText(tekst);
    prgVoortgang->setMaximum(std::max(1, totaal));
    prgVoortgang->setValue(gedaan);
}

app::KopieerResultaat frmFotokopie::Voer(const Kopie& kopie) {
    app::KopieerResultaat resultaat;
    const app::KopieerVoortgang voortgang = [this](int gedaan, int totaal, const std::string& naam) {
        const QString tekst = Q(naam);
        QMetaObject::invokeMethod(this, [this, gedaan, totaal, tekst] { ToonVoortgang(gedaan, totaal, tekst); },
                                  Qt::QueuedConnection);
    };
    VoerUitAchterVenster(
        *this, klaar_, toonNa, [&] { resultaat = kopie(voortgang, &stop_); },
        // Busy, but "Annuleren" can be clicked.
        [] { QApplication::changeOverrideCursor(Qt::BusyCursor); });
    // Annuleren counts as a stop also when the photos under way were the last ones.
    if (stop_) resultaat.gestopt = true;
    return resultaat;
}

}  // namespace velmora::ui
