// velmora-genereer as a program: usage, exit codes 0/1/2, the UTF-8 echo of the log.
#ifdef VELMORA_CLI

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "TestHulp.h"
#include "imaging/Codec.h"
#include "imaging/Metadata.h"
#include "platform/Tekst.h"
#include "script/Script.h"
#include "velmora/versie.h"

// Runs the command-line program as a separate process and checks its exit code, its two output
// streams and the files it leaves. The free function Draai builds the environment, starts the
// program, waits for it and reads back what it wrote; the fixtures put a program folder and photos
// on station T: and call Draai with that mapping. Exit code 0 is a finished run, 1 a run that
// failed, and 2 a request refused before any run. Names on the host and console output are UTF-8,
// whereas logs and generated pages are Windows-1252.
extern char** environ;

namespace velmora {
namespace {

struct Uitkomst {
    // Stays -1 when the program could not be started or was ended by a signal, so it cannot be
    // mistaken for one of the real codes 0, 1 and 2.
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
        // The two variables of the program itself are dropped in any case. Settings in the shell
        // of whoever runs the tests would otherwise decide where the program looks.
        if (omgeving.count(naam) == 0 && naam != "VELMORA_STATIONS" && naam != "VELMORA_PROGRAMMAMAP") env.push_back(regel);
    }
    // A variable with an empty value was left out by the loop above and is not added again here,
    // which is how it gets removed.
    for (const auto& [naam, waarde] : omgeving)
        if (!waarde.empty()) env.push_back(naam + "=" + waarde);
    // These arrays hold pointers into the strings of env and alle. Both lists must therefore be
    // complete before the first pointer is taken, and stay unchanged until the program has
    // started: a growing vector moves its strings.
    std::vector<char*> envp, argv;
    for (auto& e : env) envp.push_back(e.data());
    // posix_spawn finds the end of the environment, and of the arguments below, by a null pointer.
    envp.push_back(nullptr);
    // By convention the first argument is the program itself; the real arguments follow it.
    std::vector<std::string> alle = {VELMORA_CLI};
    alle.insert(alle.end(), args.begin(), args.end());
    for (auto& a : alle) argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string uitPad = map + "/stdout.txt", foutPad = map + "/stderr.txt";
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    // A file takes any amount of output, whereas a pipe that nobody empties could fill up and
    // block the program while waitpid waits for it. O_TRUNC matters because several tests run the
    // program more than once with the same file names.
    posix_spawn_file_actions_addopen(&acties, 1, uitPad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acties, 2, foutPad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    Uitkomst u;
    // Gives 0 on success and an error number otherwise. VELMORA_CLI is used as a path; the PATH is
    // not searched.
    if (posix_spawn(&pid, VELMORA_CLI, &acties, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // An exit code exists only when the process ended by itself, hence the question first.
        u.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&acties);
    // Read after waitpid, when the program can write no more.
    u.uit = test::LeesHost(uitPad);
    u.fout = test::LeesHost(foutPad);
    return u;
}

// Empty lines in the middle are kept, but a separator at the very end adds no empty last element:
// "a\n\nb\n" gives "a", "" and "b". Empty text gives an empty list. That makes the last element
// the last line written.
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

// Fixture for running existing scripts: one album of two small photos with its script, and one
// template set. Everything lies below the temporary station, so the host path and the T: path name
// the same files.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A program folder with the test template set and an album in a folder with an accent.
        std::filesystem::create_directories(Host("prog/Sjabloon/Test"));
        // A copy, so that a run works on its own template folder and not on the test data itself.
        std::filesystem::copy(std::string(VELMORA_TESTDATA) + "/sjablonen/Test", Host("prog/Sjabloon/Test"),
                              std::filesystem::copy_options::recursive);
        // The size of 16 x 12 returns further down as the width and height in a generated page.
        imaging::Beeld beeld(16, 12);
        const std::string jpeg = imaging::Codeer(beeld, 80);
        test::SchrijfHost(Host(album + "/img_001.jpg"), jpeg);
        test::SchrijfHost(Host(album + "/img_002.jpg"), jpeg);
        SchrijfScript("Test");
    }

    // Writes the script in Windows-1252: \xE9 is the accented letter that the host folder name
    // spells as \xC3\xA9. The output folder is the album folder itself, so log and pages land
    // beside the photos. Calling it again replaces the script.
    void SchrijfScript(const std::string& sjabloon) {
        test::SchrijfHost(Host(album + "/zomer.vms"),
                          "[Algemeen]\r\nUitvoerDir=T:\\Zomer \xE9\r\nTitel=Zomer\r\nThumbnails=0\r\nAantalFotos=2\r\n"
                          "[Foto001]\r\nFoto=img_001.jpg\r\nBijschrift=Strand\r\n"
                          "[Foto002]\r\nFoto=img_002.jpg\r\nBijschrift=Caf\xE9\r\n"
                          "[Instellingen]\r\nSjabloon=" + sjabloon + "\r\n");
    }

    std::string Host(const std::string& relatief = "") const { return station_.Host(relatief); }
    std::map<std::string, std::string> Stations() const { return {{"VELMORA_STATIONS", "T=" + Host()}}; }
    // Inside the class this name hides the free function, so that one is called with its
    // namespace. An empty map stands for the usual station mapping and therefore cannot be used to
    // ask for no changes at all.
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
    // Looks for fragments in the normal output, so the wording around them can change freely.
    for (const char* deel : {"velmora-genereer [--programmamap MAP] SCRIPT", "VELMORA_STATIONS",
                             "D=/media/usb;T=/tmp/test", "VELMORA_PROGRAMMAMAP", "C:\\home\\anna"})
        EXPECT_NE(u.uit.find(deel), std::string::npos) << deel;
}

// --publiceer: a made gallery goes to the target (0) with each file on standard output; a gallery
// not made is refused (2), a target that cannot take it fails (1); both say why, naming the target.
TEST_F(CliTest, Publiceer) {
    const std::string web = Host("web");
    const Uitkomst nogNiet = Draai({"--programmamap", Host("prog"), "--publiceer", web, ScriptPad()});
    EXPECT_EQ(nogNiet.code, 2);
    EXPECT_EQ(nogNiet.fout.rfind("velmora-genereer: Publiceren naar " + web + " is mislukt: De galerij is nog niet", 0), 0u)
        << nogNiet.fout;
    EXPECT_FALSE(std::filesystem::exists(web));

    ASSERT_EQ(Draai({"--programmamap", Host("prog"), ScriptPad()}).code, 0);
    const Uitkomst u = Draai({"--programmamap", Host("prog"), "--publiceer", web, ScriptPad()});
    EXPECT_EQ(u.code, 0) << u.fout;
    EXPECT_NE(u.uit.find("] vm001.html\n"), std::string::npos) << u.uit;
    EXPECT_NE(u.uit.find("De galerij is gepubliceerd naar " + web + ": "), std::string::npos) << u.uit;
    EXPECT_TRUE(std::filesystem::exists(Host("web/img_002.jpg")));
    EXPECT_FALSE(std::filesystem::exists(Host("web/zomer.vms")));
    EXPECT_FALSE(std::filesystem::exists(Host("web/zomer.log")));

    test::SchrijfHost(Host("bestand"), "x");
    const Uitkomst mislukt = Draai({"--programmamap", Host("prog"), "--publiceer", Host("bestand"), ScriptPad()});
    EXPECT_EQ(mislukt.code, 1);
    EXPECT_EQ(mislukt.fout, "velmora-genereer: Publiceren naar " + Host("bestand") + " is mislukt: dat is een bestand, geen map.\n");
}

TEST_F(CliTest, Versie) {
    const Uitkomst u = Draai({"--version"});
    EXPECT_EQ(u.code, 0);
    EXPECT_TRUE(u.fout.empty()) << u.fout;
    // The project version: major and minor as the program's others carry them, then the patch level.
    const std::string begin = "velmora-genereer " + std::to_string(VersieMajor) + "." + std::to_string(VersieMinor) + ".";
    ASSERT_EQ(u.uit.rfind(begin, 0), 0u) << u.uit;
    const std::string rest = u.uit.substr(begin.size());
    ASSERT_GE(rest.size(), 2u) << u.uit;
    EXPECT_EQ(rest.find_first_not_of("0123456789"), rest.size() - 1) << u.uit;
    EXPECT_EQ(rest.back(), '\n');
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

    // The message, then the synopsis.
    EXPECT_EQ(Draai({"--onbekend", ScriptPad()}).fout,
              "velmora-genereer: onbekende optie --onbekend.\n"
              "Gebruik: velmora-genereer [--programmamap MAP] SCRIPT\n"
              "         velmora-genereer [--programmamap MAP] --nieuw INVOERMAP UITVOERMAP [--titel T] [--sjabloon S]\n"
              "                          [--per-pagina N] [--bijschriften-uit-foto] [--verklein PIXELS] [--overschrijf]\n"
              "         velmora-genereer [--programmamap MAP] --publiceer DOEL SCRIPT\n");
}

TEST_F(CliTest, OnbekendScript) {
    const Uitkomst u = Draai({"--programmamap", Host("prog"), Host("weg/album.vms")});
    EXPECT_EQ(u.code, 2);
    EXPECT_TRUE(u.uit.empty());
    EXPECT_NE(u.fout.find("script " + Host("weg/album.vms") + " niet gevonden"), std::string::npos) << u.fout;
    // The log goes beside the script, so this shows that the program does not create a folder for
    // a script that is not there.
    EXPECT_FALSE(std::filesystem::exists(Host("weg")));
}

// Every hint and error on standard error names a path as this computer writes it, however it was
// typed: natively, from the home folder ("~/"), or in drive form. The log on standard output keeps
// the drive form.
TEST_F(CliTest, ErrorsNameTheNativePathHoweverItWasTyped) {
    auto omgeving = Stations();
    omgeving["HOME"] = Host();
    const struct {
        std::vector<std::string> args;
        std::string melding;
    } gevallen[] = {
        {{"--programmamap", "T:\\bestaat-niet", ScriptPad()}, "programmamap " + Host("bestaat-niet") + " niet gevonden."},
        {{"--programmamap", "~/bestaat-niet/", ScriptPad()}, "programmamap " + Host("bestaat-niet/") + " niet gevonden."},
        {{"--programmamap", "T:\\prog", "T:\\weg\\album.vms"}, "script " + Host("weg/album.vms") + " niet gevonden."},
        {{"--programmamap", "~/prog", "~/weg/album.vms"}, "script " + Host("weg/album.vms") + " niet gevonden."},
        {{"--programmamap", "~/prog", "--nieuw", "~/camera", "T:\\album"}, "De invoermap " + Host("camera") + " bestaat niet."},
    };
    for (const auto& g : gevallen) {
        const Uitkomst u = Draai(g.args, omgeving);
        EXPECT_EQ(u.code, 2);
        EXPECT_EQ(u.fout.substr(0, u.fout.find('\n')), "velmora-genereer: " + g.melding) << g.args.back();
    }
    // A folder without photos: the run of a new gallery fails, naming it.
    std::filesystem::create_directories(Host("leeg"));
    const Uitkomst leeg = Draai({"--programmamap", Host("prog"), "--nieuw", "~/leeg", "~/album"}, omgeving);
    EXPECT_EQ(leeg.code, 1);
    EXPECT_EQ(leeg.fout, "velmora-genereer: In " + Host("leeg") + " staan geen foto's (*.jpg).\n");
    // The hints name the native output folder, the log lines the drive form.
    SchrijfScript("Ontbreekt");
    const Uitkomst hint = Draai({"--programmamap", "~/prog", "~/" + album + "/zomer.vms"}, omgeving);
    EXPECT_NE(hint.fout.find("bestaat niet onder " + Host("prog/Sjabloon/") + ";"), std::string::npos) << hint.fout;
    EXPECT_NE(hint.uit.find("Inlezen script T:\\Zomer \xC3\xA9\\zomer.vms..."), std::string::npos) << hint.uit;
}

// A file that holds none of the script's sections is refused before anything is written: no log
// beside it, no backup. One section is enough for a script.
TEST_F(CliTest, AFileThatIsNoScriptIsRefusedBeforeAnythingIsWritten) {
    std::string willekeurig;
    for (unsigned x = 21, i = 0; i < 2048; ++i) willekeurig += static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    const std::string png = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\rIHDR\0\0\0\x10\0\0\0\x0c\x08\x02\0\0\0", 21);
    const std::string script = test::LeesHost(ScriptPad());
    const struct {
        const char* naam;
        std::string inhoud;
        bool isScript;
    } gevallen[] = {
        {"willekeurige bytes", willekeurig, false},
        {"leeg", "", false},
        {"png", png, false},
        {"sleutels zonder sectie", "UitvoerDir=T:\\Zomer \xE9\r\nAantalFotos=0\r\n", false},
        {"alleen [Algemeen]", "[Algemeen]\r\nUitvoerDir=T:\\Zomer \xE9\r\n", true},
        {"UTF-8 BOM en [Velmora]", "\xEF\xBB\xBF[Velmora]\r\nVersie=4.1\r\n" + script, true},
    };
    const auto inhoudVanMap = [&] {
        std::vector<std::string> namen;
        for (const auto& e : std::filesystem::directory_iterator(Host(album))) namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    };
    for (const auto& g : gevallen) {
        std::filesystem::remove(Host(album + "/zomer.log"));
        test::SchrijfHost(ScriptPad(), g.inhoud);
        const std::vector<std::string> voor = inhoudVanMap();
        const Uitkomst u = Draai({"--programmamap", Host("prog"), ScriptPad()});
        if (g.isScript) {
            EXPECT_NE(u.code, 2) << g.naam << ": " << u.fout;
            EXPECT_EQ(u.fout.find("geen Velmora-script"), std::string::npos) << g.naam;
            EXPECT_TRUE(std::filesystem::exists(Host(album + "/zomer.log"))) << g.naam;
            continue;
        }
        EXPECT_EQ(u.code, 2) << g.naam;
        EXPECT_EQ(u.fout, "velmora-genereer: Bestand '" + ScriptPad() + "' is geen Velmora-script.\n") << g.naam;
        EXPECT_TRUE(u.uit.empty()) << g.naam;
        EXPECT_EQ(inhoudVanMap(), voor) << g.naam;
        EXPECT_EQ(test::LeesHost(ScriptPad()), g.inhoud) << g.naam;
    }
}

TEST_F(CliTest, GeslaagdeRunToontHetLogInUtf8) {
    const Uitkomst u = Draai({"--programmamap", Host("prog"), ScriptPad()});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    EXPECT_TRUE(u.fout.empty()) << u.fout;
    const std::vector<std::string> uit = Splits(u.uit, "\n");
    ASSERT_GE(uit.size(), 3u);
    // The script was given as a host path and is reported in its T: form, with the accent in
    // UTF-8.
    EXPECT_EQ(uit[1], "Inlezen script T:\\Zomer \xC3\xA9\\zomer.vms...");
    EXPECT_EQ(uit.back(), "Normaal einde.");
    // Every line of the log (Windows-1252) is echoed, in order, as UTF-8.
    const std::string log = test::LeesHost(Host(album + "/zomer.log"));
    // Checks the raw byte first: if the log were UTF-8 already, the conversion below would not be
    // testing what it should.
    EXPECT_NE(log.find("Inlezen script T:\\Zomer \xE9\\zomer.vms..."), std::string::npos);
    std::vector<std::string> logRegels = Splits(log, "\r\n");
    for (auto& r : logRegels) r = platform::Cp1252NaarUtf8(r);
    // Compares the complete lists, so a line too many, a missing one or a changed order fails too.
    EXPECT_EQ(uit, logRegels);
    EXPECT_TRUE(std::filesystem::exists(Host(album + "/vm002.html")));
}

TEST_F(CliTest, MislukteRunGeeftEen) {
    SchrijfScript("Ontbreekt");
    const Uitkomst u = Draai({"--programmamap", Host("prog"), ScriptPad()});
    // The script itself was found, so this is no refusal with 2: the run started and failed on the
    // template set.
    EXPECT_EQ(u.code, 1);
    const std::vector<std::string> uit = Splits(u.uit, "\n");
    ASSERT_FALSE(uit.empty());
    EXPECT_EQ(uit.back(), "Abnormaal einde.");
    EXPECT_FALSE(std::filesystem::exists(Host(album + "/index.html")));
}

// Photos that cannot be read do not fail the run; standard error says how many there were.
TEST_F(CliTest, OnleesbareFotosWordenGeteldOpStandaardfout) {
    test::SchrijfHost(Host("prog/Sjabloon/Test/vmovz.html"), "<body>\r\n[Velmora Veld=LinkFoto]\r\n</body>\r\n");
    imaging::Beeld beeld(64, 48);
    const std::string jpeg = imaging::Codeer(beeld, 80);
    test::SchrijfHost(Host(album + "/img_001.jpg"), jpeg.substr(0, jpeg.size() / 2));
    test::SchrijfHost(Host(album + "/img_002.jpg"), "geen foto");
    std::string script = test::LeesHost(ScriptPad());
    script.replace(script.find("Thumbnails=0"), 12, "Thumbnails=1");
    test::SchrijfHost(ScriptPad(), script);
    const Uitkomst u = Draai({"--programmamap", Host("prog"), ScriptPad()});
    EXPECT_EQ(u.code, 0) << u.uit << u.fout;
    EXPECT_NE(u.fout.find("Let op: 2 foto('s) konden niet worden gelezen; zie het logbestand.\n"), std::string::npos)
        << u.fout;
    EXPECT_EQ(Splits(u.uit, "\n").back(), "Normaal einde.");
}

TEST_F(CliTest, ProgrammamapUitOmgevingEnScriptInStationsvorm) {
    auto omgeving = Stations();
    omgeving["VELMORA_PROGRAMMAMAP"] = Host("prog");
    // The script is given as a T: path with its accent in UTF-8, as a terminal passes it, and the
    // program folder comes from the environment alone.
    const Uitkomst u = Draai({"T:\\Zomer \xC3\xA9\\zomer.vms"}, omgeving);
    EXPECT_EQ(u.code, 0) << u.uit << u.fout;
    // The program folder was given as a host path; the name T:\prog shows that it was translated
    // back to the station.
    EXPECT_NE(u.uit.find("Inlezen sjabloon T:\\prog\\Sjabloon\\Test\\vmtitel.html..."), std::string::npos) << u.uit;
}

// A script as a Linux editor writes it (line feeds, UTF-8) makes a UTF-8 gallery that shows what
// it says: its accented caption, its accented photo name, the arrow Windows-1252 lacks; no hint.
TEST_F(CliTest, ScriptFromALinuxEditorInUtf8) {
    test::SchrijfHost(Host(album + "/\xC3\xA9\xC3\xA9n.jpg"), test::LeesHost(Host(album + "/img_001.jpg")));  // één.jpg
    test::SchrijfHost(ScriptPad(),
                      "[Algemeen]\nUitvoerDir=T:\\Zomer \xC3\xA9\nTitel=Caf\xC3\xA9 \xE2\x86\x92 zee\nThumbnails=0\n"
                      "AantalFotos=2\n[Foto001]\nFoto=\xC3\xA9\xC3\xA9n.jpg\nBijschrift=Caf\xC3\xA9\n"
                      "[Foto002]\nFoto=img_002.jpg\nBijschrift=Zee\n[Instellingen]\nSjabloon=Test\n");
    const Uitkomst u = Draai({"--programmamap", Host("prog"), ScriptPad()});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    EXPECT_EQ(u.fout, "");
    const std::string pagina = test::LeesHost(Host(album + "/vm001.html"));
    EXPECT_NE(pagina.find("src=\"\xC3\xA9\xC3\xA9n.jpg\" width=\"16\" height=\"12\""), std::string::npos) << pagina;
    EXPECT_NE(pagina.find("Caf&eacute;"), std::string::npos);
    const std::string index = test::LeesHost(Host(album + "/index.html"));
    EXPECT_NE(index.find("Caf&eacute; \xE2\x86\x92 zee"), std::string::npos) << index;
    EXPECT_NE(index.find("<meta charset=\"utf-8\">"), std::string::npos) << index;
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
                  p + "Foto007: weg.jpg staat niet in de uitvoermap " + Host(album) + "/; de pagina toont er geen foto.",
              }));
    // The log holds none of it.
    EXPECT_EQ(test::LeesHost(Host(album + "/zomer.log")).find("let op"), std::string::npos);

    // A missing output folder and a missing template set, each named.
    test::SchrijfHost(ScriptPad(),
                      "[Algemeen]\r\nUitvoerDir=T:\\Nergens\r\nAantalFotos=0\r\n[Instellingen]\r\nSjabloon=Ontbreekt\r\n");
    const Uitkomst m = Draai({"--programmamap", Host("prog"), ScriptPad()});
    EXPECT_EQ(m.code, 1);
    EXPECT_EQ(Splits(m.fout, "\n"),
              (std::vector<std::string>{p + "De uitvoermap " + Host("Nergens") + " bestaat niet.",
                                        p + "Het sjabloon 'Ontbreekt' bestaat niet onder " + Host("prog/Sjabloon/") +
                                            "; aanwezig: Test."}));
}

// "--nieuw": a folder of camera photos with upper-case names becomes a gallery in one command.
class NieuwTest : public ::testing::Test {
protected:
    // Two template sets are installed: Modern as shipped and the small Test set. That gives the
    // tests a default to check and a list to find in the refusal of an unknown set.
    void SetUp() override {
        std::filesystem::create_directories(Host("prog/Sjabloon"));
        std::filesystem::copy(std::string(VELMORA_PROGRAMMA) + "/Sjabloon/Modern", Host("prog/Sjabloon/Modern"),
                              std::filesystem::copy_options::recursive);
        std::filesystem::copy(std::string(VELMORA_TESTDATA) + "/sjablonen/Test", Host("prog/Sjabloon/Test"),
                              std::filesystem::copy_options::recursive);
        // At 600 x 400 it is larger than the 300 that the tests ask for, and not square, so a
        // wrong turn shows in the sizes.
        const std::string foto = imaging::Codeer(imaging::Beeld(600, 400), 90);
        // One photo with an XMP description, one turned a quarter with only an EXIF one, one with
        // the camera's filler text; a thumbnail and a text file are no photos.
        Schrijf("camera/IMG_0001.JPG", imaging::MetMetadataWaarde(foto, "Xmp.dc.description", "Caf\xC3\xA9 aan zee"));
        Schrijf("camera/IMG_0002.JPG", imaging::MetMetadataWaarde(imaging::MetOrientatie(foto, 6),
                                                                  "Exif.Image.ImageDescription", "Duinen"));
        Schrijf("camera/IMG_0003.JPG",
                imaging::MetMetadataWaarde(foto, "Exif.Image.ImageDescription", "OLYMPUS DIGITAL CAMERA"));
        Schrijf("camera/oud_tn.jpg", foto);
        Schrijf("camera/notities.txt", "x");
    }
    void Schrijf(const std::string& naam, const std::string& inhoud) { test::SchrijfHost(Host(naam), inhoud); }
    std::string Host(const std::string& relatief = "") const { return station_.Host(relatief); }
    // Puts the program folder and --nieuw in front of the arguments, so a test gives only the
    // folders and its options. The list is taken by value, which keeps the caller's own list as it
    // was.
    Uitkomst Nieuw(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--programmamap", Host("prog"), "--nieuw"});
        return velmora::Draai(args, {{"VELMORA_STATIONS", "T=" + Host()}}, Host());
    }
    std::string Script(const std::string& pad) const { return test::LeesHost(Host(pad)); }

    test::TijdelijkeStation station_{'T'};
};

TEST_F(NieuwTest, CameraPhotosBecomeAWebSizedCaptionedGallery) {
    const std::string origineel = test::LeesHost(Host("camera/IMG_0002.JPG"));
    const Uitkomst u = Nieuw({Host("camera"), Host("galerij"), "--bijschriften-uit-foto", "--verklein", "320",
                              "--titel", "Zomer \xC3\xA9"});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    EXPECT_NE(u.uit.find("3 foto('s) gekopieerd naar T:\\galerij.\n3 foto('s) verkleind tot hoogstens 320 x 320 pixels."),
              std::string::npos) << u.uit;
    EXPECT_NE(u.uit.find("Normaal einde."), std::string::npos);
    // Lower-case copies, scaled to fit 320 x 320 as shown, upright; the originals untouched.
    struct Verwacht { const char* naam; int breedte, hoogte; } fotos[] = {
        {"img_0001.jpg", 320, 213}, {"img_0002.jpg", 213, 320}, {"img_0003.jpg", 320, 213}};
    for (const auto& f : fotos) {
        const std::string kopie = test::LeesHost(Host(std::string("galerij/") + f.naam));
        ASSERT_FALSE(kopie.empty()) << f.naam;
        const imaging::JpegKop kop = imaging::LeesKop(kopie);
        EXPECT_EQ(kop.breedte, f.breedte) << f.naam;
        EXPECT_EQ(kop.hoogte, f.hoogte) << f.naam;
        EXPECT_EQ(imaging::OrientatieVan(kopie), 1) << f.naam;
    }
    EXPECT_EQ(test::LeesHost(Host("camera/IMG_0002.JPG")), origineel);
    EXPECT_FALSE(std::filesystem::exists(Host("galerij/oud_tn.jpg")));
    // The script, written by the script writer and named after the folder: a new gallery, so UTF-8
    // with the mark.
    const std::string script = Script("galerij/galerij.vms");
    EXPECT_TRUE(script.starts_with("\xEF\xBB\xBF[Velmora]\r\n")) << script;
    for (const char* regel : {"Titel=Zomer é\r\n", "Sjabloon=Modern\r\n", "Thumbnails=1\r\n", "AantalFotos=3\r\n",
                              "[Foto001]\r\nFoto=img_0001.jpg\r\nBijschrift=Café aan zee\r\n",
                              "[Foto002]\r\nFoto=img_0002.jpg\r\nBijschrift=Duinen\r\n",
                              "[Foto003]\r\nFoto=img_0003.jpg\r\nBijschrift=\r\n", "UitvoerDir=T:\\galerij\r\n"})
        EXPECT_NE(script.find(regel), std::string::npos) << regel;
    for (const char* pagina : {"index.html", "vmovz.html", "vm001.html", "vm003.html", "img_0001_tn.jpg"})
        EXPECT_TRUE(std::filesystem::exists(Host(std::string("galerij/") + pagina))) << pagina;
    EXPECT_NE(test::LeesHost(Host("galerij/vm001.html")).find("Caf&eacute; aan zee"), std::string::npos);
}

TEST_F(NieuwTest, PlainCopiesTheDefaultsAndTheRefusals) {
    Uitkomst u = Nieuw({Host("camera"), Host("album")});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    EXPECT_EQ(test::LeesHost(Host("album/img_0001.jpg")), test::LeesHost(Host("camera/IMG_0001.JPG")));
    std::string script = Script("album/album.vms");
    EXPECT_NE(script.find("Titel=album\r\n"), std::string::npos);
    EXPECT_NE(script.find("Sjabloon=Modern\r\n"), std::string::npos);
    EXPECT_NE(script.find("[Foto001]\r\nFoto=img_0001.jpg\r\nBijschrift=\r\n"), std::string::npos);

    // Again: the output folder holds photos now, and a script of that name.
    u = Nieuw({Host("camera"), Host("album")});
    EXPECT_EQ(u.code, 2);
    EXPECT_NE(u.fout.find("De uitvoermap " + Host("album") + " bevat al foto's; met --overschrijf worden ze vervangen."),
              std::string::npos) << u.fout;
    std::filesystem::remove(Host("album/img_0001.jpg"));
    std::filesystem::remove(Host("album/img_0002.jpg"));
    std::filesystem::remove(Host("album/img_0003.jpg"));
    u = Nieuw({Host("camera"), Host("album")});
    EXPECT_EQ(u.code, 2);
    EXPECT_NE(u.fout.find("Het script " + Host("album/album.vms") + " bestaat al"), std::string::npos) << u.fout;
    u = Nieuw({Host("camera"), Host("album"), "--overschrijf", "--per-pagina", "2", "--sjabloon", "Modern"});
    EXPECT_EQ(u.code, 0) << u.uit << u.fout;
    EXPECT_NE(Script("album/album.vms").find("AantalFotosPerPagina=2\r\n"), std::string::npos);

    u = Nieuw({Host("camera"), Host("ander"), "--sjabloon", "Weg"});
    EXPECT_EQ(u.code, 2);
    EXPECT_NE(u.fout.find("Het sjabloon 'Weg' bestaat niet onder " + Host("prog/Sjabloon/") + "; aanwezig: Modern, Test."),
              std::string::npos) << u.fout;
    u = Nieuw({Host("weg"), Host("ander")});
    EXPECT_EQ(u.code, 2);
    EXPECT_NE(u.fout.find("De invoermap " + Host("weg") + " bestaat niet."), std::string::npos) << u.fout;
    EXPECT_FALSE(std::filesystem::exists(Host("ander")));
    // A program folder without a template set.
    std::filesystem::create_directories(Host("leeg/Sjabloon"));
    u = velmora::Draai({"--programmamap", Host("leeg"), "--nieuw", Host("camera"), Host("ander")},
                       {{"VELMORA_STATIONS", "T=" + Host()}}, Host());
    EXPECT_EQ(u.code, 2);
    EXPECT_EQ(u.fout, "velmora-genereer: Onder " + Host("leeg/Sjabloon/") + " staat geen sjabloon.\n");
    EXPECT_FALSE(std::filesystem::exists(Host("ander")));
}

// A new gallery starts with the wizard's colours (black text, light grey frame), with the
// installation defaults applied; its set is Modern when there is one, else the first.
TEST_F(NieuwTest, ReadableColoursAndModernFirst) {
    std::filesystem::copy(std::string(VELMORA_PROGRAMMA) + "/Sjabloon/Modern", Host("prog/Sjabloon/Aa"),
                          std::filesystem::copy_options::recursive);
    Uitkomst u = Nieuw({Host("camera"), Host("album")});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    std::string script = Script("album/album.vms");
    for (const char* regel : {"Sjabloon=Modern\r\n", "KleurTekstOpAchtergrond=0\r\n", "KleurAchtergrond=16777215\r\n",
                              "KleurTekstInKader=0\r\n", "KleurKader=13421772\r\n"})
        EXPECT_NE(script.find(regel), std::string::npos) << regel << script;

    // Velmo.ini's colour texts replace the built-in ones; a text that is no colour leaves it.
    Schrijf("prog/Velmo.ini", "[Instellingen]\r\nKleurAchtergrond=#102030\r\nKleurTekstInKader=onzin\r\n"
                              "KleurKader=E0E0E0\r\n");
    std::filesystem::remove_all(Host("prog/Sjabloon/Modern"));
    u = Nieuw({Host("camera"), Host("ander")});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    script = Script("ander/ander.vms");
    for (const char* regel : {"Sjabloon=Aa\r\n", "KleurTekstOpAchtergrond=0\r\n",
                              "KleurAchtergrond=3153936\r\n", "KleurTekstInKader=0\r\n", "KleurKader=14737632\r\n"})
        EXPECT_NE(script.find(regel), std::string::npos) << regel << script;
}

// Without --verklein the copies fit 2048 x 2048, as the wizard makes them; 0 keeps the originals,
// and so does a box they fit in.
TEST_F(NieuwTest, TheDefaultBoxIs2048AndZeroKeepsTheOriginals) {
    const std::string groot = imaging::Codeer(imaging::Beeld(2100, 1200), 90);
    Schrijf("groot/A.JPG", groot);
    struct Geval { std::vector<std::string> opties; int breedte, hoogte; bool origineel; } gevallen[] = {
        {{}, 2048, 1170, false},
        {{"--verklein", "0"}, 2100, 1200, true},
        {{"--verklein", "8192"}, 2100, 1200, true},
        {{"--verklein", "1024"}, 1024, 585, false},
    };
    int nummer = 0;
    for (const auto& g : gevallen) {
        const std::string uit = "web" + std::to_string(++nummer);
        std::vector<std::string> args = {Host("groot"), Host(uit)};
        args.insert(args.end(), g.opties.begin(), g.opties.end());
        const Uitkomst u = Nieuw(args);
        ASSERT_EQ(u.code, 0) << u.uit << u.fout;
        const std::string kopie = test::LeesHost(Host(uit + "/a.jpg"));
        const imaging::JpegKop kop = imaging::LeesKop(kopie);
        EXPECT_EQ(std::pair(kop.breedte, kop.hoogte), std::pair(g.breedte, g.hoogte)) << uit;
        EXPECT_EQ(kopie == groot, g.origineel) << uit;
        EXPECT_EQ(u.uit.find("verkleind tot hoogstens") != std::string::npos, !g.origineel) << u.uit;
    }
}

// The same folder for both: the photos are only renamed, never scaled over the originals, and the
// command says so.
TEST_F(NieuwTest, TheSameFolderRenamesToLowerCase) {
    const std::string origineel = test::LeesHost(Host("camera/IMG_0001.JPG"));
    const std::string nietVerkleind = "velmora-genereer: Invoermap en uitvoermap zijn dezelfde: de foto's zijn alleen "
                                      "hernoemd, niet verkleind (de originelen blijven zoals ze zijn).\n";
    Uitkomst u = Nieuw({Host("camera"), Host("camera"), "--bijschriften-uit-foto", "--verklein", "320"});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    for (const char* naam : {"img_0001.jpg", "img_0002.jpg", "img_0003.jpg"})
        EXPECT_TRUE(std::filesystem::exists(Host(std::string("camera/") + naam))) << naam;
    EXPECT_FALSE(std::filesystem::exists(Host("camera/IMG_0001.JPG")));
    EXPECT_EQ(test::LeesHost(Host("camera/img_0001.jpg")), origineel);
    const std::string script = Script("camera/camera.vms");
    EXPECT_NE(script.find("[Foto002]\r\nFoto=img_0002.jpg\r\nBijschrift=Duinen\r\n"), std::string::npos) << script;
    // The renames of the user's own files are said on standard error; no hint follows, as every
    // photo is where the script says.
    EXPECT_EQ(u.fout,
              "velmora-genereer: Van 3 fotobestand(en) is de naam omgezet naar kleine letters.\n"
              "velmora-genereer:   IMG_0001.JPG -> img_0001.jpg\n"
              "velmora-genereer:   IMG_0002.JPG -> img_0002.jpg\n"
              "velmora-genereer:   IMG_0003.JPG -> img_0003.jpg\n" + nietVerkleind);
    // Nothing renamed: only that nothing was scaled, by default as well; nothing at all without a box.
    u = Nieuw({Host("camera"), Host("camera"), "--overschrijf"});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    EXPECT_EQ(u.fout, nietVerkleind);
    u = Nieuw({Host("camera"), Host("camera"), "--overschrijf", "--verklein", "0"});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    EXPECT_TRUE(u.fout.empty()) << u.fout;
}

// With more photos than a gallery holds, the command says how many it left out, whether it
// copies them or takes them where they are.
TEST_F(NieuwTest, PhotosAboveTheMaximumAreCounted) {
    Schrijf("prog/Velmo.ini", "[Foto]\r\nMaximumAantal=10\r\n");
    const std::string foto = imaging::Codeer(imaging::Beeld(16, 12), 80);
    const struct {
        int extra;  // photos beside the three of the camera folder
        bool zelfdeMap;
        std::string fout;
    } gevallen[] = {
        {7, false, ""},
        {8, false, "velmora-genereer: Let op: Een velmora kan maximaal 10 foto's bevatten; 1 foto is niet opgenomen.\n"},
        {10, false, "velmora-genereer: Let op: Een velmora kan maximaal 10 foto's bevatten; 3 foto's zijn niet opgenomen.\n"},
        {10, true, "velmora-genereer: Invoermap en uitvoermap zijn dezelfde: de foto's zijn alleen hernoemd, niet "
                   "verkleind (de originelen blijven zoals ze zijn).\n"
                   "velmora-genereer: Let op: Een velmora kan maximaal 10 foto's bevatten; 3 foto's zijn niet opgenomen.\n"},
    };
    int nummer = 0;
    for (const auto& g : gevallen) {
        const std::string map = "map" + std::to_string(++nummer);
        for (const char* naam : {"img_0001.jpg", "img_0002.jpg", "img_0003.jpg"}) Schrijf(map + "/" + naam, foto);
        for (int i = 0; i < g.extra; ++i) Schrijf(map + "/z" + std::to_string(10 + i) + ".jpg", foto);
        const std::string uitvoer = g.zelfdeMap ? map : map + "-galerij";
        const Uitkomst u = Nieuw({Host(map), Host(uitvoer)});
        ASSERT_EQ(u.code, 0) << u.uit << u.fout;
        EXPECT_EQ(u.fout, g.fout) << map;
        const std::string aantal = "AantalFotos=" + std::to_string(std::min(g.extra + 3, 10)) + "\r\n";
        EXPECT_NE(Script(uitvoer + "/" + uitvoer + ".vms").find(aantal), std::string::npos) << map;
    }
}

// A photo whose file name is no UTF-8 is left out, and standard error names it.
TEST_F(NieuwTest, APhotoNamedInNoUtf8IsLeftOutAndNamed) {
    const std::string foto = imaging::Codeer(imaging::Beeld(16, 12), 80);
    Schrijf("oud/zee.jpg", foto);
    Schrijf("oud/caf\xE9.jpg", foto);
    const Uitkomst u = Nieuw({Host("oud"), Host("galerij")});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    EXPECT_EQ(u.fout, "velmora-genereer: " + Host("oud") + "/caf\\xE9.jpg heeft een naam die geen UTF-8 is; de foto "
                      "wordt overgeslagen.\n");
    const std::string script = Script("galerij/galerij.vms");
    EXPECT_NE(script.find("AantalFotos=1\r\n"), std::string::npos) << script;
    EXPECT_FALSE(std::filesystem::exists(Host("galerij/caf\xE9.jpg")));
}

// "--overschrijf" over a gallery goes on from its script: a backup first, then the photos still
// there keep their order, captions and the gallery's settings; new photos follow by name, and the
// photos' own texts fill only empty captions.
TEST_F(NieuwTest, OverwritingKeepsWhatWasTypedIntoTheGallery) {
    ASSERT_EQ(Nieuw({Host("camera"), Host("album")}).code, 0);
    script::GalerijScript bewerkt;
    bewerkt.InvoerDir = "T:\\camera";
    bewerkt.UitvoerDir = "T:\\album";
    bewerkt.Titel = "Mijn album";
    bewerkt.Subtitel = "Zomer";
    bewerkt.Beschrijving = "Twee\r\nregels";
    bewerkt.Thumbnails = false;
    bewerkt.Sjabloon = "Test";
    bewerkt.AantalFotosPerPagina = "2";
    bewerkt.PositieFotos = 2;
    bewerkt.KleurKader = 255;
    bewerkt.Fotos = {{"img_0002.jpg", "Mijn duinen"}, {"img_0001.jpg", ""}, {"img_0003.jpg", "Weg"}};
    std::string fout;
    ASSERT_TRUE(script::BewaarScript("T:\\album\\album.vms", bewerkt, fout)) << fout;
    const std::string bewerktTekst = Script("album/album.vms");
    // The user removed photo 3; the camera has two more.
    std::filesystem::remove(Host("album/img_0003.jpg"));
    std::filesystem::remove(Host("camera/IMG_0003.JPG"));
    const std::string foto = imaging::Codeer(imaging::Beeld(16, 12), 80);
    Schrijf("camera/IMG_0009.JPG", imaging::MetMetadataWaarde(foto, "Xmp.dc.description", "Nieuw"));
    Schrijf("camera/IMG_0000.JPG", foto);

    const auto gelezen = [&] {
        common::RegelLijst tekst(script::ScriptCapaciteit);
        std::string f;
        EXPECT_TRUE(script::LaadScriptBestand("T:\\album\\album.vms", tekst, f)) << f;
        return script::LeesScriptTekst(tekst, "C:\\");
    };
    Uitkomst u = Nieuw({Host("camera"), Host("album"), "--overschrijf", "--bijschriften-uit-foto"});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    EXPECT_EQ(u.fout, "velmora-genereer: Van de 3 foto's in het script zijn nog slechts 2 fotobestanden aanwezig in de "
                      "uitvoerdirectory; de ontbrekende foto's zijn verwijderd uit de velmora.\n");
    EXPECT_NE(u.uit.find("Het bestaande script is bewaard als t:\\album\\album.bak."), std::string::npos) << u.uit;
    EXPECT_EQ(Script("album/album.bak"), bewerktTekst);
    script::GalerijScript verwacht = bewerkt;
    verwacht.BijschriftenInScript = true;  // as the reader finds it
    verwacht.Fotos = {{"img_0002.jpg", "Mijn duinen"}, {"img_0001.jpg", "Café aan zee"},
                      {"img_0000.jpg", ""}, {"img_0009.jpg", "Nieuw"}};
    EXPECT_EQ(gelezen(), verwacht);
    EXPECT_NE(u.uit.find("Inlezen sjabloon T:\\prog\\Sjabloon\\Test\\"), std::string::npos) << u.uit;

    // The options given go before the script's settings; the rest stays.
    u = Nieuw({Host("camera"), Host("album"), "--overschrijf", "--titel", "Anders", "--per-pagina", "4"});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    verwacht.Titel = "Anders";
    verwacht.AantalFotosPerPagina = "4";
    EXPECT_EQ(gelezen(), verwacht);

    // A template set that is gone gives way to the first one, as opening the script does.
    verwacht.Sjabloon = "Weg";
    ASSERT_TRUE(script::BewaarScript("T:\\album\\album.vms", verwacht, fout)) << fout;
    u = Nieuw({Host("camera"), Host("album"), "--overschrijf"});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    EXPECT_EQ(u.fout, "velmora-genereer: Het gebruikte sjabloon 'Weg' is niet (meer) aanwezig onder directory " +
                          Host("prog/Sjabloon") + ". Het eerste sjabloon zal worden gebruikt.\n");
    verwacht.Sjabloon = "Modern";
    EXPECT_EQ(gelezen(), verwacht);

    // A file of that name that is no script is replaced, after its backup: a gallery as new.
    Schrijf("album/album.vms", "geen script");
    u = Nieuw({Host("camera"), Host("album"), "--overschrijf"});
    ASSERT_EQ(u.code, 0) << u.uit << u.fout;
    EXPECT_EQ(Script("album/album.bak"), "geen script");
    const script::GalerijScript nieuw = gelezen();
    EXPECT_EQ(nieuw.Titel, "album");
    EXPECT_TRUE(nieuw.Thumbnails);
    ASSERT_EQ(nieuw.Fotos.size(), 4u);
    EXPECT_EQ(nieuw.Fotos[0], (script::ScriptFoto{"img_0000.jpg", ""}));
}

TEST_F(NieuwTest, UsageErrors) {
    const std::vector<std::vector<std::string>> gevallen = {
        {Host("camera")}, {Host("camera"), Host("a"), Host("b")}, {Host("camera"), Host("a"), "--verklein", "x"},
        {Host("camera"), Host("a"), "--per-pagina", "0"}, {Host("camera"), Host("a"), "--titel"},
    };
    for (const auto& args : gevallen) {
        const Uitkomst u = Nieuw(args);
        EXPECT_EQ(u.code, 2) << args.back();
        EXPECT_FALSE(std::filesystem::exists(Host("a")));
    }
    // The options of --nieuw on their own.
    const Uitkomst u = velmora::Draai({"--verklein", "320", Host("x.vms")}, {{"VELMORA_STATIONS", "T=" + Host()}}, Host());
    EXPECT_EQ(u.code, 2);
    EXPECT_NE(u.fout.find("horen bij --nieuw"), std::string::npos) << u.fout;
}

}  // namespace
}  // namespace velmora

#endif  // VELMORA_CLI
