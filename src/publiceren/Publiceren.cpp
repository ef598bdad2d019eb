// Publishing to a folder of this computer, and the common start of both kinds of target.
#include "publiceren/Publiceren.h"

#include <set>

#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"
#include "publiceren/Doel.h"
#include "publiceren/Gepubliceerd.h"
#include "publiceren/Publicatieset.h"
#include "publiceren/Rsync.h"

namespace velmora::publiceren {

namespace {

std::string Mislukt(const std::string& doel, const std::string& reden) {
    return "Publiceren naar " + doel + " is mislukt: " + reden;
}

// A failure of the file layer in words, for the target `doel`; `pad` is the file at hand.
std::string MapFout(const platform::VbFout& e, const std::string& doel, const std::string& pad) {
    switch (e.Nummer()) {
        case platform::FoutToegang:
        case platform::FoutPadToegang:
            return Mislukt(doel, "geen toestemming om te schrijven in " + doel + " (" + platform::PadVoorMens(pad) + ").");
        case platform::FoutSchijfVol: return Mislukt(doel, "de schijf van " + doel + " is vol.");
        case platform::FoutPadNietGevonden: return Mislukt(doel, "de map " + doel + " bestaat niet (meer).");
        default: return Mislukt(doel, e.Beschrijving() + " (" + platform::PadVoorMens(pad) + ").");
    }
}

// The names of both lists, each once (the first list's spelling first).
std::vector<std::string> Vereniging(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> uit;
    std::set<std::string> gezien;
    for (const auto* lijst : {&a, &b})
        for (const std::string& naam : *lijst)
            if (gezien.insert(platform::KleineLetters(naam)).second) uit.push_back(naam);
    return uit;
}

// Whether the target file already is the source: same size and write time, or, when only the
// times differ (a share that keeps coarser times), the same content; then the target gets the
// source's time so the next publication sees it at once.
bool IsAlGelijk(const std::string& bron, const std::string& doel) {
    if (!platform::IsBestand(doel) || platform::Lengte(doel) != platform::Lengte(bron)) return false;
    const platform::BestandsTijden tijden = platform::LeesTijden(bron);
    if (platform::LeesTijden(doel).gewijzigd == tijden.gewijzigd) return true;
    if (platform::LeesAlles(doel) != platform::LeesAlles(bron)) return false;
    try {
        platform::ZetTijden(doel, tijden);
    } catch (const platform::VbFout&) {
        // The content is the same: a time that cannot be set only costs a comparison next time.
    }
    return true;
}

Resultaat NaarMap(const std::string& scriptPad, const Publicatieset& set, const Doel& doel, const Toezicht& t) {
    Resultaat r;
    const std::string& map = doel.map;
    const std::string& naam = doel.tekst;
    if (platform::IsZelfde(map, set.map)) {
        r.melding = Mislukt(naam, "dat is de map van de galerij zelf.");
        return r;
    }
    std::string pad = map;
    try {
        if (!platform::IsMap(map)) {
            if (platform::Bestaat(map)) {
                r.melding = Mislukt(naam, "dat is een bestand, geen map.");
                return r;
            }
            platform::MaakMap(map);  // one level, as rsync makes the last folder of its target
        }
        pad = map + RecordNaam;
        Record record = platform::IsBestand(pad) ? Record::Lees(platform::LeesAlles(pad)) : Record{};
        const std::string sleutel = GalerijSleutel(scriptPad);
        const std::vector<std::string> weg = record.TeVerwijderen(sleutel, set.namen);
        // What is about to be copied is recorded first, so that a publication broken off still
        // knows what it put there.
        const std::vector<std::string> vorige = record.galerijen[sleutel];
        record.galerijen[sleutel] = Vereniging(vorige, set.namen);
        platform::SchrijfAlles(pad, record.Tekst());

        const int totaal = static_cast<int>(set.namen.size());
        if (t.voortgang) t.voortgang(0, totaal, "");
        for (int i = 0; i < totaal; ++i) {
            const std::string& bestand = set.namen[static_cast<std::size_t>(i)];
            if (t.gestopt && t.gestopt()) {
                r.afgebroken = true;
                r.melding = "Het publiceren naar " + naam + " is afgebroken.";
                return r;
            }
            const std::string bron = set.map + bestand;
            pad = map + bestand;
            if (IsAlGelijk(bron, pad)) {
                ++r.ongewijzigd;
            } else {
                platform::Kopieer(bron, pad);
                ++r.verstuurd;
            }
            if (t.voortgang) t.voortgang(i + 1, totaal, bestand);
        }
        for (const std::string& bestand : weg) {
            pad = map + bestand;
            if (!platform::IsBestand(pad)) continue;
            platform::Verwijder(pad);
            ++r.verwijderd;
        }
        pad = map + RecordNaam;
        record.galerijen[sleutel] = set.namen;
        platform::SchrijfAlles(pad, record.Tekst());
    } catch (const platform::VbFout& e) {
        r.melding = MapFout(e, naam, pad);
        return r;
    }
    r.gelukt = true;
    return r;
}

}  // namespace

Resultaat Publiceer(const std::string& scriptPad, const std::string& getypt, const Toezicht& toezicht) {
    Resultaat r;
    const Doel doel = LeesDoel(getypt);
    if (doel.soort == Doel::Soort::Ongeldig) {
        r.melding = doel.melding;
        r.geweigerd = true;
        return r;
    }
    const Publicatieset set = BepaalPublicatieset(scriptPad);
    if (!set.gelukt) {
        r.melding = Mislukt(doel.tekst, set.melding);
        r.geweigerd = true;
        return r;
    }
    r = doel.soort == Doel::Soort::Map ? NaarMap(scriptPad, set, doel, toezicht)
                                       : NaarServer(GalerijSleutel(scriptPad), set, doel, toezicht);
    r.ontbrekend = set.ontbrekend;
    if (r.gelukt) r.melding = SamenvattingTekst(r, doel.tekst);
    return r;
}

std::string SamenvattingTekst(const Resultaat& r, const std::string& doel) {
    std::string t = "De galerij is gepubliceerd naar " + doel + ": " + std::to_string(r.verstuurd) +
                    (r.verstuurd == 1 ? " bestand" : " bestanden") + " verstuurd, " + std::to_string(r.ongewijzigd) +
                    " ongewijzigd";
    if (r.verwijderd > 0)
        t += ", " + std::to_string(r.verwijderd) +
             (r.verwijderd == 1 ? " bestand verwijderd dat" : " bestanden verwijderd die") +
             " de galerij niet meer heeft";
    t += ".";
    if (!r.ontbrekend.empty())
        t += " Let op: " + std::to_string(r.ontbrekend.size()) +
             (r.ontbrekend.size() == 1 ? " foto ontbreekt" : " foto's ontbreken") + " in de map van de galerij (" +
             r.ontbrekend.front() + (r.ontbrekend.size() > 1 ? ", ..." : "") + ").";
    return t;
}

}  // namespace velmora::publiceren
