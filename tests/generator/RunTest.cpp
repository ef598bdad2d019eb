// The run object: progress of both phases, the run's own log follower and message boxes on the run's
// thread, and a stop that leaves the output folder exactly as a failed run leaves it.
#include "generator/Run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "GeneratorHulp.h"
#include "generator/MaakHTML.h"
#include "generator/Pagina.h"
#include "imaging/Codec.h"
#include "imaging/Thumbnails.h"
#include "platform/Fout.h"
#include "platform/Meldingen.h"

namespace velmora::generator {
namespace {

using test::GeneratorTest;
using Fase = Voortgang::Fase;
namespace fs = std::filesystem;

std::string EchteJpeg(int zaad) {
    imaging::Beeld beeld(320, 240);
    for (std::size_t i = 0; i < beeld.pixels.size(); ++i) beeld.pixels[i] = static_cast<std::uint8_t>(i * 7 + zaad);
    return imaging::Codeer(beeld, 80);
}

class RunTest : public GeneratorTest {
protected:
    void TearDown() override {
        imaging::ZetThumbnailDraden(0);
        platform::ZetMeldingHandler({});
        GeneratorTest::TearDown();
    }

    // An album of `aantal` photos p1.jpg ... with thumbnails and two photos per page; the photos
    // named in `kapot` hold no JPEG.
    void MaakAlbum(int aantal, const std::vector<int>& kapot = {}) {
        Schrijf("prog/Sjabloon/Test/vmovz.html", "<body>\r\n[Velmora Veld=LinkFoto]\r\n</body>\r\n");
        std::string s = "[Algemeen]\r\nUitvoerDir=T:\\album\r\nTitel=Zomer\r\nThumbnails=1\r\nAantalFotos=" +
                        std::to_string(aantal) + "\r\n";
        for (int i = 1; i <= aantal; ++i) {
            const std::string naam = "p" + std::to_string(i) + ".jpg";
            s += "[Foto" + DrieCijfers(i) + "]\r\nFoto=" + naam + "\r\nBijschrift=Foto " + std::to_string(i) + "\r\n";
            const bool stuk = std::find(kapot.begin(), kapot.end(), i) != kapot.end();
            Schrijf("album/" + naam, stuk ? std::string("geen jpeg") : EchteJpeg(i));
            ZetTijd(naam, 0);
        }
        s += "[Instellingen]\r\nSjabloon=Test\r\nAantalFotosPerPagina=2\r\n";
        Schrijf("album/zomer.vms", s);
    }

    // A photo's write time: a fixed moment plus `seconden`, so the thumbnail cache compares alike.
    void ZetTijd(const std::string& naam, int seconden) const {
        using namespace std::chrono;
        const auto vast = sys_days{year{2024} / May / 1} + hours(12) + seconds(seconden);
        fs::last_write_time(Host("album/" + naam), file_clock::from_sys(vast));
    }

    // Every file below the album with its size and a hash of its content, except the log.
    std::map<std::string, std::string> Map() const {
        std::map<std::string, std::string> m;
        for (const auto& e : fs::recursive_directory_iterator(Host("album"))) {
            const std::string naam = fs::relative(e.path(), Host("album")).string();
            if (naam == "zomer.log") continue;
            if (e.is_directory()) {
                m[naam] = "<map>";
            } else {
                const std::string inhoud = velmora::test::LeesHost(e.path().string());
                m[naam] = std::to_string(inhoud.size()) + " bytes, " +
                          std::to_string(std::hash<std::string>{}(inhoud)) +
                          (inhoud.size() < 40 ? ": " + inhoud : std::string());
            }
        }
        return m;
    }

    // Runs on a thread of its own, as the desktop program does.
    RunResultaat OpWerkdraad(const RunContext& ctx, std::thread::id* draad = nullptr) {
        RunResultaat r;
        std::thread t([&] { r = VoerRunUit("T:\\album\\zomer.vms", ctx); });
        if (draad) *draad = t.get_id();
        t.join();
        return r;
    }
};

// The navigation texts travel with the run: the context's texts reach its photo pages with the set's
// "sjabloon.ini" applied over them, and a next run starts from its own context, not from what the
// previous run's set read.
TEST_F(RunTest, NavigatieTekstenReizenMetDeRun) {
    MaakAlbum(3);
    RunContext eigen;
    eigen.navigatie.LinkVolgendeFotoTekst = "verder";
    eigen.navigatie.LinkHomeTekst = "wordt overschreven";
    ASSERT_FALSE(OpWerkdraad(eigen).fout);
    const std::string eerste = Lees("album/vm001.html");
    EXPECT_NE(eerste.find(">verder</a>"), std::string::npos) << eerste;
    EXPECT_NE(eerste.find(">Terug naar de website</a>"), std::string::npos) << eerste;
    EXPECT_EQ(eerste.find("wordt overschreven"), std::string::npos);

    fs::remove(Host("prog/Sjabloon/Test/sjabloon.ini"));
    ASSERT_FALSE(OpWerkdraad(RunContext{}).fout);
    const std::string tweede = Lees("album/vm001.html");
    EXPECT_NE(tweede.find("<a href=\"index.html\" title=\"Homepage\" class=\"tekst\">Home</a>"), std::string::npos)
        << tweede;
    EXPECT_EQ(tweede.find("verder"), std::string::npos);
    EXPECT_NE(tweede.find(">&raquo;&raquo;</a>"), std::string::npos);
}

TEST_F(RunTest, VoortgangEnLogregelsOpDeDraadVanDeRun) {
    MaakAlbum(5);
    imaging::ZetThumbnailDraden(4);
    std::vector<std::string> regels;
    std::vector<Voortgang> voortgang;
    std::vector<std::thread::id> draden;
    RunContext ctx;
    ctx.logVolger = [&](const std::string& r) {
        regels.push_back(r);
        draden.push_back(std::this_thread::get_id());
    };
    ctx.voortgang = [&](const Voortgang& v) {
        voortgang.push_back(v);
        draden.push_back(std::this_thread::get_id());
    };
    std::thread::id runDraad;
    const RunResultaat r = OpWerkdraad(ctx, &runDraad);
    EXPECT_FALSE(r.fout);
    EXPECT_FALSE(r.afgebroken);

    std::vector<std::string> gezien;
    for (const Voortgang& v : voortgang)
        gezien.push_back((v.fase == Fase::Thumbnails ? "T " : "F ") + std::to_string(v.i) + "/" + std::to_string(v.n));
    EXPECT_EQ(gezien, (std::vector<std::string>{"T 0/5", "T 1/5", "T 2/5", "T 3/5", "T 4/5", "T 5/5", "F 0/3", "F 1/3",
                                                "F 2/3", "F 3/3"}));
    // The run's follower saw exactly the lines of the log file, the process's follower none of them,
    // and is back after the run.
    EXPECT_EQ(test::Regels(Lees("album/zomer.log")), regels);
    ASSERT_FALSE(regels.empty());
    EXPECT_EQ(regels.back(), "Normaal einde.");
    EXPECT_TRUE(log_.empty());
    common::SchrijfLog("na de run");
    EXPECT_EQ(log_, std::vector<std::string>{"na de run"});
    for (const auto& d : draden) EXPECT_EQ(d, runDraad);
}

TEST_F(RunTest, EenAlGeziensVoortgangTeltOokDeBewaardeThumbnails) {
    // A second run remakes no thumbnail, yet each photo counts as done.
    MaakAlbum(3);
    bool fout = true;
    MaakWebpaginas("T:\\album\\zomer.vms", fout);
    ASSERT_FALSE(fout);
    std::vector<int> thumbs;
    RunContext ctx;
    ctx.voortgang = [&](const Voortgang& v) {
        if (v.fase == Fase::Thumbnails) thumbs.push_back(v.i * 10 + v.n);
    };
    log_.clear();
    EXPECT_FALSE(VoerRunUit("T:\\album\\zomer.vms", ctx).fout);
    EXPECT_EQ(thumbs, (std::vector<int>{3, 13, 23, 33}));
    EXPECT_NE(std::find(log_.begin(), log_.end(), "0 Thumbnails (opnieuw) aangemaakt."), log_.end());
}

// A stop at a point of the run against a failure at the same point: the same folder.
TEST_F(RunTest, StoppenLaatDeMapAlsEenMislukteRun) {
    struct Geval {
        const char* naam;
        std::function<bool(const Voortgang&)> stopNa;  // empty: stopped before the run starts
        platform::FoutHaak fout;                       // the failure at the same point
        std::string laatsteStap;                       // the log line before the stop
    };
    const auto opPad = [](platform::Operatie op, std::string deel) {
        return [op, deel](platform::Operatie o, const std::string& pad) -> std::optional<long> {
            if (o == op && pad.find(deel) != std::string::npos) return platform::FoutSchijfVol;
            return std::nullopt;
        };
    };
    const Geval gevallen[] = {
        {"voor de titelpagina", {}, opPad(platform::Operatie::Schrijf, "index"), "Oude fotopagina's verwijderd."},
        {"bij de derde thumbnail", [](const Voortgang& v) { return v.fase == Fase::Thumbnails && v.i == 2; },
         opPad(platform::Operatie::Tijden, "p3.jpg"), "Aanmaken (IJL) thumbnail T:\\album\\p2_tn.jpg..."},
        {"bij de tweede fotopagina", [](const Voortgang& v) { return v.fase == Fase::Fotopaginas && v.i == 1; },
         opPad(platform::Operatie::Schrijf, "vm002"), "Aanmaken fotopagina T:\\album\\vm001.html..."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A previous gallery whose pages are recognisable, and photos changed since.
        const auto bouw = [&] {
            fs::remove_all(Host("album"));
            MaakAlbum(5);
            bool fout = true;
            MaakWebpaginas("T:\\album\\zomer.vms", fout);
            ASSERT_FALSE(fout);
            for (const char* p : {"vmovz.html", "vm001.html", "vm002.html", "vm003.html"})
                Schrijf(std::string("album/") + p, std::string("oud ") + p);
            for (int i = 1; i <= 5; ++i) {
                Schrijf("album/p" + std::to_string(i) + ".jpg", EchteJpeg(10 + i));
                ZetTijd("p" + std::to_string(i) + ".jpg", 60);
            }
        };

        bouw();
        platform::ZetFoutHaak(g.fout);
        bool fout = false;
        MaakWebpaginas("T:\\album\\zomer.vms", fout);
        platform::ZetFoutHaak({});
        ASSERT_TRUE(fout);
        const auto mislukt = Map();

        bouw();
        imaging::ZetThumbnailDraden(8);
        StopToken stop;
        if (!g.stopNa) stop.Stop();
        std::vector<std::string> regels;
        RunContext ctx;
        ctx.stop = &stop;
        ctx.logVolger = [&](const std::string& r) { regels.push_back(r); };
        ctx.voortgang = [&](const Voortgang& v) {
            if (g.stopNa && g.stopNa(v)) stop.Stop();
        };
        const RunResultaat r = OpWerkdraad(ctx);
        imaging::ZetThumbnailDraden(0);
        EXPECT_TRUE(r.fout);
        EXPECT_TRUE(r.afgebroken);
        ASSERT_GE(regels.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(regels.end() - 3, regels.end()),
                  (std::vector<std::string>{g.laatsteStap, "Het aanmaken is afgebroken door de gebruiker.",
                                            "Abnormaal einde."}));
        EXPECT_EQ(test::Regels(Lees("album/zomer.log")), regels);
        EXPECT_EQ(Map(), mislukt);
        EXPECT_EQ(Lees("album/vm003.html"), "oud vm003.html");  // no page of the run took its place
    }
}

TEST_F(RunTest, MeldingenVanDeRunGaanInVolgordeNaarDeContext) {
    // The IJL engine shows a message for each photo it cannot read, and one for the thumbnail it
    // then cannot save.
    MaakAlbum(12, {3, 4, 9});
    std::vector<std::string> volgorde;
    platform::ZetMeldingHandler([&](const platform::Melding& m) {
        volgorde.push_back("melding: " + m.tekst);
        return platform::Antwoord::OK;
    });
    common::ZetLogVolger([&](const std::string& r) { volgorde.push_back("log: " + r); });
    imaging::ZetThumbnailDraden(1);
    bool fout = true;
    MaakWebpaginas("T:\\album\\zomer.vms", fout);
    EXPECT_FALSE(fout);
    const std::vector<std::string> sequentieel = volgorde;
    ASSERT_EQ(std::count_if(sequentieel.begin(), sequentieel.end(), [](const std::string& r) {
                  return r.starts_with("melding: ");
              }),
              6);

    fs::remove_all(Host("album"));
    MaakAlbum(12, {3, 4, 9});
    volgorde.clear();
    imaging::ZetThumbnailDraden(8);
    std::vector<std::string> ctxVolgorde;
    std::vector<std::thread::id> meldDraden;
    RunContext ctx;
    ctx.logVolger = [&](const std::string& r) { ctxVolgorde.push_back("log: " + r); };
    ctx.meldingen = [&](const platform::Melding& m) {
        ctxVolgorde.push_back("melding: " + m.tekst);
        meldDraden.push_back(std::this_thread::get_id());
        return platform::Antwoord::OK;
    };
    std::thread::id runDraad;
    EXPECT_FALSE(OpWerkdraad(ctx, &runDraad).fout);
    EXPECT_EQ(ctxVolgorde, sequentieel);
    EXPECT_TRUE(volgorde.empty()) << "the process's handler and follower saw the run";
    ASSERT_EQ(meldDraden.size(), 6u);
    for (const auto& d : meldDraden) EXPECT_EQ(d, runDraad);
    // The process's handler is in place again.
    platform::ToonUitroep("na de run");
    EXPECT_EQ(volgorde, std::vector<std::string>{"melding: na de run"});
}

}  // namespace
}  // namespace velmora::generator
