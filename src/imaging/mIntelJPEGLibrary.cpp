// The IJL engine's codec services, built on the program's codec wrapper.
#include "imaging/mIntelJPEGLibrary.h"

#include "imaging/Metadata.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "velmora/versie.h"

namespace velmora::imaging {

namespace {
std::string Bron() { return std::string(ApplicatieTitel) + ".mIntelJPEGLibrary"; }
}  // namespace

// The header is parsed before any pixels are decoded, because the bitmap has to exist at the
// photo's size first. A bitmap that cannot be created gives false with an empty melding, so
// callers must test the return value and not the text.
bool IJLLeesJPG(cDIBSection& bitmap, const std::string& pad, std::string& melding, IJLBron& bron) {
    melding.clear();
    bron = IJLBron{};
    std::string& jpeg = bron.jpeg;
    JpegKop kop;
    try {
        jpeg = platform::LeesAlles(pad);
        kop = LeesKop(jpeg);
    } catch (const platform::VbFout&) {
        melding = "Failed to read JPG";
        return false;
    } catch (const CodecFout&) {
        melding = "Failed to read JPG";
        return false;
    }
    bron.orientatie = OrientatieVan(jpeg);
    if (!bitmap.Create(kop.breedte, kop.hoogte)) return false;
    try {
        // Decodes straight into the bitmap's own memory, so the padded row length goes along: a
        // photo 5 pixels wide has rows of 16 bytes, not 15.
        DecodeerBgr(jpeg, BgrBuffer{bitmap.DIBSectionBitsPtr(), static_cast<int>(bitmap.Width()),
                                    static_cast<int>(bitmap.Height()), static_cast<int>(bitmap.BytesPerScanLine())},
                    &bron.beschadigd);
    } catch (const CodecFout&) {
        melding = "Cannot read Image Data from file.";
        return false;
    }
    return true;
}

bool IJLLeesJPG(cDIBSection& bitmap, const std::string& pad, std::string& melding) {
    IJLBron bron;
    return IJLLeesJPG(bitmap, pad, melding, bron);
}

bool IJLLeesJPG(cDIBSection& bitmap, const std::string& pad) {
    std::string melding;
    const bool gelukt = IJLLeesJPG(bitmap, pad, melding);
    if (!melding.empty()) platform::ToonUitroep(melding);
    return gelukt;
}

// A CodecFout does not leave this function: it becomes an empty jpeg plus its code, which
// IJLSchrijfBestand later turns into an error.
IJLCodering IJLCodeer(const cDIBSection& bitmap, long kwaliteit) {
    IJLCodering c;
    try {
        c.jpeg = CodeerBgr(BgrBuffer{bitmap.DIBSectionBitsPtr(), static_cast<int>(bitmap.Width()),
                                     static_cast<int>(bitmap.Height()), static_cast<int>(bitmap.BytesPerScanLine())},
                           static_cast<int>(kwaliteit));
    } catch (const CodecFout& e) {
        c.jpeg.clear();
        c.code = e.Code();
    }
    return c;
}

void IJLSchrijfBestand(const std::string& pad, const IJLCodering& codering) {
    const bool bestond = platform::IsBestand(pad);
    platform::BestandsTijden tijden;
    bool alleenLezen = false;
    if (bestond) {
        alleenLezen = platform::IsAlleenLezen(pad);
        // Read before the delete below, which takes the old times with it; ZetTijden puts them
        // back on the new file.
        tijden = platform::LeesTijden(pad);
        // A read-only file cannot be deleted, as on Windows.
        if (alleenLezen) throw platform::VbFout(platform::FoutPadToegang);
        platform::Verwijder(pad);
    }
    // An empty jpeg is the mark of a failed encoding.
    if (codering.jpeg.empty())
        throw platform::VbFout(platform::FoutProgramma1, "Failed to save to JPG " + std::to_string(codering.code), Bron());
    try {
        platform::SchrijfAlles(pad, codering.jpeg);
    } catch (const platform::VbFout& e) {
        // Both failures raise the same error number, so only the number in the text tells them
        // apart: here the file layer's, above the codec's.
        throw platform::VbFout(platform::FoutProgramma1, "Failed to save to JPG " + std::to_string(e.Nummer()), Bron());
    }
    if (bestond) {
        try {
            platform::ZetTijden(pad, tijden);
        } catch (const platform::VbFout&) {
            // The image is written; only its old times could not be put back.
        }
    }
}

// Never returns false: failures arrive as a VbFout. The encoding is complete before
// IJLSchrijfBestand touches the file.
bool IJLSchrijfJPG(const cDIBSection& bitmap, const std::string& pad, long kwaliteit) {
    IJLSchrijfBestand(pad, IJLCodeer(bitmap, kwaliteit));
    return true;
}

const CodecVersie& IJLVersie() { return VersieVanCodec(); }

}  // namespace velmora::imaging
