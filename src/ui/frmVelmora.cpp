// The main window as a whole: loading, the first activation, the step machine, "Voltooien" and closing.
#include "ui/MapVeld.h"
#include "ui/frmVelmora.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "app/Fotovoorbereiding.h"
#include "app/Publics.h"
#include "common/Functies.h"
#include "generator/Sjabloon.h"
#include "common/Browser.h"
#include "imaging/Enginekeuze.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "platform/Namen.h"
#include "platform/Systeem.h"
#include "platform/Tekst.h"
#include "script/Script.h"
#include "ui/Afbeelding.h"
#include "ui/Berichten.h"
#include "ui/Dialogen.h"
#include "ui/Fotoplaatjes.h"
#include "ui/Gebruikersinstellingen.h"
#include "ui/Kleuren.h"
#include "ui/Plaats.h"
#include "ui/frmPubliceren.h"
#include "ui/QtTekst.h"
#include "ui/TypLimiet.h"
#include "ui/Zandloper.h"
#include "ui/frmAbout.h"
#include "ui/frmVoortgang.h"
#include "ui_frmVelmora.h"

namespace velmora::ui {

using platform::Antwoord;
using platform::Pictogram;

namespace {

QString exemplaarMap;  // tests: a folder of their own for the instance lock


}  // namespace

// Has effect only before the first lock is taken: NogEenExemplaar reads the folder while it holds
// no lock and returns early afterwards. An empty map gives the default folder again.
void ZetExemplaarMap(const QString& map) { exemplaarMap = map; }

frmVelmora::frmVelmora(QWidget* parent) : QMainWindow(parent), ui(new Ui::frmVelmora) {
    ui->setupUi(this);
    setWindowIcon(ProgrammaIcoon());
    ZetDialoogEigenaar(this);

    // One event filter for the controls; each area takes the events of its own controls.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QListWidget*>(w) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w))
            w->installEventFilter(this);
    }

    connect(ui->cmdVorige, &QPushButton::clicked, this, [this] { cmdVorige_Click(); });
    connect(ui->cmdVolgende, &QPushButton::clicked, this, [this] { cmdVolgende_Click(); });
    connect(ui->cmdVoltooien, &QPushButton::clicked, this, [this] { cmdVoltooien_Click(); });
    connect(ui->mnuBestandAfsluiten, &QAction::triggered, this, [this] { mnuBestandAfsluiten_Click(); });
    connect(ui->mnuBestandPubliceren, &QAction::triggered, this, [this] { mnuBestandPubliceren_Click(); });
    connect(ui->mnuHelpInfo, &QAction::triggered, this, [this] { mnuHelpInfo_Click(); });

    VerbindMappen();
    VerbindFotos();
    VerbindScript();
    VerbindInstellingen();
    VerbindBewerken();
    VerbindHelp();

    Form_Load();
}

frmVelmora::~frmVelmora() = default;

// The first area that returns true consumes the event: later areas and the control itself do not
// get it. An event that no area claims goes to the base class.
bool frmVelmora::eventFilter(QObject* obj, QEvent* ev) {
    if (FilterMappen(obj, ev)) return true;
    if (FilterFotos(obj, ev)) return true;
    if (FilterInstellingen(obj, ev)) return true;
    return QMainWindow::eventFilter(obj, ev);
}

// The base class handles the event first and its answer is kept in r, because Form_Activate may
// show dialogs or close the window. Form_Activate runs at every activation and decides itself what
// is still to be done.
bool frmVelmora::event(QEvent* ev) {
    const bool r = QMainWindow::event(ev);
    if (ev->type() == QEvent::WindowActivate) Form_Activate();
    // The first activation's work also runs once the window is first shown and painted: a desktop
    // may show a new window without activating it (focus-stealing prevention, no window manager),
    // and the script named on the command line must open all the same.
    if (ev->type() == QEvent::Show && EersteActivering && !eersteToonGepland_) {
        // Set before the timer is queued, so a second Show event cannot queue another. The zero
        // timer fires once control is back in the event loop; the lambda tests EersteActivering
        // again because a normal activation may have come first.
        eersteToonGepland_ = true;
        QTimer::singleShot(0, this, [this] {
            if (EersteActivering) Form_Activate();
        });
    }
    return r;
}

void frmVelmora::Form_Load() {
    LaadVensterVelden();    // 1-4
    LaadKleurvoorbeelden();  // 5
    // 6.
    ZetTypLimiet(ui->txtAantalFotosPerPagina, 3);
    ui->lblAantalFotosPerPagina2->clear();
    // 7.
    LaatsteDir = LeesInstelling("Recent", "LastDir", app::Publics().StartStation);
    galerij_.ZetScriptPad("");
    LeesOpties(Opties);
    // 8. Step 1 shown; the three frames share one place.
    ui->stpStappen->setCurrentIndex(0);
    LaadMenus();        // 9-10
    LaadLegeVelden();   // 11-12
    LaadSjablonen();    // 13
    LaadKeuzelijsten();  // 14
    ZetStap(1);
    ui->cmdVolgende->setEnabled(false);  // at first governed by the folder checks
}

void frmVelmora::LaadVensterVelden() {
    // 1. Centred on the screen, in the size it was last closed with (within the screen).
    const int breedte = std::atoi(LeesInstelling("Venster", "Breedte", "0").c_str());
    const int hoogte = std::atoi(LeesInstelling("Venster", "Hoogte", "0").c_str());
    if (breedte > 0 && hoogte > 0) {
        QSize maat(breedte, hoogte);
        if (const QScreen* scherm = screen()) maat = maat.boundedTo(scherm->availableGeometry().size());
        resize(maat.expandedTo(minimumSizeHint()));
    }
    Centreer(this);
    // 2-3. The image engine follows the system; the marker file selects GDI+.
    WindowsVersie = imaging::VensterWindowsVersie();
    IJLGevonden = common::IJLAanwezig();
    EersteActivering = true;
    Stap = 1;
    TitelLengte = int(A(windowTitle()).size());
    // 4.
    ScriptLaden = InvoerDirOK = UitvoerDirOK = LijstBladeren = false;
    KleurNormaal = ui->txtInvoerDir->palette().color(QPalette::Text);
    KleurInfoNormaal = ui->lblFotoInfo->palette().color(QPalette::WindowText);
    KleurFout = KleurInfoGroot = NaarQKleur(255);
    FotoBreedte = ui->imgFoto->minimumWidth();
    FotoHoogte = ui->imgFoto->minimumHeight();
}

void frmVelmora::LaadKleurvoorbeelden() {
    // The built-in colours, then the installation defaults where set.
    const auto& pub = app::Publics();
    ZetTekstKleur(ui->lblKleurVoorbeeld01, 0);
    ZetAchtergrondKleur(ui->lblKleurVoorbeeld01, 16777215);
    ZetTekstKleur(ui->lblKleurVoorbeeld02, 0);
    ZetAchtergrondKleur(ui->lblKleurVoorbeeld02, 13421772);
    ZetTekstKleur(ui->lblKleurVoorbeeld01,
                  generator::HTMLNaarKleur(pub.StdKleurTekstOpAchtergrond, TekstKleur(ui->lblKleurVoorbeeld01)));
    ZetAchtergrondKleur(ui->lblKleurVoorbeeld01,
                        generator::HTMLNaarKleur(pub.StdKleurAchtergrond, AchtergrondKleur(ui->lblKleurVoorbeeld01)));
    ZetTekstKleur(ui->lblKleurVoorbeeld02,
                  generator::HTMLNaarKleur(pub.StdKleurTekstInKader, TekstKleur(ui->lblKleurVoorbeeld02)));
    ZetAchtergrondKleur(ui->lblKleurVoorbeeld02,
                        generator::HTMLNaarKleur(pub.StdKleurKader, AchtergrondKleur(ui->lblKleurVoorbeeld02)));
}

void frmVelmora::LaadMenus() {
    // 9. The "Bestand" menu and the last script.
    ui->mnuBestandScriptOpenen->setEnabled(true);
    ui->mnuBestandScriptOpslaan->setEnabled(false);
    ui->mnuBestandScriptOpslaanAls->setEnabled(false);
    ui->mnuBestandLaatste->setVisible(false);
    ui->mnuBestandScheiding3->setVisible(false);
    const std::string laatste = LeesInstelling("Recent", "ScriptFile", "");
    if (laatste.size() > 5 && platform::IsBestand(laatste)) {
        ZetLaatsteScript(laatste);
        ui->mnuBestandLaatste->setVisible(true);
        ui->mnuBestandScheiding3->setVisible(true);
    }
    ToonRecenteScripts();

    // 10. "Bewerken" and the commands the engine and the installation allow.
    const auto& pub = app::Publics();
    const bool gdi = imaging::GebruiktGDI(WindowsVersie);
    ui->mnuBewerken->menuAction()->setEnabled(false);
    ui->mnuBewerkenFotoRoterenLinks->setEnabled(gdi || IJLGevonden);
    ui->mnuBewerkenFotoRoterenRechts->setEnabled(gdi || IJLGevonden);
    ui->mnuBewerkenFotoVerkleinen->setEnabled(gdi && pub.Verkleinen);
    ui->mnuBewerkenFotoExternBewerken->setEnabled(!Opties.FotoProgramma.empty() && pub.ExternBewerken);
    ui->mnuBewerkenFotoVernieuwen->setEnabled(false);
}

void frmVelmora::LaadLegeVelden() {
    // 11. The captions are the model's (no hidden list); the photo list stands as high as the preview.
    ui->lstFotos->setMinimumHeight(FotoHoogte);

    // 12.
    ui->cmdVorige->setEnabled(false);
    ui->cmdVolgende->setEnabled(false);
    ui->cmdVoltooien->setEnabled(false);
    ui->cmdFotoOmhoog->setEnabled(false);
    ui->cmdFotoOmlaag->setEnabled(false);
    for (QLineEdit* veld : {ui->txtInvoerDir, ui->txtUitvoerDir, ui->txtTitel, ui->txtSubtitel, ui->txtDatum})
        veld->clear();
    ui->txtBeschrijving->clear();
    ui->txtBijschrift->clear();
    ui->lblAantalFotos->clear();
    ui->lblFotoInfo->clear();
    ZetTypLimiet(ui->txtBeschrijving, 2048);
    ui->txtAantalFotosPerPagina->setText("1");
}

void frmVelmora::LaadSjablonen() {
    // The subfolders of the template root.
    ui->cboSjabloon->clear();
    SjabloonDir = common::ZonderBackslash(app::Publics().SjabloonLocatie);
    if (!platform::IsMap(SjabloonDir)) return;
    for (const std::string& naam : platform::Lijst(common::MetBackslash(SjabloonDir) + "*.*", platform::Soort::Mappen)) {
        if (naam.empty() || naam[0] == '.' || platform::GelijkZonderCase(naam, "backup")) continue;
        ui->cboSjabloon->addItem(Q(naam));
    }
    if (ui->cboSjabloon->count() > 0) ui->cboSjabloon->setCurrentIndex(0);
}

void frmVelmora::LaadKeuzelijsten() {
    auto vul = [](QComboBox* cbo, const auto& items, int keuze) {
        cbo->clear();
        for (std::string_view item : items) cbo->addItem(Q(std::string(item)));
        cbo->setCurrentIndex(keuze);
    };
    namespace lijst = script::keuzelijst;
    vul(ui->cboPresentatie, lijst::Presentatie, 0);
    vul(ui->cboPositieFotos, lijst::PositieFotos, 0);
    vul(ui->cboPositieBijschriften, lijst::PositieBijschriften, 0);
    vul(ui->cboFotosZonderBijschrift, lijst::FotosZonderBijschrift, 0);
    vul(ui->cboLetterTypeTitels, lijst::LetterType, 0);
    vul(ui->cboLetterTypeBijschriften, lijst::LetterType, 0);
    vul(ui->cboLetterGrootteBijschriften, lijst::LetterGrootte, 1);
    vul(ui->cboLetterStijlBijschriften, lijst::LetterStijl, 0);
}

// True when the lock cannot be obtained, which is taken as another running instance. The first
// success keeps the lock in exemplaarSlot_ for the life of the window, so later calls return false
// at once. Without that test this instance would find its own lock file and report itself.
bool frmVelmora::NogEenExemplaar() {
    if (exemplaarSlot_) return false;  // this instance holds the lock
    QString map = exemplaarMap;
    if (map.isEmpty()) map = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The runtime folder can be empty on some systems; the temporary folder then takes its place.
    // Instances exclude each other only when they arrive at the same folder.
    if (map.isEmpty()) map = QDir::tempPath();
    QDir().mkpath(map);
    auto slot = std::make_unique<QLockFile>(map + "/velmora.lock");
    // Zero means that a lock does not go stale through age alone. With the default limit, a second
    // instance could take over the lock of one that has been open for a long time.
    slot->setStaleLockTime(0);
    if (!slot->tryLock(0)) return true;
    exemplaarSlot_ = std::move(slot);
    return false;
}

void frmVelmora::Form_Activate() {
    if (NogEenExemplaar()) {
        MeldStop(ApplicatieTitel() + " is al gestart.");
        // An instance that may not start ends without asking anything.
        sluitZonderVragen_ = true;
        EersteActivering = false;
        close();
        return;
    }
    if (!EersteActivering) return;
    EersteActivering = false;
    if (ui->cboSjabloon->count() == 0) {
        Waarschuw("Geen sjablonen-directory in " + platform::PadVoorMens(SjabloonDir) + " gevonden." + CrLf +
                  "Het is daarom niet mogelijk om een velmora aan te maken.");
    } else {
        BereidSjablonenVoor();
    }
    std::string regel = Opdrachtregel;
    if (regel.size() > 7) {
        regel.erase(std::remove(regel.begin(), regel.end(), '"'), regel.end());
        regel = common::Trim(regel);
        const std::string staart = regel.size() >= 4 ? platform::KleineLetters(regel.substr(regel.size() - 4)) : regel;
        if (staart != ".vms") {
            Waarschuw("Bestand '" + platform::PadVoorMens(regel) + "' heeft onjuist type." + CrLf + "Het bestandstype moet '.vms' zijn.");
        } else if (platform::IsBestand(regel) && regel.size() - regel.find_last_of('\\') - 1 > 5) {
            // The file name without its folder, extension included ("a.vms" is too short).
            LaadScript(regel);
        }
    }
}

// Takes only 1, 2 or 3: the number is used unchecked as an index into frames. It sets what is
// shown and enabled but reads no data, so a caller that needs a fresh photo list calls
// LeesFotolijst itself.
void frmVelmora::ZetStap(int stap) {
    Stap = stap;
    QWidget* frames[] = {ui->fraAlgemeen, ui->fraFotobijschriften, ui->fraInstellingen};
    ui->stpStappen->setCurrentIndex(stap - 1);
    for (int i = 0; i < 3; ++i) frames[i]->setVisible(i == stap - 1);
    ui->cmdVorige->setEnabled(stap > 1);
    ui->cmdVolgende->setEnabled(stap < 3);
    ui->cmdVoltooien->setEnabled(stap == 3);
    ui->mnuBestandScriptOpenen->setEnabled(stap == 1);
    ui->mnuBestandLaatste->setEnabled(stap == 1);
    ui->mnuBewerken->menuAction()->setEnabled(stap == 2);
    // The cast is unchecked, so each entry of frames must be a QGroupBox. The "&" makes the first
    // letter of the title the mnemonic of the help item.
    const QString titel = static_cast<QGroupBox*>(frames[stap - 1])->title();
    ui->mnuHelpStap->setText("Stap &" + titel);
}

void frmVelmora::cmdVolgende_Click() {
    bool verder = true;
    if (Stap == 1) {
        const std::string invoer = MapVanVeld(ui->txtInvoerDir);
        const std::string uitvoer = MapVanVeld(ui->txtUitvoerDir);
        // A folder that takes no file is said now, not as a failure halfway through the copying.
        if (!platform::KanSchrijvenIn(common::ZonderBackslash(uitvoer))) {
            Waarschuw("Uitvoerdirectory " + platform::PadVoorMens(uitvoer) + " kan niet worden beschreven.");
            return;
        }
        // Photos whose names are no UTF-8 are said once here; no listing ever shows them.
        std::string ongeldig;
        for (const std::string& naam : platform::OngeldigeNamen(invoer, ".jpg"))
            ongeldig += (ongeldig.empty() ? std::string() : std::string(CrLf)) + platform::MeldingOngeldigeNaam(invoer, naam);
        if (!ongeldig.empty()) Waarschuw(ongeldig);
        std::vector<std::string> invoerNamen;
        try {
            invoerNamen = platform::Lijst(common::MetBackslash(invoer) + "*.jpg");
        } catch (const platform::VbFout&) {
            // a folder that cannot be listed holds no photos
        }
        const app::Voorbereiding v = app::Galerij::BepaalVoorbereiding(
            invoer, uitvoer, app::HeeftJpgBestanden(uitvoer), invoerNamen, app::Publics().MaximumAantal);
        if (!v.teVeel.empty()) Waarschuw(v.teVeel);
        if (v.vraagKopieren) {
            if (Vraag(v.vraag) == Antwoord::Ja)
                KopieerFotos(verder);
            else
                verder = false;
        }
        // The user's own photos are renamed in place only when the user agrees.
        if (v.hernoemen && !v.hernoemVraag.empty() && Vraag(v.hernoemVraag) != Antwoord::Ja) verder = false;
        if (v.hernoemen && verder) HernoemFotos(verder);
    }
    if (!verder) return;
    ZetStap(Stap + 1);
    LeesFotolijst();
}

// Has no lower limit of its own; it relies on ZetStap disabling the button in step 1.
void frmVelmora::cmdVorige_Click() { ZetStap(Stap - 1); }

void frmVelmora::cmdVoltooien_Click() {
    if (!galerij_.ScriptPad().empty()) {
        mnuBestandScriptOpslaan_Click();
        // A failed save has been reported; the run would read the previous file.
        if (ScriptRegels.IsFout()) return;
    } else {
        const std::string vraag = std::string("Om een nieuwe velmora aan te maken, moeten") + CrLf +
                                  "de ingevoerde gegevens eerst als script worden opgeslagen." + CrLf + CrLf +
                                  "Wilt u de gegevens nu opslaan?";
        if (Vraag(vraag) == Antwoord::Ja) mnuBestandScriptOpslaanAls_Click();
    }
    if (galerij_.ScriptPad().empty()) return;
    // Saved as it stands; without its output folder (a disk pulled) there is nothing to generate into.
    if (const std::string uitvoer = MapVanVeld(ui->txtUitvoerDir); !platform::IsMap(common::ZonderBackslash(uitvoer))) {
        Waarschuw("De uitvoerdirectory " + platform::PadVoorMens(uitvoer) + " bestaat niet (meer).");
        return;
    }

    // The run works on a worker thread; the progress dialog keeps the window painted and takes
    // all input until the run has ended.
    frmVoortgang voortgang(this);
    const generator::RunResultaat r = voortgang.Voer(galerij_.ScriptPad());
    ToonResultaat(r.fout, r.afgebroken, r.onleesbaar);
}

void frmVelmora::ToonResultaat(bool fout, bool afgebroken, int onleesbaar) {
    const auto& pub = app::Publics();
    if (afgebroken) {
        Informeer("Het aanmaken van de velmora is afgebroken.");
        return;
    }
    // Photos that could not be read are named first, whatever the run's end.
    const std::string letOp = onleesbaar > 0 ? generator::OnleesbaarMelding(onleesbaar) + CrLf : std::string();
    if (!fout) {
        const std::string klaar = letOp + "De velmora is aangemaakt." + CrLf + "Wilt u het resultaat nu bekijken?";
        if (common::IsHTMLType(pub.SjabloonType)) {
            if (Vraag(klaar) == Antwoord::Ja)
                OpenResultaat(common::MetBackslash(MapVanVeld(ui->txtUitvoerDir)) + "index" + pub.SjabloonType);
        } else {
            const std::string tekst = letOp + "De velmora is aangemaakt (bestandstype '" + pub.SjabloonType + "').";
            if (pub.SjabloonHostname.size() < 2) {
                Informeer(tekst);
            } else if (Vraag(tekst + CrLf + "Wilt u het resultaat nu bekijken?") == Antwoord::Ja) {
                OpenResultaat(common::MetSlash(pub.SjabloonHostname) + "index" + pub.SjabloonType);
            }
        }
        return;
    }
    const std::string vraag = letOp + "Fout tijdens aanmaken velmora." + CrLf + "Wilt u het logbestand bekijken?";
    if (Vraag(vraag, Pictogram::Uitroepteken) != Antwoord::Ja) return;
    ToonLogbestand(galerij_.LogPad());
}

void frmVelmora::ToonLogbestand(const std::string& log) {
    const auto host = platform::HostPad(log);
    if (host && QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(*host)))) return;
    Waarschuw("Het logbestand " + platform::PadVoorMens(log) + " kan niet worden geopend." + CrLf +
              "Open het bestand met een teksteditor om de fouten te bekijken.");
}

void frmVelmora::OpenResultaat(const std::string& adres) {
    common::StartBrowser(txtDDE, adres, Opties.IEDynamischAanroepen == 1);
}

// close() ends up in closeEvent, so the menu asks the same questions as the window's own close
// button.
void frmVelmora::mnuBestandAfsluiten_Click() { close(); }

void frmVelmora::mnuBestandPubliceren_Click() { PubliceerGalerij(galerij_.ScriptPad(), this); }

bool frmVelmora::Form_Unload() {
    // A save that failed or was cancelled keeps the window open, so nothing is lost.
    if (!VraagOpslaan("voordat u " + ApplicatieTitel() + " afsluit")) return false;
    // Asked only after the data has been dealt with, and only when the option is on. Any answer
    // other than Ja keeps the window open, though a save made just before stands.
    if (Opties.Controlevraag == 1 && Vraag("Wilt u " + ApplicatieTitel() + " afsluiten?") != Antwoord::Ja) return false;
    return true;
}

void frmVelmora::closeEvent(QCloseEvent* ev) {
    if (sluitZonderVragen_ || Form_Unload()) {
        // The size the user gave the window comes back at the next start.
        const QSize maat = isMaximized() || isFullScreen() ? normalGeometry().size() : size();
        if (!sluitZonderVragen_ && maat.isValid()) {
            SchrijfInstelling("Venster", "Breedte", std::to_string(maat.width()));
            SchrijfInstelling("Venster", "Hoogte", std::to_string(maat.height()));
        }
        ev->accept();
    } else
        ev->ignore();
}

void frmVelmora::mnuHelpInfo_Click() {
    frmAbout info(this);
    Dialoogdienst().Modaal(info);
}

}  // namespace velmora::ui
