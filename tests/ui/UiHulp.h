// Test helpers of the window tests: scripted message boxes and dialogs, a temporary drive, a
// per-user store and instance lock of the test's own, and a loaded main window.
#pragma once
#include <gtest/gtest.h>

#include <QDialog>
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
#include "ui_frmVelmora.h"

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

// The captions of the gallery, in gallery order.
inline std::vector<std::string> Bijschriften(const frmVelmora& w) {
    std::vector<std::string> b;
    for (const auto& f : w.Galerij().Fotos()) b.push_back(f.Bijschrift);
    return b;
}

// A caption typed for photo p: the photo selected, the text typed into the caption editor, the
// editor left.
inline void TypBijschrift(frmVelmora& w, int p, const std::string& tekst) {
    w.ui->lstFotos->setCurrentRow(p);
    w.ui->txtBijschrift->setPlainText(Q(tekst));
    w.txtBijschrift_LostFocus();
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
        platform::ZetMeldingHandler({});
        ZetDialoogdienst(nullptr);
        ZetInstellingenMap("");
        app::ResetPublics();
    }

    // A main window, loaded (not shown, not activated).
    frmVelmora& MaakVenster() {
        venster = std::make_unique<frmVelmora>();
        return *venster;
    }

    std::unique_ptr<frmVelmora> venster;
};

}  // namespace velmora::ui::test
