// Photos that cannot be read: a truncated JPEG and a text file named ".jpg". The run names each in
// the log, makes no thumbnail of it, counts it in its result and still succeeds; the next run
// names them again. Both engines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "GeneratorHulp.h"
#include "generator/MaakHTML.h"
#include "generator/Pagina.h"
#include "imaging/Codec.h"

namespace velmora::generator {
namespace {

using test::GeneratorTest;
namespace fs = std::filesystem;

// Builds real JPEG bytes in memory, so the test can write them whole or cut them short. Each pixel
// byte is the low eight bits of i * 5 + zaad: with zaad 1, index 50 gives 251 and index 51 wraps
// from 256 to 0.
std::string Foto(int zaad) {
    imaging::Beeld b(200, 150);
    for (std::size_t i = 0; i < b.pixels.size(); ++i) b.pixels[i] = static_cast<std::uint8_t>(i * 5 + zaad);
    return imaging::Codeer(b, 85);
}

// The parameter picks the engine: true is GDI, false is IJL.
class OnleesbareFotosTest : public GeneratorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OnleesbareFotosTest, DeRunNoemtElkeOnleesbareFotoEnTeltZe) {
    const bool gdi = GetParam();
    // This marker file is the only difference between the two cases, so every expectation below
    // must hold for both engines. It has to exist before the run starts.
    if (gdi) Schrijf("prog/GDIplus.txt", "");
    Schrijf("prog/Sjabloon/Test/vmovz.html", "<body>\r\n[Velmora Veld=LinkFoto]\r\n</body>\r\n");
    const std::string goed = Foto(1);
    Schrijf("album/goed.jpg", goed);
    Schrijf("album/kapot.jpg", goed.substr(0, goed.size() / 2));  // cut off halfway
    Schrijf("album/tekst.jpg", "Dit is geen foto.\r\n");
    std::string s = "[Algemeen]\r\nUitvoerDir=T:\\album\r\nTitel=Zomer\r\nThumbnails=1\r\nAantalFotos=3\r\n";
    // The increment sits inside the section name, so numbering starts at Foto001. AantalFotos=3
    // above must stay equal to the number of names in this list.
    int i = 0;
    for (const char* naam : {"goed.jpg", "kapot.jpg", "tekst.jpg"})
        s += "[Foto" + DrieCijfers(++i) + "]\r\nFoto=" + naam + "\r\nBijschrift=x\r\n";
    s += "[Instellingen]\r\nSjabloon=Test\r\n";
    Schrijf("album/zomer.vms", s);

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // Emptied per run, so that lines of the first run cannot satisfy the checks on the second.
        log_.clear();
        const RunResultaat r = VoerGeneratieUit("T:\\album\\zomer.vms", StandaardLinks(), common::RunToezicht());
        EXPECT_FALSE(r.fout);
        EXPECT_EQ(r.onleesbaar, 2);
        // Compares whole lines, so path, reason and punctuation must all match.
        const auto gelogd = [&](const std::string& regel) {
            return std::find(log_.begin(), log_.end(), regel) != log_.end();
        };
        EXPECT_TRUE(gelogd("Foto T:\\album\\kapot.jpg kan niet worden gelezen (" +
                           std::string(imaging::OnleesbaarBeschadigd) + ")."))
            << ::testing::PrintToString(log_);
        EXPECT_TRUE(gelogd("Foto T:\\album\\tekst.jpg kan niet worden gelezen (" + std::string(imaging::OnleesbaarGeenJpeg) +
                           ")."))
            << ::testing::PrintToString(log_);
        EXPECT_EQ(log_.back(), "Normaal einde.");
        EXPECT_TRUE(Bestaat("album/goed_tn.jpg"));
        EXPECT_FALSE(Bestaat("album/tekst_tn.jpg"));
        EXPECT_FALSE(Bestaat("album/kapot_tn.jpg"));  // half a picture is no thumbnail
        // The thumbnail list names its sections without an extension; neither unreadable photo may
        // get one, in either run.
        EXPECT_EQ(Lees("album/vm_tn.txt").find("[kapot]"), std::string::npos);
        EXPECT_EQ(Lees("album/vm_tn.txt").find("[tekst]"), std::string::npos);
    }
}

// Bool() yields false and true, shown as IJL and GDI in the test names.
INSTANTIATE_TEST_SUITE_P(Engines, OnleesbareFotosTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "GDI" : "IJL"; });

TEST(OnleesbaarMeldingTest, NoemtHetAantal) {
    EXPECT_EQ(OnleesbaarMelding(2), "Let op: 2 foto('s) konden niet worden gelezen; zie het logbestand.");
}

}  // namespace
}  // namespace velmora::generator
