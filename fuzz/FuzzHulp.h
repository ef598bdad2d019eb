// Shared by the fuzz targets: a drive letter mapped to a private scratch folder, writing the
// input to a file there, and a check that reports a broken property as a crash.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/Bestanden.h"
#include "platform/Meldingen.h"

namespace velmora::fuzz {

// A property the code under test must keep; a violation aborts, which libFuzzer reports with the input.
#define VELMORA_EIS(voorwaarde)                                                            \
    do {                                                                                   \
        if (!(voorwaarde)) {                                                               \
            std::fprintf(stderr, "%s:%d: eis geschonden: %s\n", __FILE__, __LINE__, #voorwaarde); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)

// Drive F: is a fresh folder (in memory where the host offers /dev/shm) for this process,
// removed at exit. Message boxes are answered silently with OK.
class Werkmap {
public:
    static Werkmap& Zelf() {
        static Werkmap* w = new Werkmap;  // never destroyed: the exit handler below still needs it
        return *w;
    }
    // Host path and drive-form path of a name in the folder.
    std::string Host(const std::string& naam) const { return map_ + "/" + naam; }
    static std::string Pad(const std::string& naam) { return "F:\\" + naam; }

    void Schrijf(const std::string& naam, std::string_view inhoud) const {
        std::ofstream uit(Host(naam), std::ios::binary | std::ios::trunc);
        uit.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
    }
    void Leeg() const {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(map_, ec)) std::filesystem::remove_all(e.path(), ec);
    }

private:
    Werkmap() {
        const char* basis = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : nullptr;
        std::string sjabloon =
            (basis ? std::filesystem::path(basis) : std::filesystem::temp_directory_path()) / "velmora-fuzz-XXXXXX";
        if (!mkdtemp(sjabloon.data())) std::abort();
        map_ = sjabloon;
        platform::ZetStation('F', map_);
        platform::ZetMeldingHandler([](const platform::Melding&) { return platform::Antwoord::OK; });
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Zelf().map_, ec);
        });
    }
    std::string map_;
};

inline std::string_view AlsTekst(const std::uint8_t* data, std::size_t n) {
    return {reinterpret_cast<const char*>(data), n};
}

}  // namespace velmora::fuzz
