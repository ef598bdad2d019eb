// The run on a worker thread; what it reports reaches this dialog through queued calls.
#include "ui/frmVoortgang.h"

#include <QCloseEvent>
#include <QPointer>

#include "platform/Meldingen.h"
#include "ui/Dialogen.h"
#include "ui/QtTekst.h"
#include "ui/Werkvenster.h"
#include "ui_frmVoortgang.h"

namespace velmora::ui {
namespace {
int toonNa = 250;
}

void frmVoortgang::ZetToonNa(int ms) { toonNa = ms; }

frmVoortgang::frmVoortgang(QWidget* parent) : QDialog(parent), ui(nullptr) {}

// The controls are made only when the dialog is to be shown: most runs of a small gallery end
// before that, and then cost nothing more than the plain run.
void frmVoortgang::MaakControls() {
    if (ui) return;
    ui = new Ui::frmVoortgang;
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->cmdAnnuleren, &QPushButton::clicked, this, [this] { cmdAnnuleren_Click(); });
    if (!logregel_.isEmpty()) ToonLogregel(logregel_);
    if (n_ > 0) ToonVoortgang(fase_, i_, n_);
    if (stop_.Gestopt()) {
        ui->cmdAnnuleren->setEnabled(false);
        ui->lblStap->setText("Bezig met afbreken...");
    }
}

frmVoortgang::~frmVoortgang() { delete ui; }

void frmVoortgang::cmdAnnuleren_Click() {
    if (klaar_) return;
    stop_.Stop();
    if (!ui) return;
    ui->cmdAnnuleren->setEnabled(false);
    ui->lblStap->setText("Bezig met afbreken...");
}

void frmVoortgang::reject() { cmdAnnuleren_Click(); }

void frmVoortgang::closeEvent(QCloseEvent* ev) {
    if (klaar_) {
        QDialog::closeEvent(ev);
        return;
    }
    cmdAnnuleren_Click();
    ev->ignore();
}

void frmVoortgang::ToonLogregel(const QString& regel) {
    logregel_ = regel;
    if (ui) ui->lblLogregel->setText(regel);
}

void frmVoortgang::ToonVoortgang(int fase, int i, int n) {
    fase_ = fase, i_ = i, n_ = n;
    if (!ui || stop_.Gestopt()) return;
    const bool thumbs = fase == int(generator::Voortgang::Fase::Thumbnails);
    ui->lblStap->setText(QString("%1: %2 van %3").arg(thumbs ? "Thumbnails" : "Fotopagina's").arg(i).arg(n));
    ui->prgVoortgang->setMaximum(n);
    ui->prgVoortgang->setValue(i);
}

generator::RunResultaat frmVoortgang::Voer(const std::string& scriptPad) {
    generator::RunResultaat resultaat;
    QPointer<frmVoortgang> zelf(this);
    generator::RunContext ctx;
    ctx.stop = &stop_;
    ctx.logVolger = [zelf](const std::string& regel) {
        const QString tekst = Q(regel);
        QMetaObject::invokeMethod(zelf, [zelf, tekst] { if (zelf) zelf->ToonLogregel(tekst); }, Qt::QueuedConnection);
    };
    ctx.voortgang = [zelf](const generator::Voortgang& v) {
        const int fase = int(v.fase), i = v.i, n = v.n;
        QMetaObject::invokeMethod(zelf, [zelf, fase, i, n] { if (zelf) zelf->ToonVoortgang(fase, i, n); }, Qt::QueuedConnection);
    };
    // A message box of the run is shown on the UI thread while the run waits for the answer.
    ctx.meldingen = [zelf](const platform::Melding& m) {
        platform::Antwoord a = platform::Antwoord::OK;
        QMetaObject::invokeMethod(zelf, [&a, &m] { a = platform::Toon(m); }, Qt::BlockingQueuedConnection);
        return a;
    };

    VoerUitAchterVenster(
        *this, klaar_, toonNa, [&resultaat, &ctx, scriptPad] { resultaat = generator::VoerRunUit(scriptPad, ctx); },
        [this] { MaakControls(); });
    return resultaat;
}

}  // namespace velmora::ui
