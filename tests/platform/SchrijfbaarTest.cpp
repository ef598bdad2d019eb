// Whether a file can be created in a folder (KanSchrijvenIn), through the fault seam and for real.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "TestHulp.h"
#include "platform/Bestanden.h"

namespace velmora::platform {
namespace {

namespace fs = std::filesystem;
using test::TijdelijkeStation;

// The child run: set in the environment of the test binary run again under setpriv.
constexpr const char* KindVariabele = "VELMORA_SCHRIJFPROEF_KIND";

TEST(SchrijfbaarTest, AFolderThatTakesAFileIsWritableAndLeavesNothingBehind) {
    TijdelijkeStation t{'T'};
    fs::create_directories(t.Host("uit"));
    EXPECT_TRUE(KanSchrijvenIn("T:\\uit"));
    EXPECT_TRUE(KanSchrijvenIn("T:\\UIT\\"));
    EXPECT_TRUE(fs::is_empty(t.Host("uit")));
    EXPECT_FALSE(KanSchrijvenIn("T:\\weg"));
    SchrijfAlles("T:\\bestand.jpg", "x");
    EXPECT_FALSE(KanSchrijvenIn("T:\\bestand.jpg"));
}

TEST(SchrijfbaarTest, TheFaultSeamCanRefuseTheProbe) {
    TijdelijkeStation t{'T'};
    fs::create_directories(t.Host("uit"));
    fs::create_directories(t.Host("ander"));
    ZetFoutHaak([](Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == Operatie::Schrijf && pad.rfind("T:\\uit\\", 0) == 0) return 70;
        return std::nullopt;
    });
    EXPECT_FALSE(KanSchrijvenIn("T:\\uit"));
    EXPECT_TRUE(KanSchrijvenIn("T:\\ander"));
    ZetFoutHaak({});
    EXPECT_TRUE(KanSchrijvenIn("T:\\uit"));
}

// A mode 555 folder: an administrator writes there all the same, so as root the case runs again
// in a child without the capability that overrides the mode.
TEST(SchrijfbaarTest, AReadOnlyFolderIsNotWritable) {
    const bool kind = std::getenv(KindVariabele) != nullptr;
    if (geteuid() == 0 && !kind) {
        if (!fs::exists("/usr/bin/setpriv") && !fs::exists("/bin/setpriv")) GTEST_SKIP() << "setpriv is missing";
        const std::string opdracht = std::string(KindVariabele) +
                                     "=1 setpriv --inh-caps=-dac_override --bounding-set=-dac_override " +
                                     fs::read_symlink("/proc/self/exe").string() +
                                     " --gtest_filter=SchrijfbaarTest.AReadOnlyFolderIsNotWritable >/dev/null 2>&1";
        EXPECT_EQ(std::system(opdracht.c_str()), 0) << opdracht;
        return;
    }
    TijdelijkeStation t{'T'};
    fs::create_directories(t.Host("ro"));
    fs::permissions(t.Host("ro"), fs::perms(0555));
    EXPECT_FALSE(KanSchrijvenIn("T:\\ro"));
    fs::permissions(t.Host("ro"), fs::perms(0755));
    EXPECT_TRUE(KanSchrijvenIn("T:\\ro"));
}

}  // namespace
}  // namespace velmora::platform
