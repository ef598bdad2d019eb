// Times the web-size step alone: MaakWebkopieen over the *.jpg files of a folder into another.
//
//   velmora_webformaat_bench <input folder> <output folder> <pixels>
//
// Prints one line of key=value pairs: the wall and CPU time of the step, the usable cores, the
// share of them kept busy (CPU time / (wall time x cores)), what was done with the photos and the
// peak resident memory of the process (maxrss_kb).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "imaging/Webkopie.h"
#include "platform/Bestanden.h"
#include "platform/Systeem.h"

namespace fs = std::filesystem;
using namespace velmora;

namespace {

double CpuSeconden() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "gebruik: %s INVOERMAP UITVOERMAP PIXELS\n", argv[0]);
        return 2;
    }
    const fs::path invoer = fs::absolute(argv[1]), uitvoer = fs::absolute(argv[2]);
    fs::create_directories(uitvoer);
    platform::ZetStation('I', invoer.string());
    platform::ZetStation('U', uitvoer.string());
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(invoer))
        if (e.path().extension() == ".jpg") namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    std::vector<imaging::WebTaak> taken;
    for (const auto& n : namen) taken.push_back({"I:\\" + n, "U:\\" + n});

    const double cpu0 = CpuSeconden();
    const auto begin = std::chrono::steady_clock::now();
    const imaging::WebResultaat r = imaging::MaakWebkopieen(taken, std::stoi(argv[3]));
    const double wand = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const double cpu = CpuSeconden() - cpu0;
    const int kernen = platform::BruikbareKernen();
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("fotos=%zu verkleind=%d gekopieerd=%d onleesbaar=%d wand_s=%.3f cpu_s=%.3f kernen=%d bezet=%.2f "
                "maxrss_kb=%ld%s\n",
                taken.size(), r.Aantal(imaging::WebUitkomst::Verkleind), r.Aantal(imaging::WebUitkomst::Gekopieerd),
                r.Aantal(imaging::WebUitkomst::Onleesbaar), wand, cpu, kernen, cpu / (wand * kernen), ru.ru_maxrss,
                r.Gelukt() ? "" : " MISLUKT");
    return r.Gelukt() ? 0 : 1;
}
