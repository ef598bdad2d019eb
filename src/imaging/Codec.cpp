// The JPEG codec wrapper over TurboJPEG (libjpeg-turbo 2.1 API).
#include "imaging/Codec.h"

#include <jconfig.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "imaging/Orientatie.h"

namespace velmora::imaging {

namespace {

// One set of TurboJPEG handles per thread: a handle must not be used by two threads at once, and
// the encoder is kept because creating it costs allocations.
struct Handles {
    tjhandle decoder = nullptr, encoder = nullptr, transformer = nullptr;
    ~Handles() {
        if (decoder) tjDestroy(decoder);
        if (encoder) tjDestroy(encoder);
        if (transformer) tjDestroy(transformer);
    }
};
thread_local Handles handles;

// A decompressing handle keeps the tables of the last image it read, and a later image without
// tables of its own would be read with them: a damaged photo would then decode, or not,
// depending on the photo before it on the same thread. So each image is read with a new handle.
tjhandle Vers(tjhandle& slot, tjhandle (*maak)()) {
    if (slot) tjDestroy(slot);
    slot = maak();
    if (!slot) throw CodecFout(CodecCode::Bibliotheek, tjGetErrorStr2(nullptr));
    return slot;
}
tjhandle Decoder() { return Vers(handles.decoder, tjInitDecompress); }
tjhandle Encoder() {
    if (!handles.encoder) handles.encoder = tjInitCompress();
    if (!handles.encoder) throw CodecFout(CodecCode::Bibliotheek, tjGetErrorStr2(nullptr));
    return handles.encoder;
}
tjhandle Transformer() { return Vers(handles.transformer, tjInitTransform); }

// After a failed call a handle may be left mid-stream, so it is discarded and made anew.
void Vergeet(tjhandle h) {
    for (tjhandle* slot : {&handles.decoder, &handles.encoder, &handles.transformer})
        if (*slot == h) *slot = nullptr;
    tjDestroy(h);
}
[[noreturn]] void Faal(tjhandle h) {
    const std::string tekst = tjGetErrorStr2(h);
    Vergeet(h);
    throw CodecFout(CodecCode::Bibliotheek, tekst);
}

const unsigned char* Bytes(std::string_view jpeg) { return reinterpret_cast<const unsigned char*>(jpeg.data()); }

// A decode that ends in a warning (a truncated or slightly damaged file) has still produced
// the whole image, with grey where data was missing; only fatal errors fail.
void ControleerDecodeer(tjhandle h, int resultaat) {
    if (resultaat == 0) return;
    if (tjGetErrorCode(h) != TJERR_WARNING) Faal(h);
    Vergeet(h);
}

struct TjBuffer {
    unsigned char* data = nullptr;
    ~TjBuffer() { tjFree(data); }
};

bool BinnenBudget(long long breedte, long long hoogte) { return breedte * hoogte <= GrootsteAantalPixels; }

[[noreturn]] void TeGroot(long long breedte, long long hoogte) {
    throw CodecFout(CodecCode::TeGroot, "Image too large (" + std::to_string(breedte) + "x" + std::to_string(hoogte) +
                            " pixels, at most " + std::to_string(GrootsteAantalPixels) + ")");
}

std::string Codeer(const unsigned char* pixels, int breedte, int hoogte, int stride, int formaat, int vlaggen,
                   int kwaliteit, Subsampling subsampling) {
    if (breedte <= 0 || hoogte <= 0) throw CodecFout(CodecCode::GeenBeeld, "Empty image");
    if (!BinnenBudget(breedte, hoogte)) TeGroot(breedte, hoogte);
    tjhandle h = Encoder();
    TjBuffer uit;
    unsigned long grootte = 0;
    if (tjCompress2(h, pixels, breedte, stride, hoogte, formaat, &uit.data, &grootte, static_cast<int>(subsampling),
                    std::clamp(kwaliteit, 1, 100), vlaggen) != 0)
        Faal(h);
    return std::string(reinterpret_cast<const char*>(uit.data), grootte);
}

}  // namespace

JpegKop LeesKop(std::string_view jpeg) {
    tjhandle h = Decoder();
    int b = 0, hg = 0, samp = 0, kleur = 0;
    // A warning while reading the header (stray bytes before a marker) leaves the header read, as a
    // warning in a decode leaves the image decoded: only fatal errors fail.
    ControleerDecodeer(h, tjDecompressHeader3(h, Bytes(jpeg), jpeg.size(), &b, &hg, &samp, &kleur));
    // A stream of tables only (or one that ends before its frame) is read without an error but holds no image.
    if (b <= 0 || hg <= 0) throw CodecFout(CodecCode::GeenBeeld, "No image in the JPEG data");
    if (!BinnenBudget(b, hg)) TeGroot(b, hg);
    JpegKop kop;
    kop.breedte = b;
    kop.hoogte = hg;
    kop.subsampling = samp >= 0 && samp < TJ_NUMSAMP ? static_cast<Subsampling>(samp) : Subsampling::S444;
    kop.kanalen = kleur == TJCS_GRAY ? 1 : (kleur == TJCS_CMYK || kleur == TJCS_YCCK) ? 4 : 3;
    return kop;
}

std::pair<int, int> GeschaaldeMaat(int breedte, int hoogte, int minBreedte, int minHoogte) {
    int aantal = 0;
    const tjscalingfactor* factoren = tjGetScalingFactors(&aantal);
    std::pair<int, int> beste{breedte, hoogte};
    for (int i = 0; i < aantal; ++i) {
        const tjscalingfactor f = factoren[i];
        if (f.num > f.denom) continue;  // never enlarge
        const int b = TJSCALED(breedte, f), h = TJSCALED(hoogte, f);
        if (b >= minBreedte && h >= minHoogte && static_cast<long long>(b) * h < static_cast<long long>(beste.first) * beste.second)
            beste = {b, h};
    }
    return beste;
}

Beeld Decodeer(std::string_view jpeg) {
    const JpegKop kop = LeesKop(jpeg);
    return DecodeerGeschaald(jpeg, kop.breedte, kop.hoogte);
}

Beeld DecodeerGeschaald(std::string_view jpeg, int minBreedte, int minHoogte) {
    const JpegKop kop = LeesKop(jpeg);
    const auto [b, h] = GeschaaldeMaat(kop.breedte, kop.hoogte, minBreedte, minHoogte);
    Beeld beeld(b, h);
    tjhandle d = Decoder();
    ControleerDecodeer(d, tjDecompress2(d, Bytes(jpeg), jpeg.size(), beeld.pixels.data(), b, 0, h, TJPF_RGB, 0));
    return beeld;
}

std::string Codeer(const Beeld& beeld, int kwaliteit, Subsampling subsampling) {
    return Codeer(beeld.pixels.data(), beeld.breedte, beeld.hoogte, 0, TJPF_RGB, 0, kwaliteit, subsampling);
}

void DecodeerBgr(std::string_view jpeg, const BgrBuffer& doel) {
    const JpegKop kop = LeesKop(jpeg);
    if (kop.breedte != doel.breedte || kop.hoogte != doel.hoogte || doel.stride < 3 * doel.breedte || !doel.pixels)
        throw CodecFout(CodecCode::BufferPastNiet, "Buffer does not fit the image");
    tjhandle d = Decoder();
    ControleerDecodeer(d, tjDecompress2(d, Bytes(jpeg), jpeg.size(), doel.pixels, doel.breedte, doel.stride,
                                        doel.hoogte, TJPF_BGR, TJFLAG_BOTTOMUP));
}

std::string CodeerBgr(const BgrBuffer& bron, int kwaliteit, Subsampling subsampling) {
    if (!bron.pixels) throw CodecFout(CodecCode::GeenBeeld, "Empty image");
    return Codeer(bron.pixels, bron.breedte, bron.hoogte, bron.stride, TJPF_BGR, TJFLAG_BOTTOMUP, kwaliteit,
                  subsampling);
}

int AlsOrientatie(Draai draai) {
    return draai == Draai::Linksom ? OrientatieLinksom : draai == Draai::Rechtsom ? OrientatieRechtsom : OrientatieHalfrond;
}

std::optional<std::string> TransformeerVerliesloos(std::string_view jpeg, int orientatie) {
    // The transform holds all coefficients of the image: the header must be within the budget first.
    try {
        LeesKop(jpeg);
    } catch (const CodecFout&) {
        return std::nullopt;
    }
    static constexpr int operaties[9] = {TJXOP_NONE,      TJXOP_NONE,  TJXOP_HFLIP,      TJXOP_ROT180, TJXOP_VFLIP,
                                         TJXOP_TRANSPOSE, TJXOP_ROT90, TJXOP_TRANSVERSE, TJXOP_ROT270};
    tjhandle t = Transformer();
    tjtransform x;
    std::memset(&x, 0, sizeof x);
    x.op = operaties[GeldigeOrientatie(orientatie)];
    x.options = TJXOPT_PERFECT;
    TjBuffer uit;
    unsigned long grootte = 0;
    if (tjTransform(t, Bytes(jpeg), jpeg.size(), 1, &uit.data, &grootte, &x, 0) != 0) {
        Vergeet(t);
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(uit.data), grootte);
}

std::optional<std::string> DraaiVerliesloos(std::string_view jpeg, Draai draai) {
    return TransformeerVerliesloos(jpeg, AlsOrientatie(draai));
}

Beeld Orienteer(const Beeld& bron, int orientatie) {
    orientatie = GeldigeOrientatie(orientatie);
    if (orientatie == 1) return bron;
    const int w = bron.breedte, h = bron.hoogte;
    Beeld doel = DraaitKwart(orientatie) ? Beeld(h, w) : Beeld(w, h);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* s = bron.Rij(y);
        for (int x = 0; x < w; ++x, s += 3) {
            const auto [dx, dy] = Plaats(orientatie, x, y, w, h);
            std::memcpy(doel.Rij(dy) + static_cast<std::size_t>(dx) * 3, s, 3);
        }
    }
    return doel;
}

Beeld DraaiBeeld(const Beeld& bron, Draai draai) { return Orienteer(bron, AlsOrientatie(draai)); }

const CodecVersie& VersieVanCodec() {
    static const CodecVersie versie = [] {
        CodecVersie v;
        v.major = LIBJPEG_TURBO_VERSION_NUMBER / 1000000;
        v.minor = LIBJPEG_TURBO_VERSION_NUMBER / 1000 % 1000;
        v.build = LIBJPEG_TURBO_VERSION_NUMBER % 1000;
        v.naam = "libjpeg-turbo";
        v.versie = std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.build);
        return v;
    }();
    return versie;
}

}  // namespace velmora::imaging
