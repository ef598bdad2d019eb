// Inputs the fuzz targets found, kept as regression tests: photos that are no image the codec
// can read, and what the header reader and both engines make of them; field values that look
// like fields themselves.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TestHulp.h"
#include "generator/Sjabloon.h"
#include "imaging/Codec.h"
#include "imaging/GdiEdit.h"
#include "imaging/ImgEdit.h"
#include "imaging/Metadata.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"

namespace velmora::test {
namespace {

std::string Jpeg() {
    imaging::Beeld b(16, 12);
    for (std::size_t i = 0; i < b.pixels.size(); ++i) b.pixels[i] = static_cast<std::uint8_t>(i * 13);
    return imaging::Codeer(b, 90);
}

// The segments of a JPEG before its frame header: start of image and the tables, no image.
std::string Tabellen(const std::string& jpeg) {
    std::size_t p = 2;
    while (p + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[p + 1]) != 0xC0)
        p += 2 + (static_cast<unsigned char>(jpeg[p + 2]) << 8 | static_cast<unsigned char>(jpeg[p + 3]));
    return jpeg.substr(0, p);
}

struct Onleesbaar {
    const char* naam;
    std::string bytes;
};
void PrintTo(const Onleesbaar& o, std::ostream* uit) { *uit << o.naam; }

std::vector<Onleesbaar> OnleesbareFotos() {
    const std::string j = Jpeg();
    return {
        {"Leeg", ""},
        {"AlleenStartVanBeeld", "\xFF\xD8"},
        // Found by fuzz_codec: the header reader answered 0 x 0 for a stream of tables only,
        // instead of reporting that it holds no image.
        {"AlleenTabellen", Tabellen(j) + "\xFF\xD9"},
        {"TabellenZonderEinde", Tabellen(j)},
        {"GeenJpeg", "GIF89a\x01\x00\x01\x00"},
    };
}

class OnleesbareFotoTest : public ::testing::TestWithParam<Onleesbaar> {
protected:
    void SetUp() override {
        platform::ZetMeldingHandler([this](const platform::Melding& m) {
            meldingen_.push_back(m.tekst);
            return platform::Antwoord::OK;
        });
        SchrijfHost(station_.Host("foto.jpg"), GetParam().bytes);
    }
    void TearDown() override { platform::ZetMeldingHandler({}); }

    TijdelijkeStation station_{'T'};
    std::vector<std::string> meldingen_;
};

TEST_P(OnleesbareFotoTest, TheCodecRefusesItWithACodecError) {
    const std::string& bytes = GetParam().bytes;
    EXPECT_THROW(imaging::LeesKop(bytes), imaging::CodecFout);
    EXPECT_THROW(imaging::DecodeerGeschaald(bytes, 150, 150), imaging::CodecFout);
    EXPECT_THROW(imaging::Decodeer(bytes), imaging::CodecFout);
}

TEST_P(OnleesbareFotoTest, TheIjlEngineReportsTheReadAndTheFailedWriteAndMakesNoThumbnail) {
    imaging::IJLMaakThumb("T:\\foto.jpg", "T:\\foto_tn.jpg");
    ASSERT_EQ(meldingen_.size(), 2u);
    EXPECT_EQ(meldingen_[0], "Failed to read JPG");
    EXPECT_EQ(meldingen_[1].rfind("Fout 26001 tijdens aanmaken IJL thumbnail.(Failed to save to JPG ", 0), 0u)
        << meldingen_[1];
    EXPECT_FALSE(platform::Bestaat("T:\\foto_tn.jpg"));
    EXPECT_EQ(LeesHost(station_.Host("foto.jpg")), GetParam().bytes);
}

TEST_P(OnleesbareFotoTest, TheGdiEngineWritesNoThumbnailAndRaisesNothing) {
    EXPECT_NO_THROW(imaging::GDIMaakThumb("T:\\foto.jpg", "T:\\foto_tn.jpg"));
    EXPECT_TRUE(meldingen_.empty());
    EXPECT_FALSE(platform::Bestaat("T:\\foto_tn.jpg"));
}

TEST_P(OnleesbareFotoTest, TurningOrResizingLeavesThePhotoAsItWas) {
    imaging::GDIRoteerImg("T:\\foto.jpg", "linksom", false);
    imaging::IJLRoteerImg("T:\\foto.jpg", "rechtsom", false);
    imaging::GDIVerkleinImg("T:\\foto.jpg", 8, 6, 0, false);
    EXPECT_EQ(LeesHost(station_.Host("foto.jpg")), GetParam().bytes);
    EXPECT_FALSE(platform::Bestaat("T:\\foto_tmp.jpg"));
    EXPECT_FALSE(platform::Bestaat("T:\\foto.jpg_tmp"));
}

INSTANTIATE_TEST_SUITE_P(Fotos, OnleesbareFotoTest, ::testing::ValuesIn(OnleesbareFotos()),
                         [](const auto& info) { return std::string(info.param.naam); });

// ---- a photo without tables of its own -----------------------------------------------------------

// The JPEG without its quantization tables: a damaged photo whose image data cannot be read.
std::string ZonderTabellen(const std::string& jpeg) {
    std::string uit = jpeg.substr(0, 2);
    std::size_t p = 2;
    while (p + 4 <= jpeg.size()) {
        const unsigned code = static_cast<unsigned char>(jpeg[p + 1]);
        if (code == 0xDA) return uit + jpeg.substr(p);
        const std::size_t lengte = static_cast<unsigned char>(jpeg[p + 2]) << 8 | static_cast<unsigned char>(jpeg[p + 3]);
        if (code != 0xDB) uit += jpeg.substr(p, 2 + lengte);
        p += 2 + lengte;
    }
    return uit;
}

// Found while checking a fuzz_codec report: the decoder kept the tables of the photo it read
// before, so a photo without tables decoded after another one (and failed on a fresh thread):
// its thumbnail depended on the photo before it and on the thread that made it.
class FotoNaFotoTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ZetMeldingHandler([this](const platform::Melding& m) {
            meldingen_.push_back(m.tekst);
            return platform::Antwoord::OK;
        });
        SchrijfHost(station_.Host("goed.jpg"), goed_);
        SchrijfHost(station_.Host("kapot.jpg"), kapot_);
    }
    void TearDown() override { platform::ZetMeldingHandler({}); }

    const std::string goed_ = Jpeg();
    const std::string kapot_ = ZonderTabellen(goed_);
    TijdelijkeStation station_{'T'};
    std::vector<std::string> meldingen_;
};

TEST_F(FotoNaFotoTest, TheCodecReadsEveryPhotoWithItsOwnTablesOnly) {
    ASSERT_NO_THROW(imaging::Decodeer(goed_));
    EXPECT_THROW(imaging::Decodeer(kapot_), imaging::CodecFout);
    ASSERT_NO_THROW(imaging::DecodeerGeschaald(goed_, 8, 6));
    EXPECT_THROW(imaging::DecodeerGeschaald(kapot_, 8, 6), imaging::CodecFout);
    ASSERT_TRUE(imaging::DraaiVerliesloos(goed_, imaging::Draai::Linksom).has_value());
    EXPECT_FALSE(imaging::DraaiVerliesloos(kapot_, imaging::Draai::Linksom).has_value());
}

// What an engine makes of the damaged photo: the thumbnail's bytes, or nullopt for none.
std::optional<std::string> Thumb(const std::string& naam) {
    if (!platform::Bestaat("T:\\" + naam)) return std::nullopt;
    return platform::LeesAlles("T:\\" + naam);
}

TEST_F(FotoNaFotoTest, EachEngineMakesOfTheDamagedPhotoWhatItMakesOfItAlone) {
    // Alone: on a thread of its own, which has read no photo before.
    std::thread([] {
        imaging::GDIMaakThumb("T:\\kapot.jpg", "T:\\alleen_gdi.jpg");
        imaging::IJLMaakThumb("T:\\kapot.jpg", "T:\\alleen_ijl.jpg");
    }).join();
    const std::vector<std::string> alleen = meldingen_;
    meldingen_.clear();

    imaging::GDIMaakThumb("T:\\goed.jpg", "T:\\goed_gdi.jpg");
    imaging::GDIMaakThumb("T:\\kapot.jpg", "T:\\na_gdi.jpg");
    imaging::IJLMaakThumb("T:\\goed.jpg", "T:\\goed_ijl.jpg");
    imaging::IJLMaakThumb("T:\\kapot.jpg", "T:\\na_ijl.jpg");
    ASSERT_TRUE(platform::Bestaat("T:\\goed_gdi.jpg") && platform::Bestaat("T:\\goed_ijl.jpg"));
    EXPECT_FALSE(Thumb("alleen_gdi.jpg").has_value());  // GDI+: a photo it cannot decode gets none
    EXPECT_EQ(Thumb("na_gdi.jpg"), Thumb("alleen_gdi.jpg"));
    EXPECT_EQ(Thumb("na_ijl.jpg"), Thumb("alleen_ijl.jpg"));
    EXPECT_EQ(meldingen_, alleen);
    ASSERT_FALSE(alleen.empty());
    EXPECT_EQ(alleen.front(), "Cannot read Image Data from file.");
}

// ---- a photo with junk before a marker ---------------------------------------------------------

// Found by fuzz_engine: a few stray bytes before a marker (as a damaged card or a careless tool
// leaves them) make the codec warn while it reads the header; the header reader took that
// warning for a failure, so the photo got no thumbnail and could not be turned, although it
// decodes whole.
TEST(RommelVoorMarkerTest, ThePhotoIsReadAndBothEnginesMakeItsThumbnail) {
    TijdelijkeStation station('T');
    platform::ZetMeldingHandler([](const platform::Melding&) { return platform::Antwoord::OK; });
    const std::string goed = Jpeg();
    const std::size_t p = goed.find("\xFF\xC4");
    ASSERT_NE(p, std::string::npos);
    const std::string foto = goed.substr(0, p) + std::string("\x01\x02\x03\x04\x05\x06") + goed.substr(p);
    SchrijfHost(station.Host("foto.jpg"), foto);

    const imaging::JpegKop kop = imaging::LeesKop(foto);
    EXPECT_EQ(kop.breedte, 16);
    EXPECT_EQ(kop.hoogte, 12);
    EXPECT_EQ(imaging::Decodeer(foto).pixels, imaging::Decodeer(goed).pixels);
    imaging::GDIMaakThumb("T:\\foto.jpg", "T:\\gdi_tn.jpg");
    imaging::IJLMaakThumb("T:\\foto.jpg", "T:\\ijl_tn.jpg");
    EXPECT_TRUE(platform::Bestaat("T:\\gdi_tn.jpg"));
    EXPECT_TRUE(platform::Bestaat("T:\\ijl_tn.jpg"));
    platform::ZetMeldingHandler({});
}

// Found by fuzz_engine: an odd but readable photo with orientation 6 whose markers, once exiv2 had
// rewritten them to set the orientation upright, no longer formed a JPEG the codec reads; the turn
// replaced the photo by that data. Metadata rewrites are now checked, and a photo is never replaced
// by data the codec cannot read: the turn either gives a readable upright photo or leaves it.
TEST(OnleesbaarHerschrevenTest, ATurnNeverReplacesThePhotoByUnreadableData) {
    const std::string foto = test::LeesHost(std::string(VELMORA_TESTDATA) + "/fuzzvondsten/exif-herschreven-onleesbaar.jpg");
    ASSERT_FALSE(foto.empty());
    ASSERT_NO_THROW(imaging::LeesKop(foto));
    for (const char* richting : {"linksom", "rechtsom"}) {
        TijdelijkeStation station('T');
        platform::ZetMeldingHandler([](const platform::Melding&) { return platform::Antwoord::OK; });
        SchrijfHost(station.Host("foto.jpg"), foto);
        imaging::GDIRoteerImg("T:\\foto.jpg", richting, false);
        const std::string na = test::LeesHost(station.Host("foto.jpg"));
        if (na != foto) {
            EXPECT_NO_THROW(imaging::LeesKop(na)) << richting;
            EXPECT_EQ(imaging::OrientatieVan(na), 1) << richting;
        }
        imaging::IJLRoteerImg("T:\\foto.jpg", richting, false);
        EXPECT_NO_THROW(imaging::LeesKop(test::LeesHost(station.Host("foto.jpg")))) << richting;
        platform::ZetMeldingHandler({});
    }
}

// ---- field values that look like fields ---------------------------------------------------------

// The same field written in several ways on one line ("[Velmora Veld=Foto]", "[velmora veld= Foto]").
std::vector<std::string> Schrijfwijzen(int aantal) {
    std::vector<std::string> s;
    for (int i = 0; i < aantal; ++i)
        s.push_back(std::string("[") + (i & 1 ? "velmora" : "Velmora") + " " + (i & 2 ? "veld" : "Veld") + "=" +
                    std::string(static_cast<std::size_t>(i >> 2), ' ') + "Foto]");
    return s;
}

// Found by fuzz_sjabloon: a value holding another way of writing the same field was filled in
// again where that other way occurred later in the line, so the value appeared inside itself.
TEST(VeldWaardeTest, AValueThatHoldsTheSameFieldIsInsertedOnceAtEveryField) {
    std::string regel = "[Velmora Veld=Foto] [velmora veld=foto]";
    generator::VulVeld(regel, "FOTO", "<img>[velmora veld=foto]");
    EXPECT_EQ(regel, "<img>[velmora veld=foto] <img>[velmora veld=foto]");
}

// Found by fuzz_sjabloon (in the CI smoke run) after the change above: once a field's closing
// bracket has been replaced, an earlier "[" closes at a "]" beyond the inserted value; such a
// field has brackets of the template's own and is filled in too, else the scan found it again
// and again and never ended.
TEST(VeldWaardeTest, AFieldWhoseBracketsEncloseAnInsertedValueIsFilledInToo) {
    std::string regel = "[Velmora Veld=Foto] [Velmora Veld=Foto+ a [Velmora Veld=Foto] b]";
    generator::VulVeld(regel, "FOTO", "<img>");
    EXPECT_EQ(regel, "<img> <img>");
}

// With every way of writing the field also in the value, each one filled in again would double
// the line: twelve of them made it thousands of times longer.
TEST(VeldWaardeTest, ALineGrowsByTheValueOncePerFieldWhateverTheValueHolds) {
    const std::vector<std::string> velden = Schrijfwijzen(12);
    std::string regel, waarde = "x";
    for (const auto& v : velden) {
        regel += v + " ";
        waarde += v;
    }
    generator::VulVeld(regel, "FOTO", waarde);
    std::string verwacht;
    for (std::size_t i = 0; i < velden.size(); ++i) verwacht += waarde + " ";
    EXPECT_EQ(regel, verwacht);
}

}  // namespace
}  // namespace velmora::test
