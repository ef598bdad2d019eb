// velmora-genereer as a program: usage, exit codes 0/1/2, the UTF-8 echo of the log.
#ifdef VELMORA_CLI

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "TestHulp.h"
#include "imaging/Codec.h"
#include "platform/Tekst.h"

extern char** environ;

namespace velmora {
namespace {

struct Uitkomst {
    int code = -1;
    std::string uit, fout;
};

// Runs the command line with the arguments and these environment variables changed (an empty value
// removes the variable); stdout and stderr go to files in `map`.
Uitkomst Draai(const std::vector<std::string>& args, const std::map<std::string, std::string>& omgeving,
               const std::string& map) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string regel = *e;
        const std::string naam = regel.substr(0, regel.find('='));
        if (omgeving.count(naam) == 0 && naam != "VELMORA_STATIONS" && naam != "VELMORA_PROGRAMMAMAP") env.push_back(regel);
    }
    for (const auto& [naam, waarde] : omgeving)
        if (!waarde.empty()) env.push_back(naam + "=" + waarde);
    std::vector<char*> envp, argv;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> alle = {VELMORA_CLI};
    alle.insert(alle.end(), args.begin(), args.end());
    for (auto& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string uitPad = map + "/stdout.txt", foutPad = map + "/stderr.txt";
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, 1, uitPad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acties, 2, foutPad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    Uitkomst u;
    if (posix_spawn(&pid, VELMORA_CLI, &acties, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        u.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&acties);
    u.uit = test::LeesHost(uitPad);
    u.fout = test::LeesHost(foutPad);
    return u;
}

std::vector<std::string> Splits(const std::string& tekst, const std::string& einde) {
    std::vector<std::string> uit;
    std::size_t van = 0, p;
    while ((p = tekst.find(einde, van)) != std::string::npos) {
        uit.push_back(tekst.substr(van, p - van));
        van = p + einde.size();
    }
    if (van < tekst.size()) uit.push_back(tekst.substr(van));
    return uit;
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A program folder with the test template set and an album in a folder with an accent.
        std::filesystem::create_directories(Host("prog/Sjabloon/Test"));
        std::filesystem::copy(std::string(VELMORA_TESTDATA) + "/sjablonen/Test", Host("prog/Sjabloon/Test"),
                              std::filesystem::copy_options::recursive);
        imaging::Beeld beeld(16, 12);
        const std::string jpeg = imaging::Codeer(beeld, 80);
        test::SchrijfHost(Host(album + "/img_001.jpg"), jpeg);
        test::SchrijfHost(Host(album + "/img_002.jpg"), jpeg);
        SchrijfScript("Test");
    }

    void SchrijfScript(const std::string& sjabloon) {
        test::SchrijfHost(Host(album + "/zomer.vms"),
                          "[Algemeen]\r\nUitvoerDir=T:\\Zomer \xE9\r\nTitel=Zomer\r\nThumbnails=0\r\nAantalFotos=2\r\n"
                          "[Foto001]\r\nFoto=img_001.jpg\r\nBijschrift=Strand\r\n"
                          "[Foto002]\r\nFoto=img_002.jpg\r\nBijschrift=Caf\xE9\r\n"
                          "[Instellingen]\r\nSjabloon=" + sjabloon + "\r\n");
    }

    std::string Host(const std::string& relatief = "") const { return station_.Host(relatief); }
    std::map<std::string, std::string> Stations() const { return {{"VELMORA_STATIONS", "T=" + Host()}}; }
    Uitkomst Draai(const std::vector<std::string>& args, std::map<std::string, std::string> omgeving = {}) const {
        if (omgeving.empty()) omgeving = Stations();
        return velmora::Draai(args, omgeving, Host());
    }

    test::TijdelijkeStation station_{'T'};
    const std::string album = "Zomer \xC3\xA9";  // UTF-8 on the host
    std::string ScriptPad() const { return Host(album + "/zomer.vms"); }
};

TEST_F(CliTest, Hulp) {
    const Uitkomst u = Draai({"--help"});
    EXPECT_EQ(u.code, 0);
    for (const char* deel : {"velmora-genereer [--programmamap MAP] SCRIPT", "VELMORA_STATIONS",
                             "D=/media/usb;T=/tmp/test", "VELMORA_PROGRAMMAMAP", "C:\\home\\anna"})
        EXPECT_NE(u.uit.find(deel), std::string::npos) << deel;
}

TEST_F(CliTest, VerkeerdGebruik) {
    const std::vector<std::vector<std::string>> gevallen = {
        {},
        {"--onbekend", ScriptPad()},
        {ScriptPad(), ScriptPad()},
        {"--programmamap"},
        {"--programmamap", Host("bestaat-niet"), ScriptPad()},
    };
    for (const auto& args : gevallen) {
        const Uitkomst u = Draai(args);
        EXPECT_EQ(u.code, 2) << (args.empty() ? "" : args[0]);
        EXPECT_TRUE(u.uit.empty());
        EXPECT_NE(u.fout.find("velmora-genereer: "), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(Host(album + "/zomer.log")));
}

TEST_F(CliTest, OnbekendScript) {
    const Uitkomst u = Draai({"--programmamap", Host("prog"), Host("weg/album.vms")});
    EXPECT_EQ(u.code, 2);
    EXPECT_TRUE(u.uit.empty());
    EXPECT_NE(u.fout.find("script " + Host("weg/album.vms") + " niet gevonden"), std::string::npos) << u.fout;
    EXPECT_FALSE(std::filesystem::exists(Host("weg")));
}

TEST_F(CliTest, GeslaagdeRunToontHetLogInUtf8) {
    const Uitkomst u = Draai({"--programmamap", Host("prog"), ScriptPad()});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    EXPECT_TRUE(u.fout.empty()) << u.fout;
    const std::vector<std::string> uit = Splits(u.uit, "\n");
    ASSERT_GE(uit.size(), 3u);
    EXPECT_EQ(uit[1], "Inlezen script T:\\Zomer \xC3\xA9\\zomer.vms...");
    EXPECT_EQ(uit.back(), "Normaal einde.");
    // Every line of the log (Windows-1252) is echoed, in order, as UTF-8.
    const std::string log = test::LeesHost(Host(album + "/zomer.log"));
    EXPECT_NE(log.find("Inlezen script T:\\Zomer \xE9\\zomer.vms..."), std::string::npos);
    std::vector<std::string> logRegels = Splits(log, "\r\n");
    for (auto& r : logRegels) r = platform::Cp1252NaarUtf8(r);
    EXPECT_EQ(uit, logRegels);
    EXPECT_TRUE(std::filesystem::exists(Host(album + "/vm002.html")));
}

TEST_F(CliTest, MislukteRunGeeftEen) {
    SchrijfScript("Ontbreekt");
    const Uitkomst u = Draai({"--programmamap", Host("prog"), ScriptPad()});
    EXPECT_EQ(u.code, 1);
    const std::vector<std::string> uit = Splits(u.uit, "\n");
    ASSERT_FALSE(uit.empty());
    EXPECT_EQ(uit.back(), "Abnormaal einde.");
    EXPECT_FALSE(std::filesystem::exists(Host(album + "/index.html")));
}

TEST_F(CliTest, ProgrammamapUitOmgevingEnScriptInStationsvorm) {
    auto omgeving = Stations();
    omgeving["VELMORA_PROGRAMMAMAP"] = Host("prog");
    const Uitkomst u = Draai({"T:\\Zomer \xC3\xA9\\zomer.vms"}, omgeving);
    EXPECT_EQ(u.code, 0) << u.uit << u.fout;
    EXPECT_NE(u.uit.find("Inlezen sjabloon T:\\prog\\Sjabloon\\Test\\vmtitel.html..."), std::string::npos) << u.uit;
}

// A script as a Linux editor writes it (line feeds, UTF-8) generates what it says: its accented
// caption, its accented photo name; the only hint is the character Windows-1252 lacks.
TEST_F(CliTest, ScriptFromALinuxEditorInUtf8) {
    test::SchrijfHost(Host(album + "/\xC3\xA9\xC3\xA9n.jpg"), test::LeesHost(Host(album + "/img_001.jpg")));  // één.jpg
    test::SchrijfHost(ScriptPad(),
                      "[Algemeen]\nUitvoerDir=T:\\Zomer \xC3\xA9\nTitel=Caf\xC3\xA9 \xE2\x86\x92 zee\nThumbnails=0\n"
                      "AantalFotos=2\n[Foto001]\nFoto=\xC3\xA9\xC3\xA9n.jpg\nBijschrift=Caf\xC3\xA9\n"
                      "[Foto002]\nFoto=img_002.jpg\nBijschrift=Zee\n[Instellingen]\nSjabloon=Test\n");
    const Uitkomst u = Draai({"--programmamap", Host("prog"), ScriptPad()});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    EXPECT_EQ(Splits(u.fout, "\n"),
              std::vector<std::string>{"velmora-genereer: let op: T:\\Zomer \xC3\xA9\\zomer.vms is als UTF-8 gelezen; tekens "
                                       "die Windows-1252 niet kent, zijn \"?\" geworden in regel 3."});
    const std::string pagina = test::LeesHost(Host(album + "/vm001.html"));
    EXPECT_NE(pagina.find("src=\"\xE9\xE9n.jpg\" width=\"16\" height=\"12\""), std::string::npos) << pagina;
    EXPECT_NE(pagina.find("Caf&eacute;"), std::string::npos);
    EXPECT_NE(test::LeesHost(Host(album + "/index.html")).find("Caf&eacute; ? zee"), std::string::npos);
}

// Before the run the command line says what the run will skip or break; the run and its log stay
// as they are, and so does the exit status.
TEST_F(CliTest, HintsBeforeTheRun) {
    std::filesystem::rename(Host(album + "/img_002.jpg"), Host(album + "/IMG_002.JPG"));
    test::SchrijfHost(Host(album + "/kapot.jpg"), "geen jpeg");
    test::SchrijfHost(ScriptPad(),
                      "[Algemeen]\r\nUitvoerDir=T:\\Zomer \xE9\r\nTitel=Zomer\r\nThumbnails=0\r\nAantalFotos=7\r\n"
                      "[Foto001]\r\nFoto=img_001.jpg\r\n[Foto002]\r\nFoto=img_002.jpg\r\n"
                      "[Foto003]\r\nFoto=IMG_003.JPG\r\n[Foto004]\r\nFoto=strand.jpeg\r\n"
                      "[Foto005]\r\nFoto=..\\geheim.jpg\r\n[Foto006]\r\nFoto=kapot.jpg\r\n[Foto007]\r\nFoto=weg.jpg\r\n"
                      "[Instellingen]\r\nSjabloon=Test\r\n");
    const Uitkomst u = Draai({"--programmamap", Host("prog"), ScriptPad()});
    EXPECT_EQ(u.code, 0) << u.uit << u.fout;
    const std::string p = "velmora-genereer: let op: ";
    EXPECT_EQ(Splits(u.fout, "\n"),
              (std::vector<std::string>{
                  p + "Foto002: img_002.jpg heet in de uitvoermap IMG_002.JPG; de pagina's verwijzen naar img_002.jpg, "
                      "dat een webserver met hoofdlettergevoelige namen niet vindt.",
                  p + "Foto003: 'IMG_003.JPG' is geen fotonaam (een bestandsnaam zonder map, in kleine letters, op .jpg) "
                      "en wordt overgeslagen.",
                  p + "Foto004: 'strand.jpeg' is geen fotonaam (een bestandsnaam zonder map, in kleine letters, op .jpg) "
                      "en wordt overgeslagen.",
                  p + "Foto005: '..\\geheim.jpg' is geen fotonaam (een bestandsnaam zonder map, in kleine letters, op .jpg) "
                      "en wordt overgeslagen.",
                  p + "Foto006: kapot.jpg is geen leesbare JPEG.",
                  p + "Foto007: weg.jpg staat niet in de uitvoermap T:\\Zomer \xC3\xA9\\; de pagina toont er geen foto.",
              }));
    // The log holds none of it.
    EXPECT_EQ(test::LeesHost(Host(album + "/zomer.log")).find("let op"), std::string::npos);

    // A missing output folder and a missing template set, each named.
    test::SchrijfHost(ScriptPad(),
                      "[Algemeen]\r\nUitvoerDir=T:\\Nergens\r\nAantalFotos=0\r\n[Instellingen]\r\nSjabloon=Ontbreekt\r\n");
    const Uitkomst m = Draai({"--programmamap", Host("prog"), ScriptPad()});
    EXPECT_EQ(m.code, 1);
    EXPECT_EQ(Splits(m.fout, "\n"),
              (std::vector<std::string>{p + "De uitvoermap T:\\Nergens bestaat niet.",
                                        p + "Het sjabloon 'Ontbreekt' bestaat niet onder T:\\prog\\Sjabloon\\; aanwezig: Test."}));
}

}  // namespace
}  // namespace velmora

#endif  // VELMORA_CLI
