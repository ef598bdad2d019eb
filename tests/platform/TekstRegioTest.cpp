// Windows-1252 text, the Dutch regional formats and the settable clock.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/Regio.h"
#include "platform/Systeem.h"
#include "platform/Tekst.h"

namespace velmora::platform {
namespace {

TEST(Tekst, CaseMappingFollowsWindows1252) {
    // The accented pairs do not all lie 0x20 apart: E9 becomes C9, but FF becomes 9F and 9A
    // becomes 8A. Plain subtraction would turn FF into DF, the sharp s.
    EXPECT_EQ(Hoofdletters("caf\xE9 \xEB\xFF\x9A z"), "CAF\xC9 \xCB\x9F\x8A Z");
    EXPECT_EQ(KleineLetters("CAF\xC9 \xCB\x9F\x8A Z"), "caf\xE9 \xEB\xFF\x9A z");
    // Multiplication and division signs and sharp s have no other case.
    EXPECT_EQ(Hoofdletters("\xF7\xDF"), "\xF7\xDF");
    EXPECT_EQ(KleineLetters("\xD7"), "\xD7");
    EXPECT_TRUE(GelijkZonderCase("\xC9t\xE9", "\xE9T\xC9"));
    EXPECT_FALSE(GelijkZonderCase("a", "ab"));
    // Case is folded before the order is decided; by raw bytes "a" (0x61) would come after "A"
    // (0x41) and the result would be positive.
    EXPECT_LT(VergelijkZonderCase("abc", "ABD"), 0);
    EXPECT_EQ(VergelijkZonderCase("Zomer", "zOMER"), 0);
}

TEST(Tekst, ConvertsToAndFromUtf8) {
    // Bytes 0x80, 0x93 and 0x94 are the euro sign and the curly quotes in Windows-1252. Each takes
    // three bytes in UTF-8, so the conversion cannot treat the input as Latin-1.
    const std::string ansi = "\xE9\xEB \x80 \x93x\x94 '";
    const std::string utf8 = "\xC3\xA9\xC3\xAB \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D '";
    EXPECT_EQ(Cp1252NaarUtf8(ansi), utf8);
    EXPECT_EQ(Utf8NaarCp1252(utf8), ansi);
    // Outside Windows-1252, and broken sequences, become "?".
    EXPECT_EQ(Utf8NaarCp1252("\xE4\xB8\xAD|\xF0\x9F\x98\x80|\xC3"), "?|?|?");
    // Every byte value must survive the trip, also the five that Windows-1252 leaves unassigned
    // (81, 8D, 8F, 90 and 9D). Turning those into "?" would fail here.
    for (int c = 0; c < 256; ++c) {
        const std::string een(1, static_cast<char>(c));
        EXPECT_EQ(Utf8NaarCp1252(Cp1252NaarUtf8(een)), een) << c;
    }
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
