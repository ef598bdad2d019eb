// What both image engines must do alike: a thumbnail and a quarter turn of a photo stand as a
// viewer shows the photo, whatever EXIF orientation it carries.
#include <gtest/gtest.h>

#include <functional>

#include "TestMap.h"
#include "imaging/Codec.h"
#include "imaging/GdiEdit.h"
#include "imaging/ImgEdit.h"
#include "imaging/Metadata.h"

namespace velmora::imaging {
namespace {

using test::GeorienteerdeFoto;
using test::Hoeken;
using test::Opname;

struct Engine {
    const char* naam;
    std::function<void(const std::string&, const std::string&)> maakThumb;
    std::function<void(const std::string&, const std::string&, bool)> roteer;
};

void PrintTo(const Engine& e, std::ostream* os) { *os << e.naam; }

class EnginesTest : public ::testing::TestWithParam<Engine> {
protected:
    test::TijdelijkeStation map_;
};

TEST_P(EnginesTest, ThumbnailStandsAsTheViewerShowsThePhotoAndCarriesNoOrientation) {
    for (int o = 1; o <= 8; ++o) {
        map_.Schrijf("zee.jpg", GeorienteerdeFoto(o, 320, 160));
        Opname opname;
        GetParam().maakThumb("T:\\zee.jpg", "T:\\zee_tn.jpg");
        EXPECT_TRUE(opname.Meldingen().empty()) << o;
        const std::string thumb = map_.Lees("zee_tn.jpg");
        const Beeld beeld = Decodeer(thumb);
        // The size rule works on the 320 x 160 that is shown: f = 3.
        EXPECT_EQ(beeld.breedte, 107) << o;
        EXPECT_EQ(beeld.hoogte, 53) << o;
        EXPECT_EQ(Hoeken(beeld), "RGWB") << o;
        EXPECT_EQ(LeesMetadataWaarde(thumb, "Exif.Image.Orientation"), "") << o;
    }
}

TEST_P(EnginesTest, RotationTurnsThePhotoAsShownAndLeavesItUprightWithItsMetadata) {
    // 320 x 160 is whole blocks, which GDI+ turns without loss; 312 x 152 only in the turns that
    // need no whole blocks (a transpose) and is re-encoded otherwise. IJL always re-encodes.
    for (auto [b, h] : {std::pair{320, 160}, {312, 152}}) {
        for (int o = 1; o <= 8; ++o) {
            for (const char* richting : {"linksom", "rechtsom"}) {
                const std::string waar = std::to_string(b) + "x" + std::to_string(h) + " orientation " +
                                         std::to_string(o) + " " + richting;
                map_.Schrijf("zee.jpg", GeorienteerdeFoto(o, b, h));
                Opname opname;
                GetParam().roteer("T:\\zee.jpg", richting, false);
                EXPECT_TRUE(opname.regels.empty()) << waar;
                const std::string uit = map_.Lees("zee.jpg");
                const Beeld beeld = Decodeer(uit);
                EXPECT_EQ(beeld.breedte, h) << waar;
                EXPECT_EQ(beeld.hoogte, b) << waar;
                EXPECT_EQ(Hoeken(beeld), std::string(richting) == "linksom" ? "GWBR" : "BRGW") << waar;
                EXPECT_EQ(OrientatieVan(uit), 1) << waar;
                EXPECT_EQ(LeesMetadataWaarde(uit, "Exif.Image.Orientation"), "1") << waar;
                EXPECT_EQ(LeesMetadataWaarde(uit, "Exif.Photo.PixelXDimension"), std::to_string(h)) << waar;
                EXPECT_EQ(LeesMetadataWaarde(uit, "Exif.Photo.PixelYDimension"), std::to_string(b)) << waar;
                for (const auto& [sleutel, waarde] : test::FotoMetadata())
                    EXPECT_NE(LeesMetadataWaarde(uit, sleutel).find(waarde), std::string::npos) << waar << ": " << sleutel;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BeideEngines, EnginesTest,
                         ::testing::Values(Engine{"GDI", GDIMaakThumb, GDIRoteerImg}, Engine{"IJL", IJLMaakThumb, IJLRoteerImg}),
                         [](const auto& info) { return std::string(info.param.naam); });

}  // namespace
}  // namespace velmora::imaging
