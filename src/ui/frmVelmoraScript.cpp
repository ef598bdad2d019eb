// The "Bestand" menu: opening and saving scripts, the change check, and the script reader and
// writer on the controls. The script text itself is the script record's (src/script): the window
// maps its controls onto that record and back, and never reads or writes the format on its own.
#include <QCheckBox>
#include <algorithm>
#include <optional>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "app/Mappen.h"
#include "app/Publics.h"
#include "app/RecenteScripts.h"
#include "app/Sjablonen.h"
#include "common/Functies.h"
#include "common/Tekenset.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "platform/Tekst.h"
#include "script/Script.h"
#include "script/ScriptCommandos.h"
#include "script/Scriptherkenning.h"
#include "ui/Berichten.h"
#include "ui/Dialogen.h"
#include "ui/Gebruikersinstellingen.h"
#include "ui/Kleuren.h"
#include "ui/MapVeld.h"
#include "ui/QtTekst.h"
#include "ui/Zandloper.h"
#include "ui/frmVelmora.h"
#include "ui_frmVelmora.h"

namespace velmora::ui {

namespace {

const char* const ScriptFilter = "Velmora script (*.vms)";

// A multi-line field holds "\n" line breaks; the script record holds carriage return + line feed.
std::string NaarRecordRegels(const QString& tekst) { return common::Vervang(A(tekst), "\n", CrLf); }
QString NaarVeldRegels(const std::string& tekst) { return Q(common::Vervang(tekst, CrLf, "\n")); }

}  // namespace

void frmVelmora::VerbindScript() {
    connect(ui->mnuBestandScriptOpenen, &QAction::triggered, this, [this] { mnuBestandScriptOpenen_Click(); });
    connect(ui->mnuBestandLaatste, &QAction::triggered, this, [this] { mnuBestandLaatste_Click(); });
    connect(ui->mnuBestandScriptOpslaan, &QAction::triggered, this, [this] { mnuBestandScriptOpslaan_Click(); });
    connect(ui->mnuBestandScriptOpslaanAls, &QAction::triggered, this, [this] { mnuBestandScriptOpslaanAls_Click(); });
    // The other recent scripts follow the last one, enabled as it is (in step 1 only).
    QAction* volgende = ui->mnuBestandScheiding3;
    for (int i = 1; i < app::AantalRecenteScripts; ++i) {
        auto* item = new QAction(this);
        item->setObjectName(QString("mnuBestandRecent%1").arg(i + 1));
        item->setVisible(false);
        ui->mnuBestand->insertAction(volgende, item);
        connect(item, &QAction::triggered, this, [this, i] { mnuBestandRecent_Click(i); });
        connect(ui->mnuBestandLaatste, &QAction::enabledChanged, item, &QAction::setEnabled);
        mnuBestandRecent.push_back(item);
    }
}

void frmVelmora::BereidSjablonenVoor() { app::BereidSjablonenVoor(); }

// ---- captions and remembered places ----------------------------------------------------------

void frmVelmora::ZetScriptTitel(const std::string& pad) {
    const std::string vast = A(windowTitle()).substr(0, static_cast<std::size_t>(std::max(TitelLengte, 0)));
    setWindowTitle(Q(vast + " - " + platform::PadVoorMens(common::EersteHoofdletter(pad))));
}

void frmVelmora::OnthoudScriptMap(const std::string& pad) {
    const std::string map = common::BepaalDirectory(pad);
    if (map == LaatsteDir) return;
    LaatsteDir = map;
    SchrijfInstelling("Recent", "LastDir", LaatsteDir);
}

// The item shows its number and the path as this computer names it ("&" doubled, so no letter
// of the path becomes a mnemonic) and keeps the drive form in its data.
void frmVelmora::ZetLaatsteScript(const std::string& pad) {
    const std::string script = common::EersteHoofdletter(pad);
    ui->mnuBestandLaatste->setText(Q(app::RecentMenutekst(1, platform::PadVoorMens(script))));
    ui->mnuBestandLaatste->setData(Q(script));
    ToonRecenteScripts();
}

// Items 2 to 8: the stored scripts after the newest that still exist, in their order, never the
// script item 1 names (a failed save stores a path that item 1 does not show).
void frmVelmora::ToonRecenteScripts() {
    std::vector<std::string> scripts;
    for (int i = 1; i < app::AantalRecenteScripts; ++i) {
        const std::string pad = LeesInstelling("Recent", app::RecentSleutel(i), "");
        if (pad.size() <= 5 || !platform::IsBestand(pad) || platform::GelijkZonderCase(pad, LaatsteScript())) continue;
        bool dubbel = false;
        for (const std::string& s : scripts) dubbel = dubbel || platform::GelijkZonderCase(s, pad);
        if (!dubbel) scripts.push_back(common::EersteHoofdletter(pad));
    }
    for (std::size_t i = 0; i < mnuBestandRecent.size(); ++i) {
        QAction* item = mnuBestandRecent[i];
        const bool getoond = i < scripts.size();
        item->setVisible(getoond);
        item->setText(getoond ? Q(app::RecentMenutekst(int(i) + 2, platform::PadVoorMens(scripts[i]))) : QString());
        item->setData(getoond ? Q(scripts[i]) : QString());
    }
    ui->mnuBestandScheiding3->setVisible(ui->mnuBestandLaatste->isVisible() || !scripts.empty());
}

void frmVelmora::OnthoudRecentScript(const std::string& pad) {
    std::vector<std::string> lijst;
    for (int i = 0; i < app::AantalRecenteScripts; ++i) lijst.push_back(LeesInstelling("Recent", app::RecentSleutel(i), ""));
    const std::vector<std::string> nieuw = app::VoegRecentToe(lijst, pad);
    for (int i = 0; i < app::AantalRecenteScripts; ++i) {
        const std::string waarde = i < int(nieuw.size()) ? nieuw[std::size_t(i)] : "";
        if (waarde != lijst[std::size_t(i)]) SchrijfInstelling("Recent", app::RecentSleutel(i), waarde);
    }
}

std::string frmVelmora::LaatsteScript() const { return A(ui->mnuBestandLaatste->data().toString()); }

// ---- opening -------------------------------------------------------------------------------

void frmVelmora::LaadScript(const std::string& pad) {
    std::string fout;
    common::RegelLijst gelezen(ScriptRegels.Capaciteit());
    {
        Zandloper z;
        script::LaadScriptBestand(pad, gelezen, fout);
    }
    if (gelezen.IsFout()) {
        // A file that could not be read gets no backup.
        ScriptRegels = gelezen;
        common::KopieerLijst(ScriptRegels, ScriptKopie);
        Waarschuw("Fout bij openen " + platform::PadVoorMens(pad) + CrLf + ScriptRegels[0].substr(1));
        return;
    }
    // A file that is no script is not opened: nothing changes and no backup is written beside it.
    if (!script::IsVelmoraScript(gelezen)) {
        Waarschuw("Bestand '" + platform::PadVoorMens(pad) + "' is geen Velmora-script.");
        return;
    }
    ScriptRegels = gelezen;
    {
        Zandloper z;
        // A backup that cannot be made (read-only media, no ".vms" in the path) does not stop the open.
        script::MaakBackup(pad);
        common::KopieerLijst(ScriptRegels, ScriptKopie);
    }
    LeesScript();
    ZetScriptTitel(pad);
    OnthoudScriptMap(pad);
    galerij_.ZetScriptPad(pad);
    ui->mnuBestandScriptOpslaan->setEnabled(true);
}

void frmVelmora::mnuBestandScriptOpenen_Click() {
    if (!VraagOpslaan("voordat u een ander script opent")) return;
    BestandsKeuze keuze;
    keuze.titel = "Velmora - Script openen";
    keuze.filter = ScriptFilter;
    keuze.startMap = LaatsteDir;
    const std::vector<std::string> gekozen = Dialoogdienst().Openen(keuze);
    if (gekozen.empty() || gekozen[0].empty()) return;  // cancelled: silent
    LaadScript(gekozen[0]);
}

// Asks to save first, as opening another script does: one click would otherwise replace unsaved data.
void frmVelmora::mnuBestandLaatste_Click() {
    if (!VraagOpslaan("voordat u een ander script opent")) return;
    LaadScript(LaatsteScript());
}

void frmVelmora::mnuBestandRecent_Click(int i) {
    const std::string pad = A(mnuBestandRecent[std::size_t(i - 1)]->data().toString());
    if (!VraagOpslaan("voordat u een ander script opent")) return;
    LaadScript(pad);
}

// ---- saving --------------------------------------------------------------------------------

void frmVelmora::mnuBestandScriptOpslaanAls_Click() {
    const std::string uitvoer = MapVanVeld(ui->txtUitvoerDir);
    // A last folder never stored (a fresh installation: the start drive's root) or gone since
    // gives way to the output folder.
    const bool laatsteBruikbaar = !LeesInstelling("Recent", "LastDir", "").empty() && platform::IsMap(LaatsteDir);
    const script::OpslaanAlsVoorstel voorstel = script::StelOpslaanAlsVoor(
        galerij_.ScriptPad(), Opties.OpslaanLaatste, uitvoer, laatsteBruikbaar ? LaatsteDir : uitvoer);
    BestandsKeuze keuze;
    keuze.titel = "Velmora - Script opslaan als";
    keuze.filter = ScriptFilter;
    keuze.startMap = voorstel.map;
    keuze.naam = voorstel.naam;
    keuze.extensie = "vms";
    const std::string pad = Dialoogdienst().Opslaan(keuze);
    if (pad.empty()) return;  // cancelled: nothing is written

    if (!SchrijfScriptNaar(pad, "Fout bij opslaan als ")) return;
    ZetScriptTitel(pad);
    OnthoudScriptMap(pad);
    galerij_.ZetScriptPad(pad);
    ZetLaatsteScript(pad);
    ui->mnuBestandScriptOpslaan->setEnabled(true);
}

void frmVelmora::mnuBestandScriptOpslaan_Click() {
    const std::string pad = galerij_.ScriptPad();
    if (pad.empty()) return;  // only a script that has a name is saved under it
    if (SchrijfScriptNaar(pad, "Fout bij opslaan ")) ZetLaatsteScript(pad);
}

// The controls as a script, written to the file; a failure is shown as the warning that starts
// with foutBegin + the path. The last script in the settings follows every save, also a failed one.
bool frmVelmora::SchrijfScriptNaar(const std::string& pad, const std::string& foutBegin) {
    {
        Zandloper z;
        SchrijfScript();
        // A text that could not be built is not written: the previous file stays as it was.
        if (!ScriptRegels.IsFout()) common::SchrijfBestand(pad, ScriptRegels);
        common::KopieerLijst(ScriptRegels, ScriptKopie);
        OnthoudRecentScript(pad);  // "Recent"/"ScriptFile" names it, the others move down
    }
    if (!ScriptRegels.IsFout()) return true;
    ToonRecenteScripts();
    Waarschuw(foutBegin + platform::PadVoorMens(pad) + CrLf + ScriptRegels[0].substr(1));
    return false;
}

bool frmVelmora::VraagOpslaan(const std::string& reden) {
    // A caption being typed is stored first: closing by the window's close button gives the
    // caption field no leave of its own.
    if (Stap == 2 && ui->txtBijschrift->hasFocus()) txtBijschrift_LostFocus();
    std::string woord;
    bool gewijzigd;
    if (!galerij_.ScriptPad().empty()) {
        woord = "gewijzigde";
        SchrijfScript();
        gewijzigd = script::IsGewijzigd(ScriptRegels, ScriptKopie);
    } else {
        woord = "nieuw ingevoerde";
        gewijzigd = ui->mnuBestandScriptOpslaanAls->isEnabled();
    }
    if (!gewijzigd) return true;
    if (!VraagJa("Wilt u de " + woord + " gegevens opslaan" + std::string(CrLf) + reden + "?")) return true;
    // A save that fails or is cancelled keeps the data: the caller does not go on.
    if (!galerij_.ScriptPad().empty()) {
        mnuBestandScriptOpslaan_Click();
        return !ScriptRegels.IsFout();
    }
    mnuBestandScriptOpslaanAls_Click();
    return !galerij_.ScriptPad().empty() && !ScriptRegels.IsFout();
}

// ---- the controls as a script and back --------------------------------------------------------

script::GalerijScript frmVelmora::InstellingenUitVelden() const {
    script::GalerijScript g;
    g.InvoerDir = MapVanVeld(ui->txtInvoerDir);
    g.UitvoerDir = MapVanVeld(ui->txtUitvoerDir);
    g.Titel = A(ui->txtTitel->text());
    g.Subtitel = A(ui->txtSubtitel->text());
    g.Datum = A(ui->txtDatum->text());
    g.Beschrijving = NaarRecordRegels(ui->txtBeschrijving->toPlainText());
    g.Thumbnails = ui->chkThumbnails->isChecked();
    g.Sjabloon = A(ui->cboSjabloon->currentText());
    g.AantalFotosPerPagina = A(ui->txtAantalFotosPerPagina->text());
    g.Presentatie = ui->cboPresentatie->currentIndex();
    g.PositieFotos = ui->cboPositieFotos->currentIndex();
    g.PositieBijschriften = ui->cboPositieBijschriften->currentIndex();
    g.FotosZonderBijschrift = ui->cboFotosZonderBijschrift->currentIndex();
    g.LetterTypeTitels = ui->cboLetterTypeTitels->currentIndex();
    g.LetterTypeBijschriften = ui->cboLetterTypeBijschriften->currentIndex();
    g.LetterGrootteBijschriften = ui->cboLetterGrootteBijschriften->currentIndex();
    g.LetterStijlBijschriften = ui->cboLetterStijlBijschriften->currentIndex();
    g.KleurTekstOpAchtergrond = TekstKleur(ui->lblKleurVoorbeeld01);
    g.KleurAchtergrond = AchtergrondKleur(ui->lblKleurVoorbeeld01);
    g.KleurTekstInKader = TekstKleur(ui->lblKleurVoorbeeld02);
    g.KleurKader = AchtergrondKleur(ui->lblKleurVoorbeeld02);
    return g;
}

void frmVelmora::SchrijfScript() {
    // The settings as the controls hold them; the photos and captions are the model's own.
    galerij_.ZetInstellingen(InstellingenUitVelden());
    try {
        ScriptRegels = script::MaakScriptTekst(galerij_.Script());
    } catch (const platform::VbFout& e) {
        ScriptRegels = common::RegelLijst(script::ScriptCapaciteit);
        ScriptRegels[0] = e.SlotTekst();
    }
}

void frmVelmora::LeesScript() {
    // 1-2. The folder leave handlers leave the focus alone while a script is read.
    ScriptLaden = true;
    const script::GalerijScript g = script::LeesScriptTekst(ScriptRegels, app::Publics().StartStation);
    const std::optional<std::string> fotoMap = LeesScriptMappen(g);  // 3-5
    LeesScriptTeksten(g);                                             // 6
    LeesScriptFotos(g, fotoMap);                                      // 7-12
    LeesScriptInstellingen(g);                                        // 13-16
    ZetScriptFocus();                                                 // 17
    // The model holds the settings as the controls now show them, and the script's encoding.
    galerij_.ZetInstellingen(InstellingenUitVelden());
    galerij_.ZetCodering(g.Codering);
    // 18.
    ScriptLaden = false;
}

std::optional<std::string> frmVelmora::LeesScriptMappen(const script::GalerijScript& g) {
    // 3. The script's input folder counts as accepted: its text equals the previous value.
    ZetMapVeld(ui->txtInvoerDir, g.InvoerDir);
    {
        QPalette p = ui->txtInvoerDir->palette();
        p.setColor(QPalette::Text, KleurNormaal);
        ui->txtInvoerDir->setPalette(p);
    }
    OudeInvoerDir = MapVanVeld(ui->txtInvoerDir);
    InvoerDirOK = true;
    txtInvoerDir_LostFocus();

    // 4. The output folder is checked.
    OudeUitvoerDir.clear();
    ZetMapVeld(ui->txtUitvoerDir, g.UitvoerDir);
    txtUitvoerDir_LostFocus();

    // 5. Photos in the output folder? Then the photos of the list lie in that folder.
    if (!UitvoerDirOK) return std::nullopt;
    const std::string uitvoer = MapVanVeld(ui->txtUitvoerDir);
    if (app::HeeftFotos(uitvoer)) return common::ZonderBackslash(uitvoer);
    Informeer("Uitvoerdirectory " + platform::PadVoorMens(uitvoer) + CrLf + "bevat (nog) geen fotobestanden (*.JPG).");
    OudeInvoerDir.clear();
    txtInvoerDir_LostFocus();  // now the input folder is checked
    return std::nullopt;
}

void frmVelmora::LeesScriptTeksten(const script::GalerijScript& g) {
    ui->txtTitel->setText(Q(g.Titel));
    ui->txtSubtitel->setText(Q(g.Subtitel));
    ui->txtDatum->setText(Q(g.Datum));
    ui->txtBeschrijving->setPlainText(NaarVeldRegels(g.Beschrijving));
    ui->chkThumbnails->setChecked(g.Thumbnails);
}

void frmVelmora::LeesScriptFotos(const script::GalerijScript& g, const std::optional<std::string>& fotoMap) {
    // 7-8. The list starts empty; without photos in the output folder it stays so.
    int inScript = 0, gevonden = 0;
    std::vector<script::ScriptFoto> fotos;
    if (!fotoMap) {
        // 9. Only whether captions would be lost by saving the script again.
        if (g.BijschriftenInScript)
            Waarschuw(std::string("De fotobijschriften die dit nu script bevat,") + CrLf +
                      "gaan verloren indien u dit script nogmaals opslaat.");
    } else {
        // 10. The photos still in the output folder, in script order.
        script::GevondenFotos f = script::ZoekScriptFotos(g.Fotos, MapVanVeld(ui->txtUitvoerDir));
        inScript = f.inScript;
        gevonden = static_cast<int>(f.fotos.size());
        fotos = std::move(f.fotos);
    }
    galerij_.Vervang(fotoMap.value_or(galerij_.FotoMap()), std::move(fotos));
    ToonFotolijst();

    // 11.
    if (galerij_.Aantal() > 0) {
        galerij_.Selecteer(0);
        ui->lstFotos->setCurrentRow(0);
        ZetAantalFotos();
        ControleerToevoegen();
    }

    // 12.
    if (inScript >= 1 && inScript > gevonden)
        Waarschuw("Van de " + std::to_string(inScript) + " foto's in het script zijn nog slechts " +
                  std::to_string(gevonden) + CrLf + "fotobestanden aanwezig in de uitvoerdirectory." + CrLf + CrLf +
                  "De ontbrekende foto's zijn verwijderd uit de velmora.");
}

void frmVelmora::LeesScriptInstellingen(const script::GalerijScript& g) {
    // 13. The template set, by its exact name. With no sets at all there is nothing to choose
    // (the first activation already said so).
    if (!g.Sjabloon.empty() && ui->cboSjabloon->count() > 0) {
        const int index = ui->cboSjabloon->findText(Q(g.Sjabloon), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            ui->cboSjabloon->setCurrentIndex(index);
        } else {
            Waarschuw("Het gebruikte sjabloon '" + g.Sjabloon + "' is niet (meer) aanwezig" + CrLf + "onder directory " +
                      platform::PadVoorMens(SjabloonDir) + "." + CrLf + "Het eerste sjabloon zal worden gebruikt.");
            ui->cboSjabloon->setCurrentIndex(0);
        }
    }

    // 14. As stored; the field's change handler runs.
    ui->txtAantalFotosPerPagina->setText(Q(g.AantalFotosPerPagina));

    // 15. A list index outside its list selects entry 0.
    const std::pair<QComboBox*, int> keuzes[] = {
        {ui->cboPresentatie, g.Presentatie},
        {ui->cboPositieFotos, g.PositieFotos},
        {ui->cboPositieBijschriften, g.PositieBijschriften},
        {ui->cboFotosZonderBijschrift, g.FotosZonderBijschrift},
        {ui->cboLetterTypeTitels, g.LetterTypeTitels},
        {ui->cboLetterTypeBijschriften, g.LetterTypeBijschriften},
        {ui->cboLetterGrootteBijschriften, g.LetterGrootteBijschriften},
        {ui->cboLetterStijlBijschriften, g.LetterStijlBijschriften},
    };
    for (const auto& [cbo, index] : keuzes) cbo->setCurrentIndex(script::KeuzeIndex(index, cbo->count()));

    // 16. Colours.
    ZetTekstKleur(ui->lblKleurVoorbeeld01, g.KleurTekstOpAchtergrond);
    ZetAchtergrondKleur(ui->lblKleurVoorbeeld01, g.KleurAchtergrond);
    ZetTekstKleur(ui->lblKleurVoorbeeld02, g.KleurTekstInKader);
    ZetAchtergrondKleur(ui->lblKleurVoorbeeld02, g.KleurKader);
}

void frmVelmora::ZetScriptFocus() {
    if (InvoerDirOK && UitvoerDirOK) {
        if (ui->txtTitel->text().isEmpty())
            ui->txtTitel->setFocus();
        else if (ui->cmdVolgende->isEnabled())
            ui->cmdVolgende->setFocus();
    } else if (InvoerDirOK) {
        ui->txtUitvoerDir->setFocus();
    } else {
        ui->txtInvoerDir->setFocus();
    }
}

}  // namespace velmora::ui
