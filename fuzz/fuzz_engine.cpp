// Fuzz target: both image engines on a photo of arbitrary bytes: a thumbnail by each engine,
// then a quarter turn by each, then a resize (GDI+ engine).
//
// Checked: the engines only ever report errors (26002 out of the GDI+ thumbnail, nothing out of
// the others); a thumbnail that was written is a JPEG of the size rule for the photo's header;
// the photo is never lost: after every operation it is either byte for byte the photo that
// went in or a JPEG of the expected size; no temporary file is left behind.
#include <cstdint>
#include <string>

#include "FuzzHulp.h"
#include "imaging/Codec.h"
#include "imaging/GdiEdit.h"
#include "imaging/ImgEdit.h"
#include "imaging/Thumbnails.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"

using namespace velmora;
using namespace velmora::imaging;

namespace {

// Photos larger than this are left to the pixel budget of the engines; decoding them here would
// only measure the machine's memory.
constexpr long long GrootsteFoto = 1LL << 22;

std::string Lees(const std::string& naam) { return platform::LeesAlles(fuzz::Werkmap::Pad(naam)); }

void ControleerThumb(const std::string& naam, const JpegKop& kop) {
    if (!platform::Bestaat(fuzz::Werkmap::Pad(naam))) return;
    const JpegKop t = LeesKop(Lees(naam));
    const ThumbMaat m = BepaalThumbMaat(kop.breedte, kop.hoogte);
    VELMORA_EIS(t.breedte == m.breedte && t.hoogte == m.hoogte);
}

// The photo is still there: unchanged, or a readable JPEG of breedte x hoogte.
void ControleerFoto(const std::string& voor, int breedte, int hoogte) {
    VELMORA_EIS(platform::Bestaat(fuzz::Werkmap::Pad("foto.jpg")));
    const std::string na = Lees("foto.jpg");
    if (na != voor) {
        const JpegKop k = LeesKop(na);
        VELMORA_EIS(k.breedte == breedte && k.hoogte == hoogte);
    }
    VELMORA_EIS(!platform::Bestaat(fuzz::Werkmap::Pad("foto_tmp.jpg")));
    VELMORA_EIS(!platform::Bestaat(fuzz::Werkmap::Pad("foto.jpg_tmp")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    auto& w = fuzz::Werkmap::Zelf();
    const std::string_view foto = fuzz::AlsTekst(data, grootte);
    JpegKop kop;
    bool heeftKop = false;
    try {
        kop = LeesKop(foto);
        heeftKop = true;
        if (static_cast<long long>(kop.breedte) * kop.hoogte > GrootsteFoto) return 0;
    } catch (const CodecFout&) {
    }
    w.Leeg();
    w.Schrijf("foto.jpg", foto);
    const std::string f = fuzz::Werkmap::Pad("foto.jpg");

    try {
        GDIMaakThumb(f, fuzz::Werkmap::Pad("gdi_tn.jpg"));
    } catch (const platform::VbFout& e) {
        VELMORA_EIS(e.Nummer() == platform::FoutProgramma2);
    }
    IJLMaakThumb(f, fuzz::Werkmap::Pad("ijl_tn.jpg"));
    VELMORA_EIS(Lees("foto.jpg") == foto);
    if (heeftKop) {
        ControleerThumb("gdi_tn.jpg", kop);
        ControleerThumb("ijl_tn.jpg", kop);
    } else {
        VELMORA_EIS(!platform::Bestaat(fuzz::Werkmap::Pad("gdi_tn.jpg")));
        VELMORA_EIS(!platform::Bestaat(fuzz::Werkmap::Pad("ijl_tn.jpg")));
    }

    // Turns and a resize: the photo changes size or stays as it was, never disappears.
    std::string voor = Lees("foto.jpg");
    GDIRoteerImg(f, grootte % 2 ? "linksom" : "rechtsom", false);
    ControleerFoto(voor, kop.hoogte, kop.breedte);
    voor = Lees("foto.jpg");
    int b = kop.breedte, h = kop.hoogte;
    if (voor != std::string(foto)) std::swap(b, h);
    IJLRoteerImg(f, grootte % 3 ? "rechtsom" : "linksom", false);
    ControleerFoto(voor, h, b);
    voor = Lees("foto.jpg");
    if (heeftKop) {
        const JpegKop nu = [&] {
            try {
                return LeesKop(voor);
            } catch (const CodecFout&) {
                return kop;
            }
        }();
        const int nb = std::max(1, nu.breedte / 2), nh = std::max(1, nu.hoogte / 3);
        GDIVerkleinImg(f, nb, nh, static_cast<int>(grootte % 3), false);
        ControleerFoto(voor, nb, nh);
    }
    return 0;
}
