// Test helpers of the imaging tests: a fresh temporary folder mapped to drive T:.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <mutex>
#include <vector>

#include "common/Log.h"
#include "imaging/Codec.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"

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
        std::filesystem::create_directories(Host(naam).parent_path());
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

// Records, in order, every log line ("log: ...") and every message box ("melding: ...").
class Opname {
public:
    Opname() {
        common::ZetLogVolger([this](const std::string& regel) { regels.push_back("log: " + regel); });
        platform::ZetMeldingHandler([this](const platform::Melding& m) {
            regels.push_back("melding: " + m.tekst);
            return platform::Antwoord::OK;
        });
    }
    ~Opname() {
        common::ZetLogVolger(nullptr);
        platform::ZetMeldingHandler(nullptr);
    }
    Opname(const Opname&) = delete;
    Opname& operator=(const Opname&) = delete;
    std::vector<std::string> Meldingen() const {
        std::vector<std::string> m;
        for (const auto& r : regels)
            if (r.starts_with("melding: ")) m.push_back(r.substr(9));
        return m;
    }
    std::vector<std::string> regels;
};

// A test picture: a smooth pattern with a few sharp features, different for each seed.
inline Beeld Patroon(int breedte, int hoogte, int zaad = 0) {
    Beeld b(breedte, hoogte);
    for (int y = 0; y < hoogte; ++y)
        for (int x = 0; x < breedte; ++x) {
            std::uint8_t* p = b.Rij(y) + 3 * x;
            p[0] = static_cast<std::uint8_t>((x * 255) / std::max(1, breedte - 1));
            p[1] = static_cast<std::uint8_t>((y * 255) / std::max(1, hoogte - 1));
            p[2] = static_cast<std::uint8_t>(((x / 16 + y / 16 + zaad) % 2) * 200 + 20);
        }
    return b;
}
inline std::string PatroonJpeg(int breedte, int hoogte, int zaad = 0, int kwaliteit = 92) {
    return Codeer(Patroon(breedte, hoogte, zaad), kwaliteit);
}

// Runs a rotation once to list every file operation it makes, then again with each of those
// operations failing in turn: the photo must always remain, unrotated or rotated.
template <typename Roteer>
inline void FaalElkeStap(TijdelijkeMap& map, Roteer roteer, const std::string& tijdelijk) {
    const std::string origineel = PatroonJpeg(64, 32, 3);
    const auto zet = [&] {
        std::filesystem::remove_all(map.Host("Backup"));
        std::filesystem::remove(map.Host(tijdelijk));
        map.Schrijf("zee.jpg", origineel);
    };
    zet();
    std::vector<std::pair<platform::Operatie, std::string>> stappen;
    std::mutex slot;
    platform::ZetFoutHaak([&](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        std::lock_guard lock(slot);
        stappen.emplace_back(op, pad);
        return std::nullopt;
    });
    {
        Opname o;
        roteer();
        ASSERT_TRUE(o.regels.empty());
    }
    ASSERT_GE(stappen.size(), 4u);
    for (std::size_t k = 0; k < stappen.size(); ++k) {
        zet();
        std::size_t teller = 0;
        platform::ZetFoutHaak([&](platform::Operatie, const std::string&) -> std::optional<long> {
            std::lock_guard lock(slot);
            return teller++ == k ? std::optional<long>(57) : std::nullopt;
        });
        Opname o;
        roteer();
        platform::ZetFoutHaak(nullptr);
        ASSERT_TRUE(map.Bestaat("zee.jpg")) << "step " << k << " lost the photo";
        const JpegKop kop = LeesKop(map.Lees("zee.jpg"));
        const bool gedraaid = kop.breedte == 32;
        EXPECT_TRUE(gedraaid || map.Lees("zee.jpg") == origineel) << "step " << k;
        EXPECT_EQ(kop.breedte * kop.hoogte, 64 * 32);
        if (!gedraaid) EXPECT_EQ(o.Meldingen().size(), 1u) << "step " << k << ": an unrotated photo is reported";
    }
}

}  // namespace velmora::imaging::test
