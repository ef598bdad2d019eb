// The publish dialog and its progress; the publication itself is the core's (publiceren/).
#include "ui/frmPubliceren.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "common/Functies.h"
#include "ui/Berichten.h"
#include "ui/Dialogen.h"
#include "ui/Gebruikersinstellingen.h"
#include "ui/QtTekst.h"
#include "ui/Zandloper.h"
#include "ui_frmPubliceren.h"

namespace velmora::ui {

namespace {
// Shared by all progress dialogs of the process and read at the start of each Voer: a value given
// to ZetToonNa stays in force for later publications too.
int toonNa = 500;
}

frmPubliceren::frmPubliceren(QWidget* parent) : QDialog(parent), ui(new Ui::frmPubliceren) {
    ui->setupUi(this);
    setWindowTitle(Q(ApplicatieTitel()) + " - Publiceren");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->cmdOK->setDefault(true);
    ui->cmdOK->setAutoDefault(true);
    // With autoDefault on, Annuleren would become the default button as soon as it had the focus,
    // and Enter would cancel.
    ui->cmdAnnuleren->setAutoDefault(false);
    connect(ui->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(ui->cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->txtDoel, &QLineEdit::returnPressed, this, [this] { cmdOK_Click(); });
    ui->txtDoel->setFocus();
}

frmPubliceren::~frmPubliceren() { delete ui; }

void frmPubliceren::ZetDoel(const std::string& doel) {
    ui->txtDoel->setText(QString::fromStdString(doel));
    // Selected as a whole, so that typing replaces the remembered target at once.
    ui->txtDoel->selectAll();
}

std::string frmPubliceren::Doel() const { return ui->txtDoel->text().trimmed().toStdString(); }

// Doel() is trimmed, so a target of spaces only counts as empty: the dialog stays open and the
// field gets the focus back.
void frmPubliceren::cmdOK_Click() {
    if (Doel().empty()) {
        ui->txtDoel->setFocus();
        return;
    }
    accept();
}

void frmPubliceerVoortgang::ZetToonNa(int ms) { toonNa = ms; }

// lblBestand is the base class's label_ under another name, valid here because the base is built
// first. The file name and "Bezig met afbreken..." therefore share one label.
frmPubliceerVoortgang::frmPubliceerVoortgang(QWidget* parent)
    : Werkdialoog(parent, "dlgPubliceren", "lblBestand", "Bezig met publiceren...", true), lblBestand(label_) {}

// Without a name only the bar moves and the label keeps its last text.
void frmPubliceerVoortgang::ToonVoortgang(int gedaan, int totaal, const QString& naam) {
    if (!naam.isEmpty())
        lblBestand->setText(QString("Bestand %1 van %2: %3").arg(QString::number(gedaan), QString::number(totaal), naam));
    // QProgressBar ignores a value beyond its maximum, so gedaan is capped first: 5 of 3 becomes
    // 3, and 1 of 0 becomes 1 of 1.
    ZetBalk(std::min(gedaan, std::max(1, totaal)), totaal);
}

publiceren::Resultaat frmPubliceerVoortgang::Voer(const std::string& scriptPad, const std::string& doel) {
    publiceren::Resultaat resultaat;
    publiceren::Toezicht toezicht;
    toezicht.voortgang = [this](int gedaan, int totaal, const std::string& naam) {
        // Copied into a QString before posting, because the lambda runs later on the UI thread,
        // when the string behind the reference may be gone.
        const QString tekst = Q(naam);
        ToonLater([this, gedaan, totaal, tekst] { ToonVoortgang(gedaan, totaal, tekst); });
    };
    // May be asked from the worker while the UI thread sets the flag; stop_ is atomic for that
    // reason.
    toezicht.gestopt = [this] { return stop_.load(); };
    VoerUit(toonNa, [&] { resultaat = publiceren::Publiceer(scriptPad, doel, toezicht); });
    return resultaat;
}

void PubliceerGalerij(const std::string& scriptPad, QWidget* venster) {
    if (scriptPad.empty()) {
        Informeer("Sla de galerij eerst op en maak haar aan met Voltooien; daarna kan ze worden gepubliceerd.");
        return;
    }
    frmPubliceren vraag(venster);
    vraag.ZetDoel(LeesPublicatieDoel(scriptPad));
    if (Dialoogdienst().Modaal(vraag) != QDialog::Accepted) return;
    const std::string doel = vraag.Doel();
    // Stored before the publication starts, so the target is filled in again next time even when
    // this attempt fails or is stopped.
    SchrijfPublicatieDoel(scriptPad, doel);
    publiceren::Resultaat r;
    {
        // The hourglass comes before the dialog, whose busy pointer can only replace an override
        // that is already set. The block ends before the message box below, so that box appears
        // with the normal pointer and without the progress dialog.
        Zandloper zandloper;
        frmPubliceerVoortgang voortgang(venster);
        r = voortgang.Voer(scriptPad, doel);
    }
    // A publication stopped by the user ends without a message, unless it had succeeded all the
    // same.
    if (r.gelukt) Informeer(r.melding);
    else if (!r.afgebroken) Waarschuw(r.melding);
}

}  // namespace velmora::ui
