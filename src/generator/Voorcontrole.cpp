// The checks before a run: the same reading of the script as the run, told as hints.
#include "generator/Voorcontrole.h"

#include <algorithm>
#include <map>

#include "app/Publics.h"
#include "common/Functies.h"
#include "common/RegelLijst.h"
#include "generator/Pagina.h"
#include "generator/Sjabloon.h"
#include "imaging/Afmetingen.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Systeem.h"
#include "platform/Tekst.h"
#include "script/Script.h"

namespace velmora::generator {

namespace {

// The sets under the template root, by name.
std::string BestaandeSets(const std::string& wortel) {
    std::string namen;
    try {
        // Only folders are asked for, since each set is a folder of its own. The names are joined
        // as "a, b".
        for (const std::string& naam : platform::Lijst(wortel + "*.*", platform::Soort::Mappen)) {
            if (naam == "." || naam == "..") continue;
            if (!namen.empty()) namen += ", ";
            namen += naam;
        }
    } catch (const platform::VbFout&) {
    }
    // "geen" stands for an empty root as well as for one whose listing failed at once, so the hint
    // always has something to name.
    return namen.empty() ? "geen" : namen;
}

// Goes through the photo entries in script order. An entry can give two hints, one for letter case
// and one for an unreadable JPEG; the other findings end the check of that entry.
void ControleerFotos(std::vector<std::string>& hints, const common::RegelLijst& s, const std::string& uitvoerDir,
                     bool uitvoerBestaat) {
    // The names on disk, by their lower-case form.
    std::map<std::string, std::string> opSchijf;
    if (uitvoerBestaat) {
        try {
            for (const std::string& naam : platform::Lijst(uitvoerDir + "*.*"))
                opSchijf.emplace(platform::KleineLetters(naam), naam);
        } catch (const platform::VbFout&) {
        }
    }
    // The count in the script is capped at the capacity of the list, so an excessive number cannot
    // stretch the loop. Zero or a negative number gives no round at all.
    const long long n = std::min<long long>(common::Val(script::LeesRunWaarde(s, script::sleutel::AantalFotos)),
                                            script::ScriptCapaciteit);
    for (long long i = 1; i <= n; ++i) {
        const std::string sectie = script::FotoSectie(i);
        const std::string naam = script::LeesFotoSectie(s, i).Naam;
        if (naam.empty()) continue;
        // The name is judged before the folder is considered, so this hint also appears when the
        // output folder is missing.
        if (!script::IsFotoNaam(naam)) {
            hints.push_back(sectie + ": '" + naam +
                            "' is geen fotonaam (een bestandsnaam zonder map, in kleine letters, op .jpg) en wordt "
                            "overgeslagen.");
            continue;
        }
        // The missing folder has already been reported once by Voorcontrole; repeating it for each
        // photo would add nothing.
        if (!uitvoerBestaat) continue;
        const auto gevonden = opSchijf.find(platform::KleineLetters(naam));
        if (gevonden == opSchijf.end()) {
            hints.push_back(sectie + ": " + naam + " staat niet in de uitvoermap " + platform::PadVoorMens(uitvoerDir) +
                            "; de pagina toont er geen foto.");
            continue;
        }
        // The lookup ignores case, this comparison does not: "foto1.jpg" in the script finds
        // "Foto1.jpg" on disk and gets this hint. The JPEG check below still follows.
        if (gevonden->second != naam) {
            hints.push_back(sectie + ": " + naam + " heet in de uitvoermap " + gevonden->second +
                            "; de pagina's verwijzen naar " + naam +
                            ", dat een webserver met hoofdlettergevoelige namen niet vindt.");
        }
        // Only the exact text "Error" counts as unreadable; a result such as "1024x768!" is a
        // valid size. The check reads headers and decodes no pixels.
        if (imaging::BepaalAfmetingen(uitvoerDir + naam) == "Error")
            hints.push_back(sectie + ": " + gevonden->second + " is geen leesbare JPEG.");
    }
}

}  // namespace

std::vector<std::string> Voorcontrole(const std::string& scriptPad) {
    std::vector<std::string> hints;
    common::RegelLijst s(script::ScriptCapaciteit);
    common::LeesBestand(scriptPad, s, false);
    // An unreadable script ends the check without hints, before any value is taken from the list.
    if (s.IsFout()) return hints;

    const app::PublicsRecord& p = app::Publics();
    const std::string sjabloon = script::LeesRunWaarde(s, script::sleutel::Sjabloon);
    const std::string setMap = p.SjabloonLocatie + sjabloon + "\\";
    const std::string uitvoer = script::LeesRunWaarde(s, script::sleutel::UitvoerDir);
    const std::string uitvoerDir = common::MetBackslash(uitvoer);
    const bool uitvoerBestaat = !uitvoer.empty() && platform::IsMap(uitvoerDir);
    if (!uitvoerBestaat)
        hints.push_back("De uitvoermap " + (uitvoer.empty() ? std::string("(leeg)") : platform::PadVoorMens(uitvoer)) +
                        " bestaat niet.");

    // The name is tested before the disk is asked. "." and ".." would lead to folders that exist
    // without being a set, and an empty name would lead to the root itself.
    const bool setBestaat = common::IsKaleNaam(sjabloon) && sjabloon != "." && sjabloon != ".." && !sjabloon.empty() &&
                            platform::IsMap(setMap);
    if (!setBestaat) {
        hints.push_back("Het sjabloon '" + sjabloon + "' bestaat niet onder " + platform::PadVoorMens(p.SjabloonLocatie) +
                        "; aanwezig: " + BestaandeSets(p.SjabloonLocatie) + ".");
    }

    // The photos are checked even when the set or the output folder is missing, so one call
    // reports as much as it can.
    ControleerFotos(hints, s, uitvoerDir, uitvoerBestaat);
    return hints;
}

}  // namespace velmora::generator
