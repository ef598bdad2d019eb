// Publishing to a folder: only changed files are copied, and only the files an earlier
// publication of this gallery put there and that it no longer has are removed.
#include "publiceren/Publiceren.h"

#include <gtest/gtest.h>

#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "publiceren/Gepubliceerd.h"
#include "publiceren/PublicerenHulp.h"

namespace velmora::publiceren {
namespace {

namespace fs = std::filesystem;

using test::Bestanden;
using test::PublicerenTest;

TEST_F(PublicerenTest, TweemaalNaarEenMapMetEenFotoMinder) {
    MaakGalerij({"aap.jpg", "bes.jpg", "cel.jpg"});
    SchrijfPriveBestanden();
    Schrijf("web/eigen.html", "van de eigenaar");
    // A photo of the same name that the target already had, never published by this gallery.
    Schrijf("web/oud.jpg", "ook van de eigenaar");

    Resultaat r = Publiceer(Script(), Host("web"));
    ASSERT_TRUE(r.gelukt) << r.melding;
    EXPECT_EQ(r.verstuurd, 18);
    EXPECT_EQ(r.verwijderd, 0);
    EXPECT_EQ(r.melding, "De galerij is gepubliceerd naar " + Host("web") + ": 18 bestanden verstuurd, 0 ongewijzigd.");
    std::set<std::string> verwacht = Bestanden(Host("album"));
    for (const char* prive : {"zomer.vms", "zomer.vms.bak", "zomer.log", "vm_tn.txt", "oud_tn.jpg"}) verwacht.erase(prive);
    verwacht.insert({"eigen.html", RecordNaam});
    EXPECT_EQ(Bestanden(Host("web")), verwacht);
    EXPECT_FALSE(Bestaat("web/Backup"));
    EXPECT_EQ(Lees("web/vm001.html"), Lees("album/vm001.html"));
    EXPECT_EQ(Lees("web/oud.jpg"), "ook van de eigenaar");

    // Unchanged: nothing is copied. A page the target holds with another time but the same
    // content counts as unchanged too.
    platform::ZetTijden(Pad("web\\index.html"), {0, 0, 1000});
    r = Publiceer(Script(), Host("web"));
    ASSERT_TRUE(r.gelukt) << r.melding;
    EXPECT_EQ(r.verstuurd, 0);
    EXPECT_EQ(r.ongewijzigd, 18);

    // Photo c leaves the gallery (its file stays in the album): its photo, thumbnails and the page
    // it was on leave the target; the owner's files stay.
    MaakGalerij({"aap.jpg", "bes.jpg"});
    r = Publiceer(Script(), Host("web"));
    ASSERT_TRUE(r.gelukt) << r.melding;
    EXPECT_EQ(r.verwijderd, 4);
    for (const char* weg : {"cel.jpg", "cel_tn.jpg", "cel_tn.2x.jpg", "vm002.html"}) EXPECT_FALSE(Bestaat("web/" + std::string(weg))) << weg;
    for (const char* blijft : {"eigen.html", "oud.jpg", "aap.jpg", "bes_tn.jpg", "vm001.html", "index.html"})
        EXPECT_TRUE(Bestaat("web/" + std::string(blijft))) << blijft;
    EXPECT_TRUE(Bestaat("album/cel.jpg"));
    const Record record = Record::Lees(Lees("web/" + std::string(RecordNaam)));
    ASSERT_EQ(record.galerijen.size(), 1u);
    EXPECT_EQ(record.galerijen.begin()->second.size(), 14u);
    EXPECT_EQ(r.melding, "De galerij is gepubliceerd naar " + Host("web") +
                             ": 3 bestanden verstuurd, 11 ongewijzigd, 4 bestanden verwijderd die de galerij niet meer heeft.");
}

// A stop between files leaves what was copied, and the record already names it, so the next
// publication can still remove it.
TEST_F(PublicerenTest, AfbrekenLaatHetRecordVolledig) {
    MaakGalerij({"aap.jpg", "bes.jpg", "cel.jpg"});
    int gezien = 0;
    Toezicht t;
    t.voortgang = [&](int gedaan, int, const std::string&) { gezien = gedaan; };
    t.gestopt = [&] { return gezien >= 3; };
    const Resultaat r = Publiceer(Script(), Host("web"), t);
    EXPECT_FALSE(r.gelukt);
    EXPECT_TRUE(r.afgebroken);
    EXPECT_EQ(r.melding, "Het publiceren naar " + Host("web") + " is afgebroken.");
    EXPECT_EQ(Bestanden(Host("web")).size(), 4u);  // three files and the record
    const Record record = Record::Lees(Lees("web/" + std::string(RecordNaam)));
    EXPECT_EQ(record.galerijen.begin()->second.size(), 18u);
}

TEST_F(PublicerenTest, MislukteMapdoelen) {
    MaakGalerij({"aap.jpg"});
    Schrijf("bestand.txt", "x");
    const auto schrijfFout = [](long nummer) {
        return [nummer](platform::Operatie op, const std::string& pad) -> std::optional<long> {
            if (op == platform::Operatie::Schrijf && pad.find("web") != std::string::npos) return nummer;
            return std::nullopt;
        };
    };
    const std::string web = Host("web");
    const struct {
        std::string doel;
        platform::FoutHaak haak;
        std::string melding;
    } gevallen[] = {
        {web, schrijfFout(platform::FoutToegang),
         "Publiceren naar " + web + " is mislukt: geen toestemming om te schrijven in " + web},
        {web, schrijfFout(platform::FoutSchijfVol), "Publiceren naar " + web + " is mislukt: de schijf van " + web + " is vol."},
        {Host("bestand.txt"), {}, "Publiceren naar " + Host("bestand.txt") + " is mislukt: dat is een bestand, geen map."},
        {Host("album"), {}, "Publiceren naar " + Host("album") + " is mislukt: dat is de map van de galerij zelf."},
        {Host("geen/web"), {}, "Publiceren naar " + Host("geen/web") + " is mislukt: de map " + Host("geen/web") + " bestaat niet"},
        {"web", {}, "Het doel web is geen map van deze computer (een volledig pad) en geen gebruiker@server:pad."},
    };
    for (const auto& g : gevallen) {
        platform::ZetFoutHaak(g.haak);
        const Resultaat r = Publiceer(Script(), g.doel);
        platform::ZetFoutHaak({});
        EXPECT_FALSE(r.gelukt) << g.doel;
        EXPECT_EQ(r.melding.substr(0, g.melding.size()), g.melding) << g.doel;
    }
}

// The record: per gallery, only plain names; what a gallery may remove is its own and no other's.
TEST(RecordTest, LezenEnTeVerwijderen) {
    const Record r = Record::Lees(
        "# kop\r\n[galerij een]\r\nindex.html\r\na.jpg\r\nB.jpg\r\n../buiten.html\r\n/etc/passwd\r\nsub\\x.jpg\r\n"
        ".velmora-gepubliceerd.txt\r\n\r\n[galerij twee]\nb.jpg\ngedeeld.css\n");
    ASSERT_EQ(r.galerijen.size(), 2u);
    EXPECT_EQ(r.galerijen.at("een"), (std::vector<std::string>{"index.html", "a.jpg", "B.jpg"}));
    EXPECT_EQ(Record::Lees(r.Tekst()).galerijen, r.galerijen);
    const struct {
        std::string sleutel;
        std::vector<std::string> nieuw, weg;
    } gevallen[] = {
        {"een", {"index.html", "a.jpg", "b.jpg"}, {}},
        {"een", {"INDEX.HTML"}, {"a.jpg"}},  // B.jpg is gallery two's too
        {"twee", {}, {"gedeeld.css"}},
        {"drie", {}, {}},
    };
    for (const auto& g : gevallen) EXPECT_EQ(r.TeVerwijderen(g.sleutel, g.nieuw), g.weg) << g.sleutel;
    EXPECT_EQ(GalerijSleutel("C:\\Album\\Zomer.vms"), GalerijSleutel("c:\\album\\zomer.vms"));
    EXPECT_NE(GalerijSleutel("C:\\Album\\Zomer.vms"), GalerijSleutel("C:\\Album\\Winter.vms"));
}

}  // namespace
}  // namespace velmora::publiceren
