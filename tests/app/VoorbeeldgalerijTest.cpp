// The preview folder: where it lives, what it holds after Bereid (links or copies, the script of
// its own, thumbnails kept), that the output folder is only read, and who removes it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "TestHulp.h"
#include "app/Voorbeeldgalerij.h"
#include "common/RegelLijst.h"
#include "script/Script.h"

namespace velmora::app {
namespace {

namespace fs = std::filesystem;
using velmora::test::LeesHost;
using velmora::test::SchrijfHost;

// Every file of a folder with its content and write time.
std::map<std::string, std::pair<std::string, fs::file_time_type>> Inhoud(const std::string& map) {
    // Keys are relative to the folder, which lets two snapshots be compared directly. The write
    // time sits beside the content so that a file rewritten with the same bytes still shows as a
    // change. Folders are skipped, so an empty one that was added would go unnoticed.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> uit;
    for (const auto& e : fs::recursive_directory_iterator(map))
        if (e.is_regular_file()) uit[e.path().lexically_relative(map).string()] = {LeesHost(e.path().string()), e.last_write_time()};
    return uit;
}

// Album and cache lie in the same temporary station because a hard link cannot cross file systems.
// The gallery's input and output folder are both the album, in drive form, while the checks use
// host paths.
class VoorbeeldgalerijTest : public ::testing::Test {
protected:
    // Only een.jpg gets thumbnails here. That leaves twee_tn.jpg free for a later test to create
    // as a thumbnail that exists in the preview folder alone.
    void SetUp() override {
        SchrijfHost(station.Host("album/een.jpg"), "foto een");
        SchrijfHost(station.Host("album/twee.jpg"), "foto twee");
        SchrijfHost(station.Host("album/een_tn.jpg"), "thumb een");
        SchrijfHost(station.Host("album/een_tn.2x.jpg"), "thumb2x een");
        SchrijfHost(station.Host("album/vm_tn.txt"), "[een]\r\n");
        SchrijfHost(station.Host("album/zomer.vms"), "het echte script");
        g.InvoerDir = g.UitvoerDir = "T:\\album";
        g.Titel = "Zomer";
        g.Fotos = {{"een.jpg", "Eerste"}, {"twee.jpg", "Tweede"}};
    }
    // The switch is static and outlives the test. Resetting it here also works after a failed
    // assertion, so the next test links again.
    void TearDown() override { Voorbeeldgalerij::ZetHardeLinks(true); }
    std::string Cache() const { return station.Host("cache/velmora"); }
    // The folder name carries the process id: process 1234 gets voorbeeld-1234.
    std::string Eigen() const { return Cache() + "/voorbeeld-" + std::to_string(getpid()); }

    velmora::test::TijdelijkeStation station{'T'};
    script::GalerijScript g;
};

TEST_F(VoorbeeldgalerijTest, TheCacheFolderFollowsXdgCacheHome) {
    const char* oudCache = std::getenv("XDG_CACHE_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv. After the loop,
    // oudCache serves only to tell whether the variable was set.
    const std::string bewaard = oudCache ? oudCache : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const struct {
        const char* waarde;  // nullptr: unset
        std::string map;
    } gevallen[] = {
        {"/var/cache/anna", "/var/cache/anna/velmora"},
        {"/var/cache/anna/", "/var/cache/anna/velmora"},
        {nullptr, home + "/.cache/velmora"},
        {"", home + "/.cache/velmora"},
        {"relatief", home + "/.cache/velmora"},  // not absolute: ignored
    };
    for (const auto& c : gevallen) {
        if (c.waarde) setenv("XDG_CACHE_HOME", c.waarde, 1);
        else unsetenv("XDG_CACHE_HOME");
        EXPECT_EQ(VoorbeeldCacheMap(), c.map) << (c.waarde ? c.waarde : "unset");
    }
    // Unset and empty are different states, so each is restored as it was. The loop uses EXPECT,
    // not ASSERT, so a failed case still reaches this point.
    if (oudCache) setenv("XDG_CACHE_HOME", bewaard.c_str(), 1);
    else unsetenv("XDG_CACHE_HOME");
}

TEST_F(VoorbeeldgalerijTest, PreparedFolderHoldsLinkedPhotosThumbnailsAndItsOwnScript) {
    // Taken before Bereid and compared at the end, to catch an added, removed or rewritten file in
    // the album.
    const auto voor = Inhoud(station.Host("album"));
    Voorbeeldgalerij v(Cache());
    EXPECT_EQ(v.Map(), Eigen());
    const VoorbeeldVoorbereiding r = v.Bereid(g, "T:\\album");
    ASSERT_EQ(r.fout, "");
    EXPECT_FALSE(r.gestopt);
    // The counters cover photos only: the thumbnails and vm_tn.txt are copied too, yet gekopieerd
    // stays 0.
    EXPECT_EQ(r.gekoppeld, 2);
    EXPECT_EQ(r.gekopieerd, 0);
    // The result gives the folder in drive form, whereas Map() gives the host path of the same
    // folder.
    EXPECT_EQ(r.map, "T:\\cache\\velmora\\voorbeeld-" + std::to_string(getpid()));
    EXPECT_EQ(r.scriptPad, r.map + "\\voorbeeld.vms");
    // Equivalent means both names lead to one and the same file, which equal content would not
    // prove.
    for (const char* f : {"een.jpg", "twee.jpg"})
        EXPECT_TRUE(fs::equivalent(Eigen() + "/" + f, station.Host(std::string("album/") + f))) << f;
    for (const char* f : {"een_tn.jpg", "een_tn.2x.jpg", "vm_tn.txt"}) {
        EXPECT_EQ(LeesHost(Eigen() + "/" + f), LeesHost(station.Host(std::string("album/") + f))) << f;
        // A separate file matters here: writing through a hard link would change the album's own
        // thumbnail or cache.
        EXPECT_FALSE(fs::equivalent(Eigen() + "/" + f, station.Host(std::string("album/") + f))) << f << " is copied";
    }
    // The script is the gallery's, with the preview folder as its output folder.
    common::RegelLijst tekst(script::ScriptCapaciteit);
    std::string fout;
    ASSERT_TRUE(script::LaadScriptBestand(r.scriptPad, tekst, fout)) << fout;
    const script::GalerijScript gelezen = script::LeesScriptTekst(tekst, "C:\\");
    // Only the output folder is redirected. The input folder, title and photos must come back from
    // the saved script as they went in.
    EXPECT_EQ(gelezen.UitvoerDir, r.map);
    EXPECT_EQ(gelezen.InvoerDir, "T:\\album");
    EXPECT_EQ(gelezen.Titel, "Zomer");
    EXPECT_EQ(gelezen.Fotos, g.Fotos);
    EXPECT_EQ(Inhoud(station.Host("album")), voor) << "the output folder is only read";
}

TEST_F(VoorbeeldgalerijTest, WithoutHardLinksThePhotosAreCopiedWithTheirWriteTime) {
    Voorbeeldgalerij::ZetHardeLinks(false);
    // Fifty hours back, so a copy stamped with the current time cannot match by chance.
    const auto tijd = fs::file_time_type::clock::now() - std::chrono::hours(50);
    fs::last_write_time(station.Host("album/een.jpg"), tijd);
    Voorbeeldgalerij v(Cache());
    const VoorbeeldVoorbereiding r = v.Bereid(g, "T:\\album");
    ASSERT_EQ(r.fout, "");
    // The counters trade places compared with the linked case: 0 linked, 2 copied.
    EXPECT_EQ(r.gekoppeld, 0);
    EXPECT_EQ(r.gekopieerd, 2);
    EXPECT_FALSE(fs::equivalent(Eigen() + "/een.jpg", station.Host("album/een.jpg")));
    EXPECT_EQ(LeesHost(Eigen() + "/een.jpg"), "foto een");
    EXPECT_EQ(fs::last_write_time(Eigen() + "/een.jpg"), tijd);
}

TEST_F(VoorbeeldgalerijTest, AGainPreparedFolderSeesTheGalleryAsItIsNowAndKeepsItsThumbnails) {
    Voorbeeldgalerij v(Cache());
    ASSERT_EQ(v.Bereid(g, "T:\\album").fout, "");
    // What the run made there, and the preview's own thumbnail cache.
    SchrijfHost(Eigen() + "/index.html", "oud");
    // The album has no twee_tn.jpg but does have a vm_tn.txt with other content, so the two files
    // test both situations: a thumbnail without a counterpart must survive, and the preview's
    // cache must not be overwritten by the album's.
    SchrijfHost(Eigen() + "/twee_tn.jpg", "eigen thumb");
    SchrijfHost(Eigen() + "/vm_tn.txt", "eigen cache");
    fs::create_directories(Eigen() + "/images");
    // Meanwhile a photo was replaced (a rotation writes a new file) and one left the gallery.
    fs::remove(station.Host("album/een.jpg"));
    // The photo was removed first so that this write creates a new file. Writing over the old one
    // would go through the hard link and show up in the preview even if Bereid refreshed nothing.
    SchrijfHost(station.Host("album/een.jpg"), "gedraaid");
    // twee.jpg stays in the album; only the gallery's list gets shorter. The preview must drop the
    // photo but keep its thumbnail.
    g.Fotos.pop_back();
    const VoorbeeldVoorbereiding r = v.Bereid(g, "T:\\album");
    ASSERT_EQ(r.fout, "");
    EXPECT_EQ(LeesHost(Eigen() + "/een.jpg"), "gedraaid");
    EXPECT_FALSE(fs::exists(Eigen() + "/twee.jpg"));
    EXPECT_FALSE(fs::exists(Eigen() + "/index.html"));
    EXPECT_FALSE(fs::exists(Eigen() + "/images"));
    EXPECT_EQ(LeesHost(Eigen() + "/vm_tn.txt"), "eigen cache");
    EXPECT_EQ(LeesHost(Eigen() + "/twee_tn.jpg"), "eigen thumb");
}

TEST_F(VoorbeeldgalerijTest, AStopEndsThePreparationWithoutAScript) {
    // Set before the call, so the stop is already there when the preparation begins.
    std::atomic<bool> stop{true};
    Voorbeeldgalerij v(Cache());
    const VoorbeeldVoorbereiding r = v.Bereid(g, "T:\\album", &stop);
    EXPECT_TRUE(r.gestopt);
    // An empty script path goes with a stopped preparation: there is nothing to generate from.
    EXPECT_EQ(r.scriptPad, "");
    EXPECT_FALSE(fs::exists(Eigen() + "/voorbeeld.vms"));
}

TEST_F(VoorbeeldgalerijTest, TheFolderGoesWithItsOwnerAndStaleOnesAtTheNextStart) {
    {
        // The inner block ends the owner's life, and its destructor removes the folder. The other
        // tests keep v in scope until their checks are done for the same reason.
        Voorbeeldgalerij v(Cache());
        ASSERT_EQ(v.Bereid(g, "T:\\album").fout, "");
        ASSERT_TRUE(fs::exists(Eigen() + "/voorbeeld.vms"));
    }
    EXPECT_FALSE(fs::exists(Eigen()));
    EXPECT_TRUE(fs::exists(station.Host("album/een.jpg"))) << "the linked photos stay where they are";

    // Left by a process that ended (no process id is that high), by one that runs, and others.
    const std::string dood = Cache() + "/voorbeeld-999999999", levend = Cache() + "/voorbeeld-" + std::to_string(getppid());
    // Eigen() is made again by hand, as its owner is gone. It must stay because this process still
    // runs, like the parent process behind levend. The other two names that stay have no number
    // after the prefix, or lack the prefix.
    for (const std::string& m : {dood, levend, Cache() + "/voorbeeld-abc", Cache() + "/ander", Eigen()})
        SchrijfHost(m + "/index.html", "x");
    RuimVoorbeeldenOp(Cache());
    EXPECT_FALSE(fs::exists(dood));
    for (const std::string& m : {levend, Cache() + "/voorbeeld-abc", Cache() + "/ander", Eigen()})
        EXPECT_TRUE(fs::exists(m + "/index.html")) << m;
    RuimVoorbeeldenOp(station.Host("bestaat-niet"));  // no cache folder yet: nothing happens
}

}  // namespace
}  // namespace velmora::app
