// Web-sized copies of photos and captions from their metadata.
#include "imaging/Webformaat.h"

#include <gtest/gtest.h>

#include "imaging/Codec.h"
#include "imaging/Metadata.h"

namespace velmora::imaging {
namespace {

// A photo stored breedte x hoogte: its left half dark, its right half light.
std::string HalfDonker(int breedte, int hoogte) {
    // The three channels get the same value, so a single channel is enough to tell the halves
    // apart. JPEG compression may shift the values slightly, but the distance between 20 and 235
    // leaves ample room for that.
    Beeld b(breedte, hoogte);
    for (int y = 0; y < hoogte; ++y)
        for (int x = 0; x < breedte; ++x)
            for (int k = 0; k < 3; ++k) b.Rij(y)[3 * x + k] = x < breedte / 2 ? 20 : 235;
    return Codeer(b, 95);
}

int Grijs(const Beeld& b, int x, int y) { return b.Rij(y)[3 * x]; }

// The longer side as shown is brought to the limit and the other follows in proportion: at 399, a
// height of 300 * 399 / 400 = 299.25 becomes 299.
TEST(WebformaatTest, ALargerPhotoIsScaledToFitAsShownAndStandsUpright) {
    struct Geval { int orientatie, pixels, breedte, hoogte; } gevallen[] = {
        {1, 200, 200, 150},  // 400 x 300 as shown
        {6, 200, 150, 200},  // stored 400 x 300, shown 300 x 400
        {8, 100, 75, 100},
        {1, 399, 399, 299},
    };
    for (const auto& g : gevallen) {
        std::string foto = MetOrientatie(HalfDonker(400, 300), g.orientatie);
        foto = MetMetadataWaarde(foto, "Exif.Image.Make", "Velmora Camera");
        const auto klein = VerkleinTotVak(foto, g.pixels);
        ASSERT_TRUE(klein.has_value()) << g.orientatie;
        const JpegKop kop = LeesKop(*klein);
        EXPECT_EQ(kop.breedte, g.breedte) << g.orientatie;
        EXPECT_EQ(kop.hoogte, g.hoogte) << g.orientatie;
        // The pixels have been turned, so the tag must go back to 1; otherwise a viewer would turn
        // the picture a second time. The camera make has to survive the scaling.
        EXPECT_EQ(OrientatieVan(*klein), 1) << g.orientatie;
        EXPECT_EQ(LeesMetadataWaarde(*klein, "Exif.Image.Make"), "Velmora Camera") << g.orientatie;
        // Upright in its pixels: the stored left half is on top after a clockwise quarter (6),
        // at the bottom after a counter-clockwise one (8), on the left when unturned.
        const Beeld b = Decodeer(*klein);
        // The samples lie five pixels inside the edges, halfway along the other side. In a 150 x
        // 200 result, boven is read at (75, 5) and onder at (75, 195).
        const int boven = Grijs(b, b.breedte / 2, 5), onder = Grijs(b, b.breedte / 2, b.hoogte - 5);
        const int links = Grijs(b, 5, b.hoogte / 2), rechts = Grijs(b, b.breedte - 5, b.hoogte / 2);
        if (g.orientatie == 6) {
            EXPECT_LT(boven, onder);
        } else if (g.orientatie == 8) {
            EXPECT_GT(boven, onder);
        } else {
            EXPECT_LT(links, rechts);
        }
    }
}

// A longer side equal to the limit counts as fitting, also for a photo that carries a turn. An
// empty result means "use the original", so unreadable data has to throw: an empty result would
// pass it off as fitting.
TEST(WebformaatTest, APhotoThatFitsIsLeftAsItIs) {
    EXPECT_FALSE(VerkleinTotVak(HalfDonker(400, 300), 400).has_value());
    EXPECT_FALSE(VerkleinTotVak(MetOrientatie(HalfDonker(400, 300), 6), 400).has_value());
    EXPECT_THROW(VerkleinTotVak("geen jpeg", 100), CodecFout);
}

TEST(WebformaatTest, TheCaptionComesFromXmpThenIptcThenExif) {
    const std::string kaal = HalfDonker(32, 16);
    // Values are written one after another into a copy of the bare photo, so the rows do not
    // affect each other.
    const auto met = [&](std::initializer_list<std::pair<const char*, const char*>> waarden) {
        std::string f = kaal;
        for (const auto& [sleutel, waarde] : waarden) f = MetMetadataWaarde(f, sleutel, waarde);
        return f;
    };
    // A source that holds only blanks or camera filler is passed over, and the next one is tried.
    // Make followed by model counts as filler too. The byte E9 alone is not valid UTF-8, so it is
    // read as Windows-1252 and becomes é.
    struct Geval { const char* naam; std::string foto; const char* bijschrift; } gevallen[] = {
        {"XMP wint", met({{"Exif.Image.ImageDescription", "Exif-tekst"}, {"Xmp.dc.description", "Caf\xC3\xA9 aan zee"}}),
         "Café aan zee"},
        {"alleen EXIF", met({{"Exif.Image.ImageDescription", "Duinen bij Schoorl"}}), "Duinen bij Schoorl"},
        {"IPTC voor EXIF", met({{"Exif.Image.ImageDescription", "Exif-tekst"}, {"Iptc.Application2.Caption", "Haven"}}),
         "Haven"},
        {"opvulling van de camera", met({{"Exif.Image.ImageDescription", "OLYMPUS DIGITAL CAMERA         "}}), ""},
        {"opvulling, dan een echte tekst",
         met({{"Xmp.dc.description", "  "}, {"Exif.Image.ImageDescription", "Molen"}}), "Molen"},
        {"merk en model", met({{"Exif.Image.Make", "NIKON"}, {"Exif.Image.Model", "D70"},
                               {"Exif.Image.ImageDescription", "NIKON D70"}}), ""},
        {"niets", kaal, ""},
        {"teken buiten Windows-1252", met({{"Xmp.dc.description", "Pijl \xE2\x86\x92 zee 😀"}}), "Pijl → zee 😀"},
        {"EXIF in Windows-1252", met({{"Exif.Image.ImageDescription", "Caf\xE9"}}), "Café"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(BijschriftUitFoto(g.foto), g.bijschrift) << g.naam;
}

// Each text is judged against the same make and model. Blank or dots-only text is filler, and so
// is the make with or without the model. A sentence that merely mentions a digital camera is kept,
// and so is a short word that starts with a non-ASCII letter.
TEST(WebformaatTest, CameraFillerTexts) {
    struct Geval { const char* tekst; bool opvulling; } gevallen[] = {
        {"OLYMPUS DIGITAL CAMERA", true}, {"SONY DSC", true}, {"KODAK Digital Still Camera", true},
        {"", true}, {"   ", true}, {"...", true}, {"Canon", true}, {"Canon EOS 5D", true},
        {"Strand", false}, {"Een digitale camera op tafel", false}, {"één", false},
    };
    for (const auto& g : gevallen) EXPECT_EQ(IsCameraOpvulling(g.tekst, "Canon", "EOS 5D"), g.opvulling) << g.tekst;
}

}  // namespace
}  // namespace velmora::imaging
