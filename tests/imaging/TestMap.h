// Test helpers of the imaging tests: a fresh temporary folder mapped to drive T:.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/Bestanden.h"

namespace velmora::imaging::test {

// A fresh host folder that is drive T: for the duration of a test.
class TijdelijkeMap {
public:
    TijdelijkeMap() {
        std::string sjabloon = (std::filesystem::temp_directory_path() / "velmora-img-XXXXXX").string();
        if (!mkdtemp(sjabloon.data())) throw std::runtime_error("mkdtemp");
        host_ = sjabloon;
        platform::ZetStation('T', host_.string());
    }
    ~TijdelijkeMap() {
        platform::WisStation('T');
        std::error_code ec;
        std::filesystem::remove_all(host_, ec);
    }
    TijdelijkeMap(const TijdelijkeMap&) = delete;
    TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;

    // Host path of a name inside the folder ("a.jpg" or "sub/a.jpg").
    std::filesystem::path Host(const std::string& naam) const { return host_ / naam; }
    // Windows path of a name inside the folder ("T:\a.jpg"; "\" separators in naam stay).
    static std::string Pad(const std::string& naam) { return "T:\\" + naam; }

    void Schrijf(const std::string& naam, std::string_view inhoud) const {
        std::ofstream uit(Host(naam), std::ios::binary | std::ios::trunc);
        uit.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
    }
    std::string Lees(const std::string& naam) const {
        std::ifstream in(Host(naam), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Bestaat(const std::string& naam) const { return std::filesystem::exists(Host(naam)); }

private:
    std::filesystem::path host_;
};

}  // namespace velmora::imaging::test
