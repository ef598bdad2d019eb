// The meta block: keywords, description, robots tag and the two comments.
#include "generator/Meta.h"

#include <gtest/gtest.h>

#include "GeneratorHulp.h"

namespace velmora::generator {
namespace {

using test::GeneratorTest;

// Checks the exact text placed in a page's head, from the keyword filter up to the whole block.
// Expected blocks are joined from the helper strings below, so tag order and CRLF line ends count
// as much as content. The switches in the shared app::Publics() decide which tags appear, and some
// tests change them between calls, so statement order matters there.
class MetaTest : public GeneratorTest {
protected:
    // Built when the fixture is constructed, before SetUp runs. The date is a literal, so the
    // clock read by the code must give that same day.
    const std::string Commentaren =
        "<!-- Aangemaakt op vrijdag 18 december 2026 -->\r\n<!-- Aangemaakt met " + app::Publics().VersieTekst +
        " -->\r\n";
    static std::string Keywords(const std::string& s) { return "<meta name=\"keywords\" content=\"" + s + "\">\r\n"; }
    static std::string Description(const std::string& s) {
        return "<meta name=\"description\" content=\"" + s + "\">\r\n";
    }
    static std::string Robots(const std::string& s) { return "<meta name=\"robots\" content=\"" + s + "\">\r\n"; }
};

TEST_F(MetaTest, Trefwoorden) {
    // Stopwords and one-letter words drop out, and repeats are compared with regard to case: "zee
    // zee Zee" gives "zee Zee". Lowercase velmora is dropped as well, because the full block adds
    // it at the end.
    const std::vector<std::pair<std::string, std::string>> gevallen = {
        {"zomer aan de zee Vakantie in Frankrijk  2011 ", "zomer zee Vakantie Frankrijk 2011"},
        {"zee en zo", "zee"},
        {"zee zee Zee", "zee Zee"},
        {"a b cd e", "cd"},
        {"velmora Velmora", "Velmora"},
        {"", ""},
    };
    for (const auto& [tekst, verwacht] : gevallen) EXPECT_EQ(BepaalTrefwoorden(tekst), verwacht) << tekst;
}

TEST_F(MetaTest, TitelpaginaBlok) {
    std::string regel = "</head>";
    MaakMetaTags(regel, "Zomer aan de zee", "Vakantie in Frankrijk, 2011.");
    // The title is lowercased for the keywords, while the subtitle keeps its capitals. The
    // subtitle's own final period is not doubled in the description.
    EXPECT_EQ(regel, Keywords("zomer, zee, Vakantie, Frankrijk, 2011, velmora") +
                         Description("Zomer aan de zee. Vakantie in Frankrijk, 2011. Aangemaakt met Velmora.") +
                         Robots("index,nofollow") + Commentaren + "</head>");
}

TEST_F(MetaTest, StopwoordenEnLegeSubtitel) {
    EXPECT_EQ(MaakMetaBlok("Zee en zo", ""),
              Keywords("zee, velmora") + Description("Zee en zo. Aangemaakt met Velmora.") +
                  Robots("index,nofollow") + Commentaren);
    EXPECT_EQ(MaakMetaBlok("en", "  "),
              Keywords(", velmora") + Description("en. Aangemaakt met Velmora.") + Robots("index,nofollow") +
                  Commentaren);
}

TEST_F(MetaTest, Instellingen) {
    app::Publics().MetaKeywords = false;
    EXPECT_EQ(MaakMetaBlok("Zomer", ""),
              Description("Zomer. Aangemaakt met Velmora.") + Robots("index,nofollow") + Commentaren);
    app::Publics().MetaDescription = false;
    // The robots tag disappears only when both switches are off; with either one on it stays.
    EXPECT_EQ(MaakMetaBlok("Zomer", ""), Commentaren);
    app::Publics().MetaKeywords = true;
    EXPECT_EQ(MaakMetaBlok("Zomer", ""), Keywords("zomer, velmora") + Robots("index,nofollow") + Commentaren);
}

TEST_F(MetaTest, PaginasZonderTekst) {
    // Without title and subtitle there is nothing to index, so both text tags are left out and
    // robots turns to noindex. Blanks count as empty.
    EXPECT_EQ(MaakMetaBlok("", ""), Robots("noindex,nofollow") + Commentaren);
    EXPECT_EQ(MaakMetaBlok("  ", " "), Robots("noindex,nofollow") + Commentaren);
    app::Publics().MetaKeywords = app::Publics().MetaDescription = false;
    EXPECT_EQ(MaakMetaBlok("", ""), Commentaren);
}

TEST_F(MetaTest, AanhalingstekenBlijftBinnenHetAttribuut) {
    EXPECT_EQ(MaakMetaBlok("De \"Zee\" & zon", ""),
              Keywords("&quot;zee&quot;, zon, velmora") +
                  Description("De &quot;Zee&quot; &amp; zon. Aangemaakt met Velmora.") + Robots("index,nofollow") +
                  Commentaren);
}

TEST_F(MetaTest, HeadEinde) {
    // The tag must open the line, in any case; text after it is allowed, a blank before it is not.
    EXPECT_TRUE(IsHeadEinde("</HEAD>"));
    EXPECT_TRUE(IsHeadEinde("</head> rest"));
    EXPECT_FALSE(IsHeadEinde("<head>"));
    EXPECT_FALSE(IsHeadEinde(" </head>"));
}

}  // namespace
}  // namespace velmora::generator
