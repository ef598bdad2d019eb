// The exiv2 wrapper: orientation tags and carrying metadata over to a re-encoded photo.
#include "imaging/Metadata.h"

#include <gtest/gtest.h>

#include "imaging/Codec.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace velmora::imaging {
namespace {

// An even grey picture: the tests that use it look at its size and metadata, not at its contents.
std::string KleineFoto(int b, int h) {
    Beeld beeld(b, h);
    for (auto& p : beeld.pixels) p = 128;
    return Codeer(beeld, 90);
}

// A photo with camera, date, GPS, an IPTC caption and an XMP description, at the orientation.
std::string FotoMetMetadata(int orientatie) {
    // Stored lying down as 32 x 16; with orientation 6 a viewer shows it as 16 x 32, the size the
    // tests pass on.
    const std::string jpeg = KleineFoto(32, 16);
    // Exiv2 works here on the bytes of the string, so the string has to live as long as the image
    // object.
    auto beeld = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.data()), static_cast<long>(jpeg.size()));
    beeld->readMetadata();
    beeld->exifData()["Exif.Image.Make"] = "Velmora Camera";
    beeld->exifData()["Exif.Photo.DateTimeOriginal"] = "2026:07:14 09:05:01";
    beeld->exifData()["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    // The cast makes exiv2 store an unsigned short, which is the type of this tag.
    beeld->exifData()["Exif.Image.Orientation"] = static_cast<uint16_t>(orientatie);
    beeld->iptcData()["Iptc.Application2.Caption"] = "Strand bij Zandvoort";
    beeld->xmpData()["Xmp.dc.description"] = "Zee";
    beeld->writeMetadata();
    auto& io = beeld->io();
    // The changed photo is now in the in-memory file. Reading starts at the current position, so
    // it is first set back to the beginning.
    io.seek(0, Exiv2::BasicIo::beg);
    Exiv2::DataBuf buf = io.read(io.size());
    return std::string(reinterpret_cast<const char*>(buf.pData_), static_cast<std::size_t>(buf.size_));
}

TEST(Metadata, ReadsAndSetsTheOrientation) {
    const std::string kaal = KleineFoto(16, 16);
    EXPECT_EQ(OrientatieVan(kaal), 1);
    EXPECT_EQ(MetOrientatie(kaal, 1), kaal);  // nothing to add
    for (int o = 1; o <= 8; ++o) {
        const std::string met = MetOrientatie(kaal, o);
        EXPECT_EQ(OrientatieVan(met), o);
        EXPECT_EQ(LeesKop(met).breedte, 16);  // the picture itself is untouched
    }
    // Data that is no JPEG counts as upright, and setting an orientation on it gives the same
    // bytes back.
    EXPECT_EQ(OrientatieVan("geen jpeg"), 1);
    EXPECT_EQ(MetOrientatie("geen jpeg", 6), "geen jpeg");
    // Orientations 1 to 4 keep width and height, 5 to 8 swap them; 4 and 5 are the two sides of
    // that border.
    EXPECT_FALSE(DraaitKwart(4));
    EXPECT_TRUE(DraaitKwart(5));
    EXPECT_TRUE(DraaitKwart(8));
}

TEST(Metadata, ReEncodedPhotoKeepsItsMetadataStandingUpright) {
    const std::string bron = FotoMetMetadata(6);
    ASSERT_EQ(OrientatieVan(bron), 6);
    const std::string nieuw = KleineFoto(16, 32);  // the re-encoded, turned picture
    const std::string uit = KopieerMetadata(bron, nieuw, 16, 32);
    EXPECT_EQ(OrientatieVan(uit), 1);
    EXPECT_EQ(LeesMetadataWaarde(uit, "Exif.Image.Make"), "Velmora Camera");
    EXPECT_EQ(LeesMetadataWaarde(uit, "Exif.Photo.DateTimeOriginal"), "2026:07:14 09:05:01");
    EXPECT_EQ(LeesMetadataWaarde(uit, "Exif.GPSInfo.GPSLatitudeRef"), "N");
    EXPECT_EQ(LeesMetadataWaarde(uit, "Iptc.Application2.Caption"), "Strand bij Zandvoort");
    // Exiv2 prints this kind of XMP text with its language in front, also when it was set without
    // one.
    EXPECT_EQ(LeesMetadataWaarde(uit, "Xmp.dc.description"), "lang=\"x-default\" Zee");
    // The source states no pixel dimensions, so this value was added from the arguments.
    // MaakRechtOp, by contrast, only corrects dimensions that are already there.
    EXPECT_EQ(LeesMetadataWaarde(uit, "Exif.Photo.PixelYDimension"), "32");
    const JpegKop kop = LeesKop(uit);
    EXPECT_EQ(kop.breedte, 16);
    EXPECT_EQ(kop.hoogte, 32);
    // A source without metadata leaves the new photo as it is.
    EXPECT_EQ(KopieerMetadata(KleineFoto(8, 8), nieuw, 16, 32), nieuw);
}

// The photo with an embedded EXIF preview.
std::string MetVoorbeeld(const std::string& jpeg) {
    auto beeld = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.data()), static_cast<long>(jpeg.size()));
    beeld->readMetadata();
    const std::string klein = KleineFoto(8, 8);
    Exiv2::ExifThumb(beeld->exifData()).setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(klein.data()),
                                                         static_cast<long>(klein.size()));
    beeld->writeMetadata();
    auto& io = beeld->io();
    io.seek(0, Exiv2::BasicIo::beg);
    Exiv2::DataBuf buf = io.read(io.size());
    return std::string(reinterpret_cast<const char*>(buf.pData_), static_cast<std::size_t>(buf.size_));
}

TEST(Metadata, TheEmbeddedPreviewOfTheStoredPictureGoesWhenThePhotoIsSetUpright) {
    const std::string bron = MetVoorbeeld(FotoMetMetadata(6));
    // Proves that the preview is there to begin with; otherwise the checks for an empty value
    // below would pass without anything being removed.
    ASSERT_NE(LeesMetadataWaarde(bron, "Exif.Thumbnail.JPEGInterchangeFormat"), "");
    // Both ways of setting a photo upright are tried: changing the tags of the file itself, and
    // carrying them over to a new picture. The old preview shows the picture as it was stored, so
    // it would lie on its side once the orientation is 1.
    for (const std::string& uit : {MaakRechtOp(bron, 16, 32), KopieerMetadata(bron, KleineFoto(16, 32), 16, 32)}) {
        EXPECT_EQ(LeesMetadataWaarde(uit, "Exif.Thumbnail.JPEGInterchangeFormat"), "");
        EXPECT_EQ(LeesMetadataWaarde(uit, "Exif.Image.Make"), "Velmora Camera");
        EXPECT_EQ(OrientatieVan(uit), 1);
    }
}

TEST(Metadata, PhotoTurnedWithoutLossIsSetUprightAndKeepsTheRest) {
    std::string bron = FotoMetMetadata(6);
    // XMP can hold a second copy of the orientation. If it stayed at 6, a program that reads it
    // would turn the upright photo once more.
    bron = MetMetadataWaarde(bron, "Xmp.tiff.Orientation", "6");
    ASSERT_EQ(LeesMetadataWaarde(bron, "Xmp.tiff.Orientation"), "6");
    const std::string uit = MaakRechtOp(bron, 16, 32);
    EXPECT_EQ(OrientatieVan(uit), 1);
    EXPECT_EQ(LeesMetadataWaarde(uit, "Xmp.tiff.Orientation"), "");
    EXPECT_EQ(LeesMetadataWaarde(uit, "Exif.Image.Make"), "Velmora Camera");
    EXPECT_EQ(LeesMetadataWaarde(uit, "Iptc.Application2.Caption"), "Strand bij Zandvoort");
    EXPECT_EQ(LeesMetadataWaarde(uit, "Xmp.dc.description"), "lang=\"x-default\" Zee");
    // Pixel dimensions are corrected where the photo states them, and not added otherwise.
    EXPECT_EQ(LeesMetadataWaarde(uit, "Exif.Photo.PixelXDimension"), "");
    // Only the width is stated, as 32. It becomes 16, and the height stays absent.
    const std::string metMaat = MaakRechtOp(MetMetadataWaarde(bron, "Exif.Photo.PixelXDimension", "32"), 16, 32);
    EXPECT_EQ(LeesMetadataWaarde(metMaat, "Exif.Photo.PixelXDimension"), "16");
    EXPECT_EQ(LeesMetadataWaarde(metMaat, "Exif.Photo.PixelYDimension"), "");
    // The pixels are not touched, and a photo without metadata stays byte for byte.
    EXPECT_EQ(LeesKop(uit).breedte, 32);
    const std::string kaal = KleineFoto(16, 16);
    EXPECT_EQ(MaakRechtOp(kaal, 16, 16), kaal);
    // A key that exiv2 does not know leaves the photo unchanged instead of failing.
    EXPECT_EQ(MetMetadataWaarde(kaal, "Onbekend.Sleutel", "x"), kaal);
}

}  // namespace
}  // namespace velmora::imaging
