// Step 2's "Bewerken" menu: adding, removing, rotating, resizing and editing photos.
#include <QAction>
#include <cerrno>
#include <QListWidget>
#include <QPlainTextEdit>

#include "app/Fotovoorbereiding.h"
#include "app/Publics.h"
#include "common/Functies.h"
#include "imaging/Enginekeuze.h"
#include "imaging/GdiEdit.h"
#include "imaging/ImgEdit.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Meldingen.h"
#include "platform/Processen.h"
#include "platform/Tekst.h"
#include "ui/Berichten.h"
#include "ui/Dialogen.h"
#include "ui/Fotokopie.h"
#include "ui/MapVeld.h"
#include "ui/QtTekst.h"
#include "ui/Zandloper.h"
#include "ui/frmVelmora.h"
#include "ui/frmVerklein.h"
#include "ui_frmVelmora.h"

namespace velmora::ui {


namespace {

// The file name of a path: everything after its last "\".
std::string Bestandsnaam(const std::string& pad) { return pad.substr(pad.rfind('\\') + 1); }

}  // namespace

// The form is the context object of these connections, so Qt drops them together with the form.
// Call this once: a second call would connect the lambdas again and run a command twice for one
// click.
void frmVelmora::VerbindBewerken() {
    connect(ui->mnuBewerkenFotoToevoegen, &QAction::triggered, this, [this] { mnuBewerkenFotoToevoegen_Click(); });
    connect(ui->mnuBewerkenFotoVerwijderenGalerij, &QAction::triggered, this,
            [this] { mnuBewerkenFotoVerwijderenGalerij_Click(); });
    connect(ui->mnuBewerkenFotoVerwijderenTotaal, &QAction::triggered, this,
            [this] { mnuBewerkenFotoVerwijderenTotaal_Click(); });
    connect(ui->mnuBewerkenFotoRoterenLinks, &QAction::triggered, this, [this] { mnuBewerkenFotoRoterenLinks_Click(); });
    connect(ui->mnuBewerkenFotoRoterenRechts, &QAction::triggered, this,
            [this] { mnuBewerkenFotoRoterenRechts_Click(); });
    connect(ui->mnuBewerkenFotoVerkleinen, &QAction::triggered, this, [this] { mnuBewerkenFotoVerkleinen_Click(); });
    connect(ui->mnuBewerkenFotoExternBewerken, &QAction::triggered, this,
            [this] { mnuBewerkenFotoExternBewerken_Click(); });
    connect(ui->mnuBewerkenFotoVernieuwen, &QAction::triggered, this, [this] { mnuBewerkenFotoVernieuwen_Click(); });
}

std::string frmVelmora::GeselecteerdeFoto() const {
    const int p = ui->lstFotos->currentRow();
    if (p < 0 || p >= galerij_.Aantal()) return "";
    const std::string& naam = galerij_.Foto(p).Naam;
    // A name that is not a plain file name never reaches outside the output folder.
    if (!common::IsKaleNaam(naam)) return "";
    return common::MetBackslash(MapVanVeld(ui->txtUitvoerDir)) + naam;
}

// ---- adding -------------------------------------------------------------------------------------

void frmVelmora::mnuBewerkenFotoToevoegen_Click() {
    const std::string uitvoer = MapVanVeld(ui->txtUitvoerDir);
    if (LaatsteFotoDir.empty()) LaatsteFotoDir = uitvoer;
    BestandsKeuze keuze;
    keuze.titel = "Velmora - Foto toevoegen";
    keuze.filter = "Fotobestand (*.jpg)";
    keuze.startMap = LaatsteFotoDir;
    keuze.meerdere = true;
    const std::vector<std::string> gekozen = Dialoogdienst().Openen(keuze);
    if (gekozen.empty()) return;
    VoegFotosToe(gekozen);
}

void frmVelmora::VoegFotosToe(const std::vector<std::string>& gekozen) {
    // A caption being typed is kept before another photo is shown.
    if (ui->lstFotos->currentRow() >= 0) txtBijschrift_LostFocus();
    const std::string uitvoer = MapVanVeld(ui->txtUitvoerDir);
    const int maximum = app::Publics().MaximumAantal;
    bool gestopt = false;
    for (std::size_t i = 0; i < gekozen.size() && !gestopt; ++i) {
        if (!galerij_.KanToevoegen(maximum)) {
            Informeer("De velmora heeft het grootste aantal foto's (" + std::to_string(maximum) + ") bereikt." + CrLf +
                      "Er zijn " + std::to_string(gekozen.size() - i) + " foto('s) niet toegevoegd.");
            break;
        }
        const std::string& pad = gekozen[i];
        const app::Toevoeging t = galerij_.BepaalToevoeging(pad, uitvoer);
        if (t.dubbel) {
            Waarschuw("Foto " + common::EersteHoofdletter(t.naam) + " komt reeds voor" + CrLf + "in deze velmora.");
            ControleerToevoegen();
            continue;
        }
        try {
            if (!t.inUitvoer) {
                if (platform::Bestaat(t.doel) &&
                    !VraagJa("Foto " + common::EersteHoofdletter(t.naam) + " komt reeds voor" + CrLf +
                             "in de uitvoerdirectory." + CrLf + "Wilt u deze foto vervangen?")) {
                    ControleerToevoegen();
                    continue;
                }
                // Scaled down to the web box as the copy of step 1 does; Annuleren adds the photo
                // under way and no other.
                const app::KopieerResultaat k = KopieerFotoMetVoortgang(pad, t.doel, WebVak(Opties), this);
                if (k.aantal == 0) return;
                gestopt = k.gestopt;
            } else if (Bestandsnaam(pad) != t.naam) {
                // The gallery's photo names are lower case, as the step that leaves step 1 makes them.
                app::HernoemNaarKleineLetters(common::ZonderBackslash(uitvoer), Bestandsnaam(pad),
                                              app::HernoemInTweeStappen(WindowsVersie));
                Informeer(app::HernoemMeldingTekst(1));
            }
        } catch (const platform::VbFout&) {
            // The first failure ends the command silently, as a cancelled dialog does.
            return;
        }
        const int p = galerij_.VoegToe(t.naam);
        ui->lstFotos->addItem(Q(t.naam));
        ZetFotoItem(p);
        ui->lstFotos->setCurrentRow(p);
        VraagPlaatjes();
        ZetAantalFotos();
        LaatsteFotoDir = t.map;
        ControleerToevoegen();
    }
}

// ---- removing -----------------------------------------------------------------------------------

void frmVelmora::mnuBewerkenFotoVerwijderenGalerij_Click() {
    if (ui->lstFotos->currentRow() < 0) return;
    if (!VraagJa(std::string("Wilt u de getoonde foto verwijderen") + CrLf + "uit de velmora?")) return;
    VerwijderFoto(true);
    ControleerToevoegen();
}

void frmVelmora::mnuBewerkenFotoVerwijderenTotaal_Click() {
    const int p = ui->lstFotos->currentRow();
    if (p < 0) return;
    if (!VraagJa(std::string("Wilt u de getoonde foto verwijderen") + CrLf + "uit de velmora en OOK verwijderen" + CrLf +
               "van schijf?"))
        return;
    const std::string naam = galerij_.Foto(p).Naam;
    const std::string pad = GeselecteerdeFoto();
    try {
        Zandloper zandloper;
        if (pad.empty()) throw platform::VbFout(platform::FoutOngeldigeNaam, platform::FoutBeschrijving(platform::FoutOngeldigeNaam));
        platform::Verwijder(pad);
    } catch (const platform::VbFout& e) {
        Waarschuw("Fout " + std::to_string(e.Nummer()) + " bij verwijderen van " + naam + CrLf + "(" + e.Beschrijving() +
                  ")");
        return;
    }
    VerwijderFoto();
    ControleerToevoegen();
}

// ---- rotating and resizing --------------------------------------------------------------------

void frmVelmora::mnuBewerkenFotoRoterenLinks_Click() { RoteerFoto("linksom"); }
void frmVelmora::mnuBewerkenFotoRoterenRechts_Click() { RoteerFoto("rechtsom"); }

// The direction word serves twice: it is put into the question as readable text and passed
// unchanged to the engine. Changing the wording for the user therefore also changes the engine's
// argument.
void frmVelmora::RoteerFoto(const std::string& richting) {
    const std::string pad = GeselecteerdeFoto();
    if (pad.empty()) return;
    if (!VraagJa("Foto " + richting + " roteren?")) return;
    Zandloper zandloper;
    // The option is a number; any value above zero asks the engine for a backup.
    const bool backup = Opties.BackupBijRoteren > 0;
    // Each engine reports its own errors and never loses the photo.
    if (imaging::GebruiktGDI(WindowsVersie))
        imaging::GDIRoteerImg(pad, richting, backup);
    else
        imaging::IJLRoteerImg(pad, richting, backup);
    // No result of the engine is looked at here, so the photo is read again whether or not it was
    // turned. The reload is needed because the path stays the same and lstFotos_Click skips a path
    // it already shows.
    mnuBewerkenFotoVernieuwen_Click();
}

void frmVelmora::mnuBewerkenFotoVerkleinen_Click() {
    const std::string pad = GeselecteerdeFoto();
    if (pad.empty()) return;
    // The dialog's settings are proposed again the next time, for the whole run.
    if (const auto gekozen = VerkleinFoto(pad, app::VerkleinWaarden(), this)) {
        app::VerkleinWaarden() = *gekozen;
        mnuBewerkenFotoVernieuwen_Click();
    }
}

// ---- the external editor ----------------------------------------------------------------------

void frmVelmora::mnuBewerkenFotoExternBewerken_Click() {
    const std::string pad = GeselecteerdeFoto();
    if (pad.empty()) return;
    // The program and the photo are two arguments: whatever the names hold, nothing else runs.
    const auto programma = platform::HostPad(Opties.FotoProgramma);
    const auto foto = platform::HostPad(pad);
    int fout = ENOENT;
    if (programma && foto && platform::StartLosProces({*programma, *foto}, fout)) {
        ui->mnuBewerkenFotoVernieuwen->setEnabled(true);
        return;
    }
    const platform::VbFout e = platform::FoutUitErrno(fout, Opties.FotoProgramma);
    Waarschuw("Fout " + std::to_string(e.Nummer()) + " bij openen extern fotoprogramma " + CrLf +
              platform::PadVoorMens(Opties.FotoProgramma) + CrLf + "(" + e.Beschrijving() + ")");
}

void frmVelmora::mnuBewerkenFotoVernieuwen_Click() {
    // The photo list reloads only on a changed selection: clearing it first reloads the photo.
    const int p = ui->lstFotos->currentRow();
    ui->lstFotos->setCurrentRow(-1);
    ui->lstFotos->setCurrentRow(p);
    ui->mnuBewerkenFotoVernieuwen->setEnabled(false);
    VraagPlaatjes();  // the changed photo's picture made again
}

}  // namespace velmora::ui
