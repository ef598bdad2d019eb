// Step 3: the page settings. The photos-per-page field with its key filter and its link to the
// presentation choice, the four colours chosen through the pop-up menu and the colour dialog, and
// the preview of the gallery as the settings stand.
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "app/Publics.h"
#include "app/Voorbeeldgalerij.h"
#include "common/Browser.h"
#include "common/Functies.h"
#include "platform/Meldingen.h"
#include "script/Script.h"
#include "script/ScriptCommandos.h"
#include "ui/Berichten.h"
#include "ui/Dialogen.h"
#include "ui/Kleuren.h"
#include "ui/QtTekst.h"
#include "ui/Voorbeeldvenster.h"
#include "ui/Zandloper.h"
#include "ui/frmVoortgang.h"
#include "ui/frmVelmora.h"
#include "ui_frmVelmora.h"

namespace velmora::ui {

void frmVelmora::VerbindInstellingen() {
    // Digits only, also for what is pasted or dropped (the key filter sees typed keys only).
    ui->txtAantalFotosPerPagina->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), ui->txtAantalFotosPerPagina));
    connect(ui->txtAantalFotosPerPagina, &QLineEdit::textChanged, this, [this] { txtAantalFotosPerPagina_Change(); });
    connect(ui->cmdKleurGebruik, &QPushButton::clicked, this, [this] { cmdKleurGebruik_Click(); });
    connect(ui->mnuKleurGebruikTekstOpAchtergrond, &QAction::triggered, this,
            [this] { mnuKleurGebruikTekstOpAchtergrond_Click(); });
    connect(ui->mnuKleurGebruikAchtergrond, &QAction::triggered, this, [this] { mnuKleurGebruikAchtergrond_Click(); });
    connect(ui->mnuKleurGebruikTekstInKader, &QAction::triggered, this, [this] { mnuKleurGebruikTekstInKader_Click(); });
    connect(ui->mnuKleurGebruikKader, &QAction::triggered, this, [this] { mnuKleurGebruikKader_Click(); });
    connect(ui->cmdVoorbeeld, &QPushButton::clicked, this, [this] { cmdVoorbeeld_Click(); });
    // Previews a crashed run left behind go now; this run's own goes with the window.
    app::RuimVoorbeeldenOp(app::VoorbeeldCacheMap());
}

// Returns true only for a typed character that is refused. Focus events go on to the field.
bool frmVelmora::FilterInstellingen(QObject* obj, QEvent* ev) {
    if (obj != ui->txtAantalFotosPerPagina) return false;
    switch (ev->type()) {
        case QEvent::FocusIn:
            txtAantalFotosPerPagina_GotFocus();
            // A click that gave the focus would place the cursor after this; select once more after it.
            if (static_cast<QFocusEvent*>(ev)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, ui->txtAantalFotosPerPagina, &QLineEdit::selectAll);
            return false;
        case QEvent::FocusOut:
            txtAantalFotosPerPagina_LostFocus();
            return false;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(ev);
            // Backspace gets code 8 by hand, because its text is not printable and it would
            // otherwise fall under the keys that pass unexamined. Ctrl+V carries a control
            // character as its text, so it passes here and the validator judges what is pasted.
            int code = 0;
            if (k->key() == Qt::Key_Backspace)
                code = 8;
            else if (!k->text().isEmpty() && k->text().at(0).isPrint())
                code = k->text().at(0).unicode();
            else
                return false;  // cursor keys, Delete, Tab and shortcuts are no characters
            // The handler sets a refused character to 0, and the return value below turns that
            // into a swallowed key.
            txtAantalFotosPerPagina_KeyPress(code);
            return code == 0;
        }
        default:
            return false;
    }
}

void frmVelmora::txtAantalFotosPerPagina_GotFocus() { ui->txtAantalFotosPerPagina->selectAll(); }

void frmVelmora::txtAantalFotosPerPagina_LostFocus() {
    // Corrected on leaving the field and not while typing, so the user can empty it first and then
    // enter another number.
    if (script::AantalWaarde(A(ui->txtAantalFotosPerPagina->text())) == 0) ui->txtAantalFotosPerPagina->setText("1");
}

void frmVelmora::txtAantalFotosPerPagina_KeyPress(int& tekenCode) {
    if (!script::IsAantalToets(tekenCode)) tekenCode = 0;
}

void frmVelmora::txtAantalFotosPerPagina_Change() {
    // The presentation can be chosen only with exactly one photo per page. An empty field or 12
    // disables the choice, 1 enables it again.
    ui->cboPresentatie->setEnabled(script::AantalWaarde(A(ui->txtAantalFotosPerPagina->text())) == 1);
}

// At the mouse for a click; opened from the keyboard (the pointer elsewhere) below the button.
void frmVelmora::cmdKleurGebruik_Click() {
    QPushButton* knop = ui->cmdKleurGebruik;
    const QPoint muis = QCursor::pos();
    const bool opKnop = knop->rect().contains(knop->mapFromGlobal(muis));
    ui->mnuKleurGebruik->popup(opKnop ? muis : knop->mapToGlobal(QPoint(0, knop->height())));
}

// The example label itself holds the pair of colours: its text colour and its background colour.
// tekst tells which of the two is being chosen; the other is the partner it must differ from, or
// the text would become invisible.
void frmVelmora::KiesKleur(QWidget* voorbeeld, bool tekst, const std::string& titel, const std::string& waarschuwing) {
    const long huidig = tekst ? TekstKleur(voorbeeld) : AchtergrondKleur(voorbeeld);
    const long partner = tekst ? AchtergrondKleur(voorbeeld) : TekstKleur(voorbeeld);
    const std::optional<long> gekozen = Dialoogdienst().Kleur(huidig, titel);
    if (!gekozen) return;  // cancelled: nothing changes, nothing is said
    // Only an exactly equal colour is refused, and the label then keeps its old one. A colour that
    // differs by a single step is accepted.
    if (*gekozen == partner) {
        Waarschuw(waarschuwing);
        return;
    }
    if (tekst)
        ZetTekstKleur(voorbeeld, *gekozen);
    else
        ZetAchtergrondKleur(voorbeeld, *gekozen);
}

// The first example label carries the pair text and background, the second the pair text and photo
// frame. A choice is therefore compared only within its own pair: the frame may have the same
// colour as the background.
void frmVelmora::mnuKleurGebruikTekstOpAchtergrond_Click() {
    KiesKleur(ui->lblKleurVoorbeeld01, true, "Tekst op achtergrond",
              "De gekozen tekstkleur is gelijk aan de\r\nachtergrondkleur. Dit is niet mogelijk.");
}

void frmVelmora::mnuKleurGebruikAchtergrond_Click() {
    KiesKleur(ui->lblKleurVoorbeeld01, false, "Achtergrond",
              "De gekozen achtergrondkleur is gelijk aan\r\nde tekstkleur. Dit is niet mogelijk.");
}

// Uses the second label, so the partner here is the frame colour and not the background of the
// page.
void frmVelmora::mnuKleurGebruikTekstInKader_Click() {
    KiesKleur(ui->lblKleurVoorbeeld02, true, "Tekst in fotokader",
              "De gekozen tekstkleur is gelijk aan de\r\nkaderkleur. Dit is niet mogelijk.");
}

void frmVelmora::mnuKleurGebruikKader_Click() {
    KiesKleur(ui->lblKleurVoorbeeld02, false, "Fotokader",
              "De gekozen kaderkleur is gelijk aan\r\nde tekstkleur. Dit is niet mogelijk.");
}

// ---- the preview ------------------------------------------------------------------------------

void frmVelmora::cmdVoorbeeld_Click() {
    const auto& pub = app::Publics();
    // Only a page a browser shows from a folder can be previewed.
    if (!common::IsHTMLType(pub.SjabloonType)) {
        Informeer(std::string("Een voorbeeld kan alleen worden getoond van pagina's van het type '.htm' of '.html'") + CrLf +
                  "(bestandstype '" + pub.SjabloonType + "').");
        return;
    }
    galerij_.ZetInstellingen(InstellingenUitVelden());
    const script::GalerijScript g = galerij_.Script();
    const std::string fotoMap =
        galerij_.FotoMap().empty() ? common::ZonderBackslash(g.UitvoerDir) : galerij_.FotoMap();
    if (!Voorbeeldgalerij_) Voorbeeldgalerij_ = std::make_shared<app::Voorbeeldgalerij>(app::VoorbeeldCacheMap());

    app::VoorbeeldVoorbereiding v;
    {
        Zandloper z;
        v = BereidVoorbeeld(*Voorbeeldgalerij_, g, fotoMap, this);
    }
    if (v.gestopt) return;
    if (!v.fout.empty()) {
        Waarschuw(std::string("Het voorbeeld kan niet worden voorbereid.") + CrLf + v.fout);
        return;
    }
    frmVoortgang voortgang(this);
    const generator::RunResultaat r = voortgang.Voer(v.scriptPad);
    if (r.afgebroken) return;  // stopped by the user, who knows
    if (r.fout) {
        if (Vraag(std::string("Fout tijdens aanmaken voorbeeld.") + CrLf + "Wilt u het logbestand bekijken?",
                  platform::Pictogram::Uitroepteken) == platform::Antwoord::Ja)
            ToonLogbestand(script::LogPad(v.scriptPad));
        return;
    }
    OpenResultaat(common::MetBackslash(v.map) + "index" + pub.SjabloonType);
}

}  // namespace velmora::ui
