// Photo metadata through exiv2.
#include "imaging/Metadata.h"

#include <mutex>

#include "imaging/Codec.h"
#include "platform/Bestanden.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace velmora::imaging {
namespace {

// The XMP toolkit keeps shared state; photos are read on several threads at once, so it is
// given a lock to take around it.
std::recursive_mutex xmpSlot;
// Callback for the XMP toolkit: true takes the lock, false releases it. The mutex is recursive, so
// a thread that already holds it can take it again without blocking itself.
void XmpSlot(void*, bool vast) {
    if (vast)
        xmpSlot.lock();
    else
        xmpSlot.unlock();
}

// Runs the setup once per process; threads arriving meanwhile wait for it to finish. It must
// precede the opening of a photo, so that the lock is registered before XMP is parsed.
void Initialiseer() {
    static std::once_flag klaar;
    std::call_once(klaar, [] {
        // Silences exiv2's own warnings on the error stream; real failures still arrive as
        // exceptions.
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize(XmpSlot, nullptr);
    });
}

// Opens JPEG data and reads its metadata. exiv2 reads straight from the caller's memory, so the
// bytes behind jpeg must outlive the returned image. Data it cannot recognise or read raises an
// exception, which the public functions below turn into their fallback result.
Exiv2::Image::AutoPtr OpenData(std::string_view jpeg) {
    Initialiseer();
    auto beeld = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.data()),
                                           static_cast<long>(jpeg.size()));
    if (beeld.get() == nullptr) throw Exiv2::Error(Exiv2::kerErrorMessage, "geen beeld");
    beeld->readMetadata();
    return beeld;
}

int OrientatieUit(const Exiv2::ExifData& exif) {
    const auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    // A tag without values has no first element to read, so it is treated like a missing one.
    if (it == exif.end() || it->count() == 0) return 1;
    const long o = it->toLong();
    // Values outside the range, such as 0 or 9, count as 1, so callers can rely on 1..8.
    return o >= 1 && o <= 8 ? static_cast<int>(o) : 1;
}

// Writes the changed metadata into the image's memory and returns the whole JPEG as a new string.
// It throws when that fails, so callers must keep their input to fall back on.
std::string Schrijf(Exiv2::Image& beeld) {
    beeld.writeMetadata();
    Exiv2::BasicIo& io = beeld.io();
    // Reading starts at the current position, so it is put back to the start to get the complete
    // file.
    io.seek(0, Exiv2::BasicIo::beg);
    const long n = io.size();
    Exiv2::DataBuf buf = io.read(n);
    std::string uit(reinterpret_cast<const char*>(buf.pData_), static_cast<std::size_t>(buf.size_));
    // Rewriting the markers of an odd but readable photo can leave data the codec no longer reads;
    // such a result is refused, and the caller keeps the data it had.
    LeesKop(uit);
    return uit;
}

}  // namespace

// Reads through the file path instead of data in memory. A path without a host equivalent, a
// missing file and a damaged one all give 1, so the photo is then simply shown as stored.
int LeesOrientatie(const std::string& pad) {
    try {
        const auto host = platform::HostPad(pad);
        if (!host) return 1;
        Initialiseer();
        auto beeld = Exiv2::ImageFactory::open(*host, false);
        if (beeld.get() == nullptr) return 1;
        beeld->readMetadata();
        return OrientatieUit(beeld->exifData());
    } catch (...) {
        return 1;
    }
}

int OrientatieVan(std::string_view jpeg) {
    try {
        // The temporary image lives until the end of this statement, long enough because only a
        // plain number is taken from it.
        return OrientatieUit(OpenData(jpeg)->exifData());
    } catch (...) {
        return 1;
    }
}

std::string MetOrientatie(std::string_view jpeg, int orientatie) {
    try {
        auto beeld = OpenData(jpeg);
        Exiv2::ExifData& exif = beeld->exifData();
        // An absent tag already means orientation 1, so the data is returned byte for byte instead
        // of gaining an EXIF block.
        if (orientatie == 1 && exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation")) == exif.end())
            return std::string(jpeg);
        // Adds the tag when it is missing. The 16-bit type matters, as the orientation tag is
        // stored as a short; the number is written as given, so it must be 1..8.
        exif["Exif.Image.Orientation"] = static_cast<uint16_t>(orientatie);
        return Schrijf(*beeld);
    } catch (...) {
        return std::string(jpeg);
    }
}

std::string MaakRechtOp(std::string_view jpeg, int breedte, int hoogte) {
    try {
        auto beeld = OpenData(jpeg);
        Exiv2::ExifData& exif = beeld->exifData();
        Exiv2::XmpData& xmp = beeld->xmpData();
        const auto xo = xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation"));
        // With no EXIF and no XMP orientation there is nothing to correct, and the data is spared
        // a rewrite.
        if (exif.empty() && xo == xmp.end()) return std::string(jpeg);
        // A viewer that follows the XMP orientation would otherwise turn the upright picture once
        // more.
        if (xo != xmp.end()) xmp.erase(xo);
        if (!exif.empty()) {
            exif["Exif.Image.Orientation"] = static_cast<uint16_t>(1);
            // The embedded preview still shows the picture as it was stored, which no tag now turns.
            Exiv2::ExifThumb(exif).erase();
            // breedte and hoogte are the sizes after the turn: a 400 x 300 photo turned a quarter
            // gets 300 and 400 here. A size tag that is absent is not added.
            for (auto [sleutel, waarde] : {std::pair{"Exif.Photo.PixelXDimension", breedte},
                                           std::pair{"Exif.Photo.PixelYDimension", hoogte}}) {
                const auto it = exif.findKey(Exiv2::ExifKey(sleutel));
                if (it == exif.end()) continue;
                exif.erase(it);
                exif[sleutel] = static_cast<uint32_t>(waarde);
            }
        }
        return Schrijf(*beeld);
    } catch (...) {
        return std::string(jpeg);
    }
}

std::string KopieerMetadata(std::string_view bron, std::string_view doel, int breedte, int hoogte) {
    try {
        auto van = OpenData(bron);
        // When the source carries none of the four kinds, the target is returned without a
        // rewrite.
        if (van->exifData().empty() && van->iptcData().empty() && van->xmpData().empty() && van->comment().empty())
            return std::string(doel);
        auto naar = OpenData(doel);
        // A copy, so the changes below leave the source image as it was read.
        Exiv2::ExifData exif = van->exifData();
        if (!exif.empty()) {
            exif["Exif.Image.Orientation"] = static_cast<uint16_t>(1);
            // The embedded preview shows the picture as it was stored, which no tag now turns.
            Exiv2::ExifThumb(exif).erase();
            // Unlike in MaakRechtOp, both size tags are written whenever there is EXIF, also if
            // the source lacked them; old entries go first so that one of each remains.
            for (const char* sleutel : {"Exif.Photo.PixelXDimension", "Exif.Photo.PixelYDimension"}) {
                const auto it = exif.findKey(Exiv2::ExifKey(sleutel));
                if (it != exif.end()) exif.erase(it);
            }
            exif["Exif.Photo.PixelXDimension"] = static_cast<uint32_t>(breedte);
            exif["Exif.Photo.PixelYDimension"] = static_cast<uint32_t>(hoogte);
        }
        Exiv2::XmpData xmp = van->xmpData();
        const auto xo = xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation"));
        if (xo != xmp.end()) xmp.erase(xo);
        // These calls replace the target's own collections as a whole instead of merging. A kind
        // that is empty in the source therefore ends up empty in the result too.
        naar->setExifData(exif);
        naar->setIptcData(van->iptcData());
        naar->setXmpData(xmp);
        naar->setComment(van->comment());
        return Schrijf(*naar);
    } catch (...) {
        return std::string(doel);
    }
}

std::string LeesMetadataWaarde(std::string_view jpeg, const std::string& sleutel) {
    try {
        auto beeld = OpenData(jpeg);
        // The start of the key picks the collection to search. A malformed or unknown key makes
        // the key constructor throw, which ends in the same "" as an absent value.
        if (sleutel.rfind("Exif.", 0) == 0) {
            const auto it = beeld->exifData().findKey(Exiv2::ExifKey(sleutel));
            return it == beeld->exifData().end() ? std::string() : it->toString();
        }
        if (sleutel.rfind("Iptc.", 0) == 0) {
            const auto it = beeld->iptcData().findKey(Exiv2::IptcKey(sleutel));
            return it == beeld->iptcData().end() ? std::string() : it->toString();
        }
        if (sleutel.rfind("Xmp.", 0) == 0) {
            const auto it = beeld->xmpData().findKey(Exiv2::XmpKey(sleutel));
            return it == beeld->xmpData().end() ? std::string() : it->toString();
        }
    } catch (...) {
    }
    return {};
}

std::string MetMetadataWaarde(std::string_view jpeg, const std::string& sleutel, const std::string& waarde) {
    try {
        auto beeld = OpenData(jpeg);
        // Indexing by key changes the existing entry or adds a new one. For an IPTC field that
        // occurs several times, the first is changed. A key with another prefix returns the data
        // untouched, without a rewrite.
        if (sleutel.rfind("Exif.", 0) == 0)
            beeld->exifData()[sleutel] = waarde;
        else if (sleutel.rfind("Iptc.", 0) == 0)
            beeld->iptcData()[sleutel] = waarde;
        else if (sleutel.rfind("Xmp.", 0) == 0)
            beeld->xmpData()[sleutel] = waarde;
        else
            return std::string(jpeg);
        return Schrijf(*beeld);
    } catch (...) {
        return std::string(jpeg);
    }
}

FotoTeksten LeesFotoTeksten(std::string_view jpeg) {
    // Filled step by step outside the try block: if a later field fails, the texts already read
    // are still returned.
    FotoTeksten t;
    try {
        auto beeld = OpenData(jpeg);
        const Exiv2::XmpData& xmp = beeld->xmpData();
        const auto x = xmp.findKey(Exiv2::XmpKey("Xmp.dc.description"));
        if (x != xmp.end()) {
            // A description normally holds one text per language. Its toString would put the
            // language label in front of the text, so the bare text is taken from the map instead.
            if (const auto* alt = dynamic_cast<const Exiv2::LangAltValue*>(&x->value())) {
                const auto standaard = alt->value_.find("x-default");
                if (standaard != alt->value_.end()) t.xmp = standaard->second;
                else if (!alt->value_.empty()) t.xmp = alt->value_.begin()->second;
            } else {
                // A description stored as another type has no languages to choose from and is
                // taken as plain text.
                t.xmp = x->toString();
            }
        }
        const Exiv2::IptcData& iptc = beeld->iptcData();
        const auto i = iptc.findKey(Exiv2::IptcKey("Iptc.Application2.Caption"));
        if (i != iptc.end()) t.iptc = i->toString();
        // The envelope's coded character set "ESC % G" declares UTF-8.
        const auto c = iptc.findKey(Exiv2::IptcKey("Iptc.Envelope.CharacterSet"));
        // Stays false when the character set is missing or different, so the caller knows the
        // caption's bytes are not declared as UTF-8.
        t.iptcUtf8 = c != iptc.end() && c->toString() == "\x1B%G";
        const Exiv2::ExifData& exif = beeld->exifData();
        const auto lees = [&](const char* sleutel) {
            const auto e = exif.findKey(Exiv2::ExifKey(sleutel));
            return e == exif.end() ? std::string() : e->toString();
        };
        t.exif = lees("Exif.Image.ImageDescription");
        t.merk = lees("Exif.Image.Make");
        t.model = lees("Exif.Image.Model");
    } catch (...) {
    }
    return t;
}

}  // namespace velmora::imaging
