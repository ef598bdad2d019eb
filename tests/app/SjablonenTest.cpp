// Tests of the template set preparation: renaming the prefixed files and correcting the log.
#include "app/Sjablonen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TestHulp.h"
#include "platform/Meldingen.h"

namespace velmora::app {
namespace {

namespace fs = std::filesystem;

// Builds a small program folder on a temporary station, runs BereidSjablonenVoor over it and
// checks which files got another name and what the uninstall log says. The work has a fixed order:
// the Klassiek set, the Modern set, then the log, and a failure stops everything after it.
// Messages are collected instead of shown, so a quiet run is one with an empty list. Some tests
// install an error hook to refuse or record file operations; TearDown removes it.
class SjablonenTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ZetMeldingHandler([this](const platform::Melding& m) {
            meldingen.push_back(m.tekst);
            return platform::Antwoord::OK;
        });
    }
    void TearDown() override {
        // The hooks in these tests capture local variables by reference. One left behind would
        // reach into a test that has ended.
        platform::ZetFoutHaak({});
        platform::ZetMeldingHandler({});
    }
    // The content matters only where a test must tell two files apart; elsewhere "x" will do.
    void Bestand(const std::string& relatief, const std::string& inhoud = "x") {
        test::SchrijfHost(t.Host(relatief), inhoud);
    }
    bool Bestaat(const std::string& relatief) const { return fs::exists(t.Host(relatief)); }
    // The template folder is passed with its closing backslash and the program folder without one,
    // and the warning texts repeat both in that form.
    void Voorbereid() { BereidSjablonenVoor(t.Pad("prog\\Sjabloon\\"), t.Pad("prog")); }

    test::TijdelijkeStation t{'T'};
    std::vector<std::string> meldingen;
};

TEST_F(SjablonenTest, PrefixedPagesAndStylesheetsGetTheirPlainNames) {
    Bestand("prog/Sjabloon/Klassiek/1_vmtitel.html", "nieuw");
    // The extension matches in any case and is kept as written: the result is vmovz.HTML.
    Bestand("prog/Sjabloon/Klassiek/1_vmovz.HTML");
    Bestand("prog/Sjabloon/Klassiek/1_vm.css");
    // Has the prefix of this set but is neither a page nor a stylesheet, so it keeps its name.
    Bestand("prog/Sjabloon/Klassiek/1_logo.gif");
    Bestand("prog/Sjabloon/Klassiek/1_vmfoto1.html", "nieuw");
    Bestand("prog/Sjabloon/Klassiek/VMFOTO1.html", "eigen");  // the user's page, any case
    Bestand("prog/Sjabloon/Modern/2_vmtitel.html");
    Bestand("prog/Sjabloon/Modern/1_vmtitel.html");  // not this set's prefix
    Bestand("prog/Sjabloon/Eigen/1_vmtitel.html");   // not an installed set

    Voorbereid();

    EXPECT_TRUE(meldingen.empty());
    EXPECT_EQ(test::LeesHost(t.Host("prog/Sjabloon/Klassiek/vmtitel.html")), "nieuw");
    EXPECT_FALSE(Bestaat("prog/Sjabloon/Klassiek/1_vmtitel.html"));
    EXPECT_TRUE(Bestaat("prog/Sjabloon/Klassiek/vmovz.HTML"));
    EXPECT_TRUE(Bestaat("prog/Sjabloon/Klassiek/vm.css"));
    EXPECT_TRUE(Bestaat("prog/Sjabloon/Klassiek/1_logo.gif"));
    EXPECT_TRUE(Bestaat("prog/Sjabloon/Klassiek/1_vmfoto1.html"));
    // On a host that tells upper case from lower, both names can exist side by side. The plain
    // name still counts as taken, so the new page stays under its prefix and the user's page is
    // not overwritten.
    EXPECT_EQ(test::LeesHost(t.Host("prog/Sjabloon/Klassiek/VMFOTO1.html")), "eigen");
    EXPECT_TRUE(Bestaat("prog/Sjabloon/Modern/vmtitel.html"));
    EXPECT_TRUE(Bestaat("prog/Sjabloon/Modern/1_vmtitel.html"));
    EXPECT_TRUE(Bestaat("prog/Sjabloon/Eigen/1_vmtitel.html"));
}

TEST_F(SjablonenTest, AtMostSixtyFourFilesPerSet) {
    for (int i = 0; i < 70; ++i) Bestand("prog/Sjabloon/Klassiek/1_p" + std::to_string(100 + i) + ".html");
    Voorbereid();
    int hernoemd = 0;
    // Each existing file adds 1, since the bool converts to a number.
    for (int i = 0; i < 70; ++i) hernoemd += Bestaat("prog/Sjabloon/Klassiek/p" + std::to_string(100 + i) + ".html");
    // The names run from 100 to 169. In sorted order the first 64 are 100 to 163, so 164 to 169
    // keep their prefix.
    EXPECT_EQ(hernoemd, 64);
    EXPECT_TRUE(Bestaat("prog/Sjabloon/Klassiek/1_p169.html"));  // the listing is sorted: the last six stay
}

TEST_F(SjablonenTest, UninstallLogNamesTheNewNames) {
    Bestand("prog/Sjabloon/Klassiek/1_vmtitel.html");
    Bestand("prog/Sjabloon/Modern/2_vm.css");
    // Mixes lines that must change with lines that must not: the folder part matches in any case
    // ("sjabloon\modern"), while a .gif and a set that is not installed stay as they are.
    const std::string log =
        "Uninstall log\r\n"
        "\r\n"
        "CACHED: \"C:\\Program Files\\Velmora\\Sjabloon\\Klassiek\\1_vmtitel.html\"\r\n"
        "CACHED: \"C:\\Program Files\\Velmora\\Sjabloon\\Klassiek\\1_logo.gif\"\r\n"
        "CACHED: \"C:\\Program Files\\Velmora\\sjabloon\\modern\\2_vm.css\"\r\n"
        "CACHED: \"C:\\Program Files\\Velmora\\Sjabloon\\Modern\\2_vmtitel.HTML\"\r\n"
        "CACHED: \"C:\\Program Files\\Velmora\\Sjabloon\\Eigen\\1_vmtitel.html\"\r\n";
    Bestand("prog/St6unst.log", log);

    Voorbereid();

    EXPECT_TRUE(meldingen.empty());
    EXPECT_EQ(test::LeesHost(t.Host("prog/St6unst.log")),
              "Uninstall log\r\n"
              "\r\n"
              "CACHED: \"C:\\Program Files\\Velmora\\Sjabloon\\Klassiek\\vmtitel.html\"\r\n"
              "CACHED: \"C:\\Program Files\\Velmora\\Sjabloon\\Klassiek\\1_logo.gif\"\r\n"
              "CACHED: \"C:\\Program Files\\Velmora\\sjabloon\\modern\\vm.css\"\r\n"
              "CACHED: \"C:\\Program Files\\Velmora\\Sjabloon\\Modern\\2_vmtitel.HTML\"\r\n"  // ".html" is exact case
              "CACHED: \"C:\\Program Files\\Velmora\\Sjabloon\\Eigen\\1_vmtitel.html\"\r\n");
}

TEST_F(SjablonenTest, LongLogWrittenBackWhole) {
    Bestand("prog/Sjabloon/Klassiek/1_vmtitel.html");
    std::string begin;
    // The line to correct comes last, behind 1500 others. A log that was cut short, or corrected
    // only near its start, fails the comparison.
    for (int i = 0; i < 1500; ++i) begin += "regel " + std::to_string(i) + "\r\n";
    Bestand("prog/St6unst.log", begin + "C:\\V\\Sjabloon\\Klassiek\\1_vmtitel.html\r\n");
    Voorbereid();
    // Compared as a whole without printing megabytes on a failure.
    const std::string na = test::LeesHost(t.Host("prog/St6unst.log"));
    EXPECT_TRUE(na == begin + "C:\\V\\Sjabloon\\Klassiek\\vmtitel.html\r\n") << na.size() << " bytes";
}

TEST_F(SjablonenTest, NothingToRenameTouchesNothing) {
    // A second run, or an installed program whose folders cannot be written: no prefixed file
    // without its plain name, so no rename, no log access and no warning.
    Bestand("prog/Sjabloon/Klassiek/vmtitel.html");
    Bestand("prog/Sjabloon/Klassiek/1_vmtitel.html", "oud");
    const std::string log = "C:\\V\\Sjabloon\\Klassiek\\1_vmtitel.html\r\n";
    Bestand("prog/St6unst.log", log);
    std::vector<platform::Operatie> gedaan;
    // Records each read, write and rename and makes it fail as well. Listing a folder is let
    // through, because that is how the code finds out that there is nothing to do.
    platform::ZetFoutHaak([&](platform::Operatie op, const std::string&) -> std::optional<long> {
        if (op == platform::Operatie::Lees || op == platform::Operatie::Schrijf || op == platform::Operatie::Hernoem) {
            gedaan.push_back(op);
            return 70;
        }
        return std::nullopt;
    });
    Voorbereid();
    EXPECT_TRUE(meldingen.empty());
    EXPECT_TRUE(gedaan.empty());
    EXPECT_EQ(test::LeesHost(t.Host("prog/St6unst.log")), log);
    EXPECT_EQ(test::LeesHost(t.Host("prog/Sjabloon/Klassiek/1_vmtitel.html")), "oud");
}

TEST_F(SjablonenTest, AFailureNamesItsStepAndFolder) {
    // The fields op and pad choose the operation that fails, stap and map are what the warning
    // must name, and modernHernoemd tells whether the run got past the second set.
    struct Geval {
        platform::Operatie op;
        std::string pad;  // fails when the path holds this text
        std::string stap, map;
        bool modernHernoemd;
    };
    // The digit is the part of the work (1 Klassiek, 2 Modern, 3 the log) and the letter is the
    // action within a set: a for listing, b for renaming.
    const Geval gevallen[] = {
        {platform::Operatie::Hernoem, "Klassiek", "1b", "T:\\prog\\Sjabloon\\Klassiek\\", false},
        {platform::Operatie::Hernoem, "Modern", "2b", "T:\\prog\\Sjabloon\\Modern\\", false},
        {platform::Operatie::Lijst, "Modern", "2a", "T:\\prog\\Sjabloon\\Modern\\", false},
        {platform::Operatie::Schrijf, "St6unst", "3", "T:\\prog", true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.stap);
        // The previous pass may have renamed files, so each case starts from an empty folder. The
        // hook is already off by then.
        fs::remove_all(t.Host("prog"));
        Bestand("prog/Sjabloon/Klassiek/1_vmtitel.html");
        Bestand("prog/Sjabloon/Modern/2_vmtitel.html");
        Bestand("prog/St6unst.log", "C:\\V\\Sjabloon\\Klassiek\\1_vmtitel.html\r\n");
        meldingen.clear();
        platform::ZetFoutHaak([&](platform::Operatie op, const std::string& pad) -> std::optional<long> {
            if (op == g.op && pad.find(g.pad) != std::string::npos) return 70;
            return std::nullopt;
        });
        Voorbereid();
        platform::ZetFoutHaak({});
        // One warning and no more: the run stops at the first failure and does not go on to report
        // later steps.
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0], "Fout in stap " + g.stap + " tijdens hernoemen sjablonen!\r\n"
                                "Controleer of u schrijfrechten heeft in directory \r\n" + g.map +
                                "\r\nof waarschuw uw systeembeheerder.");
        // Renames done before the failure stay done; nothing runs after it.
        EXPECT_EQ(Bestaat("prog/Sjabloon/Klassiek/vmtitel.html"), g.stap != "1b");
        EXPECT_EQ(Bestaat("prog/Sjabloon/Modern/vmtitel.html"), g.modernHernoemd);
        // Holds for each case. In the first three the log step is not reached; in the last one the
        // write is refused, so the old name stays in the log although the file has its new one.
        EXPECT_EQ(test::LeesHost(t.Host("prog/St6unst.log")), "C:\\V\\Sjabloon\\Klassiek\\1_vmtitel.html\r\n");
    }
}

}  // namespace
}  // namespace velmora::app
