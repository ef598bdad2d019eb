// Tests of the photo backup.
#include "imaging/MaakBackup.h"

#include <gtest/gtest.h>

#include "TestMap.h"

namespace velmora::imaging {
namespace {

using test::TijdelijkeStation;

TEST(MaakBackup, CopiesOnceAndNeverReplaces) {
    TijdelijkeStation map;
    map.Schrijf("zee.jpg", "eerste");
    EXPECT_EQ(MaakBackup("T:\\zee.jpg"), "T:\\Backup\\zee.jpg");
    EXPECT_EQ(map.Lees("Backup/zee.jpg"), "eerste");
    map.Schrijf("zee.jpg", "tweede");
    // An existing backup counts as success and its path is returned, but it keeps the first
    // content, so later edits never reach it.
    EXPECT_EQ(MaakBackup("T:\\zee.jpg"), "T:\\Backup\\zee.jpg");
    EXPECT_EQ(map.Lees("Backup/zee.jpg"), "eerste");
}

TEST(MaakBackup, NameUpToTheFirstDotSoSuchPhotosShareOneBackup) {
    TijdelijkeStation map;
    map.Schrijf("img.2010.jpg", "a");
    map.Schrijf("img.2011.jpg", "b");
    EXPECT_EQ(MaakBackup("T:\\img.2010.jpg"), "T:\\Backup\\img.jpg");
    // The second photo finds img.jpg already there, so it gets that path back although its own
    // content "b" was not copied.
    EXPECT_EQ(MaakBackup("T:\\img.2011.jpg"), "T:\\Backup\\img.jpg");
    EXPECT_EQ(map.Lees("Backup/img.jpg"), "a");
}

TEST(MaakBackup, FailsWithoutTheFolder) {
    TijdelijkeStation map;
    map.Schrijf("zee.jpg", "x");
    map.Schrijf("Backup", "een bestand in de weg");
    // An empty path tells the caller that no backup exists.
    EXPECT_EQ(MaakBackup("T:\\zee.jpg"), "");
    EXPECT_EQ(map.Lees("Backup"), "een bestand in de weg");
    EXPECT_EQ(MaakBackup("T:\\weg.jpg"), "");  // nothing to copy
    // Only making a folder fails, with error 75; other operations get nullopt and go ahead. The
    // folder sub has no Backup yet, so one has to be made there.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string&) -> std::optional<long> {
        return op == platform::Operatie::MaakMap ? std::optional<long>(75) : std::nullopt;
    });
    map.Schrijf("sub/zee.jpg", "x");
    EXPECT_EQ(MaakBackup("T:\\sub\\zee.jpg"), "");
    platform::ZetFoutHaak(nullptr);
}

}  // namespace
}  // namespace velmora::imaging
