// Test helpers of the window tests: scripted message boxes and dialogs, a temporary drive, a
// per-user store and instance lock of the test's own, and a loaded main window.
#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestHulp.h"
#include "app/Publics.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "ui/Dialogen.h"
#include "ui/Gebruikersinstellingen.h"
#include "ui/QtTekst.h"
#include "ui/frmVelmora.h"
#include "ui/frmVoortgang.h"

namespace velmora::ui::test {

// Message boxes answered from a queue; every box shown is recorded. A box that needs an answer
// (Yes/No, OK/Cancel) when the queue is empty fails the test and is answered No / Cancel.
class GescripteMeldingen {
public:
    std::vector<platform::Melding> getoond;
    std::deque<platform::Antwoord> antwoorden;

    platform::Antwoord operator()(const platform::Melding& m) {
        getoond.push_back(m);
        if (m.knoppen == platform::Knoppen::OK) return platform::Antwoord::OK;
        if (antwoorden.empty()) {
            ADD_FAILURE() << "unanswered question: " << m.tekst;
            return m.knoppen == platform::Knoppen::JaNee ? platform::Antwoord::Nee : platform::Antwoord::Annuleren;
        }
        auto a = antwoorden.front();
        antwoorden.pop_front();
        return a;
    }
    // The texts shown, in order.
    std::vector<std::string> Teksten() const {
        std::vector<std::string> t;
        for (const auto& m : getoond) t.push_back(m.tekst);
        return t;
    }
    std::string Laatste() const { return getoond.empty() ? "" : getoond.back().tekst; }
};

// Dialogs answered from queues. An unexpected dialog fails the test and is cancelled.
class GescripteDialogen final : public Dialogen {
public:
    std::vector<BestandsKeuze> gevraagd;  // every file dialog asked for, in order
    std::deque<std::vector<std::string>> openen;
    std::deque<std::string> opslaan;
    std::deque<std::optional<long>> kleuren;
    std::deque<std::optional<std::string>> invoer;
    std::deque<std::function<int(QDialog&)>> modaal;
    std::vector<std::string> modaalGetoond;  // objectName of each own dialog shown

    std::vector<std::string> Openen(const BestandsKeuze& k) override {
        gevraagd.push_back(k);
        if (openen.empty()) { ADD_FAILURE() << "unexpected open dialog: " << k.titel; return {}; }
        auto a = openen.front(); openen.pop_front(); return a;
    }
    std::string Opslaan(const BestandsKeuze& k) override {
        gevraagd.push_back(k);
        if (opslaan.empty()) { ADD_FAILURE() << "unexpected save dialog: " << k.titel; return ""; }
        auto a = opslaan.front(); opslaan.pop_front(); return a;
    }
    std::optional<long> Kleur(long, const std::string& titel) override {
        if (kleuren.empty()) { ADD_FAILURE() << "unexpected colour dialog: " << titel; return std::nullopt; }
        auto a = kleuren.front(); kleuren.pop_front(); return a;
    }
    std::optional<std::string> Invoer(const std::string& titel, const std::string&, const std::string&) override {
        if (invoer.empty()) { ADD_FAILURE() << "unexpected input dialog: " << titel; return std::nullopt; }
        auto a = invoer.front(); invoer.pop_front(); return a;
    }
    int Modaal(QDialog& d) override {
        modaalGetoond.push_back(d.objectName().toStdString());
        if (modaal.empty()) { ADD_FAILURE() << "unexpected dialog: " << d.objectName().toStdString(); return QDialog::Rejected; }
        auto f = modaal.front(); modaal.pop_front(); return f(d);
    }
};

// A widget or action of the main window found by its objectName, as the tests reach them.
template <class T>
T* Zoek(const QObject& venster, const char* naam) {
    T* deel = venster.findChild<T*>(QString::fromLatin1(naam));
    if (!deel) ADD_FAILURE() << "no " << naam << " in the window";
    return deel;
}

// The main window's widgets and actions the tests work with, each found by its objectName.
struct Vensterdelen {
    QComboBox* cboFotosZonderBijschrift;
    QComboBox* cboLetterGrootteBijschriften;
    QComboBox* cboLetterStijlBijschriften;
    QComboBox* cboLetterTypeBijschriften;
    QComboBox* cboLetterTypeTitels;
    QComboBox* cboPositieBijschriften;
    QComboBox* cboPositieFotos;
    QComboBox* cboPresentatie;
    QComboBox* cboSjabloon;
    QCheckBox* chkThumbnails;
    QPushButton* cmdFotoOmhoog;
    QPushButton* cmdFotoOmlaag;
    QPushButton* cmdKleurGebruik;
    QPushButton* cmdVolgende;
    QPushButton* cmdVoltooien;
    QPushButton* cmdVorige;
    QGroupBox* fraAlgemeen;
    QLabel* imgFoto;
    QLabel* lblAantalFotos;
    QLabel* lblAantalFotosPerPagina2;
    QLabel* lblFotoInfo;
    QLabel* lblKleurVoorbeeld01;
    QLabel* lblKleurVoorbeeld02;
    QListWidget* lstFotos;
    QAction* mnuBestandAfsluiten;
    QAction* mnuBestandLaatste;
    QAction* mnuBestandScheiding3;
    QAction* mnuBestandScriptOpenen;
    QAction* mnuBestandScriptOpslaan;
    QAction* mnuBestandScriptOpslaanAls;
    QMenu* mnuBewerken;
    QAction* mnuBewerkenFotoExternBewerken;
    QAction* mnuBewerkenFotoRoterenLinks;
    QAction* mnuBewerkenFotoRoterenRechts;
    QAction* mnuBewerkenFotoToevoegen;
    QAction* mnuBewerkenFotoVerkleinen;
    QAction* mnuBewerkenFotoVernieuwen;
    QAction* mnuBewerkenFotoVerwijderenTotaal;
    QAction* mnuExtraOpties;
    QAction* mnuHelpSjablonen;
    QAction* mnuHelpStap;
    QAction* mnuHelpVelmoraHelp;
    QMenu* mnuKleurGebruik;
    QStackedWidget* stpStappen;
    QLineEdit* txtAantalFotosPerPagina;
    QPlainTextEdit* txtBeschrijving;
    QPlainTextEdit* txtBijschrift;
    QLineEdit* txtDatum;
    QLineEdit* txtInvoerDir;
    QLineEdit* txtSubtitel;
    QLineEdit* txtTitel;
    QLineEdit* txtUitvoerDir;

    explicit Vensterdelen(const QObject& w)
        : cboFotosZonderBijschrift(Zoek<QComboBox>(w, "cboFotosZonderBijschrift")),
          cboLetterGrootteBijschriften(Zoek<QComboBox>(w, "cboLetterGrootteBijschriften")),
          cboLetterStijlBijschriften(Zoek<QComboBox>(w, "cboLetterStijlBijschriften")),
          cboLetterTypeBijschriften(Zoek<QComboBox>(w, "cboLetterTypeBijschriften")),
          cboLetterTypeTitels(Zoek<QComboBox>(w, "cboLetterTypeTitels")),
          cboPositieBijschriften(Zoek<QComboBox>(w, "cboPositieBijschriften")),
          cboPositieFotos(Zoek<QComboBox>(w, "cboPositieFotos")),
          cboPresentatie(Zoek<QComboBox>(w, "cboPresentatie")),
          cboSjabloon(Zoek<QComboBox>(w, "cboSjabloon")),
          chkThumbnails(Zoek<QCheckBox>(w, "chkThumbnails")),
          cmdFotoOmhoog(Zoek<QPushButton>(w, "cmdFotoOmhoog")),
          cmdFotoOmlaag(Zoek<QPushButton>(w, "cmdFotoOmlaag")),
          cmdKleurGebruik(Zoek<QPushButton>(w, "cmdKleurGebruik")),
          cmdVolgende(Zoek<QPushButton>(w, "cmdVolgende")),
          cmdVoltooien(Zoek<QPushButton>(w, "cmdVoltooien")),
          cmdVorige(Zoek<QPushButton>(w, "cmdVorige")),
          fraAlgemeen(Zoek<QGroupBox>(w, "fraAlgemeen")),
          imgFoto(Zoek<QLabel>(w, "imgFoto")),
          lblAantalFotos(Zoek<QLabel>(w, "lblAantalFotos")),
          lblAantalFotosPerPagina2(Zoek<QLabel>(w, "lblAantalFotosPerPagina2")),
          lblFotoInfo(Zoek<QLabel>(w, "lblFotoInfo")),
          lblKleurVoorbeeld01(Zoek<QLabel>(w, "lblKleurVoorbeeld01")),
          lblKleurVoorbeeld02(Zoek<QLabel>(w, "lblKleurVoorbeeld02")),
          lstFotos(Zoek<QListWidget>(w, "lstFotos")),
          mnuBestandAfsluiten(Zoek<QAction>(w, "mnuBestandAfsluiten")),
          mnuBestandLaatste(Zoek<QAction>(w, "mnuBestandLaatste")),
          mnuBestandScheiding3(Zoek<QAction>(w, "mnuBestandScheiding3")),
          mnuBestandScriptOpenen(Zoek<QAction>(w, "mnuBestandScriptOpenen")),
          mnuBestandScriptOpslaan(Zoek<QAction>(w, "mnuBestandScriptOpslaan")),
          mnuBestandScriptOpslaanAls(Zoek<QAction>(w, "mnuBestandScriptOpslaanAls")),
          mnuBewerken(Zoek<QMenu>(w, "mnuBewerken")),
          mnuBewerkenFotoExternBewerken(Zoek<QAction>(w, "mnuBewerkenFotoExternBewerken")),
          mnuBewerkenFotoRoterenLinks(Zoek<QAction>(w, "mnuBewerkenFotoRoterenLinks")),
          mnuBewerkenFotoRoterenRechts(Zoek<QAction>(w, "mnuBewerkenFotoRoterenRechts")),
          mnuBewerkenFotoToevoegen(Zoek<QAction>(w, "mnuBewerkenFotoToevoegen")),
          mnuBewerkenFotoVerkleinen(Zoek<QAction>(w, "mnuBewerkenFotoVerkleinen")),
          mnuBewerkenFotoVernieuwen(Zoek<QAction>(w, "mnuBewerkenFotoVernieuwen")),
          mnuBewerkenFotoVerwijderenTotaal(Zoek<QAction>(w, "mnuBewerkenFotoVerwijderenTotaal")),
          mnuExtraOpties(Zoek<QAction>(w, "mnuExtraOpties")),
          mnuHelpSjablonen(Zoek<QAction>(w, "mnuHelpSjablonen")),
          mnuHelpStap(Zoek<QAction>(w, "mnuHelpStap")),
          mnuHelpVelmoraHelp(Zoek<QAction>(w, "mnuHelpVelmoraHelp")),
          mnuKleurGebruik(Zoek<QMenu>(w, "mnuKleurGebruik")),
          stpStappen(Zoek<QStackedWidget>(w, "stpStappen")),
          txtAantalFotosPerPagina(Zoek<QLineEdit>(w, "txtAantalFotosPerPagina")),
          txtBeschrijving(Zoek<QPlainTextEdit>(w, "txtBeschrijving")),
          txtBijschrift(Zoek<QPlainTextEdit>(w, "txtBijschrift")),
          txtDatum(Zoek<QLineEdit>(w, "txtDatum")),
          txtInvoerDir(Zoek<QLineEdit>(w, "txtInvoerDir")),
          txtSubtitel(Zoek<QLineEdit>(w, "txtSubtitel")),
          txtTitel(Zoek<QLineEdit>(w, "txtTitel")),
          txtUitvoerDir(Zoek<QLineEdit>(w, "txtUitvoerDir")) {}
};
inline Vensterdelen Delen(const QObject& w) { return Vensterdelen(w); }

// What a person does with a button or a menu item of the window, found by its objectName: a click
// or a choice. Only an enabled one can be used.
inline void Kies(QObject& w, const char* naam) {
    if (auto* a = w.findChild<QAction*>(QString::fromLatin1(naam))) {
        if (!a->isEnabled()) ADD_FAILURE() << naam << " is disabled";
        a->trigger();
        return;
    }
    if (auto* b = w.findChild<QAbstractButton*>(QString::fromLatin1(naam))) {
        if (!b->isEnabled()) ADD_FAILURE() << naam << " is disabled";
        b->click();
        return;
    }
    ADD_FAILURE() << "no " << naam << " in the window";
}

// The control gets (Binnen) or loses (Verlaat) the focus, as the Tab key moves it.
inline void Binnen(QWidget* veld) {
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(veld, &e);
}
inline void Verlaat(QWidget* veld) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(veld, &e);
}

// Step 1 as a person fills it: both folders typed and left (so they are checked), and a title.
inline void VulStap1(frmVelmora& w, const std::string& invoer, const std::string& uitvoer) {
    Binnen(Delen(w).txtInvoerDir);
    Delen(w).txtInvoerDir->setText(Q(invoer));
    Verlaat(Delen(w).txtInvoerDir);
    Binnen(Delen(w).txtUitvoerDir);
    Delen(w).txtUitvoerDir->setText(Q(uitvoer));
    Verlaat(Delen(w).txtUitvoerDir);
    if (Delen(w).txtTitel->text().isEmpty()) Delen(w).txtTitel->setText("Zomer");
}

// A script opened as a person opens one: "Script openen..." and the file chosen in its dialog.
inline void OpenScript(frmVelmora& w, GescripteDialogen& dialogen, const std::string& pad) {
    dialogen.openen.push_back({pad});
    Kies(w, "mnuBestandScriptOpenen");
}

// The wizard step shown (1 to 3): the frame of the stack that is visible.
inline int Stap(const QObject& w) { return Delen(w).stpStappen->currentIndex() + 1; }

// The captions of the gallery, in gallery order.
inline std::vector<std::string> Bijschriften(const frmVelmora& w) {
    std::vector<std::string> b;
    for (const auto& f : w.Galerij().Fotos()) b.push_back(f.Bijschrift);
    return b;
}

// A caption typed for photo p: the photo selected, the text typed into the caption editor, the
// editor left.
inline void TypBijschrift(frmVelmora& w, int p, const std::string& tekst) {
    Delen(w).lstFotos->setCurrentRow(p);
    Delen(w).txtBijschrift->setPlainText(Q(tekst));
    Verlaat(Delen(w).txtBijschrift);
}

// A window test: drive T: is a fresh folder, the program folder is the source tree's, the
// per-user store and the instance lock live in the test's folder.
class UiTest : public ::testing::Test {
protected:
    velmora::test::TijdelijkeStation station{'T'};
    GescripteMeldingen meldingen;
    GescripteDialogen dialogen;

    void SetUp() override {
        std::filesystem::create_directories(station.Host("config"));
        std::filesystem::create_directories(station.Host("run"));
        ZetInstellingenMap(station.Host("config"));
        ZetExemplaarMap(QString::fromStdString(station.Host("run")));
        platform::ZetMeldingHandler([this](const platform::Melding& m) { return meldingen(m); });
        ZetDialoogdienst(&dialogen);
        app::ResetPublics();
        app::LeesInstallatie(platform::ProgrammaMap());
        frmVoortgang::ZetToonNa(0);  // the progress dialog always shows, so tests can work it
    }
    void TearDown() override {
        venster.reset();
        ZetSysteem("");
        platform::ZetMeldingHandler({});
        ZetDialoogdienst(nullptr);
        ZetInstellingenMap("");
        app::ResetPublics();
    }

    // The system the next window finds (its WindowsVersie): "XP", "Vista", "Windows7", "2000",
    // "Server 2003"; "" restores the real query. The program folder is then one without the GDI+
    // marker ("GDIplus.txt"), which would make every system "XP".
    void ZetSysteem(const std::string& naam) {
        static const std::vector<std::pair<std::string, platform::WindowsVersie>> systemen = {
            {"2000", {2, 5, 0, true, ""}}, {"XP", {2, 5, 1, true, ""}}, {"Server 2003", {2, 5, 2, true, ""}},
            {"Vista", {2, 6, 0, true, ""}}, {"Windows7", {2, 6, 1, true, ""}}};
        static platform::WindowsVersie gekozen;
        platform::ZetWindowsVersie(nullptr);
        platform::ZetProgrammaMap("");
        for (const auto& [n, v] : systemen) {
            if (n != naam) continue;
            gekozen = v;
            platform::ZetWindowsVersie(&gekozen);
            std::filesystem::create_directories(station.Host("programma"));
            platform::ZetProgrammaMap(station.Pad("programma"));
        }
    }

    // A main window, loaded (not shown, not activated).
    frmVelmora& MaakVenster() {
        venster = std::make_unique<frmVelmora>();
        return *venster;
    }

    std::unique_ptr<frmVelmora> venster;
};

}  // namespace velmora::ui::test
