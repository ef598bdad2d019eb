// Fixture of the publishing tests: a made gallery of real photos in T:\album (the test template
// set with an overview page), with beside it what only its maker needs.
#pragma once
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "generator/GeneratorHulp.h"
#include "generator/MaakHTML.h"
#include "generator/Pagina.h"
#include "imaging/Codec.h"

namespace velmora::publiceren::test {

namespace fs = std::filesystem;

inline std::string EchteJpeg(int zaad) {
    imaging::Beeld beeld(200, 150);
    for (std::size_t i = 0; i < beeld.pixels.size(); ++i) beeld.pixels[i] = static_cast<std::uint8_t>(i * 5 + zaad);
    return imaging::Codeer(beeld, 80);
}

// The file names of a host folder (not its subfolders).
inline std::set<std::string> Bestanden(const std::string& hostMap) {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(hostMap))
        if (e.is_regular_file()) namen.insert(e.path().filename().string());
    return namen;
}

class PublicerenTest : public generator::test::GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        Schrijf("prog/Sjabloon/Test/vmovz.html", "<body>\r\n[Velmora Veld=LinkFoto]\r\n</body>\r\n");
    }

    // The script T:\album\zomer.vms naming these photos (written when not there yet), two per page;
    // `maak` runs the generation.
    void MaakGalerij(const std::vector<std::string>& fotos, bool thumbnails = true, bool maak = true) {
        std::string s = "[Algemeen]\r\nUitvoerDir=T:\\album\r\nTitel=Zomer\r\nThumbnails=" +
                        std::string(thumbnails ? "1" : "0") + "\r\nAantalFotos=" + std::to_string(fotos.size()) + "\r\n";
        for (std::size_t i = 0; i < fotos.size(); ++i) {
            s += "[Foto" + generator::DrieCijfers(static_cast<long>(i + 1)) + "]\r\nFoto=" + fotos[i] +
                 "\r\nBijschrift=Foto\r\n";
            if (!Bestaat("album/" + fotos[i])) Schrijf("album/" + fotos[i], EchteJpeg(static_cast<int>(i)));
        }
        s += "[Instellingen]\r\nSjabloon=Test\r\nAantalFotosPerPagina=2\r\n";
        Schrijf("album/zomer.vms", s);
        if (!maak) return;
        bool fout = true;
        generator::MaakWebpaginas(Script(), fout);
        ASSERT_FALSE(fout);
    }

    // What only the maker needs, beside the gallery.
    void SchrijfPriveBestanden() {
        Schrijf("album/zomer.vms.bak", "oud script");
        Schrijf("album/oud.jpg", EchteJpeg(9));
        Schrijf("album/oud_tn.jpg", EchteJpeg(9));
        Schrijf("album/Backup/a.jpg", EchteJpeg(1));
    }

    std::string Script() const { return Pad("album\\zomer.vms"); }
};

}  // namespace velmora::publiceren::test
