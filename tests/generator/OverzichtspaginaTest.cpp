// Tests of the overview page: regions, thumbnail links per page, the "++" advance, failures.
#include "generator/Overzichtspagina.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "GeneratorHulp.h"
#include "TestHulp.h"
#include "app/Publics.h"
#include "common/Log.h"
#include "generator/Meta.h"
#include "platform/Bestanden.h"
#include "platform/Regio.h"

namespace velmora::generator {
namespace {

using test::KleineJpeg;
using test::MetRegeleinden;
using test::Regels;

// Pads to at least three digits, as page names and anchors need: 7 gives "007" and 12 gives "012".
std::string Drie(int k) {
    char b[16];
    std::snprintf(b, sizeof b, "%03d", k);
    return b;
}

class OverzichtspaginaTest : public test::GeneratorTest {
protected:
    // The base class goes first. Drive S: then points at the template folder of the test data, so
    // templates are read from there while output goes to the station of the fixture.
    void SetUp() override {
        GeneratorTest::SetUp();
        platform::ZetStation('S', std::string(VELMORA_TESTDATA) + "/sjablonen/Pagina");
        // Index 0 is a filler in both lists, because photos count from 1. Aantal() subtracts it
        // again, so a test that replaces a list must keep the empty first element.
        fotos.assign(1, "");
        bijschriften.assign(1, "");
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the extra drive first, then the base class.
        platform::WisStation('S');
        GeneratorTest::TearDown();
    }

    // Photos foto01.jpg ... in the album with their thumbnails (150 x 100+k) beside them.
    void MaakFotos(int aantal, bool metThumbnails = true) {
        for (int k = 1; k <= aantal; ++k) {
            // Two digits here, unlike the three of anchors and pages: photo 7 is foto07.jpg, photo
            // 12 is foto12.jpg.
            const std::string naam = "foto" + std::string(k < 10 ? "0" : "") + std::to_string(k);
            fotos.push_back(naam + ".jpg");
            bijschriften.push_back("Bijschrift " + std::to_string(k));
            // Photo and thumbnail differ in size, and each k has its own height. A page that took
            // its measures from the photo or from a neighbour would therefore fail the comparison:
            // photo 3 is 603x403, its thumbnail 150x103.
            velmora::test::SchrijfHost(station_->Host("album/" + naam + ".jpg"), KleineJpeg(600 + k, 400 + k));
            if (metThumbnails) velmora::test::SchrijfHost(station_->Host("album/" + naam + "_tn.jpg"), KleineJpeg(150, 100 + k));
        }
    }

    void Maak(const std::string& sjabloon, const std::string& perPagina, const std::string& presentatie = "0",
              const std::string& subtitel = "") {
        // The settings are filled from the fixture's lists at the moment of the call, so a test
        // changes photos or captions before calling this. The outcome is left in fout, in the log
        // and in the written page.
        GalerijInstellingen g;
        g.uitvoerDir = station_->Pad("album\\");
        g.fotosPerPagina = perPagina;
        g.presentatie = presentatie;
        g.positieFotos = "1";
        g.kleuren = {"000000", "FFFFFF", "000000", "CCCCCC"};
        g.titel = "Zomer";
        g.subtitel = subtitel;
        g.datum = "juli 2026";
        g.beschrijving = "Aan zee";
        g.aantal = Aantal();
        g.fotos = fotos;
        g.bijschriften = bijschriften;
        MaakOverzichtspagina(sjabloon, g, fout);
    }
    int Aantal() const { return static_cast<int>(fotos.size()) - 1; }
    std::string Pagina() const { return velmora::test::LeesHost(station_->Host("album/vmovz.html")); }
    std::string MetaEnHeadEinde() const { return MaakMetaBlok("", "") + "</head>"; }

    std::vector<std::string>& log = log_;
    std::vector<std::string> fotos, bijschriften;
    bool fout = false;
};

TEST_F(OverzichtspaginaTest, TwaalfFotosVijfPerPaginaGeeftDeHeleLijstMetDoelenPerPagina) {
    MaakFotos(12);
    Maak("S:\\vmovz.html", "5");
    ASSERT_FALSE(fout);

    // Five per page puts photo k on page (k - 1) / 5 + 1 in whole numbers: photo 5 on 1, photo 6
    // on 2, photo 11 on 3.
    const char* const doelen[] = {"vm001.html#foto001", "vm001.html#foto002", "vm001.html#foto003",
                                  "vm001.html#foto004", "vm001.html#foto005", "vm002.html#foto006",
                                  "vm002.html#foto007", "vm002.html#foto008", "vm002.html#foto009",
                                  "vm002.html#foto010", "vm003.html#foto011", "vm003.html#foto012"};
    std::vector<std::string> verwacht = {
        "<html>",
        "<head>",
        "<title>Zomer</title>",
        MetaEnHeadEinde(),
        "<body bgcolor=\"#FFFFFF\">",
        "<h1>Zomer</h1>",  // an empty subtitle shows the title
        "<p>12 foto's, eerste 150x101</p>",
        "<!-- Velmora Herhaal=Begin -->",
    };
    for (int k = 1; k <= 12; ++k) {
        // Dropping the first of three digits gives the two-digit photo number, "007" becoming
        // "07".
        const std::string tn = "foto" + Drie(k).substr(1) + "_tn.jpg";
        const std::string hoogte = std::to_string(100 + k);
        verwacht.push_back("<div><a href=\"" + std::string(doelen[k - 1]) + "\"><img src=\"" + tn +
                           "\" width=\"150\" height=\"" + hoogte + "\" border=\"0\" alt=\"Bijschrift " +
                           std::to_string(k) + "\" loading=\"lazy\"></a></div>");
        verwacht.push_back("<p>" + std::to_string(k) + " " + tn + " 150x" + hoogte + " Bijschrift " +
                           std::to_string(k) + "</p>");
    }
    // The text outside the repeat markers, and the markers themselves, occur once; only the two
    // lines between them are repeated for the twelve photos.
    verwacht.insert(verwacht.end(), {"<!-- Velmora Herhaal=Einde -->", "<p align=\"center\">Aan zee</p>", "</body>",
                                     "</html>"});
    EXPECT_EQ(Pagina(), MetRegeleinden(verwacht));

    // The whole log is compared, so an additional line or another order fails too.
    EXPECT_EQ(log, (std::vector<std::string>{"Inlezen sjabloon S:\\vmovz.html...", "Sjabloon S:\\vmovz.html ingelezen.",
                                             "Aanmaken overzichtspagina T:\\album\\vmovz.html...",
                                             "Overzichtspagina T:\\album\\vmovz.html aangemaakt."}));
}

// The page each thumbnail links to, by photos per page and presentation.
struct DoelGeval {
    const char* naam;
    const char* perPagina;
    const char* presentatie;
    // Its length is also the number of photos the test makes.
    std::vector<int> paginas;  // page of photo 1, 2, ...
};

class OverzichtDoelen : public OverzichtspaginaTest, public ::testing::WithParamInterface<DoelGeval> {};

TEST_P(OverzichtDoelen, ElkeFotoLinktNaarZijnPaginaEnAnker) {
    const DoelGeval& g = GetParam();
    MaakFotos(static_cast<int>(g.paginas.size()));
    Maak("S:\\vmovz.html", g.perPagina, g.presentatie);
    ASSERT_FALSE(fout);

    // Kept in a variable because the regex iterators point into this string while they run.
    const std::string pagina = Pagina();
    // The group captures the address alone. Matches come in page order, so comparing the lists
    // checks number, order and target of the links together.
    const std::regex href("<a href=\"([^\"]*)\">");
    std::vector<std::string> gevonden;
    for (auto it = std::sregex_iterator(pagina.begin(), pagina.end(), href); it != std::sregex_iterator(); ++it)
        gevonden.push_back((*it)[1]);
    std::vector<std::string> verwacht;
    for (std::size_t i = 0; i < g.paginas.size(); ++i)
        verwacht.push_back("vm" + Drie(g.paginas[i]) + ".html#foto" + Drie(static_cast<int>(i) + 1));
    EXPECT_EQ(gevonden, verwacht);
}

// With 0 or -3 per page, three photos land on pages 1, 2 and 3, just as with 1. Presentation "1"
// gathers everything on page 1 when there is one photo per page; with two per page it changes
// nothing, and photo 5 goes to page (5 - 1) / 2 + 1 = 3.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, OverzichtDoelen,
    ::testing::Values(DoelGeval{"VijfPerPagina", "5", "0", {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3}},
                      DoelGeval{"EenPerPagina", "1", "0", {1, 2, 3, 4}},
                      DoelGeval{"NulAlsEen", "0", "0", {1, 2, 3}},
                      DoelGeval{"AutomatischAllesOpDeEerste", "1", "1", {1, 1, 1, 1, 1}},
                      DoelGeval{"PresentatieTeltNietBijMeerPerPagina", "2", "1", {1, 1, 2, 2, 3}},
                      DoelGeval{"NegatiefAlsEen", "-3", "0", {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(OverzichtspaginaTest, PlusPlusSchuiftDoorNaarDeVolgendeFotoEnLaatLegeCellen) {
    MaakFotos(3);
    Maak("S:\\vmovzrij.html", "5");
    ASSERT_FALSE(fout);

    // The fixed "foto0" holds for single-digit numbers only, enough for the three photos here.
    const auto cel = [](int k) {
        return "<td>" + std::to_string(k) + ": <a href=\"vm001.html#foto" + Drie(k) + "\"><img src=\"foto0" +
               std::to_string(k) + "_tn.jpg\" border=\"0\" alt=\"Bijschrift " + std::to_string(k) + "\" loading=\"lazy\"></a></td>";
    };
    // The template row has two cells, so three photos need two rows. The fourth cell keeps its
    // number but gets no link or image.
    const std::vector<std::string> verwacht = {
        "<html>", "<head>", MetaEnHeadEinde(), "<body>",
        "<tr>", cel(1), cel(2), "</tr>",
        "<tr>", cel(3), "<td>4: </td>", "</tr>",  // the photo number counts on in the empty cell
        "</body>", "</html>"};
    EXPECT_EQ(Pagina(), MetRegeleinden(verwacht));
}

TEST_F(OverzichtspaginaTest, OntbrekendeOfOnleesbareThumbnailKrijgtMaatNul) {
    // Made without thumbnails, so that the test can write one good and one unreadable file itself.
    MaakFotos(2, false);
    velmora::test::SchrijfHost(station_->Host("album/foto02_tn.jpg"), KleineJpeg(150, 90));
    velmora::test::SchrijfHost(station_->Host("album/foto01_tn.jpg"), "geen jpeg");  // unreadable counts as missing
    Maak("S:\\vmovz.html", "5");
    ASSERT_FALSE(fout);

    const auto regels = Regels(Pagina());
    // The size of the first thumbnail belongs to photo 1, even when it is 0x0; the readable one of
    // photo 2 does not take its place.
    EXPECT_NE(std::find(regels.begin(), regels.end(), "<p>2 foto's, eerste 0x0</p>"), regels.end());
    EXPECT_NE(std::find(regels.begin(), regels.end(),
                        "<div><a href=\"vm001.html#foto001\"><img src=\"foto01_tn.jpg\" width=\"0\" height=\"0\" "
                        "border=\"0\" alt=\"Bijschrift 1\" loading=\"lazy\"></a></div>"),
              regels.end());
    EXPECT_NE(std::find(regels.begin(), regels.end(), "<p>2 foto02_tn.jpg 150x90 Bijschrift 2</p>"), regels.end());
}

TEST_F(OverzichtspaginaTest, BijschriftWordtGecodeerdEnSubtitelGebruikt) {
    MaakFotos(2);
    // Plain markup characters in a caption are encoded, whereas a bracket preceded by a backslash
    // comes through as real HTML without the backslash. The apostrophe stays as it is.
    bijschriften[1] = "Tom & Jerry <1>";
    bijschriften[2] = "\\<b\\>Jan's boot\\</b\\>";
    Maak("S:\\vmovz.html", "5", "0", "Aan \"zee\"");
    ASSERT_FALSE(fout);

    const auto regels = Regels(Pagina());
    EXPECT_NE(std::find(regels.begin(), regels.end(), "<h1>Aan &quot;zee&quot;</h1>"), regels.end());
    EXPECT_NE(std::find(regels.begin(), regels.end(), "<p>1 foto01_tn.jpg 150x101 Tom &amp; Jerry &lt;1&gt;</p>"),
              regels.end());
    EXPECT_NE(std::find(regels.begin(), regels.end(), "<p>2 foto02_tn.jpg 150x102 <b>Jan's boot</b></p>"),
              regels.end());
}

TEST_F(OverzichtspaginaTest, ZonderBodyEnMarkeringenWordtHetHeleSjabloonPerFotoHerhaald) {
    // Without a body or markers there is no head or foot to set apart, so the rule line is
    // repeated along with the number.
    velmora::test::SchrijfHost(station_->Host("sjabloon/los.html"), "<p>[Velmora Veld=FotoNummer]</p>\r\n<hr>\r\n");
    MaakFotos(3);
    Maak(station_->Pad("sjabloon\\los.html"), "5");
    ASSERT_FALSE(fout);
    EXPECT_EQ(Pagina(), "<p>1</p>\r\n<hr>\r\n<p>2</p>\r\n<hr>\r\n<p>3</p>\r\n<hr>\r\n");
}

// The 2x thumbnail: its name, and the link whose image offers it through srcset, where a blank or a
// comma of the name is percent-encoded as well as the "%", "#" and "?" that every address encodes;
// without its file the image offers none.
TEST_F(OverzichtspaginaTest, TweeVoudigeThumbnailViaSrcset) {
    velmora::test::SchrijfHost(station_->Host("sjabloon/los.html"),
                               "<p>[Velmora Veld=FotoNaam2x]</p>\r\n[Velmora Veld=LinkFotoSrcset]\r\n");
    // Only the thumbnails are written to disk, not these photos; the page is made from the names
    // and the thumbnail files. The third photo gets no 2x file.
    fotos = {"", "zee.jpg", "a b,c%#?.jpg", "weg.jpg"};
    bijschriften = {"", "Zee", "", ""};
    for (const char* naam : {"zee_tn.jpg", "a b,c%#?_tn.jpg", "weg_tn.jpg"})
        velmora::test::SchrijfHost(station_->Host(std::string("album/") + naam), KleineJpeg(150, 100));
    for (const char* naam : {"zee_tn.2x.jpg", "a b,c%#?_tn.2x.jpg"})
        velmora::test::SchrijfHost(station_->Host(std::string("album/") + naam), KleineJpeg(300, 200));
    // One photo per page, so the three links go to three different pages.
    Maak(station_->Pad("sjabloon\\los.html"), "1");
    ASSERT_FALSE(fout);
    // The name field prints the 2x name even for the photo that lacks the file; only srcset
    // depends on its presence. In src the blank and comma stay, while srcset, where they separate
    // entries, has %20 and %2C. An empty caption gives an alt text such as "foto 2 van 3".
    EXPECT_EQ(Pagina(), MetRegeleinden({
                            "<p>zee_tn.2x.jpg</p>",
                            "<a href=\"vm001.html#foto001\"><img src=\"zee_tn.jpg\" srcset=\"zee_tn.2x.jpg 2x\" "
                            "width=\"150\" height=\"100\" border=\"0\" alt=\"Zee\" loading=\"lazy\"></a>",
                            "<p>a b,c%#?_tn.2x.jpg</p>",
                            "<a href=\"vm002.html#foto002\"><img src=\"a b,c%25%23%3F_tn.jpg\" "
                            "srcset=\"a%20b%2Cc%25%23%3F_tn.2x.jpg 2x\" width=\"150\" height=\"100\" border=\"0\" "
                            "alt=\"foto 2 van 3\" loading=\"lazy\"></a>",
                            "<p>weg_tn.2x.jpg</p>",
                            "<a href=\"vm003.html#foto003\"><img src=\"weg_tn.jpg\" width=\"150\" height=\"100\" "
                            "border=\"0\" alt=\"foto 3 van 3\" loading=\"lazy\"></a>",
                        }));
}

TEST_F(OverzichtspaginaTest, GeenFotosGeeftKopEnVoet) {
    // With no photos written, nothing else in this test creates the output folder.
    platform::MaakMap(station_->Pad("album"));
    Maak("S:\\vmovzrij.html", "5");
    ASSERT_FALSE(fout) << ::testing::PrintToString(log);
    // The row is left out entirely, without a set of empty cells.
    EXPECT_EQ(Pagina(), MetRegeleinden({"<html>", "<head>", MetaEnHeadEinde(), "<body>", "</body>", "</html>"}));
}

TEST_F(OverzichtspaginaTest, OnleesbaarSjabloonSchrijftNietsEnZetDeFoutvlag) {
    MaakFotos(2);
    Maak("S:\\bestaatniet.html", "5");
    EXPECT_TRUE(fout);
    EXPECT_FALSE(platform::Bestaat(station_->Pad("album\\vmovz.html")));
    // Stops here when the count is off, since the next lines index the log.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "Inlezen sjabloon S:\\bestaatniet.html...");
    // Finding the text at position 0 tests the start of the line only; the error details after it
    // are left open.
    EXPECT_EQ(log[1].rfind("Fout bij inlezen sjabloon: %Error ", 0), 0u) << log[1];
}

TEST_F(OverzichtspaginaTest, SchrijffoutLaatDeVorigePaginaHeel) {
    MaakFotos(2);
    velmora::test::SchrijfHost(station_->Host("album/vmovz.html"), "vorige versie");
    // The template is also called vmovz, so the path alone would not do: the check on the
    // operation restricts the failure to writing.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf && pad.find("vmovz") != std::string::npos) return 70;
        return std::nullopt;
    });
    Maak("S:\\vmovz.html", "5");
    // Removed right after the call, so that reading the page back and later tests meet no injected
    // failure.
    platform::ZetFoutHaak({});

    EXPECT_TRUE(fout);
    EXPECT_EQ(Pagina(), "vorige versie");
    ASSERT_FALSE(log.empty());
    // The log ends with the error number and its description, and no line reports the page as
    // made.
    EXPECT_EQ(log.back(), "70 " + platform::FoutBeschrijving(70));
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& r) { return r.find("aangemaakt.") != std::string::npos; }),
              0);
}

}  // namespace
}  // namespace velmora::generator
