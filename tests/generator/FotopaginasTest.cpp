// Tests of the photo pages: page division, navigation links and titles, the page list and chooser,
// next-photo links, the automatic presentation, captions, failures.
#include "generator/Fotopaginas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GeneratorHulp.h"
#include "TestHulp.h"
#include "app/Publics.h"
#include "common/Log.h"
#include "generator/Meta.h"
#include "generator/Navigatie.h"
#include "imaging/Codec.h"
#include "imaging/Metadata.h"
#include "platform/Bestanden.h"
#include "platform/Regio.h"

namespace velmora::generator {
namespace {

using test::KleineJpeg;
using test::MetRegeleinden;
using test::Regels;

// Compares whole lines, not substrings. Regels splits at carriage return + line feed, so an
// expected line has to be complete; an item in the middle of a multi-line page list or chooser is
// a line of its own, without the "<p>" that opens the first item.
bool Bevat(const std::vector<std::string>& regels, const std::string& regel) {
    return std::find(regels.begin(), regels.end(), regel) != regels.end();
}

// The expected HTML when a test leaves the navigation texts at StandaardLinks(). A test that sets
// its own title or class has to spell out its own variant, as the test with a class on the chooser
// does.
const std::string Home = "<a href=\"index.html\" title=\"Homepage\" class=\"tekst\">Home</a>";
const std::string Overzicht = "<a href=\"vmovz.html\" title=\"overzicht (thumbnails)\" class=\"tekst\">Overzicht</a>";
const std::string Keuze = "<select onChange=\"self.location.href=this[this.selectedIndex].value;\" title=\"\">";

// Extends the generator fixture with a template drive S: and two parallel lists. A test fills the
// lists with MaakFotos or by hand, may then change captions, navigation texts or files, runs Maak,
// and inspects the result through Pagina, Bestaat, log and fout. Changes made after Maak have no
// effect on the pages already written.
class FotopaginasTest : public test::GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        platform::ZetStation('S', std::string(VELMORA_TESTDATA) + "/sjablonen/Pagina");
        // Index 0 is a placeholder so that photo k stands at index k. A test that replaces the
        // lists as a whole must keep this empty first element, because Maak subtracts it from the
        // count.
        fotos.assign(1, "");
        bijschriften.assign(1, "");
    }
    void TearDown() override {
        // The base fixture puts back just what it set itself, and S: is not part of that, so the
        // drive is released here.
        platform::WisStation('S');
        GeneratorTest::TearDown();
    }

    // Photos foto01.jpg ... of (600+k) x (400+k) pixels in the album.
    void MaakFotos(int aantal) {
        // Every photo gets its own size, so a size in a page tells which photo it came from:
        // 605x405 can be photo 5 alone. The names are appended to the lists, so a second call
        // would add the same names again.
        for (int k = 1; k <= aantal; ++k) {
            const std::string naam = "foto" + std::string(k < 10 ? "0" : "") + std::to_string(k) + ".jpg";
            fotos.push_back(naam);
            bijschriften.push_back("Bijschrift " + std::to_string(k));
            velmora::test::SchrijfHost(station_->Host("album/" + naam), KleineJpeg(600 + k, 400 + k));
        }
    }

    // Runs the page writer on the current lists, with the album folder as output. The template is
    // a path on S:, and perPagina is passed as text. It clears neither the log nor fout
    // beforehand, so in a test that calls it twice the log holds the lines of both runs.
    void Maak(const std::string& sjabloon, const std::string& perPagina, const std::string& thumbnails = "1",
              const std::string& subtitel = "Aan zee") {
        GalerijInstellingen g;
        g.uitvoerDir = station_->Pad("album\\");
        g.fotosPerPagina = perPagina;
        g.positieFotos = "1";
        g.kleuren = {"000000", "FFFFFF", "000000", "CCCCCC"};
        g.titel = "Zomer";
        g.subtitel = subtitel;
        g.datum = "juli 2026";
        // The placeholder at index 0 is not counted: twelve photos make a list of thirteen and a
        // count of 12.
        g.aantal = static_cast<int>(fotos.size()) - 1;
        g.fotos = fotos;
        g.bijschriften = bijschriften;
        // "1" gives links to the overview page; with "0" those links are left empty and the
        // chooser takes over one of their places.
        g.thumbnails = thumbnails;
        g.navigatie = navigatie;
        MaakFotopaginas(sjabloon, g, fout, {});
    }
    // Reads a page by its number, padded to three digits: page 2 is album/vm002.html. The buffer
    // is large enough for any int, as 8 + 11 + 5 characters and the closing zero make 25.
    std::string Pagina(int p) const {
        char naam[32];
        std::snprintf(naam, sizeof naam, "album/vm%03d.html", p);
        return velmora::test::LeesHost(station_->Host(naam));
    }
    // Hides the function of the same name in the base fixture: names here are relative to the
    // album folder, there to the root of the drive.
    bool Bestaat(const std::string& naam) const { return platform::Bestaat(station_->Pad("album\\" + naam)); }
    // The meta block comes from the generator's own function, so these tests check its place in
    // the page and not its content. MetRegeleinden adds a line end after "</head>" only; one
    // before it has to come from the block itself.
    std::string MetaEnHeadEinde() const { return MaakMetaBlok("", "") + "</head>"; }

    // A second name for the base fixture's list, so lines logged during Maak show up here at once.
    std::vector<std::string>& log = log_;
    NavigatieLinksRecord navigatie = StandaardLinks();  // the texts the run hands the photo pages
    std::vector<std::string> fotos, bijschriften;
    bool fout = false;
};

// Twelve photos at five per page give pages of 5, 5 and 2, which covers a first, a full and a
// partly filled last page.
TEST_F(FotopaginasTest, TwaalfFotosVijfPerPaginaGevenDriePaginas) {
    MaakFotos(12);
    Maak("S:\\vmfoto1m.html", "5");
    ASSERT_FALSE(fout);

    // The complete log is compared, so an extra, missing or reordered line fails too. It holds
    // nothing from the set-up, because the base fixture starts capturing after the installation
    // has been read.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Inlezen sjabloon S:\\vmfoto1m.html...", "Sjabloon S:\\vmfoto1m.html ingelezen.",
                       "Aanmaken fotopagina T:\\album\\vm001.html...", "Aanmaken fotopagina T:\\album\\vm002.html...",
                       "Aanmaken fotopagina T:\\album\\vm003.html...", "3 fotopagina's aangemaakt."}));
    EXPECT_FALSE(Bestaat("vm004.html"));

    const std::string volgende =
        "<a href=\"vm002.html\" title=\"volgende pagina\" class=\"tekst\">Volgende&nbsp;&raquo;&raquo;</a>";
    // The head shows the size of the page's first photo (601x401) and the foot that of its last
    // (605x405). Photos 1 to 4 link to an anchor on the same page; photo 5 needs the file name as
    // well, since photo 6 is on vm002.html. The page list is one paragraph spread over three
    // lines.
    EXPECT_EQ(Pagina(1), MetRegeleinden({
        "<html>",
        "<head>",
        "<title>Zomer - Aan zee</title>",
        MetaEnHeadEinde(),
        "<body bgcolor=\"#FFFFFF\" text=\"#000000\">",
        "<p>" + Home + " " + Overzicht + " " + Overzicht + "</p>",
        "<p>Vorige | " + volgende + "</p>",
        "<p> <b>1</b>\r\n <a href=\"vm002.html\">2</a>\r\n <a href=\"vm003.html\">3</a></p>",
        "<p>kop 601x401</p>",
        "<!-- Velmora Herhaal=Begin -->",
        "<a name=\"foto001\"></a>",
        "<div align=\"center\"><img name=\"img001\" id=\"img001\" src=\"foto01.jpg\" width=\"601\" height=\"401\" alt=\"Bijschrift 1\"></div>",
        "<p>1/12 Bijschrift 1 <a href=\"#foto002\" title=\"volgende foto\">&raquo;&raquo;</a></p>",
        "<a name=\"foto002\"></a>",
        "<div align=\"center\"><img name=\"img002\" id=\"img002\" src=\"foto02.jpg\" width=\"602\" height=\"402\" alt=\"Bijschrift 2\"></div>",
        "<p>2/12 Bijschrift 2 <a href=\"#foto003\" title=\"volgende foto\">&raquo;&raquo;</a></p>",
        "<a name=\"foto003\"></a>",
        "<div align=\"center\"><img name=\"img003\" id=\"img003\" src=\"foto03.jpg\" width=\"603\" height=\"403\" alt=\"Bijschrift 3\"></div>",
        "<p>3/12 Bijschrift 3 <a href=\"#foto004\" title=\"volgende foto\">&raquo;&raquo;</a></p>",
        "<a name=\"foto004\"></a>",
        "<div align=\"center\"><img name=\"img004\" id=\"img004\" src=\"foto04.jpg\" width=\"604\" height=\"404\" alt=\"Bijschrift 4\"></div>",
        "<p>4/12 Bijschrift 4 <a href=\"#foto005\" title=\"volgende foto\">&raquo;&raquo;</a></p>",
        "<a name=\"foto005\"></a>",
        "<div align=\"center\"><img name=\"img005\" id=\"img005\" src=\"foto05.jpg\" width=\"605\" height=\"405\" alt=\"Bijschrift 5\"></div>",
        "<p>5/12 Bijschrift 5 <a href=\"vm002.html#foto006\" title=\"volgende foto\">&raquo;&raquo;</a></p>",
        "<!-- Velmora Herhaal=Einde -->",
        "<p>voet 605x405</p>",
        "<p>Vorige | " + volgende + "</p>",
        "</body>",
        "</html>",
    }));

    // Page 3 starts at photo 2 * 5 + 1 = 11, so its head shows 611x411 and its foot, for photo 12,
    // 612x412.
    const auto derde = Regels(Pagina(3));
    const std::string vorige =
        "<a href=\"vm002.html\" title=\"vorige pagina\" class=\"tekst\">&laquo;&laquo;&nbsp;Vorige</a>";
    EXPECT_TRUE(Bevat(derde, "<p>" + vorige + " | Volgende</p>"));
    EXPECT_TRUE(Bevat(derde, " <a href=\"vm002.html\">2</a>"));
    EXPECT_TRUE(Bevat(derde, " <b>3</b></p>"));
    EXPECT_TRUE(Bevat(derde, "<p>kop 611x411</p>"));
    EXPECT_TRUE(Bevat(derde, "<p>11/12 Bijschrift 11 <a href=\"#foto012\" title=\"volgende foto\">&raquo;&raquo;</a></p>"));
    EXPECT_TRUE(Bevat(derde, "<p>12/12 Bijschrift 12 </p>"));  // the last photo has no next-photo link
    EXPECT_TRUE(Bevat(derde, "<p>voet 612x412</p>"));
    // Photo 10 closes page 2; its anchor here would mean that the repeated part started one photo
    // too early.
    EXPECT_FALSE(Bevat(derde, "<a name=\"foto010\"></a>"));
}

// With one photo per page the link titles speak of "foto" instead of "pagina", and the chooser
// lists photos. The subtitle is passed empty, and the page title then shows the gallery title
// twice.
TEST_F(FotopaginasTest, EenFotoPerPaginaSprekenTitelsEnKeuzeVanFotos) {
    MaakFotos(12);
    Maak("S:\\vmfoto1.html", "1", "1", "");
    ASSERT_FALSE(fout);
    EXPECT_EQ(log.back(), "12 fotopagina's aangemaakt.");
    EXPECT_TRUE(Bestaat("vm012.html"));
    EXPECT_FALSE(Bestaat("vm013.html"));

    // The chooser expected on page 2, hence the "selected" at j == 2. Items are separated by a
    // line end, with none after the last, so "</select>" follows the twelfth option directly.
    std::string keuze = "<p>" + Keuze;
    for (int j = 1; j <= 12; ++j) {
        if (j > 1) keuze += "\r\n";
        keuze += " <option value=\"vm" + std::string(j < 10 ? "00" : "0") + std::to_string(j) + ".html\"" +
                 (j == 2 ? " selected" : "") + ">Foto " + std::to_string(j) + "</option>";
    }
    keuze += "</select></p>";
    // Without repetition markers the lines between the body tags are the repeated part.
    EXPECT_EQ(Pagina(2), MetRegeleinden({
        "<html>",
        "<head>",
        "<title>Zomer - Zomer</title>",
        MetaEnHeadEinde(),
        "<body text=\"#000000\">",
        "<p><a href=\"vm001.html\" title=\"vorige foto\" class=\"tekst\">&laquo;&laquo;&nbsp;Vorige</a> | "
        "<a href=\"vm003.html\" title=\"volgende foto\" class=\"tekst\">Volgende&nbsp;&raquo;&raquo;</a></p>",
        keuze,
        "<p>2: <img name=\"img002\" id=\"img002\" src=\"foto02.jpg\" alt=\"Bijschrift 2\"></p>",
        "</body>",
        "</html>",
    }));
    // At either end of the series the link without a target stays as plain text, so the word and
    // the separator keep their place.
    EXPECT_TRUE(Bevat(Regels(Pagina(1)),
                      "<p>Vorige | <a href=\"vm002.html\" title=\"volgende foto\" class=\"tekst\">Volgende&nbsp;&raquo;&raquo;</a></p>"));
    EXPECT_TRUE(Bevat(Regels(Pagina(12)),
                      "<p><a href=\"vm011.html\" title=\"vorige foto\" class=\"tekst\">&laquo;&laquo;&nbsp;Vorige</a> | Volgende</p>"));
    EXPECT_TRUE(Bevat(Regels(Pagina(12)), " <option value=\"vm012.html\" selected>Foto 12</option></select></p>"));
}

TEST_F(FotopaginasTest, VierFotosTienPerPaginaOpEenPaginaZonderPaginaLinks) {
    MaakFotos(4);
    Maak("S:\\vmfoto1m.html", "10");
    ASSERT_FALSE(fout);
    EXPECT_EQ(log.back(), "1 fotopagina's aangemaakt.");
    EXPECT_FALSE(Bestaat("vm002.html"));

    const auto regels = Regels(Pagina(1));
    // With a single page both links disappear, words included, and just the separator of the
    // template remains. That differs from the first page of several, where "Vorige" is still shown
    // as text.
    EXPECT_EQ(std::count(regels.begin(), regels.end(), "<p> | </p>"), 2);  // head and foot
    EXPECT_TRUE(Bevat(regels, "<p></p>"));                                 // no page list
    EXPECT_TRUE(Bevat(regels, "<p>" + Home + " " + Overzicht + " " + Overzicht + "</p>"));
    EXPECT_TRUE(Bevat(regels, "<p>3/4 Bijschrift 3 <a href=\"#foto004\" title=\"volgende foto\">&raquo;&raquo;</a></p>"));
    EXPECT_TRUE(Bevat(regels, "<p>4/4 Bijschrift 4 </p>"));
    // The foot takes the last photo that exists, number 4, although the page has room for ten.
    EXPECT_TRUE(Bevat(regels, "<p>voet 604x404</p>"));
}

TEST_F(FotopaginasTest, EigenNavigatieTekstenEnKeuzeOpDePlaatsVanHetOverzicht) {
    NavigatieLinksRecord& nl = navigatie;
    // On page 3 of 5 the previous link goes to page 2, so "#1" becomes 2 and "#2" becomes 5; the
    // bare "#" in the next text becomes 4, the page that link goes to. Double quotes turn into
    // single ones, because the title stands inside a double-quoted attribute.
    nl.LinkVorigePaginaTitle = "Naar \"pagina\" #1 van #2";
    nl.LinkVolgendePaginaTitle = "pagina # van #2";
    // The leading blanks and odd capitals are deliberate input: the options must read "Pagina 1",
    // "Pagina 2" and so on.
    nl.LinkDirectNaarPaginaTekst = "  pAGINA";
    nl.LinkDirectNaarPaginaClass = "keuze";
    nl.LinkVolgendeFotoClass = "nav";
    MaakFotos(10);
    Maak("S:\\vmfoto1m.html", "2", "0");
    ASSERT_FALSE(fout);
    EXPECT_EQ(log.back(), "5 fotopagina's aangemaakt.");

    std::string keuze = "<select onChange=\"self.location.href=this[this.selectedIndex].value;\" title=\"\" class=\"keuze\">";
    for (int j = 1; j <= 5; ++j) {
        if (j > 1) keuze += "\r\n";
        keuze += " <option value=\"vm00" + std::to_string(j) + ".html\"" + (j == 3 ? " selected" : "") + ">Pagina " +
                 std::to_string(j) + "</option>";
    }
    keuze += "</select>";
    // The chooser covers five lines and cannot match a single element of this list, so it is
    // searched in the undivided text, with a line end on both sides to pin the whole paragraph.
    const auto regels = Regels(Pagina(3));
    // No overview page: the overview link is empty and its second place offers the page chooser.
    EXPECT_NE(Pagina(3).find("\r\n<p>" + Home + "  " + keuze + "</p>\r\n"), std::string::npos) << Pagina(3);
    EXPECT_TRUE(Bevat(regels, "<p><a href=\"vm002.html\" title=\"Naar 'pagina' 2 van 5\" class=\"tekst\">&laquo;&laquo;&nbsp;Vorige</a> | "
                              "<a href=\"vm004.html\" title=\"pagina 4 van 5\" class=\"tekst\">Volgende&nbsp;&raquo;&raquo;</a></p>"));
    // Page 3 holds photos 5 and 6. The link to photo 6 stays on the page, the one to photo 7 goes
    // to vm004.html, and both carry the class that was set for next-photo links.
    EXPECT_TRUE(Bevat(regels, "<p>5/10 Bijschrift 5 <a href=\"#foto006\" title=\"volgende foto\" class=\"nav\">&raquo;&raquo;</a></p>"));
    EXPECT_TRUE(Bevat(regels, "<p>6/10 Bijschrift 6 <a href=\"vm004.html#foto007\" title=\"volgende foto\" class=\"nav\">&raquo;&raquo;</a></p>"));
}

TEST_F(FotopaginasTest, AutomatischePresentatieIsEenPaginaMetLijstenEnFotokeuze) {
    MaakFotos(8);
    // Captions are replaced after MaakFotos, which appends its own. The three cover an apostrophe,
    // plain HTML characters, and tags marked with backslashes. In the script list each caption
    // ends in a blank and "$$" separates the items; "</" becomes "<\/" so that a caption cannot
    // close the script element.
    bijschriften[1] = "Jan's boot";
    bijschriften[2] = "Tom & Jerry <1>";
    bijschriften[3] = "\\<b\\>Zomer\\</b\\>";

    const std::string knop =
        "<input type=\"button\" id=\"nav01\" value=\"Overzicht\" class=\"nav\" onClick=\"self.location.href='vmovz.html';\" "
        "onMouseOver=\"window.status='Toon overzicht met thumbnails'; return true;\" "
        "onMouseOut=\"window.status=''; return true;\" title=\"overzicht (thumbnails)\">";
    // Here the option values are photo numbers and not file names, because choosing a photo
    // changes the image through the script instead of loading another page. No option is marked as
    // selected.
    std::string keuze = "<select id=\"nav01\" onChange=\"iFotoNummer=parseInt(this[this.selectedIndex].value);fnToonFoto(0);\">";
    for (int j = 1; j <= 8; ++j) {
        if (j > 1) keuze += "\r\n";
        keuze += " <option value=\"" + std::to_string(j) + "\">Foto " + std::to_string(j) + "</option>";
    }
    keuze += "</select>";
    // Builds the whole expected page from the two places that depend on the overview page;
    // everything else has to be identical in both runs.
    const auto verwacht = [&](const std::string& overzicht2, const std::string& overzicht) {
        return MetRegeleinden({
            "<html>",
            "<head>",
            "<title>Zomer</title>",
            MetaEnHeadEinde(),
            "<body>",
            "<p>" + overzicht2 + "</p>",
            "<!-- Velmora Herhaal=Begin -->",
            "<script type=\"text/javascript\">",
            "var sNamen = 'foto01.jpg$$foto02.jpg$$foto03.jpg$$foto04.jpg$$foto05.jpg$$foto06.jpg$$foto07.jpg$$foto08.jpg';",
            "var sBijschriften = 'Jan\\'s boot $$Tom & Jerry <1> $$\\\\<b\\\\>Zomer\\\\<\\/b\\\\> $$Bijschrift 4 $$Bijschrift 5 "
            "$$Bijschrift 6 $$Bijschrift 7 $$Bijschrift 8 ';",
            "</script>",
            "<p><img name=\"img001\" id=\"img001\" src=\"foto01.jpg\" width=\"601\" height=\"401\" alt=\"Jan's boot\"></p>",
            "<p>" + keuze + "</p>",
            "<p>" + overzicht + "</p>",
            "<!-- Velmora Herhaal=Einde -->",
            "</body>",
            "</html>",
        });
    };

    Maak("S:\\vmfoto1a.html", "1");
    ASSERT_FALSE(fout);
    EXPECT_EQ(Pagina(1), verwacht(knop, Overzicht));
    // Eight photos at one per page would otherwise give eight pages; this template puts them all
    // in one.
    EXPECT_FALSE(Bestaat("vm002.html"));
    EXPECT_EQ(log.back(), "1 fotopagina's aangemaakt.");

    // Without an overview page the button's place offers the photo chooser.
    Maak("S:\\vmfoto1a.html", "1", "0");
    ASSERT_FALSE(fout);
    // This second run has written vm001.html again, so the first result had to be compared before
    // it. The button's place now holds the chooser and the text link's place is empty.
    EXPECT_EQ(Pagina(1), verwacht(keuze, ""));
}

// The image of a photo and the presentation's list of names percent-encode the "%", "#" and "?"
// of a name, which an address would read as an escape, a fragment or a query.
TEST_F(FotopaginasTest, AdressenVanFotosCoderenProcentHekjeEnVraagteken) {
    // Both lists are replaced as a whole, so the placeholder at index 0 is written out again and
    // the loop below starts at 1.
    fotos = {"", "50% korting.jpg", "nr#1?.jpg"};
    bijschriften = {"", "", ""};
    for (std::size_t k = 1; k < fotos.size(); ++k)
        velmora::test::SchrijfHost(station_->Host("album/" + fotos[k]), KleineJpeg(600, 400));
    Maak("S:\\vmfoto1a.html", "1");
    ASSERT_FALSE(fout);
    const auto regels = Regels(Pagina(1));
    // "%" becomes %25, "#" %23 and "?" %3F, while the blank stays as it is. Encoding a name twice
    // would show up here as %2523 or %253F.
    EXPECT_TRUE(Bevat(regels, "var sNamen = '50%25 korting.jpg$$nr%231%3F.jpg';")) << Pagina(1);
    EXPECT_TRUE(Bevat(regels, "<p><img name=\"img001\" id=\"img001\" src=\"50%25 korting.jpg\" width=\"600\" "
                              "height=\"400\" alt=\"foto 1 van 2\"></p>"))
        << Pagina(1);
    // The same photos through the ordinary template, which overwrites vm001.html. At five per page
    // both are on page 1, so the second name can be looked up there.
    Maak("S:\\vmfoto1m.html", "5");
    ASSERT_FALSE(fout);
    EXPECT_NE(Pagina(1).find("src=\"nr%231%3F.jpg\""), std::string::npos) << Pagina(1);
}

TEST_F(FotopaginasTest, BijschriftenWordenGecodeerd) {
    struct Geval {
        const char* bijschrift;
        const char* getoond;
    };
    // Characters that mean something in HTML are encoded, but a tag whose brackets are preceded by
    // a backslash reaches the page as a real tag.
    const Geval gevallen[] = {
        {"Jan's boot", "Jan's boot"},
        {"Tom & Jerry <1>", "Tom &amp; Jerry &lt;1&gt;"},
        {"\\<b\\>Zomer\\</b\\>", "<b>Zomer</b>"},
        {"café \"de Zon\"", "caf&eacute; &quot;de Zon&quot;"},
    };
    MaakFotos(4);
    // The cases count from 0 and the captions from 1, hence the k - 1.
    for (int k = 1; k <= 4; ++k) bijschriften[static_cast<std::size_t>(k)] = gevallen[k - 1].bijschrift;
    Maak("S:\\vmfoto1m.html", "5");
    ASSERT_FALSE(fout);
    const auto regels = Regels(Pagina(1));
    for (int k = 1; k <= 4; ++k) {
        // The last photo has no link, but the blank in front of it remains, so its line ends in "
        // </p>".
        const std::string link = k < 4 ? "<a href=\"#foto00" + std::to_string(k + 1) +
                                             "\" title=\"volgende foto\">&raquo;&raquo;</a>"
                                       : "";
        EXPECT_TRUE(Bevat(regels, "<p>" + std::to_string(k) + "/4 " + gevallen[k - 1].getoond + " " + link + "</p>"))
            << gevallen[k - 1].bijschrift;
    }
}

TEST_F(FotopaginasTest, OntbrekendeFotoKrijgtGeenMaat) {
    MaakFotos(3);
    // The file goes but its name stays in the list, so the photo still gets its place on the page.
    platform::Verwijder(station_->Pad("album\\foto01.jpg"));
    Maak("S:\\vmfoto1m.html", "5");
    ASSERT_FALSE(fout);
    const auto regels = Regels(Pagina(1));
    // Without a readable size both numbers are empty and the "x" of the template is left; the
    // image tag omits width and height altogether. The foot still has a size, since it comes from
    // photo 3.
    EXPECT_TRUE(Bevat(regels, "<p>kop x</p>"));
    EXPECT_TRUE(Bevat(regels, "<div align=\"center\"><img name=\"img001\" id=\"img001\" src=\"foto01.jpg\" alt=\"Bijschrift 1\"></div>"));
    EXPECT_TRUE(Bevat(regels, "<p>voet 603x403</p>"));
}

TEST_F(FotopaginasTest, SchrijffoutStoptEnLaatDePaginaHeel) {
    MaakFotos(12);
    // Old content under the name of the page that is going to fail: finding it unchanged
    // afterwards shows that a failed write does not empty or cut off an existing file.
    velmora::test::SchrijfHost(station_->Host("album/vm002.html"), "vorige versie");
    // Returning a code makes the operation fail with it, returning nullopt lets it go on. The path
    // is searched for "vm002", so page 1 is still written normally.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf && pad.find("vm002") != std::string::npos) return 70;
        return std::nullopt;
    });
    Maak("S:\\vmfoto1m.html", "5");
    // Removed directly after the run, before the checks below read and look up files.
    platform::ZetFoutHaak({});

    EXPECT_TRUE(fout);
    EXPECT_TRUE(Bevat(Regels(Pagina(1)), "<p>kop 601x401</p>"));  // written before the failure
    EXPECT_EQ(Pagina(2), "vorige versie");
    // The run stops at the first failure instead of going on with the next page, and the log
    // therefore ends with the error code and its description, without the line that counts the
    // pages.
    EXPECT_FALSE(Bestaat("vm003.html"));
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Inlezen sjabloon S:\\vmfoto1m.html...", "Sjabloon S:\\vmfoto1m.html ingelezen.",
                       "Aanmaken fotopagina T:\\album\\vm001.html...", "Aanmaken fotopagina T:\\album\\vm002.html...",
                       "70 " + platform::FoutBeschrijving(70)}));
}

TEST_F(FotopaginasTest, OnleesbaarSjabloonSchrijftNiets) {
    MaakFotos(2);
    Maak("S:\\bestaatniet.html", "5");
    EXPECT_TRUE(fout);
    EXPECT_FALSE(Bestaat("vm001.html"));
    // An ASSERT, because the next line reads log[1] and must not run on a shorter list.
    ASSERT_EQ(log.size(), 2u);
    // rfind with position 0 tests whether the line begins with this text; the error details after
    // it are left open.
    EXPECT_EQ(log[1].rfind("Fout bij inlezen sjabloon: %Error ", 0), 0u) << log[1];
}

TEST_F(FotopaginasTest, GeenFotosGeeftGeenPaginas) {
    // No photo is written in this test, so the output folder is made explicitly. The lists hold
    // just their placeholder, which gives a count of 0.
    platform::MaakMap(station_->Pad("album"));
    Maak("S:\\vmfoto1m.html", "5");
    ASSERT_FALSE(fout);
    EXPECT_FALSE(Bestaat("vm001.html"));
    EXPECT_EQ(log.back(), "0 fotopagina's aangemaakt.");
}

TEST_F(FotopaginasTest, ImageTagsGiveTheSizeOfThePhotoAsTheBrowserShowsIt) {
    // Photo k is stored as 48 x 32 pixels with EXIF orientation k; the four that turn a quarter
    // are shown 32 wide and 48 high.
    for (int o = 1; o <= 8; ++o) {
        const std::string naam = "foto0" + std::to_string(o) + ".jpg";
        fotos.push_back(naam);
        bijschriften.push_back("");
        // A really encoded image is used here instead of KleineJpeg, whose bytes hold no EXIF
        // data. The empty caption makes the alt text fall back to "foto 1 van 8" and so on.
        velmora::test::SchrijfHost(station_->Host("album/" + naam), imaging::MetOrientatie(imaging::Codeer(imaging::Beeld(48, 32), 90), o));
    }
    Maak("S:\\vmfoto1m.html", "8");
    ASSERT_FALSE(fout);
    const auto regels = Regels(Pagina(1));
    for (int o = 1; o <= 8; ++o) {
        // Orientations 5 to 8 include a quarter turn, so width and height change places; 1 to 4
        // only mirror or turn by half and keep 48 x 32.
        const bool kwart = o >= 5;
        const std::string n = "00" + std::to_string(o);
        EXPECT_TRUE(Bevat(regels, "<div align=\"center\"><img name=\"img" + n + "\" id=\"img" + n + "\" src=\"foto0" +
                                      std::to_string(o) + ".jpg\"" + (kwart ? " width=\"32\" height=\"48\"" : " width=\"48\" height=\"32\"") +
                                      " alt=\"foto " + std::to_string(o) + " van 8\"></div>"))
            << "orientation " << o;
    }
    // The head shows the first photo's size, the foot the last one's (orientation 8).
    EXPECT_TRUE(Bevat(regels, "<p>kop 48x32</p>"));
    EXPECT_TRUE(Bevat(regels, "<p>voet 32x48</p>"));
}

}  // namespace
}  // namespace velmora::generator
