// Tests of the photo editor search: the classic folders of the fixed disks, then gimp, krita and
// pinta on the PATH, nothing when external editing is off.
#include "app/Fotoprogramma.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Publics.h"
#include "platform/Bestanden.h"

namespace velmora::app {
namespace {

namespace fs = std::filesystem;

class FotoprogrammaTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string sjabloon = (fs::temp_directory_path() / "velmora-fp-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(sjabloon.data()));
        map_ = sjabloon;
        fs::create_directories(map_ / "bin");
        fs::create_directories(map_ / "schijf");
        oudPad_ = platform::Omgeving("PATH");
        setenv("PATH", ("relatief:" + (map_ / "bin").string() + ":/bestaat/niet").c_str(), 1);
        ResetPublics();
        // Drive C: is an empty fixed disk unless a test puts something on it.
        platform::ZetStation('C', (map_ / "schijf").string());
        platform::ZetStation('P', (map_ / "bin").string());
    }
    void TearDown() override {
        setenv("PATH", oudPad_.c_str(), 1);
        platform::HerstelStations();
        ResetPublics();
        std::error_code ec;
        fs::remove_all(map_, ec);
    }
    void Programma(const fs::path& pad, bool uitvoerbaar = true) {
        fs::create_directories(pad.parent_path());
        std::ofstream(pad) << "#!/bin/sh\n";
        fs::permissions(pad, uitvoerbaar ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    }
    bool SchijfIsVast() const { return platform::SoortStation("C:\\") == platform::StationSoort::Vast; }
    fs::path map_;
    std::string oudPad_;
};

TEST_F(FotoprogrammaTest, EditorsOnThePathInTheirOrder) {
    EXPECT_EQ(ZoekFotoprogramma(), "");
    Programma(map_ / "bin" / "gimp", false);  // not executable: not a program
    Programma(map_ / "bin" / "pinta");
    EXPECT_EQ(ZoekFotoprogramma(), platform::NaarWindowsPad((map_ / "bin" / "pinta").string()));
    Programma(map_ / "bin" / "krita");
    EXPECT_EQ(ZoekFotoprogramma(), platform::NaarWindowsPad((map_ / "bin" / "krita").string()));
    fs::remove(map_ / "bin" / "gimp");
    Programma(map_ / "bin" / "gimp");
    const std::string gimp = ZoekFotoprogramma();
    EXPECT_EQ(gimp, platform::NaarWindowsPad((map_ / "bin" / "gimp").string()));
    // Drive form, back to the same file.
    EXPECT_EQ(gimp, "P:\\gimp");
    EXPECT_EQ(platform::HostPad(gimp), (map_ / "bin" / "gimp").string());
    // A program that no drive reaches cannot be named in drive form.
    platform::WisStation('P');
    EXPECT_EQ(ZoekFotoprogramma(), "");
}

TEST_F(FotoprogrammaTest, NothingWhenExternalEditingIsOff) {
    Programma(map_ / "bin" / "gimp");
    Publics().ExternBewerken = false;
    EXPECT_EQ(ZoekFotoprogramma(), "");
}

TEST_F(FotoprogrammaTest, ClassicFoldersOfAFixedDiskComeFirst) {
    if (!SchijfIsVast()) GTEST_SKIP() << "the temporary folder is not on a fixed disk";
    Programma(map_ / "bin" / "gimp");
    const fs::path schijf = map_ / "schijf";
    Programma(schijf / "Paint Shop Pro 5" / "Psp.exe");
    EXPECT_EQ(ZoekFotoprogramma(), "C:\\Paint Shop Pro 5\\Psp.exe");
    // The first folder matching the pattern, and "Program Files\PSP*" before "Paint Shop *".
    Programma(schijf / "Program Files" / "PSP8" / "Psp.exe");
    EXPECT_EQ(ZoekFotoprogramma(), "C:\\Program Files\\PSP8\\Psp.exe");
    fs::create_directories(schijf / "Program Files" / "Paint Shop Pro 6");  // empty: no program
    Programma(schijf / "Program Files" / "Paint Shop Pro 7" / "Psp.exe");
    EXPECT_EQ(ZoekFotoprogramma(), "C:\\Program Files\\PSP8\\Psp.exe");
    fs::remove_all(schijf / "Program Files" / "Paint Shop Pro 6");
    EXPECT_EQ(ZoekFotoprogramma(), "C:\\Program Files\\Paint Shop Pro 7\\Psp.exe");
    // In a folder PhotoEd.exe comes before Psp.exe; "Windows" before every other folder.
    Programma(schijf / "Windows" / "Psp.exe");
    EXPECT_EQ(ZoekFotoprogramma(), "C:\\Windows\\Psp.exe");
    Programma(schijf / "Windows" / "PhotoEd.exe");
    EXPECT_EQ(ZoekFotoprogramma(), "C:\\Windows\\PhotoEd.exe");
}

TEST_F(FotoprogrammaTest, OnlyFixedDisksCToGAreSearched) {
    platform::WisStation('C');
    Programma(map_ / "schijf" / "Windows" / "PhotoEd.exe");
    platform::ZetStation('H', (map_ / "schijf").string());  // beyond G
    EXPECT_EQ(ZoekFotoprogramma(), "");
    platform::WisStation('H');
    platform::ZetStation('D', (map_ / "schijf").string());
    if (platform::SoortStation("D:\\") == platform::StationSoort::Vast) {
        EXPECT_EQ(ZoekFotoprogramma(), "D:\\Windows\\PhotoEd.exe");
    }
    // A RAM disk is no fixed disk.
    const fs::path ram = fs::path("/dev/shm") / ("velmora-fp-" + std::to_string(getpid()));
    if (!fs::is_directory("/dev/shm")) GTEST_SKIP() << "no /dev/shm";
    Programma(ram / "Windows" / "PhotoEd.exe");
    platform::ZetStation('D', ram.string());
    const bool ramschijf = platform::SoortStation("D:\\") == platform::StationSoort::RamSchijf;
    const std::string gevonden = ZoekFotoprogramma();
    fs::remove_all(ram);
    if (!ramschijf) GTEST_SKIP() << "/dev/shm is no RAM disk here";
    EXPECT_EQ(gevonden, "");
}

}  // namespace
}  // namespace velmora::app
