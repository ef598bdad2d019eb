// Tests of the JPEG dimension reader on small hand-built marker sequences.
#include "imaging/Afmetingen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestMap.h"

namespace velmora::imaging {
namespace {

using test::TijdelijkeStation;

// JPEG stores its 16-bit numbers high byte first: 640 is 0x0280 and becomes the bytes 02 80.
std::string Woord(unsigned w) { return {static_cast<char>(w >> 8), static_cast<char>(w & 0xFF)}; }

const std::string SOI = "\xFF\xD8";

// A segment with marker code c and `inhoud` bytes of payload (length field = inhoud + 2).
std::string Segment(unsigned c, std::size_t inhoud) {
    // The length field counts its own two bytes but not the marker: a payload of 14 gives FF E0 00
    // 10 and 18 bytes in total. The filler 0x11 never forms an FF, so no payload can look like a
    // marker.
    return std::string("\xFF") + static_cast<char>(c) + Woord(static_cast<unsigned>(inhoud + 2)) +
           std::string(inhoud, '\x11');
}
// A baseline frame header (SOF code c) of breedte x hoogte with three components.
std::string Frame(unsigned breedte, unsigned hoogte, unsigned c = 0xC0) {
    // Length 17 is 2 for the field itself, 1 for the precision, 2 for the height, 2 for the width,
    // 1 for the component count and 9 for the components. The height comes before the width, the
    // reverse of the parameter order.
    std::string s = std::string("\xFF") + static_cast<char>(c) + Woord(17) + "\x08" + Woord(hoogte) +
                    Woord(breedte) + "\x03";
    // The explicit 9 is needed because the third byte is zero; without it the string would end
    // after two bytes.
    s += std::string("\x01\x22\x00\x02\x11\x01\x03\x11\x01", 9);
    return s;
}
const std::string Staart = Segment(0xC4, 30) + Segment(0xDA, 10) + std::string(40, '\x55') + "\xFF\xD9";

class AfmetingenTest : public ::testing::Test {
protected:
    // Every call writes the same name, so a test can measure many inputs in turn, but only one
    // exists at a time.
    std::string Meet(const std::string& inhoud) {
        map_.Schrijf("f.jpg", inhoud);
        return BepaalAfmetingen(map_.Pad("f.jpg"));
    }
    TijdelijkeStation map_;
};

struct Geval {
    const char* naam;
    std::string inhoud;
    std::string verwacht;
};

TEST_F(AfmetingenTest, MarkerSequences) {
    // Order matters in some cases. A frame with a side of 0 or 1 is passed over before the 32767
    // limit counts, so 40000x1 followed by 8x8 gives 8x8, while 32768x10 ends in Error. In the
    // last cases the frame marker is at offset 20. Nine frame bytes already hold both sizes, yet
    // make a file of 29 bytes whose last 9 start at 20: Error. A tenth byte moves that boundary to
    // 21 and the size is found.
    const std::vector<Geval> gevallen = {
        {"plain", SOI + Segment(0xE0, 14) + Segment(0xDB, 65) + Frame(640, 480) + Staart, "640x480"},
        {"no SOI", "\xFF\xD9" + Segment(0xE0, 14) + Frame(640, 480) + Staart, "Error"},
        {"SOI late", std::string(1, '\0') + SOI + Frame(640, 480) + Staart, "Error"},
        {"empty", "", "Error"},
        {"shorter than 12 bytes", SOI + std::string(9, '\0'), "Error"},
        {"0-pixel and 1-pixel frames skipped",
         SOI + Frame(0, 480) + Frame(640, 1, 0xC2) + Frame(1, 1) + Frame(320, 200, 0xC1) + Staart, "320x200"},
        {"only tiny frames", SOI + Frame(0, 0) + Frame(1, 9) + Staart, "Error"},
        {"huge frame of 1 row skipped, not refused", SOI + Frame(40000, 1) + Frame(8, 8) + Staart, "8x8"},
        {"every frame code counts", SOI + Frame(33, 44, 0xCF) + Staart, "33x44"},
        {"C4 C8 CC are no frames",
         SOI + Frame(9, 9, 0xC4) + Frame(9, 9, 0xC8) + Frame(9, 9, 0xCC) + Frame(5, 6, 0xC3) + Staart, "5x6"},
        {"fill bytes before a marker", SOI + std::string("\x00\x00\x12", 3) + Frame(70, 80) + Staart, "70x80"},
        {"width 32767 taken", SOI + Frame(32767, 10) + Staart, "32767x10"},
        {"width 32768 refused", SOI + Frame(32768, 10) + Staart, "Error"},
        {"height 65535 refused", SOI + Frame(10, 65535) + Staart, "Error"},
        {"frame after the start of scan not looked for", SOI + Segment(0xDA, 10) + Frame(64, 48) + Staart, "Error"},
        {"segment length beyond the end", SOI + "\xFF\xE1\xFF\xF0" + std::string(100, '\0') + Frame(64, 48),
         "Error"},
        {"frame header cut off", SOI + Segment(0xE0, 14) + Frame(640, 480).substr(0, 8), "Error"},
        // The frame marker must lie before the last 9 bytes of the file.
        {"frame too near the end", SOI + Segment(0xE0, 14) + Frame(640, 480).substr(0, 9), "Error"},
        {"frame just far enough from the end", SOI + Segment(0xE0, 14) + Frame(640, 480).substr(0, 10),
         "640x480"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(Meet(g.inhoud), g.verwacht) << g.naam;
}

TEST_F(AfmetingenTest, LateMarkFromOffset248) {
    // SOI (2 bytes) + one APP0 segment of 4 + k bytes puts the frame marker at offset 6 + k.
    for (std::size_t offset : {6u, 200u, 247u, 248u, 249u, 5000u}) {
        const std::string inhoud = SOI + Segment(0xE0, offset - 6) + Frame(1024, 768) + Staart;
        // Checks the offset arithmetic first, so that a wrong layout is not taken for a wrong
        // mark.
        ASSERT_EQ(inhoud.substr(offset, 2), "\xFF\xC0");
        EXPECT_EQ(Meet(inhoud), offset >= 248 ? "1024x768!" : "1024x768") << "offset " << offset;
    }
}

TEST_F(AfmetingenTest, FrameBehindMoreThan256KiBOfMetadataIsFound) {
    std::string inhoud = SOI;
    // 65533 is the largest payload, as its length field is then 65535. Six segments of 65537 bytes
    // plus SOI put the next segment at offset 393224.
    for (int i = 0; i < 6; ++i) inhoud += Segment(0xE1, 65533);  // six full APP1 segments: ~384 KiB
    ASSERT_GT(inhoud.size(), 262144u);
    inhoud += Segment(0xDB, 65) + Frame(4000, 3000) + Staart + std::string(500000, '\x55');
    EXPECT_EQ(Meet(inhoud), "4000x3000!");
}

TEST_F(AfmetingenTest, EveryTruncationYieldsErrorOrTheTrueSize) {
    const std::string heel = SOI + Segment(0xE1, 300) + Segment(0xDB, 65) + Frame(800, 600) + Staart;
    // The first FF C0 is the real frame, since no payload before it holds an FF: 2 + 304 + 69
    // gives offset 375. That is past 248, hence the exclamation mark in the expected size from
    // length 385 on.
    const std::size_t frameBegin = heel.find("\xFF\xC0");
    for (std::size_t n = 0; n <= heel.size(); ++n) {
        const std::string gevonden = Meet(heel.substr(0, n));
        // The frame is found once it starts before the last 9 bytes of the file.
        const std::string verwacht = n >= frameBegin + 10 ? "800x600!" : "Error";
        ASSERT_EQ(gevonden, verwacht) << "length " << n;
    }
}

TEST_F(AfmetingenTest, FrameHeaderTellsWhetherTheImageIsProgressive) {
    // The progressive codes are those whose low two bits are 10: C2, C6, CA and CE.
    for (auto [code, progressief] : {std::pair{0xC0u, false}, {0xC1u, false}, {0xC2u, true}, {0xC3u, false},
                                     {0xC6u, true}, {0xC9u, false}, {0xCAu, true}, {0xCEu, true}}) {
        map_.Schrijf("f.jpg", SOI + Segment(0xE1, 300) + Frame(640, 480, code) + Staart);
        const auto kop = LeesFrameKop(map_.Pad("f.jpg"));
        // Stops here on an empty result, because the next lines dereference it.
        ASSERT_TRUE(kop) << std::hex << code;
        EXPECT_EQ(kop->breedte, 640);
        EXPECT_EQ(kop->hoogte, 480);
        EXPECT_EQ(kop->progressief, progressief) << std::hex << code;
    }
    // With 480 rows the frame is not passed over as a tiny one, so its width of 40000 makes the
    // read fail.
    map_.Schrijf("f.jpg", SOI + Frame(40000, 480, 0xC2) + Staart);  // beyond 16 bits: "Error"
    EXPECT_FALSE(LeesFrameKop(map_.Pad("f.jpg")));
    EXPECT_FALSE(LeesFrameKop(map_.Pad("ontbreekt.jpg")));
}

// A file that cannot be read gives the same text as a malformed image, so a caller cannot tell the
// two apart.
TEST_F(AfmetingenTest, MissingFileAndFolderGiveError) {
    EXPECT_EQ(BepaalAfmetingen(map_.Pad("weg.jpg")), "Error");
    EXPECT_EQ(BepaalAfmetingen("T:\\"), "Error");
    EXPECT_EQ(BepaalAfmetingen("Q:\\geen\\station.jpg"), "Error");
}

// A side without digits reads as 0, which no measured size contains because frames with a side
// below 2 are skipped. The separator may be a capital X, and the closing exclamation mark does not
// count as part of the height.
TEST(AfmetingenTekst, WidthAndHeight) {
    struct {
        const char* tekst;
        long breedte, hoogte;
    } gevallen[] = {
        {"640x480", 640, 480}, {"640x480!", 640, 480}, {"3264X2448!", 3264, 2448}, {"Error", 0, 0},
        {"640x", 640, 0},      {"640x!", 640, 0},      {"x480", 0, 480},           {"", 0, 0},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(BepaalBreedte(g.tekst), g.breedte) << g.tekst;
        EXPECT_EQ(BepaalHoogte(g.tekst), g.hoogte) << g.tekst;
    }
}

}  // namespace
}  // namespace velmora::imaging
