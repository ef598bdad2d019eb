// Tests of the host programs: the search path walk, a program's output, a detached start.
#include "platform/Processen.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "TestHulp.h"

namespace velmora::platform {
namespace {

namespace fs = std::filesystem;

class ProcessenTest : public ::testing::Test {
protected:
    void Programma(const std::string& relatief, bool uitvoerbaar = true) {
        const fs::path pad = t_.Host(relatief);
        fs::create_directories(pad.parent_path());
        std::ofstream(pad) << "#!/bin/sh\necho \"$1\"\n";
        fs::permissions(pad, uitvoerbaar ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    }
    test::TijdelijkeStation t_{'T'};
};

// Only absolute folders count, in their order; an empty or relative entry would mean the
// current folder, which here holds a program of the name.
TEST_F(ProcessenTest, TheSearchPathWalksItsAbsoluteFoldersInOrder) {
    Programma("a/prog", false);  // not executable
    Programma("b/prog");
    Programma("c/prog");
    Programma("prog");  // in the current folder
    Programma("rel/prog");
    fs::create_directories(t_.Host("d/prog"));  // a folder of the name
    const std::string a = t_.Host("a"), b = t_.Host("b"), c = t_.Host("c"), d = t_.Host("d");

    const fs::path vorige = fs::current_path();
    fs::current_path(t_.Host());
    const struct {
        std::string zoekpad, verwacht;
    } gevallen[] = {
        {"", ""},
        {a, ""},
        {a + ":" + b + ":" + c, b + "/prog"},
        {c + ":" + b, c + "/prog"},
        {d + ":" + c, c + "/prog"},
        {b + "/", b + "/prog"},
        {"::" + c, c + "/prog"},
        {":", ""},
        {".", ""},
        {"rel:" + a, ""},
        {"./rel::/bestaat/niet", ""},
    };
    for (const auto& g : gevallen) EXPECT_EQ(ZoekUitvoerbaarIn("prog", g.zoekpad), g.verwacht) << g.zoekpad;
    fs::current_path(vorige);

    // A folder whose program the caller cannot use is passed over for the next.
    EXPECT_EQ(ZoekUitvoerbaarIn("prog", b + ":" + c, [&](const std::string& pad) { return pad != b + "/prog"; }),
              c + "/prog");
}

// The process's PATH, and the system's folders when it has none.
TEST_F(ProcessenTest, ThePathOfTheProcess) {
    Programma("bin/zeg");
    const std::optional<std::string> oud = HostOmgeving("PATH");
    setenv("PATH", ("relatief:" + t_.Host("bin")).c_str(), 1);
    EXPECT_EQ(HostOmgeving("PATH"), "relatief:" + t_.Host("bin"));
    EXPECT_EQ(ZoekUitvoerbaar("zeg"), t_.Host("bin/zeg"));
    unsetenv("PATH");
    EXPECT_EQ(HostOmgeving("PATH"), std::nullopt);
    EXPECT_EQ(ZoekUitvoerbaar("zeg"), "");
    const std::string sh = ZoekUitvoerbaar("sh");
    EXPECT_TRUE(sh == "/usr/local/bin/sh" || sh == "/usr/bin/sh" || sh == "/bin/sh") << sh;
    if (oud) setenv("PATH", oud->c_str(), 1);
}

TEST_F(ProcessenTest, AProgramsOutputAndADetachedStart) {
    Programma("bin/zeg");
    EXPECT_EQ(VraagUitvoer({t_.Host("bin/zeg"), "hallo"}), "hallo\n");
    EXPECT_EQ(VraagUitvoer({t_.Host("bin/bestaat-niet")}), "");
    EXPECT_EQ(VraagUitvoer({"sh", "-c", "echo deels; exit 3"}), "");  // a failing exit gives nothing
    EXPECT_EQ(VraagUitvoer({}), "");

    int fout = 0;
    EXPECT_FALSE(StartLosProces({t_.Host("bin/bestaat-niet")}, fout));
    EXPECT_EQ(fout, ENOENT);
    EXPECT_FALSE(StartLosProces({}, fout));
    EXPECT_EQ(fout, ENOENT);
    EXPECT_TRUE(StartLosProces({"sh", "-c", ":"}, fout));
    EXPECT_EQ(fout, 0);
}

TEST_F(ProcessenTest, HostPathKinds) {
    Programma("bin/zeg");
    Programma("bin/tekst", false);
    const struct {
        std::string pad;
        bool bestand, uitvoerbaar, map;
    } gevallen[] = {
        {t_.Host("bin/zeg"), true, true, false},
        {t_.Host("bin/tekst"), true, false, false},
        {t_.Host("bin"), false, false, true},
        {t_.Host("weg"), false, false, false},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(IsHostBestand(g.pad), g.bestand) << g.pad;
        EXPECT_EQ(IsUitvoerbaar(g.pad), g.uitvoerbaar) << g.pad;
        EXPECT_EQ(IsHostMap(g.pad), g.map) << g.pad;
    }
}

}  // namespace
}  // namespace velmora::platform
