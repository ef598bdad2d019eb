// The navigation texts: defaults, overrides from "sjabloon.ini", and each run with texts of its own.
#include "generator/Navigatie.h"

#include <gtest/gtest.h>

#include "GeneratorHulp.h"

namespace velmora::generator {
namespace {

using test::GeneratorTest;

// Checks how the navigation texts are filled: StandaardLinks() gives a full record and
// LeesNavigatieLinks() then overwrites the fields named in the ini file. That order is the
// contract, since reading leaves an unnamed field as it was. The table of keys drives the check of
// every listed field, and the other tests cover matching of keys and sections, a missing file, an
// unreadable file and two sets in a row.
class NavigatieTest : public GeneratorTest {
protected:
    // The same file that the tests write as "set/sjabloon.ini"; the two spellings must keep
    // pointing to one place.
    const std::string ini = "T:\\set\\sjabloon.ini";
};

// Every text of a set's "sjabloon.ini": its key, the field it sets and its default.
struct Tekst {
    const char* sleutel;
    // A pointer to member, so one loop can reach a different field of any record for each row.
    std::string NavigatieLinksRecord::*veld;
    const char* standaard;
};
using R = NavigatieLinksRecord;
// Both loops of the next test run over this table, so a text added to the record is covered only
// once it has a row here.
const Tekst Teksten[] = {
    {"LinkHomeTekst", &R::LinkHomeTekst, "Home"},
    {"LinkHomePagina", &R::LinkHomePagina, "index.html"},
    {"LinkHomeTitle", &R::LinkHomeTitle, "Homepage"},
    {"LinkHomeClass", &R::LinkHomeClass, "tekst"},
    {"LinkVorigePaginaTekstActief", &R::LinkVorigePaginaTekstActief, "&laquo;&laquo;&nbsp;Vorige"},
    {"LinkVorigePaginaTekstInactief", &R::LinkVorigePaginaTekstInactief, "Vorige"},
    {"LinkVorigePaginaTitle", &R::LinkVorigePaginaTitle, "vorige pagina"},
    {"LinkVorigePaginaClass", &R::LinkVorigePaginaClass, "tekst"},
    {"LinkVolgendePaginaTekstActief", &R::LinkVolgendePaginaTekstActief, "Volgende&nbsp;&raquo;&raquo;"},
    {"LinkVolgendePaginaTekstInactief", &R::LinkVolgendePaginaTekstInactief, "Volgende"},
    {"LinkVolgendePaginaTitle", &R::LinkVolgendePaginaTitle, "volgende pagina"},
    {"LinkVolgendePaginaClass", &R::LinkVolgendePaginaClass, "tekst"},
    {"LinkOverzichtTekst", &R::LinkOverzichtTekst, "Overzicht"},
    {"LinkOverzichtTitle", &R::LinkOverzichtTitle, "overzicht (thumbnails)"},
    {"LinkOverzichtClass", &R::LinkOverzichtClass, "tekst"},
    {"LinkDirectNaarPaginaTekst", &R::LinkDirectNaarPaginaTekst, "Pagina"},
    {"LinkDirectNaarPaginaTitle", &R::LinkDirectNaarPaginaTitle, ""},
    {"LinkDirectNaarPaginaClass", &R::LinkDirectNaarPaginaClass, ""},
    {"LinkVolgendeFotoTekst", &R::LinkVolgendeFotoTekst, "&raquo;&raquo;"},
    {"LinkVolgendeFotoTitle", &R::LinkVolgendeFotoTitle, "volgende foto"},
    {"LinkVolgendeFotoClass", &R::LinkVolgendeFotoClass, ""},
};

// Each key reaches its own field, and every text starts at its default.
TEST_F(NavigatieTest, ElkeSleutelZetZijnEigenTekstEnElkeTekstBegintBijZijnStandaard) {
    const NavigatieLinksRecord standaard = StandaardLinks();
    // The member pointer is taken from the row first and then applied to the record, so no
    // parentheses are needed.
    for (const Tekst& t : Teksten) EXPECT_EQ(standaard.*t.veld, t.standaard) << t.sleutel;
    std::string inhoud = "[NavigatieLinks]\r\n";
    // Each value holds its own key, such as "set LinkHomeTitle", so two swapped fields show up.
    // The defaults could not prove that, because several rows share "tekst".
    for (const Tekst& t : Teksten) inhoud += std::string(t.sleutel) + "=set " + t.sleutel + "\r\n";
    Schrijf("set/sjabloon.ini", inhoud);
    NavigatieLinksRecord n = StandaardLinks();
    LeesNavigatieLinks(ini, n);
    for (const Tekst& t : Teksten) EXPECT_EQ(n.*t.veld, std::string("set ") + t.sleutel) << t.sleutel;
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
    NavigatieLinksRecord n = StandaardLinks();
    LeesNavigatieLinks(ini, n);
    EXPECT_EQ(n.LinkHomeTekst, "Start");
    EXPECT_EQ(n.LinkHomePagina, "../start.html");
    EXPECT_EQ(n.LinkHomeClass, "");
    // The line with the blank before "=" did not count, so the default is still there.
    EXPECT_EQ(n.LinkOverzichtTekst, "Overzicht");
    // A "#" inside a value is plain text and does not start a comment.
    EXPECT_EQ(n.LinkVorigePaginaTitle, "pagina #1 van #2");
    // The key is known but stands under another section, so it is ignored.
    EXPECT_EQ(n.LinkVolgendeFotoTekst, "&raquo;&raquo;");
    EXPECT_EQ(log_, (std::vector<std::string>{"Inlezen ini-bestand " + ini + "...",
                                              "Ini-bestand " + ini + " ingelezen."}));
}

TEST_F(NavigatieTest, ZonderIniNietsGelogdEnStandaard) {
    NavigatieLinksRecord n = StandaardLinks();
    LeesNavigatieLinks(ini, n);
    // A missing file is a normal case and leaves no trace in the log, unlike a file that exists
    // but cannot be read, which still gives two lines.
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(n.LinkHomePagina, "index.html");
}

TEST_F(NavigatieTest, TweedeRunErftNiets) {
    Schrijf("set/sjabloon.ini", "[NavigatieLinks]\r\nLinkHomeTekst=Eerste set\r\n");
    NavigatieLinksRecord eerste = StandaardLinks();
    LeesNavigatieLinks(ini, eerste);
    ASSERT_EQ(eerste.LinkHomeTekst, "Eerste set");
    Schrijf("ander/sjabloon.ini", "[NavigatieLinks]\r\nLinkHomePagina=../x.html\r\n");
    // The second run starts from fresh defaults. Passing the first record on instead would keep
    // "Eerste set", because the second file does not name LinkHomeTekst.
    NavigatieLinksRecord tweede = StandaardLinks();
    LeesNavigatieLinks("T:\\ander\\sjabloon.ini", tweede);
    EXPECT_EQ(tweede.LinkHomeTekst, "Home");
    EXPECT_EQ(tweede.LinkHomePagina, "../x.html");
    // The second read must not reach back into the first record either.
    EXPECT_EQ(eerste.LinkHomePagina, "index.html");
}

TEST_F(NavigatieTest, OnleesbaarBestandLaatTekstenStaan) {
    Schrijf("set/sjabloon.ini", "[NavigatieLinks]\r\nLinkHomeTekst=Start\r\n");
    // The hook returns an error code to make an operation fail and nullopt to let it go through.
    // Only reading fails here, so the file is there but its "Start" never arrives.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string&) -> std::optional<long> {
        if (op == platform::Operatie::Lees) return platform::FoutToegang;
        return std::nullopt;
    });
    NavigatieLinksRecord n = StandaardLinks();
    LeesNavigatieLinks(ini, n);
    EXPECT_EQ(n.LinkHomeTekst, "Home");
    EXPECT_EQ(log_.size(), 2u);  // reading is still logged; the run goes on
}

}  // namespace
}  // namespace velmora::generator
