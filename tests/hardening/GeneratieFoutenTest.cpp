// Fault tests of the generation run on the real file layer: a full disk, a read-only output
// folder, a photo that disappears during a run, an unreadable template, a script of random bytes
// and a script naming 10 000 photos. Each run must end in its error path without crashing, and
// lose nothing: the script, the photos and the files of the previous run stay as they were or
// are replaced by complete new versions (the versions a run without the fault writes).
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TestHulp.h"
#include "generator/GeneratorHulp.h"
#include "app/Publics.h"
#include "common/Log.h"
#include "common/RegelLijst.h"
#include "generator/MaakHTML.h"
#include "generator/Navigatie.h"
#include "imaging/Codec.h"
#include "imaging/Thumbnails.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "platform/Regio.h"
#include "platform/Systeem.h"
#include "platform/Tekst.h"
#include "script/Script.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// Every file below a host folder: relative path -> content.
using Inhoud = std::map<std::string, std::string>;

Inhoud LeesMap(const std::string& host) {
    Inhoud uit;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(host, ec))
        if (e.is_regular_file()) uit[fs::relative(e.path(), host).generic_string()] = LeesHost(e.path().string());
    return uit;
}

// A photo with some structure, different for each number.
std::string Foto(int nummer) {
    imaging::Beeld b(48 + nummer, 36);
    for (int y = 0; y < b.hoogte; ++y)
        for (int x = 0; x < b.breedte; ++x) {
            std::uint8_t* p = b.Rij(y) + 3 * x;
            p[0] = static_cast<std::uint8_t>(x * 5 + nummer * 40);
            p[1] = static_cast<std::uint8_t>(y * 7);
            p[2] = (x + y) % 9 < 4 ? 30 : 210;
        }
    return imaging::Codeer(b, 85);
}

std::string FotoNaam(int nummer) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "img_%03d.jpg", nummer);
    return buf;
}

// Whether a file of the output folder is one the run writes (pages, stylesheet, thumbnails and
// their cache, the link icon, copied assets), rather than a photo, a script or a log.
bool IsUitvoer(const std::string& naam) {
    if (naam.ends_with(".vms") || naam.ends_with(".log")) return false;
    return !naam.ends_with(".jpg") || naam.ends_with("_tn.jpg") || naam.ends_with("_tn.2x.jpg");
}

// The generator fixture with the program folder's own set "Klassiek" and its installation settings.
class GeneratieFoutenTest : public generator::test::GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        const std::string programma = VELMORA_PROGRAMMA;
        fs::copy(programma + "/Sjabloon/Klassiek", Host("prog/Sjabloon/Klassiek"), fs::copy_options::recursive);
        for (const char* f : {"Velmo.ini", "GDIplus.txt"}) fs::copy(programma + "/" + f, Host(std::string("prog/") + f));
        fs::copy(programma + "/vmicon.gif", Host("prog/vmicon.gif"), fs::copy_options::overwrite_existing);
        app::ResetPublics();
        app::LeesInstallatie("T:\\prog");
    }

    // A gallery of `aantal` photos in the output folder (drive path `uitvoer`, host folder
    // `uitvoerHost`), every photo with the same fixed write time.
    static script::GalerijScript Galerij(const std::string& uitvoer, const std::string& uitvoerHost, int aantal,
                                         const std::string& titel) {
        script::GalerijScript g;
        g.InvoerDir = g.UitvoerDir = uitvoer;
        g.Titel = titel;
        g.Subtitel = "Texel";
        g.Thumbnails = true;
        g.Sjabloon = "Klassiek";
        g.AantalFotosPerPagina = "2";
        const platform::Tijdstip t = platform::VanLokaal(platform::DatumTijd{2026, 7, 1, 12, 0, 0});
        for (int i = 1; i <= aantal; ++i) {
            g.Fotos.push_back({FotoNaam(i), "Foto " + std::to_string(i)});
            const std::string host = uitvoerHost + "/" + FotoNaam(i);
            if (!fs::exists(host)) {
                SchrijfHost(host, Foto(i));
                platform::ZetTijden(platform::NaarWindowsPad(host), {t, t, t});
            }
        }
        return g;
    }

    static void Bewaar(const std::string& scriptPad, const script::GalerijScript& g) {
        std::string fout;
        ASSERT_TRUE(script::BewaarScript(scriptPad, g, fout)) << fout;
    }

    // Runs the generation; returns the failure flag.
    bool Genereer(const std::string& scriptPad) {
        log_.clear();
        bool fout = false;
        generator::MaakWebpaginas(scriptPad, fout);
        EXPECT_FALSE(log_.empty());
        if (!log_.empty()) {
            EXPECT_EQ(log_.back(), fout ? "Abnormaal einde." : "Normaal einde.");
        }
        return fout;
    }

    // The output files a run of the gallery writes when nothing goes wrong: the same gallery made
    // in a folder of its own.
    Inhoud Referentie(int aantal, const std::string& titel) {
        fs::create_directories(Host("referentie"));
        Bewaar("T:\\referentie.vms", Galerij("T:\\referentie", Host("referentie"), aantal, titel));
        EXPECT_FALSE(Genereer("T:\\referentie.vms")) << Log();
        Inhoud ref = LeesMap(Host("referentie"));
        std::erase_if(ref, [](const auto& f) { return !IsUitvoer(f.first); });
        return ref;
    }

    // Nothing of `voor` is lost or left half-written: every file is as it was, or is the complete
    // version of the reference run; a file that is new is complete as well. This holds for the
    // previous overview and photo pages too, also when the run failed after setting them aside.
    static void ControleerNietsVerloren(const Inhoud& voor, const Inhoud& na, const Inhoud& ref) {
        for (const auto& [naam, inhoud] : voor) {
            const auto it = na.find(naam);
            if (it == na.end()) {
                ADD_FAILURE() << naam << " is lost";
            } else if (it->second != inhoud && !(ref.count(naam) && ref.at(naam) == it->second)) {
                ADD_FAILURE() << naam << " is neither the previous version nor a complete new one ("
                              << it->second.size() << " bytes)";
            }
        }
        for (const auto& [naam, inhoud] : na)
            if (!voor.count(naam) && !(ref.count(naam) && ref.at(naam) == inhoud))
                ADD_FAILURE() << naam << " is new but not complete (or a temporary file left behind)";
    }

    std::string Log() const {
        std::string t;
        for (const auto& r : log_) t += r + "\n";
        return t;
    }
    bool Gelogd(const std::string& regel) const { return std::find(log_.begin(), log_.end(), regel) != log_.end(); }

};

// Makes every operation that changes something below `map` (a drive path) fail with `nummer`.
platform::FoutHaak WeigerWijzigingen(const std::string& map, long nummer) {
    const std::string prefix = platform::Hoofdletters(map);
    return [prefix, nummer](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Lees || op == platform::Operatie::Lijst) return std::nullopt;
        if (platform::Hoofdletters(pad).rfind(prefix, 0) == 0) return nummer;
        return std::nullopt;
    };
}

// ---- a full disk ------------------------------------------------------------------------------

// A 1 MB tmpfs mounted for the test as drive V:, which the test can fill.
class VolleSchijfTest : public GeneratieFoutenTest {
protected:
    void SetUp() override {
        GeneratieFoutenTest::SetUp();
        if (geteuid() != 0) GTEST_SKIP() << "the full-disk test mounts a small tmpfs and needs root";
        punt_ = Host("klein");
        fs::create_directories(punt_);
        if (mount("tmpfs", punt_.c_str(), "tmpfs", 0, "size=1m,mode=0755") != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs for the full-disk test (" << std::strerror(errno)
                         << "); a container without CAP_SYS_ADMIN cannot";
        }
        gemount_ = true;
        platform::ZetStation('V', punt_);
    }
    void TearDown() override {
        platform::WisStation('V');
        if (gemount_) umount2(punt_.c_str(), MNT_DETACH);
        GeneratieFoutenTest::TearDown();
    }

    // Fills the disk until a write fails for lack of space; each call adds a file of its own.
    void Vul() {
        const std::string pad = punt_ + "/vulling" + std::to_string(++vullingen_);
        const int fd = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return;  // not even an inode left
        const std::string blok(4096, 'v');
        while (::write(fd, blok.data(), blok.size()) > 0) {
        }
        ::close(fd);
    }
    // Removes every file Vul wrote, however many calls there were.
    void MaakLeeg() {
        for (const auto& e : fs::directory_iterator(punt_))
            if (e.path().filename().string().rfind("vulling", 0) == 0) fs::remove(e.path());
    }
    Inhoud Galerijmap() const {
        Inhoud i = LeesMap(punt_);
        std::erase_if(i, [](const auto& f) { return f.first.rfind("vulling", 0) == 0 || f.first.ends_with(".log"); });
        return i;
    }

    std::string punt_;
    bool gemount_ = false;
    int vullingen_ = 0;
};

TEST_F(VolleSchijfTest, AFullDiskFailsTheRunAndKeepsScriptPhotosAndPreviousGallery) {
    const std::string script = "V:\\zomer.vms";
    Bewaar(script, Galerij("V:\\galerij", punt_ + "/galerij", 5, "Zomer"));
    ASSERT_FALSE(Genereer(script)) << Log();
    const Inhoud ref = Referentie(5, "Zomer 2026");

    // The changed gallery is saved; then the disk fills up, and stays full throughout the run
    // (also after the run has deleted the old pages, which frees some space).
    Bewaar(script, Galerij("V:\\galerij", punt_ + "/galerij", 5, "Zomer 2026"));
    Vul();
    bijLog_ = [this](const std::string&) { Vul(); };
    const Inhoud voor = Galerijmap();
    EXPECT_TRUE(Genereer(script)) << Log();
    bijLog_ = nullptr;
    EXPECT_TRUE(Gelogd("Fout bij aanmaken titelpagina: %Error 61 Schijf vol")) << Log();
    Inhoud na = Galerijmap();
    {
        SCOPED_TRACE("after the failed run");
        Inhoud refMetPad;
        for (const auto& [naam, inhoud] : ref) refMetPad["galerij/" + naam] = inhoud;
        ControleerNietsVerloren(voor, na, refMetPad);
    }

    // Saving the script on the full disk fails and keeps the saved one.
    std::string fout;
    EXPECT_FALSE(script::BewaarScript(script, Galerij("V:\\galerij", punt_ + "/galerij", 5, "Herfst"), fout));
    EXPECT_EQ(fout.rfind("Error 61 ", 0), 0u) << fout;
    EXPECT_EQ(LeesHost(punt_ + "/zomer.vms"), voor.at("zomer.vms"));

    // With room again, the next run makes the complete gallery.
    MaakLeeg();
    EXPECT_FALSE(Genereer(script)) << Log();
    na = Galerijmap();
    for (const auto& [naam, inhoud] : ref) EXPECT_EQ(na["galerij/" + naam], inhoud) << naam;
}

// ---- a read-only output folder -------------------------------------------------------------------

// A folder whose permission bits forbid writing does not stop root, so as root the fault seam
// refuses every change below the folder, as the host would for another user. The first change
// the run tries is deleting the previous pages when there are some, else copying the link icon
// for the title page; either failure is logged with its number and ends the run.
class AlleenLezenTest : public GeneratieFoutenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AlleenLezenTest, AReadOnlyOutputFolderFailsTheRunAndChangesNothing) {
    const bool vorigeGalerij = GetParam();
    fs::create_directories(Host("galerij"));
    const std::string script = "T:\\galerij\\zomer.vms";
    Bewaar(script, Galerij("T:\\galerij", Host("galerij"), 3, "Zomer"));
    if (vorigeGalerij) {
        ASSERT_FALSE(Genereer(script)) << Log();
    }
    const Inhoud voor = LeesMap(Host("galerij"));

    if (geteuid() == 0) platform::ZetFoutHaak(WeigerWijzigingen("T:\\galerij\\", platform::FoutToegang));
    else fs::permissions(Host("galerij"), fs::perms::owner_read | fs::perms::owner_exec);

    std::string fout;
    EXPECT_FALSE(script::BewaarScript(script, Galerij("T:\\galerij", Host("galerij"), 3, "Zomer 2026"), fout));
    EXPECT_EQ(fout.rfind("Error 70 ", 0), 0u) << fout;
    EXPECT_TRUE(Genereer(script)) << Log();
    EXPECT_TRUE(Gelogd("70 Toegang geweigerd")) << Log();
    EXPECT_EQ(Gelogd("Verwijderen oude fotopagina's..."), vorigeGalerij) << Log();

    platform::ZetFoutHaak({});
    fs::permissions(Host("galerij"), fs::perms::owner_all);
    EXPECT_EQ(LeesMap(Host("galerij")), voor);
}

INSTANTIATE_TEST_SUITE_P(Galerijen, AlleenLezenTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "MetVorigeGalerij" : "ZonderVorigeGalerij"; });

// ---- a photo that disappears during a run ---------------------------------------------------

struct VerdwijnGeval {
    const char* naam;
    const char* moment;  // the log line at which photo 3 is deleted (its beginning)
    int draden;
    bool faalt;
};
void PrintTo(const VerdwijnGeval& g, std::ostream* uit) { *uit << g.naam; }

class VerdwijnendeFotoTest : public GeneratieFoutenTest, public ::testing::WithParamInterface<VerdwijnGeval> {};

TEST_P(VerdwijnendeFotoTest, TheRunEndsAsItsStepSaysAndKeepsTheOtherFiles) {
    const VerdwijnGeval& g = GetParam();
    const Inhoud ref = Referentie(6, "Zomer");
    fs::create_directories(Host("galerij"));
    const std::string script = "T:\\zomer.vms";
    Bewaar(script, Galerij("T:\\galerij", Host("galerij"), 6, "Zomer"));
    const Inhoud voor = LeesMap(Host("galerij"));
    const std::string scriptVoor = LeesHost(Host("zomer.vms"));
    imaging::ZetThumbnailDraden(g.draden);

    bool weg = false;
    bijLog_ = [&](const std::string& regel) {
        if (!weg && regel.rfind(g.moment, 0) == 0) {
            fs::remove(Host("galerij/img_003.jpg"));
            weg = true;
        }
    };
    const bool fout = Genereer(script);
    bijLog_ = nullptr;
    ASSERT_TRUE(weg) << "no log line starts with " << g.moment << "\n" << Log();
    EXPECT_EQ(fout, g.faalt) << Log();
    if (g.faalt) {
        // The thumbnail step stops at the vanished photo and does not write its cache.
        EXPECT_TRUE(Gelogd("Error: Bestand niet gevonden")) << Log();
        EXPECT_FALSE(fs::exists(Host("galerij/vm_tn.txt")));
    }
    const Inhoud na = LeesMap(Host("galerij"));
    Inhoud zonder = voor;
    zonder.erase("img_003.jpg");
    Inhoud verwacht = ref;
    if (!g.faalt) {
        // The run went on: the page of the vanished photo still shows it, without a size.
        for (const auto& [naam, inhoud] : ref) {
            if (!naam.starts_with("vm0") || inhoud.find("\"img_003.jpg\"") == std::string::npos) continue;
            verwacht.erase(naam);
            ASSERT_TRUE(na.count(naam)) << naam;
            EXPECT_NE(na.at(naam).find("src=\"img_003.jpg\" alt="), std::string::npos) << na.at(naam);
            zonder[naam] = na.at(naam);
        }
    }
    ControleerNietsVerloren(zonder, na, verwacht);
    EXPECT_EQ(LeesHost(Host("zomer.vms")), scriptVoor);
}

// The photo pages read the photos' sizes ahead on worker threads; a photo replaced while the pages
// are written gets the size it has then, as reading each size in turn gives.
TEST_F(GeneratieFoutenTest, APhotoReplacedDuringThePhotoPagesGetsItsSizeOfThen) {
    fs::create_directories(Host("galerij"));
    const std::string script = "T:\\zomer.vms";
    Bewaar(script, Galerij("T:\\galerij", Host("galerij"), 6, "Zomer"));
    imaging::ZetThumbnailDraden(4);
    bool vervangen = false;
    bijLog_ = [&](const std::string& regel) {
        if (!vervangen && regel.rfind("Aanmaken fotopagina", 0) == 0) {
            SchrijfHost(Host("galerij/" + FotoNaam(5)), generator::test::KleineJpeg(123, 45));
            vervangen = true;
        }
    };
    const bool fout = Genereer(script);
    bijLog_ = nullptr;
    imaging::ZetThumbnailDraden(0);
    ASSERT_TRUE(vervangen);
    EXPECT_FALSE(fout) << Log();
    const std::string pagina = LeesHost(Host("galerij/vm003.html"));  // photos 5 and 6
    EXPECT_NE(pagina.find("width=\"123\" height=\"45\""), std::string::npos) << pagina;
}

INSTANTIATE_TEST_SUITE_P(
    Momenten, VerdwijnendeFotoTest,
    ::testing::Values(VerdwijnGeval{"VoorDeThumbnails", "Start aanmaken thumbnails", 1, true},
                      VerdwijnGeval{"TijdensDeThumbnails", "Aanmaken (GDI) thumbnail", 4, true},
                      VerdwijnGeval{"VoorDeFotopaginas", "Aanmaken fotopagina", 1, false}),
    [](const auto& info) { return std::string(info.param.naam); });

// ---- an unreadable template ---------------------------------------------------------------------

struct SjabloonGeval {
    const char* bestand;
    const char* pagina;  // the page made from it
};
void PrintTo(const SjabloonGeval& g, std::ostream* uit) { *uit << g.bestand; }

class OnleesbaarSjabloonTest : public GeneratieFoutenTest, public ::testing::WithParamInterface<SjabloonGeval> {};

TEST_P(OnleesbaarSjabloonTest, TheRunLogsTheReadErrorFailsAndKeepsThePreviousGallery) {
    const SjabloonGeval& g = GetParam();
    const Inhoud ref = Referentie(4, "Zomer 2026");
    fs::create_directories(Host("galerij"));
    const std::string script = "T:\\zomer.vms";
    Bewaar(script, Galerij("T:\\galerij", Host("galerij"), 4, "Zomer"));
    ASSERT_FALSE(Genereer(script)) << Log();
    Bewaar(script, Galerij("T:\\galerij", Host("galerij"), 4, "Zomer 2026"));
    const Inhoud voor = LeesMap(Host("galerij"));

    // Root reads any file whatever its permission bits: the fault seam refuses the read then.
    const std::string sjabloon = std::string("T:\\prog\\Sjabloon\\Klassiek\\") + g.bestand;
    const std::string host = Host(std::string("prog/Sjabloon/Klassiek/") + g.bestand);
    if (geteuid() == 0) {
        const std::string gezocht = platform::Hoofdletters(sjabloon);
        platform::ZetFoutHaak([gezocht](platform::Operatie op, const std::string& pad) -> std::optional<long> {
            if (op == platform::Operatie::Lees && platform::Hoofdletters(pad) == gezocht) return platform::FoutToegang;
            return std::nullopt;
        });
    } else {
        fs::permissions(host, fs::perms::none);
    }
    EXPECT_TRUE(Genereer(script)) << Log();
    platform::ZetFoutHaak({});
    fs::permissions(host, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(Gelogd("Fout bij inlezen sjabloon: %Error 70 Toegang geweigerd")) << Log();
    const Inhoud na = LeesMap(Host("galerij"));
    ControleerNietsVerloren(voor, na, ref);
    EXPECT_TRUE(Gelogd("Oude fotopagina's verwijderd.")) << Log();
    if (na.count(g.pagina)) {
        EXPECT_EQ(na.at(g.pagina), voor.at(g.pagina)) << "made without its template";
    }
}

INSTANTIATE_TEST_SUITE_P(Sjablonen, OnleesbaarSjabloonTest,
                         ::testing::Values(SjabloonGeval{"vmtitel.html", "index.html"},
                                           SjabloonGeval{"vmovz.html", "vmovz.html"},
                                           SjabloonGeval{"vm.css", "vm.css"},
                                           SjabloonGeval{"vmfoto1m.html", "vm001.html"}),
                         [](const auto& info) {
                             std::string n = info.param.bestand;
                             std::replace(n.begin(), n.end(), '.', '_');
                             return n;
                         });

// ---- hostile scripts ----------------------------------------------------------------------------

TEST_F(GeneratieFoutenTest, AMegabyteOfRandomBytesAsScriptEndsTheRunAbnormallyAndStaysUntouched) {
    std::mt19937 toeval(20261218);
    std::string bytes(1 << 20, '\0');
    for (char& c : bytes) c = static_cast<char>(toeval() & 0xFF);
    SchrijfHost(Host("ruis.vms"), bytes);

    EXPECT_TRUE(Genereer("T:\\ruis.vms")) << Log();
    EXPECT_EQ(LeesHost(Host("ruis.vms")), bytes);
    EXPECT_TRUE(fs::exists(Host("ruis.log")));
    // Nothing but the log was written anywhere on the drive.
    for (const auto& [naam, inhoud] : LeesMap(Host()))
        EXPECT_TRUE(naam == "ruis.vms" || naam == "ruis.log" || naam.rfind("prog/", 0) == 0) << naam;

    // The desktop program's reader takes it as a script of at most its capacity.
    common::RegelLijst tekst(script::ScriptCapaciteit);
    std::string fout;
    ASSERT_TRUE(script::LaadScriptBestand("T:\\ruis.vms", tekst, fout)) << fout;
    EXPECT_LE(tekst.Aantal(), script::ScriptCapaciteit);
    const script::GalerijScript s = script::LeesScriptTekst(tekst, "C:\\");
    for (const auto& f : s.Fotos) EXPECT_TRUE(f.Naam.ends_with(".jpg")) << f.Naam;
}

// A template whose head tag runs over many lines: reading it joins the tag into one line and the
// run goes on. How the time grows with the number of lines (it once grew quadratically) is
// measured by bench/lineair_bench.cpp.
TEST_F(GeneratieFoutenTest, ATemplateWithOneLongTagIsJoinedAndTheRunGoesOn) {
    const int regels = 20000;
    std::string tag = "<head";
    std::string sjabloon = "<html>\r\n<head\r\n";
    for (int i = 0; i < regels; ++i) {
        sjabloon += i % 2 ? "a\r\n" : "\tb   c\t\r\n";
        tag += i % 2 ? " a" : " b c";
    }
    sjabloon += ">\r\n<title>[Velmora Veld=Titel]</title></head>\r\n<body>\r\n<h1>[Velmora Veld=Titel]</h1>\r\n</body>\r\n</html>\r\n";
    tag += " >";
    SchrijfHost(Host("prog/Sjabloon/Klassiek/vmtitel.html"), sjabloon);
    fs::create_directories(Host("galerij"));
    script::GalerijScript g = Galerij("T:\\galerij", Host("galerij"), 2, "Lang");
    g.Thumbnails = false;
    Bewaar("T:\\lang.vms", g);

    EXPECT_FALSE(Genereer("T:\\lang.vms")) << Log();
    const std::string pagina = LeesHost(Host("galerij/index.html"));
    EXPECT_NE(pagina.find("\r\n" + tag + "\r\n"), std::string::npos);
    EXPECT_NE(pagina.find("<h1>Lang</h1>"), std::string::npos);
}

// A long caption, every character one that HTML encoding replaces, is encoded whole on the photo
// page and the overview. How the time grows with its length (it once grew quadratically) is
// measured by bench/lineair_bench.cpp.
TEST_F(GeneratieFoutenTest, ALongCaptionIsEncodedAndTheRunGoesOn) {
    const int tekens = 30000;
    std::string bijschrift;
    for (int i = 0; i < tekens; ++i) bijschrift += i % 2 ? "é" : "&";
    fs::create_directories(Host("galerij"));
    script::GalerijScript g = Galerij("T:\\galerij", Host("galerij"), 2, "Lang");
    g.Fotos[0].Bijschrift = bijschrift;
    Bewaar("T:\\lang.vms", g);

    EXPECT_FALSE(Genereer("T:\\lang.vms")) << Log();
    std::string verwacht;
    for (int i = 0; i < tekens; ++i) verwacht += i % 2 ? "&eacute;" : "&amp;";
    EXPECT_NE(LeesHost(Host("galerij/vm001.html")).find(verwacht), std::string::npos);
    EXPECT_NE(LeesHost(Host("galerij/vmovz.html")).find(verwacht), std::string::npos);
}

TEST_F(GeneratieFoutenTest, AScriptNamingTenThousandPhotosIsReadUpToItsCapacity) {
    // The script as the writer would lay it out, had it room: 13 lines of [Velmora] and
    // [Algemeen], then three lines per photo. Its line list holds 1024 lines, so the photos of
    // the first 1024 lines, 1 to 337, are the gallery; the rest of the file is never read.
    std::string tekst = "[Velmora]\r\nAanmaakdatum=vrijdag 18 december 2026\r\nVersie=4.1\r\n"
                        "Opmerking=Dit bestand niet handmatig aanpassen!\r\n[Algemeen]\r\nInvoerDir=T:\\galerij\r\n"
                        "UitvoerDir=T:\\galerij\r\nTitel=Tienduizend\r\nSubtitel=\r\nDatum=\r\nBeschrijving=\r\n"
                        "Thumbnails=0\r\nAantalFotos=10000\r\n";
    for (int i = 1; i <= 10000; ++i) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "[Foto%03d]\r\nFoto=img_%05d.jpg\r\nBijschrift=Foto %d\r\n", i, i, i);
        tekst += buf;
    }
    tekst += "[Instellingen]\r\nSjabloon=Klassiek\r\nAantalFotosPerPagina=1\r\n";
    fs::create_directories(Host("galerij"));
    SchrijfHost(Host("galerij.vms"), tekst);

    EXPECT_FALSE(Genereer("T:\\galerij.vms")) << Log();
    EXPECT_TRUE(Gelogd("337 fotopagina's aangemaakt.")) << Log();
    EXPECT_TRUE(fs::exists(Host("galerij/vm337.html")));
    EXPECT_FALSE(fs::exists(Host("galerij/vm338.html")));
    EXPECT_EQ(LeesHost(Host("galerij.vms")), tekst);

    // The desktop program reads the same 337 photos; saving them would need more lines than a
    // script holds, so the save is refused and the file stays as it is.
    common::RegelLijst lijst(script::ScriptCapaciteit);
    std::string fout;
    ASSERT_TRUE(script::LaadScriptBestand("T:\\galerij.vms", lijst, fout)) << fout;
    const script::GalerijScript s = script::LeesScriptTekst(lijst, "C:\\");
    ASSERT_EQ(s.Fotos.size(), 337u);
    EXPECT_EQ(s.Fotos.back().Naam, "img_00337.jpg");
    EXPECT_FALSE(script::BewaarScript("T:\\galerij.vms", s, fout));
    EXPECT_EQ(fout.rfind("Error 26001 ", 0), 0u) << fout;
    EXPECT_EQ(LeesHost(Host("galerij.vms")), tekst);
}

}  // namespace
}  // namespace velmora::test
