// A small GIF89a writer (LZW-compressed, one frame) and the link icon drawn with it.
#include <map>
#include <stdexcept>
#include <utility>

#include "Tekenen.h"

namespace velmora::voorbeeld {

namespace {

// Packs variable-width codes least significant bit first, as GIF wants.
class BitSchrijver {
public:
    // Puts the code above the bits still waiting and moves out whole bytes, leaving at most 7
    // bits. With width 3, the codes 4, 1, 5 build up 4, 12 and 332 (0x14C): byte 0x4C goes out and
    // one bit, 1, stays.
    void Schrijf(int code, int breedte) {
        buffer_ |= static_cast<unsigned long>(code) << bits_;
        bits_ += breedte;
        while (bits_ >= 8) {
            bytes_.push_back(static_cast<char>(buffer_ & 0xFF));
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }
    std::string Klaar() {
        // A last partial byte goes out with zeros in its upper bits.
        if (bits_ > 0) bytes_.push_back(static_cast<char>(buffer_ & 0xFF));
        bits_ = 0;
        buffer_ = 0;
        return std::move(bytes_);
    }

private:
    std::string bytes_;
    unsigned long buffer_ = 0;
    int bits_ = 0;
};

// Compresses palette indexes to GIF's LZW codes. tabel maps a known prefix code plus the next
// index to the code of the longer run. For minCodeGrootte 4 the values 0 to 15 are colours, 16
// clears, 17 ends, 18 is the first free code, and codes start 5 bits wide.
std::string LzwCodeer(const std::vector<unsigned char>& indexen, int minCodeGrootte) {
    const int wis = 1 << minCodeGrootte;
    const int einde = wis + 1;
    BitSchrijver uit;
    std::map<std::pair<int, int>, int> tabel;
    int volgende = einde + 1;
    int breedte = minCodeGrootte + 1;
    uit.Schrijf(wis, breedte);
    // Minus one means no prefix yet. With no pixels it stays so, and just the clear and end codes
    // are written.
    int huidig = -1;
    for (unsigned char k : indexen) {
        if (huidig < 0) {
            huidig = k;
            continue;
        }
        auto gevonden = tabel.find({huidig, k});
        if (gevonden != tabel.end()) {
            huidig = gevonden->second;
            continue;
        }
        uit.Schrijf(huidig, breedte);
        // GIF codes are at most 12 bits, so 4095 is the last one that can be handed out.
        if (volgende < 4096) {
            tabel[{huidig, k}] = volgende++;
            // volgende is already raised here. Handing out code 31 gives 32 and keeps 5 bits;
            // handing out 32 gives 33 and moves to 6. The decoder fills its table one step later,
            // so widening sooner would put both out of step.
            if (volgende > (1 << breedte) && breedte < 12) ++breedte;
        } else {
            // The clear code must go out in the old width, before the width is reset, as the
            // decoder still reads that many bits.
            uit.Schrijf(wis, breedte);
            tabel.clear();
            volgende = einde + 1;
            breedte = minCodeGrootte + 1;
        }
        // The index that broke the run was not written yet; it starts the next prefix.
        huidig = k;
    }
    if (huidig >= 0) uit.Schrijf(huidig, breedte);
    uit.Schrijf(einde, breedte);
    return uit.Klaar();
}

// Low byte first, as GIF stores its 16-bit numbers: 320 (0x140) becomes 0x40, 0x01.
void Woord(std::string& s, int waarde) {
    s.push_back(static_cast<char>(waarde & 0xFF));
    s.push_back(static_cast<char>((waarde >> 8) & 0xFF));
}

}  // namespace

// Builds the whole file in memory. palet holds three bytes per colour and indexen one entry per
// pixel, row by row; a negative transparant leaves the transparency block out. Sizes and indexes
// that do not fit together throw before any output is built.
std::string SchrijfGif(int breedte, int hoogte, const std::vector<unsigned char>& palet,
                       const std::vector<unsigned char>& indexen, int transparant) {
    const std::size_t kleuren = palet.size() / 3;
    if (kleuren < 2 || kleuren > 256 || palet.size() % 3 != 0)
        throw std::invalid_argument("GIF-palet moet 2 tot 256 kleuren hebben");
    if (indexen.size() != static_cast<std::size_t>(breedte) * static_cast<std::size_t>(hoogte))
        throw std::invalid_argument("GIF: aantal pixels klopt niet");
    // Finds the smallest power of two that holds the palette: 5 colours give 3 bits and a table of
    // 8, of which the last three entries are filled with black.
    int bits = 1;
    while ((1u << bits) < kleuren) ++bits;
    const int tabelGrootte = 1 << bits;
    for (unsigned char i : indexen)
        if (i >= kleuren) throw std::invalid_argument("GIF: index buiten het palet");

    std::string gif = "GIF89a";
    Woord(gif, breedte);
    Woord(gif, hoogte);
    // The size is stored as bits minus one, twice: 8 colours give 0x80 | 0x20 | 0x02 = 0xA2.
    gif.push_back(static_cast<char>(0x80 | ((bits - 1) << 4) | (bits - 1)));  // global table
    gif.push_back(0);                                                         // background index
    gif.push_back(0);                                                         // square pixels
    for (int i = 0; i < tabelGrootte * 3; ++i)
        gif.push_back(static_cast<char>(static_cast<std::size_t>(i) < palet.size() ? palet[static_cast<std::size_t>(i)] : 0));
    if (transparant >= 0) {
        // The length is given because the text contains zero bytes, at which a plain literal would
        // be cut off.
        gif += std::string("\x21\xF9\x04\x01\x00\x00", 6);  // graphic control: transparency on
        gif.push_back(static_cast<char>(transparant));
        gif.push_back(0);
    }
    gif.push_back(',');
    Woord(gif, 0);
    Woord(gif, 0);
    Woord(gif, breedte);
    Woord(gif, hoogte);
    gif.push_back(0);  // no local table, not interlaced
    // GIF wants a minimum code size of 2, even for a picture of two colours.
    const int minCode = bits < 2 ? 2 : bits;
    gif.push_back(static_cast<char>(minCode));
    const std::string data = LzwCodeer(indexen, minCode);
    // The data goes out in blocks of at most 255 bytes, each after its length: 600 bytes become
    // 255, 255 and 90.
    for (std::size_t pos = 0; pos < data.size(); pos += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - pos);
        gif.push_back(static_cast<char>(n));
        gif.append(data, pos, n);
    }
    gif.push_back(0);    // block terminator
    gif.push_back(';');  // trailer
    return gif;
}

std::string MaakIcoonGif() {
    // A little framed landscape: dark frame, white mat, sky, sun, two green hills.
    static const char* const Tekening[18] = {
        "..kkkkkkkkkkkkkk..",
        ".kwwwwwwwwwwwwwwk.",
        "kwwwwwwwwwwwwwwwwk",
        "kwwllllllllllllwwk",
        "kwwllllllllllyywwk",
        "kwwllllllllyyyywwk",
        "kwwbbbbbbbbyyyywwk",
        "kwwbbbbbbbbbbyywwk",
        "kwwbbbbbbbbbbbbwwk",
        "kwwbbbbgbbbbbbbwwk",
        "kwwbbbgggbbbbbbwwk",
        "kwwbbgggggbbbddwwk",
        "kwwbgggggggbdddwwk",
        "kwwggggggggddddwwk",
        "kwwggggggggggggwwk",
        "kwwwwwwwwwwwwwwwwk",
        ".kwwwwwwwwwwwwwwk.",
        "..kkkkkkkkkkkkkk..",
    };
    // A character's position here is its palette index, so this order must match the rows of
    // palet: 'k' is 1, the frame.
    const std::string tekens = ".kwlbygd";
    // Entries 0 and 2 are both white but must stay apart, since index 0 is the one made
    // transparent.
    const std::vector<unsigned char> palet = {
        0xFF, 0xFF, 0xFF,  // . transparent
        0x3A, 0x3F, 0x47,  // k frame
        0xFF, 0xFF, 0xFF,  // w mat
        0xBF, 0xE4, 0xFA,  // l light sky
        0x6F, 0xBD, 0xEB,  // b sky
        0xFF, 0xC8, 0x2E,  // y sun
        0x4C, 0xAF, 0x50,  // g hill
        0x2E, 0x7D, 0x32,  // d far hill
    };
    std::vector<unsigned char> indexen;
    for (const char* rij : Tekening) {
        const std::string r = rij;
        if (r.size() != 18) throw std::logic_error("icoonrij is geen 18 pixels breed");
        for (char c : r) {
            const auto i = tekens.find(c);
            if (i == std::string::npos) throw std::logic_error("onbekend teken in icoon");
            indexen.push_back(static_cast<unsigned char>(i));
        }
    }
    return SchrijfGif(18, 18, palet, indexen, 0);
}

}  // namespace velmora::voorbeeld
