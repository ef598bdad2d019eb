// The photo copy of step 1 on its worker thread: no dialog for a short copy, the progress dialog
// after half a second, "Annuleren", Escape and closing stop after the current photo and keep the
// copies made, a failure warns; after a stop or a failure the wizard stays on step 1.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "UiHulp.h"
#include "platform/Bestanden.h"
#include "ui/Fotokopie.h"

namespace velmora::ui::test {
namespace {

namespace fs = std::filesystem;
using platform::Antwoord;

// A gate in the worker's path: the copy waits at it (inside the file layer's fault hook) until the
// test, on the window's thread, opens it, or for 10 s when the test never gets there.
class Poort {
public:
    void Wacht() {
        std::unique_lock<std::mutex> slot(m_);
        bereikt_ = true;
        cv_.notify_all();
        cv_.wait_for(slot, std::chrono::seconds(10), [this] { return open_; });
    }
    void Open() {
        std::lock_guard<std::mutex> slot(m_);
        open_ = true;
        cv_.notify_all();
    }
    bool Bereikt() {
        std::lock_guard<std::mutex> slot(m_);
        return bereikt_;
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool bereikt_ = false, open_ = false;
};

class FotokopieTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* naam : {"a.jpg", "B.JPG", "c.jpg", "d.jpg"})
            velmora::test::SchrijfHost(station.Host(std::string("in/") + naam), naam);
        fs::create_directories(station.Host("uit"));
    }
    void TearDown() override {
        platform::ZetFoutHaak({});
        frmFotokopie::ZetToonNa(500);
        UiTest::TearDown();
    }
    std::vector<std::string> Gekopieerd() const {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(station.Host("uit"))) n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
    // The copy waits at the gate when it is about to copy the photo to that (lower-case) name.
    void WachtBij(const std::string& naam, Poort& poort) {
        platform::ZetFoutHaak([naam, &poort](platform::Operatie op, const std::string& pad) -> std::optional<long> {
            if (op == platform::Operatie::Kopieer && pad.ends_with("\\" + naam)) poort.Wacht();
            return std::nullopt;
        });
    }
    // Handles the window's events until the condition holds (at most 5 s).
    static bool Tot(const std::function<bool()>& klaar) {
        QElapsedTimer klok;
        klok.start();
        while (!klaar() && klok.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 10);
        return klaar();
    }
    static std::string Label(QDialog& d) { return A(Zoek<QLabel>(d, "lblFoto")->text()); }
};

TEST_F(FotokopieTest, AShortCopyShowsNoDialogAndCopiesEveryPhotoInLowerCase) {
    QWidget venster;
    EXPECT_TRUE(KopieerFotosMetVoortgang("T:\\in", "T:\\uit", &venster));
    EXPECT_TRUE(dialogen.modaalGetoond.empty());
    EXPECT_TRUE(meldingen.getoond.empty());
    EXPECT_EQ(Gekopieerd(), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
}

TEST_F(FotokopieTest, TheDialogShowsAfterHalfASecondWithThePhotoBeingCopied) {
    Poort poort;
    WachtBij("c.jpg", poort);
    QElapsedTimer klok;
    klok.start();
    dialogen.modaal.push_back([&](QDialog& d) {
        EXPECT_GE(klok.elapsed(), 500);
        EXPECT_EQ(d.windowTitle(), "Velmora");
        EXPECT_TRUE(Tot([&] { return Label(d) == "Foto 3 van 4 wordt gekopieerd:\nc.jpg"; })) << Label(d);
        EXPECT_EQ(Zoek<QProgressBar>(d, "prgVoortgang")->value(), 2);
        EXPECT_EQ(Zoek<QProgressBar>(d, "prgVoortgang")->maximum(), 4);
        poort.Open();
        return d.result();
    });
    QWidget venster;
    EXPECT_TRUE(KopieerFotosMetVoortgang("T:\\in", "T:\\uit", &venster));
    EXPECT_EQ(dialogen.modaalGetoond, std::vector<std::string>{"dlgFotosKopieren"});
    EXPECT_TRUE(meldingen.getoond.empty());
    EXPECT_EQ(Gekopieerd(), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
}

// Annuleren, Escape and the close button each stop the copy after the photo being copied: the copies
// made stay, nothing is warned, and the wizard stays on step 1.
TEST_F(FotokopieTest, AStopInTheMiddleKeepsTheCopiesMadeAndLeavesTheWizardOnStepOne) {
    frmFotokopie::ZetToonNa(0);
    using Stop = std::function<void(QDialog&)>;
    const std::pair<const char*, Stop> stops[] = {
        {"Annuleren", [](QDialog& d) { Zoek<QPushButton>(d, "cmdAnnuleren")->click(); }},
        {"Escape", [](QDialog& d) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(Zoek<QPushButton>(d, "cmdAnnuleren"), &esc);
         }},
        {"closed", [](QDialog& d) { d.close(); }},
    };
    for (const auto& [naam, stop] : stops) {
        SCOPED_TRACE(naam);
        fs::remove_all(station.Host("uit"));
        fs::create_directories(station.Host("uit"));
        Poort poort;
        WachtBij("b.jpg", poort);
        auto& w = MaakVenster();
        VulStap1(w, "T:\\in", "T:\\uit");
        meldingen.getoond.clear();
        meldingen.antwoorden = {Antwoord::Ja};  // copy the photos
        dialogen.modaal.push_back([&](QDialog& d) {
            d.show();
            EXPECT_TRUE(Tot([&] { return poort.Bereikt() && Label(d) == "Foto 2 van 4 wordt gekopieerd:\nB.JPG"; }))
                << Label(d);
            stop(d);  // while B.JPG is being copied
            EXPECT_FALSE(Zoek<QPushButton>(d, "cmdAnnuleren")->isEnabled());
            EXPECT_EQ(Label(d), "Bezig met afbreken...");
            EXPECT_TRUE(d.isVisible());  // until the copy has ended
            poort.Open();
            return d.result();  // the copy goes on to its end after the dialog's script has returned
        });
        Kies(w, "cmdVolgende");
        EXPECT_TRUE(dialogen.modaal.empty());
        EXPECT_EQ(Stap(w), 1);
        EXPECT_EQ(meldingen.Teksten().size(), 1u);  // the question only
        EXPECT_EQ(Gekopieerd(), (std::vector<std::string>{"a.jpg", "b.jpg"}));
    }
}

TEST_F(FotokopieTest, AFailureWarnsKeepsTheCopiesMadeAndLeavesTheWizardOnStepOne) {
    frmFotokopie::ZetToonNa(0);
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Kopieer && pad.ends_with("c.jpg")) return platform::FoutSchijfVol;
        return std::nullopt;
    });
    auto& w = MaakVenster();
    VulStap1(w, "T:\\in", "T:\\uit");
    meldingen.antwoorden = {Antwoord::Ja};
    dialogen.modaal.push_back([](QDialog& d) { return d.result(); });
    Kies(w, "cmdVolgende");
    EXPECT_EQ(dialogen.modaalGetoond, std::vector<std::string>{"dlgFotosKopieren"});
    EXPECT_EQ(Stap(w), 1);
    ASSERT_EQ(meldingen.getoond.size(), 2u);
    EXPECT_EQ(meldingen.Laatste(), "Fout 61 tijdens kopieren van foto's(Schijf vol)");
    EXPECT_EQ(meldingen.getoond.back().pictogram, platform::Pictogram::Uitroepteken);
    EXPECT_EQ(Gekopieerd(), (std::vector<std::string>{"a.jpg", "b.jpg"}));
}

}  // namespace
}  // namespace velmora::ui::test
