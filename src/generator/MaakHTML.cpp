// The generation run: reads the saved script from disk, checks the template set and writes the
// gallery in order (title page, thumbnails, overview, stylesheet, photo pages, assets), logging
// every step and stopping the producing steps at the first failure.
#include "generator/MaakHTML.h"

#include <algorithm>
#include <vector>

#include "app/Publics.h"
#include "common/Functies.h"
#include "common/Log.h"
#include "common/RegelLijst.h"
#include "common/Voortgang.h"
#include "generator/Fotopaginas.h"
#include "generator/Navigatie.h"
#include "generator/Opmaakbestand.h"
#include "generator/Overzichtspagina.h"
#include "generator/Pagina.h"
#include "generator/Sjabloon.h"
#include "generator/SjabloonBestanden.h"
#include "generator/Terugzetpunt.h"
#include "generator/Titelpagina.h"
#include "imaging/Thumbnails.h"
#include "platform/Bestanden.h"
#include "script/Script.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"
#include "velmora/versie.h"

namespace velmora::generator {

namespace {

constexpr int MaxFotos = 512;  // capacity of the photo and caption lists

// Everything the run reads from the script, with the generator's own defaults: what the pages are
// written from, and what only the run itself needs (the set, the photo count, the photo rules).
struct RunWaarden {
    GalerijInstellingen g;
    std::string sjabloon, aantalFotos, positieBijschriften, fotosZonderBijschrift;
};

// The paths of the chosen template set.
struct SjabloonPaden {
    std::string map, ini, titel, overzicht, opmaak, foto;
};

void LeesWaarden(const common::RegelLijst& s, RunWaarden& w) {
    namespace k = script::sleutel;
    const auto lees = [&s](const script::ScriptSleutel& sleutel) { return script::LeesRunWaarde(s, sleutel); };
    GalerijInstellingen& g = w.g;
    g.uitvoerDir = common::MetBackslash(lees(k::UitvoerDir));
    g.titel = lees(k::Titel);
    g.subtitel = lees(k::Subtitel);
    g.datum = lees(k::Datum);
    g.beschrijving = lees(k::Beschrijving);
    g.thumbnails = lees(k::Thumbnails);
    w.aantalFotos = lees(k::AantalFotos);
    w.sjabloon = lees(k::Sjabloon);
    g.fotosPerPagina = lees(k::AantalFotosPerPagina);
    g.presentatie = lees(k::Presentatie);
    g.positieFotos = lees(k::PositieFotos);
    w.positieBijschriften = lees(k::PositieBijschriften);
    w.fotosZonderBijschrift = lees(k::FotosZonderBijschrift);
    g.letterTypeTitels = lees(k::LetterTypeTitels);
    g.letterTypeBijschriften = lees(k::LetterTypeBijschriften);
    g.letterGrootteBijschriften = lees(k::LetterGrootteBijschriften);
    g.letterStijlBijschriften = lees(k::LetterStijlBijschriften);
    g.kleuren.TekstOpAchtergrond = KleurNaarHTML(lees(k::KleurTekstOpAchtergrond));
    g.kleuren.Achtergrond = KleurNaarHTML(lees(k::KleurAchtergrond));
    g.kleuren.TekstInKader = KleurNaarHTML(lees(k::KleurTekstInKader));
    g.kleuren.Kader = KleurNaarHTML(lees(k::KleurKader));
}

// The photos and captions, numbered from 1; both lists hold MaxFotos entries, empty beyond the count.
void LeesFotos(const common::RegelLijst& s, RunWaarden& w) {
    GalerijInstellingen& g = w.g;
    g.fotos.assign(MaxFotos + 1, "");
    g.bijschriften.assign(MaxFotos + 1, "");
    // A section needs a line of its own, so no photo section lies beyond the script's capacity; an
    // absurd count therefore cannot keep the run busy.
    const long long n = std::min<long long>(common::Val(w.aantalFotos), script::ScriptCapaciteit);
    for (long long i = 1; i <= n && g.aantal < MaxFotos; ++i) {
        script::ScriptFoto foto = script::LeesFotoSectie(s, i);
        if (!script::IsFotoNaam(foto.Naam)) continue;
        if (foto.Bijschrift.empty() && w.fotosZonderBijschrift != "0") continue;
        ++g.aantal;
        g.fotos[static_cast<std::size_t>(g.aantal)] = std::move(foto.Naam);
        g.bijschriften[static_cast<std::size_t>(g.aantal)] = std::move(foto.Bijschrift);
    }
}

SjabloonPaden BepaalSjablonen(const RunWaarden& w) {
    const app::PublicsRecord& p = app::Publics();
    SjabloonPaden s;
    s.map = p.SjabloonLocatie + w.sjabloon + "\\";
    s.ini = s.map + "sjabloon.ini";
    s.titel = s.map + "vmtitel" + p.SjabloonType;
    s.overzicht = s.map + "vmovz" + p.SjabloonType;
    s.opmaak = s.map + "vm.css";
    const long long k = std::clamp<long long>(common::Val(w.positieBijschriften), -1000, 1000) + 1;
    s.foto = s.map + HaalVeld(static_cast<int>(k), ";", "vmfoto1;vmfoto2;vmfoto3") + p.SjabloonType;
    if (common::Val(w.g.fotosPerPagina) > 1)
        s.foto = common::Vervang(s.foto, p.SjabloonType, "m" + p.SjabloonType);
    else if (w.g.presentatie == "1")
        s.foto = common::Vervang(s.foto, p.SjabloonType, "a" + p.SjabloonType);
    return s;
}

// A gallery is UTF-8 when its script is (its pages, style sheet, log and vm_tn.txt carry no mark).
common::Bestandscodering GalerijCodering(common::Bestandscodering script) {
    return script.codering == common::Codering::Utf8 ? common::Utf8ZonderBom : common::Windows1252;
}

// The encoding of a script file before the log is opened, so the log follows it from its first line.
common::Bestandscodering ScriptCodering(const std::string& scriptPad) {
    try {
        return common::HerkenCodering(platform::LeesAlles(scriptPad), common::Leesregel::Tekst);
    } catch (const platform::VbFout&) {
        return common::Windows1252;
    }
}

// A template set is a folder directly under the template root: a name from the script that holds a
// separator, a drive colon or "..", and so would lead elsewhere, names no set.
bool IsSjabloonNaam(const std::string& naam) {
    return common::IsKaleNaam(naam) && naam != "." && naam != "..";
}

void ControleerSjabloon(const std::string& pad, const std::string& voor, bool geldig, bool& fout) {
    if (geldig && platform::IsBestand(pad)) return;
    common::SchrijfLog("Sjabloon " + pad + " voor " + voor + " niet gevonden.");
    fout = true;
}

// The producing steps, each only while nothing has failed; a stop asked for ends the run before
// the next step (and inside the thumbnails and photo pages before the next photo or page).
void Maak(const SjabloonPaden& s, const GalerijInstellingen& g, bool& fout, const common::RunToezicht& toezicht,
          Terugzetpunt& terugzet, int& onleesbaar) {
    const bool metOverzicht = g.thumbnails == "1";

    toezicht.ControleerStop();
    if (!fout) MaakTitelpagina(s.titel, g, fout);

    if (metOverzicht && !fout) {
        toezicht.ControleerStop();
        imaging::MaakThumbnails(g.uitvoerDir, g.aantal, g.fotos, fout, toezicht, &onleesbaar, g.codering);
        if (fout) return;
        toezicht.ControleerStop();
        MaakOverzichtspagina(s.overzicht, g, fout);
    }

    toezicht.ControleerStop();
    if (!fout) MaakOpmaakbestand(s.opmaak, g, fout);

    toezicht.ControleerStop();
    if (!fout) MaakFotopaginas(s.foto, g, fout, toezicht);

    toezicht.ControleerStop();
    if (!fout) {
        KopieerAfbeeldingen(s.map, g.uitvoerDir, &terugzet);
        KopieerScripts(s.map, g.uitvoerDir, &terugzet);
        KopieerStylesheets(s.map, g.uitvoerDir, &terugzet);
    }
}

void Genereer(const std::string& scriptPad, const NavigatieLinksRecord& navigatie, const common::RunToezicht& toezicht,
              bool& fout, int& onleesbaar) {
    common::SchrijfLog("Inlezen script " + scriptPad + "...");
    common::RegelLijst tekst(script::ScriptCapaciteit);
    common::LeesBestand(scriptPad, tekst, false);
    if (tekst.IsFout()) {
        common::SchrijfLog("Fout bij inlezen script: " + tekst[0]);
        fout = true;
    } else {
        common::SchrijfLog("Script " + scriptPad + " ingelezen.");
    }

    RunWaarden w;
    w.g.codering = GalerijCodering(tekst.Codering());
    LeesWaarden(tekst, w);
    LeesFotos(tekst, w);
    common::SchrijfLog("Variabelen uit script ingelezen.");

    const SjabloonPaden s = BepaalSjablonen(w);
    const bool metOverzicht = w.g.thumbnails == "1";
    const bool geldig = IsSjabloonNaam(w.sjabloon);
    ControleerSjabloon(s.titel, "titelpagina", geldig, fout);
    if (metOverzicht) ControleerSjabloon(s.overzicht, "overzichtspagina", geldig, fout);
    ControleerSjabloon(s.opmaak, "opmaak", geldig, fout);
    ControleerSjabloon(s.foto, "fotopagina's", geldig, fout);

    w.g.navigatie = navigatie;
    if (!fout) LeesNavigatieLinks(s.ini, w.g.navigatie);

    // The previous pages are set aside rather than deleted (step 10), and so is every file the
    // run replaces: a run that fails or is stopped puts the previous gallery back whole.
    Terugzetpunt terugzet;
    const bool zetten = !fout;
    try {
        if (zetten) terugzet.Zet(w.g.uitvoerDir, app::Publics().SjabloonType);
        Maak(s, w.g, fout, toezicht, terugzet, onleesbaar);
    } catch (const platform::VbFout& e) {
        LogFout(e, fout);
    } catch (...) {
        if (zetten) terugzet.ZetTerug();
        throw;
    }
    if (!zetten) return;
    if (fout) terugzet.ZetTerug();
    else terugzet.Bevestig();
}

}  // namespace

std::string OnleesbaarMelding(int onleesbaar) {
    return "Let op: " + std::to_string(onleesbaar) + " foto('s) konden niet worden gelezen; zie het logbestand.";
}

void MaakWebpaginas(const std::string& scriptPad, bool& fout) {
    fout = VoerGeneratieUit(scriptPad, StandaardLinks(), common::RunToezicht()).fout;
}

RunResultaat VoerGeneratieUit(const std::string& scriptPad, const NavigatieLinksRecord& navigatie,
                              const common::RunToezicht& toezicht) {
    RunResultaat resultaat;
    bool fout = false;
    common::ZetLogCodering(GalerijCodering(ScriptCodering(scriptPad)));
    common::SchrijfLog("open:" + script::LogPad(scriptPad));
    common::SchrijfLog("Aangemaakt met: " + app::Publics().VersieTekst + " (" + std::to_string(VersieRevisie) + ")");
    try {
        Genereer(scriptPad, navigatie, toezicht, fout, resultaat.onleesbaar);
    } catch (const common::RunGestopt&) {
        // Stopped by the user: the steps were left where they stood and the old pages went back.
        common::SchrijfLog("Het aanmaken is afgebroken door de gebruiker.");
        fout = true;
        resultaat.afgebroken = true;
    } catch (const platform::VbFout& e) {
        // Errors the steps do not report themselves still end the run as a failure.
        LogFout(e, fout);
    } catch (const std::bad_alloc&) {
        LogFout(platform::VbFout(platform::FoutOnvoldoendeGeheugen), fout);
    }
    common::SchrijfLog(fout ? "Abnormaal einde." : "Normaal einde.");
    common::SchrijfLog("close");
    resultaat.fout = fout;
    return resultaat;
}

RunPlan LeesRunPlan(const std::string& scriptPad) {
    RunPlan plan;
    common::RegelLijst tekst(script::ScriptCapaciteit);
    common::LeesBestand(scriptPad, tekst, false);
    if (tekst.IsFout()) plan.leesfout = tekst[0];
    RunWaarden w;
    LeesWaarden(tekst, w);
    LeesFotos(tekst, w);
    const SjabloonPaden s = BepaalSjablonen(w);
    plan.galerij = std::move(w.g);
    plan.sjabloon = w.sjabloon;
    plan.geldigSjabloon = IsSjabloonNaam(w.sjabloon);
    plan.sjabloonMap = s.map;
    plan.fotoSjabloon = s.foto;
    return plan;
}

}  // namespace velmora::generator
