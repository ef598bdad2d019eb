// The GDI+ engine on the program's codec: scaled decoding, area averaging, lossless turns.
#include "imaging/GdiEdit.h"

#include "common/Functies.h"
#include "common/Log.h"
#include "imaging/Codec.h"
#include "imaging/Fouten.h"
#include "imaging/MaakBackup.h"
#include "imaging/Metadata.h"
#include "imaging/Schalen.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "platform/Tekst.h"
#include "velmora/versie.h"

namespace velmora::imaging {

namespace {

constexpr int ThumbKwaliteit = 90;
constexpr int RotatieKwaliteit = 100;

std::string Bron(const char* procedure) { return std::string(ApplicatieTitel) + "." + procedure; }

platform::VbFout OpslaanMislukt() { return platform::VbFout(platform::FoutProgramma1, "Error saving image."); }

// The photo as a viewer shows it: its EXIF orientation applied, before any size is derived.
Beeld RechtOp(const Beeld& beeld, int orientatie) { return Orienteer(beeld, orientatie); }
JpegKop RechtOp(JpegKop kop, int orientatie) {
    if (DraaitKwart(orientatie)) std::swap(kop.breedte, kop.hoogte);
    return kop;
}
// A scaled decode no smaller than minBreedte x minHoogte of the photo as shown: the decoder
// works on the stored image, whose sides a quarter orientation swaps.
Beeld DecodeerRechtOp(std::string_view jpeg, int orientatie, int minBreedte, int minHoogte,
                      bool* beschadigd = nullptr) {
    if (DraaitKwart(orientatie)) std::swap(minBreedte, minHoogte);
    return RechtOp(DecodeerGeschaald(jpeg, minBreedte, minHoogte, beschadigd), orientatie);
}

// Replaces the photo by `nieuw` through the temporary file. Whatever step fails, the photo stays
// under its own name: the old one until the new one has taken its place.
void VervangFoto(const std::string& fotoPad, const std::string& oud, const std::string& nieuw) {
    // A photo is never replaced by data the codec cannot read back.
    try {
        LeesKop(nieuw);
    } catch (const CodecFout&) {
        throw OpslaanMislukt();
    }
    const std::string tijdelijk = GDITijdelijkPad(fotoPad);
    auto ruimOp = [&] {
        try {
            if (platform::Bestaat(tijdelijk)) platform::Verwijder(tijdelijk);
        } catch (...) {
        }
    };
    try {
        platform::SchrijfAlles(tijdelijk, nieuw);
    } catch (...) {
        ruimOp();
        throw;
    }
    try {
        platform::Verwijder(fotoPad);
    } catch (...) {
        ruimOp();
        throw;
    }
    try {
        platform::Hernoem(tijdelijk, fotoPad);
    } catch (...) {
        // The photo is deleted but the new one could not take its name: write the old one back.
        try {
            platform::SchrijfAlles(fotoPad, oud);
            ruimOp();
        } catch (...) {
            // The new image stays under the temporary name rather than be lost.
        }
        throw;
    }
}

// The size DecodeerRechtOp gives for a photo of this size as shown.
std::pair<int, int> GeschaaldeMaatRechtOp(const JpegKop& getoond, int orientatie, int minBreedte, int minHoogte) {
    int b = getoond.breedte, h = getoond.hoogte;
    const bool kwart = DraaitKwart(orientatie);
    if (kwart) {
        std::swap(b, h);
        std::swap(minBreedte, minHoogte);
    }
    auto [gb, gh] = GeschaaldeMaat(b, h, minBreedte, minHoogte);
    if (kwart) std::swap(gb, gh);
    return {gb, gh};
}

// The 2x thumbnail, decoded and averaged down as the thumbnail is but for twice its size: from
// the thumbnail's own decode when a decode for the 2x one would give the same, else from a decode
// of its own. "" when it cannot be made (the next run tries again, its file being missing).
std::string Thumb2x(const std::string& jpeg, const JpegKop& getoond, int orientatie, const Beeld& thumbBeeld) {
    const Thumb2xMaat maat = BepaalThumb2xMaat(getoond.breedte, getoond.hoogte);
    const int b = static_cast<int>(maat.breedte), h = static_cast<int>(maat.hoogte);
    try {
        const auto [gb, gh] = GeschaaldeMaatRechtOp(getoond, orientatie, 2 * b, 2 * h);
        if (gb == thumbBeeld.breedte && gh == thumbBeeld.hoogte) return Codeer(Schaal(thumbBeeld, b, h), ThumbKwaliteit);
        return Codeer(Schaal(DecodeerRechtOp(jpeg, orientatie, 2 * b, 2 * h), b, h), ThumbKwaliteit);
    } catch (const CodecFout&) {
        return "";
    }
}

}  // namespace

std::string GDITijdelijkPad(const std::string& fotoPad) {
    const int slash = common::ZoekLaatste(fotoPad, "\\");
    const std::string map = fotoPad.substr(0, static_cast<std::size_t>(slash));
    const std::string naam = fotoPad.substr(static_cast<std::size_t>(slash));
    const std::string tijdelijk = map + common::Vervang(naam, ".jpg", "_tmp.jpg");
    // Without ".jpg" in the name the replacement would be the photo itself.
    if (platform::GelijkZonderCase(tijdelijk, fotoPad)) return fotoPad + "_tmp.jpg";
    return tijdelijk;
}

ThumbVoorbereiding GDIBereidThumbVoor(const std::string& fotoPad) {
    ThumbVoorbereiding v;
    bool geladen = false;
    try {
        // A photo that cannot be loaded or decoded gives no image and no error, as with GDI+,
        // whose status codes are not errors: no thumbnail is written.
        std::string jpeg;
        JpegKop kop;
        int orientatie = 1;
        try {
            jpeg = platform::LeesAlles(fotoPad);
            kop = LeesKop(jpeg);
            orientatie = OrientatieVan(jpeg);
            kop = RechtOp(kop, orientatie);
        } catch (const platform::VbFout& e) {
            v.onleesbaar = e.Beschrijving();
            return v;
        } catch (const CodecFout&) {
            v.onleesbaar = OnleesbaarGeenJpeg;
            return v;
        }
        geladen = true;
        const ThumbMaat maat = BepaalThumbMaat(kop.breedte, kop.hoogte);
        Beeld beeld;
        try {
            // Decoded at no less than twice the thumbnail, then averaged down to its exact size.
            bool beschadigd = false;
            beeld = DecodeerRechtOp(jpeg, orientatie, 2 * static_cast<int>(maat.breedte), 2 * static_cast<int>(maat.hoogte),
                                    &beschadigd);
            // Half a picture is no thumbnail of the photo.
            if (beschadigd) {
                v.onleesbaar = OnleesbaarBeschadigd;
                return v;
            }
        } catch (const CodecFout&) {
            v.onleesbaar = OnleesbaarGeenJpeg;
            return v;
        }
        const Beeld thumb = Schaal(beeld, static_cast<int>(maat.breedte), static_cast<int>(maat.hoogte));
        try {
            v.jpeg = Codeer(thumb, ThumbKwaliteit);
        } catch (const CodecFout& e) {
            v.code = e.Code();
        }
        if (!v.jpeg.empty()) v.jpeg2x = Thumb2x(jpeg, kop, orientatie, beeld);
    } catch (...) {
        v.fout = AlsVbFout(std::current_exception());
        v.foutVoorLog = !geladen;
    }
    return v;
}

void GDIVoltooiThumb(const std::string& thumbPad, const ThumbVoorbereiding& v,
                     const platform::MeldingHandler& meldingen, const std::string& thumb2xPad) {
    try {
        if (v.fout && v.foutVoorLog) throw *v.fout;
        common::SchrijfLog("Aanmaken (GDI) thumbnail " + thumbPad + "...");
        if (v.fout) throw *v.fout;
        if (!v.jpeg.empty()) {
            try {
                platform::SchrijfAlles(thumbPad, v.jpeg);
                if (!thumb2xPad.empty() && !v.jpeg2x.empty()) platform::SchrijfAlles(thumb2xPad, v.jpeg2x);
            } catch (const platform::VbFout&) {
                // The save's outcome is not examined: the thumbnail is missing and is made again next run.
            }
        }
    } catch (...) {
        const platform::VbFout e = AlsVbFout(std::current_exception());
        common::SchrijfLog("Error: " + e.Beschrijving());
        platform::ToonUitroep(e.Melding("tijdens aanmaken GDI thumbnail.", "\r\n"), meldingen);
        throw platform::VbFout(platform::FoutProgramma2, "Error creating thumbnail.", Bron("GDIMaakThumb"));
    }
}

void GDIMaakThumb(const std::string& fotoPad, const std::string& thumbPad) {
    GDIVoltooiThumb(thumbPad, GDIBereidThumbVoor(fotoPad));
}

bool GDIRoteerImg(const std::string& fotoPad, const std::string& richting, bool maakBackup) {
    try {
        if (maakBackup && MaakBackup(fotoPad).empty())
            throw platform::VbFout(platform::FoutProgramma2, "Error creating backup.", Bron("GDIRoteerImg"));
        const std::string oud = platform::LeesAlles(fotoPad);
        // The turn applies to the photo as shown: the orientation it carries comes first, and
        // the result stands upright in its pixels, with orientation 1.
        const int orientatie = OrientatieVan(oud);
        const int totaal = Samengesteld(orientatie, IsLinksom(richting) ? OrientatieLinksom : OrientatieRechtsom);
        std::string nieuw;
        if (auto verliesloos = totaal == 1 ? std::optional<std::string>(oud) : TransformeerVerliesloos(oud, totaal)) {
            // The markers came along; the orientation and pixel dimensions they state are set right.
            const JpegKop kop = LeesKop(*verliesloos);
            nieuw = MaakRechtOp(*verliesloos, kop.breedte, kop.hoogte);
            // Turned pixels that still carry their old orientation would be turned twice by a viewer.
            if (OrientatieVan(nieuw) != 1) throw OpslaanMislukt();
        } else {
            try {
                const JpegKop kop = LeesKop(oud);
                const Beeld beeld = Orienteer(Decodeer(oud), totaal);
                nieuw = KopieerMetadata(oud, Codeer(beeld, RotatieKwaliteit, kop.subsampling), beeld.breedte,
                                        beeld.hoogte);
            } catch (const CodecFout&) {
                throw OpslaanMislukt();
            }
        }
        VervangFoto(fotoPad, oud, nieuw);
        return true;
    } catch (...) {
        platform::ToonUitroep(AlsVbFout(std::current_exception()).Melding("tijdens roteren foto (GDI).", "\r\n"));
    }
    return false;
}

bool GDIVerkleinImg(const std::string& fotoPad, int breedte, int hoogte, int kwaliteitKeuze, bool maakBackup) {
    try {
        if (maakBackup && MaakBackup(fotoPad).empty())
            throw platform::VbFout(platform::FoutProgramma2, "Error creating backup.", Bron("GDIVerkleinImg"));
        const std::string oud = platform::LeesAlles(fotoPad);
        const int kwaliteit = kwaliteitKeuze == 1 ? 80 : kwaliteitKeuze == 2 ? 60 : 100;
        std::string nieuw;
        try {
            if (breedte < 1 || hoogte < 1) throw CodecFout(CodecCode::GeenBeeld, "Empty image");
            if (static_cast<long long>(breedte) * hoogte > GrootsteAantalPixels) throw CodecFout(CodecCode::TeGroot, "Image too large");
            const JpegKop kop = LeesKop(oud);
            // The new size is that of the photo as shown; the result stands upright in its pixels.
            const int orientatie = OrientatieVan(oud);
            const Beeld beeld = DecodeerRechtOp(oud, orientatie, 2 * breedte, 2 * hoogte);
            nieuw = KopieerMetadata(oud, Codeer(Schaal(beeld, breedte, hoogte), kwaliteit, kop.subsampling), breedte,
                                    hoogte);
        } catch (const CodecFout&) {
            throw OpslaanMislukt();
        }
        VervangFoto(fotoPad, oud, nieuw);
        return true;
    } catch (...) {
        platform::ToonUitroep(AlsVbFout(std::current_exception()).Melding("tijdens verkleinen foto (GDI).", "\r\n"));
    }
    return false;
}

}  // namespace velmora::imaging
