// Decoding a progressive photo at 1/8 scale from the scans that decode reads: the same pixels as
// decoding the whole photo, for every chroma layout, with restart markers, and for damaged data.
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "TestMap.h"
#include "imaging/Codec.h"

namespace velmora::imaging {
namespace {

struct Opmaak {
    int breedte, hoogte;
    int lumaH, lumaV;  // sampling factors of Y (Cb and Cr have 1 x 1); 0 x 0: greyscale
    bool progressief;
    int herstel;  // restart interval in MCUs (0: none)
};

// A photo written through the codec library itself, so every layout can be made.
std::string Schrijf(const Opmaak& o, int zaad) {
    const Beeld beeld = test::Patroon(o.breedte, o.hoogte, zaad);
    jpeg_compress_struct c;
    jpeg_error_mgr fout;
    c.err = jpeg_std_error(&fout);
    jpeg_create_compress(&c);
    unsigned char* data = nullptr;
    unsigned long grootte = 0;
    jpeg_mem_dest(&c, &data, &grootte);
    c.image_width = static_cast<JDIMENSION>(o.breedte);
    c.image_height = static_cast<JDIMENSION>(o.hoogte);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    if (o.lumaH == 0) {
        jpeg_set_colorspace(&c, JCS_GRAYSCALE);
    } else {
        c.comp_info[0].h_samp_factor = o.lumaH;
        c.comp_info[0].v_samp_factor = o.lumaV;
    }
    jpeg_set_quality(&c, 90, TRUE);
    if (o.progressief) jpeg_simple_progression(&c);
    c.restart_interval = static_cast<unsigned>(o.herstel);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW rij = const_cast<JSAMPROW>(beeld.Rij(static_cast<int>(c.next_scanline)));
        jpeg_write_scanlines(&c, &rij, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string uit(reinterpret_cast<char*>(data), grootte);
    std::free(data);
    return uit;
}

// The photo decoded whole by TurboJPEG at w x h; nullopt when that fails.
std::optional<std::vector<std::uint8_t>> Geheel(const std::string& jpeg, int w, int h) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 3);
    tjhandle d = tjInitDecompress();
    const int r = tjDecompress2(d, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size(), px.data(), w, 0,
                                h, TJPF_RGB, 0);
    const bool goed = r == 0 || tjGetErrorCode(d) == TJERR_WARNING;
    tjDestroy(d);
    if (!goed) return std::nullopt;
    return px;
}

int Achtste(int n) { return (n + 7) / 8; }

TEST(EenAchtste, EveryLayoutGivesThePixelsOfTheWholePhoto) {
    const Opmaak gevallen[] = {
        {640, 480, 1, 1, true, 0},   // 4:4:4: only the DC scans are read
        {1203, 905, 2, 2, true, 0},  // 4:2:0, sides no multiple of a block: chroma AC is read too
        {800, 600, 2, 1, true, 0},   // 4:2:2
        {800, 600, 1, 2, true, 0},   // 4:4:0
        {960, 640, 4, 1, true, 0},   // 4:1:1
        {640, 480, 2, 2, true, 3},   // restart markers in every scan
        {640, 480, 0, 0, true, 0},   // greyscale: decoded whole
        {640, 480, 2, 2, false, 0},  // baseline: decoded whole
    };
    for (const Opmaak& o : gevallen) {
        SCOPED_TRACE(std::to_string(o.breedte) + "x" + std::to_string(o.hoogte) + " " + std::to_string(o.lumaH) + "x" +
                     std::to_string(o.lumaV) + (o.progressief ? " progressive" : " baseline") + " restart " +
                     std::to_string(o.herstel));
        const std::string jpeg = Schrijf(o, o.breedte + o.lumaH);
        const auto deel = ScansVoorEenAchtste(jpeg);
        ASSERT_EQ(deel.has_value(), o.progressief);
        if (deel) {
            EXPECT_LT(deel->size(), jpeg.size());
        }
        const int w = Achtste(o.breedte), h = Achtste(o.hoogte);
        const Beeld beeld = DecodeerGeschaald(jpeg, w, h);
        ASSERT_EQ(beeld.breedte, w);
        ASSERT_EQ(beeld.hoogte, h);
        const auto geheel = Geheel(jpeg, w, h);
        ASSERT_TRUE(geheel);
        EXPECT_TRUE(beeld.pixels == *geheel);
        // Any other scale decodes the whole photo.
        const Beeld kwart = DecodeerGeschaald(jpeg, w + 1, h + 1);
        const auto geheelKwart = Geheel(jpeg, kwart.breedte, kwart.hoogte);
        ASSERT_TRUE(geheelKwart);
        EXPECT_TRUE(kwart.pixels == *geheelKwart);
    }
}

TEST(EenAchtste, DamagedPhotosDecodeAsTheWholePhotoDoes) {
    const std::string goed = Schrijf({640, 480, 2, 2, true, 0}, 7);
    const int w = 80, h = 60;
    std::vector<std::string> stuk;
    stuk.push_back(goed.substr(0, goed.size() / 2));      // truncated in the middle of a scan
    stuk.push_back(goed.substr(0, goed.size() - 2));      // no EOI
    for (std::size_t p : {goed.size() / 3, goed.size() / 2, 3 * goed.size() / 4}) {
        std::string s = goed;                             // bytes of a scan changed
        for (std::size_t i = p; i < p + 16 && i < s.size(); ++i) s[i] = static_cast<char>(s[i] ^ 0x5A);
        stuk.push_back(s);
    }
    std::string marker = goed;                            // a marker inside entropy-coded data
    marker[goed.size() / 2] = '\xFF';
    marker[goed.size() / 2 + 1] = '\xD9';
    stuk.push_back(marker);
    for (std::size_t i = 0; i < stuk.size(); ++i) {
        SCOPED_TRACE("damage " + std::to_string(i));
        const auto geheel = Geheel(stuk[i], w, h);
        std::optional<Beeld> beeld;
        try {
            beeld = DecodeerGeschaald(stuk[i], w, h);
        } catch (const CodecFout&) {
        }
        // Whatever the whole photo gives, this gives: the same pixels, or the same failure.
        ASSERT_EQ(beeld.has_value(), geheel.has_value());
        if (beeld) {
            EXPECT_TRUE(beeld->pixels == *geheel);
        }
    }
}

TEST(EenAchtste, OnlyAPlainProgressiveLayoutIsShortened) {
    const std::string jpeg = Schrijf({320, 240, 1, 1, true, 0}, 1);
    EXPECT_TRUE(ScansVoorEenAchtste(jpeg));
    EXPECT_FALSE(ScansVoorEenAchtste(""));
    EXPECT_FALSE(ScansVoorEenAchtste(jpeg.substr(0, jpeg.size() - 2)));  // no EOI
    EXPECT_FALSE(ScansVoorEenAchtste("\x01" + jpeg.substr(1)));           // no SOI
    std::string tweeFrames = jpeg;                                        // a second frame header
    const std::size_t sof = tweeFrames.find("\xFF\xC2");
    ASSERT_NE(sof, std::string::npos);
    const std::size_t lengte = static_cast<unsigned char>(tweeFrames[sof + 2]) << 8 | static_cast<unsigned char>(tweeFrames[sof + 3]);
    tweeFrames.insert(sof, tweeFrames.substr(sof, 2 + lengte));
    EXPECT_FALSE(ScansVoorEenAchtste(tweeFrames));
}

}  // namespace
}  // namespace velmora::imaging
