// Tests of the path and string functions.
#include "common/Functies.h"

#include <gtest/gtest.h>

#include <functional>

#include "TestHulp.h"

namespace velmora::common {
namespace {

// One row of the table: functie only labels a failure, f is what runs. The common signature lets
// plain functions and lambdas stand in the same list.
struct Geval {
    const char* functie;
    std::function<std::string(const std::string&)> f;
    std::string invoer, verwacht;
};

TEST(FunctiesTest, PathAndTextFunctions) {
    // ZonderBackslash leaves texts of one or two characters alone, counting characters and not
    // bytes: "a\" and "é\" stay, "C:\" becomes "C:". BepaalDirectory cuts at the last backslash
    // and ignores "/", so "map/a.jpg" has no directory. BepaalNaam stops at the first dot after
    // the last backslash, while BepaalExtensie starts at the last dot of the whole path. A dot in
    // a folder name can thus give ".oud\bestand" as the extension. EersteHoofdletter also lowers
    // everything after the first character.
    const Geval gevallen[] = {
        {"MetBackslash", MetBackslash, "", "\\"},
        {"MetBackslash", MetBackslash, "C:", "C:\\"},
        {"MetBackslash", MetBackslash, "C:\\", "C:\\"},
        {"MetBackslash", MetBackslash, "C:\\Foto", "C:\\Foto\\"},
        {"MetSlash", MetSlash, "", "/"},
        {"MetSlash", MetSlash, "map/", "map/"},
        {"MetSlash", MetSlash, "https://host", "https://host/"},
        {"ZonderBackslash", ZonderBackslash, "C:\\Foto\\", "C:\\Foto"},
        {"ZonderBackslash", ZonderBackslash, "C:\\", "C:"},  // and back again with MetBackslash
        {"ZonderBackslash", ZonderBackslash, "a\\", "a\\"},
        {"ZonderBackslash", ZonderBackslash, "\\", "\\"},
        {"ZonderBackslash", ZonderBackslash, "", ""},
        {"ZonderBackslash", ZonderBackslash, "C:\\Foto", "C:\\Foto"},
        {"BepaalDirectory", BepaalDirectory, "C:\\Foto\\a.jpg", "C:\\Foto"},
        {"BepaalDirectory", BepaalDirectory, "C:\\a.jpg", "C:"},
        {"BepaalDirectory", BepaalDirectory, "a.jpg", ""},
        {"BepaalDirectory", BepaalDirectory, "\\\\server\\share\\a.jpg", "\\\\server\\share"},
        {"BepaalDirectory", BepaalDirectory, "C:\\Foto\\", "C:\\Foto"},
        {"BepaalDirectory", BepaalDirectory, "map/a.jpg", ""},
        {"BepaalNaam", BepaalNaam, "C:\\Foto\\vakantie.2010.jpg", "vakantie"},
        {"BepaalNaam", BepaalNaam, "C:\\Foto\\leesmij", "leesmij"},
        {"BepaalNaam", BepaalNaam, "C:\\Foto\\", ""},
        {"BepaalNaam", BepaalNaam, ".jpg", ""},
        {"BepaalNaam", BepaalNaam, "foto.tar.jpg", "foto"},  // name and extension need not add up
        {"BepaalNaam", BepaalNaam, "C:\\map.oud\\bestand", "bestand"},
        {"BepaalNaam", BepaalNaam, "C:\\map/a.jpg", "map/a"},
        {"BepaalExtensie", BepaalExtensie, "a.JPG", ".JPG"},
        {"BepaalExtensie", BepaalExtensie, "a", ""},
        {"BepaalExtensie", BepaalExtensie, "foto.tar.jpg", ".jpg"},
        {"BepaalExtensie", BepaalExtensie, "C:\\map.oud\\bestand", ".oud\\bestand"},
        {"EersteHoofdletter", EersteHoofdletter, "", ""},
        {"EersteHoofdletter", EersteHoofdletter, "a", "A"},
        {"EersteHoofdletter", EersteHoofdletter, "c:\\MIJN Fotos", "C:\\mijn fotos"},
        {"EersteHoofdletter", EersteHoofdletter, "éTÉ ËN", "Été ën"},
        {"EersteHoofdletter", EersteHoofdletter, "łÓDŹ", "Łódź"},       // the first code point, two bytes
        {"EersteHoofdletter", EersteHoofdletter, "ßA", "SSa"},         // its upper case may be longer
        {"EersteHoofdletter", EersteHoofdletter, "😀ÀB", "😀àb"},       // a first character without case
        {"ZonderBackslash", ZonderBackslash, "é\\", "é\\"},          // 2 characters, though 3 bytes
        {"ZonderBackslash", ZonderBackslash, "éé\\", "éé"},
        {"Trim", [](const std::string& t) { return Trim(t); }, "  a b  ", "a b"},
        {"Trim", [](const std::string& t) { return Trim(t); }, "\ta \t", "\ta \t"},  // blanks only
        {"Trim", [](const std::string& t) { return Trim(t); }, "   ", ""},
        {"LTrim", [](const std::string& t) { return LTrim(t); }, "  a b  ", "a b  "},
        {"LTrim", [](const std::string& t) { return LTrim(t); }, " ", ""},
        {"TrimWit", [](const std::string& t) { return TrimWit(t); }, "\r\n\t a b\f\v \n", "a b"},
        {"TrimWit", [](const std::string& t) { return TrimWit(t); }, "\r\n", ""},
    };
    for (const auto& g : gevallen) EXPECT_EQ(g.f(g.invoer), g.verwacht) << g.functie << "(" << g.invoer << ")";
}

TEST(FunctiesTest, ZoekLaatste) {
    // The result counts from 1, with 0 for not found, and it counts bytes: in "é\x" the backslash
    // is at 3 because "é" takes two. In "C:\Foto\a.jpg" the last backslash is the 8th byte. The
    // text sought must be exactly one character, of one or more bytes; "bc" and "" give 0. Case
    // matters.
    struct G { const char* tekst; const char* teken; int verwacht; } gevallen[] = {
        {"C:\\Foto\\a.jpg", "\\", 8}, {"abc", "a", 1}, {"abca", "a", 4}, {"abc", "x", 0},
        {"", "a", 0}, {"abc", "", 0}, {"abc", "bc", 0}, {"café", "é", 4}, {"café", "É", 0}, {"é\\x", "\\", 3},
    };
    for (const auto& g : gevallen) EXPECT_EQ(ZoekLaatste(g.tekst, g.teken), g.verwacht) << g.tekst << " / " << g.teken;
}

TEST(FunctiesTest, Vervang) {
    // The search runs from left to right and resumes after the inserted text. "aaa" therefore
    // gives "ba", with the third "a" left over, and replacing "a" by "aa" comes to an end. An
    // empty search text changes nothing, and case must match.
    struct G { const char *tekst, *zoek, *vervanging, *verwacht; } gevallen[] = {
        {"aaa", "aa", "b", "ba"},
        {"abc", "", "x", "abc"},
        {"abcb", "b", "", "ac"},
        {"abc", "x", "y", "abc"},
        {"a.b.c", ".", "..", "a..b..c"},  // inserted text is not searched again
        {"aa", "a", "aa", "aaaa"},
        {"$(AppPath)\\Sjabloon", "$(AppPath)", "C:\\Prog", "C:\\Prog\\Sjabloon"},
        {"$(AppPath)\\Sjabloon", "$(apppath)", "C:\\Prog", "$(AppPath)\\Sjabloon"},
        {"regel 1<br>regel 2<br>", "<br>", "\r\n", "regel 1\r\nregel 2\r\n"},
        {"<BR>", "<br>", "\r\n", "<BR>"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Vervang(g.tekst, g.zoek, g.vervanging), g.verwacht) << g.tekst << " / " << g.zoek;
}

TEST(FunctiesTest, GeldigeMapNaam) {
    // An empty name counts as valid, so a caller that needs a name has to test for that
    // separately.
    EXPECT_TRUE(GeldigeMapNaam(""));
    EXPECT_TRUE(GeldigeMapNaam("Vakantie_2010"));
    EXPECT_TRUE(GeldigeMapNaam("Café.oud"));
    // The blank and the single quote are refused along with the characters Windows forbids. Each
    // one is tried inside a name and as the whole name.
    for (char c : std::string("\\/:*? <>|\"'")) {
        EXPECT_FALSE(GeldigeMapNaam(std::string("Vakantie") + c + "2010")) << c;
        EXPECT_FALSE(GeldigeMapNaam(std::string(1, c))) << c;
    }
}

TEST(FunctiesTest, IJLLibraryInTheSystemFolder) {
    // The host has no system folder, so there is no library either.
    EXPECT_EQ(BepaalSysteemDirectory(), "");
    EXPECT_FALSE(IJLAanwezig());
    // An empty folder name, which is what BepaalSysteemDirectory returns here, gives false.
    EXPECT_FALSE(IJLAanwezigIn(""));

    test::TijdelijkeStation station{'T'};
    test::SchrijfHost(station.Host("System32/ijl11.dll"), "x");  // found without regard to case
    // Its name would match without regard to case, so only the check that it is a file keeps the
    // result false.
    std::filesystem::create_directories(station.Host("Andere/IJL11.DLL"));  // a folder is not the library
    EXPECT_TRUE(IJLAanwezigIn(station.Pad("system32")));
    // The folder may be given with or without a closing backslash.
    EXPECT_TRUE(IJLAanwezigIn(station.Pad("SYSTEM32\\")));
    EXPECT_FALSE(IJLAanwezigIn(station.Pad("Andere")));
    EXPECT_FALSE(IJLAanwezigIn(station.Pad("Leeg")));
}

// Which entries get a thumbnail, and its name: the extension counts in any case, the replacement
// of ".jpg" only in lower case (a name in upper case would give the photo itself).
TEST(FunctiesTest, ThumbnailOfAPhoto) {
    // ThumbnailNaam replaces every ".jpg", not just the last: "a.jpg.jpg" becomes
    // "a_tn.jpg_tn.jpg". "a_tn.x.jpg" is refused although "_tn" is not right before the extension;
    // its name up to the first dot ends in "_tn". ".jpeg" gets no thumbnail, and neither does
    // "jpg" without a dot.
    const struct {
        const char* foto;
        bool krijgt;
        const char* thumbnail;
    } gevallen[] = {
        {"strand.jpg", true, "strand_tn.jpg"},   {"Strand.JPG", true, "Strand.JPG"},
        {"strand_tn.jpg", false, "strand_tn_tn.jpg"}, {"strand_TN.Jpg", false, "strand_TN.Jpg"},
        {"strand.jpeg", false, "strand.jpeg"}, {"a.jpg.jpg", true, "a_tn.jpg_tn.jpg"},
        {"a_tn.x.jpg", false, "a_tn.x_tn.jpg"},   {"jpg", false, "jpg"},
    };
    // Both functions run on every row because ThumbnailNaam does not check whether a photo gets a
    // thumbnail: it turns "strand_tn.jpg" into "strand_tn_tn.jpg". That decision lies with
    // KrijgtThumbnail alone.
    for (const auto& g : gevallen) {
        EXPECT_EQ(KrijgtThumbnail(g.foto), g.krijgt) << g.foto;
        EXPECT_EQ(ThumbnailNaam(g.foto), g.thumbnail) << g.foto;
    }
}

}  // namespace
}  // namespace velmora::common
