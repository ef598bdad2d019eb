// Times the photo work of the wizard's first two steps without the windows.
//
//   velmora_fotos_bench kopieer <input folder> <output folder> [box]
//       copies the input folder's photos into the (emptied) output folder as leaving step 1
//       does, web-sized to the box when one is given (0: as they are, the default); run it
//       beside `cp` with farm-bench (bench/fotos.sh).
//   velmora_fotos_bench voorbeeld <megapixels>...
//       makes a camera-sized photo of each size (4:3, EXIF orientation 6 for every second one)
//       and times what selecting it costs: header, size, orientation, reading the file and the
//       DCT-scaled preview decode, against a full decode of the same photo. Prints medians.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Fotoinfo.h"
#include "BenchHulp.h"
#include "app/Fotovoorbereiding.h"
#include "imaging/Afmetingen.h"
#include "imaging/Codec.h"
#include "imaging/Metadata.h"
#include "platform/Bestanden.h"

namespace fs = std::filesystem;
using namespace velmora;

namespace {

using bench::FotoBeeld;
using bench::Klok;
using bench::Mediaan;
using bench::Ms;

int Kopieer(const fs::path& invoer, const fs::path& uitvoer, int vak) {
    fs::remove_all(uitvoer);
    fs::create_directories(uitvoer);
    platform::ZetStation('B', fs::absolute(invoer).string());
    platform::ZetStation('D', fs::absolute(uitvoer).string());
    const auto r = app::KopieerFotosNaarUitvoer("B:\\", "D:\\", 300, vak);
    if (r.fout) {
        std::fprintf(stderr, "%s\n", app::KopieerFoutTekst(*r.fout).c_str());
        return 1;
    }
    std::printf("gekopieerd=%d verkleind=%d\n", r.aantal, r.verkleind);
    return 0;
}

int Voorbeeld(const std::vector<double>& megapixels) {
    const fs::path map = fs::temp_directory_path() / ("velmora-fotos-bench-" + std::to_string(getpid()));
    fs::create_directories(map);
    platform::ZetStation('B', map.string());
    int k = 0;
    for (const double mp : megapixels) {
        const int breedte = static_cast<int>(std::lround(std::sqrt(mp * 1e6 * 4 / 3)));
        const int hoogte = breedte * 3 / 4;
        const int orientatie = (k++ % 2) ? 6 : 1;
        std::string jpeg = imaging::Codeer(FotoBeeld(breedte, hoogte), 92);
        jpeg = imaging::MetOrientatie(jpeg, orientatie);
        const std::string pad = "B:\\foto" + std::to_string(k) + ".jpg";
        platform::SchrijfAlles(pad, jpeg);

        std::vector<double> voorbeeld, vol;
        for (int i = 0; i < 15; ++i) {
            const auto begin = Klok::now();
            const std::string afmetingen = imaging::BepaalAfmetingen(pad);
            const auto grootte = platform::Lengte(pad);
            const bool alleenLezen = platform::IsAlleenLezen(pad);
            const std::string data = platform::LeesAlles(pad);
            const int o = imaging::OrientatieVan(data);
            const std::string getoond = app::ToonAfmetingen(afmetingen, o);
            const std::string regel = app::FotoInfoRegel(1, "foto.jpg", getoond, grootte, alleenLezen);
            const auto maat = app::BepaalVoorbeeldmaat(imaging::BepaalBreedte(getoond), imaging::BepaalHoogte(getoond), 321, 233);
            const imaging::Beeld b = app::MaakVoorbeeldBeeld(data, o, maat.beeldBreedte, maat.beeldHoogte);
            voorbeeld.push_back(Ms(begin));
            if (b.Leeg() || regel.empty()) return 1;

            const auto begin2 = Klok::now();
            const imaging::Beeld v = imaging::Decodeer(platform::LeesAlles(pad));
            vol.push_back(Ms(begin2));
            if (v.Leeg()) return 1;
        }
        std::printf("megapixels=%.0f size=%dx%d orientation=%d bytes=%zu preview_ms=%.1f full_decode_ms=%.1f ratio=%.2f\n",
                    mp, breedte, hoogte, orientatie, jpeg.size(), Mediaan(voorbeeld), Mediaan(vol),
                    Mediaan(voorbeeld) / Mediaan(vol));
    }
    fs::remove_all(map);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string modus = argc > 1 ? argv[1] : "";
    if (modus == "kopieer" && (argc == 4 || argc == 5)) return Kopieer(argv[2], argv[3], argc == 5 ? std::atoi(argv[4]) : 0);
    if (modus == "voorbeeld" && argc >= 3) {
        std::vector<double> mp;
        for (int i = 2; i < argc; ++i) mp.push_back(std::atof(argv[i]));
        return Voorbeeld(mp);
    }
    std::fprintf(stderr, "usage: velmora_fotos_bench kopieer <input> <output> [box] | voorbeeld <megapixels>...\n");
    return 2;
}
