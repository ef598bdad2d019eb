// The resize dialog's handlers: thin over the resize arithmetic and the GDI+ engine's resize.
#include "ui/frmVerklein.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include "imaging/GdiEdit.h"
#include "imaging/Verklein.h"
#include "ui/Dialogen.h"
#include "ui/Opties.h"
#include "ui/Plaats.h"
#include "ui/Zandloper.h"
#include "ui_frmVerklein.h"

namespace velmora::ui {

namespace {

// Shows a photo's current size, takes a new one and resizes the file when OK is pressed. The event
// filter notes which size box was entered and screens its keys; that box then drives the other
// through the change handlers while the proportions are kept. Each change ends in ControleerOK,
// which decides whether OK can be pressed. The settings used go back to the caller, and stay empty
// unless OK ran.
constexpr int MaatLengte = 4;  // the new-size boxes take at most four characters when typed

// The proportions, the OK check and the final resize all read the boxes through here, so they work
// from the same numbers.
double Waarde(const QLineEdit* box) { return imaging::GetalWaarde(box->text().toStdString()); }

}  // namespace

std::optional<app::VerkleinInstellingen> VerkleinFoto(const std::string& foto, const app::VerkleinInstellingen& vorige,
                                                      QWidget* parent) {
    // The dialog lives on the stack, so its result is taken after the modal run and before it is
    // destroyed.
    frmVerklein verklein(foto, vorige, parent);
    Dialoogdienst().Modaal(verklein);
    return verklein.Resultaat();
}

frmVerklein::frmVerklein(const std::string& foto, const app::VerkleinInstellingen& vorige, QWidget* parent)
    : QDialog(parent), ui(new Ui::frmVerklein), foto_(foto), vorige_(vorige) {
    ui->setupUi(this);
    // eventFilter treats a line edit that is not the width box as the height box, so no other line
    // edit may get this filter.
    for (QLineEdit* box : {ui->txtBreedteNieuw, ui->txtHoogteNieuw}) box->installEventFilter(this);
    connect(ui->txtBreedteNieuw, &QLineEdit::textChanged, this, [this] { txtBreedteNieuw_Change(); });
    connect(ui->txtHoogteNieuw, &QLineEdit::textChanged, this, [this] { txtHoogteNieuw_Change(); });
    connect(ui->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(ui->cmdAnnuleren, &QPushButton::clicked, this, [this] { cmdAnnuleren_Click(); });
    // Comes last: it fills the boxes, and the handlers this sets off need the connections made
    // above.
    Form_Load();
}

// The widgets are children of the dialog and go with it; only the Ui structure needs deleting.
frmVerklein::~frmVerklein() { delete ui; }

void frmVerklein::Form_Load() {
    // The size must be final before centring, or the window would end up off centre.
    adjustSize();
    Centreer(this);

    const app::VerkleinInstellingen& v = vorige_;
    const imaging::GetoondeMaat maat = imaging::BepaalGetoondeMaat(foto_);
    // Set before the boxes are filled, because their change handlers compare against these sizes.
    HuidigeBreedte = maat.breedte;
    HuidigeHoogte = maat.hoogte;
    ui->txtBreedteHuidig->setText(QString::number(HuidigeBreedte));
    ui->txtHoogteHuidig->setText(QString::number(HuidigeHoogte));
    Orientatie = imaging::BepaalOrientatie(HuidigeBreedte, HuidigeHoogte);

    // The change handlers this runs recalculate nothing: the proportions box is not ticked yet.
    if (const auto voorstel = imaging::VoorgesteldeMaat(v.Breedte, v.Hoogte, Orientatie)) {
        ui->txtBreedteNieuw->setText(QString::number(voorstel->breedte));
        ui->txtHoogteNieuw->setText(QString::number(voorstel->hoogte));
    }
    ui->chkVerhouding->setChecked(v.VerhoudingBehouden);
    QRadioButton* knoppen[] = {ui->optKwaliteit0, ui->optKwaliteit1, ui->optKwaliteit2};
    // A stored quality outside 0 to 2, such as 5 or -1, selects the first button instead of
    // indexing past the array.
    knoppen[v.Kwaliteit >= 0 && v.Kwaliteit <= 2 ? v.Kwaliteit : 0]->setChecked(true);
    // Called explicitly because textChanged does not fire when no size is suggested or the text
    // stays the same.
    ControleerOK();
}

void frmVerklein::ControleerOK() {
    ui->cmdOK->setEnabled(imaging::IsVerkleinbaar(Waarde(ui->txtBreedteNieuw), Waarde(ui->txtHoogteNieuw),
                                                  HuidigeBreedte, HuidigeHoogte));
}

void frmVerklein::txtBreedteNieuw_GotFocus() {
    // Just one of the two flags is true after a box is entered. If both were, each box would
    // recalculate the other, and rounding could alter the number being typed.
    BreedteInvoer = true;
    HoogteInvoer = false;
    if (!ui->txtBreedteNieuw->text().isEmpty()) ui->txtBreedteNieuw->selectAll();
}

void frmVerklein::txtHoogteNieuw_GotFocus() {
    HoogteInvoer = true;
    BreedteInvoer = false;
    if (!ui->txtHoogteNieuw->text().isEmpty()) ui->txtHoogteNieuw->selectAll();
}

// With a photo of 1600 by 1200, typing 800 asks for the side that goes with 800 in 1600:1200,
// which is 600. Filling in the height runs its handler too, but HoogteInvoer is false, so that
// only repeats the OK check. When no side can be given, the height stays as it was.
void frmVerklein::txtBreedteNieuw_Change() {
    if (BreedteInvoer && ui->chkVerhouding->isChecked()) {
        if (const auto h = imaging::ProportioneleZijde(Waarde(ui->txtBreedteNieuw), HuidigeBreedte, HuidigeHoogte))
            ui->txtHoogteNieuw->setText(QString::number(*h));
    }
    ControleerOK();
}

// The mirror of the width handler, with the current sizes swapped: a height of 600 at 1600 by 1200
// gives a width of 800.
void frmVerklein::txtHoogteNieuw_Change() {
    if (HoogteInvoer && ui->chkVerhouding->isChecked()) {
        if (const auto b = imaging::ProportioneleZijde(Waarde(ui->txtHoogteNieuw), HuidigeHoogte, HuidigeBreedte))
            ui->txtBreedteNieuw->setText(QString::number(*b));
    }
    ControleerOK();
}

void frmVerklein::txtBreedteNieuw_KeyPress(int& teken) {
    // Setting teken to 0 tells the filter to drop the key. The range test must precede the cast:
    // character 305 (a dotless i) would be cut to 49, the digit 1.
    if (teken < 0 || teken > 255 || !imaging::IsMaatTeken(static_cast<char>(teken))) teken = 0;
}

void frmVerklein::txtHoogteNieuw_KeyPress(int& teken) {
    if (teken < 0 || teken > 255 || !imaging::IsMaatTeken(static_cast<char>(teken))) teken = 0;
}

// The numbers match the button order in Form_Load, so a returned choice selects the same button
// next time.
int frmVerklein::Kwaliteit() const {
    if (ui->optKwaliteit1->isChecked()) return 1;
    if (ui->optKwaliteit2->isChecked()) return 2;
    return 0;
}

void frmVerklein::cmdOK_Click() {
    const int keuze = Kwaliteit();
    OptiesRecord opties;
    LeesOpties(opties);
    // Resizing has no backup setting of its own; it follows the one for rotating, read anew at
    // each OK.
    const bool backup = opties.BackupBijRoteren > 0;
    // Rounded once, so the engine and the returned settings get the same whole numbers.
    const int breedte = imaging::RondAf16(Waarde(ui->txtBreedteNieuw));
    const int hoogte = imaging::RondAf16(Waarde(ui->txtHoogteNieuw));
    {
        Zandloper zandloper;
        imaging::GDIVerkleinImg(foto_, breedte, hoogte, keuze, backup);
    }
    // Also after a reported failure: the main window then reloads the preview in any case.
    resultaat_ = app::VerkleinInstellingen{ui->chkVerhouding->isChecked(), breedte, hoogte, keuze};
    accept();
}

// resultaat_ stays empty, which tells the caller that nothing was resized.
void frmVerklein::cmdAnnuleren_Click() { reject(); }

bool frmVerklein::Form_KeyDown(int toetscode) {
    if (toetscode != 27) return false;
    cmdAnnuleren_Click();
    return true;
}

void frmVerklein::keyPressEvent(QKeyEvent* event) {
    // Returning here keeps QDialog from handling Escape a second time.
    if (event->key() == Qt::Key_Escape && Form_KeyDown(27)) return;
    QDialog::keyPressEvent(event);
}

bool frmVerklein::eventFilter(QObject* object, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(object);
    if (!box) return QDialog::eventFilter(object, event);
    const bool breedte = box == ui->txtBreedteNieuw;
    if (event->type() == QEvent::FocusIn) {
        breedte ? txtBreedteNieuw_GotFocus() : txtHoogteNieuw_GotFocus();
        // A click places the cursor after the focus arrives; select again once it has.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason && !box->text().isEmpty())
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (event->type() == QEvent::KeyPress) {
        auto* toets = static_cast<QKeyEvent*>(event);
        const QString tekst = toets->text();
        // Keys without a character (arrows, Delete, Home) edit as usual; so do Tab, Escape and
        // Enter, which move the focus, close the dialog or press its default button.
        if (tekst.size() != 1 || toets->key() == Qt::Key_Tab || toets->key() == Qt::Key_Backtab ||
            toets->key() == Qt::Key_Escape || toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter)
            return false;
        // Backspace always becomes 8, whatever text the event carries, and 8 is exempt from the
        // length limit below.
        int teken = toets->key() == Qt::Key_Backspace ? 8 : tekst[0].unicode();
        breedte ? txtBreedteNieuw_KeyPress(teken) : txtHoogteNieuw_KeyPress(teken);
        // Returning true swallows the key, so the box never receives the character.
        if (teken == 0) return true;
        // Typing stops at four characters, unless the typed character replaces a selection.
        if (teken != 8 && box->text().size() >= MaatLengte && !box->hasSelectedText()) return true;
    }
    // Accepted keys and focus events go on to the box, which does the actual editing.
    return QDialog::eventFilter(object, event);
}

}  // namespace velmora::ui
