// The title page: fields, the subtitle rule, the link icon, the meta block, the golden page, failures.
#include "generator/Titelpagina.h"

#include <gtest/gtest.h>

#include "GeneratorHulp.h"
#include "platform/Fout.h"

namespace velmora::generator {
namespace {

using test::GeneratorTest;

class TitelpaginaTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        std::filesystem::create_directories(Host("album"));
    }

    // Writes a template of its own and makes the page from it.
    std::string Maak(const std::string& sjabloon, const std::string& subtitel = "Vakantie",
                     const std::string& thumbnails = "1", const std::string& positie = "0") {
        // Schrijf takes the path below the test's own folder, while the page maker gets the same
        // file under drive T:.
        Schrijf("sjabloon/vmtitel.html", sjabloon);
        return MaakVan("T:\\sjabloon\\vmtitel.html", subtitel, thumbnails, positie);
    }

    // Separate from Maak so that a test can name a template that does not exist.
    std::string MaakVan(const std::string& pad, const std::string& subtitel = "Vakantie",
                        const std::string& thumbnails = "1", const std::string& positie = "0") {
        // Some tests make several pages in a row; without this reset a failure of an earlier one
        // would still show.
        fout_ = false;
        GalerijInstellingen g;
        g.uitvoerDir = "T:\\album\\";
        g.positieFotos = positie;
        // The Velden test ties these to their fields by position: the first is KleurTekst, the
        // third KleurTekstInKader and the fourth KleurKader.
        g.kleuren = {"000000", "FFFFFF", "000080", "CCCCCC"};
        g.titel = "Zomer";
        g.subtitel = subtitel;
        g.datum = "juli";
        g.beschrijving = "Dag 1<br>Dag 2";
        g.aantal = 12;
        g.thumbnails = thumbnails;
        MaakTitelpagina(pad, g, fout_);
        // An empty result means that there is no index.html. A page that was there before the call
        // is returned too, even when the call failed, so tests of a failure have to look at fout_
        // as well.
        return Bestaat("album/index.html") ? Lees("album/index.html") : "";
    }

    // Counts occurrences that do not overlap. The search moves on by the length of deel, so deel
    // must not be empty or the loop would never end.
    static int Aantal(const std::string& tekst, const std::string& deel) {
        int n = 0;
        for (std::size_t p = 0; (p = tekst.find(deel, p)) != std::string::npos; p += deel.size()) ++n;
        return n;
    }

    bool fout_ = false;
};

TEST_F(TitelpaginaTest, GoldenPagina) {
    fout_ = false;
    GalerijInstellingen g;
    g.uitvoerDir = "T:\\album\\";
    g.positieFotos = "2";
    g.kleuren = {"000000", "FFFFFF", "000080", "CCCCCC"};
    g.titel = "Zomer aan de zee";
    g.subtitel = "Vakantie in Frankrijk, 2011.";
    g.datum = "juli 2011";
    // The line break, the quotes, the accent and the ampersand bring the encoding of a description
    // into the golden page.
    g.beschrijving = "Dag 1<br>Dag 2: \"café\" & strand";
    g.aantal = 12;
    g.thumbnails = "1";
    MaakTitelpagina("T:\\prog\\Sjabloon\\Test\\vmtitel.html", g, fout_);
    ASSERT_FALSE(fout_);
    test::VergelijkGolden("index.html", Lees("album/index.html"));
    // The icon is copied next to the page, byte for byte.
    EXPECT_EQ(Lees("album/vmicon.gif"), test::KleinGif);
    // The whole log is compared, so an extra message or another order fails too.
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "Inlezen sjabloon T:\\prog\\Sjabloon\\Test\\vmtitel.html...",
                        "Sjabloon T:\\prog\\Sjabloon\\Test\\vmtitel.html ingelezen.",
                        "Aanmaken titelpagina T:\\album\\index.html...",
                        "Titelpagina T:\\album\\index.html aangemaakt.",
                    }));
}

TEST_F(TitelpaginaTest, IconVoorMarkeringOfBody) {
    // Maak passes position "0" by default, which places the block on the left.
    const std::string blokBegin = "<p align=\"left\">&nbsp;</p>\r\n<table border=\"0\" align=\"left\">";
    // Marker and body end: one block, before the marker, which stays in the page.
    std::string pagina = Maak("<body>\r\n<p>a</p>\r\n<!--LINKICON-->\r\n<p>b</p>\r\n</body>\r\n");
    // When both places are present the marker wins and the body end gets no second block.
    EXPECT_EQ(Aantal(pagina, "<table border"), 1);
    EXPECT_NE(pagina.find("<p>a</p>\r\n" + blokBegin), std::string::npos) << pagina;
    EXPECT_NE(pagina.find("</table>\r\n\r\n<!--LINKICON-->\r\n<p>b</p>"), std::string::npos) << pagina;
    // Body end only: the block goes before "</BODY>".
    pagina = Maak("<body>\r\n<p>a</p>\r\n</BODY>\r\n");
    // The body end tag is recognised in capitals as well.
    EXPECT_NE(pagina.find("<p>a</p>\r\n" + blokBegin), std::string::npos) << pagina;
    // Neither: no block.
    pagina = Maak("<p>a</p>\r\n</body >\r\n");
    // A blank before the closing bracket is enough for the tag not to count as a body end, so the
    // page has no place for the block and is still made without an error.
    EXPECT_EQ(pagina.find("<table"), std::string::npos) << pagina;
    EXPECT_FALSE(fout_);
}

TEST_F(TitelpaginaTest, IconBlokInhoud) {
    // Without the maker's web address (the installation default) the block holds no link.
    EXPECT_EQ(app::Publics().MakerWebadres, "");
    // Position "2" places the block on the right. The block closes with an empty line before the
    // tag it was put in front of.
    EXPECT_EQ(Maak("</body>\r\n", "", "1", "2"),
              "<p align=\"right\">&nbsp;</p>\r\n"
              "<table border=\"0\" align=\"right\"><tr><td><img src=\"vmicon.gif\" class=\"icon\" width=\"18\" "
              "height=\"18\" border=\"0\" alt=\"Icon Velmora\"></td>\r\n"
              "<td class=\"icon\">Aangemaakt met Velmora</td></tr></table>\r\n"
              "\r\n</body>\r\n");
    // With one, icon and text link to it.
    app::Publics().MakerWebadres = "https://www.example.org/velmora/";
    EXPECT_EQ(Maak("</body>\r\n", "", "1", "2"),
              "<p align=\"right\">&nbsp;</p>\r\n"
              "<table border=\"0\" align=\"right\"><tr><td><a href=\"https://www.example.org/velmora/\" "
              "target=\"_blank\" title=\"Meer informatie over Velmora\"><img src=\"vmicon.gif\" class=\"icon\" "
              "width=\"18\" height=\"18\" border=\"0\" alt=\"Icon Velmora\"></a></td>\r\n"
              "<td><a href=\"https://www.example.org/velmora/\" class=\"icon\" target=\"_blank\" "
              "title=\"Meer informatie over Velmora\">Aangemaakt met Velmora</a></td></tr></table>\r\n"
              "\r\n</body>\r\n");
}

TEST_F(TitelpaginaTest, ZonderIconGeenBlokEnGeenFout) {
    // Without an icon in the program folder or the album the block is left out, the marker stays
    // in the page and the run does not count as failed.
    std::filesystem::remove(Host("prog/vmicon.gif"));
    const std::string pagina = Maak("<!--LINKICON-->\r\n</body>\r\n");
    EXPECT_FALSE(fout_);
    EXPECT_EQ(pagina, "<!--LINKICON-->\r\n</body>\r\n");
    EXPECT_FALSE(Bestaat("album/vmicon.gif"));
    // As many log lines as for a page with an icon: the absence is not reported.
    EXPECT_EQ(log_.size(), 4u);
}

TEST_F(TitelpaginaTest, IconUitUitvoermapTelt) {
    std::filesystem::remove(Host("prog/vmicon.gif"));
    // With no icon in the program folder, one already in the album is enough for the block, and
    // its content is left alone.
    Schrijf("album/vmicon.gif", "eigen icoon");
    const std::string pagina = Maak("</body>\r\n");
    EXPECT_NE(pagina.find("<img src=\"vmicon.gif\""), std::string::npos);
    EXPECT_EQ(Lees("album/vmicon.gif"), "eigen icoon");
}

TEST_F(TitelpaginaTest, Velden) {
    const std::string sjabloon =
        "<h2>[Velmora Veld=Subtitel]</h2>\r\n"
        "<p>[Velmora Veld=AantalFotos] [Velmora Veld=Datum] [Velmora Veld=PositieFotos]</p>\r\n"
        "<p>#[Velmora Veld=KleurTekst] #[Velmora Veld=KleurTekstInKader] #[Velmora Veld=KleurKader]</p>\r\n"
        "<p>[Velmora Veld=Beschrijving]</p>\r\n"
        "<p>[Velmora Veld=LinkEerstePagina]|[Velmora Veld=LinkOverzicht]|[Velmora Veld=LinkHome]</p>\r\n";
    // Without the icon no block is added, so the expected text below is the template's own lines
    // and nothing else.
    std::filesystem::remove(Host("prog/vmicon.gif"));
    // An empty subtitle replaces its whole line by a comment, so no empty heading remains.
    // Thumbnails "0" leaves the overview link empty, hence the two bars in a row, and position "1"
    // is written as center. LinkHome is not filled in here and stays as a field.
    EXPECT_EQ(Maak(sjabloon, "", "0", "1"),
              "<!-- Geen subtitel -->\r\n"
              "<p>12 juli center</p>\r\n"
              "<p>#000000 #000080 #CCCCCC</p>\r\n"
              "<p>Dag 1<br>Dag 2</p>\r\n"
              "<p><a href=\"vm001.html\" title=\"Klik hier om de foto's direct te bekijken\">Velmora</a>||"
              "[Velmora Veld=LinkHome]</p>\r\n");
    EXPECT_NE(Maak(sjabloon, "Zee", "1").find("<h2>Zee</h2>"), std::string::npos);
    // With thumbnails "1" the same field holds a link to the overview page.
    EXPECT_NE(Maak(sjabloon, "Zee", "1").find(
                  "|<a href=\"vmovz.html\" title=\"Klik hier voor een totaaloverzicht (thumbnails)\">Overzicht</a>|"),
              std::string::npos);
}

TEST_F(TitelpaginaTest, MetaBlokVoorHeadEinde) {
    std::filesystem::remove(Host("prog/vmicon.gif"));
    // The blanks around the subtitle check that it is trimmed before it joins the keywords. It
    // keeps its capital there, while zomer is in lower case.
    const std::string pagina = Maak("<head>\r\n</HEAD>\r\n<body>\r\n</body>\r\n", " Vakantie ");
    EXPECT_NE(pagina.find("<head>\r\n<meta name=\"keywords\" content=\"zomer, Vakantie, velmora\">\r\n"),
              std::string::npos)
        << pagina;
    // The version comment comes directly before the head end tag, which is found here in capitals.
    EXPECT_NE(pagina.find("<!-- Aangemaakt met " + app::Publics().VersieTekst + " -->\r\n</HEAD>\r\n"),
              std::string::npos);
}

TEST_F(TitelpaginaTest, OnleesbaarSjabloon) {
    MaakVan("T:\\sjabloon\\weg.html");
    EXPECT_TRUE(fout_);
    EXPECT_FALSE(Bestaat("album/index.html"));
    // The log ends at the read error: nothing about making the page follows, and no index.html
    // appears.
    EXPECT_EQ(log_, (std::vector<std::string>{"Inlezen sjabloon T:\\sjabloon\\weg.html...",
                                              "Fout bij inlezen sjabloon: %Error 53 Bestand niet gevonden"}));
}

TEST_F(TitelpaginaTest, OnschrijfbarePaginaLaatOudePaginaHeel) {
    Schrijf("album/index.html", "oude pagina");
    // The hook fails only writes to a path with index.html in it. Returning nullopt lets other
    // operations go ahead, so the icon can still be copied.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf && pad.find("index.html") != std::string::npos)
            return platform::FoutToegang;
        return std::nullopt;
    });
    // The returned text says nothing here, because the old page would be read back.
    Maak("<body>\r\n</body>\r\n");
    EXPECT_TRUE(fout_);
    EXPECT_EQ(Lees("album/index.html"), "oude pagina");
    // An ASSERT, since the next line reads log_[3] and may not run on a shorter log.
    ASSERT_EQ(log_.size(), 4u);
    EXPECT_EQ(log_[3], "Fout bij aanmaken titelpagina: %Error 70 Toegang geweigerd");
}

TEST_F(TitelpaginaTest, IconKopierenMisluktIsFout) {
    platform::ZetFoutHaak([](platform::Operatie op, const std::string&) -> std::optional<long> {
        // Fails every copy, whatever the path. Unlike a missing icon, one that cannot be copied is
        // an error.
        if (op == platform::Operatie::Kopieer) return platform::FoutSchijfVol;
        return std::nullopt;
    });
    Maak("<body>\r\n</body>\r\n");
    EXPECT_TRUE(fout_);
    EXPECT_FALSE(Bestaat("album/index.html"));
    // Two lines for reading the template and then the error. The line that announces the page is
    // absent, so the icon is copied before the page is begun, and a failure there leaves no
    // index.html.
    ASSERT_EQ(log_.size(), 3u);
    EXPECT_EQ(log_[2], "61 Schijf vol");
}

}  // namespace
}  // namespace velmora::generator
