// The template sets shipped in programma/Sjabloon: every set is complete, and every field a
// template uses is one the page writers fill in the region where it stands (a misspelt or
// misplaced field would stay in the page as bracketed text).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/RegelLijst.h"
#include "generator/Sjabloon.h"
#include "platform/Bestanden.h"
#include "platform/Tekst.h"

namespace {

using namespace velmora;

// The tests below run once for each name, which is also the folder name under Sjabloon. A new set
// joins them by being added here.
const char* const Sets[] = {"Klassiek", "Modern"};

// The platform functions get a Windows path, hence the conversion. The closing backslash lets
// callers put a file name or a pattern straight behind the result.
std::string SetMap(const std::string& set) {
    return platform::NaarWindowsPad(std::string(VELMORA_PROGRAMMA) + "/Sjabloon/" + set) + "\\";
}

// Gives 2 + 3 x 3 = 11 names. The tests rely on the suffix: a name ending in "a" is checked as an
// automatic presentation.
std::vector<std::string> PaginaSjablonen() {
    std::vector<std::string> namen = {"vmtitel", "vmovz"};
    for (const char* basis : {"vmfoto1", "vmfoto2", "vmfoto3"})
        for (const char* variant : {"", "m", "a"}) namen.push_back(std::string(basis) + variant);
    return namen;
}

// The name is in capitals and without its "+" part, the form in which the sets below list the
// fields.
struct Veld {
    std::string naam;
    bool plusPlus = false;
};

// The fields of one line, in order, found the way the generator scans a line: a token from "["
// to the first "]" after it; a short token (at most 5 characters between the brackets) ends
// the scan, so fields behind it would never be filled.
std::vector<Veld> VeldenVan(const std::string& regel, bool& scanStoptVroeg) {
    std::vector<Veld> velden;
    scanStoptVroeg = false;
    std::size_t p = regel.find('[');
    while (p != std::string::npos) {
        const std::size_t q = regel.find(']', p);
        // With "[" at 0, "[abcd]" closes at 5 and ends the scan, while "[abcde]" closes at 6 and
        // is looked at. A bracket that is not closed on the line ends it as well.
        if (q == std::string::npos || q <= p + 5) {
            // Ending early matters only when a field still follows. An ordinary short pair such as
            // a[i] with no field behind it is accepted.
            scanStoptVroeg = regel.find("[Velmora", p + 1) != std::string::npos;
            break;
        }
        const std::string binnen = platform::Hoofdletters(regel.substr(p + 1, q - p - 1));
        if (binnen.find("VELD") != std::string::npos && binnen.find("VELMORA") != std::string::npos &&
            binnen.find('=') != std::string::npos) {
            // For "[VelmoraVeld=Foto++]" this gives FOTO++, then plusPlus becomes true, then the
            // cut at "+" leaves FOTO. The "++" has to be looked at before that cut. A second "="
            // ends the name too.
            std::string naam = binnen.substr(binnen.find('=') + 1);
            naam = naam.substr(0, naam.find('='));
            Veld v;
            v.plusPlus = naam.size() >= 2 && naam.compare(naam.size() - 2, 2, "++") == 0;
            const std::size_t plus = naam.find('+', 1);
            if (plus != std::string::npos) naam = naam.substr(0, plus);
            // A name of blanks alone becomes empty here, and since no set holds an empty name it
            // is reported as a field that is not filled.
            naam.erase(0, naam.find_first_not_of(' '));
            naam.erase(naam.find_last_not_of(' ') + 1);
            v.naam = naam;
            velden.push_back(v);
        }
        p = regel.find('[', q);
    }
    return velden;
}

using Namen = std::set<std::string>;
// Takes the first set by value, so the shared base sets stay as they are.
Namen Plus(Namen a, const Namen& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The sets are built from top to bottom when the program starts. A set has to stand below the ones
// it is built from, otherwise it would copy a set that does not exist yet.
const Namen Kleuren = {"KLEURTEKSTOPACHTERGROND", "KLEURACHTERGROND", "KLEURTEKSTINKADER", "KLEURKADER", "KLEURTEKST"};
const Namen TitelVelden = Plus(Kleuren, {"AANTALFOTOS", "TITEL", "SUBTITEL", "DATUM", "BESCHRIJVING",
                                         "POSITIEFOTOS", "LINKEERSTEPAGINA", "LINKOVERZICHT"});
const Namen OverzichtAlle = Plus(Kleuren, {"AANTALFOTOS", "TITEL", "SUBTITEL", "DATUM", "BESCHRIJVING", "POSITIEFOTOS"});
const Namen OverzichtKop = Plus(OverzichtAlle, {"FOTOBREEDTE", "FOTOHOOGTE"});
// Built on OverzichtAlle rather than on OverzichtKop, so the photo's width and height are listed
// here again.
const Namen OverzichtHerhaald =
    Plus(OverzichtAlle, {"LINKFOTO", "LINKFOTO2", "FOTONUMMER", "FOTO", "FOTOWEERGAVE", "FOTOWEERGAVE2",
                         "FOTONAAM", "FOTONAAM2X", "LINKFOTOSRCSET", "FOTOBREEDTE", "FOTOHOOGTE", "BIJSCHRIFT"});
const Namen FotoAlle = Plus(Kleuren, {"AANTALFOTOS", "TITEL", "SUBTITEL", "DATUM", "LINKHOME", "LINKOVERZICHT",
                                      "POSITIEFOTOS"});
const Namen FotoKopVoet =
    Plus(FotoAlle, {"LINKVORIGEPAGINA2", "LINKVORIGEPAGINA", "LINKVOLGENDEPAGINA2", "LINKVOLGENDEPAGINA",
                    "LINKOVERZICHT2", "LINKALLEPAGINAS", "FOTONAMENLIJST", "FOTOBREEDTE", "FOTOHOOGTE"});
// Extends the set for head and foot, so the repeated part of a photo page may use those fields as
// well.
const Namen FotoHerhaald = Plus(FotoKopVoet, {"FOTOBIJSCHRIFTENLIJST", "LINKALLEPAGINAS2", "LINKVOLGENDEFOTO",
                                              "VOLGENDEFOTO", "FOTONUMMER", "FOTO", "FOTOWEERGAVE2",
                                              "FOTOWEERGAVE", "FOTONAAM", "BIJSCHRIFT"});
const Namen StijlVelden = Plus(Kleuren, {"LETTERTYPETITELS", "LETTERTYPEBIJSCHRIFTEN", "LETTERGROOTTEBIJSCHRIFTEN",
                                         "LETTERSTIJLBIJSCHRIFTEN"});

struct Regio {
    int begin = 0, einde = 0;  // the repeated part is begin + 1 .. einde - 1
};

// The body tags are the fallback and the repeat markers go before them. That takes two passes: in
// a single one, </BODY> after the end marker would overwrite einde again. Lines count from 1, and
// 0 means not found.
Regio RegioVan(const common::RegelLijst& regels) {
    Regio r;
    const int n = regels.Aantal();
    for (int i = 1; i <= n; ++i) {
        std::string t = regels[i];
        t.erase(0, t.find_first_not_of(' '));
        if (generator::BegintMet(t, "<BODY")) r.begin = i;
        if (generator::BegintMet(t, "</BODY")) r.einde = i;
    }
    for (int i = 1; i <= n; ++i) {
        if (generator::IsHerhaalBegin(regels[i])) r.begin = i;
        else if (generator::IsHerhaalEinde(regels[i])) r.einde = i;
    }
    return r;
}

class SjablonenTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SjablonenTest, SetIsCompleet) {
    const std::string map = SetMap(GetParam());
    for (const std::string& naam : PaginaSjablonen())
        EXPECT_TRUE(platform::IsBestand(map + naam + ".html")) << map << naam << ".html";
    EXPECT_TRUE(platform::IsBestand(map + "vm.css"));
    // The installed names are the plain ones; no page or stylesheet keeps an installer prefix.
    EXPECT_TRUE(platform::Lijst(map + "1_*.*").empty());
    EXPECT_TRUE(platform::Lijst(map + "2_*.*").empty());
}

// A gallery holds what its templates hold: validator directives belong in the tests' own
// configuration (tests/templates/htmlvalidate.cjs), never in a user's pages.
TEST_P(SjablonenTest, GeenValidatorAanwijzingen) {
    const std::string map = SetMap(GetParam());
    for (const std::string& naam : platform::Lijst(map + "*.*")) {
        // Put in capitals first, so a directive is found in any spelling of its case.
        const std::string inhoud = platform::Hoofdletters(platform::LeesAlles(map + naam));
        EXPECT_EQ(inhoud.find("HTML-VALIDATE"), std::string::npos) << naam;
        EXPECT_EQ(inhoud.find("ESLINT-"), std::string::npos) << naam;
    }
}

TEST_P(SjablonenTest, PaginaStructuurEnVeldenPerRegio) {
    const std::string map = SetMap(GetParam());
    for (const std::string& naam : PaginaSjablonen()) {
        SCOPED_TRACE(naam);
        common::RegelLijst regels(generator::SjabloonCapaciteit);
        generator::LeesSjabloon(map + naam + ".html", regels);
        ASSERT_FALSE(regels.IsFout()) << regels[0];
        const int n = regels.Aantal();

        int head = 0, kopEinde = 0, body = 0, bodyEinde = 0;
        for (int i = 1; i <= n; ++i) {
            // Two forms are tested because "<head" alone would also match a <header> element.
            if (generator::BegintMet(regels[i], "<head>") || generator::BegintMet(regels[i], "<head ")) head = i;
            if (generator::BegintMet(regels[i], "</head>")) kopEinde = i;
            if (generator::BegintMet(regels[i], "<body")) body = i;
            if (generator::BegintMet(regels[i], "</body")) bodyEinde = i;
        }
        ASSERT_TRUE(head > 0 && head < kopEinde && kopEinde < body && body < bodyEinde)
            << "head " << head << ", /head " << kopEinde << ", body " << body << ", /body " << bodyEinde;

        const bool titel = naam == "vmtitel", overzicht = naam == "vmovz";
        const Regio regio = RegioVan(regels);
        if (!titel) {
            ASSERT_LT(regio.begin + 1, regio.einde) << "no repeated part";
        }
        int plusPlus = 0;
        for (int i = 1; i <= n; ++i) {
            bool vroeg = false;
            const auto velden = VeldenVan(regels[i], vroeg);
            EXPECT_FALSE(vroeg) << "a short bracket pair hides the fields behind it: " << regels[i];
            const bool herhaald = i > regio.begin && i < regio.einde;
            // The same field can be right in one region and wrong in another: BIJSCHRIFT is
            // allowed in the repeated part of the overview but not in its head or foot.
            const Namen& toegestaan = titel       ? TitelVelden
                                      : overzicht ? (herhaald ? OverzichtHerhaald : OverzichtKop)
                                                  : (herhaald ? FotoHerhaald : FotoKopVoet);
            for (const Veld& v : velden) {
                EXPECT_TRUE(toegestaan.count(v.naam)) << v.naam << " is not filled on line " << i << ": " << regels[i];
                if (v.plusPlus) {
                    ++plusPlus;
                    EXPECT_TRUE(overzicht && herhaald) << "\"++\" only advances in the overview's repeated part";
                }
            }
        }
        if (naam.back() == 'a') {
            // The automatic presentation: the lists, the chooser and the script that uses them.
            std::string pagina;
            // Joined into one text, because the four names may stand anywhere on the page.
            for (int i = 1; i <= n; ++i) pagina += regels[i] + "\n";
            for (const char* nodig : {"FotoNamenLijst", "FotoBijschriftenLijst", "LinkAllePaginas2", "vmpresentatie.js"})
                EXPECT_NE(pagina.find(nodig), std::string::npos) << nodig;
            EXPECT_TRUE(platform::IsBestand(map + "vmpresentatie.js"));
        }
    }
}

TEST_P(SjablonenTest, StijlbladGebruiktAlleenStijlvelden) {
    common::RegelLijst regels(512);
    common::LeesBestand(SetMap(GetParam()) + "vm.css", regels, false);
    ASSERT_FALSE(regels.IsFout()) << regels[0];
    // Collects the fields that are met, for the check in the other direction after the loop: a
    // setting that no line uses would have no effect on the pages.
    Namen gebruikt;
    for (int i = 1; i <= regels.Aantal(); ++i) {
        bool vroeg = false;
        for (const Veld& v : VeldenVan(regels[i], vroeg)) {
            EXPECT_TRUE(StijlVelden.count(v.naam)) << v.naam << ": " << regels[i];
            gebruikt.insert(v.naam);
            if (v.naam == "LETTERSTIJLBIJSCHRIFTEN") {
                // The field gives the style word on a "style" line and the weight word on a "weight" line.
                const std::string klein = platform::KleineLetters(regels[i]);
                EXPECT_TRUE(klein.find("style") != std::string::npos || klein.find("weight") != std::string::npos)
                    << regels[i];
            }
        }
        EXPECT_FALSE(vroeg) << regels[i];
    }
    // Every setting the generator hands the stylesheet is used.
    for (const char* nodig : {"KLEURTEKSTOPACHTERGROND", "KLEURACHTERGROND", "KLEURTEKSTINKADER", "KLEURKADER",
                              "LETTERTYPETITELS", "LETTERTYPEBIJSCHRIFTEN", "LETTERGROOTTEBIJSCHRIFTEN",
                              "LETTERSTIJLBIJSCHRIFTEN"})
        EXPECT_TRUE(gebruikt.count(nodig)) << nodig;
    // Below the limit, not at it, so the list keeps at least one free line.
    EXPECT_LT(regels.Aantal(), 512) << "the stylesheet reader takes 512 lines at most";
}

INSTANTIATE_TEST_SUITE_P(Sets, SjablonenTest, ::testing::ValuesIn(Sets));

TEST(LinkIcoonTest, Gif18Bij18) {
    const std::string gif = platform::LeesAlles(platform::NaarWindowsPad(std::string(VELMORA_PROGRAMMA) + "/vmicon.gif"));
    // A GIF starts with a 6-byte signature and a 7-byte screen descriptor. This has to be an
    // ASSERT, because the lines below index into those 13 bytes.
    ASSERT_GE(gif.size(), 13u);
    EXPECT_TRUE(gif.compare(0, 6, "GIF89a") == 0 || gif.compare(0, 6, "GIF87a") == 0);
    // Width and height are stored low byte first: the bytes 18 and 0 give 18. The cast keeps bytes
    // from 128 up from turning negative where char is signed.
    const auto woord = [&](int pos) { return static_cast<unsigned char>(gif[pos]) | (static_cast<unsigned char>(gif[pos + 1]) << 8); };
    EXPECT_EQ(woord(6), 18);
    EXPECT_EQ(woord(8), 18);
    // A semicolon is the GIF trailer, so a file that was cut off is noticed here.
    EXPECT_EQ(gif.back(), ';');
}

}  // namespace
