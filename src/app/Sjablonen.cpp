// Template set preparation: plain names for the prefixed template files, and the uninstall log.
#include "app/Sjablonen.h"

#include <exception>
#include <vector>

#include "app/Publics.h"
#include "common/Functies.h"
#include "common/RegelLijst.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/Tekst.h"

namespace velmora::app {
namespace {

constexpr std::size_t MaxBestandenPerSet = 64;
constexpr int LogRegels = 512;

struct Set {
    const char* naam;        // the set's folder below the template root
    const char* hoofdletters;  // "\" + name + "\" in upper case, as the log is searched
    const char* voorvoegsel;
    const char* stapLijst;
    const char* stapHernoem;
};
const Set Sets[] = {
    {"Klassiek", "\\KLASSIEK\\", "1_", "1a", "1b"},
    {"Modern", "\\MODERN\\", "2_", "2a", "2b"},
};

bool EindigtOp(const std::string& tekst, const char* einde) {
    const std::string e = einde;
    return tekst.size() >= e.size() && tekst.compare(tekst.size() - e.size(), e.size(), e) == 0;
}

// A failure inside a step: the step label and folder travel with it to the one warning.
struct StapFout {};

// Reads the whole log with empty lines kept; a log longer than the usual room is read whole,
// so writing it back never shortens it.
common::RegelLijst LeesLog(const std::string& pad) {
    int capaciteit = LogRegels;
    for (;;) {
        common::RegelLijst lijst(capaciteit);
        common::LeesBestand(pad, lijst, true);
        if (lijst.IsFout() || lijst.Aantal() < capaciteit) return lijst;
        capaciteit *= 2;
    }
}

// Whether the line, as read, names a file of the set under its prefixed name: "\KLASSIEK\1_"
// (any case) followed later by ".html" or ".css" (exact case).
bool NoemtVoorvoegselBestand(const std::string& regel, const Set& set) {
    const std::string zoek = std::string(set.hoofdletters) + set.voorvoegsel;
    const auto p = platform::Hoofdletters(regel).find(zoek);
    if (p == std::string::npos) return false;
    const auto na = p + zoek.size();
    return regel.find(".html", na) != std::string::npos || regel.find(".css", na) != std::string::npos;
}

void Waarschuw(const std::string& stap, const std::string& map) {
    platform::ToonUitroep("Fout in stap " + stap + " tijdens hernoemen sjablonen!\r\n"
                          "Controleer of u schrijfrechten heeft in directory \r\n" +
                          map + "\r\nof waarschuw uw systeembeheerder.");
}

}  // namespace

void BereidSjablonenVoor(const std::string& sjabloonLocatie, const std::string& programmaMap) {
    std::string stap, map;
    bool hernoemd = false;
    try {
        for (const Set& set : Sets) {
            stap = set.stapLijst;
            map = sjabloonLocatie + set.naam + "\\";
            std::vector<std::string> namen;
            for (const std::string& naam : platform::Lijst(map + set.voorvoegsel + "*.*")) {
                const std::string klein = platform::KleineLetters(naam);
                if (!EindigtOp(klein, ".html") && !EindigtOp(klein, ".css")) continue;
                namen.push_back(naam);
                if (namen.size() == MaxBestandenPerSet) break;
            }

            stap = set.stapHernoem;
            for (const std::string& naam : namen) {
                const std::string nieuw = common::Vervang(naam, set.voorvoegsel, "");
                // A plain-named file that already exists (the user's own page) is never overwritten.
                if (platform::Bestaat(map + nieuw)) continue;
                platform::Hernoem(map + naam, map + nieuw);
                hernoemd = true;
            }
        }

        stap = "3";
        map = programmaMap;
        const std::string logPad = common::MetBackslash(programmaMap) + "St6unst.log";
        if (hernoemd && platform::IsBestand(logPad)) {
            common::RegelLijst log = LeesLog(logPad);
            bool gewijzigd = false;
            const int n = log.IsFout() ? 0 : log.Aantal();
            for (int i = 1; i <= n; ++i) {
                const std::string gelezen = log[i];
                for (const Set& set : Sets) {
                    if (!NoemtVoorvoegselBestand(gelezen, set)) continue;
                    log[i] = common::Vervang(log[i], std::string("\\") + set.voorvoegsel, "\\");
                    gewijzigd = true;
                }
            }
            if (gewijzigd) {
                common::SchrijfBestand(logPad, log);
                if (log.IsFout()) throw StapFout{};
            }
        }
    } catch (const StapFout&) {
        Waarschuw(stap, map);
    } catch (const std::exception&) {
        Waarschuw(stap, map);
    }
}

void BereidSjablonenVoor() { BereidSjablonenVoor(Publics().SjabloonLocatie, platform::ProgrammaMap()); }

}  // namespace velmora::app
