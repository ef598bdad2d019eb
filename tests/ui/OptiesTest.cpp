// The user's options on the per-user store: defaults, number texts, the store's keys.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "app/Gebruikersinstellingen.h"
#include "app/Opties.h"

namespace velmora::app {
namespace {

class OptiesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(map.isValid());
        ZetInstellingenMap(map.path().toStdString());
    }
    void TearDown() override { ZetInstellingenMap(""); }
    QString Bestand() const { return map.path() + "/velmora/velmora.ini"; }
    QTemporaryDir map;
};

TEST_F(OptiesStoreTest, EmptyStoreGivesTheDefaults) {
    OptiesRecord o{0, 0, 0, 0, "x"};
    LeesOpties(o);
    EXPECT_EQ(o.Controlevraag, 1);
    EXPECT_EQ(o.IEDynamischAanroepen, 1);
    EXPECT_EQ(o.OpslaanLaatste, 1);
    EXPECT_EQ(o.BackupBijRoteren, 1);
    EXPECT_EQ(o.FotoProgramma, "");
}

TEST_F(OptiesStoreTest, WrittenOptionsLandUnderTheirSectionsAndKeysAndReadBack) {
    SchrijfOpties({0, 1, 0, 0, "C:\\usr\\bin\\gimp caf\xE9"});
    QSettings ini(Bestand(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Exit/Question").toString(), "0");
    EXPECT_EQ(ini.value("MSIE/DDE").toString(), "1");
    EXPECT_EQ(ini.value("Recent/Default").toString(), "0");
    EXPECT_EQ(ini.value("Rotate/Backup").toString(), "0");
    EXPECT_EQ(ini.value("Photo/Editor").toString(), QString::fromUtf8("C:\\usr\\bin\\gimp café"));

    OptiesRecord o;
    LeesOpties(o);
    EXPECT_EQ(o.Controlevraag, 0);
    EXPECT_EQ(o.IEDynamischAanroepen, 1);
    EXPECT_EQ(o.OpslaanLaatste, 0);
    EXPECT_EQ(o.BackupBijRoteren, 0);
    EXPECT_EQ(o.FotoProgramma, "C:\\usr\\bin\\gimp caf\xE9");
}

TEST_F(OptiesStoreTest, StoredTextsReadAsTheirRoundedNumber) {
    struct Geval { const char* tekst; int waarde; };
    const Geval gevallen[] = {
        {"abc", 0}, {"", 0}, {"1", 1}, {" 0", 0}, {"2.5", 2}, {"3.5", 4}, {"0.6", 1},
        {"1abc", 1}, {"-1", -1}, {"99999", 32767}, {".", 0},
    };
    for (const Geval& g : gevallen) {
        SchrijfInstelling("Exit", "Question", g.tekst);
        OptiesRecord o;
        LeesOpties(o);
        EXPECT_EQ(o.Controlevraag, g.waarde) << "\"" << g.tekst << "\"";
    }
}

TEST_F(OptiesStoreTest, InstellingKeepsCommasAndWindows1252Text) {
    SchrijfInstelling("Recent", "LastDir", "C:\\foto's, zomer \x80");
    EXPECT_EQ(LeesInstelling("Recent", "LastDir", "x"), "C:\\foto's, zomer \x80");
    EXPECT_EQ(LeesInstelling("Recent", "Onbekend", "standaard"), "standaard");
}

}  // namespace
}  // namespace velmora::app
