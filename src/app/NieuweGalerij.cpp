// A new gallery from a folder of photos, without the wizard's windows.
#include "app/NieuweGalerij.h"

#include <limits>
#include <map>
#include <optional>
#include <set>

#include "app/Fotovoorbereiding.h"
#include "app/Publics.h"
#include "common/Functies.h"
#include "common/Kleur.h"
#include "imaging/Codec.h"
#include "imaging/Enginekeuze.h"
#include "imaging/Webformaat.h"
#include "imaging/Webkopie.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Namen.h"
#include "platform/Tekst.h"
#include "script/Script.h"
#include "script/ScriptCommandos.h"
#include "script/Scriptherkenning.h"

namespace velmora::app {

namespace {

// The refusal code and its subject are all that is filled in; gelukt stays false and melding
// empty. A caller with more to tell, such as the list of sets, adds it to the returned value.
NieuweGalerijResultaat Geweigerd(Weigering weigering, const std::string& betreft) {
    NieuweGalerijResultaat r;
    r.weigering = weigering;
    r.betreft = betreft;
    return r;
}

// Whether the folder holds a photo (thumbnails are none).
bool HeeftFotos(const std::string& map) {
    // A folder that cannot be listed counts as one without photos, so the listing error does not
    // reach the caller.
    try {
        for (const std::string& naam : platform::Lijst(common::MetBackslash(map) + "*.jpg"))
            if (IsFotoBestand(naam)) return true;
    } catch (const platform::VbFout&) {
    }
    return false;
}

// The photos of the folder, lower case, in name order; none when it cannot be listed.
std::vector<std::string> AlleFotonamen(const std::string& map) {
    try {
        // The limit is lifted here on purpose: the caller counts which photos fell outside the
        // maximum, which a capped list could not show.
        return LeesFotonamen(map, std::numeric_limits<int>::max());
    } catch (const platform::VbFout&) {
        return {};
    }
}

// The "*.jpg" files of the folder whose names are not all lower case, by their lower-case name.
std::map<std::string, std::string> NamenMetHoofdletters(const std::string& map) {
    std::map<std::string, std::string> namen;
    try {
        // "Foto1.jpg" is stored as "foto1.jpg" -> "Foto1.jpg"; a name already in lower case gets
        // no entry. emplace keeps the first spelling if two share a key.
        for (const std::string& naam : platform::Lijst(common::MetBackslash(map) + "*.jpg"))
            if (const std::string klein = platform::KleineLetters(naam); klein != naam) namen.emplace(klein, naam);
    } catch (const platform::VbFout&) {
    }
    return namen;
}

}  // namespace

std::vector<std::string> Sjabloonsets() {
    std::vector<std::string> sets;
    try {
        // A template root that cannot be listed gives an empty list, which MaakNieuweGalerij then
        // turns into a refusal.
        for (const std::string& naam : platform::Lijst(Publics().SjabloonLocatie + "*.*", platform::Soort::Mappen))
            if (naam != "." && naam != "..") sets.push_back(naam);
    } catch (const platform::VbFout&) {
    }
    return sets;
}

std::string StandaardSjabloonset(const std::vector<std::string>& sets) {
    // The comparison is case-sensitive: a folder named "modern" is not preferred and only wins by
    // being first.
    for (const auto& s : sets)
        if (s == "Modern") return s;
    return sets.empty() ? "" : sets.front();
}

NieuweKleuren KleurenVanNieuweGalerij() {
    const PublicsRecord& p = Publics();
    NieuweKleuren k;
    // Each field is passed as its own fallback, so a setting that is no colour text, such as the
    // "x" that stands for an absent one, leaves the built-in colour in place.
    k.tekstOpAchtergrond = common::HexNaarKleur(p.StdKleurTekstOpAchtergrond, k.tekstOpAchtergrond);
    k.achtergrond = common::HexNaarKleur(p.StdKleurAchtergrond, k.achtergrond);
    k.tekstInKader = common::HexNaarKleur(p.StdKleurTekstInKader, k.tekstInKader);
    k.kader = common::HexNaarKleur(p.StdKleurKader, k.kader);
    return k;
}

// There are two ways to fail. Until the checks are done a refusal is returned and nothing on disk
// has changed; after that every failure goes through mislukt, which hands back what was already
// done. The order of the phases matters: the old script is read before the photos are touched, the
// photo list is complete before captions are sought, and the script is written last.
NieuweGalerijResultaat MaakNieuweGalerij(const NieuweGalerijOpdracht& o,
                                         const std::function<void(const std::string&)>& melding) {
    const std::string invoer = common::ZonderBackslash(o.invoerMap);
    const std::string uitvoer = common::ZonderBackslash(o.uitvoerMap);
    const std::string uitvoerDir = common::MetBackslash(uitvoer);
    // Decides between the two photo branches below: copying into another folder, or renaming in
    // place.
    const bool zelfde = platform::GelijkZonderCase(invoer, uitvoer);
    std::string mapNaam = common::BepaalNaam(uitvoer);
    // Without a folder name the script would be called just ".vms"; the fallback gives
    // "velmora.vms", and "velmora" as the title of a new gallery.
    if (mapNaam.empty()) mapNaam = "velmora";
    const std::string scriptPad = uitvoerDir + mapNaam + ".vms";

    if (!platform::IsMap(invoer)) return Geweigerd(Weigering::InvoermapOntbreekt, invoer);
    const std::vector<std::string> sets = Sjabloonsets();
    std::string sjabloon = o.sjabloon;
    // This choice is provisional: when an existing script is continued, its own set may still
    // replace it further down. A set named in the order is final.
    if (sjabloon.empty()) {
        if (sets.empty()) return Geweigerd(Weigering::GeenSjabloon, Publics().SjabloonLocatie);
        sjabloon = StandaardSjabloonset(sets);
    } else {
        bool gevonden = false;
        for (const auto& s : sets) gevonden = gevonden || s == sjabloon;
        if (!gevonden) {
            NieuweGalerijResultaat r = Geweigerd(Weigering::SjabloonOntbreekt, sjabloon);
            r.sjabloonsets = sets;
            return r;
        }
    }
    // In the same-folder case photos in the output folder are expected, as they are the input, so
    // there only an existing script stands in the way.
    if (!o.overschrijf) {
        if (!zelfde && platform::IsMap(uitvoer) && HeeftFotos(uitvoer))
            return Geweigerd(Weigering::UitvoermapHeeftFotos, uitvoer);
        if (platform::Bestaat(scriptPad)) return Geweigerd(Weigering::ScriptBestaat, scriptPad);
    }

    NieuweGalerijResultaat r;
    const auto stap = [&](const std::string& tekst) {
        r.stappen.push_back(tekst);
        // An empty std::function throws when called, and the header's default argument is an empty
        // one, hence the test.
        if (melding) melding(tekst);
    };
    // Returns a copy of r as it stands at that moment, so the steps, backup and renames recorded
    // so far reach the caller along with the error text.
    const auto mislukt = [&](const std::string& tekst) {
        r.melding = tekst;
        return r;
    };

    // An existing script (only with overschrijf) is the gallery to go on from: read and copied to
    // its backup before anything changes.
    std::optional<script::GalerijScript> bestaand;
    if (platform::Bestaat(scriptPad)) {
        common::RegelLijst tekst(script::ScriptCapaciteit);
        std::string fout;
        if (!script::LaadScriptBestand(scriptPad, tekst, fout))
            return mislukt("Fout bij openen " + platform::PadVoorMens(scriptPad) + ": " + fout);
        // A file that is not a Velmora script leaves bestaand empty: it still goes through the
        // backup below, but the gallery is then built as a new one.
        if (script::IsVelmoraScript(tekst)) bestaand = script::LeesScriptTekst(tekst, Publics().StartStation);
        if (script::MaakBackup(scriptPad)) {
            r.backup = script::BackupPad(scriptPad);
            stap("Het bestaande script is bewaard als " + r.backup + ".");
        }
        // Applies only when the order names no set. If the script uses "Klassiek" and only
        // "Modern" exists, sjabloon stays "Modern" and vervangenSjabloon becomes "Klassiek", so
        // that the front end can mention the change.
        if (bestaand && o.sjabloon.empty() && !bestaand->Sjabloon.empty()) {
            bool gevonden = false;
            for (const auto& set : sets) gevonden = gevonden || set == bestaand->Sjabloon;
            if (gevonden) {
                sjabloon = bestaand->Sjabloon;
            } else {
                r.vervangenSjabloon = bestaand->Sjabloon;
            }
        }
    }

    try {
        if (!platform::IsMap(uitvoer)) platform::MaakMap(uitvoer);
    } catch (const platform::VbFout& e) {
        return mislukt("De uitvoermap " + platform::PadVoorMens(uitvoer) + " kan niet worden gemaakt (" +
                       e.Beschrijving() + ").");
    }

    std::vector<std::string> namen;
    const int maximum = Publics().MaximumAantal;
    if (!zelfde) {
        // The photos of the input folder in name order, at most the maximum, copied web-sized.
        std::vector<std::string> bronnen;
        try {
            for (const auto& naam : platform::Lijst(common::MetBackslash(invoer) + "*.jpg")) {
                // Only accepted photos are counted, so thumbnails in the listing do not use up
                // places under the maximum.
                if (static_cast<int>(bronnen.size()) >= maximum) break;
                if (IsFotoBestand(naam)) bronnen.push_back(naam);
            }
        } catch (const platform::VbFout& e) {
            return mislukt(KopieerFoutTekst({e.Nummer(), e.Beschrijving()}));
        }
        std::vector<imaging::WebTaak> taken;
        // Targets get lower-case names because namen, the script entries and the duplicate check
        // further down all work with that form.
        for (const auto& naam : bronnen)
            taken.push_back({common::MetBackslash(invoer) + naam, uitvoerDir + platform::KleineLetters(naam)});
        const imaging::WebResultaat w = imaging::MaakWebkopieen(taken, o.verklein);
        if (w.fout) return mislukt(KopieerFoutTekst({w.fout->nummer, w.fout->beschrijving}));
        for (const auto& naam : bronnen) namen.push_back(platform::KleineLetters(naam));
        stap(std::to_string(w.gedaan) + " foto('s) gekopieerd naar " + uitvoer + ".");
        // taken, namen and w.uitkomsten are matched by index, so all three must keep the order of
        // bronnen. An unreadable photo is only reported; it stays in namen and still joins the
        // gallery.
        for (std::size_t i = 0; i < taken.size(); ++i)
            if (w.uitkomsten[i] == imaging::WebUitkomst::Onleesbaar && o.verklein > 0)
                stap(namen[i] + " is geen leesbare JPEG en is niet verkleind.");
        // Said only when a photo was scaled down: a gallery of photos that all fit reads as before.
        if (const int verkleind = w.Aantal(imaging::WebUitkomst::Verkleind); verkleind > 0)
            stap(std::to_string(verkleind) + " foto('s) verkleind tot hoogstens " + std::to_string(o.verklein) + " x " +
                 std::to_string(o.verklein) + " pixels.");
    } else {
        // Must be read before the renaming, after which the old spellings can no longer be found
        // on disk.
        const std::map<std::string, std::string> oud = NamenMetHoofdletters(uitvoer);
        // The photos already are where the gallery is: they are only renamed, never scaled over
        // the originals.
        r.alleenHernoemd = o.verklein > 0;
        const HernoemResultaat h = HernoemFotosInMap(uitvoer, HernoemInTweeStappen(imaging::VensterWindowsVersie()));
        // Runs before the check on h.fout, so that after a failure halfway the renames listed in
        // h.namen are still reported. A name without an entry in oud was already lower case and is
        // paired with itself.
        for (const auto& nieuw : h.namen) {
            const auto was = oud.find(nieuw);
            r.hernoemd.emplace_back(was != oud.end() ? was->second : nieuw, nieuw);
        }
        if (h.fout) return mislukt(HernoemFoutTekst(*h.fout));
        try {
            // Read again after the renaming, now limited to the maximum.
            namen = LeesFotonamen(uitvoer, maximum);
        } catch (const platform::VbFout& e) {
            return mislukt("De foto's van " + platform::PadVoorMens(uitvoer) + " kunnen niet worden gelezen (" +
                           e.Beschrijving() + ").");
        }
    }

    // The photos of the existing script still in the output folder, in its order with its
    // captions; then the others in name order, up to the maximum.
    std::vector<script::ScriptFoto> fotos;
    if (bestaand) {
        // The maximum is not applied to these photos: a script that already holds more keeps them
        // all, and the loop below then adds none.
        script::GevondenFotos g = script::ZoekScriptFotos(bestaand->Fotos, uitvoer);
        fotos = std::move(g.fotos);
        r.inScript = g.inScript;
        r.gevonden = static_cast<int>(fotos.size());
    }
    std::set<std::string> opgenomen;
    for (const auto& f : fotos) opgenomen.insert(platform::KleineLetters(f.Naam));
    for (const auto& naam : namen) {
        // With a maximum of 100 and 98 photos from the script, two of five new ones are added. The
        // test comes before the insert, so photos that no longer fit stay out of opgenomen and are
        // counted as weggelaten below.
        if (static_cast<int>(fotos.size()) >= maximum) break;
        // insert reports false for a name already present, which keeps a photo of the existing
        // script from appearing twice.
        if (opgenomen.insert(naam).second) fotos.push_back({naam, ""});
    }
    // For a new gallery with 150 input photos and a maximum of 100 this gives 50.
    for (const auto& naam : AlleFotonamen(invoer))
        if (opgenomen.count(naam) == 0) ++r.weggelaten;
    for (const auto& naam : platform::OngeldigeNamen(invoer, ".jpg"))
        r.overgeslagen.push_back(platform::MeldingOngeldigeNaam(invoer, naam));

    // Tested only now because photos of an existing script can fill the gallery even when the
    // input folder has none.
    if (fotos.empty()) return mislukt("In " + platform::PadVoorMens(invoer) + " staan geen foto's (*.jpg).");

    script::GalerijScript s;
    if (bestaand) {
        s = *bestaand;
        s.OudFormaat = s.BijschriftenInScript = false;
    } else {
        s.Titel = mapNaam;
        s.Thumbnails = true;
        s.AantalFotosPerPagina = "1";
        const NieuweKleuren kleuren = KleurenVanNieuweGalerij();
        s.KleurTekstOpAchtergrond = kleuren.tekstOpAchtergrond;
        s.KleurAchtergrond = kleuren.achtergrond;
        s.KleurTekstInKader = kleuren.tekstInKader;
        s.KleurKader = kleuren.kader;
    }
    // The folders always come from the order, also over those of an existing script; title and
    // photos per page replace the script's values only when given.
    s.InvoerDir = invoer;
    s.UitvoerDir = uitvoer;
    if (!o.titel.empty()) s.Titel = o.titel;
    s.Sjabloon = sjabloon;
    if (!o.fotosPerPagina.empty()) s.AantalFotosPerPagina = o.fotosPerPagina;
    int metBijschrift = 0;
    for (auto& foto : fotos) {
        // Captions kept from the script are skipped and not counted, so metBijschrift covers only
        // texts read from the photos in this run.
        if (!o.bijschriftenUitFoto || !foto.Bijschrift.empty()) continue;
        try {
            // The original carries the photo's own texts (a scaled copy keeps them as well); a
            // photo of the gallery that is not in the input folder has its own.
            const std::string origineel = common::MetBackslash(invoer) + foto.Naam;
            const std::string bron = !zelfde && platform::IsBestand(origineel) ? origineel : uitvoerDir + foto.Naam;
            // A photo that cannot be read keeps an empty caption and does not stop the run.
            foto.Bijschrift = imaging::BijschriftUitFoto(platform::LeesAlles(bron));
        } catch (const platform::VbFout&) {
        }
        if (!foto.Bijschrift.empty()) ++metBijschrift;
    }
    // fotos is moved from here, so anything that needs the list must come before this line.
    s.Fotos = std::move(fotos);
    if (o.bijschriftenUitFoto)
        stap(std::to_string(metBijschrift) + " bijschrift(en) uit de foto's gelezen.");

    std::string fout;
    if (!script::BewaarScript(scriptPad, s, fout))
        return mislukt("Fout bij opslaan " + platform::PadVoorMens(scriptPad) + ": " + fout);
    stap("Script " + scriptPad + " geschreven.");
    // Set only after the script has been written, so gelukt implies that scriptPad names a saved
    // script.
    r.gelukt = true;
    r.scriptPad = scriptPad;
    return r;
}

}  // namespace velmora::app
