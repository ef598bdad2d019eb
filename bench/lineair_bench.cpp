// How the template reader and the HTML encoder scale with the size of their input. Both once took
// time quadratic in it (hours for inputs of megabytes); each size step here doubles the input, so
// linear work shows as a doubling of the time per step (Google Benchmark's "BigO" line: O(N)).
//
//   velmora_lineair [--benchmark_filter=...]   run with -DVELMORA_BENCH=ON builds
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/RegelLijst.h"
#include "generator/Sjabloon.h"
#include "platform/Bestanden.h"

namespace {

using namespace velmora;

// A template whose head tag runs over `regels` lines, which the reader joins into one line.
std::string SjabloonMetLangeTag(long regels) {
    std::string s = "<html>\r\n<head\r\n";
    for (long i = 0; i < regels; ++i) s += i % 2 ? "a\r\n" : "\tb   c\t\r\n";
    return s + ">\r\n<title>[Velmora Veld=Titel]</title></head>\r\n<body>\r\n</body>\r\n</html>\r\n";
}

// Drive B: on a temporary folder for the benchmark's files.
struct Map {
    Map() {
        std::string sjabloon = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
        if (!mkdtemp(sjabloon.data())) throw std::runtime_error("mkdtemp");
        host = sjabloon;
        platform::ZetStation('B', host);
    }
    ~Map() {
        platform::WisStation('B');
        std::filesystem::remove_all(host);
    }
    std::string host;
};

void LeesSjabloonLangeTag(benchmark::State& state) {
    Map map;
    {
        std::ofstream(map.host + "/vmtitel.html", std::ios::binary) << SjabloonMetLangeTag(state.range(0));
    }
    for (auto _ : state) {
        common::RegelLijst regels(generator::SjabloonCapaciteit);
        generator::LeesSjabloon("B:\\vmtitel.html", regels);
        benchmark::DoNotOptimize(regels[1]);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LeesSjabloonLangeTag)->RangeMultiplier(2)->Range(1 << 17, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A caption in which every character is one that HTML encoding replaces.
void CodeerHTMLVolVervangingen(benchmark::State& state) {
    std::string bijschrift;
    for (long i = 0; i < state.range(0); ++i) bijschrift += i % 2 ? "é" : "&";
    for (auto _ : state) benchmark::DoNotOptimize(generator::CodeerHTML(bijschrift));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(CodeerHTMLVolVervangingen)->RangeMultiplier(2)->Range(1 << 19, 1 << 22)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
