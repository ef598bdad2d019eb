// Tests of the engine rule and of the result the edit operations give their caller: true exactly
// when the photo on disk was replaced.
#include "imaging/Enginekeuze.h"

#include <gtest/gtest.h>

#include <functional>

#include "TestMap.h"
#include "imaging/GdiEdit.h"
#include "imaging/ImgEdit.h"
#include "platform/Systeem.h"

namespace velmora::imaging {
namespace {

using test::Opname;
using test::PatroonJpeg;
using test::TijdelijkeStation;
namespace fs = std::filesystem;

// Builds a known version from platform id, major and minor; fields not named here keep their
// defaults.
platform::WindowsVersie Versie(unsigned long id, unsigned long major, unsigned long minor) {
    platform::WindowsVersie v;
    v.platformId = id, v.major = major, v.minor = minor, v.bekend = true;
    return v;
}

// The names are matched exactly, case included: "XP" selects GDI+ but "xp" does not, and
// "Windows7" is written without a space.
TEST(Enginekeuze, VersionNamesThatSelectGdiPlus) {
    struct {
        const char* naam;
        bool gdi;
    } gevallen[] = {
        {"XP", true},    {"Vista", true},        {"Windows7", true},          {"2000", false},
        {"98", false},   {"Server 2003", false}, {"Unknown (Linux 6.1)", false}, {"xp", false},
        {"", false},
    };
    for (const auto& g : gevallen) EXPECT_EQ(GebruiktGDI(g.naam), g.gdi) << g.naam;
}

// The marker file outranks the version number: 2.5.2 is "Server 2003" without it and "XP" with it.
// A version without a name of its own is spelled out from its three numbers, as in "Unknown
// (2.6.2)".
TEST(Enginekeuze, WindowVersionTurnsWindows7IntoVistaAndTheMarkerIntoXp) {
    TijdelijkeStation map;
    fs::create_directories(map.Host("prog"));
    platform::ZetProgrammaMap("T:\\prog");
    struct {
        platform::WindowsVersie v;
        bool marker;
        const char* naam;
    } gevallen[] = {
        {Versie(2, 6, 1), false, "Vista"},       {Versie(2, 6, 0), false, "Vista"},
        {Versie(2, 5, 1), false, "XP"},          {Versie(2, 5, 2), false, "Server 2003"},
        {Versie(2, 5, 2), true, "XP"},           {Versie(2, 6, 2), true, "XP"},
        {Versie(2, 6, 2), false, "Unknown (2.6.2)"},
    };
    // The marker is created or removed for every row, because a file left by the row before would
    // turn the next name into "XP".
    for (const auto& g : gevallen) {
        platform::ZetWindowsVersie(&g.v);
        if (g.marker)
            map.Schrijf("prog/GDIplus.txt", "");
        else
            fs::remove(map.Host("prog/GDIplus.txt"));
        const std::string naam = VensterWindowsVersie();
        EXPECT_EQ(naam, g.naam);
        // The window's name and the thumbnail step's choose the same engine.
        EXPECT_EQ(GebruiktGDI(naam), naam == "XP" || naam == "Vista");
    }
    // The version and program folder are set outside any fixture, so they are reset by hand. The
    // checks above use EXPECT, so a failed one does not skip this.
    platform::ZetWindowsVersie(nullptr);
    platform::ZetProgrammaMap("");
}

// One edit operation on T:\zee.jpg, its result and the temporary file it may leave.
struct Bewerking {
    const char* naam;
    // Runs the operation with or without a backup and passes on its result.
    std::function<bool(bool backup)> doe;
};

// The lambdas give three different signatures one shape. Each operation alters the picture, so a
// successful run has to leave other bytes on disk than it found.
const Bewerking bewerkingen[] = {
    {"GDIRoteerImg", [](bool b) { return GDIRoteerImg("T:\\zee.jpg", "linksom", b); }},
    {"IJLRoteerImg", [](bool b) { return IJLRoteerImg("T:\\zee.jpg", "rechtsom", b); }},
    {"GDIVerkleinImg", [](bool b) { return GDIVerkleinImg("T:\\zee.jpg", 32, 16, 1, b); }},
};

class BewerkResultaatTest : public ::testing::Test {
protected:
    // An ASSERT that fails leaves the test body early, while the hook still refers to local
    // counters of that body; it is removed here before the next test.
    void TearDown() override { platform::ZetFoutHaak(nullptr); }
    // Brings back the starting state before every run. Backup can be a folder or a plain file, and
    // remove_all handles both. Leftovers of an earlier run could change which file steps the next
    // one takes.
    void Zet() {
        fs::remove_all(map_.Host("Backup"));
        for (const char* t : {"zee_tmp.jpg", "zee.jpg_tmp"}) fs::remove(map_.Host(t));
        map_.Schrijf("zee.jpg", origineel_);
    }
    TijdelijkeStation map_;
    const std::string origineel_ = PatroonJpeg(64, 32, 3);
};

TEST_F(BewerkResultaatTest, SuccessIsTrueAndEachFailureLeavingThePhotoIsFalse) {
    for (const Bewerking& b : bewerkingen) {
        SCOPED_TRACE(b.naam);
        Zet();
        {
            // Each situation has its own recorder in its own block, so the message counts start
            // from zero.
            Opname o;
            EXPECT_TRUE(b.doe(true));
            EXPECT_TRUE(o.Meldingen().empty());
            EXPECT_NE(map_.Lees("zee.jpg"), origineel_);
            EXPECT_EQ(map_.Lees("Backup/zee.jpg"), origineel_);
        }
        // A file named Backup in the way: no backup, so the photo is not touched.
        Zet();
        map_.Schrijf("Backup", "geen map");
        {
            Opname o;
            EXPECT_FALSE(b.doe(true));
            EXPECT_EQ(o.Meldingen().size(), 1u);
            EXPECT_EQ(map_.Lees("zee.jpg"), origineel_);
        }
        fs::remove(map_.Host("Backup"));
        // A photo that is no JPEG.
        map_.Schrijf("zee.jpg", "geen jpeg");
        {
            Opname o;
            // No backup is asked for here, so the unreadable photo is the only reason left to
            // fail.
            EXPECT_FALSE(b.doe(false));
            EXPECT_EQ(o.Meldingen().size(), 1u);
            EXPECT_EQ(map_.Lees("zee.jpg"), "geen jpeg");
        }
    }
}

// A first run counts the file steps without disturbing them. The operation is then repeated once
// per step, with only that step failing, so each possible point of failure is visited.
TEST_F(BewerkResultaatTest, ResultMatchesThePhotoWhateverFileStepFails) {
    for (const Bewerking& b : bewerkingen) {
        SCOPED_TRACE(b.naam);
        Zet();
        std::size_t stappen = 0;
        platform::ZetFoutHaak([&](platform::Operatie, const std::string&) -> std::optional<long> {
            ++stappen;
            return std::nullopt;
        });
        {
            Opname o;
            ASSERT_TRUE(b.doe(true));
        }
        // Guards the loop below: if the hook saw no steps, there would be nothing to fail and the
        // test would pass without checking anything.
        ASSERT_GE(stappen, 4u);
        for (std::size_t k = 0; k < stappen; ++k) {
            Zet();
            std::size_t teller = 0;
            platform::ZetFoutHaak([&](platform::Operatie, const std::string&) -> std::optional<long> {
                // Only call number k fails, with error 57; later calls succeed, so any cleaning up
                // after the failure can do its work.
                return teller++ == k ? std::optional<long>(57) : std::nullopt;
            });
            Opname o;
            const bool veranderd = b.doe(true);
            platform::ZetFoutHaak(nullptr);
            ASSERT_TRUE(map_.Bestaat("zee.jpg")) << "step " << k;
            // True is not demanded for any particular step. A step that fails after the photo was
            // replaced may still give true, as long as the result agrees with the bytes on disk.
            EXPECT_EQ(veranderd, map_.Lees("zee.jpg") != origineel_) << "step " << k;
            // A photo left as it was is always reported.
            if (!veranderd) {
                EXPECT_EQ(o.Meldingen().size(), 1u) << "step " << k;
            }
        }
    }
}

}  // namespace
}  // namespace velmora::imaging
