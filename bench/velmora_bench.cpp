// Times the thumbnail step on a folder of photos, and the codec floor it is measured against.
//
//   velmora_bench stap  <folder> <threads>   the thumbnail step, first run then unchanged rerun
//   velmora_bench eerste <folder> <threads>  the first run only
//   velmora_bench vloer <folder> <threads>   per photo: read, DCT-scaled decode to the smallest
//                                            scale not below the thumbnail, resample, encode q90
//
// The folder's *.jpg files are the gallery, in name order. Prints one line of key=value pairs,
// including the peak resident memory of the process (maxrss_kb).
#include <sys/resource.h>
#include <turbojpeg.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "common/Log.h"
#include "imaging/Codec.h"
#include "imaging/Schalen.h"
#include "imaging/Thumbnails.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"

namespace fs = std::filesystem;
using namespace velmora;

namespace {

double Seconden(std::chrono::steady_clock::time_point begin) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The peak over the whole life of the process, in kilobytes on Linux. It never falls, so after a
// rerun it covers both runs together.
long PiekKb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// Lists names without their folder. The match is case-sensitive: a.jpg is taken, a.JPG and the
// thumbnail a_tn.jpg are not. Sorting is needed because directory_iterator gives no fixed order.
std::vector<std::string> Fotos(const fs::path& map) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(map)) {
        const std::string n = e.path().filename().string();
        if (n.ends_with(".jpg") && !n.ends_with("_tn.jpg")) namen.push_back(n);
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Works in the given folder itself: thumbnails and vm_tn.txt already there are deleted. With
// herhaal false the second run is skipped and rerun_s prints as 0.0000.
int Stap(const fs::path& map, int draden, bool herhaal) {
    platform::ZetStation('B', fs::absolute(map).string());
    platform::ZetMeldingHandler([](const platform::Melding&) { return platform::Antwoord::OK; });
    // Results of an earlier run would let the first run find work already done, so they go before
    // the clock starts.
    for (const auto& e : fs::directory_iterator(map)) {
        const std::string n = e.path().filename().string();
        if (n.ends_with("_tn.jpg") || n == "vm_tn.txt") fs::remove(e.path());
    }
    const std::vector<std::string> namen = Fotos(map);
    // Photos count from 1, with an empty entry at index 0. Three photos make a vector of four,
    // while the count passed to MaakThumbnails stays 3.
    std::vector<std::string> fotos{""};
    fotos.insert(fotos.end(), namen.begin(), namen.end());
    imaging::ZetThumbnailDraden(draden);
    common::SchrijfLog("open:B:\\bench.log");
    bool fout = false;
    auto t0 = std::chrono::steady_clock::now();
    imaging::MaakThumbnails("B:\\", static_cast<int>(namen.size()), fotos, fout, {});
    const double eerste = Seconden(t0);
    double tweede = 0;
    if (herhaal) {
        t0 = std::chrono::steady_clock::now();
        // Nothing is removed or changed between the two calls, so this one meets the files the
        // first left behind.
        imaging::MaakThumbnails("B:\\", static_cast<int>(namen.size()), fotos, fout, {});
        tweede = Seconden(t0);
    }
    common::SchrijfLog("close");
    std::printf("mode=stap photos=%zu threads=%d first_s=%.4f rerun_s=%.4f failed=%d maxrss_kb=%ld\n", namen.size(),
                draden, eerste, tweede, fout ? 1 : 0, PiekKb());
    return fout ? 1 : 0;
}

// The codec floor: TurboJPEG called directly, nothing else but the resample.
std::size_t Vloer1(const fs::path& pad, tjhandle d, tjhandle c) {
    std::ifstream in(pad, std::ios::binary);
    const std::string jpeg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int w = 0, h = 0, samp = 0, kleur = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.data());
    // A photo whose header cannot be read adds 0 bytes to the total, and the worker goes on with
    // the next.
    if (tjDecompressHeader3(d, bytes, jpeg.size(), &w, &h, &samp, &kleur) != 0) return 0;
    const imaging::ThumbMaat m = imaging::BepaalThumbMaat(w, h);
    // The decoder scales only by fixed fractions, so it decodes to sw x sh first and Schaal does
    // the remaining step to the thumbnail's exact size.
    const auto [sw, sh] = imaging::GeschaaldeMaat(w, h, static_cast<int>(m.breedte), static_cast<int>(m.hoogte));
    imaging::Beeld beeld(sw, sh);
    // Pitch 0 means rows without padding, so the buffer must hold sw * sh * 3 bytes of RGB.
    tjDecompress2(d, bytes, jpeg.size(), beeld.pixels.data(), sw, 0, sh, TJPF_RGB, 0);
    const imaging::Beeld klein = imaging::Schaal(beeld, static_cast<int>(m.breedte), static_cast<int>(m.hoogte));
    // A null buffer with size 0 lets TurboJPEG allocate the output, which is why it is released
    // with tjFree.
    unsigned char* uit = nullptr;
    unsigned long grootte = 0;
    tjCompress2(c, klein.pixels.data(), klein.breedte, 0, klein.hoogte, TJPF_RGB, &uit, &grootte, TJSAMP_420, 90, 0);
    tjFree(uit);
    return grootte;
}

int Vloer(const fs::path& map, int draden) {
    const std::vector<std::string> namen = Fotos(map);
    // Workers share one counter, and its atomic increment gives each index to one thread. With 3
    // photos and 2 threads the indices 0, 1 and 2 are handed out, then 3 and 4 end the two loops.
    std::atomic<std::size_t> volgende{0}, bytes{0};
    auto t0 = std::chrono::steady_clock::now();
    std::vector<std::thread> werkers;
    for (int i = 0; i < draden; ++i)
        werkers.emplace_back([&] {
            // Each thread has its own pair of handles, since a TurboJPEG handle must not be used
            // by two threads at once. They are reused for all photos of that thread.
            tjhandle d = tjInitDecompress(), c = tjInitCompress();
            for (std::size_t j; (j = volgende++) < namen.size();) bytes += Vloer1(map / namen[j], d, c);
            tjDestroy(d);
            tjDestroy(c);
        });
    // The threads hold references to locals of this function, so they must end before it returns.
    // Joining first also makes the time and byte total below cover all photos.
    for (auto& w : werkers) w.join();
    std::printf("mode=vloer photos=%zu threads=%d first_s=%.4f bytes=%zu maxrss_kb=%ld\n", namen.size(), draden,
                Seconden(t0), bytes.load(), PiekKb());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: velmora_bench stap|eerste|vloer <folder> <threads>\n");
        return 2;
    }
    const std::string modus = argv[1];
    const fs::path map = argv[2];
    int draden = std::atoi(argv[3]);
    // Zero, a negative number or text that is no number selects one thread per hardware thread.
    // hardware_concurrency() may return 0 when unknown, hence the minimum of 1.
    if (draden <= 0) draden = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (modus == "stap" || modus == "eerste") return Stap(map, draden, modus == "stap");
    if (modus == "vloer") return Vloer(map, draden);
    std::fprintf(stderr, "unknown mode %s\n", modus.c_str());
    return 2;
}
