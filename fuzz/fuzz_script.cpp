// Fuzz target: the script reader on arbitrary file contents, and the writer on what it read.
//
// Reading must never fail on a readable file. What was read is saved and read again: every
// photo survives that (the writer keeps names that the current format accepts), and a second
// save and read changes nothing more (the record is a fixed point of writing and reading).
#include <cstdint>
#include <string>

#include "FuzzHulp.h"
#include "common/RegelLijst.h"
#include "platform/Bestanden.h"
#include "platform/Tekst.h"
#include "script/Script.h"

using namespace velmora;

namespace {

bool IsKaleNaam(const std::string& n) { return n.find_first_of("\\/:") == std::string::npos; }

// A photo name as it comes back from the file: made one line and lower case by the writer,
// without the leading blanks that reading a value drops.
std::string AlsGeschreven(std::string naam) {
    for (char& c : naam)
        if (c == '\r' || c == '\n') c = ' ';
    naam.erase(0, naam.find_first_not_of(' '));
    return platform::KleineLetters(naam);
}

// Saves and reads back. gelukt is false when the gallery is too large for a script. (A text whose
// Windows-1252 bytes would read as UTF-8 is saved as UTF-8 with the mark, so it reads back too.)
script::GalerijScript LeesTerug(const script::GalerijScript& s, const std::string& naam, bool& gelukt) {
    const std::string pad = fuzz::Werkmap::Pad(naam);
    std::string fout;
    gelukt = script::BewaarScript(pad, s, fout);
    if (!gelukt) {
        VELMORA_EIS(fout.rfind("Error 26001 ", 0) == 0);  // only a gallery too large for a script
        return {};
    }
    common::RegelLijst tekst(script::ScriptCapaciteit);
    VELMORA_EIS(script::LaadScriptBestand(pad, tekst, fout));
    return script::LeesScriptTekst(tekst, "C:\\");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    auto& w = fuzz::Werkmap::Zelf();
    w.Schrijf("script.vms", fuzz::AlsTekst(data, grootte));

    common::RegelLijst tekst(script::ScriptCapaciteit);
    std::string fout;
    VELMORA_EIS(script::LaadScriptBestand(fuzz::Werkmap::Pad("script.vms"), tekst, fout));
    VELMORA_EIS(tekst.Aantal() <= script::ScriptCapaciteit);
    const script::GalerijScript s1 = script::LeesScriptTekst(tekst, "C:\\");
    for (const auto& f : s1.Fotos) {
        VELMORA_EIS(IsKaleNaam(f.Naam) && f.Naam.size() >= 5);
        VELMORA_EIS(platform::KleineLetters(f.Naam.substr(f.Naam.size() - 4)) == ".jpg");
        if (!s1.OudFormaat) VELMORA_EIS(f.Naam.size() >= 6 && f.Naam.substr(f.Naam.size() - 4) == ".jpg");
    }

    bool gelukt = false;
    const script::GalerijScript s2 = LeesTerug(s1, "een.vms", gelukt);
    if (!gelukt) {
        VELMORA_EIS(s1.Fotos.size() > 300);
        return 0;
    }
    VELMORA_EIS(!s2.OudFormaat);
    std::size_t j = 0;
    for (const auto& f : s1.Fotos) {
        const std::string naam = AlsGeschreven(f.Naam);
        if (platform::AantalTekens(naam) < 6) continue;  // an old-format name of 5 characters is no photo of the current format
        VELMORA_EIS(j < s2.Fotos.size() && s2.Fotos[j].Naam == naam);
        ++j;
    }
    VELMORA_EIS(j == s2.Fotos.size());

    // s2's file may still carry captions of entries that were no photo (an old-format name of 5
    // characters); the file written from s2 only holds those of its photos.
    script::GalerijScript s3 = LeesTerug(s2, "twee.vms", gelukt);
    VELMORA_EIS(gelukt);
    bool bijschriften = false;
    for (const auto& f : s2.Fotos) bijschriften = bijschriften || !f.Bijschrift.empty();
    VELMORA_EIS(s3.BijschriftenInScript == bijschriften);
    s3.BijschriftenInScript = s2.BijschriftenInScript;
    // The file's encoding may change once: Windows-1252 bytes that read as UTF-8 once the lines of
    // non-photos are gone are saved as UTF-8 with the mark; the texts stay.
    s3.Codering = s2.Codering;
    VELMORA_EIS(s3 == s2);
    return 0;
}
