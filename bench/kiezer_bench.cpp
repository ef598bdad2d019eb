// Times the folder chooser on a folder of many files: opening the folder (its tree level, the file
// list and the photo count) against a bare listing of the same folder, in one run.
//
//   velmora_kiezer_bench [files (10000)] [repeats (21)]
//
// The folder holds photos, thumbnails and other files, as a gallery's output folder does. Prints
// one line of key=value pairs: the median milliseconds of each and their ratio.
#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Bestanden.h"
#include "ui/frmSelDir.h"
#include "ui_frmSelDir.h"

namespace fs = std::filesystem;
using namespace velmora;

namespace {

template <class F>
double MediaanMs(int herhalingen, F&& werk) {
    std::vector<double> tijden;
    for (int i = 0; i < herhalingen; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        werk();
        tijden.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(tijden.begin(), tijden.end());
    return tijden[tijden.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int aantal = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int herhalingen = argc > 2 ? std::atoi(argv[2]) : 21;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::string sjabloon = (fs::temp_directory_path() / "velmora-kiezer-XXXXXX").string();
    if (!mkdtemp(sjabloon.data())) return 1;
    const fs::path map = fs::path(sjabloon) / "Fotos";
    fs::create_directories(map);
    for (int i = 0; i < aantal; ++i) {
        char naam[32];
        const char* soort = i % 4 == 0 ? "_tn.jpg" : i % 4 == 3 ? ".txt" : ".JPG";
        std::snprintf(naam, sizeof naam, "img_%05d%s", i, soort);
        std::ofstream(map / naam) << 'x';
    }
    for (int i = 0; i < 20; ++i) fs::create_directories(map / ("sub" + std::to_string(i)));
    platform::ZetStation('B', sjabloon);

    ui::frmSelDir kiezer({ui::MapSoort::Uitvoer, "*.*", "B:\\fotos"});
    long gevonden = 0;
    const double kiezerMs = MediaanMs(herhalingen, [&] {
        kiezer.ZetDirPad("B:\\fotos");
        gevonden = kiezer.AantalGevonden;
    });
    std::size_t kaal = 0;
    const double kaalMs = MediaanMs(herhalingen, [&] {
        kaal = 0;
        for (const auto& e : fs::directory_iterator(map)) kaal += e.path().filename().native().size() > 0;
    });
    std::printf("bestanden=%d fotos=%ld label=\"%s\" kiezer_ms=%.2f kale_lijst_ms=%.2f verhouding=%.1f\n", aantal,
                gevonden, kiezer.ui->lblAantFiles->text().toUtf8().constData(), kiezerMs, kaalMs,
                kaalMs > 0 ? kiezerMs / kaalMs : 0.0);
    std::error_code ec;
    fs::remove_all(sjabloon, ec);
    return kaal == static_cast<std::size_t>(aantal) + 20 ? 0 : 1;
}
