// The file layer on a drive letter mapped to a temporary folder.
#include "platform/Bestanden.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "TestHulp.h"
#include "platform/Tekst.h"

namespace velmora::platform {
namespace {

using test::LeesHost;
using test::SchrijfHost;
using test::TijdelijkeStation;

// Each test gets its own T drive over a temporary folder. Files are mostly placed and read back on
// the host side through t.Host and reached through the drive form in between, so one side checks
// the other. The fault hook, the drive table and the current folder are set through free functions
// and outlive a test body, so whatever a test changes there it must undo itself.
class BestandenTest : public ::testing::Test {
protected:
    TijdelijkeStation t{'T'};
};

TEST_F(BestandenTest, ResolvesEveryComponentWithoutRegardToCase) {
    SchrijfHost(t.Host("Album/Zomer.vms"), "x");
    EXPECT_TRUE(Bestaat("T:\\album\\zomer.VMS"));
    EXPECT_TRUE(IsBestand("t:\\ALBUM\\Zomer.vms"));
    EXPECT_TRUE(IsMap("T:\\aLbUm"));
    // The host path carries the spelling found on disk, not the one asked for.
    EXPECT_EQ(*HostPad("T:\\album\\zomer.vms"), t.Host("Album/Zomer.vms"));
    // A new file lands beside the existing one, keeping the case it is created with.
    SchrijfAlles("T:\\album\\Zomer.log", "log");
    EXPECT_EQ(LeesHost(t.Host("Album/Zomer.log")), "log");
    // Forward slashes, "." and ".." are understood as on Windows.
    EXPECT_TRUE(Bestaat("T:/album/./sub/../zomer.vms"));
}

TEST_F(BestandenTest, PrefersTheExactNameOverACaseVariant) {
    // These are two files only on a host file system that tells case apart; elsewhere the second
    // write would replace the first.
    SchrijfHost(t.Host("a/IMG.jpg"), "upper");
    SchrijfHost(t.Host("a/img.jpg"), "lower");
    EXPECT_EQ(LeesAlles("T:\\a\\img.jpg"), "lower");
    EXPECT_EQ(LeesAlles("T:\\a\\IMG.jpg"), "upper");
    // "Img.jpg" equals neither name exactly, so the order decides: "I" (0x49) sorts before "i"
    // (0x69), which puts IMG.jpg first.
    EXPECT_EQ(LeesAlles("T:\\a\\Img.jpg"), "upper");  // first match in name order
}

// Names are UTF-8 as the host holds them, matched by Unicode case folding, in wildcards character
// by character: no byte-wise rule that breaks a letter of two bytes.
TEST_F(BestandenTest, FoldsUnicodeLettersInNames) {
    SchrijfHost(t.Host("Café/ë.txt"), "e");
    SchrijfHost(t.Host("Łódź/Dvořák.jpg"), "d");
    EXPECT_TRUE(Bestaat("T:\\CAFÉ\\Ë.TXT"));
    EXPECT_TRUE(Bestaat("T:\\łÓDŹ\\DVOŘÁK.JPG"));
    EXPECT_FALSE(Bestaat("T:\\Lodz\\Dvorak.jpg"));  // a letter and its accented form differ
    const auto namen = Lijst("T:\\café\\*.*");
    ASSERT_EQ(namen.size(), 1u);
    EXPECT_EQ(namen[0], "ë.txt");
    struct Geval {
        const char* patroon;
        std::size_t aantal;
    } patronen[] = {
        {"T:\\łódź\\dvo?ák.jpg", 1}, {"T:\\łódź\\DVO?ÁK.*", 1}, {"T:\\łódź\\dvo????k.jpg", 0},  // "?" is one character, not one byte
        {"T:\\łódź\\*Ř*", 1},        {"T:\\łódź\\*ř?k.JPG", 1},  {"T:\\łódź\\*r*", 0},
    };
    for (const auto& p : patronen) EXPECT_EQ(Lijst(p.patroon).size(), p.aantal) << p.patroon;
    SchrijfAlles("T:\\café\\né.txt", "new");
    EXPECT_EQ(LeesHost(t.Host("Café/né.txt")), "new");
}

TEST_F(BestandenTest, DriveRootsAndUnknownDrives) {
    EXPECT_TRUE(Bestaat("T:\\"));
    EXPECT_TRUE(IsMap("T:"));
    // The drive table can be filled from the environment, so Q is removed before it serves as the
    // unknown drive.
    WisStation('Q');
    EXPECT_FALSE(Bestaat("Q:\\x"));
    EXPECT_EQ(SoortStation("Q:\\"), StationSoort::Onbekend);
    EXPECT_NE(SoortStation("T:\\"), StationSoort::Onbekend);
    // Without a drive letter there is no host path: relative and server names give an empty
    // optional instead of an error.
    EXPECT_FALSE(HostPad("relatief\\pad").has_value());
    EXPECT_FALSE(HostPad("\\\\server\\share").has_value());
}

TEST_F(BestandenTest, ListsWithWildcardsSortedWithoutRegardToCase) {
    for (const char* naam : {"b.JPG", "A.jpg", "c.jpeg", "a_tn.jpg", "vm001.html", "vmovz.html", "index.html"})
        SchrijfHost(t.Host(std::string("m/") + naam), "");
    // A folder whose name fits "*.jpg" must stay out of the default listing, which holds files
    // only, and turn up when folders are asked for.
    std::filesystem::create_directory(t.Host("m/sub.jpg"));
    struct Geval {
        const char* patroon;
        std::vector<std::string> namen;
    };
    const Geval gevallen[] = {
        {"T:\\m\\*.jpg", {"A.jpg", "a_tn.jpg", "b.JPG"}},
        {"T:\\m\\vm*.html", {"vm001.html", "vmovz.html"}},
        {"T:\\m\\vm?0?.html", {"vm001.html"}},
        {"T:\\m\\?.jpg", {"A.jpg", "b.JPG"}},
        {"T:\\m\\*.*", {"A.jpg", "a_tn.jpg", "b.JPG", "c.jpeg", "index.html", "vm001.html", "vmovz.html"}},
        {"T:\\m\\index.*", {"index.html"}},
        {"T:\\bestaatniet\\*.*", {}},
    };
    // In "vm?0?.html" the name vm001 fits as 0, 0, 1, while vmovz fails because its second
    // character after "vm" is v and not 0. A folder that does not exist gives an empty list, not
    // an error.
    for (const auto& g : gevallen) EXPECT_EQ(Lijst(g.patroon), g.namen) << g.patroon;
    EXPECT_EQ(Lijst("T:\\m\\*.*", Soort::Mappen), std::vector<std::string>{"sub.jpg"});
}

TEST_F(BestandenTest, LengthTimesAndReadOnly) {
    SchrijfHost(t.Host("f.bin"), std::string(1234, 'x'));
    EXPECT_EQ(Lengte("T:\\F.BIN"), 1234);
    BestandsTijden tijden = LeesTijden("T:\\f.bin");
    // ZetTijden takes the whole record, so the current times are read first and only two fields
    // are changed. Going through VanLokaal and back through NaarLokaal keeps the expected values
    // independent of the host's time zone.
    tijden.gewijzigd = VanLokaal({2010, 7, 14, 9, 5, 1});
    tijden.geopend = VanLokaal({2011, 1, 2, 3, 4, 5});
    ZetTijden("T:\\f.bin", tijden);
    const BestandsTijden terug = LeesTijden("T:\\f.bin");
    EXPECT_EQ(NaarLokaal(terug.gewijzigd), (DatumTijd{2010, 7, 14, 9, 5, 1}));
    EXPECT_EQ(NaarLokaal(terug.geopend), (DatumTijd{2011, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(IsAlleenLezen("T:\\f.bin"));
    ZetAlleenLezen("T:\\f.bin", true);
    EXPECT_TRUE(IsAlleenLezen("T:\\f.bin"));
    // A read-only file is not replaced, even by a user whom the host would let write.
    EXPECT_THROW(SchrijfAlles("T:\\f.bin", "nieuw"), VbFout);
    // The old length shows that the refused write failed before it touched the contents.
    EXPECT_EQ(LeesHost(t.Host("f.bin")).size(), 1234u);
    EXPECT_THROW(Verwijder("T:\\f.bin"), VbFout);
    EXPECT_TRUE(Bestaat("T:\\f.bin"));
    ZetAlleenLezen("T:\\f.bin", false);
    EXPECT_FALSE(IsAlleenLezen("T:\\f.bin"));
}

TEST_F(BestandenTest, MissingThingsRaiseNumberedErrors) {
    // The expected number depends on what is missing. The root of T exists, so T:\geen.jpg is a
    // file not found; T:\geen\a.txt lacks its folder, so it is a path not found, and an unknown
    // drive counts as that too.
    struct Geval {
        const char* naam;
        std::function<void()> doe;
        long nummer;
    };
    const Geval gevallen[] = {
        {"length of missing file", [] { Lengte("T:\\geen.jpg"); }, FoutBestandNietGevonden},
        {"read missing file", [] { LeesAlles("T:\\geen.jpg"); }, FoutBestandNietGevonden},
        {"write into missing folder", [] { SchrijfAlles("T:\\geen\\a.txt", "x"); }, FoutPadNietGevonden},
        {"delete missing file", [] { Verwijder("T:\\geen.jpg"); }, FoutBestandNietGevonden},
        {"folder in missing folder", [] { MaakMap("T:\\geen\\sub"); }, FoutPadNietGevonden},
        {"unknown drive", [] { LeesAlles("Q:\\a.txt"); }, FoutPadNietGevonden},
        {"copy missing file", [] { Kopieer("T:\\geen.jpg", "T:\\b.jpg"); }, FoutBestandNietGevonden},
    };
    // The lambdas run only inside the loop, so removing Q here, after the table is built, is early
    // enough.
    WisStation('Q');
    for (const auto& g : gevallen) {
        try {
            g.doe();
            // ADD_FAILURE records the failure and goes on, so one case without an error does not
            // hide the cases after it.
            ADD_FAILURE() << g.naam << ": no error";
        } catch (const VbFout& f) {
            EXPECT_EQ(f.Nummer(), g.nummer) << g.naam;
            EXPECT_FALSE(f.Beschrijving().empty()) << g.naam;
        }
    }
}

TEST_F(BestandenTest, CopyKeepsWriteTimeAndHonoursNoOverwrite) {
    SchrijfHost(t.Host("bron.jpg"), "foto");
    auto tijden = LeesTijden("T:\\bron.jpg");
    // A fixed moment in the past cannot be mistaken for the time at which the copy itself was
    // made.
    tijden.gewijzigd = VanLokaal({2020, 2, 29, 12, 0, 0});
    ZetTijden("T:\\bron.jpg", tijden);
    Kopieer("T:\\BRON.jpg", "T:\\kopie.jpg");
    EXPECT_EQ(LeesHost(t.Host("kopie.jpg")), "foto");
    EXPECT_EQ(NaarLokaal(LeesTijden("T:\\kopie.jpg").gewijzigd), (DatumTijd{2020, 2, 29, 12, 0, 0}));
    SchrijfHost(t.Host("kopie.jpg"), "anders");
    // The third argument forbids replacing. The target was given other contents just before, so a
    // copy that went ahead anyway would show.
    EXPECT_THROW(Kopieer("T:\\bron.jpg", "T:\\kopie.jpg", false), VbFout);
    EXPECT_EQ(LeesHost(t.Host("kopie.jpg")), "anders");
}

TEST_F(BestandenTest, CopyReplacesALargerTargetWholeAndAFailedCopyLeavesItAsItWas) {
    // Larger than one pass of the copy loop, and a target longer than the source.
    std::string groot(3 * 1024 * 1024 + 17, '\0');
    // Each byte follows from its offset, so lost or shifted data shows: offset 1 gives 7919 >> 3 =
    // 989, stored as 0xDD.
    for (std::size_t i = 0; i < groot.size(); ++i) groot[i] = static_cast<char>((i * 7919) >> 3);
    SchrijfHost(t.Host("bron.jpg"), groot);
    // One MiB longer than the source, less 17 bytes, so a target that is overwritten but not cut
    // off would keep a tail of x.
    SchrijfHost(t.Host("doel.jpg"), std::string(4 * 1024 * 1024, 'x'));
    Kopieer("T:\\bron.jpg", "T:\\doel.jpg");
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes of binary data.
    EXPECT_TRUE(LeesHost(t.Host("doel.jpg")) == groot);

    SchrijfHost(t.Host("doel.jpg"), "oud");
    // Only the step that handles file times fails. The old target must survive that, so it may not
    // be replaced before the times are dealt with.
    ZetFoutHaak([](Operatie op, const std::string&) -> std::optional<long> {
        return op == Operatie::Tijden ? std::optional<long>(FoutApparaatIO) : std::nullopt;
    });
    EXPECT_THROW(Kopieer("T:\\bron.jpg", "T:\\doel.jpg"), VbFout);
    ZetFoutHaak({});
    EXPECT_EQ(LeesHost(t.Host("doel.jpg")), "oud");
    // Counted on the host itself: just bron.jpg and doel.jpg remain, so the failed copy left no
    // half-made file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.Host()), std::filesystem::directory_iterator()), 2);
}

TEST_F(BestandenTest, RenameChangesCaseButRefusesAnotherFile) {
    SchrijfHost(t.Host("IMG_001.JPG"), "1");
    SchrijfHost(t.Host("b.jpg"), "2");
    // Looked up without regard to case, the new name finds the very file being renamed. That must
    // not count as a target that already exists.
    Hernoem("T:\\IMG_001.JPG", "T:\\img_001.jpg");
    EXPECT_EQ(Lijst("T:\\*.jpg"), (std::vector<std::string>{"b.jpg", "img_001.jpg"}));
    try {
        // B.JPG resolves to b.jpg, a different file, so here the match is a real collision.
        Hernoem("T:\\img_001.jpg", "T:\\B.JPG");
        ADD_FAILURE() << "rename over another file";
    } catch (const VbFout& f) {
        EXPECT_EQ(f.Nummer(), FoutBestaatAl);
    }
    EXPECT_EQ(LeesHost(t.Host("b.jpg")), "2");
}

TEST_F(BestandenTest, DeleteByPatternAndFolders) {
    for (const char* naam : {"vm001.html", "VM002.HTML", "vmovz.html", "index.html", "vm.css"})
        SchrijfHost(t.Host(std::string("g/") + naam), "");
    // The pattern also takes VM002.HTML, since case is ignored. vm.css stays because of its
    // extension, index.html because of its start.
    VerwijderPatroon("T:\\g\\vm*.html");
    EXPECT_EQ(Lijst("T:\\g\\*.*"), (std::vector<std::string>{"index.html", "vm.css"}));
    VerwijderPatroon("T:\\g\\*.gif");  // nothing matches: nothing happens
    MaakMap("T:\\g\\Backup");
    EXPECT_TRUE(IsMap("T:\\G\\BACKUP"));
    // The name differs from Backup only in case, so it counts as the same folder.
    EXPECT_THROW(MaakMap("T:\\g\\backup"), VbFout);
    VerwijderMap("T:\\g\\backup");
    EXPECT_FALSE(Bestaat("T:\\g\\Backup"));
}

TEST_F(BestandenTest, FaultSeamFailsAWriteAndKeepsThePreviousFile) {
    SchrijfAlles("T:\\zomer.vms", "oud");
    ZetFoutHaak([](Operatie op, const std::string& pad) -> std::optional<long> {
        // A number returned here becomes the error of that operation; an empty optional lets it go
        // ahead. The hook sees each path, which limits the fault to one file.
        if (op == Operatie::Schrijf && pad.find("zomer") != std::string::npos) return FoutSchijfVol;
        return std::nullopt;
    });
    try {
        SchrijfAlles("T:\\zomer.vms", "nieuw");
        ADD_FAILURE() << "no error";
    } catch (const VbFout& f) {
        EXPECT_EQ(f.Nummer(), FoutSchijfVol);
        // The hook supplies only a number, so the text must come from the layer itself.
        EXPECT_EQ(f.Beschrijving(), "Schijf vol");
    }
    EXPECT_EQ(LeesAlles("T:\\zomer.vms"), "oud");
    SchrijfAlles("T:\\ander.txt", "ok");  // other paths are untouched by the hook
    ZetFoutHaak({});
    SchrijfAlles("T:\\zomer.vms", "nieuw");
    EXPECT_EQ(LeesAlles("T:\\zomer.vms"), "nieuw");
    // No temporary files are left behind.
    EXPECT_EQ(Lijst("T:\\*.*"), (std::vector<std::string>{"ander.txt", "zomer.vms"}));
}

TEST_F(BestandenTest, PiecewiseReadingAndTheLogFile) {
    SchrijfHost(t.Host("d.bin"), "0123456789");
    InvoerBestand in("T:\\D.bin");
    EXPECT_EQ(in.Lengte(), 10);
    char buf[8] = {};
    // Reading starts at offset 7 of 10 bytes, so 3 of the 8 requested arrive. A short read at the
    // end is reported by the count, not as an error.
    EXPECT_EQ(in.Lees(7, buf, sizeof buf), 3u);
    EXPECT_EQ(std::string(buf, 3), "789");
    EXPECT_EQ(LeesDeel("T:\\d.bin", 2, 3), "234");
    {
        // The inner block destroys the writer, so the file is closed before the host reads it.
        UitvoerBestand uit("T:\\a.log");
        uit.Schrijf("een\r\n");
        uit.Schrijf("twee\r\n");
    }
    EXPECT_EQ(LeesHost(t.Host("a.log")), "een\r\ntwee\r\n");
    { UitvoerBestand opnieuw("T:\\A.LOG"); }
    // Opening alone empties the log, and A.LOG reaches the existing a.log instead of making a
    // second file.
    EXPECT_EQ(LeesHost(t.Host("a.log")), "");
}

TEST(Stations, NativePathsBecomeDriveFormThroughTheLongestDrive) {
    TijdelijkeStation t{'T'};
    // Both C, mapped to /, and T contain this path; T wins because its folder is the longer match.
    EXPECT_EQ(NaarWindowsPad(t.Host("album/zomer.vms")), "T:\\album\\zomer.vms");
    EXPECT_EQ(NaarWindowsPad("/home/anna"), "C:\\home\\anna");
    EXPECT_EQ(NaarWindowsPad("/"), "C:\\");
    EXPECT_EQ(PadVanOpdrachtregel("\"" + t.Host("a b.vms") + "\""), "T:\\a b.vms");
    EXPECT_EQ(PadVanOpdrachtregel("d:\\fotos\\x.vms"), "d:\\fotos\\x.vms");
    EXPECT_EQ(PadVanOpdrachtregel(t.Host("café.vms")), "T:\\café.vms");
    // A relative name on a command line is taken from the current folder.
    const std::string voor = HuidigeMap();
    ZetHuidigeMap("T:\\");
    EXPECT_EQ(PadVanOpdrachtregel("album/zomer.vms"), "T:\\album\\zomer.vms");
    // Put back before t goes out of scope, so the current folder does not stay on a drive that is
    // gone.
    ZetHuidigeMap(voor);
}

// What a person reads and what a person types, both ways over one table: the drive form the core
// keeps, the native path shown and typed back (UTF-8, as the core's texts).
TEST(Stations, APersonReadsAndTypesNativePaths) {
    TijdelijkeStation t{'T'};
    // Only Album exists on disk. The other names in the table are converted as they are spelled,
    // without a file behind them.
    std::filesystem::create_directories(t.Host("Album"));
    struct Rij {
        std::string station, natief;
    };
    const std::vector<Rij> tabel = {
        {"C:\\", "/"},
        {"T:\\", t.Host() + "/"},
        {"C:\\home\\anna\\velmora-bestaat-niet", "/home/anna/velmora-bestaat-niet"},
        {"T:\\Album\\zomer 2026\\Foto's van Anna.vms", t.Host("Album/zomer 2026/Foto's van Anna.vms")},
        {"T:\\Café\\Crète", t.Host("Café/Crète")},
        {"T:\\Łódź\\海 😀", t.Host("Łódź/海 😀")},
        {"T:\\Rock & Roll\\a.jpg", t.Host("Rock & Roll/a.jpg")},
        {"T:\\Album\\", t.Host("Album/")},
    };
    for (const auto& [station, natief] : tabel) {
        EXPECT_EQ(PadVoorMens(station), natief) << station;
        EXPECT_EQ(PadVanMens(natief), station) << natief;
        EXPECT_EQ(PadVanMens(PadVoorMens(station)), station) << station;
    }
    // An existing component is shown as it is spelled on disk, so that it works in a terminal.
    EXPECT_EQ(PadVoorMens("t:\\ALBUM\\x.jpg"), t.Host("Album/x.jpg"));
    // A native path below a mapped folder takes that drive, as the longest match.
    EXPECT_EQ(PadVanMens(t.Host("Album")), "T:\\Album");
    // A drive the table does not know, a relative or drive-relative name: left to the core as they are.
    for (const std::string zo : {"Q:\\album", "foto", "\\foto", "..", ""}) {
        EXPECT_EQ(PadVoorMens(zo), zo);
        EXPECT_EQ(PadVanMens(zo), zo);
    }
    // What a paste brings along: blanks, a line end, quotes around it; "~" is the home folder.
    const char* thuis = std::getenv("HOME");
    // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
    const std::string vorigThuis = thuis ? thuis : "";
    // The home folder is placed below T, so "~" comes out as T:\anna whatever account runs the
    // test.
    setenv("HOME", t.Host("anna").c_str(), 1);
    const std::vector<std::pair<std::string, std::string>> getypt = {
        {"  " + t.Host("Album") + " \n", "T:\\Album"},
        {"\"" + t.Host("Album/zomer 2026") + "\"\r\n", "T:\\Album\\zomer 2026"},
        {"'" + t.Host("Rock & Roll") + "'", "T:\\Rock & Roll"},
        {"~", "T:\\anna"},
        {"~/Foto's/Kreta", "T:\\anna\\Foto's\\Kreta"},
        {" d:\\fotos\\ ", "d:\\fotos\\"},
    };
    for (const auto& [tekst, station] : getypt) EXPECT_EQ(PadVanMens(tekst), station) << tekst;
    setenv("HOME", vorigThuis.c_str(), 1);
}

// Outside every mapped folder (no C: -> /) a native path has no drive form and stays native.
TEST(Stations, APathOutsideEveryDriveStaysNative) {
    TijdelijkeStation t{'T'};
    WisStation('C');
    EXPECT_EQ(PadVanMens("/velmora-elders/café"), "/velmora-elders/café");
    EXPECT_EQ(PadVoorMens("/velmora-elders/café"), "/velmora-elders/café");
    EXPECT_EQ(PadVoorMens("C:\\x"), "C:\\x");
    EXPECT_EQ(PadVanMens(t.Host("a")), "T:\\a");
    // Brings back C on /, which other tests rely on when they convert paths such as /home/anna.
    HerstelStations();
}

TEST(Stations, ComeFromTheEnvironment) {
    // The entry for x shows a lower-case letter accepted and a closing slash dropped. "bad" has no
    // "=" and "=/y" no letter; both are skipped without spoiling the entries around them.
    setenv("VELMORA_STATIONS", "D=/media/usb;x=/tmp/velmora-x/;bad;=/y", 1);
    // The variable takes effect when the table is rebuilt, so it has to be set before this call.
    HerstelStations();
    EXPECT_EQ(StationMap('D'), "/media/usb");
    EXPECT_EQ(StationMap('X'), "/tmp/velmora-x");
    EXPECT_EQ(StationMap('C'), "/");
    unsetenv("VELMORA_STATIONS");
    HerstelStations();
    // Rebuilding replaces the table instead of adding to it, so D disappears along with the
    // variable. C is there without being named in it.
    EXPECT_FALSE(StationMap('D').has_value());
}

TEST(Stations, CurrentFolderAndTemporaryFolderInDriveForm) {
    TijdelijkeStation t{'T'};
    const std::string voor = HuidigeMap();
    ZetHuidigeMap("T:\\");
    EXPECT_EQ(HuidigeMap(), "T:\\");
    ZetHuidigeMap(voor);
    setenv("TMP", t.Host().c_str(), 1);
    // A variable that holds a native path comes back in drive form; one that is not set gives an
    // empty text.
    EXPECT_EQ(Omgeving("TMP"), "T:\\");
    unsetenv("TMP");
    EXPECT_EQ(Omgeving("VELMORA_BESTAAT_NIET"), "");
}

}  // namespace
}  // namespace velmora::platform
