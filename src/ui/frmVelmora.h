// The main window: a three-step wizard whose controls hold the gallery being edited. One class;
// its handlers are split over one source file per area (see the sections below).
#pragma once
#include <QColor>
#include <QIcon>
#include <QMainWindow>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Fotoinfo.h"
#include "app/Galerij.h"
#include "common/RegelLijst.h"
#include "ui/Fotolijst.h"
#include "ui/Opties.h"

namespace Ui { class frmVelmora; }
namespace velmora::app { class Voorbeeldvoorraad; class Voorbeeldgalerij; }
class QLockFile;
class QTimer;

namespace velmora::ui {

class Fotoplaatjes;

// Tests: the folder that holds the lock against a second running instance.
void ZetExemplaarMap(const QString& map);

class frmVelmora : public QMainWindow {
    Q_OBJECT
public:
    explicit frmVelmora(QWidget* parent = nullptr);
    ~frmVelmora() override;

    // The gallery being edited: the photos with their captions, the selected photo, the script.
    const app::Galerij& Galerij() const { return galerij_; }
    // The full path of the photo the preview shows; "" while no photo is selected.
    const std::string& GetoondeFoto() const { return LaatsteFoto; }
    // Whether the folder checks accepted the input and the output folder (the rule of "Volgende").
    bool InvoerMapGoed() const { return InvoerDirOK; }
    bool UitvoerMapGoed() const { return UitvoerDirOK; }
    // Tests: waits until the previews being made ahead are made.
    void WachtOpVoorbeelden();
    // Tests and benchmarks: waits until the photo list's pictures wanted are made and shown.
    void WachtOpPlaatjes();
    // The command line handed to the first activation (quotes allowed); "" when none.
    void ZetOpdrachtregel(const std::string& regel) { Opdrachtregel = regel; }

    // ---- What the tests call directly: the first activation, the steps and procedures of the
    // handlers that a test sets up or checks on its own, and rotating without an engine for it.
    void Form_Activate();
    void ZetStap(int stap);  // applies the step table and the help menu caption
    void ToonResultaat(bool fout, bool afgebroken, int onleesbaar = 0);  // the questions after a run
    void ControleerToevoegen();  // "Foto toevoegen" while the list is below MaximumAantal
    void LeesFotolijst();
    void LaadScript(const std::string& pad);
    // Offers to save changed or new data; false when the user wanted it saved and the save failed
    // or was cancelled (the caller then does not go on).
    bool VraagOpslaan(const std::string& reden);
    void mnuBewerkenFotoRoterenRechts_Click();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;
    bool event(QEvent* ev) override;

private:
    // ---- The focus and key events of the fields (the event filter calls them).
    void txtInvoerDir_GotFocus();
    void txtInvoerDir_LostFocus();
    void txtUitvoerDir_GotFocus();
    void txtUitvoerDir_LostFocus();
    void Check_OmhoogOmlaag();
    void txtBijschrift_LostFocus();
    bool txtBijschrift_KeyDown(int toets, int shift);  // true: the key was consumed
    void txtBijschrift_KeyPress(int& teken);            // sets teken to 0 to refuse the key
    std::string LaatsteScript() const;
    void txtAantalFotosPerPagina_GotFocus();

    // ==== Window and steps: frmVelmora.cpp
    void Form_Load();
    // The load handler's steps: the window fields (1-4), the colour samples (5), the menus (9-10),
    // the emptied controls (11-12), the template list (13) and the fixed lists (14).
    void LaadVensterVelden();
    void LaadKleurvoorbeelden();
    void LaadMenus();
    void LaadLegeVelden();
    void LaadSjablonen();
    void LaadKeuzelijsten();
    bool Form_Unload();  // false: the closing is cancelled
    void cmdVorige_Click();
    void cmdVolgende_Click();
    void cmdVoltooien_Click();
    void mnuBestandAfsluiten_Click();
    void mnuBestandPubliceren_Click();  // the saved gallery to a folder or server (frmPubliceren.h)
    void mnuHelpInfo_Click();
    void OpenResultaat(const std::string& adres);     // the gallery in the browser
    void ToonLogbestand(const std::string& log);      // the log in the desktop's text viewer

    // ==== Folders: frmVelmoraMappen.cpp
    void VerbindMappen();
    bool FilterMappen(QObject* obj, QEvent* ev);
    void ControleerVolgende();   // the Next button and the two save items
    void VerwerkNieuweInvoerDir();
    void VerwerkNieuweUitvoerDir();
    void txtTitel_Change();
    void txtInvoerDir_Change();
    void txtUitvoerDir_Change();
    void cmdInvoer_Click();
    void cmdUitvoer_Click();

    // ==== Photos: frmVelmoraFotos.cpp
    void VerbindFotos();
    bool FilterFotos(QObject* obj, QEvent* ev);
    void KopieerFotos(bool& verder);
    void HernoemFotos(bool& verder);
    // Removes the selected photo from the gallery without asking; ongedaanMogelijk: the removal
    // can be undone.
    void VerwijderFoto(bool ongedaanMogelijk = false);
    void lstFotos_Click();  // runs on every change of the selected photo, also one made by code
    void lstFotos_GotFocus();
    void cmdFotoOmhoog_Click();
    void cmdFotoOmlaag_Click();
    // After a move from position van to naar: both entries shown anew, the moved photo selected.
    void VerplaatstNaar(int van, int naar);
    void txtBijschrift_GotFocus();
    void ZetAantalFotos();    // lblAantalFotos: the number of photos + " foto('s)"
    // lstFotos shows the model's photos again, nothing selected (the preview is then out of date).
    void ToonFotolijst();
    // Photo p selected while its file is missing: "Bestand ontbreekt" in the preview.
    void ToonOntbrekendeFoto(int p);
    // The preview of photo p (at pad) in the preview's present size: made ahead, else now.
    void ToonVoorbeeld(int p, const std::string& pad, std::int64_t grootte, std::int64_t gewijzigd);
    // The preview made again for the preview's new size, once the window has stopped resizing.
    void PasVoorbeeldAan();
    // Entry p of the list shows its photo's caption mark and, once made, its picture.
    void ZetFotoItem(int p);
    // The pictures wanted: the entries in view first, then the others.
    void VraagPlaatjes();
    void PlaatjeGemaakt(const QString& pad, const QImage& plaatje);
    // A photo dragged within the list, and JPEG files dropped on it.
    void lstFotos_Verplaatst(int van, int naar);
    void lstFotos_BestandenGevallen(const std::vector<std::string>& paden);
    // After the order changed as a whole (sort, undo): the list shown anew, photo p selected.
    void ToonNieuweVolgorde(int p);

    // ==== Scripts: frmVelmoraScript.cpp
    void VerbindScript();
    void mnuBestandScriptOpenen_Click();
    void mnuBestandLaatste_Click();
    void mnuBestandScriptOpslaan_Click();
    void mnuBestandScriptOpslaanAls_Click();
    bool SchrijfScriptNaar(const std::string& pad, const std::string& foutBegin);
    void BereidSjablonenVoor();  // the template preparation at the first activation
    // The script text of the controls into ScriptRegels (an error text in slot 0 when the gallery
    // does not fit in a script), and the controls from the script just read into ScriptRegels.
    void SchrijfScript();
    void LeesScript();
    // The settings of the controls as a script record (no photos).
    script::GalerijScript InstellingenUitVelden() const;
    // The reader's steps: the folders (3-5; the folder of the photos when the output folder
    // holds any), the texts (6), the photos (7-12), the page settings (13-16), the focus (17).
    std::optional<std::string> LeesScriptMappen(const script::GalerijScript& g);
    void LeesScriptTeksten(const script::GalerijScript& g);
    void LeesScriptFotos(const script::GalerijScript& g, const std::optional<std::string>& fotoMap);
    void LeesScriptInstellingen(const script::GalerijScript& g);
    void ZetScriptFocus();
    // The caption "Velmora - <path>", and the last script folder remembered for a script's path.
    void ZetScriptTitel(const std::string& pad);
    void OnthoudScriptMap(const std::string& pad);
    // The caption of mnuBestandLaatste: the path shown as is (a "&" is no mnemonic there).
    void ZetLaatsteScript(const std::string& pad);
    // The other recent scripts of the store as the items after mnuBestandLaatste; a save puts its
    // script first in the store.
    void ToonRecenteScripts();
    void OnthoudRecentScript(const std::string& pad);
    void mnuBestandRecent_Click(int i);

    // ==== Page settings: frmVelmoraInstellingen.cpp
    void VerbindInstellingen();
    bool FilterInstellingen(QObject* obj, QEvent* ev);
    void txtAantalFotosPerPagina_LostFocus();
    void txtAantalFotosPerPagina_KeyPress(int& tekenCode);  // sets the code to 0 to refuse the key
    void txtAantalFotosPerPagina_Change();
    void cmdKleurGebruik_Click();
    void mnuKleurGebruikTekstOpAchtergrond_Click();
    void mnuKleurGebruikAchtergrond_Click();
    void mnuKleurGebruikTekstInKader_Click();
    void mnuKleurGebruikKader_Click();
    // The gallery as the controls hold it, generated into the preview folder and opened in the
    // browser; the output folder, the script and its log stay as they are.
    void cmdVoorbeeld_Click();
    // Asks a colour for the text (tekst) or back colour of a sample; refused with the warning
    // when it equals the sample's other colour.
    void KiesKleur(QWidget* voorbeeld, bool tekst, const std::string& titel, const std::string& waarschuwing);

    // ==== Edit commands: frmVelmoraBewerken.cpp
    void VerbindBewerken();
    void mnuBewerkenFotoToevoegen_Click();
    // What adding does with files chosen or dropped (full paths): each copied in, or refused
    // with the duplicate warning or the replace question, up to the largest number of photos.
    void VoegFotosToe(const std::vector<std::string>& gekozen);
    void mnuBewerkenOngedaanMaken_Click();
    void mnuBewerkenSorterenOpnamedatum_Click();
    void mnuBewerkenSorterenNaam_Click();
    void mnuBewerkenBijschriftenUitFotos_Click();
    void ZetOngedaanMaken();  // "Ongedaan maken" enabled while there is something to undo
    void mnuBewerkenFotoVerwijderenGalerij_Click();
    void mnuBewerkenFotoVerwijderenTotaal_Click();
    void mnuBewerkenFotoRoterenLinks_Click();
    void mnuBewerkenFotoVerkleinen_Click();
    void mnuBewerkenFotoExternBewerken_Click();
    void mnuBewerkenFotoVernieuwen_Click();
    void RoteerFoto(const std::string& richting);  // "linksom" or "rechtsom"
    // The full path of the selected photo; "" when none is selected or its name is not plain.
    std::string GeselecteerdeFoto() const;

    // ==== Help and options: frmVelmoraHelp.cpp
    void VerbindHelp();
    void ToonHelppagina(const std::string& pagina);
    void mnuHelpVelmoraHelp_Click();
    void mnuHelpStap_Click();
    void mnuHelpSjablonen_Click();
    void mnuExtraOpties_Click();

    std::unique_ptr<Ui::frmVelmora> ui;
    std::vector<QAction*> mnuBestandRecent;  // "mnuBestandRecent2" .. "mnuBestandRecent8"
    app::Galerij galerij_;

    // ---- the window's fields
    // The command line handed to the first activation (quotes allowed); "" when none.
    std::string Opdrachtregel;

    bool EersteActivering = true;
    int Stap = 1;
    std::string WindowsVersie;
    bool IJLGevonden = false;
    int TitelLengte = 7;
    bool ScriptLaden = false, InvoerDirOK = false, UitvoerDirOK = false, LijstBladeren = false;
    QColor KleurNormaal, KleurFout, KleurInfoNormaal, KleurInfoGroot;
    int FotoBreedte = 0, FotoHoogte = 0;  // the preview box, from the load handler
    std::string SjabloonDir;
    std::string LaatsteDir;
    std::string OudeInvoerDir, OudeUitvoerDir;
    common::RegelLijst ScriptRegels{1024}, ScriptKopie{1024};
    OptiesRecord Opties;
    std::string txtDDE;
    // The input folder last accepted: an output folder that is this folder is never offered for
    // emptying, whatever the field held when it got the focus.
    std::string GeaccepteerdeInvoerDir;
    std::string LaatsteFoto;    // full path of the photo the preview shows ("" after no selection)
    app::Voorbeeldmaat Voorbeeld;  // the preview size last applied
    std::shared_ptr<app::Voorbeeldvoorraad> Voorraad;  // the neighbours' previews, made ahead
    std::shared_ptr<app::Voorbeeldgalerij> Voorbeeldgalerij_;  // the preview gallery, once made
    std::unique_ptr<Fotoplaatjes> Plaatjes;            // the list's pictures, made on worker threads
    std::map<QString, QIcon> PlaatjeVan;               // the pictures made, by the photo's path
    QTimer* VoorbeeldTimer = nullptr;                  // the preview remade after resizing
    std::string LaatsteFotoDir;  // the folder the add dialog opens in
    bool UitvoerWegGemeld = false;  // the missing output folder was said (once, until it is back)

    bool NogEenExemplaar();
    std::unique_ptr<QLockFile> exemplaarSlot_;
    bool sluitZonderVragen_ = false;
    bool eersteToonGepland_ = false;
};

}  // namespace velmora::ui
