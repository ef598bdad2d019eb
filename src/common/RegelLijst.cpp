// Line lists: reading and writing whole text files, INI lookup and update on a list of lines.
#include "common/RegelLijst.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/Functies.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"

namespace velmora::common {

namespace {

// The sentinel section of the lines before the first header; requests are compared in upper
// case, so this lower-case name never matches one.
const std::string GeenSectie = "leeg";


// Lines shorter than 3 characters (code points) take no part in INI access.
bool KorterDanDrie(const std::string& regel) {
    return regel.size() < 3 || (regel.size() < 12 && platform::AantalTekens(regel) < 3);
}

// Position (0-based) of the first "=" of an entry line, or npos when the line is no entry
// ("=" missing or standing first).
std::size_t IsGelijkPositie(const std::string& regel) {
    std::size_t p = regel.find('=');
    if (p == std::string::npos || p == 0) return std::string::npos;
    return p;
}

// Leading blanks, a sign, digits and (when allowed) a decimal fraction. einde: where the number
// stops; cijfers: whether it had a digit.
double LeesGetal(const std::string& tekst, bool metBreuk, std::size_t& einde, bool& cijfers) {
    std::size_t i = 0;
    while (i < tekst.size() && tekst[i] == ' ') ++i;
    bool negatief = false;
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) {
        negatief = tekst[i] == '-';
        ++i;
    }
    double waarde = 0;
    cijfers = false;
    while (i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9') {
        waarde = waarde * 10 + (tekst[i] - '0');
        cijfers = true;
        ++i;
    }
    if (metBreuk && i < tekst.size() && tekst[i] == '.') {
        ++i;
        double schaal = 0.1;
        while (i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9') {
            waarde += (tekst[i] - '0') * schaal;
            schaal /= 10;
            cijfers = true;
            ++i;
        }
    }
    einde = i;
    return negatief ? -waarde : waarde;
}

long long Begrensd(double d) {
    constexpr double grens = 9.0e18;  // well inside long long
    if (d > grens) return static_cast<long long>(grens);
    if (d < -grens) return -static_cast<long long>(grens);
    return static_cast<long long>(d);
}

}  // namespace

// ---- RegelLijst -------------------------------------------------------------------------

RegelLijst::RegelLijst(int capaciteit)
    : regels_(static_cast<std::size_t>(std::max(capaciteit, 0)) + 1) {
    regels_[0] = "0";
}

int RegelLijst::Aantal() const {
    long long n = Val(regels_[0]);
    if (n < 0) return 0;
    return static_cast<int>(std::min<long long>(n, Capaciteit()));
}

void RegelLijst::Vergroot(int capaciteit) {
    if (capaciteit > Capaciteit()) regels_.resize(static_cast<std::size_t>(capaciteit) + 1);
}

// ---- numbers ------------------------------------------------------------------------------

long long Val(const std::string& tekst) {
    std::size_t einde;
    bool cijfers;
    double d = LeesGetal(tekst, false, einde, cijfers);
    return cijfers ? Begrensd(d) : 0;
}

double ValDecimaal(const std::string& tekst) {
    std::size_t einde;
    bool cijfers;
    double d = LeesGetal(tekst, true, einde, cijfers);
    return cijfers ? d : 0.0;
}

long long RondAf(double waarde) {
    // Halves go to the even neighbour (banker's rounding), as a whole-number conversion does.
    return Begrensd(std::nearbyint(waarde));
}

long long RondVal(const std::string& tekst) { return RondAf(ValDecimaal(tekst)); }

bool IsGetal(const std::string& tekst) {
    std::string t = Trim(tekst);
    std::size_t einde;
    bool cijfers;
    LeesGetal(t, true, einde, cijfers);
    return cijfers && einde == t.size();
}

// ---- files --------------------------------------------------------------------------------

void LeesBestand(const std::string& pad, RegelLijst& lijst, bool legeRegelsBewaren, Leesregel regel) {
    const int capaciteit = lijst.Capaciteit();
    int aantal = 0;
    try {
        const std::string bytes = platform::LeesAlles(pad);
        const Bestandscodering codering = HerkenCodering(bytes, regel);
        const std::string inhoud = NaarTekst(bytes, codering);
        lijst.ZetCodering(codering);
        // A file that holds a carriage return has its lines ended by it (a line feed right after
        // belongs to that end; a lone line feed stays inside its line); a file without any, as a
        // Linux editor writes it, has its lines ended by line feeds. Line ends are ASCII in both
        // encodings.
        const char einde = inhoud.find('\r') != std::string::npos ? '\r' : '\n';
        std::size_t van = 0;
        while (van < inhoud.size() && aantal < capaciteit) {
            std::size_t p = inhoud.find(einde, van);
            if (p == std::string::npos) p = inhoud.size();
            std::string r = Trim(std::string_view(inhoud).substr(van, p - van));
            van = p + 1;
            if (einde == '\r' && van < inhoud.size() && inhoud[van] == '\n') ++van;
            if (r.empty() && !legeRegelsBewaren) continue;
            lijst[++aantal] = std::move(r);
        }
    } catch (const platform::VbFout& e) {
        lijst[0] = e.SlotTekst();
        return;
    } catch (const std::bad_alloc&) {
        lijst[0] = platform::VbFout(platform::FoutOnvoldoendeGeheugen).SlotTekst();
        return;
    }
    lijst.ZetAantal(aantal);
}

Bestandscodering SchrijfCodering(Bestandscodering galerij, const RegelLijst& lijst) {
    if (lijst.Codering().codering == Codering::Utf8) return lijst.Codering();
    if (galerij.codering != Codering::Windows1252) return galerij;
    for (int i = 1, n = lijst.Aantal(); i <= n; ++i)
        if (!platform::PastInCp1252(lijst[i])) return Utf8ZonderBom;
    return Windows1252;
}

void SchrijfBestand(const std::string& pad, RegelLijst& lijst) {
    const int n = lijst.Aantal();
    std::string inhoud;
    for (int i = 1; i <= n; ++i) {
        inhoud += lijst[i];
        inhoud += "\r\n";
    }
    // What is written reads back the same: a Windows-1252 list holding a character Windows-1252
    // cannot, or whose bytes would be taken for UTF-8 ("Ã©" is C3 A9), is written as UTF-8 with
    // the mark instead.
    std::string bytes = NaarBestand(inhoud, lijst.Codering());
    if (lijst.Codering().codering == Codering::Windows1252 &&
        (!platform::PastInCp1252(inhoud) || HerkenCodering(bytes, Leesregel::Tekst).codering != Codering::Windows1252))
        bytes = NaarBestand(inhoud, Utf8MetBom);
    try {
        platform::SchrijfAlles(pad, bytes);
    } catch (const platform::VbFout& e) {
        lijst[0] = e.SlotTekst();
    }
}

// ---- INI ----------------------------------------------------------------------------------

// Calls bezoek(regel, positie van "=") for every entry of the section, from the top, until it
// answers true. Lines shorter than 3 characters, headers and lines without an "=" after the first
// character are no entries.
template <class Bezoeker>
void DoorloopSectie(const RegelLijst& lijst, const std::string& gezochteSectie, Bezoeker bezoek) {
    std::string huidige = GeenSectie;
    const int n = lijst.Aantal();
    for (int i = 1; i <= n; ++i) {
        const std::string& r = lijst[i];
        if (KorterDanDrie(r)) continue;
        if (r[0] == '[') {
            if (r.back() == ']') huidige = platform::Hoofdletters(r.substr(1, r.size() - 2));
            continue;
        }
        if (huidige != gezochteSectie) continue;
        const std::size_t p = IsGelijkPositie(r);
        if (p != std::string::npos && bezoek(r, p)) return;
    }
}

std::string LeesIni(const RegelLijst& lijst, const std::string& sectie, const std::string& sleutel,
                    const std::string& standaard) {
    const std::string gezochteSectie = platform::Hoofdletters(sectie);
    std::optional<std::string> antwoord;

    // A prefix key without an enumeration of the caller's: a fresh one, so the first match.
    if (sleutel.size() >= 2 && sleutel.back() == '*') return IniOpsomming().Volgende(lijst, sectie, sleutel, standaard);
    const std::string gezochteSleutel = platform::Hoofdletters(sleutel);
    DoorloopSectie(lijst, gezochteSectie, [&](const std::string& r, std::size_t p) {
        if (platform::Hoofdletters(std::string_view(r).substr(0, p)) != gezochteSleutel) return false;
        antwoord = LTrim(std::string_view(r).substr(p + 1));
        return true;
    });
    return antwoord.value_or(standaard);
}

std::string IniOpsomming::Volgende(const RegelLijst& lijst, const std::string& sectie, const std::string& sleutel,
                                   const std::string& standaard) {
    if (sleutel.size() < 2 || sleutel.back() != '*') return LeesIni(lijst, sectie, sleutel, standaard);
    const std::string gezochteSectie = platform::Hoofdletters(sectie);
    std::optional<std::string> antwoord;
    if (sleutel != sleutel_) {
        sleutel_ = sleutel;
        teller_ = 0;
    }
    ++teller_;
    // The prefix and the start of a line are compared over the same number of characters.
    const std::string_view kaal = std::string_view(sleutel).substr(0, sleutel.size() - 1);
    const std::string prefix = platform::Hoofdletters(kaal);
    const std::size_t tekens = platform::AantalTekens(kaal);
    long long treffers = 0;
    DoorloopSectie(lijst, gezochteSectie, [&](const std::string& r, std::size_t) {
        const std::size_t lengte = platform::BytePositie(r, tekens);
        if (platform::AantalTekens(std::string_view(r).substr(0, lengte)) < tekens) return false;
        if (platform::Hoofdletters(std::string_view(r).substr(0, lengte)) != prefix) return false;
        if (++treffers != teller_) return false;
        antwoord = LTrim(std::string_view(r).substr(lengte));
        return true;
    });
    if (antwoord) return *antwoord;
    teller_ = 0;
    return standaard;
}

void SchrijfIni(RegelLijst& lijst, const std::string& sectie, const std::string& sleutel,
                const std::string& waarde) {
    const std::string gezochteSectie = platform::Hoofdletters(sectie);
    const std::string gezochteSleutel = platform::Hoofdletters(sleutel);
    const int n = lijst.Aantal();

    std::string huidige = GeenSectie;
    bool inSectie = false, gevonden = false;
    int stop = n + 1;  // where the scan stopped; n + 1: it ran to the end
    for (int i = 1; i <= n; ++i) {
        const std::string& r = lijst[i];
        if (KorterDanDrie(r)) continue;
        if (r[0] == '[') {
            if (r.back() != ']') continue;
            if (inSectie) {  // this header ends the requested section
                stop = i;
                break;
            }
            huidige = platform::Hoofdletters(r.substr(1, r.size() - 2));
            continue;
        }
        if (huidige != gezochteSectie) continue;
        inSectie = true;
        std::size_t p = IsGelijkPositie(r);
        if (p != std::string::npos &&
            platform::Hoofdletters(std::string_view(r).substr(0, p)) == gezochteSleutel) {
            gevonden = true;
            stop = i;
            break;
        }
    }

    const std::string nieuweRegel = sleutel + "=" + waarde;
    if (gevonden) {
        lijst[stop] = nieuweRegel;
        lijst.ZetAantal(n);
        return;
    }

    // A new entry needs one slot, a new section two. Nothing is ever written beyond the
    // capacity: a full list grows when its owner allows that, and otherwise the call is
    // refused with 26001 before anything is changed.
    const int nodig = inSectie ? 1 : 2;
    if (n + nodig > lijst.Capaciteit()) {
        if (!lijst.Groeibaar())
            throw platform::VbFout(platform::FoutProgramma1, "Lijst vol.", "SchrijfIni");
        lijst.Vergroot(std::max(n + nodig, lijst.Capaciteit() * 2));
    }

    if (inSectie) {
        for (int i = n; i >= stop; --i) lijst[i + 1] = std::move(lijst[i]);
        lijst[stop] = nieuweRegel;
        lijst.ZetAantal(n + 1);
    } else {
        lijst[n + 1] = "[" + sectie + "]";
        lijst[n + 2] = nieuweRegel;
        lijst.ZetAantal(n + 2);
    }
}

void KopieerLijst(const RegelLijst& bron, RegelLijst& doel) {
    // The lists are meant to have the same capacity; a smaller target is enlarged so that the
    // copy is complete and nothing lands beyond its capacity.
    doel.Vergroot(bron.Capaciteit());
    for (int i = 0; i <= bron.Capaciteit(); ++i) doel[i] = bron[i];
    doel.ZetCodering(bron.Codering());
}

}  // namespace velmora::common
