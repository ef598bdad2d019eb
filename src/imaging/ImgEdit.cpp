// The IJL engine's thumbnail and rotate operations.
#include "imaging/ImgEdit.h"

#include <cstring>

#include "common/Log.h"
#include "imaging/Fouten.h"
#include "imaging/MaakBackup.h"
#include "imaging/mIntelJPEGLibrary.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "velmora/versie.h"

namespace velmora::imaging {

namespace {
constexpr long ThumbKwaliteit = 90;
constexpr long RotatieKwaliteit = 90;
}  // namespace

void BemonsterDib(const cDIBSection& bron, cDIBSection& doel, long f) {
    // Straight on the pixel memory, with the same mapping as GetPixel/SetPixel.
    const long stB = bron.BytesPerScanLine(), stD = doel.BytesPerScanLine();
    const long hB = bron.Height(), hD = doel.Height();
    for (long y = 0; y < hD; ++y) {
        const std::uint8_t* bronRij = bron.DIBSectionBitsPtr() + static_cast<std::size_t>(hB - 1 - y * f) * stB;
        std::uint8_t* doelRij = doel.DIBSectionBitsPtr() + static_cast<std::size_t>(hD - 1 - y) * stD;
        for (long x = 0; x < doel.Width(); ++x) std::memcpy(doelRij + 3 * x, bronRij + 3 * x * f, 3);
    }
}

void DraaiDib(const cDIBSection& bron, cDIBSection& doel, bool linksom) {
    const long w = bron.Width(), h = bron.Height();
    for (long y = 0; y < h; ++y)
        for (long x = 0; x < w; ++x) {
            const Bgr kleur = bron.GetPixel(x, y);
            if (linksom)
                doel.SetPixel(y, w - 1 - x, kleur);
            else
                doel.SetPixel(h - 1 - y, x, kleur);
        }
}

ThumbVoorbereiding IJLBereidThumbVoor(const std::string& fotoPad) {
    ThumbVoorbereiding v;
    bool gelezen = false;
    try {
        cDIBSection bron, doel;
        IJLLeesJPG(bron, fotoPad, v.leesMelding);  // after a failed read the source is empty
        gelezen = true;
        const ThumbMaat maat = BepaalThumbMaat(bron.Width(), bron.Height());
        if (doel.Create(maat.breedte, maat.hoogte)) BemonsterDib(bron, doel, maat.deler);
        const IJLCodering c = IJLCodeer(doel, ThumbKwaliteit);
        v.jpeg = c.jpeg;
        v.code = c.code;
    } catch (...) {
        v.fout = AlsVbFout(std::current_exception());
        v.foutVoorLog = !gelezen;
    }
    return v;
}

void IJLVoltooiThumb(const std::string& thumbPad, const ThumbVoorbereiding& v) {
    try {
        if (!v.leesMelding.empty()) platform::ToonUitroep(v.leesMelding);
        if (v.fout && v.foutVoorLog) throw *v.fout;
        common::SchrijfLog("Aanmaken (IJL) thumbnail " + thumbPad + "...");
        if (v.fout) throw *v.fout;
        IJLSchrijfBestand(thumbPad, IJLCodering{v.jpeg, v.code});
    } catch (...) {
        const platform::VbFout e = AlsVbFout(std::current_exception());
        common::SchrijfLog(e.Beschrijving());
        platform::ToonUitroep(FoutMelding(e, "tijdens aanmaken IJL thumbnail.", ""));
    }
}

void IJLMaakThumb(const std::string& fotoPad, const std::string& thumbPad) {
    IJLVoltooiThumb(thumbPad, IJLBereidThumbVoor(fotoPad));
}

void IJLRoteerImg(const std::string& fotoPad, const std::string& richting, bool maakBackup) {
    try {
        if (maakBackup && MaakBackup(fotoPad).empty())
            throw platform::VbFout(platform::FoutProgramma2, "Error creating backup.",
                                   std::string(ApplicatieTitel) + ".IJLRoteerImg");
        cDIBSection bron, doel;
        if (!IJLLeesJPG(bron, fotoPad)) return;
        if (!doel.Create(bron.Height(), bron.Width())) return;
        DraaiDib(bron, doel, IsLinksom(richting));
        const IJLCodering codering = IJLCodeer(doel, RotatieKwaliteit);

        const std::string tijdelijk = fotoPad + "_tmp";
        platform::Hernoem(fotoPad, tijdelijk);
        try {
            IJLSchrijfBestand(fotoPad, codering);
        } catch (...) {
            // Put the unrotated photo back under its own name.
            try {
                if (!platform::Bestaat(fotoPad)) platform::Hernoem(tijdelijk, fotoPad);
            } catch (...) {
                try {
                    platform::Kopieer(tijdelijk, fotoPad, false);
                } catch (...) {
                }
            }
            throw;
        }
        try {
            platform::Verwijder(tijdelijk);
        } catch (...) {
        }
    } catch (...) {
        platform::ToonUitroep(FoutMelding(AlsVbFout(std::current_exception()), "tijdens roteren foto.", ""));
    }
}

}  // namespace velmora::imaging
