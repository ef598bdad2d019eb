// The IJL engine's thumbnail and rotate operations.
#include "imaging/ImgEdit.h"

#include <algorithm>
#include <cstring>

#include "common/Log.h"
#include "imaging/Fouten.h"
#include "imaging/MaakBackup.h"
#include "imaging/Metadata.h"
#include "imaging/mIntelJPEGLibrary.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "velmora/versie.h"

namespace velmora::imaging {

namespace {
constexpr long ThumbKwaliteit = 90;
constexpr long RotatieKwaliteit = 90;
}  // namespace

// The factor f must fit both sizes: (target width - 1) * f has to stay below the source width, and
// the same for the heights, because the pixels are reached by bare pointer arithmetic.
void BemonsterDib(const cDIBSection& bron, cDIBSection& doel, long f) {
    // Straight on the pixel memory, with the same mapping as GetPixel/SetPixel.
    const long stB = bron.BytesPerScanLine(), stD = doel.BytesPerScanLine();
    const long hB = bron.Height(), hD = doel.Height();
    for (long y = 0; y < hD; ++y) {
        // Rows lie bottom-up in memory, so row y * f from the top is memory row hB - 1 - y * f:
        // with hB 100, f 4 and y 2 that is row 91.
        const std::uint8_t* bronRij = bron.DIBSectionBitsPtr() + static_cast<std::size_t>(hB - 1 - y * f) * stB;
        std::uint8_t* doelRij = doel.DIBSectionBitsPtr() + static_cast<std::size_t>(hD - 1 - y) * stD;
        for (long x = 0; x < doel.Width(); ++x) std::memcpy(doelRij + 3 * x, bronRij + 3 * x * f, 3);
    }
}

void BemonsterDib(const cDIBSection& bron, cDIBSection& doel, long f, int orientatie) {
    // Orientation 1, and a number outside 1..8 which counts as 1, takes the direct memory route
    // above.
    if (GeldigeOrientatie(orientatie) == 1) return BemonsterDib(bron, doel, f);
    // Shown pixel (X, Y) of the upright picture is stored pixel Plaats(undo, X, Y, shown size).
    const int terug = Omgekeerd(orientatie);
    const bool kwart = DraaitKwart(orientatie);
    // Plaats needs the size of the picture it starts from, and the undo starts from the shown one.
    // A stored 400 x 300 photo with orientation 6 is shown as 300 x 400; its undo is 8, so shown
    // (0, 0) comes from stored (0, 299), the bottom left.
    const int getoondB = static_cast<int>(kwart ? bron.Height() : bron.Width());
    const int getoondH = static_cast<int>(kwart ? bron.Width() : bron.Height());
    for (long y = 0; y < doel.Height(); ++y)
        for (long x = 0; x < doel.Width(); ++x) {
            // The factor applies to shown positions, before the undo. Stepping through stored
            // positions instead would pick other pixels wherever an axis is reversed, and the
            // result would differ from orienting first.
            const auto [bx, by] = Plaats(terug, static_cast<int>(x * f), static_cast<int>(y * f), getoondB, getoondH);
            doel.SetPixel(x, y, bron.GetPixel(bx, by));
        }
}

void BemonsterDib2x(const cDIBSection& bron, cDIBSection& doel, long teller, long noemer, int orientatie) {
    const int terug = Omgekeerd(GeldigeOrientatie(orientatie));
    const bool kwart = DraaitKwart(orientatie);
    const long getoondB = kwart ? bron.Height() : bron.Width();
    const long getoondH = kwart ? bron.Width() : bron.Height();
    if (getoondB < 1 || getoondH < 1 || noemer < 1) return;
    for (long y = 0; y < doel.Height(); ++y)
        for (long x = 0; x < doel.Width(); ++x) {
            // Rounding the sides up can reach one pixel past the photo's edge: the edge is taken.
            const long sx = std::min(getoondB - 1, x * teller / noemer);
            const long sy = std::min(getoondH - 1, y * teller / noemer);
            const auto [bx, by] = Plaats(terug, static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(getoondB),
                                         static_cast<int>(getoondH));
            doel.SetPixel(x, y, bron.GetPixel(bx, by));
        }
}

void OrienteerDib(const cDIBSection& bron, cDIBSection& doel, int orientatie) {
    const long w = bron.Width(), h = bron.Height();
    for (long y = 0; y < h; ++y)
        for (long x = 0; x < w; ++x) {
            // Each source pixel has its own target place, so the target is filled without gaps as
            // long as its sides are swapped for 5 to 8. With 400 x 300 and orientation 6, (0, 0)
            // goes to (299, 0), the top right.
            const auto [dx, dy] = Plaats(orientatie, static_cast<int>(x), static_cast<int>(y), static_cast<int>(w),
                                         static_cast<int>(h));
            doel.SetPixel(dx, dy, bron.GetPixel(x, y));
        }
}

void DraaiDib(const cDIBSection& bron, cDIBSection& doel, bool linksom) {
    OrienteerDib(bron, doel, linksom ? OrientatieLinksom : OrientatieRechtsom);
}

ThumbVoorbereiding IJLBereidThumbVoor(const std::string& fotoPad) {
    ThumbVoorbereiding v;
    bool gelezen = false;
    try {
        cDIBSection bron, doel;
        IJLBron gelezenBron;
        // After a failed read the source is empty.
        if (!IJLLeesJPG(bron, fotoPad, v.leesMelding, gelezenBron)) v.onleesbaar = OnleesbaarGeenJpeg;
        // Half a picture is no thumbnail of the photo.
        if (gelezenBron.beschadigd) {
            v.onleesbaar = OnleesbaarBeschadigd;
            return v;
        }
        gelezen = true;
        // The size rule and the sampling apply to the photo as shown, its orientation applied.
        const int orientatie = gelezenBron.orientatie;
        const bool kwart = DraaitKwart(orientatie);
        const ThumbMaat maat = BepaalThumbMaat(kwart ? bron.Height() : bron.Width(), kwart ? bron.Width() : bron.Height());
        if (doel.Create(maat.breedte, maat.hoogte)) BemonsterDib(bron, doel, maat.deler, orientatie);
        const IJLCodering c = IJLCodeer(doel, ThumbKwaliteit);
        v.jpeg = c.jpeg;
        v.code = c.code;
        // The 2x thumbnail from the same bitmap, sampled the same way at half the step.
        if (!v.jpeg.empty()) {
            const Thumb2xMaat maat2x =
                BepaalThumb2xMaat(kwart ? bron.Height() : bron.Width(), kwart ? bron.Width() : bron.Height());
            cDIBSection doel2x;
            if (doel2x.Create(maat2x.breedte, maat2x.hoogte)) {
                BemonsterDib2x(bron, doel2x, maat2x.teller, maat2x.noemer, orientatie);
                v.jpeg2x = IJLCodeer(doel2x, ThumbKwaliteit).jpeg;
            }
        }
    } catch (...) {
        v.fout = AlsVbFout(std::current_exception());
        v.foutVoorLog = !gelezen;
    }
    return v;
}

void IJLVoltooiThumb(const std::string& thumbPad, const ThumbVoorbereiding& v,
                     const platform::MeldingHandler& meldingen, const std::string& thumb2xPad) {
    try {
        if (!v.leesMelding.empty()) platform::ToonUitroep(v.leesMelding, meldingen);
        if (v.fout && v.foutVoorLog) throw *v.fout;
        common::SchrijfLog("Aanmaken (IJL) thumbnail " + thumbPad + "...");
        if (v.fout) throw *v.fout;
        IJLSchrijfBestand(thumbPad, IJLCodering{v.jpeg, v.code});
        if (!thumb2xPad.empty() && !v.jpeg2x.empty()) {
            try {
                IJLSchrijfBestand(thumb2xPad, IJLCodering{v.jpeg2x, 0});
            } catch (const platform::VbFout&) {
                // Without its file the 2x thumbnail is made again by the next run.
            }
        }
    } catch (...) {
        const platform::VbFout e = AlsVbFout(std::current_exception());
        common::SchrijfLog(e.Beschrijving());
        platform::ToonUitroep(e.Melding("tijdens aanmaken IJL thumbnail.", ""), meldingen);
    }
}

void IJLMaakThumb(const std::string& fotoPad, const std::string& thumbPad) {
    IJLVoltooiThumb(thumbPad, IJLBereidThumbVoor(fotoPad));
}

bool IJLRoteerImg(const std::string& fotoPad, const std::string& richting, bool maakBackup) {
    try {
        // The backup comes before the photo is touched, and without one the turn is abandoned. An
        // earlier backup of the same name counts as success.
        if (maakBackup && MaakBackup(fotoPad).empty())
            throw platform::VbFout(platform::FoutProgramma2, "Error creating backup.",
                                   std::string(ApplicatieTitel) + ".IJLRoteerImg");
        cDIBSection bron, doel;
        IJLBron gelezen;
        std::string melding;
        const bool gelezenOk = IJLLeesJPG(bron, fotoPad, melding, gelezen);
        if (!melding.empty()) platform::ToonUitroep(melding);
        if (!gelezenOk) return false;
        // The turn applies to the photo as shown: its orientation first, then the turn, in one
        // pass; the result stands upright in its pixels and carries orientation 1.
        const int totaal =
            Samengesteld(gelezen.orientatie, IsLinksom(richting) ? OrientatieLinksom : OrientatieRechtsom);
        // Two quarter turns cancel the swap of sides: orientation 6 turned clockwise totals 3, a
        // half turn, and the stored width and height stay as they are.
        const bool kwart = DraaitKwart(totaal);
        if (!doel.Create(kwart ? bron.Height() : bron.Width(), kwart ? bron.Width() : bron.Height())) return false;
        OrienteerDib(bron, doel, totaal);
        // The source pixels are not needed past this point; the metadata copy below works from the
        // JPEG data in gelezen.
        bron.ClearUp();
        IJLCodering codering = IJLCodeer(doel, RotatieKwaliteit);
        // The photo's other metadata (camera, date, place, captions) is carried over.
        if (!codering.jpeg.empty())
            codering.jpeg = KopieerMetadata(gelezen.jpeg, codering.jpeg, doel.Width(), doel.Height());

        // The original waits beside the new file as, for example, "a.jpg_tmp" until the write has
        // succeeded. If this rename fails, the photo still has its own name and the outer handler
        // reports it.
        const std::string tijdelijk = fotoPad + "_tmp";
        platform::Hernoem(fotoPad, tijdelijk);
        try {
            IJLSchrijfBestand(fotoPad, codering);
        } catch (...) {
            // Put the unrotated photo back under its own name.
            try {
                if (!platform::Bestaat(fotoPad)) platform::Hernoem(tijdelijk, fotoPad);
            } catch (...) {
                // A copy is the second attempt when renaming back fails. Its own error is
                // swallowed so that the write error remains the one reported.
                try {
                    platform::Kopieer(tijdelijk, fotoPad, false);
                } catch (...) {
                }
            }
            // Raises the write error again, not one from the recovery, since those handlers have
            // ended; the outer handler shows it and the result is false.
            throw;
        }
        // The turned photo is already in place, so a leftover temporary file does not change the
        // result.
        try {
            platform::Verwijder(tijdelijk);
        } catch (...) {
        }
        return true;
    } catch (...) {
        platform::ToonUitroep(AlsVbFout(std::current_exception()).Melding("tijdens roteren foto.", ""));
    }
    return false;
}

}  // namespace velmora::imaging
