// Fuzz target: the codec's decode path on arbitrary bytes, as the image engines use it: the
// header, the DCT-scaled decode of a thumbnail, the full decode into RGB and into a bottom-up
// BGR bitmap, lossless turns and the orientation tag.
//
// Checked: every failure is a CodecFout, and only for data that libjpeg-turbo itself cannot
// decode; a decoded image has the size its header gives and is the same on a fresh thread; the
// RGB and the BGR decode hold the same pixels; an image that decoded can be encoded and its
// header read back.
#include <turbojpeg.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FuzzHulp.h"
#include "imaging/Codec.h"
#include "imaging/Metadata.h"

using namespace velmora;
using namespace velmora::imaging;

namespace {

// Images larger than this are not decoded here: their memory is the concern of the pixel
// budget of the callers, not of the decoder's handling of broken data.
constexpr long long GrootsteVolledig = 1LL << 20;
constexpr long long GrootsteGeschaald = 1LL << 22;

// Whether TurboJPEG, asked directly, reads the header and decodes the whole image of at most
// GrootsteVolledig pixels with no more than warnings.
bool BiblioteekDecodeert(std::string_view jpeg) {
    tjhandle h = tjInitDecompress();
    const auto* d = reinterpret_cast<const unsigned char*>(jpeg.data());
    int b = 0, hg = 0, samp = 0, kleur = 0;
    bool gelukt = false;
    const bool kop = tjDecompressHeader3(h, d, jpeg.size(), &b, &hg, &samp, &kleur) == 0 ||
                     tjGetErrorCode(h) == TJERR_WARNING;
    if (kop && b > 0 && hg > 0 && static_cast<long long>(b) * hg <= GrootsteVolledig) {
        tjDestroy(h);
        h = tjInitDecompress();
        std::vector<unsigned char> pixels(static_cast<std::size_t>(b) * hg * 3);
        gelukt = tjDecompress2(h, d, jpeg.size(), pixels.data(), b, 0, hg, TJPF_RGB, 0) == 0 ||
                 tjGetErrorCode(h) == TJERR_WARNING;
    }
    tjDestroy(h);
    return gelukt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    const std::string_view jpeg = fuzz::AlsTekst(data, grootte);

    const int orientatie = OrientatieVan(jpeg);
    VELMORA_EIS(orientatie >= 1 && orientatie <= 8);

    JpegKop kop;
    try {
        kop = LeesKop(jpeg);
    } catch (const CodecFout&) {
        try {
            (void)DecodeerGeschaald(jpeg, 150, 150);
            VELMORA_EIS(!"decoded without a header");
        } catch (const CodecFout&) {
        }
        // No photo is refused that libjpeg-turbo itself decodes (with warnings at most) within
        // the pixel budget.
        VELMORA_EIS(!BiblioteekDecodeert(jpeg));
        return 0;
    }
    VELMORA_EIS(kop.breedte > 0 && kop.hoogte > 0);
    const long long pixels = static_cast<long long>(kop.breedte) * kop.hoogte;

    if (pixels <= GrootsteGeschaald) {
        std::optional<Beeld> klein;
        try {
            klein = DecodeerGeschaald(jpeg, 150, 150);
            const auto maat = GeschaaldeMaat(kop.breedte, kop.hoogte, 150, 150);
            VELMORA_EIS(klein->breedte == maat.first && klein->hoogte == maat.second);
            VELMORA_EIS(klein->pixels.size() == static_cast<std::size_t>(klein->breedte) * klein->hoogte * 3);
        } catch (const CodecFout&) {
        }
        // The thumbnail step decodes on worker threads: a thread that has read nothing before
        // must see the same image (or the same failure) as this one, which read other inputs.
        std::optional<Beeld> vers;
        std::thread([&] {
            try {
                vers = DecodeerGeschaald(jpeg, 150, 150);
            } catch (const CodecFout&) {
            }
        }).join();
        VELMORA_EIS(klein.has_value() == vers.has_value());
        if (klein) VELMORA_EIS(klein->pixels == vers->pixels);

        // At 1/8 scale a progressive photo is decoded from the scans that decode reads: the same
        // pixels as TurboJPEG's decode of all the data, and a failure only where that fails too.
        const int w = (kop.breedte + 7) / 8, h = (kop.hoogte + 7) / 8;
        std::optional<Beeld> achtste;
        try {
            achtste = DecodeerGeschaald(jpeg, w, h);
        } catch (const CodecFout&) {
        }
        std::vector<unsigned char> geheel(static_cast<std::size_t>(w) * h * 3);
        tjhandle t = tjInitDecompress();
        const bool geheelGelukt = tjDecompress2(t, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size(),
                                                geheel.data(), w, 0, h, TJPF_RGB, 0) == 0 ||
                                  tjGetErrorCode(t) == TJERR_WARNING;
        tjDestroy(t);
        if (achtste && achtste->breedte == w && achtste->hoogte == h) {
            VELMORA_EIS(geheelGelukt);
            VELMORA_EIS(achtste->pixels == geheel);
        }
        if (geheelGelukt && ScansVoorEenAchtste(jpeg)) VELMORA_EIS(achtste.has_value());
    }
    if (pixels > GrootsteVolledig) return 0;

    bool rgbGelukt = false;
    Beeld rgb;
    try {
        rgb = Decodeer(jpeg);
        rgbGelukt = true;
        VELMORA_EIS(rgb.breedte == kop.breedte && rgb.hoogte == kop.hoogte);
    } catch (const CodecFout&) {
    }

    const int stride = (3 * kop.breedte + 3) / 4 * 4;
    // Zeroed like a new bitmap and like a decoded image: rows that a damaged photo never reaches
    // keep that value in both.
    std::vector<std::uint8_t> dib(static_cast<std::size_t>(stride) * kop.hoogte, 0);
    try {
        DecodeerBgr(jpeg, BgrBuffer{dib.data(), kop.breedte, kop.hoogte, stride});
        if (rgbGelukt) {
            for (int y = 0; y < kop.hoogte; ++y) {
                const std::uint8_t* a = rgb.Rij(y);
                const std::uint8_t* b = dib.data() + static_cast<std::size_t>(kop.hoogte - 1 - y) * stride;
                for (int x = 0; x < kop.breedte; ++x)
                    VELMORA_EIS(a[3 * x] == b[3 * x + 2] && a[3 * x + 1] == b[3 * x + 1] && a[3 * x + 2] == b[3 * x]);
            }
        }
    } catch (const CodecFout&) {
    }

    if (rgbGelukt) {
        const std::string opnieuw = Codeer(rgb, 90);
        const JpegKop k2 = LeesKop(opnieuw);
        VELMORA_EIS(k2.breedte == kop.breedte && k2.hoogte == kop.hoogte);
    }

    if (auto gedraaid = DraaiVerliesloos(jpeg, grootte % 2 ? Draai::Linksom : Draai::Rechtsom)) {
        try {
            const JpegKop k3 = LeesKop(*gedraaid);
            VELMORA_EIS(k3.breedte == kop.hoogte && k3.hoogte == kop.breedte);
        } catch (const CodecFout&) {
            VELMORA_EIS(!"a lossless turn gave data without a header");
        }
    }
    return 0;
}
