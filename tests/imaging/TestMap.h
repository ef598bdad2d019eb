// Test helpers of the imaging tests: recording of log lines and messages, test pictures and photos.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <mutex>
#include <vector>

#include "TestHulp.h"
#include "common/Log.h"
#include "imaging/Codec.h"
#include "imaging/Metadata.h"
#include "imaging/Orientatie.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"

namespace velmora::imaging::test {

// The imaging tests work on drive T: of a fresh temporary folder.
using velmora::test::TijdelijkeStation;
// The same helper under its earlier name, always drive T:, whose paths are known without an object.
class TijdelijkeMap : public TijdelijkeStation {
public:
    TijdelijkeMap() : TijdelijkeStation('T') {}
    static std::string Pad(const std::string& naam) { return "T:\\" + naam; }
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

// A real 16 x 16 JPEG whose frame header claims breedte x hoogte; the data after it stays that of
// the small picture (a forged header, as a damaged or hostile file may carry).
inline std::string MetKopMaat(int breedte, int hoogte) {
    std::string jpeg = PatroonJpeg(16, 16);
    const std::size_t sof = jpeg.find("\xFF\xC0");
    EXPECT_NE(sof, std::string::npos);
    jpeg[sof + 5] = static_cast<char>(hoogte >> 8), jpeg[sof + 6] = static_cast<char>(hoogte & 0xFF);
    jpeg[sof + 7] = static_cast<char>(breedte >> 8), jpeg[sof + 8] = static_cast<char>(breedte & 0xFF);
    return jpeg;
}

// A picture of four coloured quarters: red top left, green top right, white bottom right, blue
// bottom left, so that its corners tell how it stands.
inline Beeld Kwadranten(int breedte, int hoogte) {
    Beeld b(breedte, hoogte);
    for (int y = 0; y < hoogte; ++y)
        for (int x = 0; x < breedte; ++x) {
            const bool rechts = 2 * x >= breedte, onder = 2 * y >= hoogte;
            std::uint8_t* p = b.Rij(y) + 3 * x;
            p[0] = rechts == onder ? 230 : 20;
            p[1] = rechts ? 230 : 20;
            p[2] = onder ? 230 : 20;
        }
    return b;
}

// The corners of a picture clockwise from the top left, one letter each (R, G, W, B; ? for
// anything else): "RGWB" for Kwadranten as it stands, "GWBR" turned counter-clockwise,
// "BRGW" turned clockwise.
inline std::string Hoeken(const Beeld& beeld) {
    const int w = beeld.breedte, h = beeld.hoogte;
    std::string uit;
    for (auto [x, y] : {std::pair{3, 3}, {w - 4, 3}, {w - 4, h - 4}, {3, h - 4}}) {
        const std::uint8_t* p = beeld.Rij(y) + 3 * x;
        const bool r = p[0] > 128, g = p[1] > 128, b = p[2] > 128;
        uit += r && g && b ? 'W' : r && !g && !b ? 'R' : g && !r && !b ? 'G' : b && !r && !g ? 'B' : '?';
    }
    return uit;
}

// The metadata every oriented test photo carries besides its orientation.
inline const std::vector<std::pair<std::string, std::string>>& FotoMetadata() {
    static const std::vector<std::pair<std::string, std::string>> waarden = {
        {"Exif.Image.Make", "Velmora Camera"},
        {"Exif.Photo.DateTimeOriginal", "2026:07:14 09:05:01"},
        {"Exif.GPSInfo.GPSLatitude", "52/1 22/1 30/1"},
        {"Iptc.Application2.Caption", "Strand bij Zandvoort"},
        {"Xmp.dc.title", "Zee"},
    };
    return waarden;
}

// A photo that a viewer shows as Kwadranten(breedte, hoogte): stored turned or mirrored the
// other way and carrying orientation o, plus FotoMetadata and EXIF pixel dimensions. Without
// IPTC it carries only the XMP title of FotoMetadata (exiv2 writes an IPTC block with bytes that
// valgrind sees as uninitialised, so the tests that also run under valgrind leave it out).
inline std::string GeorienteerdeFoto(int orientatie, int breedte, int hoogte, bool metIptc = true) {
    const Beeld opgeslagen = Orienteer(Kwadranten(breedte, hoogte), Omgekeerd(orientatie));
    std::string jpeg = Codeer(opgeslagen, 95);
    for (const auto& [sleutel, waarde] : FotoMetadata())
        if (metIptc || sleutel.starts_with("Xmp.")) jpeg = MetMetadataWaarde(jpeg, sleutel, waarde);
    jpeg = MetMetadataWaarde(jpeg, "Exif.Photo.PixelXDimension", std::to_string(opgeslagen.breedte));
    jpeg = MetMetadataWaarde(jpeg, "Exif.Photo.PixelYDimension", std::to_string(opgeslagen.hoogte));
    return MetOrientatie(jpeg, orientatie);
}

// Runs a rotation once to list every file operation it makes, then again with each of those
// operations failing in turn: the photo must always remain, unrotated or rotated.
template <typename Roteer>
inline void FaalElkeStap(TijdelijkeStation& map, Roteer roteer, const std::string& tijdelijk) {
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
        if (!gedraaid) {
            EXPECT_EQ(o.Meldingen().size(), 1u) << "step " << k << ": an unrotated photo is reported";
        }
    }
}

}  // namespace velmora::imaging::test
