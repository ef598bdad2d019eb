// Template asset copying: which names are taken, lower-case targets, copying only what changed.
#include "generator/SjabloonBestanden.h"

#include <gtest/gtest.h>

#include "GeneratorHulp.h"

namespace velmora::generator {
namespace {

using test::GeneratorTest;

// Fixture with a template set in T:\set and an output folder T:\album. Tests put files in the set,
// run the copy functions and compare the log and the folder.
class SjabloonBestandenTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        std::filesystem::create_directories(Host("album"));
        std::filesystem::create_directories(Host("set"));
    }
    // The order of the three calls matters, because the tests compare the log as one fixed
    // sequence: images, scripts, stylesheets.
    void KopieerAlles() {
        KopieerAfbeeldingen("T:\\set\\", "T:\\album\\");
        KopieerScripts("T:\\set\\", "T:\\album\\");
        KopieerStylesheets("T:\\set\\", "T:\\album\\");
    }
};

// Each kind logs both a "found" and a "copied" line even when there is nothing, which makes six
// lines.
TEST_F(SjabloonBestandenTest, LegeSetLogtGeen) {
    KopieerAlles();
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "Geen afbeeldingen gevonden in sjabloondirectory.",
                        "Geen afbeeldingen gekopieerd naar uitvoerdirectory.",
                        "Geen scripts gevonden in sjabloondirectory.",
                        "Geen scripts gekopieerd naar uitvoerdirectory.",
                        "Geen extra stylesheets gevonden in sjabloondirectory.",
                        "Geen extra stylesheets gekopieerd naar uitvoerdirectory.",
                    }));
}

TEST_F(SjabloonBestandenTest, KopieertNaarKleineLettersEnAlleenGewijzigd) {
    // Extensions match in any letter case, so Knop.GIF, achtergrond.jpg and rand.Jpg make the
    // three images.
    Schrijf("set/Knop.GIF", "gif");
    Schrijf("set/achtergrond.jpg", "jpg");
    Schrijf("set/rand.Jpg", "jpg2");
    Schrijf("set/diashow.js", "js");
    Schrijf("set/Extra.CSS", "css");
    // VM.CSS is not counted as an extra stylesheet, whatever its case, so only Extra.CSS is found
    // and copied.
    Schrijf("set/VM.CSS", "sjabloon");
    Schrijf("set/vmtitel.html", "html");
    // Only the extension decides the kind; "gif" as the base name does not make this an image.
    Schrijf("set/gif.txt", "geen afbeelding");
    KopieerAlles();
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "3 Afbeelding(en) gevonden in sjabloondirectory.",
                        "3 Afbeelding(en) gekopieerd naar uitvoerdirectory.",
                        "1 Script(s) gevonden in sjabloondirectory.",
                        "1 Script(s) gekopieerd naar uitvoerdirectory.",
                        "1 Extra stylesheet(s) gevonden in sjabloondirectory.",
                        "1 Extra stylesheet(s) gekopieerd naar uitvoerdirectory.",
                    }));
    for (const char* naam : {"knop.gif", "achtergrond.jpg", "rand.jpg", "diashow.js", "extra.css"})
        EXPECT_TRUE(Bestaat(std::string("album/") + naam)) << naam;
    EXPECT_FALSE(Bestaat("album/Knop.GIF"));
    EXPECT_FALSE(Bestaat("album/vm.css"));
    EXPECT_FALSE(Bestaat("album/vmtitel.html"));

    // Nothing changed: found again, nothing copied.
    log_.clear();
    // Nothing is copied the second time because the first copy left each target with its source's
    // write time.
    KopieerAfbeeldingen("T:\\set\\", "T:\\album\\");
    EXPECT_EQ(log_, (std::vector<std::string>{"3 Afbeelding(en) gevonden in sjabloondirectory.",
                                              "Geen afbeeldingen gekopieerd naar uitvoerdirectory."}));

    // A target that differs in time, older or newer, is copied again.
    const auto t = std::filesystem::last_write_time(Host("set/Knop.GIF"));
    // One target is made an hour newer and one an hour older, so a test for "source is newer"
    // alone would miss the first.
    std::filesystem::last_write_time(Host("album/knop.gif"), t + std::chrono::hours(1));
    std::filesystem::last_write_time(Host("album/rand.jpg"), t - std::chrono::hours(1));
    Schrijf("album/achtergrond.jpg", "anders, zelfde tijd");
    // Writing the file changed its time, so the source's time is put back afterwards; the other
    // order would make it count as changed.
    std::filesystem::last_write_time(Host("album/achtergrond.jpg"), std::filesystem::last_write_time(Host("set/achtergrond.jpg")));
    log_.clear();
    KopieerAfbeeldingen("T:\\set\\", "T:\\album\\");
    EXPECT_EQ(log_[1], "2 Afbeelding(en) gekopieerd naar uitvoerdirectory.");
    EXPECT_EQ(Lees("album/achtergrond.jpg"), "anders, zelfde tijd");  // the time alone decides
}

TEST_F(SjabloonBestandenTest, MisluktKopierenStoptNiet) {
    Schrijf("set/a.gif", "a");
    Schrijf("set/b.gif", "b");
    // Fails only the copy of a.gif; returning nullopt lets every other operation go ahead.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Kopieer && pad.find("a.gif") != std::string::npos) return platform::FoutToegang;
        return std::nullopt;
    });
    KopieerAfbeeldingen("T:\\set\\", "T:\\album\\");
    // The error is logged between the two totals. Both files count as found, but only the
    // successful copy counts as copied: 2 found, 1 copied.
    EXPECT_EQ(log_, (std::vector<std::string>{"2 Afbeelding(en) gevonden in sjabloondirectory.",
                                              "70 Toegang geweigerd",
                                              "1 Afbeelding(en) gekopieerd naar uitvoerdirectory."}));
    // The file after the failed one still arrives, so one error does not end the loop.
    EXPECT_TRUE(Bestaat("album/b.gif"));
}

}  // namespace
}  // namespace velmora::generator
