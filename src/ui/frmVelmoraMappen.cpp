// Step 1: the input and output folder fields, their checks and warnings, the browse buttons, and
// the rules that enable "Volgende" and "Foto toevoegen". The rules themselves live in app/Mappen.
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <optional>

#include "app/Mappen.h"
#include "app/Publics.h"
#include "common/Functies.h"
#include "platform/Meldingen.h"
#include "platform/Tekst.h"
#include "ui/Berichten.h"
#include "ui/Kleuren.h"
#include "ui/MapVeld.h"
#include "ui/QtTekst.h"
#include "ui/TypLimiet.h"
#include "ui/Zandloper.h"
#include "ui/frmSelDir.h"
#include "ui/frmVelmora.h"
#include "ui_frmVelmora.h"

namespace velmora::ui {

namespace {

// Each folder field works with an OK flag and the value it held when it was entered. Leaving a
// field that holds new, non-empty text cleans and completes that text, checks the folder, and sets
// the flag and colour; unchanged text skips all of this. The browse buttons set the same flags
// directly, and ControleerVolgende turns them into the state of the buttons. A changed folder then
// goes to VerwerkNieuweInvoerDir, which can delete the photos in the output folder, or to
// VerwerkNieuweUitvoerDir, which only informs. The script reader calls the leave handlers itself,
// steering them with the old values and ScriptLaden.
constexpr int MapLengte = 120;  // characters a folder field takes by typing

void ZetKleur(QLineEdit* veld, const QColor& kleur) { ZetTekstKleur(veld, NaarKleurNummer(kleur)); }

// A focus change that counts as leaving or entering the field: to or from another control of the
// window. The whole window losing or regaining the focus, a menu or a pop-up does not count.
bool TeltAlsFocuswissel(const QEvent* ev) {
    // The cast is valid only for focus events, so FilterMappen tests the event type before it
    // calls this.
    const auto reden = static_cast<const QFocusEvent*>(ev)->reason();
    // Qt::OtherFocusReason passes, so a setFocus from a leave handler counts as entering the next
    // field.
    return reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason &&
           reden != Qt::MenuBarFocusReason && reden != Qt::NoFocusReason;
}

bool LeegNaTrim(const QString& tekst) { return tekst.trimmed().isEmpty(); }

}  // namespace

// textChanged also fires when code changes the text, so the change handlers run for more than
// typing.
void frmVelmora::VerbindMappen() {
    ZetTypLimiet(ui->txtInvoerDir, MapLengte);
    ZetTypLimiet(ui->txtUitvoerDir, MapLengte);
    connect(ui->txtInvoerDir, &QLineEdit::textChanged, this, [this] { txtInvoerDir_Change(); });
    connect(ui->txtUitvoerDir, &QLineEdit::textChanged, this, [this] { txtUitvoerDir_Change(); });
    connect(ui->txtTitel, &QLineEdit::textChanged, this, [this] { txtTitel_Change(); });
    connect(ui->cmdInvoer, &QPushButton::clicked, this, [this] { cmdInvoer_Click(); });
    connect(ui->cmdUitvoer, &QPushButton::clicked, this, [this] { cmdUitvoer_Click(); });
}

// Only watches: the type test stands first in each condition because TeltAlsFocuswissel casts the
// event.
bool frmVelmora::FilterMappen(QObject* obj, QEvent* ev) {
    if (obj != ui->txtInvoerDir && obj != ui->txtUitvoerDir) return false;
    const bool invoer = obj == ui->txtInvoerDir;
    if (ev->type() == QEvent::FocusIn && TeltAlsFocuswissel(ev)) {
        invoer ? txtInvoerDir_GotFocus() : txtUitvoerDir_GotFocus();
    } else if (ev->type() == QEvent::FocusOut && TeltAlsFocuswissel(ev)) {
        invoer ? txtInvoerDir_LostFocus() : txtUitvoerDir_LostFocus();
    }
    return false;  // the field handles its focus itself as well
}

// ---- the Next button and the add command --------------------------------------------------------

void frmVelmora::ControleerVolgende() {
    // A title of spaces counts as none: with "  " and both folders accepted, everything here stays
    // disabled. The flags tell the result of the last check, so whoever changes one must call this
    // afterwards.
    const bool aan = !LeegNaTrim(ui->txtTitel->text()) && ui->cboSjabloon->count() > 0 && UitvoerDirOK && InvoerDirOK;
    ui->cmdVolgende->setEnabled(aan);
    ui->mnuBestandScriptOpslaanAls->setEnabled(aan);
    // Plain saving also needs a path to save under; "save as" is what gives a new script one.
    ui->mnuBestandScriptOpslaan->setEnabled(aan && !galerij_.ScriptPad().empty());
}

void frmVelmora::ControleerToevoegen() {
    // Depends on the number of photos, so it has to run again after the list changes, as
    // LeesScriptFotos does.
    ui->mnuBewerkenFotoToevoegen->setEnabled(galerij_.KanToevoegen(app::Publics().MaximumAantal));
}

void frmVelmora::txtTitel_Change() { ControleerVolgende(); }

// ---- the input folder ------------------------------------------------------------------------------

void frmVelmora::txtInvoerDir_GotFocus() { OudeInvoerDir = MapVanVeld(ui->txtInvoerDir); }

// The leave handler skips an empty field, so emptying it must lower the flag here; otherwise the
// last accepted folder would keep "Volgende" enabled.
void frmVelmora::txtInvoerDir_Change() {
    if (!ui->txtInvoerDir->text().isEmpty()) return;
    InvoerDirOK = false;
    ControleerVolgende();
}

// The field shows the folder as this computer names it; what is typed there is read in drive form
// (MapVanVeld) and every check below works on that form.
void frmVelmora::txtInvoerDir_LostFocus() {
    const std::string getypt = MapVanVeld(ui->txtInvoerDir);
    // Unchanged text is not checked again, so a rejected folder does not warn at each leave.
    // LeesScriptMappen relies on this: it makes the old value equal to the text to skip the check,
    // and clears it to force one.
    if (!ui->txtInvoerDir->text().isEmpty() && getypt != OudeInvoerDir) {
        std::string map = app::OpgeschoondeMap(getypt);
        ZetMapVeld(ui->txtInvoerDir, map);
        // Lowered before the check, so a folder that fails leaves the flag false without further
        // code.
        InvoerDirOK = false;
        map = app::AangevuldeMap(map, app::Publics().StartStation);
        ZetMapVeld(ui->txtInvoerDir, map);
        short code;
        {
            // The inner block ends the Zandloper before a warning can open.
            Zandloper zandloper;
            code = app::ControleerDirectory(map, "*.JPG");
        }
        if (code != app::MapGoed) {
            Waarschuw(app::MeldingInvoerMap(code, map));
            ZetKleur(ui->txtInvoerDir, KleurFout);
        } else {
            InvoerDirOK = true;
            ZetMapVeld(ui->txtInvoerDir, app::GeaccepteerdeMap(map));
            ZetKleur(ui->txtInvoerDir, KleurNormaal);
            // With an empty old value there was no folder to change from. Going from "" to a first
            // folder asks nothing; going from one folder to another may offer to empty the output
            // folder.
            if (!OudeInvoerDir.empty()) VerwerkNieuweInvoerDir();
        }
        ControleerVolgende();
    }
    // Also runs when the text was unchanged, which is how a script's input folder gets recorded.
    // It must follow VerwerkNieuweInvoerDir, which still needs the previously accepted folder to
    // refuse emptying it.
    if (InvoerDirOK) GeaccepteerdeInvoerDir = MapVanVeld(ui->txtInvoerDir);
    // While a script loads, the focus stays put; ZetScriptFocus places it at the end.
    if (ui->txtUitvoerDir->text().isEmpty() && InvoerDirOK && !ScriptLaden) ui->txtUitvoerDir->setFocus(Qt::OtherFocusReason);
}

// ---- the output folder -----------------------------------------------------------------------------

void frmVelmora::txtUitvoerDir_GotFocus() {
    OudeUitvoerDir = MapVanVeld(ui->txtUitvoerDir);
    // A field entered with "=" would otherwise equal its old value on leaving and go unchecked.
    if (OudeUitvoerDir == "=") OudeUitvoerDir.clear();
}

void frmVelmora::txtUitvoerDir_Change() {
    if (!ui->txtUitvoerDir->text().isEmpty()) return;
    UitvoerDirOK = false;
    ControleerVolgende();
}

void frmVelmora::txtUitvoerDir_LostFocus() {
    const std::string getypt = MapVanVeld(ui->txtUitvoerDir);
    if (!ui->txtUitvoerDir->text().isEmpty() && getypt != OudeUitvoerDir) {
        // "=" stands for the input folder only once that folder is accepted; before that it is
        // completed like other text.
        std::string map = app::OpgeschoondeMap(getypt);
        ZetMapVeld(ui->txtUitvoerDir, map);
        UitvoerDirOK = false;
        // "=": the gallery is built in the input folder itself.
        map = map == "=" && InvoerDirOK ? MapVanVeld(ui->txtInvoerDir) : app::AangevuldeMap(map, app::Publics().StartStation);
        ZetMapVeld(ui->txtUitvoerDir, map);
        short code;
        bool cdRom = false;
        {
            Zandloper zandloper;
            // No photo pattern here: an output folder without photos is accepted, and
            // LeesScriptMappen reports that case separately.
            code = app::ControleerDirectory(map, "");
            // Asked only of a folder that passed the check, so a failing folder gets one warning,
            // not two.
            if (code == app::MapGoed) cdRom = app::IsCdRomMap(map);
        }
        if (code != app::MapGoed) {
            Waarschuw(app::MeldingUitvoerMap(code, map));
            ZetKleur(ui->txtUitvoerDir, KleurFout);
        } else if (cdRom) {
            Waarschuw(app::MeldingOngeschikteUitvoer(map));
            ZetKleur(ui->txtUitvoerDir, KleurFout);
        } else {
            UitvoerDirOK = true;
            ZetMapVeld(ui->txtUitvoerDir, app::GeaccepteerdeMap(map));
            ZetKleur(ui->txtUitvoerDir, KleurNormaal);
            // The list is emptied for each newly accepted folder, model first and then the view.
            // LeesScript therefore handles the folders before it fills in the photos.
            galerij_.Leeg();
            ToonFotolijst();
            if (!OudeUitvoerDir.empty()) VerwerkNieuweUitvoerDir();
        }
        ControleerVolgende();
    }
    if (ui->txtTitel->text().isEmpty() && UitvoerDirOK && !ScriptLaden) ui->txtTitel->setFocus(Qt::OtherFocusReason);
}

// ---- the browse buttons ----------------------------------------------------------------------------

void frmVelmora::cmdInvoer_Click() {
    const std::string tekst = MapVanVeld(ui->txtInvoerDir);
    // The field may hold text that was never accepted, so it is checked afresh. The outcome stays
    // in force if the dialog is cancelled.
    if (tekst.empty()) {
        InvoerDirOK = false;
    } else {
        Zandloper zandloper;
        InvoerDirOK = app::ControleerDirectory(tekst, "") == app::MapGoed;
    }
    const auto keuze = KiesMap({MapSoort::Invoer, "*.JPG", tekst}, this);  // opens at the field's folder or nearest to it
    bool gewijzigd = false;
    if (keuze) {
        // Must come before the flag is raised below: here InvoerDirOK still tells whether the old
        // text was a usable folder. Case is ignored, so "C:\FOTO" against "C:\Foto" is no change.
        gewijzigd = InvoerDirOK && platform::Hoofdletters(tekst) != platform::Hoofdletters(*keuze);
        ZetMapVeld(ui->txtInvoerDir, common::EersteHoofdletter(*keuze));
        ZetKleur(ui->txtInvoerDir, KleurNormaal);
        InvoerDirOK = true;
    }
    // Only an accepted output folder is considered for emptying.
    if (gewijzigd && UitvoerDirOK) VerwerkNieuweInvoerDir();
    if (InvoerDirOK) GeaccepteerdeInvoerDir = MapVanVeld(ui->txtInvoerDir);
    ControleerVolgende();
}

void frmVelmora::cmdUitvoer_Click() {
    const std::string tekst = MapVanVeld(ui->txtUitvoerDir);
    if (tekst.empty()) {
        UitvoerDirOK = false;
    } else {
        Zandloper zandloper;
        UitvoerDirOK = app::ControleerDirectory(tekst, "") == app::MapGoed;
    }
    const auto keuze = KiesMap({MapSoort::Uitvoer, "*.*", tekst}, this);  // opens at the field's folder or nearest to it
    bool gewijzigd = false;
    if (keuze) {
        // As for the input folder, the flag still describes the old text here, so a first choice
        // in an empty field never counts as a change.
        gewijzigd = UitvoerDirOK && platform::Hoofdletters(tekst) != platform::Hoofdletters(*keuze);
        ZetMapVeld(ui->txtUitvoerDir, common::EersteHoofdletter(*keuze));
        ZetKleur(ui->txtUitvoerDir, KleurNormaal);
        UitvoerDirOK = true;
    }
    if (gewijzigd) VerwerkNieuweUitvoerDir();
    ControleerVolgende();
}

// ---- a changed folder ------------------------------------------------------------------------------

void frmVelmora::VerwerkNieuweInvoerDir() {
    const std::string uitvoer = MapVanVeld(ui->txtUitvoerDir);
    // Without an output folder there is nothing to empty.
    if (uitvoer.empty()) return;
    const std::string invoer = MapVanVeld(ui->txtInvoerDir);
    // Never offered: the new input folder, the input folder as it stood, or the one last accepted.
    if (!app::MoetLegenVragen(uitvoer, invoer, OudeInvoerDir) || app::ZelfdeMap(uitvoer, GeaccepteerdeInvoerDir))
        return;
    // Nothing is deleted without a yes; after a no, the photo list stays too.
    if (!VraagJa(app::VraagUitvoerLegen)) return;
    {
        // Optional, so that the catch blocks can end it before their warning opens; on success it
        // ends with the block.
        std::optional<Zandloper> zandloper;
        zandloper.emplace();
        try {
            app::VerwijderFotos(uitvoer);
        } catch (const platform::VbFout& fout) {
            zandloper.reset();
            Waarschuw(app::MeldingVerwijderFout(fout));
            return;
        } catch (const std::exception& fout) {
            zandloper.reset();
            // Other exceptions are wrapped in a VbFout, so one function builds both messages.
            // Either failure returns before the list is emptied and success is reported.
            Waarschuw(app::MeldingVerwijderFout(platform::VbFout(platform::FoutPadToegang, fout.what())));
            return;
        }
    }
    // The files are gone, so the list must not go on naming them.
    galerij_.Leeg();
    ToonFotolijst();
    Informeer(app::MeldingUitvoerGeleegd);
}

void frmVelmora::VerwerkNieuweUitvoerDir() {
    // Photos already in the new folder are only mentioned; nothing is deleted here.
    if (app::HeeftFotos(MapVanVeld(ui->txtUitvoerDir))) Informeer(app::MeldingAndereUitvoer);
}

}  // namespace velmora::ui
