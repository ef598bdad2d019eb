// The Options dialog's handlers: thin over the options record, the editor search and the help.
#include "ui/frmOpties.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScreen>

#include "app/Fotoprogramma.h"
#include "app/Helppagina.h"
#include "app/Publics.h"
#include "common/Browser.h"
#include "platform/Bestanden.h"
#include "platform/Tekst.h"
#include "ui/Dialogen.h"
#include "ui/Plaats.h"
#include "ui/QtTekst.h"
#include "ui/Zandloper.h"
#include "ui_frmOpties.h"

namespace velmora::ui {

namespace {

// A division of whole numbers: 350 / 15 gives 23.
constexpr int PlaatsRechts = 350 / 15;  // 350 twips right of the centre, in logical pixels

}  // namespace

std::optional<OptiesRecord> BewerkOpties(const OptiesRecord& opties, QWidget* parent) {
    frmOpties dialoog(opties, parent);
    Dialoogdienst().Modaal(dialoog);
    return dialoog.Resultaat();
}

frmOpties::frmOpties(const OptiesRecord& opties, QWidget* parent)
    : QDialog(parent), ui(new Ui::frmOpties), Opties(opties) {
    ui->setupUi(this);
    // The pattern lets digits through and also an empty text, so cmdOK_Click can hand
    // WebMaatWaarde an empty string.
    ui->txtWebMaat->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), ui->txtWebMaat));
    // Room for the four digits of the largest box, also with a large font.
    ui->txtWebMaat->setFixedWidth(ui->txtWebMaat->fontMetrics().horizontalAdvance("88888") +
                                  2 * ui->txtWebMaat->fontMetrics().averageCharWidth());
    connect(ui->chkWebVerkleinen, &QCheckBox::toggled, ui->txtWebMaat, &QWidget::setEnabled);
    connect(ui->chkWebVerkleinen, &QCheckBox::toggled, ui->lblWebPixels, &QWidget::setEnabled);
    connect(ui->cmdFotoProgramma, &QPushButton::clicked, this, [this] { cmdFotoProgramma_Click(); });
    connect(ui->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(ui->cmdAnnuleren, &QPushButton::clicked, this, [this] { cmdAnnuleren_Click(); });
    connect(ui->cmdToonHelp, &QPushButton::clicked, this, [this] { cmdToonHelp_Click(); });
    // Last, because it needs the widgets of setupUi and the connections made above.
    Form_Load();
}

frmOpties::~frmOpties() { delete ui; }

void frmOpties::Form_Load() {
    // The size is settled before the placement, which would otherwise start from the wrong width
    // and height.
    adjustSize();
    Centreer(this, PlaatsRechts);
    // Here and below only the value 1 counts as on. Another number, such as 2, shows as off, and
    // OK then stores it as 0.
    ui->chkControlevraag->setChecked(Opties.Controlevraag == 1);
    ui->chkBackupBijRoteren->setChecked(Opties.BackupBijRoteren == 1);
    (Opties.OpslaanLaatste == 1 ? ui->optOpslaanLaatste : ui->optOpslaanUitvoer)->setChecked(true);
    ui->chkWebVerkleinen->setChecked(Opties.WebVerkleinen == 1);
    // The field shows what BegrensWebMaat makes of the stored size; the record itself keeps its
    // number until cmdOK_Click.
    ui->txtWebMaat->setText(QString::number(BegrensWebMaat(Opties.WebMaat)));
    // Set by hand, because toggled is sent only when the state changes: a box that already stood
    // as the option asks has sent nothing, and the size field would keep the state it had from the
    // form.
    ui->txtWebMaat->setEnabled(ui->chkWebVerkleinen->isChecked());
    ui->lblWebPixels->setEnabled(ui->chkWebVerkleinen->isChecked());

    // DDE is a way to reach Internet Explorer only.
    const bool ie = platform::KleineLetters(common::ZoekBrowser("")).find("iexplore.exe") != std::string::npos;
    // Without Internet Explorer the box is disabled and is not set from the option. cmdOK_Click
    // looks at this same enabled state to decide whether the box may overwrite the option.
    ui->chkIEDynamischAanroepen->setEnabled(ie);
    if (ie) ui->chkIEDynamischAanroepen->setChecked(Opties.IEDynamischAanroepen == 1);

    if (app::Publics().ExternBewerken) {
        ui->txtFotoProgramma->setText(Q(Opties.FotoProgramma));
    } else {
        ui->lblFotoprogramma->setEnabled(false);
        ui->txtFotoProgramma->clear();
        ui->txtFotoProgramma->setEnabled(false);
        ui->cmdFotoProgramma->setEnabled(false);
    }
}

// Called by event() on each show and activation, but does its work once. The flag is cleared
// before the search, so an activation that arrives meanwhile doesn't start a second one. An editor
// already in the field is kept; the search is for an empty field only.
void frmOpties::Form_Activate() {
    if (!EersteActivering) return;
    EersteActivering = false;
    Zandloper zandloper;
    if (ui->txtFotoProgramma->text().isEmpty()) ui->txtFotoProgramma->setText(Q(app::ZoekFotoprogramma()));
}

void frmOpties::cmdFotoProgramma_Click() {
    BestandsKeuze keuze;
    keuze.titel = "Velmora - Fotoprogramma lokaliseren";
    // Programs here have no extension: every file is offered.
    keuze.filter = "Programma (*)";
    // Keeps the first three characters, the root of a path in drive form: "c:\foto\zee" gives
    // "C:\".
    keuze.startMap = platform::Hoofdletters(platform::HuidigeMap().substr(0, 3));
    const std::vector<std::string> gekozen = Dialoogdienst().Openen(keuze);
    // An empty list means that nothing was chosen, and the field keeps its text.
    if (!gekozen.empty()) ui->txtFotoProgramma->setText(Q(gekozen.front()));
}

void frmOpties::cmdOK_Click() {
    Opties.Controlevraag = ui->chkControlevraag->isChecked() ? 1 : 0;
    // A disabled box was never set from the option: the option keeps its value.
    if (ui->chkIEDynamischAanroepen->isEnabled())
        Opties.IEDynamischAanroepen = ui->chkIEDynamischAanroepen->isChecked() ? 1 : 0;
    Opties.OpslaanLaatste = ui->optOpslaanLaatste->isChecked() ? 1 : 0;
    Opties.BackupBijRoteren = ui->chkBackupBijRoteren->isChecked() ? 1 : 0;
    Opties.WebVerkleinen = ui->chkWebVerkleinen->isChecked() ? 1 : 0;
    Opties.WebMaat = WebMaatWaarde(A(ui->txtWebMaat->text()));
    // With external editing off the box is empty and disabled; the stored editor stays.
    if (app::Publics().ExternBewerken) Opties.FotoProgramma = A(ui->txtFotoProgramma->text());
    // The store is written first and resultaat_ is filled after it, so BewerkOpties returns a
    // record only once SchrijfOpties has run. Each other way of closing leaves resultaat_ empty.
    SchrijfOpties(Opties);
    resultaat_ = Opties;
    accept();
}

void frmOpties::cmdAnnuleren_Click() { reject(); }

// Uses the option as it stands in the record, not the tick in the box: a change of the box counts
// for the help only after OK has stored it and the dialog is opened again.
void frmOpties::cmdToonHelp_Click() { app::ToonHelp(txtDDE, app::HelppaginaOpties(), Opties.IEDynamischAanroepen != 0); }

bool frmOpties::Form_KeyDown(int toetscode) {
    if (toetscode == 27) {
        cmdAnnuleren_Click();
        return true;
    }
    if (toetscode == 112) {
        cmdToonHelp_Click();
        return true;
    }
    return false;
}

void frmOpties::keyPressEvent(QKeyEvent* event) {
    // Both keys are taken before QDialog sees them. The other keys go on to the base class, which
    // among other things lets Enter press the default button.
    if (event->key() == Qt::Key_Escape && Form_KeyDown(27)) return;
    if (event->key() == Qt::Key_F1 && Form_KeyDown(112)) return;
    QDialog::keyPressEvent(event);
}

// The base class handles the event first, so the search starts on a dialog that has already dealt
// with its own show or activation. Both event types are watched, since either may come first;
// EersteActivering makes sure that the second does nothing.
bool frmOpties::event(QEvent* event) {
    const bool resultaat = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) Form_Activate();
    return resultaat;
}

}  // namespace velmora::ui
