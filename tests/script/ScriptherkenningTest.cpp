// Which files are gallery scripts: read from disk as a script is read, then recognised by its sections.
#include "script/Scriptherkenning.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "TestHulp.h"
#include "imaging/Codec.h"
#include "script/Script.h"

namespace velmora::script {
namespace {

// One file on disk and the verdict expected for it; naam only serves the failure message.
struct Geval {
    const char* naam;
    std::string inhoud;
    bool script;
};

// The fixed seed makes the bytes the same in every run and with every standard library, so a
// failure can be repeated. Zero bytes and line ends can occur among them.
std::string WillekeurigeBytes() {
    std::mt19937 gen(21);
    std::string s;
    for (int i = 0; i < 4096; ++i) s += static_cast<char>(gen() & 0xFF);
    return s;
}

TEST(ScriptherkenningTest, FilesWithoutAScriptSectionAreNoScripts) {
    // The length 21 is given because the text contains zero bytes; without it the string would
    // stop at the first one and be empty.
    const std::string png = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\rIHDR\0\0\0\x10\0\0\0\x0c\x08\x02\0\0\0", 21) +
                            "[Velmora ]\r\n";  // not a header the reader takes for [Velmora]
    const Geval gevallen[] = {
        {"willekeurige bytes", WillekeurigeBytes(), false},
        {"leeg", "", false},
        {"alleen lege regels", "\r\n\r\n  \r\n", false},
        {"png", png, false},
        {"jpeg", imaging::Codeer(imaging::Beeld(8, 8), 80), false},
        {"andere ini", "[Recent]\r\nLastDir=C:\\\r\n", false},
        {"sleutels zonder sectie", "Titel=Zomer\r\nAantalFotos=0\r\n", false},
        {"sectie midden in een regel", "x[Velmora]\r\n", false},
        {"alleen Algemeen", "[Algemeen]", true},
        {"alleen Instellingen, kleine letters", "[instellingen]\r\nSjabloon=Test\r\n", true},
        {"Velmora met spaties eromheen", "  [VELMORA]  \n", true},
        {"UTF-8 BOM en Velmora", "\xEF\xBB\xBF[Velmora]\r\nVersie=4.1\r\n", true},
        {"UTF-8 BOM, regeleinden van Linux", "\xEF\xBB\xBF[Algemeen]\nTitel=Caf\xC3\xA9\n", true},
        {"na andere secties", "[Recent]\r\nx=1\r\n[Foto001]\r\nFoto=a.jpg\r\n[Instellingen]\r\n", true},
    };
    test::TijdelijkeStation t('T');
    for (const Geval& g : gevallen) {
        t.Schrijf("album.vms", g.inhoud);
        // A new list per case, so nothing from the previous file can influence the verdict.
        common::RegelLijst tekst(ScriptCapaciteit);
        std::string fout;
        // Loading has to succeed for binary and empty files too. Whether a file is a script is
        // decided afterwards, from its lines alone.
        ASSERT_TRUE(LaadScriptBestand(t.Pad("album.vms"), tekst, fout)) << g.naam << ": " << fout;
        EXPECT_EQ(IsVelmoraScript(tekst), g.script) << g.naam;
    }
}

// After a failed load the caller still holds a list, and that list must not pass for a script.
TEST(ScriptherkenningTest, AListWithAReadErrorIsNoScript) {
    test::TijdelijkeStation t('T');
    common::RegelLijst tekst(ScriptCapaciteit);
    std::string fout;
    EXPECT_FALSE(LaadScriptBestand(t.Pad("weg.vms"), tekst, fout));
    EXPECT_FALSE(IsVelmoraScript(tekst));
}

}  // namespace
}  // namespace velmora::script
