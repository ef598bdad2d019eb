// Tests of the installation settings: Publics from the built-in defaults and Velmo.ini.
#include "app/Publics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "TestHulp.h"
#include "common/RegelLijst.h"
#include "platform/Bestanden.h"
#include "velmora/versie.h"

namespace velmora::app {
namespace {

// The settings are shared by the whole process, so the fixture resets them before and after each
// test. Each test gets its own temporary drive T with a Prog folder as the program folder.
class PublicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPublics();
        std::filesystem::create_directories(station.Host("Prog"));
        oudeMap = std::filesystem::current_path();
    }
    void TearDown() override {
        // The current folder also belongs to the process; a test that changes it would otherwise
        // affect the tests after it.
        std::filesystem::current_path(oudeMap);
        ResetPublics();
    }
    // Velmo.ini in the program folder, lines joined with CR LF.
    void Ini(const std::vector<std::string>& regels) {
        // An empty list still writes a file, so Ini({}) means an empty Velmo.ini, which is a
        // different case from not calling Ini at all.
        std::string inhoud;
        for (const auto& r : regels) inhoud += r + "\r\n";
        test::SchrijfHost(station.Host("Prog/Velmo.ini"), inhoud);
    }
    // Returns a reference to the shared record, not a copy. Check the values before the next Lees,
    // which changes the same record.
    const PublicsRecord& Lees() {
        LeesInstallatie(station.Pad("Prog"));
        return Publics();
    }

    test::TijdelijkeStation station{'T'};
    std::filesystem::path oudeMap;
};

const std::string VersieTekst =
    std::string(ApplicatieTitel) + " " + std::to_string(VersieMajor) + "." + std::to_string(VersieMinor);

// The folder must end in a backslash, since the subfolder names are appended directly.
// StartStation is left out because it depends on the current folder and not on the settings file.
void ControleerStandaard(const PublicsRecord& p, const std::string& map) {
    EXPECT_EQ(p.MaximumAantal, 100);
    EXPECT_TRUE(p.Verkleinen);
    EXPECT_TRUE(p.ExternBewerken);
    EXPECT_TRUE(p.MetaKeywords);
    EXPECT_TRUE(p.MetaDescription);
    EXPECT_EQ(p.SjabloonLocatie, map + "Sjabloon\\");
    EXPECT_EQ(p.SjabloonType, ".html");
    EXPECT_EQ(p.SjabloonHostname, "");
    EXPECT_EQ(p.HelpLocatie, map + "Help\\");
    EXPECT_EQ(p.HelpType, ".html");
    EXPECT_EQ(p.HelpHostname, "");
    EXPECT_EQ(p.StdKleurTekstOpAchtergrond, "x");
    EXPECT_EQ(p.StdKleurAchtergrond, "x");
    EXPECT_EQ(p.StdKleurTekstInKader, "x");
    EXPECT_EQ(p.StdKleurKader, "x");
    EXPECT_EQ(p.Aanhalingsteken, "\"");
    EXPECT_EQ(p.VersieTekst, VersieTekst);
    EXPECT_EQ(p.MakerWebadres, "");
}

TEST_F(PublicsTest, WithoutVelmoIniEverythingHasItsDefault) {
    // Spoils the settings first, so the test proves that reading starts from the defaults instead
    // of leaving older values in place.
    VerkleinWaarden() = {false, 640, 480, 2};
    Publics().MaximumAantal = 7;
    ControleerStandaard(Lees(), station.Pad("Prog\\"));
    EXPECT_TRUE(VerkleinWaarden().VerhoudingBehouden);
    EXPECT_EQ(VerkleinWaarden().Breedte, 0);
    EXPECT_EQ(VerkleinWaarden().Hoogte, 0);
    EXPECT_EQ(VerkleinWaarden().Kwaliteit, 0);
}

TEST_F(PublicsTest, UnreadableOrEmptyVelmoIniGivesTheDefaults) {
    Ini({});
    ControleerStandaard(Lees(), station.Pad("Prog\\"));

    // The file holds 50 while the default is 100, so a value that slipped through despite the
    // failed read would be noticed.
    Ini({"[Foto]", "MaximumAantal=50"});
    // Makes each read fail with an access error; returning nullopt lets the other operations go
    // ahead.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string&) -> std::optional<long> {
        if (op == platform::Operatie::Lees) return platform::FoutToegang;
        return std::nullopt;
    });
    ControleerStandaard(Lees(), station.Pad("Prog\\"));
}

// The leading number is taken, rounded and then limited to 10 to 300. Halves go to the even
// neighbour: 12.5 gives 12 and 13.5 gives 14. Text without a number counts as too low and gives
// 10, and so does an empty value: the default of 100 is for a missing key only. A number of twenty
// digits ends at 300 instead of overflowing.
TEST_F(PublicsTest, MaximumAantalIsTheRoundedLeadingNumberWithinTenToThreeHundred) {
    struct G { const char* waarde; int verwacht; } gevallen[] = {
        {"5", 10}, {"1000", 300}, {"abc", 10}, {"150 foto's", 150}, {"", 10}, {"10", 10}, {"300", 300},
        {"12.5", 12}, {"13.5", 14}, {"299.5", 300}, {"-20", 10}, {"  50", 50}, {"99999999999999999999", 300},
    };
    for (const auto& g : gevallen) {
        Ini({"[Foto]", std::string("MaximumAantal=") + g.waarde});
        EXPECT_EQ(Lees().MaximumAantal, g.verwacht) << g.waarde;
    }
}

// The value is compared as text with "1", not converted, so 01 and 1.0 are off. An empty value is
// off as well, although these switches are on when their key is missing.
TEST_F(PublicsTest, SwitchesAreOnOnlyForOne) {
    struct G { const char* waarde; bool verwacht; } gevallen[] = {
        {"1", true}, {"0", false}, {"01", false}, {"ja", false}, {"true", false}, {"", false}, {"1.0", false},
    };
    for (const auto& g : gevallen) {
        Ini({"[Foto]", std::string("Verkleinen=") + g.waarde, std::string("ExternBewerken=") + g.waarde, "[Sjabloon]",
             std::string("MetaKeywords=") + g.waarde, std::string("MetaDescription=") + g.waarde});
        const PublicsRecord& p = Lees();
        EXPECT_EQ(p.Verkleinen, g.verwacht) << g.waarde;
        EXPECT_EQ(p.ExternBewerken, g.verwacht) << g.waarde;
        EXPECT_EQ(p.MetaKeywords, g.verwacht) << g.waarde;
        EXPECT_EQ(p.MetaDescription, g.verwacht) << g.waarde;
    }
}

// A dot is put in front only when the value does not start with one. An empty value therefore
// becomes a lone dot and not the default .html.
TEST_F(PublicsTest, ExtensionsGetALeadingDot) {
    struct G { const char *waarde, *verwacht; } gevallen[] = {
        {"htm", ".htm"}, {".php", ".php"}, {"", "."}, {"..x", "..x"},
    };
    for (const auto& g : gevallen) {
        Ini({"[Sjabloon]", std::string("Bestandstype=") + g.waarde, "[Help]", std::string("Bestandstype=") + g.waarde});
        const PublicsRecord& p = Lees();
        EXPECT_EQ(p.SjabloonType, g.verwacht) << g.waarde;
        EXPECT_EQ(p.HelpType, g.verwacht) << g.waarde;
    }
}

// $(AppPath) is replaced wherever it occurs, but only in this exact spelling. A backslash is added
// at the very end if there is none, so in a list separated by semicolons only the last folder gets
// one, and an empty value becomes a single backslash.
TEST_F(PublicsTest, LocationsReplaceAppPathAndEndInOneBackslash) {
    const std::string prog = station.Pad("Prog");
    struct G { std::string waarde, verwacht; } gevallen[] = {
        {"$(AppPath)\\Sjablonen", prog + "\\Sjablonen\\"},
        {"$(apppath)\\Sjablonen", "$(apppath)\\Sjablonen\\"},
        {"D:\\web\\", "D:\\web\\"},
        {"$(AppPath)\\a;$(AppPath)\\b", prog + "\\a;" + prog + "\\b\\"},
        {"", "\\"},
    };
    for (const auto& g : gevallen) {
        Ini({"[Sjabloon]", "Bestandslocatie=" + g.waarde, "[Help]", "Bestandslocatie=" + g.waarde});
        const PublicsRecord& p = Lees();
        EXPECT_EQ(p.SjabloonLocatie, g.verwacht) << g.waarde;
        EXPECT_EQ(p.HelpLocatie, g.verwacht) << g.waarde;
    }
}

// A drive root already ends in a backslash, unlike other folders. It must not be doubled when
// $(AppPath)\Hulp is filled in, nor in the default Sjabloon folder, which applies here because its
// key is missing.
TEST_F(PublicsTest, ProgramFolderAtADriveRoot) {
    test::SchrijfHost(station.Host("Velmo.ini"), "[Help]\r\nBestandslocatie=$(AppPath)\\Hulp\r\n");
    LeesInstallatie(station.Pad());
    EXPECT_EQ(Publics().SjabloonLocatie, station.Pad("Sjabloon\\"));
    EXPECT_EQ(Publics().HelpLocatie, station.Pad("Hulp\\"));
}

// Host names, colours and the web address are not checked or corrected: onzin is kept as a colour,
// and an empty KleurKader gives an empty text instead of the default x.
TEST_F(PublicsTest, TextValuesAreTakenUnchanged) {
    Ini({"[Sjabloon]", "Hostname=www.example.org/fotos", "[Help]", "Hostname=help.example.org",
         "[Instellingen]", "KleurTekstOpAchtergrond=#FF0000", "KleurAchtergrond=FFFFFF",
         "KleurTekstInKader=onzin", "KleurKader=", "[Velmora]", "Webadres=https://elders.example/"});
    const PublicsRecord& p = Lees();
    EXPECT_EQ(p.SjabloonHostname, "www.example.org/fotos");
    EXPECT_EQ(p.HelpHostname, "help.example.org");
    EXPECT_EQ(p.StdKleurTekstOpAchtergrond, "#FF0000");
    EXPECT_EQ(p.StdKleurAchtergrond, "FFFFFF");
    EXPECT_EQ(p.StdKleurTekstInKader, "onzin");
    EXPECT_EQ(p.StdKleurKader, "");
    EXPECT_EQ(p.MakerWebadres, "https://elders.example/");
}

// A blank before the equals sign becomes part of the name, so the key is not found and its default
// stays: MetaKeywords remains on despite the 0, and MaximumAantal remains 100.
TEST_F(PublicsTest, NamesIgnoreCaseButABlankBeforeTheEqualsSignDoesNot) {
    Ini({"[foto]", "maximumaantal=50", "VERKLEINEN=0", "[Sjabloon]", "MetaKeywords =0"});
    const PublicsRecord& p = Lees();
    EXPECT_EQ(p.MaximumAantal, 50);
    EXPECT_FALSE(p.Verkleinen);
    EXPECT_TRUE(p.MetaKeywords);

    Ini({"[Foto]", "MaximumAantal = 50"});
    EXPECT_EQ(Lees().MaximumAantal, 100);
}

TEST_F(PublicsTest, OnlyTheFirstSixtyFourNonEmptyLinesAreRead) {
    // Builds a file whose key is non-empty line number regel. For 64 that is the section, 62
    // comment lines and then the key, so comment lines do count towards the limit. The blank lines
    // go in after the section and push the key down without changing its number.
    auto metSleutelOp = [](int regel, int legeRegels) {
        std::vector<std::string> r = {"[Foto]"};
        while (static_cast<int>(r.size()) < regel - 1) r.push_back("; commentaar " + std::to_string(r.size()));
        for (int i = 0; i < legeRegels; ++i) r.insert(r.begin() + 1, "   ");
        r.push_back("MaximumAantal=50");
        return r;
    };
    Ini(metSleutelOp(64, 0));
    EXPECT_EQ(Lees().MaximumAantal, 50);
    Ini(metSleutelOp(65, 0));
    EXPECT_EQ(Lees().MaximumAantal, 100);
    Ini(metSleutelOp(64, 20));  // empty lines are dropped and do not count
    EXPECT_EQ(Lees().MaximumAantal, 50);
}

// StartStation comes from the current folder, not from the program folder passed in. The length of
// 3 stands for the letter, the colon and the backslash.
TEST_F(PublicsTest, StartStationIsTheCurrentDriveRootInUpperCase) {
    std::filesystem::current_path(station.Host("Prog"));
    EXPECT_EQ(Lees().StartStation, station.Pad());
    EXPECT_EQ(Lees().StartStation.size(), 3u);
}

TEST_F(PublicsTest, ResetGoesBackToTheStartValues) {
    Ini({"[Foto]", "MaximumAantal=50"});
    // Reads a value other than the default first, so the reset has something to undo.
    Lees();
    Publics().StartStation = "C:\\";
    VerkleinWaarden().Breedte = 800;
    ResetPublics();
    EXPECT_EQ(Publics().MaximumAantal, 100);
    EXPECT_EQ(Publics().StartStation, "");
    // The folders are empty after a reset because they depend on the program folder, which is
    // known only once LeesInstallatie has run. The version text needs no folder and is there at
    // once.
    EXPECT_EQ(Publics().SjabloonLocatie, "");
    EXPECT_EQ(Publics().VersieTekst, VersieTekst);
    EXPECT_EQ(VerkleinWaarden().Breedte, 0);
}

// The shipped Velmo.ini: every key present at its default within the lines the reader takes,
// and no comment line that reads as an entry.
TEST_F(PublicsTest, ShippedVelmoIniHoldsEveryKeyAtItsDefault) {
    platform::ZetStation('P', VELMORA_PROGRAMMA);
    // Holds 64 lines, the same limit as the reader, so a key placed too far down in the shipped
    // file is missing here too.
    common::RegelLijst ini(64);
    common::LeesBestand("P:\\Velmo.ini", ini, false);
    ASSERT_FALSE(ini.IsFout()) << ini[0];

    struct Sleutel { const char *sectie, *sleutel, *waarde; } sleutels[] = {
        {"Foto", "MaximumAantal", "100"}, {"Foto", "Verkleinen", "1"}, {"Foto", "ExternBewerken", "1"},
        {"Sjabloon", "MetaKeywords", "1"}, {"Sjabloon", "MetaDescription", "1"},
        {"Sjabloon", "Bestandslocatie", "$(AppPath)\\Sjabloon"}, {"Sjabloon", "Bestandstype", ".html"},
        {"Sjabloon", "Hostname", ""}, {"Help", "Bestandslocatie", "$(AppPath)\\Help"},
        {"Help", "Bestandstype", ".html"}, {"Help", "Hostname", ""},
        {"Instellingen", "KleurTekstOpAchtergrond", "x"}, {"Instellingen", "KleurAchtergrond", "x"},
        {"Instellingen", "KleurTekstInKader", "x"}, {"Instellingen", "KleurKader", "x"},
        {"Velmora", "Webadres", ""},
    };
    std::set<std::string> bekend;
    for (const auto& s : sleutels) {
        // A carriage return serves as the default because it ends a line and so cannot be part of
        // a value. This tells a missing key from one that is present but empty, such as Hostname.
        EXPECT_EQ(common::LeesIni(ini, s.sectie, s.sleutel, "\r"), s.waarde) << s.sectie << "/" << s.sleutel;
        bekend.insert(s.sleutel);
    }
    // Lines are numbered from 1; entry 0 carries the error text shown above when reading fails.
    for (int i = 1; i <= ini.Aantal(); ++i) {
        const std::string& r = ini[i];
        const std::size_t p = r.find('=');
        // Selects lines that would be taken as name=value. A comment containing an equals sign is
        // caught too, because the text before that sign is not a known key.
        if (r.size() >= 3 && r[0] != '[' && p != std::string::npos && p > 0) {
            EXPECT_TRUE(bekend.count(r.substr(0, p))) << "line reads as an entry: " << r;
        }
    }

    // Reads the same file through the real route as well, so the shipped values and the built-in
    // defaults cannot drift apart unnoticed.
    LeesInstallatie("P:\\");
    ControleerStandaard(Publics(), "P:\\");
    platform::WisStation('P');
}

}  // namespace
}  // namespace velmora::app
