// The template language: field substitution, HTML encoding, colours, text helpers, template reading.
#include "generator/Sjabloon.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GeneratorHulp.h"
#include "common/RegelLijst.h"

namespace velmora::generator {
namespace {

// ---- VulVeld ----------------------------------------------------------------------------------

struct VulGeval {
    // Names the case in the test report, through the lambda at the end of the instantiation.
    // GoogleTest therefore needs it to be unique in the table and to hold only letters, digits and
    // underscores.
    const char* naam;
    std::string regel;
    std::vector<std::pair<std::string, std::string>> velden;  // field name (upper case), value; in order
    std::string verwacht;
};

class VulVeldTest : public ::testing::TestWithParam<VulGeval> {};

TEST_P(VulVeldTest, VervangtZoalsVerwacht) {
    const VulGeval& g = GetParam();
    std::string regel = g.regel;
    // VulVeld changes the line in place and fills one field per call, so a later pair works on
    // what the earlier ones left. In TweeVeldenNaElkaar the TITEL call leaves the Datum field
    // standing and the DATUM call then fills it.
    for (const auto& [naam, waarde] : g.velden) VulVeld(regel, naam, waarde);
    EXPECT_EQ(regel, g.verwacht);
}

// The rows fix how the scan treats brackets: [0] ends it, so the field behind it stays unfilled,
// while [index] is merely passed over. An inserted value is not scanned again, so a title of [1]
// does not end the scan and the second field is filled too. Encoding depends on the field: Titel
// and Bijschrift are encoded, Beschrijving keeps its line break and LinkHome goes in as it is. An
// addition counts for its own field, so the value 3 gives 3, 4 and 3, and it is ignored when the
// value is no number.
INSTANTIATE_TEST_SUITE_P(
    Sjabloon, VulVeldTest,
    ::testing::Values(
        VulGeval{"TweeVeldenNaElkaar", "<p>[Velmora Veld=Titel] - [Velmora Veld=Datum]</p>",
                 {{"TITEL", "Zomer"}, {"DATUM", "juli"}}, "<p>Zomer - juli</p>"},
        VulGeval{"AlleenGevraagdeVeld", "<p>[Velmora Veld=Titel] - [Velmora Veld=Datum]</p>", {{"TITEL", "Zomer"}},
                 "<p>Zomer - [Velmora Veld=Datum]</p>"},
        VulGeval{"VrijeSchrijfwijze", "[veld velmora = titel ]", {{"TITEL", "Zomer"}}, "Zomer"},
        VulGeval{"GeenVeldZonderVelmora", "[Titel] [Velmora=Titel]", {{"TITEL", "Zomer"}}, "[Titel] [Velmora=Titel]"},
        VulGeval{"KorteHakenStoppenDeRegel", "var a=b[0]; [Velmora Veld=Titel]", {{"TITEL", "Zomer"}},
                 "var a=b[0]; [Velmora Veld=Titel]"},
        VulGeval{"AndereHakenWordenOverslagen", "a[index] [Velmora Veld=Titel]", {{"TITEL", "Zomer"}},
                 "a[index] Zomer"},
        VulGeval{"OnafgeslotenVeld", "[Velmora Veld=Titel", {{"TITEL", "Zomer"}}, "[Velmora Veld=Titel"},
        VulGeval{"TitelWordtGecodeerd", "[Velmora Veld=Titel]", {{"TITEL", "Tom & Jerry <1>"}},
                 "Tom &amp; Jerry &lt;1&gt;"},
        VulGeval{"BeschrijvingHoudtBr", "[Velmora Veld=Beschrijving]", {{"BESCHRIJVING", "regel 1<br>regel 2"}},
                 "regel 1<br>regel 2"},
        VulGeval{"BijschriftCodeertBr", "[Velmora Veld=Bijschrift]", {{"BIJSCHRIFT", "a<br>b"}}, "a&lt;br&gt;b"},
        VulGeval{"BackslashLaatHtmlDoor", "[Velmora Veld=Bijschrift]", {{"BIJSCHRIFT", "\\<b\\>Zomer\\</b\\>"}},
                 "<b>Zomer</b>"},
        VulGeval{"AndereVeldenOngecodeerd", "[Velmora Veld=LinkHome]", {{"LINKHOME", "<a href=\"x\">&</a>"}},
                 "<a href=\"x\">&</a>"},
        VulGeval{"OptellingNumeriek", "[Velmora Veld=FotoNummer+10]", {{"FOTONUMMER", "3"}}, "13"},
        VulGeval{"OptellingNietNumeriek", "[Velmora Veld=Titel+1]", {{"TITEL", "Zomer"}}, "Zomer"},
        VulGeval{"OptellingPerToken", "[Velmora Veld=FotoNummer] [Velmora Veld=FotoNummer+1] [Velmora Veld=FotoNummer]",
                 {{"FOTONUMMER", "3"}}, "3 4 3"},
        VulGeval{"VoortgangsMarkering", "<td>[Velmora Veld=FotoWeergave++]</td>", {{"FOTOWEERGAVE", "<img>"}},
                 "<td><img></td>"},
        VulGeval{"TweedeIsgelijkEindigtNaam", "[Velmora Veld=Titel=oud]", {{"TITEL", "Zomer"}}, "Zomer"},
        VulGeval{"OnbekendVeldBlijft", "[Velmora Veld=Onbekend] [Velmora Veld=Titel]", {{"TITEL", "Zomer"}},
                 "[Velmora Veld=Onbekend] Zomer"},
        VulGeval{"WaardeDieOpVeldLijktWordtNietOpnieuwVervangen", "[Velmora Veld=Titel]",
                 {{"TITEL", "[Velmora Veld=Titel]"}}, "[Velmora Veld=Titel]"},
        VulGeval{"HakenInWaardeStoppenDeRegelNiet", "[Velmora Veld=Titel] [velmora veld=titel]", {{"TITEL", "[1]"}},
                 "[1] [1]"}),
    [](const auto& info) { return std::string(info.param.naam); });

// ---- CodeerHTML ---------------------------------------------------------------------------------

TEST(CodeerHTMLTest, Tabel) {
    // A backslash keeps the character behind it from being encoded and is itself dropped. What
    // comes next depends on the character: in \éé the second é stays plain as well, but in \"ë"
    // the ë behind the escaped quote is encoded. Blanks at both ends are removed, as the café row
    // shows.
    const std::vector<std::pair<std::string, std::string>> gevallen = {
        {"Tom & Jerry <1>", "Tom &amp; Jerry &lt;1&gt;"},
        {"\\&nbsp;", "&nbsp;"},
        {"\\<<", "<<"},
        {"<<", "&lt;&lt;"},
        {"&&", "&amp;&amp;"},
        {"  café  ", "caf&eacute;"},
        {"\"x\"", "&quot;x&quot;"},
        {"çãêèéëïöü", "&ccedil;&atilde;&ecirc;&egrave;&eacute;&euml;&iuml;&ouml;&uuml;"},
        {"Éà", "Éà"},  // only the listed lower-case letters are encoded
        // Matched as characters: "の" is E3 81 AE and "ã" C3 A3, so a byte E3 or A3 is no "ã".
        {"の", "の"},
        {"ãの\\ã", "&atilde;のã"},
        {"Strand 😀 → duinen", "Strand 😀 → duinen"},
        {"\\ãã", "ãã"},          // the character behind an escaped one is skipped whole, not its first byte
        {"\\ã😀ã", "ã😀&atilde;"},
        {"\\éé", "éé"},        // the character right behind an escaped one is not examined
        {"\\\"ë\"", "\"&euml;&quot;"},
        {"Łódź é", "Łódź &eacute;"},
        {"", ""},
    };
    // The input is added to the message because GoogleTest shows only the result and the expected
    // text, which do not tell which row failed.
    for (const auto& [invoer, verwacht] : gevallen) EXPECT_EQ(CodeerHTML(invoer), verwacht) << invoer;
}

// ---- colours ------------------------------------------------------------------------------------

TEST(SjabloonKleurTest, KleurNaarHTML) {
    // The number holds red in its low byte and blue in its high byte, the reverse of the HTML
    // order: 255 becomes FF0000, and 16711680, which is FF0000 in hexadecimal, becomes 0000FF.
    // Text with a # needs its full six digits: #0F0 gives an empty string, as does text that is no
    // number.
    const std::vector<std::pair<std::string, std::string>> gevallen = {
        {"255", "FF0000"},    {"16777215", "FFFFFF"}, {"13421772", "CCCCCC"}, {"0", "000000"},
        {"65280", "00FF00"},  {"16711680", "0000FF"}, {"#00FF00", "00FF00"},  {"#0F0", ""},
        {"abc", ""},          {"", ""},
    };
    for (const auto& [invoer, verwacht] : gevallen) EXPECT_EQ(KleurNaarHTML(invoer), verwacht) << invoer;
}

TEST(SjabloonKleurTest, HTMLNaarKleur) {
    // Short colours are filled up with zeros on the left, not doubled per digit as in CSS. #FFF is
    // read as 000FFF: red 0, green 15, blue 255, so 15 * 256 + 255 * 65536 = 16715520. In the same
    // way #1 is blue 1, which is 65536. Seven digits are too many, and a # alone is no colour.
    const std::vector<std::pair<std::string, long>> gevallen = {
        {"#FF0000", 255},   {"CCCCCC", 13421772}, {"#FFF", 16715520}, {" #ff0000 ", 255},
        {"x", -1},          {"#", -1},            {"#GG0000", -1},    {"1234567", -1},
        {"#1", 65536},
    };
    // The -1 is the fallback handed in, which comes back for text that is no colour. Colours run
    // from 0 to 16777215, so it cannot be mistaken for one.
    for (const auto& [invoer, verwacht] : gevallen) EXPECT_EQ(HTMLNaarKleur(invoer, -1), verwacht) << invoer;
    // IsHTMLKleur insists on the # with something behind it, whereas HTMLNaarKleur also takes
    // CCCCCC without the sign.
    EXPECT_TRUE(IsHTMLKleur("#F"));
    EXPECT_FALSE(IsHTMLKleur("#"));
    EXPECT_FALSE(IsHTMLKleur("FF0000"));
}

TEST(SjabloonKleurTest, HeenEnTerug) {
    // 1193046 is 123456 in hexadecimal and passes through 563412. Its three bytes all differ, so
    // it shows an error in the byte order that a grey such as 13421772 would hide.
    for (const char* kleur : {"0", "255", "65280", "16711680", "13421772", "16777215", "1193046"})
        EXPECT_EQ(std::to_string(HTMLNaarKleur(KleurNaarHTML(kleur), -1)), kleur);
}

// ---- small text procedures ----------------------------------------------------------------------

TEST(SjabloonTekstTest, HaalVeld) {
    struct Geval {
        // Fields count from 1. Zero and negative numbers give the first field.
        int index;
        std::string scheiding, tekst, verwacht;
    };
    // Past the last field the separator itself comes back, which tells a missing field from an
    // empty one: field 3 of "a;b" is ";", but field 2 of "a;" is empty. Text without a separator
    // is one field, so field 2 of "zee" is the separator, and field 1 of an empty text is empty.
    const std::vector<Geval> gevallen = {
        {2, ";", "left;center;right", "center"}, {4, ";", "left;center;right", ";"}, {1, ";", "a;b", "a"},
        {0, ";", "a;b", "a"},                    {-3, ";", "a;b", "a"},              {3, ";", "a;b", ";"},
        {2, ";", "a;;c", ""},                    {3, ";", "a;;c", "c"},              {2, ";", "a;", ""},
        {2, " ", "zee", " "},                    {1, ";", "", ""},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(HaalVeld(g.index, g.scheiding, g.tekst), g.verwacht) << g.index << " " << g.tekst;
}

TEST(SjabloonTekstTest, TelTekenEnSpaties) {
    // Each space counts, also those in a row: one after the a and two after the b.
    EXPECT_EQ(TelTeken("a b  c", " "), 3);
    EXPECT_EQ(TelTeken("", " "), 0);
    EXPECT_EQ(TelTeken("abc", "x"), 0);
    // Only spaces are joined and trimmed. The tab is kept, and it parts the two spaces around it,
    // so both of those stay.
    EXPECT_EQ(VerwijderDubbeleSpaties("  a   b \t c  "), "a b \t c");
    EXPECT_EQ(VerwijderDubbeleSpaties("    "), "");
}

TEST(SjabloonTekstTest, MaakClassAttribuut) {
    // The result starts with a space so that it can follow a tag name directly. An empty class
    // gives nothing at all, not an empty attribute.
    EXPECT_EQ(MaakClassAttribuut("tekst"), " class=\"tekst\"");
    EXPECT_EQ(MaakClassAttribuut(""), "");
}

TEST(SjabloonStructuurTest, Markeringen) {
    EXPECT_TRUE(IsHerhaalBegin("<!-- Velmora Herhaal=Begin -->"));
    EXPECT_FALSE(IsHerhaalEinde("<!-- Velmora Herhaal=Begin -->"));
    // Upper and lower case, blanks around the "=" and blanks around the whole line make no
    // difference.
    EXPECT_TRUE(IsHerhaalEinde("  <!-- velmora herhaal = einde -->  "));
    EXPECT_FALSE(IsHerhaalBegin("<!-- velmora herhaal = einde -->"));
    EXPECT_FALSE(IsHerhaalMarkering("<!-- Herhaal=Begin -->"));           // no VELMORA
    EXPECT_FALSE(IsHerhaalMarkering("<!-- Velmora Herhaal Begin -->"));   // no "="
    EXPECT_FALSE(IsHerhaalMarkering("x <!-- Velmora Herhaal=Begin -->"));  // not a whole comment line
    // A marker that holds both words counts as a begin and not as an end, so one line can never
    // open and close a repeated block at once.
    EXPECT_TRUE(IsHerhaalBegin("<!-- Velmora Herhaal=Begin tot Einde -->"));
    EXPECT_FALSE(IsHerhaalEinde("<!-- Velmora Herhaal=Begin tot Einde -->"));
    // BegintMet ignores case but compares from the very first character: a leading blank makes it
    // fail, and so does a text shorter than the prefix.
    EXPECT_TRUE(BegintMet("</head>", "</HEAD>"));
    EXPECT_TRUE(BegintMet("<Body bgcolor=x>", "<BODY"));
    EXPECT_FALSE(BegintMet(" <body>", "<BODY"));
    EXPECT_FALSE(BegintMet("<bo", "<BODY"));
}

// ---- LeesSjabloon -------------------------------------------------------------------------------

struct LeesGeval {
    const char* naam;
    // Raw bytes of the template, line ends included. A literal is broken off after a byte escape
    // when a hexadecimal letter follows, as before "d", because C++ would otherwise read that
    // letter as part of the escape.
    std::string inhoud;
    std::vector<std::string> verwacht;
};

// The parameter comes in through WithParamInterface next to GeneratorTest, so one fixture serves
// both the table and the TEST_F cases below. Those have no parameter and must not call GetParam.
class LeesSjabloonTest : public test::GeneratorTest, public ::testing::WithParamInterface<LeesGeval> {
protected:
    // Takes the content of a template, not a path, and returns the lines that LeesSjabloon makes
    // of it.
    std::vector<std::string> Lees(const std::string& inhoud) {
        Schrijf("sjabloon.html", inhoud);
        common::RegelLijst regels(SjabloonCapaciteit);
        LeesSjabloon(Pad("sjabloon.html"), regels);
        std::vector<std::string> uit;
        // Template lines start at 1 and run up to and including Aantal. Element 0 is left out
        // because it carries the error text when reading fails.
        for (int i = 1; i <= regels.Aantal(); ++i) uit.push_back(regels[i]);
        return uit;
    }
};

TEST_P(LeesSjabloonTest, Regels) { EXPECT_EQ(Lees(GetParam().inhoud), GetParam().verwacht); }

// Lines are split at the page's structure tags only when there is a head tag, and a body tag
// spread over lines is joined with single spaces. The last line gives up one tag and keeps its
// remainder whole; with another line behind it, that remainder is split too. A file with a
// carriage return anywhere ends its lines at the pair, so a lone line feed stays inside a line.
// Without a declared character set, bytes that are not UTF-8 are read as Windows-1252; with one
// declared, they stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Sjabloon, LeesSjabloonTest,
    ::testing::Values(
        LeesGeval{"KopOpEenRegel",
                  "<html><head><title>[Velmora Veld=Titel]</title>\r\n</head>\r\n<body>\r\nx\r\n</body>\r\n</html>\r\n",
                  {"<html>", "<head>", "<title>[Velmora Veld=Titel]</title>", "</head>", "<body>", "x", "</body>",
                   "</html>"}},
        LeesGeval{"BodyOverDrieRegelsMetTabs",
                  "<head>\r\n</head>\r\n<body\tbgcolor=\"#FFFFFF\"\r\n\ttext=\"#000000\"\r\n\t\tlink=\"#0000FF\">\r\n<p>x</p>\r\n",
                  {"<head>", "</head>", "<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\">", "<p>x</p>"}},
        LeesGeval{"TekstNaTag", "<head></head>\r\n<BODY bgcolor=#FFFFFF>Welkom\r\n</body>\r\n",
                  {"<head>", "</head>", "<BODY bgcolor=#FFFFFF>", "Welkom", "</body>"}},
        LeesGeval{"TekstVoorTag", "<p>a</p><head>\r\nx\r\n", {"<p>a</p>", "<head>", "x"}},
        LeesGeval{"CommentaarWegLegeRegelsWeg",
                  "<!-- sjabloon voor de titelpagina -->\r\n\r\n   \r\n  <!--SJABLOON-->  \r\n"
                  "<!-- Velmora Herhaal=Begin -->\r\n<!-- gewoon commentaar -->\r\n",
                  {"<!-- Velmora Herhaal=Begin -->", "<!-- gewoon commentaar -->"}},
        LeesGeval{"CommentaarBinnenTag", "<head>\r\n</head>\r\n<body\r\n\r\n<!-- SJABLOON: kleur -->\r\nbgcolor=red>\r\n",
                  {"<head>", "</head>", "<body bgcolor=red>"}},
        LeesGeval{"ZonderHeadGeenSplitsing", "<html><body>x</body></html>\r\n", {"<html><body>x</body></html>"}},
        LeesGeval{"RestAanEindeOngesplitst", "<head>\r\n</head><body>x</body></html>\r\n",
                  {"<head>", "</head>", "<body>x</body></html>"}},
        LeesGeval{"RestMetVervolgWordtGesplitst", "<head>\r\n</head><body>x</body></html>\r\nEinde\r\n",
                  {"<head>", "</head>", "<body>", "x", "</body>", "</html>", "Einde"}},
        LeesGeval{"SpatiesWegTabsBlijven", "  \tx\t  \r\n", {"\tx\t"}},
        LeesGeval{"LosseLineFeedEindigtGeenRegel", "a\nb\r\nc", {"a\nb", "c"}},
        LeesGeval{"ZonderCRBeeindigtLineFeedDeRegel",
                  "<html><head><title>[Velmora Veld=Titel]</title>\n</head>\n<body>\nx\n</body>\n</html>\n",
                  {"<html>", "<head>", "<title>[Velmora Veld=Titel]</title>", "</head>", "<body>", "x", "</body>", "</html>"}},
        LeesGeval{"Utf8ZonderTekensetBlijftUtf8", "<head>\n<title>Caf\xC3\xA9</title>\n", {"<head>", "<title>Café</title>"}},
        LeesGeval{"Windows1252WordtOmgezet", "<head>\r\n<title>Caf\xE9 \x80</title>\r\n", {"<head>", "<title>Café €</title>"}},
        LeesGeval{"Utf8VerklaardBlijftByteVoorByte", "<head>\n<meta charset=\"utf-8\">\n<p>Caf\xC3\xA9</p>\n",
                  {"<head>", "<meta charset=\"utf-8\">", "<p>Caf\xC3\xA9</p>"}},
        LeesGeval{"AndereTekensetBlijftBytes", "<head>\n<meta charset=\"iso-8859-2\">\n<p>\xB3\xF3" "d\xBC</p>\n",
                  {"<head>", "<meta charset=\"iso-8859-2\">", "<p>\xB3\xF3" "d\xBC</p>"}},
        // A tag is found in the ASCII upper case of a line: "ß" before it does not move it.
        LeesGeval{"TagNaLettersDieLangerWorden", "Straße<head>x\r\n", {"Straße", "<head>", "x"}}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(LeesSjabloonTest, LangSjabloonWordtNietAfgekapt) {
    // This one line yields six: html, head, title, head end, body and the text x.
    std::string inhoud = "<html><head><title>t</title></head><body>x\r\n";
    for (int i = 1; i <= 700; ++i) inhoud += "<p>regel " + std::to_string(i) + "</p>\r\n";
    inhoud += "</body></html>\r\n";
    const auto regels = Lees(inhoud);
    // Six lines from the first, 700 paragraphs and two from the last, 708 in all. The vector
    // counts from 0, so x is at 5, the paragraphs run from 6 to 705 and the two end tags are at
    // 706 and 707.
    ASSERT_EQ(regels.size(), 6u + 700u + 2u);
    EXPECT_EQ(regels[5], "x");
    EXPECT_EQ(regels[705], "<p>regel 700</p>");
    EXPECT_EQ(regels[706], "</body>");
    EXPECT_EQ(regels[707], "</html>");
}

TEST_F(LeesSjabloonTest, OnleesbaarSjabloonGeeftFoutTekst) {
    common::RegelLijst regels(SjabloonCapaciteit);
    LeesSjabloon(Pad("bestaat-niet.html"), regels);
    // A failed read is reported in element 0, with no lines counted, and not by an exception.
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the wording behind the number open.
    EXPECT_EQ(regels[0].rfind("%Error 53 ", 0), 0u) << regels[0];
    EXPECT_EQ(regels.Aantal(), 0);
}

}  // namespace
}  // namespace velmora::generator
