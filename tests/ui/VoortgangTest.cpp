// The progress dialog in a run: the run's message boxes reach the user on the window's thread in
// the order of the run, and the ways to stop it stop a run in the middle of its photo pages.
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "UiHulp.h"
#include "common/Log.h"
#include "generator/GeneratorHulp.h"
#include "generator/MaakHTML.h"
#include "imaging/Codec.h"
#include "imaging/Thumbnails.h"
#include "platform/Bestanden.h"
#include "script/Script.h"
#include "ui/frmVoortgang.h"
#include "ui_frmVoortgang.h"

namespace velmora::ui::test {
namespace {

namespace fs = std::filesystem;

class VoortgangTest : public UiTest {
protected:
    void TearDown() override {
        imaging::ZetThumbnailDraden(0);
        platform::ZetFoutHaak({});
        platform::ZetProgrammaMap("");
        UiTest::TearDown();
    }

    // A saved gallery in T:\album of photos p1.jpg ... one per page; the photos numbered in
    // `kapot` hold no JPEG.
    std::string MaakAlbum(int aantal, bool thumbnails, const std::vector<int>& kapot = {}) {
        fs::remove_all(station.Host("album"));
        fs::create_directories(station.Host("album"));
        script::GalerijScript s;
        s.InvoerDir = s.UitvoerDir = "T:\\album";
        s.Titel = "Zomer";
        s.Sjabloon = "Modern";
        s.Thumbnails = thumbnails;
        for (int i = 1; i <= aantal; ++i) {
            const std::string naam = "p" + std::to_string(i) + ".jpg";
            const bool stuk = std::find(kapot.begin(), kapot.end(), i) != kapot.end();
            imaging::Beeld beeld(320, 240);
            for (std::size_t k = 0; k < beeld.pixels.size(); ++k) beeld.pixels[k] = static_cast<std::uint8_t>(k * 7 + i);
            velmora::test::SchrijfHost(station.Host("album/" + naam), stuk ? std::string("geen jpeg") : imaging::Codeer(beeld, 80));
            s.Fotos.push_back({naam, "Foto " + std::to_string(i)});
        }
        std::string fout;
        EXPECT_TRUE(script::BewaarScript("T:\\album\\zomer.vms", s, fout)) << fout;
        return "T:\\album\\zomer.vms";
    }
};

// Each message box of the run, with the log line just before it.
struct Getoond {
    std::string logregel, melding;
    bool operator==(const Getoond&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Getoond& g) { return o << g.logregel << " | " << g.melding; }

TEST_F(VoortgangTest, MeldingenVanDeWerkerBereikenDeGebruikerInVolgorde) {
    // The IJL engine (chosen in a program folder without the GDI+ marker; the sets stay where they
    // are) shows a message for each photo it cannot read, and one for the thumbnail it then cannot
    // save. What the plain run shows, in order, with the log line before each:
    fs::create_directories(station.Host("prog"));
    platform::ZetProgrammaMap("T:\\prog");
    const std::vector<int> kapot = {2, 5, 6};
    const std::string script = MaakAlbum(7, true, kapot);
    std::string laatste;
    std::vector<Getoond> verwacht;
    const common::LogVolger vorige = common::ZetLogVolger([&](const std::string& r) { laatste = r; });
    platform::ZetMeldingHandler([&](const platform::Melding& m) {
        verwacht.push_back({laatste, m.tekst});
        return platform::Antwoord::OK;
    });
    imaging::ZetThumbnailDraden(1);
    bool fout = true;
    generator::MaakWebpaginas(script, fout);
    common::ZetLogVolger(vorige);
    ASSERT_FALSE(fout);
    ASSERT_EQ(verwacht.size(), 2 * kapot.size());

    // The same run behind the dialog, its thumbnails prepared on several threads: every box is
    // shown on the window's thread while the dialog shows the line the run logged just before it.
    MaakAlbum(7, true, kapot);
    imaging::ZetThumbnailDraden(4);
    frmVoortgang dlg;
    std::vector<Getoond> gezien;
    bool opVenster = true;
    platform::ZetMeldingHandler([&](const platform::Melding& m) {
        opVenster = opVenster && QThread::currentThread() == QCoreApplication::instance()->thread();
        gezien.push_back({dlg.ui ? dlg.ui->lblLogregel->text().toStdString() : "(geen dialoog)", m.tekst});
        return platform::Antwoord::OK;
    });
    dialogen.modaal.push_back([](QDialog& d) { return d.exec(); });
    const auto r = dlg.Voer(script);
    EXPECT_FALSE(r.fout);
    EXPECT_EQ(gezien, verwacht);
    EXPECT_TRUE(opVenster);
    EXPECT_EQ(dlg.ui->lblLogregel->text(), "Normaal einde.");
}

TEST_F(VoortgangTest, StoppenBreektDeRunTussenTweeFotopaginasAf) {
    // The run is held while it writes its third photo page; the user stops it meanwhile. The page
    // being written is finished, and the run ends before the next.
    struct Geval {
        const char* hoe;
        std::function<void(frmVoortgang&)> stop;
    };
    const Geval gevallen[] = {
        {"Annuleren", [](frmVoortgang& d) { QTest::mouseClick(d.ui->cmdAnnuleren, Qt::LeftButton); }},
        {"Escape", [](frmVoortgang& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"sluiten", [](frmVoortgang& d) { d.close(); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.hoe);
        const std::string script = MaakAlbum(5, false);
        std::mutex slot;
        std::condition_variable wekker;
        bool bijDerde = false, verder = false;
        std::atomic<bool> eenmaal{false};
        platform::ZetFoutHaak([&](platform::Operatie op, const std::string& pad) -> std::optional<long> {
            if (op != platform::Operatie::Schrijf || pad.find("vm003") == std::string::npos || eenmaal.exchange(true))
                return std::nullopt;
            std::unique_lock lock(slot);
            bijDerde = true;
            wekker.notify_all();
            wekker.wait_for(lock, std::chrono::seconds(30), [&] { return verder; });
            return std::nullopt;
        });
        frmVoortgang dlg;
        bool zichtbaar = false, knopUit = false;
        std::string stap;
        // Once the dialog shows and the run is held at the third page, the user stops it.
        dialogen.modaal.push_back([&](QDialog& d) {
            QTimer::singleShot(0, &d, [&] {
                {
                    std::unique_lock lock(slot);
                    EXPECT_TRUE(wekker.wait_for(lock, std::chrono::seconds(30), [&] { return bijDerde; }));
                }
                zichtbaar = d.isVisible();
                g.stop(dlg);
                knopUit = !dlg.ui->cmdAnnuleren->isEnabled();
                stap = dlg.ui->lblStap->text().toStdString();
                {
                    std::lock_guard lock(slot);
                    verder = true;
                }
                wekker.notify_all();
            });
            return d.exec();
        });
        const auto r = dlg.Voer(script);
        platform::ZetFoutHaak({});
        EXPECT_TRUE(zichtbaar);
        EXPECT_TRUE(knopUit);
        EXPECT_EQ(stap, "Bezig met afbreken...");
        EXPECT_TRUE(r.fout);
        EXPECT_TRUE(r.afgebroken);
        // The pages the stopped run wrote go again: the album had no gallery before it.
        for (const char* p : {"index.html", "vm001.html", "vm002.html", "vm003.html", "vm004.html", "vm005.html"})
            EXPECT_FALSE(fs::exists(station.Host(std::string("album/") + p))) << p;
        const std::vector<std::string> log = generator::test::Regels(velmora::test::LeesHost(station.Host("album/zomer.log")));
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
                  (std::vector<std::string>{"Aanmaken fotopagina T:\\album\\vm003.html...",
                                            "Het aanmaken is afgebroken door de gebruiker.", "Abnormaal einde."}));
        EXPECT_EQ(dlg.ui->lblLogregel->text(), "Abnormaal einde.");
        for (const auto& e : fs::directory_iterator(station.Host("album")))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
}

}  // namespace
}  // namespace velmora::ui::test
