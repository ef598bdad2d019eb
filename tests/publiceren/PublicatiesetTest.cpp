// The publish set: the files the pages refer to go, what only the maker needs stays behind, and a
// gallery not made yet is refused.
#include "publiceren/Publicatieset.h"

#include <gtest/gtest.h>

#include "publiceren/PublicerenHulp.h"

namespace velmora::publiceren {
namespace {

namespace fs = std::filesystem;

using test::PublicerenTest;

// Lookup by name needs a set; names that occur twice collapse into one, which the size comparison
// in the first test relies on.
std::set<std::string> AlsSet(const std::vector<std::string>& namen) { return {namen.begin(), namen.end()}; }

TEST_F(PublicerenTest, WatGaatEnWatBlijft) {
    // With two photos per page, three photos give vm001.html and vm002.html, which is why
    // vm003.html is expected to stay out.
    MaakGalerij({"aap.jpg", "bes.jpg", "cel.jpg"});
    // Written after the generation and not named by the script. oud.jpg is a real photo in the
    // same folder, so being an image there is not enough to be published.
    SchrijfPriveBestanden();
    const Publicatieset set = BepaalPublicatieset(Script());
    ASSERT_TRUE(set.gelukt) << set.melding;
    // The script gives UitvoerDir without a backslash at the end; the set's folder comes back with
    // one.
    EXPECT_EQ(set.map, "T:\\album\\");
    const std::set<std::string> namen = AlsSet(set.namen);
    EXPECT_EQ(namen.size(), set.namen.size()) << "a name twice";
    const struct {
        const char* naam;
        bool gaat;
    } gevallen[] = {
        {"index.html", true},      {"vmovz.html", true},     {"vm.css", true},          {"vm001.html", true},
        {"vm002.html", true},      {"aap.jpg", true},          {"cel.jpg", true},           {"aap_tn.jpg", true},
        {"cel_tn.2x.jpg", true},     {"vmicon.gif", true},     {"knop.gif", true},        {"diashow.js", true},
        {"extra.css", true},       {"zomer.vms", false},     {"zomer.vms.bak", false},  {"zomer.log", false},
        {"vm_tn.txt", false},      {"oud.jpg", false},       {"oud_tn.jpg", false},     {"vm003.html", false},
    };
    for (const auto& g : gevallen) EXPECT_EQ(namen.count(g.naam) == 1, g.gaat) << g.naam;
    // Nothing else: every name of the set is a file of the gallery's folder, none in Backup\.
    for (const std::string& naam : set.namen) EXPECT_TRUE(Bestaat("album/" + naam)) << naam;
    // Five pages and stylesheet files (index, vmovz, vm001, vm002, vm.css), three photos, two
    // thumbnails for each photo (_tn and _tn.2x) and four extras (vmicon.gif, knop.gif,
    // diashow.js, extra.css): 5 + 3 + 6 + 4 = 18.
    EXPECT_EQ(set.namen.size(), 18u);
    EXPECT_TRUE(set.ontbrekend.empty());
}

// Without thumbnails there is no overview page and no thumbnail goes, even one left from before;
// a photo of the script that is not in the folder is reported, not refused.
TEST_F(PublicerenTest, ZonderThumbnailsEnMetOntbrekendeFoto) {
    MaakGalerij({"aap.jpg", "bes.jpg", "cel.jpg"});
    // The second run rewrites the script with Thumbnails=0 over the output of the first. The order
    // matters: the first run is what puts an overview page and thumbnails in the folder to be left
    // out.
    MaakGalerij({"aap.jpg", "bes.jpg", "cel.jpg"}, false);
    // Removed only after both runs, because MaakGalerij writes a photo that isn't there yet.
    fs::remove(Host("album/bes.jpg"));
    const Publicatieset set = BepaalPublicatieset(Script());
    ASSERT_TRUE(set.gelukt) << set.melding;
    const std::set<std::string> namen = AlsSet(set.namen);
    for (const char* naam : {"index.html", "vm001.html", "vm002.html", "aap.jpg", "cel.jpg"}) EXPECT_EQ(namen.count(naam), 1u) << naam;
    for (const char* naam : {"vmovz.html", "aap_tn.jpg", "aap_tn.2x.jpg", "bes.jpg"}) EXPECT_EQ(namen.count(naam), 0u) << naam;
    // The missing photo is kept apart from the names, so it can be reported while the rest still
    // goes; vm001.html, the page it was on, stays in the set.
    EXPECT_EQ(set.ontbrekend, std::vector<std::string>{"bes.jpg"});
}

TEST_F(PublicerenTest, GeweigerdeGalerijen) {
    const struct {
        const char* geval;
        // Runs inside the loop, after the reset, and not when the table is built. It therefore
        // starts from an empty album and a complete template set.
        std::function<void()> maak;
        std::string melding;
    } gevallen[] = {
        {"never made", [&] { MaakGalerij({"aap.jpg"}, true, false); },
         "De galerij is nog niet (helemaal) aangemaakt: " + Host("album/index.html") + " ontbreekt."},
        {"a photo page missing",
         [&] {
             MaakGalerij({"aap.jpg", "bes.jpg", "cel.jpg"});
             fs::remove(Host("album/vm002.html"));
         },
         "De galerij is nog niet (helemaal) aangemaakt: " + Host("album/vm002.html") + " ontbreekt."},
        {"stylesheet missing",
         [&] {
             MaakGalerij({"aap.jpg"});
             fs::remove(Host("album/vm.css"));
         },
         "De galerij is nog niet (helemaal) aangemaakt: " + Host("album/vm.css") + " ontbreekt."},
        {"template set gone",
         [&] {
             MaakGalerij({"aap.jpg"});
             fs::remove_all(Host("prog/Sjabloon/Test"));
         },
         "Het sjabloon 'Test' van het script " + Host("album/zomer.vms") + " is niet gevonden."},
        {"no script", [] {}, "Het script " + Host("album/zomer.vms") + " bestaat niet."},
    };
    for (const auto& g : gevallen) {
        // Pages or photos of the row before would otherwise complete a gallery that this row wants
        // incomplete. The last row does nothing of its own and depends on this removal for its
        // missing script.
        fs::remove_all(Host("album"));
        // One row deletes the whole template set, so it is put back each time. The overview
        // template is written separately after it, as SetUp does.
        KopieerSet("Test");
        Schrijf("prog/Sjabloon/Test/vmovz.html", "<body>\r\n[Velmora Veld=LinkFoto]\r\n</body>\r\n");
        g.maak();
        const Publicatieset set = BepaalPublicatieset(Script());
        EXPECT_FALSE(set.gelukt) << g.geval;
        // A refused gallery gives no names at all, also when most of its files are there, as with
        // only vm002.html gone.
        EXPECT_TRUE(set.namen.empty()) << g.geval;
        EXPECT_EQ(set.melding.substr(0, g.melding.size()), g.melding) << g.geval;
    }
}

}  // namespace
}  // namespace velmora::publiceren
