// Fuzz target: both image engines on a photo of arbitrary bytes: a thumbnail by each engine,
// then a quarter turn by each, then a resize (GDI+ engine).
//
// Checked: the engines only ever report errors (26002 out of the GDI+ thumbnail, nothing out of
// the others); a thumbnail that was written is an upright JPEG of the size rule for the photo as
// shown (its orientation applied); the photo is never lost: after every operation it is either
// byte for byte the photo that went in or an upright JPEG of the expected size; no temporary
// file is left behind.
#include <cstdint>
#include <string>
#include <tuple>

#include "FuzzHulp.h"
#include "imaging/Codec.h"
#include "imaging/GdiEdit.h"
#include "imaging/ImgEdit.h"
#include "imaging/Metadata.h"
#include "imaging/Thumbnails.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"

using namespace velmora;
using namespace velmora::imaging;

namespace {

// Photos between this size and the codec's pixel budget are not tried: decoding one costs up to
// gigabytes, which here would only measure the machine's memory. Photos beyond the budget are
// tried: every operation must refuse them before it holds their pixels.
constexpr long long GrootsteFoto = 1LL << 22;

// The pixels the first frame header in the data declares (0 when there is none). The header
// reader can refuse a header that libjpeg still acts on (a warning while reading it), so the size
// is taken from the bytes themselves.
long long GeclaimdePixels(std::string_view d) {
    for (std::size_t p = 2; p + 9 <= d.size(); ++p) {
        const unsigned c = static_cast<unsigned char>(d[p + 1]);
        if (static_cast<unsigned char>(d[p]) != 0xFF || c < 0xC0 || c > 0xCF || c == 0xC4 || c == 0xC8 || c == 0xCC)
            continue;
        auto woord = [&](std::size_t i) {
            return static_cast<long long>(static_cast<unsigned char>(d[i]) << 8 | static_cast<unsigned char>(d[i + 1]));
        };
        return woord(p + 5) * woord(p + 7);
    }
    return 0;
}

std::string Lees(const std::string& naam) { return platform::LeesAlles(fuzz::Werkmap::Pad(naam)); }

// The size of a photo as a viewer shows it: its EXIF orientation applied. (0, 0) when unreadable.
std::pair<int, int> Getoond(std::string_view jpeg) {
    try {
        const JpegKop k = LeesKop(jpeg);
        if (DraaitKwart(OrientatieVan(jpeg))) return {k.hoogte, k.breedte};
        return {k.breedte, k.hoogte};
    } catch (const CodecFout&) {
        return {0, 0};
    }
}

// A thumbnail, when one was written, is upright and of the size rule for the photo as shown.
void ControleerThumb(const std::string& naam, std::pair<int, int> getoond) {
    if (!platform::Bestaat(fuzz::Werkmap::Pad(naam))) return;
    const std::string t = Lees(naam);
    const JpegKop k = LeesKop(t);
    const ThumbMaat m = BepaalThumbMaat(getoond.first, getoond.second);
    VELMORA_EIS(k.breedte == m.breedte && k.hoogte == m.hoogte);
    VELMORA_EIS(OrientatieVan(t) == 1);
}

// The photo is still there: unchanged, or a readable upright JPEG of breedte x hoogte.
void ControleerFoto(const std::string& voor, int breedte, int hoogte) {
    VELMORA_EIS(platform::Bestaat(fuzz::Werkmap::Pad("foto.jpg")));
    const std::string na = Lees("foto.jpg");
    if (na != voor) {
        const JpegKop k = LeesKop(na);
        VELMORA_EIS(k.breedte == breedte && k.hoogte == hoogte);
        VELMORA_EIS(OrientatieVan(na) == 1);
    }
    VELMORA_EIS(!platform::Bestaat(fuzz::Werkmap::Pad("foto_tmp.jpg")));
    VELMORA_EIS(!platform::Bestaat(fuzz::Werkmap::Pad("foto.jpg_tmp")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    auto& w = fuzz::Werkmap::Zelf();
    const std::string_view foto = fuzz::AlsTekst(data, grootte);
    const long long geclaimd = GeclaimdePixels(foto);
    if (geclaimd > GrootsteFoto && geclaimd <= GrootsteAantalPixels) return 0;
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
        ControleerThumb("gdi_tn.jpg", Getoond(foto));
        ControleerThumb("ijl_tn.jpg", Getoond(foto));
    } else {
        VELMORA_EIS(!platform::Bestaat(fuzz::Werkmap::Pad("gdi_tn.jpg")));
        VELMORA_EIS(!platform::Bestaat(fuzz::Werkmap::Pad("ijl_tn.jpg")));
    }

    // Turns and a resize: the photo becomes the picture as shown, turned or resized, or stays
    // as it was; it never disappears.
    std::string voor = Lees("foto.jpg");
    auto [b, h] = Getoond(voor);
    GDIRoteerImg(f, grootte % 2 ? "linksom" : "rechtsom", false);
    ControleerFoto(voor, h, b);
    voor = Lees("foto.jpg");
    std::tie(b, h) = Getoond(voor);
    IJLRoteerImg(f, grootte % 3 ? "rechtsom" : "linksom", false);
    ControleerFoto(voor, h, b);
    voor = Lees("foto.jpg");
    std::tie(b, h) = Getoond(voor);
    if (b > 0) {
        const int nb = std::max(1, b / 2), nh = std::max(1, h / 3);
        GDIVerkleinImg(f, nb, nh, static_cast<int>(grootte % 3), false);
        ControleerFoto(voor, nb, nh);
    }
    return 0;
}
