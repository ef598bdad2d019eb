// Test helpers: a drive letter mapped to a fresh temporary folder, and small file utilities.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/RegelLijst.h"
#include "platform/Bestanden.h"

namespace velmora::test {

// Maps a drive letter to a new temporary folder for the lifetime of the object. When it ends it
// also clears the file layer's fault hook, so no test leaves faults behind for the next.
class TijdelijkeStation {
public:
    explicit TijdelijkeStation(char letter = 'T') : letter_(letter) {
        std::string sjabloon = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
        if (!mkdtemp(sjabloon.data())) throw std::runtime_error("mkdtemp");
        map_ = sjabloon;
        platform::ZetStation(letter_, map_);
    }
    ~TijdelijkeStation() {
        platform::ZetFoutHaak({});
        platform::WisStation(letter_);
        std::error_code ec;
        std::filesystem::permissions(map_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(map_, ec);
    }
    TijdelijkeStation(const TijdelijkeStation&) = delete;
    TijdelijkeStation& operator=(const TijdelijkeStation&) = delete;

    // Host path below the folder ("a/b.txt"), and the drive-form path of the same ("T:\a\b.txt").
    std::string Host(const std::string& relatief = "") const { return relatief.empty() ? map_ : map_ + "/" + relatief; }
    std::string Pad(const std::string& relatief = "") const {
        std::string p = std::string(1, letter_) + ":\\";
        for (char c : relatief) p += c == '/' ? '\\' : c;
        return p;
    }
    char Letter() const { return letter_; }

    // Files below the folder, by relative host path ("a.jpg", "sub/a.jpg").
    void Schrijf(const std::string& relatief, std::string_view inhoud) const {
        std::filesystem::create_directories(std::filesystem::path(Host(relatief)).parent_path());
        std::ofstream uit(Host(relatief), std::ios::binary | std::ios::trunc);
        uit.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
    }
    std::string Lees(const std::string& relatief) const {
        std::ifstream in(Host(relatief), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Bestaat(const std::string& relatief) const { return std::filesystem::exists(Host(relatief)); }

private:
    char letter_;
    std::string map_;
};

inline void SchrijfHost(const std::string& hostPad, const std::string& inhoud) {
    std::filesystem::create_directories(std::filesystem::path(hostPad).parent_path());
    std::ofstream(hostPad, std::ios::binary) << inhoud;
}

inline std::string LeesHost(const std::string& hostPad) {
    std::ifstream f(hostPad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A line list of the capacity holding the lines, and the lines a list holds.
inline common::RegelLijst AlsRegelLijst(const std::vector<std::string>& regels, int capaciteit) {
    common::RegelLijst l(capaciteit);
    for (std::size_t i = 0; i < regels.size(); ++i) l[static_cast<int>(i) + 1] = regels[i];
    l.ZetAantal(static_cast<int>(regels.size()));
    return l;
}

inline std::vector<std::string> RegelsVan(const common::RegelLijst& l) {
    std::vector<std::string> r;
    for (int i = 1; i <= l.Aantal(); ++i) r.push_back(l[i]);
    return r;
}

}  // namespace velmora::test
