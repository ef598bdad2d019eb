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

namespace {

// What the first pass over a file finds: whether it holds a carriage return, and how to read its
// encoding.
struct Verkenning {
    bool cr = false;
    bool utf8 = false;
    bool bom = false;
};

Verkenning Verken(platform::InvoerBestand& bestand, Codering codering) {
    Verkenning v;
    platform::Utf8Toets toets;
    std::string begin;  // the start of the file, for the byte-order mark and a declared charset
    const std::size_t beginLengte = codering == Codering::Sjabloon ? 65536 : platform::Utf8Bom.size();
    char buf[65536];
    std::int64_t positie = 0;
    for (;;) {
        const std::size_t n = bestand.Lees(positie, buf, sizeof buf);
        if (n == 0) break;
        positie += static_cast<std::int64_t>(n);
        const std::string_view deel(buf, n);
        if (!v.cr) v.cr = deel.find('\r') != std::string_view::npos;
        if (codering == Codering::Bytes) {
            if (v.cr) break;
            continue;
        }
        if (begin.size() < beginLengte) begin.append(deel.substr(0, beginLengte - begin.size()));
        toets.Voeg(deel);
        if (v.cr && toets.Beslist() && begin.size() >= beginLengte) break;
    }
    if (codering == Codering::Bytes) return v;
    v.bom = begin.substr(0, platform::Utf8Bom.size()) == platform::Utf8Bom;
    const bool eigenTekenset = codering == Codering::Sjabloon && VerklaardeTekenset(begin) == Tekenset::Anders;
    v.utf8 = !eigenTekenset && (v.bom || (toets.Geldig() && toets.Hoog()));
    return v;
}

}  // namespace

void LeesBestand(const std::string& pad, RegelLijst& lijst, bool legeRegelsBewaren) {
    LeesBestand(pad, lijst, legeRegelsBewaren, Codering::Bytes);
}

void LeesBestand(const std::string& pad, RegelLijst& lijst, bool legeRegelsBewaren, Codering codering,
                 Omzetting* omzetting) {
    if (omzetting) *omzetting = Omzetting{};
    const int capaciteit = lijst.Capaciteit();
    int aantal = 0;
    try {
        platform::InvoerBestand bestand(pad);
        // A file that holds a carriage return has its lines ended by it (a line feed right after
        // belongs to that end; a lone line feed stays inside its line); a file without any, as a
        // Linux editor writes it, has its lines ended by line feeds.
        const Verkenning v = Verken(bestand, codering);
        const char einde = v.cr ? '\r' : '\n';
        if (omzetting) omzetting->utf8 = v.utf8;

        std::string regel;
        long nummer = 0;    // the line being read, from 1
        bool naCR = false;  // the previous byte ended a line with CR: an LF now belongs to it
        bool open = false;  // a line has started and is not yet stored
        auto bewaar = [&]() {
            ++nummer;
            if (v.utf8) {
                bool verlies = false;
                regel = platform::Utf8NaarCp1252(regel, &verlies);
                if (verlies && omzetting) omzetting->verlies.push_back(nummer);
            }
            std::string r = Trim(regel);
            regel.clear();
            open = false;
            if (r.empty() && !legeRegelsBewaren) return;
            lijst[++aantal] = std::move(r);
        };
        char buf[65536];
        std::int64_t positie = v.utf8 && v.bom ? static_cast<std::int64_t>(platform::Utf8Bom.size()) : 0;
        while (aantal < capaciteit) {
            std::size_t n = bestand.Lees(positie, buf, sizeof buf);
            if (n == 0) break;
            positie += static_cast<std::int64_t>(n);
            for (std::size_t i = 0; i < n && aantal < capaciteit; ++i) {
                char c = buf[i];
                if (naCR) {
                    naCR = false;
                    if (c == '\n') continue;
                }
                if (c == einde) {
                    bewaar();
                    naCR = einde == '\r';
                } else {
                    regel.push_back(c);
                    open = true;
                }
            }
        }
        // The last line ends at the end of the file.
        if (open && aantal < capaciteit) bewaar();
    } catch (const platform::VbFout& e) {
        lijst[0] = e.SlotTekst();
        return;
    } catch (const std::bad_alloc&) {
        lijst[0] = platform::VbFout(platform::FoutOnvoldoendeGeheugen).SlotTekst();
        return;
    }
    lijst.ZetAantal(aantal);
}

void SchrijfBestand(const std::string& pad, RegelLijst& lijst) {
    const int n = lijst.Aantal();
    std::string inhoud;
    for (int i = 1; i <= n; ++i) {
        inhoud += lijst[i];
        inhoud += "\r\n";
    }
    try {
        platform::SchrijfAlles(pad, inhoud);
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
        if (r.size() < 3) continue;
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
    const std::string prefix = platform::Hoofdletters(std::string_view(sleutel).substr(0, sleutel.size() - 1));
    long long treffers = 0;
    DoorloopSectie(lijst, gezochteSectie, [&](const std::string& r, std::size_t) {
        if (r.size() < prefix.size()) return false;
        if (platform::Hoofdletters(std::string_view(r).substr(0, prefix.size())) != prefix) return false;
        if (++treffers != teller_) return false;
        antwoord = LTrim(std::string_view(r).substr(prefix.size()));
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
        if (r.size() < 3) continue;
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
}

}  // namespace velmora::common
