// Windows-1252 galleries generate byte for byte as the stored copies: a small album with accented
// letters, quotes, "&", "<", backslashes and the five bytes Windows-1252 leaves undefined, through
// frozen copies of both shipped template sets in three layouts. Compared: every page, the
// stylesheet, the assets, the thumbnails, the log, and the script as the script writer writes it
// back after reading it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GeneratorHulp.h"
#include "common/RegelLijst.h"
#include "generator/MaakHTML.h"
#include "script/Script.h"

namespace velmora::generator {
namespace {

namespace fs = std::filesystem;
using test::GeneratorTest;

const std::string Bron = std::string(VELMORA_TESTDATA) + "/golden/cp1252";

// What the comparison leaves out: the photos (the album's own files, copied in by the test) and the
// thumbnail cache with its file times.
bool DoetNietMee(const std::string& naam) {
    if (naam == "vm_tn.txt" || naam.ends_with("_tn.2x.jpg")) return true;
    return fs::exists(Bron + "/album/" + naam);
}

// The names of the files below a folder, relative to it, sorted.
std::vector<std::string> Bestanden(const std::string& map) {
    std::vector<std::string> namen;
    for (const auto& e : fs::recursive_directory_iterator(map))
        if (e.is_regular_file()) namen.push_back(fs::relative(e.path(), map).string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// A generated file as its stored copy holds it: in text files the version text stands as "@VERSIE@",
// and in the log the name of this computer's system as "@SYSTEEM@"; images stay as they are.
std::string Gemaskeerd(const std::string& naam, std::string t) {
    if (naam.ends_with(".jpg") || naam.ends_with(".gif")) return t;
    const std::string versie = app::Publics().VersieTekst, plek = "@VERSIE@";
    for (std::size_t p = 0; (p = t.find(versie, p)) != std::string::npos; p += plek.size()) t.replace(p, versie.size(), plek);
    if (naam.ends_with(".log")) {
        const std::string van = "\r\n(Windows ", tot = " gedetecteerd.)\r\n";
        if (const auto a = t.find(van); a != std::string::npos)
            if (const auto b = t.find(tot, a); b != std::string::npos) t.replace(a + van.size(), b - a - van.size(), "@SYSTEEM@");
    }
    return t;
}

class GoldenGalerijTest : public GeneratorTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GoldenGalerijTest, GalerijBlijftByteVoorByteGelijk) {
    const std::string naam = GetParam();
    fs::copy(Bron + "/Sjabloon", Host("prog/Sjabloon"), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories(Host(naam));
    fs::copy(Bron + "/album", Host(naam), fs::copy_options::recursive);
    fs::copy_file(Bron + "/" + naam + ".vms", Host(naam + "/" + naam + ".vms"));

    bool fout = true;
    MaakWebpaginas(Pad(naam + "/" + naam + ".vms"), fout);
    EXPECT_FALSE(fout);

    // The script as the desktop program saves it after opening it: the same bytes.
    common::RegelLijst tekst(script::ScriptCapaciteit);
    std::string foutTekst;
    ASSERT_TRUE(script::LaadScriptBestand(Pad(naam + "/" + naam + ".vms"), tekst, foutTekst)) << foutTekst;
    ASSERT_TRUE(script::BewaarScript(Pad("terug.vms"), script::LeesScriptTekst(tekst, "C:\\"), foutTekst)) << foutTekst;
    EXPECT_EQ(test::Regels(Lees("terug.vms")), test::Regels(velmora::test::LeesHost(Bron + "/" + naam + ".vms")));
    EXPECT_EQ(Lees("terug.vms"), velmora::test::LeesHost(Bron + "/" + naam + ".vms"));

    std::vector<std::string> gemaakt;
    for (const auto& n : Bestanden(Host(naam)))
        if (!DoetNietMee(n)) gemaakt.push_back(n);
    const std::string verwacht = Bron + "/verwacht/" + naam;
    if (const char* bij = std::getenv("VELMORA_GOLDEN_BIJWERKEN"); bij && std::string(bij) == "1") {
        fs::remove_all(verwacht);
        for (const auto& n : gemaakt) velmora::test::SchrijfHost(verwacht + "/" + n, Gemaskeerd(n, Lees(naam + "/" + n)));
        return;
    }
    ASSERT_TRUE(fs::exists(verwacht)) << verwacht;
    EXPECT_EQ(gemaakt, Bestanden(verwacht));
    for (const auto& n : gemaakt) {
        if (!fs::exists(verwacht + "/" + n)) continue;
        const std::string inhoud = Gemaskeerd(n, Lees(naam + "/" + n));
        const std::string golden = velmora::test::LeesHost(verwacht + "/" + n);
        EXPECT_EQ(test::Regels(inhoud), test::Regels(golden)) << naam << "/" << n;
        EXPECT_EQ(inhoud, golden) << naam << "/" << n << " (bytes)";
    }
}

// Modern: one photo per page, captions below, thumbnails. Klassiek: two per page, captions right,
// automatic presentation. modern3: three per page, captions above, no thumbnails, a photo without
// caption left out.
INSTANTIATE_TEST_SUITE_P(Sets, GoldenGalerijTest, ::testing::Values("modern", "klassiek", "modern3"));

}  // namespace
}  // namespace velmora::generator
