// The "Help" menu: the page of each command and of each wizard step, the local help folder or
// the help host, and the message when no help host is set.
#include <QAction>
#include <filesystem>

#include "UiHulp.h"
#include "common/Browser.h"

namespace velmora::ui::test {
namespace {

using Argv = std::vector<std::string>;

// Browser starts recorded; the browser is T:\bin\firefox.
class HelpTest : public UiTest {
protected:
    // The base fixture goes first, since station is used below. The environment is then narrowed
    // so that the browser search can find just the fake one, and the real start is replaced by a
    // recorder.
    void SetUp() override {
        UiTest::SetUp();
        common::ResetBrowser();
        // Keeps the old values for TearDown; getenv gives null for a variable that is not set, and
        // such a variable is not stored.
        for (const char* naam : {"PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            if (const char* w = std::getenv(naam)) oud_.emplace_back(naam, w);
        std::filesystem::create_directories(station.Host("bin"));
        setenv("PATH", station.Host("bin").c_str(), 1);
        // This folder is never created here, so no desktop entries of the machine can influence
        // the browser choice.
        setenv("XDG_DATA_HOME", station.Host("leeg").c_str(), 1);
        setenv("XDG_DATA_DIRS", station.Host("leeg").c_str(), 1);
        velmora::test::SchrijfHost(station.Host("bin/firefox"), "#!/bin/sh\n");
        // A program on PATH is only usable with execute permission, which a freshly written file
        // lacks.
        std::filesystem::permissions(station.Host("bin/firefox"), std::filesystem::perms::owner_all);
        common::BrowserDiensten d;
        d.Vraag = [](const Argv&) { return std::string(); };
        d.Start = [this](const Argv& a, int& fout) {
            // The address is the last argument of the start command, whatever options precede it.
            gestart.push_back(a.back());
            fout = 0;
            return true;
        };
        common::ZetBrowserDiensten(std::move(d));
    }
    // The browser services are reset first, because the recorder holds a pointer to this fixture.
    void TearDown() override {
        common::ResetBrowser();
        for (const auto& [naam, waarde] : oud_) setenv(naam.c_str(), waarde.c_str(), 1);
        UiTest::TearDown();
    }
    std::vector<std::pair<std::string, std::string>> oud_;
    std::vector<std::string> gestart;  // the address each start was given
};

TEST_F(HelpTest, EachCommandAndStepOpensItsPageInTheHelpFolder) {
    app::Publics().HelpLocatie = "T:\\Help\\";
    auto& w = MaakVenster();
    const std::string map = "file://" + station.Host("Help/");
    Delen(w).mnuHelpVelmoraHelp->trigger();
    Delen(w).mnuHelpSjablonen->trigger();
    // The same menu item opens another page per step: steps 1 to 3 give index01 to index03, while
    // the templates item has index04.
    for (int stap = 1; stap <= 3; ++stap) {
        w.ZetStap(stap);
        Delen(w).mnuHelpStap->trigger();
    }
    EXPECT_EQ(gestart, (std::vector<std::string>{map + "index.html", map + "index04.html", map + "index01.html",
                                                 map + "index02.html", map + "index03.html"}));
    // The loop ended on step 3, so the caption must have followed.
    EXPECT_EQ(Delen(w).mnuHelpStap->text(), "Stap &3. Instellingen");
    EXPECT_TRUE(meldingen.getoond.empty());
}

TEST_F(HelpTest, PagesOnTheHelpHostAndTheMessageWithoutOne) {
    app::Publics().HelpType = ".php";
    app::Publics().HelpHostname = "";
    auto& w = MaakVenster();
    Delen(w).mnuHelpVelmoraHelp->trigger();
    EXPECT_EQ(meldingen.Teksten(),
              (std::vector<std::string>{"Hostname niet (goed) gedefinieerd!\r\nHelppagina kan niet worden gestart."}));
    EXPECT_TRUE(gestart.empty());
    // The page address is host, page name and HelpType joined: step 2 gives "index02" plus ".php".
    app::Publics().HelpHostname = "https://help.example/velmora/";
    w.ZetStap(2);
    Delen(w).mnuHelpStap->trigger();
    EXPECT_EQ(gestart, (std::vector<std::string>{"https://help.example/velmora/index02.php"}));
}

TEST_F(HelpTest, ShippedHelpPagesExistForEveryCommand) {
    // The installation's help folder holds every page the menus and the options dialog open.
    const std::string help = std::string(VELMORA_PROGRAMMA) + "/Help/";
    // The loop uses EXPECT, so one run names every page that is absent.
    for (const char* pagina : {"index", "index01", "index02", "index03", "index04", "index05"})
        EXPECT_TRUE(std::filesystem::exists(help + pagina + ".html")) << pagina;
}

}  // namespace
}  // namespace velmora::ui::test
