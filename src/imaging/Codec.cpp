// The JPEG codec wrapper over TurboJPEG (libjpeg-turbo 2.1 API).
#include "imaging/Codec.h"

#include <jconfig.h>
#include <turbojpeg.h>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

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
void ControleerDecodeer(tjhandle h, int resultaat, bool* beschadigd = nullptr) {
    if (resultaat == 0) return;
    if (tjGetErrorCode(h) != TJERR_WARNING) Faal(h);
    if (beschadigd) {
        // Stray bytes before a marker lose no image data; the decoder's other warnings do.
        const std::string tekst = tjGetErrorStr2(h);
        if (tekst.find("extraneous bytes") == std::string::npos) *beschadigd = true;
    }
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

// Whether TurboJPEG decodes a photo of kop's size to breedte x hoogte at 1/8 scale: it takes the
// largest scale that fits in the size asked for.
bool OpEenAchtste(const JpegKop& kop, int breedte, int hoogte) {
    const tjscalingfactor achtste{1, 8};
    if (TJSCALED(kop.breedte, achtste) != breedte || TJSCALED(kop.hoogte, achtste) != hoogte) return false;
    int aantal = 0;
    const tjscalingfactor* factoren = tjGetScalingFactors(&aantal);
    for (int i = 0; i < aantal; ++i) {
        const tjscalingfactor f = factoren[i];
        if (f.num * 8 <= f.denom) continue;
        if (TJSCALED(kop.breedte, f) <= breedte && TJSCALED(kop.hoogte, f) <= hoogte) return false;
    }
    return true;
}

struct LibjpegFout {
    jpeg_error_mgr basis;
    std::jmp_buf sprong;
};

// Decodes the stream at 1/8 scale into doel (of the size that gives) exactly as TurboJPEG
// decodes to RGB, except that block smoothing is off: it guesses missing AC coefficients of a
// progressive photo that is still being received, and here they are missing on purpose. False
// on any error or warning. Only plain data lives in this frame, as a jump out of the decoder
// skips destructors.
bool DecodeerEenAchtste(const std::string& jpeg, Beeld& doel) {
    jpeg_decompress_struct d;
    LibjpegFout fout;
    d.err = jpeg_std_error(&fout.basis);
    fout.basis.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<LibjpegFout*>(c->err)->sprong, 1); };
    fout.basis.output_message = [](j_common_ptr) {};
    if (setjmp(fout.sprong)) {
        jpeg_destroy_decompress(&d);
        return false;
    }
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(jpeg.data()), static_cast<unsigned long>(jpeg.size()));
    if (jpeg_read_header(&d, TRUE) != JPEG_HEADER_OK || d.num_components != 3 || d.jpeg_color_space != JCS_YCbCr) {
        jpeg_destroy_decompress(&d);
        return false;
    }
    d.out_color_space = JCS_EXT_RGB;
    d.scale_num = 1;
    d.scale_denom = 8;
    d.do_block_smoothing = FALSE;
    jpeg_start_decompress(&d);
    bool goed = static_cast<int>(d.output_width) == doel.breedte && static_cast<int>(d.output_height) == doel.hoogte &&
                d.output_components == 3;
    while (goed && d.output_scanline < d.output_height) {
        JSAMPROW rij = doel.Rij(static_cast<int>(d.output_scanline));
        if (jpeg_read_scanlines(&d, &rij, 1) != 1) goed = false;
    }
    if (goed) jpeg_finish_decompress(&d);
    goed = goed && fout.basis.num_warnings == 0;
    jpeg_destroy_decompress(&d);
    return goed;
}

}  // namespace

// Reads the Huffman tables of a DHT segment into the AC slots they define: true for a slot whose
// code lengths make a valid code, as the decoder checks when a scan uses it. False when the
// segment itself is malformed.
bool LeesAcTabellen(std::string_view segment, std::array<bool, 4>& acTabel) {
    std::size_t p = 4;
    while (p < segment.size()) {
        if (p + 17 > segment.size()) return false;
        const unsigned char klasseSlot = static_cast<unsigned char>(segment[p]);
        int aantal = 0;
        long code = 0;
        bool geldig = true;
        for (int lengte = 1; lengte <= 16; ++lengte) {
            const int n = static_cast<unsigned char>(segment[p + static_cast<std::size_t>(lengte)]);
            aantal += n;
            code += n;
            if (code >= (1L << lengte)) geldig = false;
            code <<= 1;
        }
        if (aantal > 256) geldig = false;
        p += 17 + static_cast<std::size_t>(aantal);
        if (p > segment.size()) return false;
        if ((klasseSlot >> 4) == 1 && (klasseSlot & 15) < 4) acTabel[klasseSlot & 15] = geldig;
    }
    return true;
}

namespace {

// What ScansVoorEenAchtste has learnt of the photo from the segments read so far.
struct EenAchtsteStaat {
    // Components of the frame: id and whether a 1/8 decode reads only their DC coefficients.
    std::vector<std::pair<unsigned char, bool>> componenten;
    // Per component, the lowest bit known so far of its first ten coefficients (-1: none).
    std::vector<std::array<int, 10>> bits;
    // Per AC table slot: defined, and usable by the decoder (a scan that uses a table it cannot
    // build fails; so a skipped scan must use a table that a decode of it could use).
    std::array<bool, 4> acTabel{};

    // A photo whose scans leave some of these coefficients unknown (one cut short) is decoded with
    // estimates for them from its neighbouring blocks, also in the DC: that decode is left to the
    // whole photo.
    bool AllesBekend() const {
        if (componenten.empty()) return false;
        for (const auto& b : bits)
            if (std::any_of(b.begin(), b.end(), [](int bit) { return bit != 0; })) return false;
        return true;
    }
};

bool IsFrameMarker(unsigned char code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// The frame (the whole segment, marker included): only one, progressive with Huffman coding.
bool LeesFrame(std::string_view segment, EenAchtsteStaat& st) {
    const auto s = [&](std::size_t k) { return static_cast<unsigned char>(segment[k]); };
    const std::size_t lengte = segment.size() - 2;
    if (s(1) != 0xC2 || !st.componenten.empty() || lengte < 8) return false;
    const std::size_t aantal = s(9);
    if (aantal == 0 || aantal > 4 || lengte != 8 + 3 * aantal) return false;
    int maxH = 1, maxV = 1;
    for (std::size_t k = 0; k < aantal; ++k) {
        const int h = s(11 + 3 * k) >> 4, v = s(11 + 3 * k) & 15;
        if (h < 1 || h > 4 || v < 1 || v > 4) return false;
        maxH = std::max(maxH, h);
        maxV = std::max(maxV, v);
    }
    for (std::size_t k = 0; k < aantal; ++k) {
        const int h = s(11 + 3 * k) >> 4, v = s(11 + 3 * k) & 15;
        // The decoder's choice: a component it would scale up by two through its inverse DCT
        // rather than by upsampling reads AC coefficients.
        const bool groter = maxH % (h * 2) == 0 && maxV % (v * 2) == 0;
        st.componenten.emplace_back(s(10 + 3 * k), !groter);
    }
    st.bits.assign(aantal, std::array<int, 10>{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    return true;
}

// A scan's header (the whole segment, marker included): false when the decoder would refuse it,
// else `nodig` tells whether a 1/8 decode reads the scan. Parameters the decoder would refuse in a
// scan it reads are refused here in one it skips.
bool LeesScanKop(std::string_view segment, EenAchtsteStaat& st, bool& nodig) {
    const auto s = [&](std::size_t k) { return static_cast<unsigned char>(segment[k]); };
    const std::size_t lengte = segment.size() - 2;
    if (st.componenten.empty() || lengte < 6) return false;
    const std::size_t aantal = s(4);
    if (aantal == 0 || lengte != 6 + 2 * aantal) return false;
    const unsigned char spectraalBegin = s(5 + 2 * aantal), spectraalEinde = s(6 + 2 * aantal);
    const unsigned char benadering = s(7 + 2 * aantal);
    const int ah = benadering >> 4, al = benadering & 15;
    if (spectraalBegin > spectraalEinde || spectraalEinde > 63 || al > 13 || (ah != 0 && al != ah - 1)) return false;
    nodig = spectraalBegin == 0 || aantal != 1;
    for (std::size_t k = 0; k < aantal; ++k) {
        const auto it = std::find_if(st.componenten.begin(), st.componenten.end(),
                                     [&](const auto& c) { return c.first == s(5 + 2 * k); });
        if (it == st.componenten.end()) return false;
        if (!it->second) nodig = true;
        if (spectraalBegin > 0 && (s(6 + 2 * k) & 15) > 3) return false;
        if (spectraalBegin > 0 && !st.acTabel[s(6 + 2 * k) & 15]) return false;
        auto& b = st.bits[static_cast<std::size_t>(it - st.componenten.begin())];
        for (int c = spectraalBegin; c <= std::min<int>(spectraalEinde, 9); ++c) b[static_cast<std::size_t>(c)] = al;
    }
    return true;
}

// Where the entropy-coded data that starts at `i` ends: at the next marker that is no restart.
std::size_t EindeVanScan(std::string_view jpeg, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(jpeg[k]); };
    while (i + 1 < jpeg.size() &&
           !(byte(i) == 0xFF && byte(i + 1) != 0x00 && !(byte(i + 1) >= 0xD0 && byte(i + 1) <= 0xD7)))
        ++i;
    return i;
}

}  // namespace

// A decode at 1/8 scale computes each output pixel of a full-resolution component from the DC
// coefficient of its block alone; a subsampled component (the chroma of a 4:2:0 photo) is
// scaled up by a larger inverse DCT instead, which reads some of its AC coefficients as well.
std::optional<std::string> ScansVoorEenAchtste(std::string_view jpeg) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(jpeg[i]); };
    const std::size_t n = jpeg.size();
    if (n < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return std::nullopt;
    std::string uit;
    uit.reserve(n / 4);
    uit.append(jpeg.substr(0, 2));
    EenAchtsteStaat st;
    std::size_t i = 2;
    for (;;) {
        if (i + 1 >= n || byte(i) != 0xFF) return std::nullopt;
        while (i + 1 < n && byte(i + 1) == 0xFF) ++i;  // fill bytes
        if (i + 1 >= n) return std::nullopt;
        const unsigned char code = byte(i + 1);
        if (code == 0xD9) {
            if (!st.AllesBekend()) return std::nullopt;
            uit.append("\xFF\xD9", 2);
            return uit;
        }
        if (code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD8)) return std::nullopt;
        if (i + 3 >= n) return std::nullopt;
        const std::size_t lengte = static_cast<std::size_t>(byte(i + 2)) << 8 | byte(i + 3);
        if (lengte < 2 || i + 2 + lengte > n) return std::nullopt;
        const std::string_view segment = jpeg.substr(i, 2 + lengte);
        i += 2 + lengte;
        if (IsFrameMarker(code) && !LeesFrame(segment, st)) return std::nullopt;
        if (code == 0xC4 && !LeesAcTabellen(segment, st.acTabel)) return std::nullopt;
        if (code != 0xDA) {
            uit.append(segment);
            continue;
        }
        // A scan: its header, then entropy-coded data up to the next marker that is no restart.
        bool nodig = false;
        if (!LeesScanKop(segment, st, nodig)) return std::nullopt;
        const std::size_t einde = EindeVanScan(jpeg, i);
        if (einde + 1 >= n) return std::nullopt;
        if (nodig) {
            uit.append(segment);
            uit.append(jpeg.substr(i, einde - i));
        }
        i = einde;
    }
}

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

Beeld DecodeerGeschaald(std::string_view jpeg, int minBreedte, int minHoogte, bool* beschadigd) {
    const JpegKop kop = LeesKop(jpeg);
    const auto [b, h] = GeschaaldeMaat(kop.breedte, kop.hoogte, minBreedte, minHoogte);
    Beeld beeld(b, h);
    // A progressive photo at 1/8 scale: without the scans that decode does not read. Anything out
    // of the ordinary, a warning included, is left to the decode of the whole photo.
    if (OpEenAchtste(kop, b, h)) {
        if (const auto deel = ScansVoorEenAchtste(jpeg); deel && DecodeerEenAchtste(*deel, beeld)) return beeld;
    }
    tjhandle d = Decoder();
    ControleerDecodeer(d, tjDecompress2(d, Bytes(jpeg), jpeg.size(), beeld.pixels.data(), b, 0, h, TJPF_RGB, 0),
                       beschadigd);
    return beeld;
}

std::string Codeer(const Beeld& beeld, int kwaliteit, Subsampling subsampling) {
    return Codeer(beeld.pixels.data(), beeld.breedte, beeld.hoogte, 0, TJPF_RGB, 0, kwaliteit, subsampling);
}

void DecodeerBgr(std::string_view jpeg, const BgrBuffer& doel, bool* beschadigd) {
    const JpegKop kop = LeesKop(jpeg);
    if (kop.breedte != doel.breedte || kop.hoogte != doel.hoogte || doel.stride < 3 * doel.breedte || !doel.pixels)
        throw CodecFout(CodecCode::BufferPastNiet, "Buffer does not fit the image");
    tjhandle d = Decoder();
    ControleerDecodeer(d, tjDecompress2(d, Bytes(jpeg), jpeg.size(), doel.pixels, doel.breedte, doel.stride,
                                        doel.hoogte, TJPF_BGR, TJFLAG_BOTTOMUP), beschadigd);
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
