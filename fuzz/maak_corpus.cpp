// Writes the seed corpora of the fuzz targets: small JPEG files, INI texts and scripts, each
// made by the program's own code (codec, line lists, script writer). Run from the build:
//   maak_corpus <fuzz/corpus folder> <programma folder>
// Every seed is small (a few KB at most); the same run always writes the same files.
#include <turbojpeg.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "common/RegelLijst.h"
#include "imaging/Codec.h"
#include "imaging/Metadata.h"
#include "platform/Bestanden.h"
#include "platform/Regio.h"
#include "script/Script.h"

using namespace velmora;
namespace fs = std::filesystem;

namespace {

// Both folders are set once by main before the first seed function runs: seeds go under uitMap,
// and werkMap is the host folder behind drive F:.
fs::path uitMap;
fs::path werkMap;

// Replaces a seed of the same name. Binary mode and the string's own length keep line ends and
// embedded NUL bytes exactly as given.
void Seed(const std::string& doel, const std::string& naam, const std::string& inhoud) {
    fs::create_directories(uitMap / doel);
    std::ofstream(uitMap / doel / naam, std::ios::binary | std::ios::trunc) << inhoud;
}

// A file that cannot be opened gives an empty string, not an error.
std::string LeesHost(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A picture with some structure: a gradient with a diagonal band.
imaging::Beeld Plaatje(int b, int h) {
    imaging::Beeld beeld(b, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b; ++x) {
            std::uint8_t* p = beeld.Rij(y) + 3 * x;
            // The divisor is one less than the width, so the last column reaches 255 (width 16: 15
            // * 255 / 15). The max keeps a picture one pixel wide from dividing by zero.
            p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, b - 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, h - 1));
            p[2] = (x + y) % 8 < 4 ? 40 : 220;
        }
    return beeld;
}

// The JPEG with a comment segment of `lengte` bytes right after the start-of-image marker.
std::string MetCommentaar(const std::string& jpeg, std::size_t lengte) {
    std::string seg = "\xFF\xFE";
    // The segment length is stored high byte first and counts its own two bytes: 300 gives 302,
    // written as 01 2E. With 16 bits for it, `lengte` can be at most 65533.
    seg += static_cast<char>((lengte + 2) >> 8);
    seg += static_cast<char>((lengte + 2) & 0xFF);
    seg += std::string(lengte, 'c');
    return jpeg.substr(0, 2) + seg + jpeg.substr(2);
}

// Calls TurboJPEG directly to set the progressive flag. Pitch 0 means that the rows are packed at
// three bytes per pixel.
std::string Progressief(const imaging::Beeld& b) {
    tjhandle h = tjInitCompress();
    // A null pointer makes tjCompress2 allocate the output itself. That buffer belongs to the
    // library, so the bytes are copied into `r` before tjFree releases it.
    unsigned char* uit = nullptr;
    unsigned long n = 0;
    tjCompress2(h, b.pixels.data(), b.breedte, 0, b.hoogte, TJPF_RGB, &uit, &n, TJSAMP_420, 85, TJFLAG_PROGRESSIVE);
    std::string r(reinterpret_cast<char*>(uit), n);
    tjFree(uit);
    tjDestroy(h);
    return r;
}

void JpegSeeds() {
    const std::string klein = imaging::Codeer(Plaatje(16, 12), 90);
    std::vector<std::pair<std::string, std::string>> s = {
        {"klein.jpg", klein},
        {"grijs.jpg", imaging::Codeer(Plaatje(9, 7), 80, imaging::Subsampling::Grijs)},
        {"s444.jpg", imaging::Codeer(Plaatje(8, 8), 95, imaging::Subsampling::S444)},
        {"s422.jpg", imaging::Codeer(Plaatje(17, 5), 70, imaging::Subsampling::S422)},
        {"progressief.jpg", Progressief(Plaatje(24, 16))},
        {"laat.jpg", MetCommentaar(klein, 300)},
        {"exif.jpg", imaging::MetOrientatie(klein, 6)},
        {"afgekapt.jpg", klein.substr(0, klein.size() / 2)},
        {"breed.jpg", imaging::Codeer(Plaatje(160, 2), 60)},
    };
    // 16 x 16 is a whole number of JPEG blocks, also with halved chroma, so the lossless turn has
    // no partial blocks at the edges. Without a result the seed is left out.
    if (auto d = imaging::DraaiVerliesloos(imaging::Codeer(Plaatje(16, 16), 90), imaging::Draai::Linksom))
        s.emplace_back("gedraaid.jpg", *d);
    // A frame header of 0 x 0 before the real one: the reader must pass over it.
    std::string nul = "\xFF\xD8\xFF\xC0";
    // The explicit length 17 is needed because the literal holds NUL bytes and would otherwise end
    // at the first. It equals the segment's own length field, 00 11; height and width are the four
    // zero bytes after 08.
    nul += std::string("\x00\x11\x08\x00\x00\x00\x00\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 17);
    // The start-of-image marker of `klein` is dropped, since `nul` already begins with one.
    s.emplace_back("nulframe.jpg", nul + klein.substr(2));
    for (const auto& [naam, inhoud] : s) {
        Seed("fuzz_afmetingen", naam, inhoud);
        Seed("fuzz_codec", naam, inhoud);
        Seed("fuzz_engine", naam, inhoud);
    }
}

// A line list written by SchrijfBestand, as bytes.
std::string AlsBestand(common::RegelLijst& l) {
    // Drive F: is mapped to werkMap, so the file written here is read back through its host path.
    // Each call uses the same name, so the bytes are taken at once.
    common::SchrijfBestand("F:\\seed.txt", l);
    return LeesHost(werkMap / "seed.txt");
}

void RegelLijstSeeds() {
    // Seed layout: capacity less one, flags, the list as a file, then section, key and value, each
    // preceded by a NUL. Storing `cap - 1` lets one byte cover capacities 1 to 256; 64 becomes 63.
    auto seed = [](const std::string& naam, int cap, int vlaggen, common::RegelLijst& l, const std::string& sectie,
                   const std::string& sleutel, const std::string& waarde) {
        std::string s;
        s += static_cast<char>(cap - 1);
        s += static_cast<char>(vlaggen);
        s += AlsBestand(l);
        s += '\0' + sectie + '\0' + sleutel + '\0' + waarde;
        Seed("fuzz_regellijst", naam, s);
    };
    {
        common::RegelLijst l(64);
        common::SchrijfIni(l, "Velmora", "Webadres", "https://velmora.example");
        common::SchrijfIni(l, "Algemeen", "MaximumAantal", "100");
        common::SchrijfIni(l, "Algemeen", "SjabloonType", ".html");
        common::SchrijfIni(l, "Kleuren", "KleurAchtergrond", "FFFFFF");
        seed("installatie", 64, 0, l, "Algemeen", "SjabloonType", ".htm");
    }
    {
        common::RegelLijst l(16);
        common::SchrijfIni(l, "Fotobijschriften", "Foto:zee.jpg", "Strand");
        common::SchrijfIni(l, "Fotobijschriften", "Foto:duin.JPG", "Duinen");
        common::SchrijfIni(l, "Fotobijschriften", "Foto:zee.gif", "x");
        seed("opsomming", 16, 2, l, "Fotobijschriften", "Foto:nieuw.jpg", "Nieuw");
    }
    {
        // Lines that are neither header nor entry, and short lines.
        common::RegelLijst l(12);
        const char* regels[] = {"voor de eerste sectie=x", "[Sectie]", "a=b", "a=", "=waarde", "Titel =x",
                                "Titel=  Zomer  ", "[Open", "los", "", "[ Foto ]", "k=v"};
        // Lines are numbered from 1, hence the increment before use. The twelve texts fill the
        // capacity of 12 exactly, so another text needs a larger list.
        int n = 0;
        for (const char* r : regels) l[++n] = r;
        l.ZetAantal(n);
        seed("randgevallen", 12, 1, l, " Foto ", "nieuw", "w");
    }
    {
        common::RegelLijst l(9);  // a cache file of three photos, full
        for (const char* f : {"img_001", "img_002", "img_003"}) {
            common::SchrijfIni(l, f, "datumtijd", "18-12-2026 15:58:01");
            common::SchrijfIni(l, f, "grootte", "245331");
        }
        // Three headers and six entries take up all nine lines, so the fourth photo named here
        // finds no room.
        seed("vol", 9, 0, l, "img_004", "grootte", "1");
    }
    // Line ends of every kind, as another editor may leave them.
    std::string s;
    // Built by hand to keep the mixed line ends. The first byte again holds the capacity less one,
    // so 19 means 20; section and key follow the text, but no value.
    s += static_cast<char>(19);
    s += static_cast<char>(1);
    s += "[A]\r\nx=1\ny=2\r\r\n  z = 3  \r[B]\rx=4";
    s += '\0';
    s += "B";
    s += '\0';
    s += "y";
    Seed("fuzz_regellijst", "regeleinden", s);
}

void ScriptSeeds() {
    platform::ZetKlok(platform::DatumTijd{2026, 12, 18, 15, 58, 1});
    auto bewaar = [](const std::string& naam, const script::GalerijScript& g) {
        std::string fout;
        if (!script::BewaarScript("F:\\seed.vms", g, fout)) {
            std::cerr << "script " << naam << ": " << fout << "\n";
            std::exit(1);
        }
        Seed("fuzz_script", naam, LeesHost(werkMap / "seed.vms"));
    };
    script::GalerijScript g;
    g.InvoerDir = "C:\\Fotos\\Zomer";
    g.UitvoerDir = "C:\\Galerij\\Zomer";
    g.Titel = "Zomer & zee";
    g.Subtitel = "Texel";
    g.Datum = "juli 2026";
    g.Beschrijving = "Eerste regel\r\nTweede <regel>";
    g.Thumbnails = true;
    g.Fotos = {{"img_001.jpg", "Strand"}, {"IMG_002.JPG", ""}, {"duin.jpg", "Jan's boot"}};
    g.Sjabloon = "Klassiek";
    g.AantalFotosPerPagina = "2";
    g.Presentatie = 1;
    g.PositieBijschriften = 2;
    g.KleurAchtergrond = 255;
    bewaar("galerij.vms", g);
    bewaar("leeg.vms", script::GalerijScript{});

    // The old photo format: no "Versie", photos as "Foto:" entries in one section.
    common::RegelLijst l(32);
    common::SchrijfIni(l, "Velmora", "Opmerking", "Dit bestand niet handmatig aanpassen!");
    common::SchrijfIni(l, "Algemeen", "Titel", "Oud");
    common::SchrijfIni(l, "Algemeen", "AantalFotos", "3");
    common::SchrijfIni(l, "Fotobijschriften", "Foto:zee.jpg", "Strand");
    common::SchrijfIni(l, "Fotobijschriften", "Foto:a.jpg", "kort");
    common::SchrijfIni(l, "Fotobijschriften", "Foto:zee.gif", "x");
    common::SchrijfIni(l, "Instellingen", "KleurTekst", "16711680");
    Seed("fuzz_script", "oud.vms", AlsBestand(l));

    // UTF-8 scripts as an editor writes them, with and without byte-order mark: letters outside
    // Windows-1252 in the texts and photo names, an emoji with skin tone modifier, a
    // right-to-left word, CJK letters whose first byte is that of an accented Windows-1252 letter.
    const std::string utf8 =
        "[Velmora]\r\nVersie=1.0\r\n[Algemeen]\r\nInvoerDir=C:\\Foto's\\\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n"
        "UitvoerDir=C:\\Galerij\\\xE6\xB5\xB7\r\nTitel=A\xC4\x9Fr\xC4\xB1 \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\r\n"
        "Beschrijving=\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D<br>Dvo\xC5\x99\xC3\xA1k\r\nAantalFotos=2\r\n"
        "[Foto001]\r\nFoto=\xC5\x82\xC3\xB3" "d\xC5\xBA.jpg\r\nBijschrift=Stra\xC3\x9F" "e & \xE3\x81\xAE \xE7\xA5\x9E\r\n"
        "[Foto002]\r\nFoto=\xC5\x81\xC3\x93" "D\xC5\xB9.JPG\r\nBijschrift=caf\xC3\xA9 \\<b\\>\xE8\xA6\x8B\\</b\\>\r\n"
        "[Instellingen]\r\nSjabloon=Modern\r\n";
    Seed("fuzz_script", "utf8.vms", utf8);
    Seed("fuzz_script", "utf8-bom.vms", "\xEF\xBB\xBF" + utf8);
}

// Caches for the thumbnail step's photos of 40 x 30 (written by the fuzz target with a fixed
// write time): entries of other photos, an up-to-date entry, a wrong date.
void ThumbcacheSeeds() {
    // Size, pixel pattern and quality 80 must equal those in the fuzz target: the length of this
    // JPEG is the size that an up-to-date entry has to hold.
    imaging::Beeld b(40, 30);
    for (std::size_t i = 0; i < b.pixels.size(); ++i) b.pixels[i] = static_cast<std::uint8_t>(i * 7);
    const std::string grootte = std::to_string(imaging::Codeer(b, 80).size());
    const std::string stempel = platform::AlgemeneDatum(platform::DatumTijd{2026, 12, 18, 15, 58, 1});
    auto seed = [](const std::string& naam, int vlaggen, common::RegelLijst& l) {
        Seed("fuzz_thumbcache", naam, std::string(1, static_cast<char>(vlaggen)) + AlsBestand(l));
    };
    // One list grows from seed to seed, so each seed also holds the entries of those before it and
    // the order of the calls matters.
    common::RegelLijst l(1000);
    seed("leeg", 0, l);
    common::SchrijfIni(l, "a", "datumtijd", stempel);
    common::SchrijfIni(l, "a", "grootte", grootte);
    common::SchrijfIni(l, "oud_001", "datumtijd", "1-1-2001 0:00:00");
    common::SchrijfIni(l, "oud_001", "grootte", "12");
    seed("actueel", 0, l);
    // Flags 1 + 60 = 61: the IJL engine, with all four thumbnails removed. All four must be made
    // again, although the entry of "a" matches.
    seed("ijl_zonder_thumbs", 1 | 4 | 8 | 16 | 32, l);
    // One second later than the photo's write time, so "b" is out of date although its size is
    // right.
    common::SchrijfIni(l, "b", "datumtijd", "18-12-2026 15:58:02");
    common::SchrijfIni(l, "b", "grootte", grootte);
    common::SchrijfIni(l, "c", "datumtijd", stempel);
    common::SchrijfIni(l, "c", "grootte", grootte);
    seed("twee_draden", 2, l);
    // Flag 64 lists a photo that does not exist, so the step must fail and leave this cache file
    // as it is.
    seed("foto_weg", 64, l);
}

// The shipped template sets' pages, each followed by a value for the fields.
void SjabloonSeeds(const fs::path& programma) {
    const std::pair<const char*, const char*> s[] = {
        {"Klassiek/vmtitel.html", "Zomer & zee"},
        {"Klassiek/vmovz.html", "Jan's \\<b\\>boot\\</b\\>"},
        {"Klassiek/vmfoto1a.html", "[Velmora Veld=Titel]"},
        {"Modern/vmfoto2m.html", "12"},
        {"Modern/vmfoto3.html", "regel 1<br>regel 2 \xE9\xEB\""},
    };
    for (const auto& [bestand, waarde] : s) {
        std::string naam = bestand;
        for (char& c : naam)
            if (c == '/') c = '_';
        Seed("fuzz_sjabloon", naam, LeesHost(programma / "Sjabloon" / bestand) + '\0' + waarde);
    }
    // A page in UTF-8 with byte-order mark that declares it, and a UTF-8 value for its fields:
    // CJK letters whose first byte is that of a letter the caption encoding replaces (の: ã, 神: ç,
    // 見: è), an emoji with skin tone modifier, a backslash escape around a letter outside Latin-1.
    std::string pagina = LeesHost(programma / "Sjabloon" / "Modern" / "vmtitel.html");
    if (const auto p = pagina.find("windows-1252"); p != std::string::npos) pagina.replace(p, 12, "utf-8");
    if (const auto p = pagina.find("<body"); p != std::string::npos)
        pagina.insert(pagina.find('>', p) + 1, "\r\n<p>\xC5\x81\xC3\xB3" "d\xC5\xBA \xE6\xB5\xB7 \xF0\x9F\x98\x80</p>");
    Seed("fuzz_sjabloon", "utf8_vmtitel.html",
         "\xEF\xBB\xBF" + pagina + '\0' +
             "\xE3\x81\xAE \xE7\xA5\x9E \xE8\xA6\x8B \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD \\<b\\>\xC5\x81\\</b\\> \xC3\xA9\"");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "gebruik: maak_corpus <map voor de corpora> <programmamap>\n";
        return 2;
    }
    uitMap = argv[1];
    std::string sjabloon = (fs::temp_directory_path() / "velmora-corpus-XXXXXX").string();
    // mkdtemp fills in the X's within the string itself, so werkMap can only be set afterwards.
    if (!mkdtemp(sjabloon.data())) return 1;
    werkMap = sjabloon;
    // Must come before the seed functions that save to F: and read the result back from werkMap.
    platform::ZetStation('F', werkMap.string());

    JpegSeeds();
    RegelLijstSeeds();
    ScriptSeeds();
    ThumbcacheSeeds();
    SjabloonSeeds(argv[2]);

    fs::remove_all(werkMap);
    return 0;
}
