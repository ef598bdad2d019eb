// Tests of the window-free rules of the script commands and the page settings.
#include "script/ScriptCommandos.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TestHulp.h"

namespace velmora::script {
namespace {

// The backup's name is the script's path in lower case with .bak for .vms, so Zomer.vms gives
// zomer.bak. An older backup is overwritten, and the script itself keeps its name and content.
TEST(ScriptRegelsTest, BackupBesideTheScriptInLowerCase) {
    test::TijdelijkeStation t('T');
    test::SchrijfHost(t.Host("Album/Zomer.vms"), "nieuw");
    test::SchrijfHost(t.Host("Album/zomer.bak"), "oud");
    EXPECT_TRUE(MaakBackup(t.Pad("Album\\Zomer.vms")));
    EXPECT_EQ(test::LeesHost(t.Host("Album/zomer.bak")), "nieuw");
    EXPECT_EQ(test::LeesHost(t.Host("Album/Zomer.vms")), "nieuw");
}

TEST(ScriptRegelsTest, BackupSkippedWhenItWouldBeTheScriptOrCannotBeMade) {
    test::TijdelijkeStation t('T');
    // No ".vms" in the path: the backup path is the script itself (in other case).
    test::SchrijfHost(t.Host("Album/Zomer.txt"), "script");
    EXPECT_FALSE(MaakBackup(t.Pad("Album\\Zomer.txt")));
    EXPECT_EQ(test::LeesHost(t.Host("Album/Zomer.txt")), "script");
    // Counts the entries of the folder, the empty braces being the end iterator. One entry means
    // that no second file appeared under the lower-case name either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.Host("Album")), {}), 1);

    // Read-only media.
    test::SchrijfHost(t.Host("Album/zomer.vms"), "script");
    // The hook makes both copying and writing fail, so the result doesn't depend on which of the
    // two makes the backup; nullopt lets other operations go on. It is set after the script is
    // written.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string&) -> std::optional<long> {
        return op == platform::Operatie::Kopieer || op == platform::Operatie::Schrijf ? std::optional<long>(70)
                                                                                        : std::nullopt;
    });
    EXPECT_FALSE(MaakBackup(t.Pad("Album\\zomer.vms")));
    // The hook stays in force until it is replaced. Clearing it here makes the last check fail on
    // the missing script alone, and keeps the error out of later tests.
    platform::ZetFoutHaak({});
    EXPECT_FALSE(std::filesystem::exists(t.Host("Album/zomer.bak")));
    // A missing script is no backup either.
    EXPECT_FALSE(MaakBackup(t.Pad("Album\\weg.vms")));
}

// The new text is the first argument and the copy the second, and the order counts. A new text
// with a line more than the copy is changed, but one that stops early and agrees so far is not.
// The key of the date line is matched without regard to case, while values are compared exactly:
// "Titel=zomer" differs from "Titel=Zomer".
TEST(ScriptRegelsTest, ChangeCheckIgnoresTheCreationDate) {
    const std::vector<std::string> kopie = {"[Velmora]", "Aanmaakdatum=maandag 1 juni 2026", "Versie=0.1",
                                            "[Algemeen]", "Titel=Zomer"};
    const auto K = test::AlsRegelLijst(kopie, 1024);
    struct Geval {
        const char* naam;
        std::vector<std::string> nieuw;
        bool gewijzigd;
    };
    const Geval gevallen[] = {
        {"another day", {"[Velmora]", "Aanmaakdatum=vrijdag 18 december 2026", "Versie=0.1", "[Algemeen]", "Titel=Zomer"}, false},
        {"date key in other case", {"[Velmora]", "AANMAAKDATUM=x", "Versie=0.1", "[Algemeen]", "Titel=Zomer"}, false},
        {"title", {"[Velmora]", "Aanmaakdatum=x", "Versie=0.1", "[Algemeen]", "Titel=Winter"}, true},
        {"case of a value", {"[Velmora]", "Aanmaakdatum=x", "Versie=0.1", "[Algemeen]", "Titel=zomer"}, true},
        {"one line more", {"[Velmora]", "Aanmaakdatum=x", "Versie=0.1", "[Algemeen]", "Titel=Zomer", "Datum=1"}, true},
        {"shorter, same lines", {"[Velmora]", "Aanmaakdatum=x", "Versie=0.1"}, false},
    };
    for (const auto& g : gevallen) EXPECT_EQ(IsGewijzigd(test::AlsRegelLijst(g.nieuw, 1024), K), g.gewijzigd) << g.naam;

    // A copy that holds a read error has no lines; a text that could not be built counts as changed.
    common::RegelLijst fout(1024);
    // An error text in the first line marks a list that could not be filled. It counts as changed
    // on either side; the check below compares the very lines the copy was made from, so only the
    // error can make it true.
    fout[0] = "%Error 70 Toegang geweigerd";
    EXPECT_TRUE(IsGewijzigd(test::AlsRegelLijst(kopie, 1024), fout));
    EXPECT_TRUE(IsGewijzigd(fout, K));
}

TEST(ScriptRegelsTest, PhotosFoundWithoutRegardToCase) {
    test::TijdelijkeStation t('T');
    test::SchrijfHost(t.Host("Uit/IMG_001.JPG"), "x");
    test::SchrijfHost(t.Host("Uit/zee.jpg"), "x");
    const std::vector<ScriptFoto> fotos = {{"img_001.jpg", "Een"}, {"weg.jpg", "Twee"}, {"zee.jpg", "Drie"}};
    const auto g = ZoekScriptFotos(fotos, t.Pad("uit"));
    // Counts the photos the script names, found or not; with two found here, one is missing.
    EXPECT_EQ(g.inScript, 3);
    // The found photos keep the script's order, captions and spelling: img_001.jpg comes back, not
    // the IMG_001.JPG of the disk.
    EXPECT_EQ(g.fotos, (std::vector<ScriptFoto>{{"img_001.jpg", "Een"}, {"zee.jpg", "Drie"}}));
    EXPECT_EQ(ZoekScriptFotos(fotos, t.Pad("uit\\")).fotos.size(), 2u);
    // A folder that doesn't exist gives an empty list.
    EXPECT_TRUE(ZoekScriptFotos(fotos, t.Pad("elders")).fotos.empty());
}

// With a script open, its own folder and its name without extension are proposed, whatever
// `opslaanLaatste` is. Without one the name is Naamloos, and the value 1 picks the fourth argument
// as the folder, where 0 and 2 pick the third.
TEST(ScriptRegelsTest, SaveAsProposal) {
    struct Geval {
        std::string script;
        int opslaanLaatste;
        std::string map, naam;
    };
    const Geval gevallen[] = {
        {"C:\\Album\\zomer.vms", 1, "C:\\Album", "zomer"},
        {"C:\\Album\\zomer.vms", 0, "C:\\Album", "zomer"},
        {"", 0, "D:\\Uit", "Naamloos"},
        {"", 2, "D:\\Uit", "Naamloos"},
        {"", 1, "C:\\Scripts", "Naamloos"},
    };
    for (const auto& g : gevallen) {
        const auto v = StelOpslaanAlsVoor(g.script, g.opslaanLaatste, "D:\\Uit", "C:\\Scripts");
        EXPECT_EQ(v.map, g.map) << g.script << " " << g.opslaanLaatste;
        EXPECT_EQ(v.naam, g.naam) << g.script << " " << g.opslaanLaatste;
    }
}

// Valid indexes run from 0 to the count less one: 6 of 7 stays 6, while 2 of 2 is just past the
// end and becomes 0, as does -1. An empty list has no first entry, so every index gives -1 there.
TEST(ScriptRegelsTest, ListIndexOutsideItsListSelectsTheFirstEntry) {
    const std::tuple<long long, int, int> gevallen[] = {
        {0, 2, 0}, {1, 2, 1}, {7, 2, 0}, {2, 2, 0}, {-1, 3, 0}, {6, 7, 6}, {0, 0, -1}, {3, 0, -1},
    };
    for (const auto& [index, aantal, verwacht] : gevallen)
        EXPECT_EQ(KeuzeIndex(index, aantal), verwacht) << index << " of " << aantal;
}

// The value is read from the digits at the start and stops at the first other character: "3a" is
// 3, but "a3", " 1" and "-1" begin with something else and give 0. The long row of nines stops at
// 1,000,000,000,000 instead of overflowing; that limit needs a type wider than 32 bits.
TEST(ScriptRegelsTest, PhotosPerPageValueAndKeys) {
    const std::pair<const char*, long long> waarden[] = {
        {"", 0}, {"0", 0}, {"000", 0}, {"1", 1}, {"01", 1}, {"001", 1}, {"12", 12}, {"999", 999},
        {"3a", 3}, {"a3", 0}, {" 1", 0}, {"-1", 0}, {"99999999999999999999999", 1'000'000'000'000LL},
    };
    for (const auto& [tekst, waarde] : waarden) EXPECT_EQ(AantalWaarde(tekst), waarde) << "'" << tekst << "'";
    // Goes through all 256 character codes, so that besides the ten digits only 8, the ASCII
    // backspace, is let through; a minus sign or a blank can't be typed.
    for (int c = 0; c < 256; ++c) EXPECT_EQ(IsAantalToets(c), c == 8 || (c >= '0' && c <= '9')) << c;
}

}  // namespace
}  // namespace velmora::script
