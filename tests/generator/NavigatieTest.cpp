// The navigation texts: defaults, overrides from "sjabloon.ini", and the reset between runs.
#include "generator/Navigatie.h"

#include <gtest/gtest.h>

#include "GeneratorHulp.h"

namespace velmora::generator {
namespace {

using test::GeneratorTest;

class NavigatieTest : public GeneratorTest {
protected:
    const std::string ini = "T:\\set\\sjabloon.ini";
};

TEST_F(NavigatieTest, Standaardwaarden) {
    NavigatieLinks().LinkHomeTekst = "iets anders";
    ZetStandaardLinks();
    const NavigatieLinksRecord& n = NavigatieLinks();
    EXPECT_EQ(n.LinkHomeTekst, "Home");
    EXPECT_EQ(n.LinkHomePagina, "index.html");
    EXPECT_EQ(n.LinkHomeTitle, "Homepage");
    EXPECT_EQ(n.LinkHomeClass, "tekst");
    EXPECT_EQ(n.LinkVorigePaginaTekstActief, "&laquo;&laquo;&nbsp;Vorige");
    EXPECT_EQ(n.LinkVorigePaginaTekstInactief, "Vorige");
    EXPECT_EQ(n.LinkVorigePaginaTitle, "vorige pagina");
    EXPECT_EQ(n.LinkVorigePaginaClass, "tekst");
    EXPECT_EQ(n.LinkVolgendePaginaTekstActief, "Volgende&nbsp;&raquo;&raquo;");
    EXPECT_EQ(n.LinkVolgendePaginaTekstInactief, "Volgende");
    EXPECT_EQ(n.LinkVolgendePaginaTitle, "volgende pagina");
    EXPECT_EQ(n.LinkVolgendePaginaClass, "tekst");
    EXPECT_EQ(n.LinkOverzichtTekst, "Overzicht");
    EXPECT_EQ(n.LinkOverzichtTitle, "overzicht (thumbnails)");
    EXPECT_EQ(n.LinkOverzichtClass, "tekst");
    EXPECT_EQ(n.LinkDirectNaarPaginaTekst, "Pagina");
    EXPECT_EQ(n.LinkDirectNaarPaginaTitle, "");
    EXPECT_EQ(n.LinkDirectNaarPaginaClass, "");
    EXPECT_EQ(n.LinkVolgendeFotoTekst, "&raquo;&raquo;");
    EXPECT_EQ(n.LinkVolgendeFotoTitle, "volgende foto");
    EXPECT_EQ(n.LinkVolgendeFotoClass, "");
}

TEST_F(NavigatieTest, IniOverschrijftAlleenGenoemdeSleutels) {
    Schrijf("set/sjabloon.ini",
            "; navigatie van deze set\r\n"
            "[NavigatieLinks]\r\n"
            "linkhometekst=Start\r\n"          // keys match without regard to case
            "LinkHomePagina=../start.html\r\n"
            "LinkHomeClass=\r\n"               // present and empty: the text becomes empty
            "LinkOverzichtTekst =Alles\r\n"    // a blank before "=" makes another key
            "LinkVorigePaginaTitle=pagina #1 van #2\r\n"
            "[Anders]\r\n"
            "LinkVolgendeFotoTekst=niet deze\r\n");
    ZetStandaardLinks();
    LeesNavigatieLinks(ini);
    const NavigatieLinksRecord& n = NavigatieLinks();
    EXPECT_EQ(n.LinkHomeTekst, "Start");
    EXPECT_EQ(n.LinkHomePagina, "../start.html");
    EXPECT_EQ(n.LinkHomeClass, "");
    EXPECT_EQ(n.LinkOverzichtTekst, "Overzicht");
    EXPECT_EQ(n.LinkVorigePaginaTitle, "pagina #1 van #2");
    EXPECT_EQ(n.LinkVolgendeFotoTekst, "&raquo;&raquo;");
    EXPECT_EQ(log_, (std::vector<std::string>{"Inlezen ini-bestand " + ini + "...",
                                              "Ini-bestand " + ini + " ingelezen."}));
}

TEST_F(NavigatieTest, ZonderIniNietsGelogdEnStandaard) {
    ZetStandaardLinks();
    LeesNavigatieLinks(ini);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(NavigatieLinks().LinkHomePagina, "index.html");
}

TEST_F(NavigatieTest, TweedeRunErftNiets) {
    Schrijf("set/sjabloon.ini", "[NavigatieLinks]\r\nLinkHomeTekst=Eerste set\r\n");
    ZetStandaardLinks();
    LeesNavigatieLinks(ini);
    ASSERT_EQ(NavigatieLinks().LinkHomeTekst, "Eerste set");
    Schrijf("ander/sjabloon.ini", "[NavigatieLinks]\r\nLinkHomePagina=../x.html\r\n");
    ZetStandaardLinks();
    LeesNavigatieLinks("T:\\ander\\sjabloon.ini");
    EXPECT_EQ(NavigatieLinks().LinkHomeTekst, "Home");
    EXPECT_EQ(NavigatieLinks().LinkHomePagina, "../x.html");
}

TEST_F(NavigatieTest, OnleesbaarBestandLaatTekstenStaan) {
    Schrijf("set/sjabloon.ini", "[NavigatieLinks]\r\nLinkHomeTekst=Start\r\n");
    platform::ZetFoutHaak([](platform::Operatie op, const std::string&) -> std::optional<long> {
        if (op == platform::Operatie::Lees) return platform::FoutToegang;
        return std::nullopt;
    });
    ZetStandaardLinks();
    LeesNavigatieLinks(ini);
    EXPECT_EQ(NavigatieLinks().LinkHomeTekst, "Home");
    EXPECT_EQ(log_.size(), 2u);  // reading is still logged; the run goes on
}

}  // namespace
}  // namespace velmora::generator
