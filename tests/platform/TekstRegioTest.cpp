// UTF-8 text and Windows-1252, the Dutch regional formats and the settable clock.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/Regio.h"
#include "platform/Systeem.h"
#include "platform/Tekst.h"

namespace velmora::platform {
namespace {

// Case mapping by Unicode rules, as ICU gives them without language rules.
TEST(Tekst, CaseMappingFollowsUnicode) {
    struct Geval {
        const char* tekst;
        const char* hoofd;
        const char* klein;
    } gevallen[] = {
        {"café ë ÿ š", "CAFÉ Ë Ÿ Š", "café ë ÿ š"},
        {"Łódź", "ŁÓDŹ", "łódź"},
        {"Ağrı İzmir", "AĞRI İZMIR", "ağrı i̇zmir"},  // İ lower-cases to i + combining dot above
        {"Straße", "STRASSE", "straße"},
        {"ΟΔΟΣ ΣΑΣ", "ΟΔΟΣ ΣΑΣ", "οδος σας"},          // a final sigma becomes ς
        {"÷×", "÷×", "÷×"},
        {"海 の 😀", "海 の 😀", "海 の 😀"},
        {"a\xE9z \xC3", "A\xE9Z \xC3", "a\xE9z \xC3"},  // bytes that are not UTF-8 stay as they are
        {"", "", ""},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(Hoofdletters(g.tekst), g.hoofd) << g.tekst;
        EXPECT_EQ(KleineLetters(g.tekst), g.klein) << g.tekst;
    }
    EXPECT_EQ(HoofdlettersAscii("<body é ß>"), "<BODY é ß>");
}

TEST(Tekst, ComparingWithoutCaseFoldsByUnicode) {
    struct Geval {
        const char* a;
        const char* b;
        int teken;
    } gevallen[] = {
        {"Zomer", "zOMER", 0},   {"Étè", "éTÈ", 0},   {"Łódź", "ŁÓDŹ", 0},    {"Straße", "STRASSE", 0},
        {"ΣΑΣ", "σας", 0},       {"abc", "ABD", -1},  {"a", "ab", -1},        {"e", "é", -1},
        {"a_b", "aab", 1},       // "_" after the letters, as in upper case
        {"\xE9", "\xC9", 1},     // invalid bytes compare as they are
    };
    for (const auto& g : gevallen) {
        const int v = VergelijkZonderCase(g.a, g.b);
        EXPECT_EQ((v > 0) - (v < 0), g.teken) << g.a << " / " << g.b;
        EXPECT_EQ(VergelijkZonderCase(g.b, g.a) == 0, g.teken == 0) << g.a << " / " << g.b;
        EXPECT_EQ(GelijkZonderCase(g.a, g.b), g.teken == 0) << g.a << " / " << g.b;
    }
    EXPECT_EQ(VouwTeken(U'Ł'), U'ł');
    EXPECT_EQ(VouwTeken(U'ß'), U'ß');  // simple folding keeps one character
}

TEST(Tekst, CountsCharactersNotBytes) {
    struct Geval {
        const char* tekst;
        std::size_t tekens;
    } gevallen[] = {{"", 0}, {"abc", 3}, {"é", 1}, {"の", 1}, {"😀", 1}, {"👍🏽", 2}, {"a\xE9" "b", 3}, {"\xF0\x9F", 2}};
    for (const auto& g : gevallen) EXPECT_EQ(AantalTekens(g.tekst), g.tekens) << g.tekst;
    EXPECT_EQ(BytePositie("é😀x", 0), 0u);
    EXPECT_EQ(BytePositie("é😀x", 1), 2u);
    EXPECT_EQ(BytePositie("é😀x", 2), 6u);
    EXPECT_EQ(BytePositie("é😀x", 9), 7u);
}

TEST(Tekst, ConvertsToAndFromUtf8) {
    const std::string ansi = "\xE9\xEB \x80 \x93x\x94 '";
    const std::string utf8 = "\xC3\xA9\xC3\xAB \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D '";
    EXPECT_EQ(Cp1252NaarUtf8(ansi), utf8);
    EXPECT_EQ(Utf8NaarCp1252(utf8), ansi);
    // Outside Windows-1252 becomes "?" and tells; a "?" of the text is no loss; a byte that is not
    // UTF-8 is kept.
    bool verlies = false;
    EXPECT_EQ(Utf8NaarCp1252("\xE4\xB8\xAD|\xF0\x9F\x98\x80|wat?", &verlies), "?|?|wat?");
    EXPECT_TRUE(verlies);
    verlies = false;
    EXPECT_EQ(Utf8NaarCp1252("wat? \xC3", &verlies), "wat? \xC3");
    EXPECT_FALSE(verlies);
    EXPECT_TRUE(PastInCp1252("Café € “x” Ÿ"));
    EXPECT_FALSE(PastInCp1252("Łódź"));
    // All 256 bytes make the round trip; the five that Windows-1252 leaves undefined too, as C1 controls.
    for (int c = 0; c < 256; ++c) {
        const std::string een(1, static_cast<char>(c));
        const std::string u = Cp1252NaarUtf8(een);
        EXPECT_TRUE(IsUtf8(u)) << c;
        EXPECT_EQ(Utf8NaarCp1252(u), een) << c;
    }
    EXPECT_EQ(Cp1252NaarUtf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
}

TEST(Regio, DutchDateAndNumberFormats) {
    const DatumTijd d{2026, 12, 18, 15, 58, 1};
    EXPECT_EQ(LangeDatum(d), "vrijdag 18 december 2026");
    EXPECT_EQ(KorteDatum(d), "18-12-2026");
    EXPECT_EQ(AlgemeneDatum(d), "18-12-2026 15:58:01");
    // A leap day with small values shows the padding: day, month and hour stay bare, minutes and
    // seconds get two digits, so 9, 5, 7 becomes "9:05:07".
    const DatumTijd vroeg{2024, 2, 29, 9, 5, 7};
    EXPECT_EQ(LangeDatum(vroeg), "donderdag 29 februari 2024");
    EXPECT_EQ(AlgemeneDatum(vroeg), "29-2-2024 9:05:07");
    EXPECT_EQ(LangeDatum({2023, 1, 1}), "zondag 1 januari 2023");
    EXPECT_EQ(Duizendtallen(245331), "245.331");
    EXPECT_EQ(Duizendtallen(999), "999");
    EXPECT_EQ(Duizendtallen(1000000), "1.000.000");
    EXPECT_EQ(Duizendtallen(-1234), "-1.234");
    EXPECT_EQ(Duizendtallen(0), "0");
}

TEST(Regio, ClockCanBeSetAndLocalTimesRoundTrip) {
    // The set clock is shared by the whole program, so it must be released again before other
    // tests read the time.
    ZetKlok(DatumTijd{2026, 12, 18, 10, 0, 0});
    EXPECT_EQ(LangeDatum(Nu()), "vrijdag 18 december 2026");
    // Unset, the clock is the system's again: the time it gives lies between two readings of it.
    ZetKlok(std::nullopt);
    const std::time_t voor = std::time(nullptr);
    const Tijdstip nu = VanLokaal(Nu());
    const std::time_t na = std::time(nullptr);
    EXPECT_GE(nu, static_cast<Tijdstip>(voor) * 1000000000 - 3600LL * 1000000000);  // a DST change may shift an hour
    EXPECT_LE(nu, static_cast<Tijdstip>(na) * 1000000000 + 3600LL * 1000000000);
    // One second before the last of a month, so an error in the conversion would show up in the
    // day and the month as well.
    const DatumTijd d{2019, 6, 30, 23, 59, 58};
    EXPECT_EQ(NaarLokaal(VanLokaal(d)), d);
}

TEST(Systeem, NoWindowsSystemFolderAndAnUnknownVersion) {
    EXPECT_EQ(SysteemMap(), "");
    const auto v = VraagWindowsVersie();
    EXPECT_FALSE(v.bekend);
    EXPECT_FALSE(v.sleutel.empty());
    // The second and third fields are the major and minor version, as the check on minor shows.
    // Passing nullptr withdraws the override before xp goes out of scope.
    WindowsVersie xp{2, 5, 1, true, ""};
    ZetWindowsVersie(&xp);
    EXPECT_TRUE(VraagWindowsVersie().bekend);
    EXPECT_EQ(VraagWindowsVersie().minor, 1u);
    ZetWindowsVersie(nullptr);
    EXPECT_FALSE(VraagWindowsVersie().bekend);
}

TEST(Systeem, ProgramFolderIsSetOrFound) {
    // A trailing backslash is dropped when the folder is set. An empty text drops the setting,
    // after which the folder found depends on the machine, so only its form is checked: a drive
    // letter followed by ":\".
    ZetProgrammaMap("C:\\opt\\velmora\\");
    EXPECT_EQ(ProgrammaMap(), "C:\\opt\\velmora");
    ZetProgrammaMap("");
    EXPECT_NE(ProgrammaMap(), "C:\\opt\\velmora");
    EXPECT_EQ(ProgrammaMap().substr(1, 2), ":\\");
}

}  // namespace
}  // namespace velmora::platform
