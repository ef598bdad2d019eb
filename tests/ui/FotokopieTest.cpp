// The photo copy of step 1 and of "Foto toevoegen" on worker threads: no dialog for a short copy,
// the progress dialog after half a second counting the photos done, "Annuleren", Escape and
// closing let the photos under way finish and start no other, keeping the copies made, a failure
// warns; after a stop or a failure the wizard stays on step 1. The options decide whether photos
// are scaled down to the web box on the way.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <set>

#include "Gelijktijdig.h"
#include "UiHulp.h"
#include "imaging/Codec.h"
#include "imaging/Metadata.h"
#include "imaging/TestMap.h"
#include "platform/Bestanden.h"
#include "platform/Systeem.h"
#include "ui/Fotokopie.h"

namespace velmora::ui::test {
namespace {

namespace fs = std::filesystem;
using platform::Antwoord;

using velmora::test::EenKern;
using velmora::test::Poort;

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
    EXPECT_TRUE(KopieerFotosMetVoortgang("T:\\in", "T:\\uit", 2048, &venster));
    EXPECT_TRUE(dialogen.modaalGetoond.empty());
    EXPECT_TRUE(meldingen.getoond.empty());
    EXPECT_EQ(Gekopieerd(), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
}

// On one core the photos are done one after another, so the count is known while c.jpg is copied.
TEST_F(FotokopieTest, TheDialogShowsAfterHalfASecondCountingThePhotosDone) {
    EenKern eenKern;
    Poort poort;
    WachtBij("c.jpg", poort);
    QElapsedTimer klok;
    klok.start();
    dialogen.modaal.push_back([&](QDialog& d) {
        EXPECT_GE(klok.elapsed(), 500);
        EXPECT_EQ(d.windowTitle(), "Velmora");
        EXPECT_TRUE(Tot([&] { return Label(d) == "Foto 2 van 4 gekopieerd:\nB.JPG"; })) << Label(d);
        EXPECT_EQ(Zoek<QProgressBar>(d, "prgVoortgang")->value(), 2);
        EXPECT_EQ(Zoek<QProgressBar>(d, "prgVoortgang")->maximum(), 4);
        poort.Open();
        return d.result();
    });
    QWidget venster;
    EXPECT_TRUE(KopieerFotosMetVoortgang("T:\\in", "T:\\uit", 2048, &venster));
    EXPECT_EQ(dialogen.modaalGetoond, std::vector<std::string>{"dlgFotosKopieren"});
    EXPECT_TRUE(meldingen.getoond.empty());
    EXPECT_EQ(Gekopieerd(), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
}

// Annuleren, Escape and the close button each stop the copy: the photo under way is finished, no
// other starts (one core: one photo under way), the copies made stay, nothing is warned, and the
// wizard stays on step 1.
TEST_F(FotokopieTest, AStopInTheMiddleKeepsTheCopiesMadeAndLeavesTheWizardOnStepOne) {
    frmFotokopie::ZetToonNa(0);
    EenKern eenKern;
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
            EXPECT_TRUE(Tot([&] { return poort.Bereikt() && Label(d) == "Foto 1 van 4 gekopieerd:\na.jpg"; }))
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
    EenKern eenKern;  // the photos after the failing one never start
    // c.jpg fails once the dialog is up, so the copy cannot end before it shows.
    Poort poort;
    platform::ZetFoutHaak([&poort](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op != platform::Operatie::Kopieer || !pad.ends_with("c.jpg")) return std::nullopt;
        poort.Wacht();
        return platform::FoutSchijfVol;
    });
    auto& w = MaakVenster();
    VulStap1(w, "T:\\in", "T:\\uit");
    meldingen.antwoorden = {Antwoord::Ja};
    dialogen.modaal.push_back([&poort](QDialog& d) {
        poort.Open();
        return d.result();
    });
    Kies(w, "cmdVolgende");
    EXPECT_EQ(dialogen.modaalGetoond, std::vector<std::string>{"dlgFotosKopieren"});
    EXPECT_EQ(Stap(w), 1);
    ASSERT_EQ(meldingen.getoond.size(), 2u);
    EXPECT_EQ(meldingen.Laatste(), "Fout 61 tijdens kopieren van foto's(Schijf vol)");
    EXPECT_EQ(meldingen.getoond.back().pictogram, platform::Pictogram::Uitroepteken);
    EXPECT_EQ(Gekopieerd(), (std::vector<std::string>{"a.jpg", "b.jpg"}));
}

// ---- web-sized photos through the options ------------------------------------------------------

class WebkopieTest : public FotokopieTest {
protected:
    void SetUp() override {
        FotokopieTest::SetUp();
        fs::remove_all(station.Host("in"));
        fs::create_directories(station.Host("camera"));
    }
    void Foto(const std::string& relatief, const std::string& jpeg) {
        fs::create_directories(fs::path(station.Host(relatief)).parent_path());
        velmora::test::SchrijfHost(station.Host(relatief), jpeg);
    }
    std::string Lees(const std::string& relatief) const { return velmora::test::LeesHost(station.Host(relatief)); }
    static std::pair<int, int> Maat(const std::string& jpeg) {
        const imaging::Beeld b = imaging::Decodeer(jpeg);
        return {b.breedte, b.hoogte};
    }
    // The web option as a person sets it: Extra > Opties, the box ticked or not, the size typed, OK.
    void ZetWeb(frmVelmora& w, bool aan, const char* maat) {
        dialogen.modaal.push_back([aan, maat](QDialog& d) {
            Zoek<QLineEdit>(d, "txtWebMaat")->setText(maat);
            Zoek<QCheckBox>(d, "chkWebVerkleinen")->setChecked(aan);
            Zoek<QPushButton>(d, "cmdOK")->click();
            return d.result();
        });
        Kies(w, "mnuExtraOpties");
    }
    // The window on step 2 with the photos of T:\uit.
    frmVelmora& OpStap2() {
        auto& w = MaakVenster();
        Delen(w).txtInvoerDir->setText("T:\\in");
        Delen(w).txtUitvoerDir->setText("T:\\uit");
        w.ZetStap(2);
        w.LeesFotolijst();
        return w;
    }
};

// Leaving step 1: on, a photo larger than the box arrives scaled down, a camera photo turned by
// its orientation tag upright in its pixels with its metadata, a photo that fits byte for byte;
// off (or a box they fit) every photo byte for byte. The originals are never changed.
TEST_F(WebkopieTest, TheOptionsDecideWhetherTheCopyOfStepOneScalesDown) {
    const std::string groot = imaging::test::PatroonJpeg(640, 480, 1), past = imaging::test::PatroonJpeg(300, 200, 2);
    const std::string camera = imaging::test::GeorienteerdeFoto(6, 400, 300);  // stored 300 x 400
    Foto("in/GROOT.JPG", groot);
    Foto("in/past.jpg", past);
    Foto("in/camera.jpg", camera);
    struct Geval {
        const char* naam;
        bool aan;
        const char* maat;
        bool verkleind;
    };
    const Geval gevallen[] = {
        {"on at 320", true, "320", true},
        {"off", false, "320", false},
        {"on, empty box: 2048", true, "", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        fs::remove_all(station.Host("uit"));
        fs::create_directories(station.Host("uit"));
        auto& w = MaakVenster();
        ZetWeb(w, g.aan, g.maat);
        VulStap1(w, "T:\\in", "T:\\uit");
        meldingen.getoond.clear();
        meldingen.antwoorden = {Antwoord::Ja};  // copy the photos
        Kies(w, "cmdVolgende");
        ASSERT_EQ(Stap(w), 2);
        EXPECT_EQ(Gekopieerd(), (std::vector<std::string>{"camera.jpg", "groot.jpg", "past.jpg"}));
        EXPECT_TRUE(Lees("uit/past.jpg") == past);
        if (!g.verkleind) {
            EXPECT_TRUE(Lees("uit/groot.jpg") == groot);
            EXPECT_TRUE(Lees("uit/camera.jpg") == camera);
        } else {
            EXPECT_EQ(Maat(Lees("uit/groot.jpg")), std::pair(320, 240));
            const std::string rechtop = Lees("uit/camera.jpg");
            EXPECT_EQ(Maat(rechtop), std::pair(320, 240));
            EXPECT_EQ(imaging::test::Hoeken(imaging::Decodeer(rechtop)), "RGWB");
            EXPECT_EQ(imaging::OrientatieVan(rechtop), 1);
            EXPECT_EQ(imaging::LeesMetadataWaarde(rechtop, "Exif.Image.Make"), "Velmora Camera");
        }
        EXPECT_TRUE(Lees("in/GROOT.JPG") == groot);
        EXPECT_TRUE(Lees("in/camera.jpg") == camera);
    }
}

// The gallery built in the input folder itself: its photos are only renamed to lower case, never
// scaled, also with the option on.
TEST_F(WebkopieTest, InTheInputFolderItselfThePhotosAreOnlyRenamed) {
    const std::string groot = imaging::test::PatroonJpeg(640, 480, 1);
    Foto("in/GROOT.JPG", groot);
    auto& w = MaakVenster();
    ZetWeb(w, true, "320");
    VulStap1(w, "T:\\in", "T:\\in");
    meldingen.getoond.clear();
    meldingen.antwoorden = {Antwoord::Ja};  // the user's own photos may be renamed
    Kies(w, "cmdVolgende");
    ASSERT_EQ(Stap(w), 2);
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(station.Host("in"))) namen.push_back(e.path().filename().string());
    EXPECT_EQ(namen, std::vector<std::string>{"groot.jpg"});
    EXPECT_TRUE(Lees("in/groot.jpg") == groot);
}

// Annuleren while photos are scaled on every core: the photos under way are finished, no other
// starts, and what the output folder holds are whole photos under their names only (each is
// written under a temporary name and renamed when complete), none half-written.
TEST_F(WebkopieTest, ACancelledCopyLeavesOnlyWholePhotos) {
    frmFotokopie::ZetToonNa(0);
    const int aantal = platform::BruikbareKernen() + 4;  // more than can be under way at once
    const std::string foto = imaging::test::PatroonJpeg(480, 360, 3);
    for (int i = 0; i < aantal; ++i) Foto("in/f" + std::to_string(100 + i) + ".jpg", foto);
    // Every photo but the first, once scaled, waits before it is written until the dialog has been
    // cancelled.
    Poort poort;
    platform::ZetFoutHaak([&poort](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf && pad.find("\\uit\\f") != std::string::npos && !pad.ends_with("f100.jpg"))
            poort.Wacht();
        return std::nullopt;
    });
    auto& w = MaakVenster();
    ZetWeb(w, true, "320");
    VulStap1(w, "T:\\in", "T:\\uit");
    meldingen.antwoorden = {Antwoord::Ja};
    dialogen.modaal.push_back([&](QDialog& d) {
        d.show();
        EXPECT_TRUE(Tot([&] { return poort.Bereikt() && Label(d).starts_with("Foto 1 van "); })) << Label(d);
        Zoek<QPushButton>(d, "cmdAnnuleren")->click();
        poort.Open();
        return d.result();
    });
    Kies(w, "cmdVolgende");
    platform::ZetFoutHaak({});
    EXPECT_EQ(Stap(w), 1);
    const std::vector<std::string> namen = Gekopieerd();
    EXPECT_GE(namen.size(), 2u);
    EXPECT_LT(namen.size(), static_cast<std::size_t>(aantal));
    for (const std::string& naam : namen) {
        EXPECT_TRUE(naam.starts_with("f1") && naam.ends_with(".jpg")) << naam;
        EXPECT_EQ(Maat(Lees("uit/" + naam)), std::pair(320, 240)) << naam;
    }
    EXPECT_TRUE(Lees("in/f101.jpg") == foto);
}

// "Foto toevoegen" scales a photo from elsewhere down to the box when the option is on, copies it
// as it is when off; a photo already in the output folder is only renamed, never scaled.
TEST_F(WebkopieTest, AddScalesAPhotoFromElsewhereDownWhenTheOptionIsOn) {
    const std::string groot = imaging::test::PatroonJpeg(640, 480, 1);
    Foto("uit/zee.jpg", imaging::test::PatroonJpeg(64, 48, 2));
    Foto("camera/IMG_1.JPG", groot);
    Foto("camera/IMG_2.JPG", groot);
    auto& w = OpStap2();
    Foto("uit/DUIN.JPG", groot);  // put there after the list was read
    ZetWeb(w, true, "320");
    dialogen.openen = {{"T:\\camera\\IMG_1.JPG", "T:\\uit\\DUIN.JPG"}};
    meldingen.getoond.clear();
    Kies(w, "mnuBewerkenFotoToevoegen");
    EXPECT_EQ(Maat(Lees("uit/img_1.jpg")), std::pair(320, 240));
    EXPECT_TRUE(Lees("uit/duin.jpg") == groot);  // renamed only
    EXPECT_TRUE(Lees("camera/IMG_1.JPG") == groot);
    EXPECT_EQ(A(Delen(w).lblFotoInfo->text()).substr(0, 22), "3. duin.jpg (640x480; ");
    ASSERT_EQ(Delen(w).lstFotos->count(), 3);
    EXPECT_EQ(Delen(w).lstFotos->item(1)->text(), "img_1.jpg");

    ZetWeb(w, false, "320");
    dialogen.openen = {{"T:\\camera\\IMG_2.JPG"}};
    Kies(w, "mnuBewerkenFotoToevoegen");
    EXPECT_TRUE(Lees("uit/img_2.jpg") == groot);
    EXPECT_EQ(Delen(w).lstFotos->count(), 4);
}

// A slow add shows the copy's dialog; Annuleren adds the photo under way and no other.
TEST_F(WebkopieTest, ASlowAddShowsTheDialogAndAnnulerenAddsNoFurtherPhoto) {
    frmFotokopie::ZetToonNa(0);
    const std::string groot = imaging::test::PatroonJpeg(640, 480, 1);
    Foto("uit/zee.jpg", imaging::test::PatroonJpeg(64, 48, 2));
    Foto("camera/a.jpg", groot);
    Foto("camera/b.jpg", groot);
    auto& w = OpStap2();
    ZetWeb(w, true, "320");
    Poort poort;
    platform::ZetFoutHaak([&poort](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf && pad.ends_with("\\uit\\a.jpg")) poort.Wacht();
        return std::nullopt;
    });
    dialogen.openen = {{"T:\\camera\\a.jpg", "T:\\camera\\b.jpg"}};
    dialogen.modaal.push_back([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), "dlgFotosKopieren");
        EXPECT_TRUE(Tot([&] { return poort.Bereikt() && Label(d) == "Foto 0 van 1 gekopieerd"; })) << Label(d);
        Zoek<QPushButton>(d, "cmdAnnuleren")->click();
        poort.Open();
        return d.result();
    });
    Kies(w, "mnuBewerkenFotoToevoegen");
    platform::ZetFoutHaak({});
    EXPECT_TRUE(dialogen.modaal.empty());
    EXPECT_EQ(dialogen.modaalGetoond, (std::vector<std::string>{"frmOpties", "dlgFotosKopieren"}));
    ASSERT_EQ(Delen(w).lstFotos->count(), 2);
    EXPECT_EQ(Delen(w).lstFotos->item(1)->text(), "a.jpg");
    EXPECT_EQ(Maat(Lees("uit/a.jpg")), std::pair(320, 240));
    EXPECT_FALSE(fs::exists(station.Host("uit/b.jpg")));
}

}  // namespace
}  // namespace velmora::ui::test
