// Tests of the help pages: their names per step and per command, the local folder or the help
// host, and the message for a help host that is not set.
#include "app/Helppagina.h"

#include <gtest/gtest.h>

#include <optional>

#include "TestHulp.h"
#include "app/Publics.h"
#include "common/Browser.h"
#include "platform/Meldingen.h"

namespace velmora::app {
namespace {

using Argv = std::vector<std::string>;

// Asks for help pages and records what would have been started or shown, so no real browser or
// message box appears. SetUp makes a small script named firefox the only program on the PATH,
// replaces the browser services and the message handler with recorders, and sets the local help
// folder. A ToonHelp call then leaves its trace in gestart or in meldingen. These settings belong
// to the whole process, so TearDown puts them back.
class HelppaginaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPublics();
        common::ResetBrowser();
        // Only variables that exist are kept, since getenv gives null for the others. The value is
        // copied into a string here, before setenv below replaces it.
        for (const char* naam : {"PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            if (const char* w = std::getenv(naam)) oud_.emplace_back(naam, w);
        std::filesystem::create_directories(t_.Host("bin"));
        setenv("PATH", t_.Host("bin").c_str(), 1);
        // The folder "leeg" is not created, so nothing installed on the test machine can be found
        // through these two variables.
        setenv("XDG_DATA_HOME", t_.Host("leeg").c_str(), 1);
        setenv("XDG_DATA_DIRS", t_.Host("leeg").c_str(), 1);
        test::SchrijfHost(t_.Host("bin/firefox"), "#!/bin/sh\n");
        // Includes the execute permission, without which the file is no program that could be run
        // from the PATH.
        std::filesystem::permissions(t_.Host("bin/firefox"), std::filesystem::perms::owner_all);
        common::BrowserDiensten d;
        d.Vraag = [](const Argv&) { return std::string(); };
        // Reports success and error 0 without starting anything; the tests compare the recorded
        // program path and its argument.
        d.Start = [this](const Argv& a, int& fout) {
            gestart.push_back(a);
            fout = 0;
            return true;
        };
        // Declines the page, which leaves Start as the route on which the tests see it.
        d.Dde = [](std::string&, const std::string&) { return false; };
        common::ZetBrowserDiensten(std::move(d));
        platform::ZetMeldingHandler([this](const platform::Melding& m) {
            meldingen.push_back(m);
            return platform::Antwoord::OK;
        });
        // Has to come after ResetPublics, which would set the field back to its start value.
        Publics().HelpLocatie = t_.Pad("Help\\");
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture and must be gone before the fixture is.
        platform::ZetMeldingHandler({});
        common::ResetBrowser();
        ResetPublics();
        for (const auto& [naam, waarde] : oud_) setenv(naam.c_str(), waarde.c_str(), 1);
    }
    test::TijdelijkeStation t_{'T'};
    std::vector<std::pair<std::string, std::string>> oud_;
    std::vector<Argv> gestart;
    std::vector<platform::Melding> meldingen;
    std::string txtDDE;
};

TEST_F(HelppaginaTest, PageNamesPerCommandAndStep) {
    for (const char* type : {".html", ".php"}) {
        Publics().HelpType = type;
        // The bare name is the general page; the steps take 01 to 03, the templates 04 and the
        // options 05. The extension is appended as set, dot included.
        EXPECT_EQ(HelppaginaAlgemeen(), std::string("index") + type);
        EXPECT_EQ(HelppaginaStap(1), std::string("index01") + type);
        EXPECT_EQ(HelppaginaStap(2), std::string("index02") + type);
        EXPECT_EQ(HelppaginaStap(3), std::string("index03") + type);
        EXPECT_EQ(HelppaginaSjablonen(), std::string("index04") + type);
        EXPECT_EQ(HelppaginaOpties(), std::string("index05") + type);
    }
}

TEST_F(HelppaginaTest, HtmlHelpOpensTheLocalPageEvenWithAHost) {
    Publics().HelpHostname = "http://help.example/";
    ToonHelp(txtDDE, HelppaginaStap(2), true);
    ASSERT_EQ(gestart.size(), 1u);
    EXPECT_EQ(gestart[0], (Argv{t_.Host("bin/firefox"), "file://" + t_.Host("Help/index02.html")}));
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(HelppaginaTest, OtherHelpTypesNeedTheHelpHost) {
    Publics().HelpType = ".php";
    // An empty host and one too short to be an address get the same refusal.
    for (const char* host : {"", "x"}) {
        Publics().HelpHostname = host;
        ToonHelp(txtDDE, HelppaginaOpties(), false);
        ASSERT_EQ(meldingen.size(), 1u) << "'" << host << "'";
        EXPECT_EQ(meldingen[0].tekst, "Hostname niet (goed) gedefinieerd!\r\nHelppagina kan niet worden gestart.");
        EXPECT_EQ(meldingen[0].titel, "Velmora");
        EXPECT_EQ(meldingen[0].pictogram, platform::Pictogram::Uitroepteken);
        // Emptied per pass, so that the size check above counts the messages of one host only.
        meldingen.clear();
    }
    EXPECT_TRUE(gestart.empty());
    Publics().HelpHostname = "http://help.example/velmora/";
    ToonHelp(txtDDE, HelppaginaOpties(), false);
    ASSERT_EQ(gestart.size(), 1u);
    EXPECT_EQ(gestart[0], (Argv{t_.Host("bin/firefox"), "http://help.example/velmora/index05.php"}));
}

}  // namespace
}  // namespace velmora::app
