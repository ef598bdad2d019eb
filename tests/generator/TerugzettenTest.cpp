// A run that is stopped or fails leaves the previous gallery as it was: every page, stylesheet,
// script and asset byte for byte (the thumbnails it made may stay), without the pages it added,
// and the next run makes the new gallery whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "GeneratorHulp.h"
#include "generator/MaakHTML.h"
#include "generator/Pagina.h"
#include "generator/Run.h"
#include "imaging/Codec.h"
#include "platform/Fout.h"

namespace velmora::generator {
namespace {

using test::GeneratorTest;
using Fase = Voortgang::Fase;
namespace fs = std::filesystem;

class TerugzettenTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        // Set "Anders" differs from "Test" in every kind of file: its pages and stylesheet, an asset
        // of the same name with other content, an asset of its own, and an overview page.
        KopieerSet("Anders");
        Schrijf("prog/Sjabloon/Anders/vmtitel.html", "<!-- anders -->\r\n" + Lees("prog/Sjabloon/Test/vmtitel.html"));
        Schrijf("prog/Sjabloon/Anders/vmfoto1.html", "<!-- anders -->\r\n" + Lees("prog/Sjabloon/Test/vmfoto1.html"));
        Schrijf("prog/Sjabloon/Anders/vm.css", "/* anders */\r\n" + Lees("prog/Sjabloon/Test/vm.css"));
        Schrijf("prog/Sjabloon/Anders/Knop.GIF", "GIF89a anders");
        Schrijf("prog/Sjabloon/Anders/diashow.js", "// anders\r\n");
        Schrijf("prog/Sjabloon/Anders/eigen.js", "// alleen in Anders\r\n");
        Schrijf("prog/Sjabloon/Anders/vmovz.html", "<body>\r\n[Velmora Veld=LinkFoto]\r\n</body>\r\n");
        fs::create_directories(Host("album"));
        for (int i = 1; i <= 6; ++i) {
            imaging::Beeld b(40 + i, 30);
            for (std::size_t k = 0; k < b.pixels.size(); ++k) b.pixels[k] = static_cast<std::uint8_t>(k * 3 + i);
            Schrijf("album/p" + std::to_string(i) + ".jpg", imaging::Codeer(b, 80));
        }
    }

    // Six photos with set `set`, `perPagina` photos per page, thumbnails or not.
    void Script(const std::string& set, int perPagina, bool thumbnails) const {
        std::string s = "[Algemeen]\r\nUitvoerDir=T:\\album\r\nTitel=Zomer\r\nThumbnails=" +
                        std::string(thumbnails ? "1" : "0") + "\r\nAantalFotos=6\r\n";
        for (int i = 1; i <= 6; ++i)
            s += "[Foto" + DrieCijfers(i) + "]\r\nFoto=p" + std::to_string(i) + ".jpg\r\nBijschrift=Foto " +
                 std::to_string(i) + "\r\n";
        s += "[Instellingen]\r\nSjabloon=" + set + "\r\nAantalFotosPerPagina=" + std::to_string(perPagina) + "\r\n";
        Schrijf("album/zomer.vms", s);
    }

    // Every file of the album but the script, the log, the photos and the thumbnails with their
    // cache, with its content; folders as "<map>".
    std::map<std::string, std::string> Galerij() const {
        std::map<std::string, std::string> m;
        for (const auto& e : fs::recursive_directory_iterator(Host("album"))) {
            const std::string naam = fs::relative(e.path(), Host("album")).generic_string();
            if (naam == "zomer.vms" || naam == "zomer.log" || naam == "vm_tn.txt") continue;
            if (naam.ends_with(".jpg") && naam.find('/') == std::string::npos) continue;
            m[naam] = e.is_directory() ? "<map>" : velmora::test::LeesHost(e.path().string());
        }
        return m;
    }

    RunResultaat Run(const RunContext& ctx = {}) {
        log_.clear();
        return VoerRunUit("T:\\album\\zomer.vms", ctx);
    }
};

TEST_F(TerugzettenTest, EenAfgebrokenOfMislukteRunLaatDeVorigeGalerijHeel) {
    struct Geval {
        const char* naam;
        std::function<bool(const Voortgang&)> stopBij;  // empty: no stop
        platform::FoutHaak fout;                        // empty: no failure
        bool slaagt;  // the run succeeds all the same (a failed asset copy)
    };
    const auto schrijfFout = [](platform::Operatie op, std::string deel) {
        return [op, deel](platform::Operatie o, const std::string& pad) -> std::optional<long> {
            if (o == op && pad.find(deel) != std::string::npos) return platform::FoutSchijfVol;
            return std::nullopt;
        };
    };
    const Geval gevallen[] = {
        {"stop tijdens de fotopagina's", [](const Voortgang& v) { return v.fase == Fase::Fotopaginas && v.i == 4; }, {},
         false},
        {"stop na de fotopagina's, voor de bestanden van de set",
         [](const Voortgang& v) { return v.fase == Fase::Fotopaginas && v.i == 6; }, {}, false},
        {"fout bij de vijfde fotopagina", {}, schrijfFout(platform::Operatie::Schrijf, "vm005.html"), false},
        {"fout bij het opmaakbestand", {}, schrijfFout(platform::Operatie::Schrijf, "vm.css"), false},
        {"fout bij het overzicht", {}, schrijfFout(platform::Operatie::Schrijf, "vmovz.html"), false},
        {"fout bij een bestand van de set", {}, schrijfFout(platform::Operatie::Kopieer, "knop.gif"), true},
    };
    // The gallery as a run without trouble makes it over the previous one.
    Script("Test", 2, false);
    ASSERT_FALSE(Run().fout);
    Script("Anders", 1, true);
    ASSERT_FALSE(Run().fout);
    const auto nieuw = Galerij();
    ASSERT_TRUE(nieuw.count("vm006.html") && nieuw.count("vmovz.html") && nieuw.count("eigen.js"));

    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        for (const auto& e : fs::directory_iterator(Host("album")))
            if (!e.path().filename().string().starts_with("p")) fs::remove_all(e.path());
        Script("Test", 2, false);
        ASSERT_FALSE(Run().fout);
        const auto voor = Galerij();
        ASSERT_TRUE(voor.count("vm003.html") && !voor.count("vm004.html") && voor.count("knop.gif"));
        ASSERT_NE(voor.at("knop.gif"), nieuw.at("knop.gif"));

        Script("Anders", 1, true);
        StopToken stop;
        RunContext ctx;
        ctx.stop = &stop;
        ctx.voortgang = [&](const Voortgang& v) {
            if (g.stopBij && g.stopBij(v)) stop.Stop();
        };
        platform::ZetFoutHaak(g.fout);
        const RunResultaat r = Run(ctx);
        platform::ZetFoutHaak({});
        EXPECT_EQ(r.fout, !g.slaagt);
        EXPECT_EQ(r.afgebroken, static_cast<bool>(g.stopBij));
        if (g.slaagt) {
            // The one asset that could not be copied keeps its previous version; the rest is new.
            auto verwacht = nieuw;
            verwacht["knop.gif"] = voor.at("knop.gif");
            EXPECT_EQ(Galerij(), verwacht);
        } else {
            EXPECT_EQ(Galerij(), voor);
        }
        EXPECT_TRUE(fs::exists(Host("album/p1_tn.jpg")));  // a thumbnail made stays

        // The next run makes the new gallery whole.
        EXPECT_FALSE(Run().fout);
        EXPECT_EQ(Galerij(), nieuw);
    }
}

// A run that was killed left the previous versions aside, and pages of its own: the next run puts
// the previous gallery back before it begins, so that it too, when it fails, leaves that gallery.
TEST_F(TerugzettenTest, NaEenGestopteProcesKomtDeVorigeGalerijTerug) {
    Script("Test", 2, false);
    ASSERT_FALSE(Run().fout);
    const auto voor = Galerij();
    // What the killed run left: the old pages and stylesheet aside, new ones in their place.
    fs::create_directories(Host("album/.velmora-oud"));
    for (const char* naam : {"index.html", "vm.css", "vm001.html", "vm002.html", "vm003.html"}) {
        fs::rename(Host(std::string("album/") + naam), Host(std::string("album/.velmora-oud/") + naam));
        Schrijf(std::string("album/") + naam, "half nieuw");
    }
    Script("Anders", 1, true);
    platform::ZetFoutHaak([](platform::Operatie o, const std::string& pad) -> std::optional<long> {
        if (o == platform::Operatie::Schrijf && pad.find("vm.css") != std::string::npos) return platform::FoutSchijfVol;
        return std::nullopt;
    });
    EXPECT_TRUE(Run().fout);
    platform::ZetFoutHaak({});
    EXPECT_EQ(Galerij(), voor);
}

}  // namespace
}  // namespace velmora::generator
