// Fuzz target: LeesBestand, LeesIni, SchrijfIni, SchrijfBestand and KopieerLijst on arbitrary bytes.
//
// Input: byte 0 the list capacity (1..80), byte 1 flags (bit 0 keep empty lines, bit 1 the list
// may grow), then the file text up to the first NUL byte, then section NUL key NUL value for
// one SchrijfIni. Checked: the lines read equal an independent splitting of the bytes, and read
// as text they equal the splitting of the converted whole (which is the bytes unless UTF-8); every
// lookup equals a plain reading of the INI rules; after SchrijfIni the key answers its value
// and no other lookup changes, or a refusal leaves the list untouched; writing a list and
// reading it back gives the same lines.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzHulp.h"
#include "common/RegelLijst.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"

using namespace velmora;
using common::RegelLijst;

namespace {

const std::string Standaard = "\x01standaard";

std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return std::string(s.substr(b, e - b));
}

std::string ZonderVoorloop(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return std::string(s.substr(b));
}

// The lines of a file: in a file holding a CR, a CR ends a line (an LF right after it belongs to
// the line end); in a file without any, an LF ends a line; so does the end of the file; trimmed
// of blanks; empty lines dropped unless kept; at most cap.
std::vector<std::string> Regels(std::string_view d, bool bewaarLeeg, int cap) {
    const char einde = d.find('\r') != std::string_view::npos ? '\r' : '\n';
    std::vector<std::string> uit;
    std::string regel;
    bool open = false;
    auto sluit = [&] {
        std::string r = Trim(regel);
        regel.clear();
        open = false;
        if (!r.empty() || bewaarLeeg) uit.push_back(r);
    };
    for (std::size_t i = 0; i < d.size() && static_cast<int>(uit.size()) < cap; ++i) {
        if (d[i] == einde) {
            sluit();
            if (einde == '\r' && i + 1 < d.size() && d[i + 1] == '\n') ++i;
        } else {
            regel += d[i];
            open = true;
        }
    }
    if (open && static_cast<int>(uit.size()) < cap) sluit();
    return uit;
}

// LeesIni for a plain key, as the INI rules read.
std::string Opzoeken(const RegelLijst& l, const std::string& sectie, const std::string& sleutel) {
    const std::string s = platform::Hoofdletters(sectie), k = platform::Hoofdletters(sleutel);
    std::string huidige = "leeg";
    for (int i = 1; i <= l.Aantal(); ++i) {
        const std::string& r = l[i];
        if (platform::AantalTekens(r) < 3) continue;
        if (r[0] == '[') {
            if (r.back() == ']') huidige = platform::Hoofdletters(r.substr(1, r.size() - 2));
            continue;
        }
        const std::size_t p = r.find('=');
        if (huidige != s || p == std::string::npos || p == 0) continue;
        if (platform::Hoofdletters(r.substr(0, p)) == k) return ZonderVoorloop(r.substr(p + 1));
    }
    return Standaard;
}

// The answers an enumeration with this prefix must give, in order.
std::vector<std::string> Opsomming(const RegelLijst& l, const std::string& sectie, const std::string& prefix) {
    const std::string s = platform::Hoofdletters(sectie), v = platform::Hoofdletters(prefix);
    const std::size_t tekens = platform::AantalTekens(prefix);  // the line's start of as many characters
    std::vector<std::string> uit;
    std::string huidige = "leeg";
    for (int i = 1; i <= l.Aantal(); ++i) {
        const std::string& r = l[i];
        if (platform::AantalTekens(r) < 3) continue;
        if (r[0] == '[') {
            if (r.back() == ']') huidige = platform::Hoofdletters(r.substr(1, r.size() - 2));
            continue;
        }
        const std::size_t p = r.find('=');
        if (huidige != s || p == std::string::npos || p == 0 || platform::AantalTekens(r) < tekens) continue;
        const std::size_t n = platform::BytePositie(r, tekens);
        if (platform::Hoofdletters(r.substr(0, n)) == v) uit.push_back(ZonderVoorloop(r.substr(n)));
    }
    return uit;
}

bool IsOpsomSleutel(const std::string& k) { return k.size() >= 2 && k.back() == '*'; }

// Section and key names that occur in the list, and some variants in other letter case.
std::vector<std::pair<std::string, std::string>> Vragen(const RegelLijst& l) {
    std::vector<std::string> secties{"leeg"}, sleutels{"x"};
    for (int i = 1; i <= l.Aantal(); ++i) {
        const std::string& r = l[i];
        if (r.size() >= 2 && r[0] == '[' && r.back() == ']') secties.push_back(r.substr(1, r.size() - 2));
        else if (auto p = r.find('='); p != std::string::npos && p > 0) sleutels.push_back(r.substr(0, p));
    }
    std::vector<std::pair<std::string, std::string>> vragen;
    for (std::size_t a = 0; a < secties.size() && a < 12; ++a)
        for (std::size_t b = 0; b < sleutels.size() && b < 24; ++b) {
            if (IsOpsomSleutel(sleutels[b])) continue;
            vragen.emplace_back(secties[a], sleutels[b]);
            if ((a + b) % 3 == 0)
                vragen.emplace_back(platform::KleineLetters(secties[a]), platform::Hoofdletters(sleutels[b]));
        }
    return vragen;
}

std::vector<std::string> Slots(const RegelLijst& l) {
    std::vector<std::string> s;
    for (int i = 0; i <= l.Capaciteit(); ++i) s.push_back(l[i]);
    return s;
}

void ControleerOpsomming(const RegelLijst& l, const std::string& sectie, const std::string& sleutel) {
    const std::vector<std::string> verwacht = Opsomming(l, sectie, sleutel.substr(0, sleutel.size() - 1));
    common::IniOpsomming opsomming;
    for (const std::string& a : verwacht) VELMORA_EIS(opsomming.Volgende(l, sectie, sleutel, Standaard) == a);
    VELMORA_EIS(opsomming.Volgende(l, sectie, sleutel, Standaard) == Standaard);
    if (!verwacht.empty()) VELMORA_EIS(opsomming.Volgende(l, sectie, sleutel, Standaard) == verwacht.front());
    VELMORA_EIS(common::LeesIni(l, sectie, sleutel, Standaard) == (verwacht.empty() ? Standaard : verwacht.front()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    if (grootte < 2) return 0;
    auto& w = fuzz::Werkmap::Zelf();
    const int cap = 1 + data[0] % 80;
    const bool bewaarLeeg = data[1] & 1, groeibaar = data[1] & 2;
    std::string_view rest = fuzz::AlsTekst(data + 2, grootte - 2);
    const std::size_t nul = rest.find('\0');
    const std::string_view bestand = rest.substr(0, nul);
    std::vector<std::string> delen;  // section, key, value
    if (nul != std::string_view::npos) {
        std::string_view r = rest.substr(nul + 1);
        for (int i = 0; i < 3; ++i) {
            const std::size_t q = r.find('\0');
            // A text of the program is UTF-8: bytes that are not are taken as Windows-1252, as typed.
            const std::string deel(r.substr(0, q));
            delen.push_back(platform::IsUtf8(deel) ? deel : platform::Cp1252NaarUtf8(deel));
            if (q == std::string_view::npos) break;
            r = r.substr(q + 1);
        }
    }

    // ---- LeesBestand
    w.Schrijf("lijst.ini", bestand);
    RegelLijst l(cap);
    for (int i = 1; i <= cap; ++i) l[i] = "\x02oud";
    common::LeesBestand(fuzz::Werkmap::Pad("lijst.ini"), l, bewaarLeeg);
    VELMORA_EIS(!l.IsFout());
    // The lines are those of the file's text, in the encoding the file is found to have.
    const common::Bestandscodering codering = common::HerkenCodering(bestand, common::Leesregel::Tekst);
    VELMORA_EIS(l.Codering() == codering);
    const std::vector<std::string> verwacht = Regels(common::NaarTekst(bestand, codering), bewaarLeeg, cap);
    VELMORA_EIS(l[0] == std::to_string(verwacht.size()) && l.Aantal() == static_cast<int>(verwacht.size()));
    for (int i = 1; i <= cap; ++i)
        VELMORA_EIS(l[i] == (i <= l.Aantal() ? verwacht[static_cast<std::size_t>(i) - 1] : "\x02oud"));

    // ---- A Windows-1252 file: every line goes back to the bytes it was read from.
    if (codering.codering == common::Codering::Windows1252) {
        const std::vector<std::string> bytes = Regels(std::string(bestand), bewaarLeeg, cap);
        VELMORA_EIS(bytes.size() == verwacht.size());
        for (std::size_t i = 0; i < bytes.size(); ++i) VELMORA_EIS(platform::Utf8NaarCp1252(verwacht[i]) == bytes[i]);
    }

    // ---- LeesIni: plain keys and enumerations
    const auto vragen = Vragen(l);
    std::vector<std::string> antwoorden;
    for (const auto& [s, k] : vragen) {
        antwoorden.push_back(common::LeesIni(l, s, k, Standaard));
        VELMORA_EIS(antwoorden.back() == Opzoeken(l, s, k));
    }
    for (std::size_t i = 0; i < vragen.size() && i < 6; ++i) {
        const std::string& k = vragen[i].second;
        ControleerOpsomming(l, vragen[i].first, k.substr(0, std::max<std::size_t>(1, k.size() / 2)) + "*");
    }

    // ---- KopieerLijst
    RegelLijst kopie(cap);
    common::KopieerLijst(l, kopie);
    VELMORA_EIS(Slots(kopie) == Slots(l));

    // ---- SchrijfIni
    const std::string sectie = delen.size() > 0 ? delen[0] : (vragen.empty() ? "S" : vragen.back().first);
    const std::string sleutel = delen.size() > 1 ? delen[1] : "Sleutel";
    const std::string waarde = delen.size() > 2 ? delen[2] : "waarde";
    l.ZetGroeibaar(groeibaar);
    const std::vector<std::string> voor = Slots(l);
    const int n = l.Aantal();
    bool geweigerd = false;
    try {
        common::SchrijfIni(l, sectie, sleutel, waarde);
    } catch (const platform::VbFout& e) {
        VELMORA_EIS(e.Nummer() == platform::FoutProgramma1 && !groeibaar);
        geweigerd = true;
    }
    if (geweigerd) {
        VELMORA_EIS(Slots(l) == voor);
        VELMORA_EIS(n + 2 > cap);  // only a list without room for the new lines refuses
    } else {
        VELMORA_EIS(l.Aantal() >= n && l.Aantal() <= n + 2 && l.Aantal() <= l.Capaciteit());
        const bool vindbaar = !sectie.empty() && !sleutel.empty() && sleutel.find('=') == std::string::npos &&
                              sleutel[0] != '[' && !IsOpsomSleutel(sleutel) && platform::AantalTekens(sleutel + "=" + waarde) >= 3;
        if (vindbaar) VELMORA_EIS(common::LeesIni(l, sectie, sleutel, Standaard) == ZonderVoorloop(waarde));
        // A call with a well-formed name leaves every other lookup as it was. (An empty section
        // gives the header "[]", too short to count, so the entry joins the section before it; a
        // key holding "=" is an entry for the key before that "="; a key starting with "[" can
        // make the line a header. Callers pass no such names.)
        const bool welgevormd = !sectie.empty() && !sleutel.empty() && sleutel.find('=') == std::string::npos &&
                                sleutel[0] != '[';
        const std::string S = platform::Hoofdletters(sectie), K = platform::Hoofdletters(sleutel);
        for (std::size_t i = 0; i < vragen.size() && welgevormd; ++i) {
            const auto& [s, k] = vragen[i];
            if (platform::Hoofdletters(s) == S && platform::Hoofdletters(k) == K) continue;
            VELMORA_EIS(common::LeesIni(l, s, k, Standaard) == antwoorden[i]);
        }
    }

    // ---- SchrijfBestand and back: the same lines (when they survive a file, i.e. hold no CR
    // and no blanks at either end).
    bool schoon = true;
    for (int i = 1; i <= l.Aantal(); ++i)
        schoon = schoon && l[i].find('\r') == std::string::npos && Trim(l[i]) == l[i] && (bewaarLeeg || !l[i].empty());
    common::SchrijfBestand(fuzz::Werkmap::Pad("terug.ini"), l);
    VELMORA_EIS(!l.IsFout());
    RegelLijst terug(l.Capaciteit());
    common::LeesBestand(fuzz::Werkmap::Pad("terug.ini"), terug, bewaarLeeg);
    VELMORA_EIS(!terug.IsFout());
    if (schoon) {
        VELMORA_EIS(terug.Aantal() == l.Aantal());
        for (int i = 1; i <= l.Aantal(); ++i) VELMORA_EIS(terug[i] == l[i]);
    }
    return 0;
}
