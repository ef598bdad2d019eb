// Fixture of the generator tests: drive T: on a temporary folder holding a program folder with the
// test template set, the clock fixed, Publics filled from that program folder, the log lines and
// messages captured.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestHulp.h"
#include "app/Publics.h"
#include "common/Log.h"
#include "generator/Navigatie.h"
#include "imaging/Thumbnails.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "platform/Regio.h"
#include "platform/Systeem.h"

namespace velmora::generator::test {

inline const std::string TestSet = std::string(VELMORA_TESTDATA) + "/sjablonen/Test";

// A 1x1 GIF, the link icon of the test program folder.
inline const std::string KleinGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00"
    "\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    43);

// Splits a file's text at carriage return + line feed. A last line without its line end is marked
// "<geen CR LF>", so a comparison of lines also catches a missing line end.
inline std::vector<std::string> Regels(const std::string& tekst) {
    std::vector<std::string> uit;
    std::size_t van = 0, p;
    while ((p = tekst.find("\r\n", van)) != std::string::npos) {
        uit.push_back(tekst.substr(van, p - van));
        van = p + 2;
    }
    if (van < tekst.size()) uit.push_back(tekst.substr(van) + "<geen CR LF>");
    return uit;
}

// The lines joined, each followed by carriage return + line feed.
inline std::string MetRegeleinden(const std::vector<std::string>& regels) {
    std::string tekst;
    for (const auto& r : regels) tekst += r + "\r\n";
    return tekst;
}

// A minimal JPEG file the dimension reader accepts: start of image, a baseline frame header of the
// given size, end of image (no pixel data: pages never decode a photo).
inline std::string KleineJpeg(int breedte, int hoogte) {
    const unsigned char b[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08,
                               static_cast<unsigned char>(hoogte >> 8), static_cast<unsigned char>(hoogte & 0xFF),
                               static_cast<unsigned char>(breedte >> 8), static_cast<unsigned char>(breedte & 0xFF),
                               0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xD9};
    return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

// Compares a generated file with its golden copy under tests/data/golden/ ("@VERSIE@" there stands for
// VersieTekst). With VELMORA_GOLDEN_BIJWERKEN=1 the golden copy is rewritten instead (review it by eye).
inline void VergelijkGolden(const std::string& naam, const std::string& inhoud) {
    const std::string versie = app::Publics().VersieTekst;
    const std::string pad = std::string(VELMORA_TESTDATA) + "/golden/" + naam;
    auto vervang = [](std::string t, const std::string& van, const std::string& naar) {
        for (std::size_t p = 0; (p = t.find(van, p)) != std::string::npos; p += naar.size()) t.replace(p, van.size(), naar);
        return t;
    };
    if (const char* bij = std::getenv("VELMORA_GOLDEN_BIJWERKEN"); bij && std::string(bij) == "1") {
        velmora::test::SchrijfHost(pad, vervang(inhoud, versie, "@VERSIE@"));
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(pad)) << pad;
    const std::string golden = vervang(velmora::test::LeesHost(pad), "@VERSIE@", versie);
    EXPECT_EQ(Regels(inhoud), Regels(golden)) << "golden file " << naam;
    EXPECT_EQ(inhoud, golden) << "golden file " << naam << " (line ends)";
}

// The one fixture of the tests that run the generator or one of its page writers. Everything it
// sets, TearDown puts back, so the tests can run in any order and any number of times.
class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        station_ = std::make_unique<velmora::test::TijdelijkeStation>('T');
        KopieerSet("Test");
        velmora::test::SchrijfHost(Host("prog/vmicon.gif"), KleinGif);
        platform::ZetProgrammaMap("T:\\prog");
        app::ResetPublics();
        app::LeesInstallatie("T:\\prog");
        platform::ZetKlok(platform::DatumTijd{2026, 12, 18, 15, 58, 1});
        common::ZetLogVolger([this](const std::string& regel) {
            log_.push_back(regel);
            if (bijLog_) bijLog_(regel);
        });
        // Messages are recorded and answered as without anyone to ask.
        platform::ZetMeldingHandler([this](const platform::Melding& m) {
            meldingen_.push_back(m.tekst);
            return m.knoppen == platform::Knoppen::JaNee ? platform::Antwoord::Ja : platform::Antwoord::OK;
        });
    }

    void TearDown() override {
        common::SchrijfLog("close");
        common::ZetLogVolger({});
        platform::ZetMeldingHandler({});
        platform::ZetFoutHaak({});
        platform::ZetKlok(std::nullopt);
        platform::ZetProgrammaMap("");
        imaging::ZetThumbnailDraden(0);
        app::ResetPublics();
        station_.reset();
    }

    // The test template set as T:\prog\Sjabloon\<als>.
    void KopieerSet(const std::string& als) {
        const std::string doel = Host("prog/Sjabloon/" + als);
        std::filesystem::create_directories(doel);
        std::filesystem::copy(TestSet, doel, std::filesystem::copy_options::recursive |
                                                 std::filesystem::copy_options::overwrite_existing);
    }

    std::string Host(const std::string& relatief = "") const { return station_->Host(relatief); }
    std::string Pad(const std::string& relatief = "") const { return station_->Pad(relatief); }
    void Schrijf(const std::string& relatief, const std::string& inhoud) const {
        velmora::test::SchrijfHost(Host(relatief), inhoud);
    }
    std::string Lees(const std::string& relatief) const { return velmora::test::LeesHost(Host(relatief)); }
    bool Bestaat(const std::string& relatief) const { return std::filesystem::exists(Host(relatief)); }

    std::unique_ptr<velmora::test::TijdelijkeStation> station_;
    std::vector<std::string> log_;         // every log line of the test
    std::vector<std::string> meldingen_;   // every message shown
    std::function<void(const std::string&)> bijLog_;  // called with each log line, when set
};

}  // namespace velmora::generator::test
