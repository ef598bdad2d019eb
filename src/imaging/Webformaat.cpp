// Web-sized copies of photos and captions from their metadata.
#include "imaging/Webformaat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "common/Functies.h"
#include "imaging/Codec.h"
#include "imaging/Metadata.h"
#include "imaging/Orientatie.h"
#include "imaging/Schalen.h"
#include "platform/Tekst.h"

namespace velmora::imaging {

namespace {

// A text from a photo as UTF-8: XMP always is, the others are taken as they are when they are
// valid UTF-8 and read as Windows-1252 otherwise. Line breaks become blanks, as a caption is one
// line of a script.
std::string AlsTekst(const std::string& tekst, bool utf8) {
    std::string uit = utf8 || platform::IsUtf8(tekst) ? tekst : platform::Cp1252NaarUtf8(tekst);
    std::replace_if(uit.begin(), uit.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
    return common::TrimWit(uit);
}

}  // namespace

int DecodeerDeler(int breedte, int hoogte, int doelBreedte, int doelHoogte) {
    // The decoder rounds a scaled side up.
    for (const int deler : {8, 4, 2})
        if ((breedte + deler - 1) / deler >= 2 * doelBreedte && (hoogte + deler - 1) / deler >= 2 * doelHoogte)
            return deler;
    return 1;
}

std::optional<std::string> VerkleinTotVak(std::string_view jpeg, int pixels) {
    const JpegKop kop = LeesKop(jpeg);
    const int orientatie = OrientatieVan(jpeg);
    int breedte = kop.breedte, hoogte = kop.hoogte;  // as shown
    if (DraaitKwart(orientatie)) std::swap(breedte, hoogte);
    if (pixels < 1 || (breedte <= pixels && hoogte <= pixels)) return std::nullopt;
    const double schaal = std::min(static_cast<double>(pixels) / breedte, static_cast<double>(pixels) / hoogte);
    const int nieuwB = std::clamp(static_cast<int>(std::lround(breedte * schaal)), 1, pixels);
    const int nieuwH = std::clamp(static_cast<int>(std::lround(hoogte * schaal)), 1, pixels);
    // Scaled on the stored sides, then turned upright: the turn then moves the fewest pixels.
    int opgeslagenB = nieuwB, opgeslagenH = nieuwH;
    if (DraaitKwart(orientatie)) std::swap(opgeslagenB, opgeslagenH);
    const int deler = DecodeerDeler(kop.breedte, kop.hoogte, opgeslagenB, opgeslagenH);
    const Beeld gedecodeerd =
        DecodeerGeschaald(jpeg, (kop.breedte + deler - 1) / deler, (kop.hoogte + deler - 1) / deler);
    const Beeld rechtop = Orienteer(SchaalScherp(gedecodeerd, opgeslagenB, opgeslagenH), orientatie);
    return KopieerMetadata(jpeg, Codeer(rechtop, WebKwaliteit, kop.subsampling), nieuwB, nieuwH);
}

bool IsCameraOpvulling(const std::string& tekst, const std::string& merk, const std::string& model) {
    const std::string t = platform::Hoofdletters(common::TrimWit(tekst));
    if (t.empty()) return true;
    static constexpr std::array<std::string_view, 3> Opvulling = {"SONY DSC", "EXIF_JPEG_PICTURE", "DCIM"};
    if (std::find(Opvulling.begin(), Opvulling.end(), t) != Opvulling.end()) return true;
    // "OLYMPUS DIGITAL CAMERA", "KODAK DIGITAL STILL CAMERA", "KONICA MINOLTA DIGITAL CAMERA", ...
    for (const std::string_view einde : {std::string_view("DIGITAL CAMERA"), std::string_view("DIGITAL STILL CAMERA")})
        if (t.size() <= 40 && t.size() >= einde.size() && t.compare(t.size() - einde.size(), einde.size(), einde) == 0)
            return true;
    // Only punctuation and blanks ("-", "...", "<>") is no caption either.
    if (std::none_of(t.begin(), t.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; }))
        return true;
    const std::string m = platform::Hoofdletters(common::TrimWit(merk)), d = platform::Hoofdletters(common::TrimWit(model));
    return (!m.empty() && t == m) || (!d.empty() && (t == d || t == m + " " + d));
}

std::string BijschriftUitFoto(std::string_view jpeg) {
    const FotoTeksten t = LeesFotoTeksten(jpeg);
    const std::pair<const std::string*, bool> kandidaten[] = {{&t.xmp, true}, {&t.iptc, t.iptcUtf8}, {&t.exif, false}};
    for (const auto& [tekst, utf8] : kandidaten) {
        const std::string bijschrift = AlsTekst(*tekst, utf8);
        if (!IsCameraOpvulling(bijschrift, t.merk, t.model)) return bijschrift;
    }
    return "";
}

}  // namespace velmora::imaging
