// velmora-genereer: the generation run on one gallery script, without windows.
//
// Every log line is echoed to standard output (UTF-8) as it is written; message boxes of the image
// engines go to standard error, and so do the hints about what the run would skip or break.
// "--nieuw" first makes a new gallery of a folder of photos; "--publiceer DOEL" publishes a made
// gallery instead of running it. Exit status: 0 success, 1 the run (or preparing the photos, or
// publishing) failed, 2 usage error or refused.
#include <algorithm>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "app/Fotovoorbereiding.h"
#include "app/Mappen.h"
#include "app/NieuweGalerij.h"
#include "app/Publics.h"
#include "cli/Argumenten.h"
#include "common/Functies.h"
#include "common/Log.h"
#include "common/RegelLijst.h"
#include "generator/MaakHTML.h"
#include "generator/Voorcontrole.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/Tekst.h"
#include "publiceren/Publiceren.h"
#include "script/Script.h"
#include "script/Scriptherkenning.h"

namespace {

using namespace velmora;

// Turns the command line into one gallery run and its outcome into an exit status. All arguments
// are checked before a folder is looked at; then main sets the program folder, reads the
// installation, takes the script given or lets MaakNieuweGalerij make one, and hands it to
// MaakWebpaginas. Text from the program is Windows-1252 and the terminal gets UTF-8, so titles and
// template names are converted on the way in and messages on the way out. The log follower and the
// message handler are set just before the run and taken off after it.
constexpr int Gelukt = 0, Mislukt = 1, VerkeerdGebruik = 2;

// Expects UTF-8. Text that comes from the program, such as r.melding, goes through VoorTerminal
// first; arguments are printed as they were typed.
void Fout(const std::string& tekst) { std::fprintf(stderr, "velmora-genereer: %s\n", tekst.c_str()); }

// A message text for the terminal: line breaks as "\n".
std::string VoorTerminal(const std::string& t) {
    std::string uit;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
        uit += t[i];
    }
    return uit;
}

// A path as a person reads it in a message (the native path of this computer).
std::string Mens(const std::string& pad) { return platform::PadVoorMens(pad); }

// A refused new gallery in words, naming the option that would allow it.
std::string Weigeringstekst(const app::NieuweGalerijResultaat& r) {
    const std::string b = r.weigering == app::Weigering::SjabloonOntbreekt ? r.betreft : Mens(r.betreft);
    switch (r.weigering) {
        case app::Weigering::InvoermapOntbreekt: return "De invoermap " + b + " bestaat niet.";
        case app::Weigering::GeenSjabloon: return "Onder " + b + " staat geen sjabloon.";
        case app::Weigering::SjabloonOntbreekt: {
            std::string sets;
            for (const auto& set : r.sjabloonsets) sets += (sets.empty() ? "" : ", ") + set;
            return "Het sjabloon '" + b + "' bestaat niet onder " + Mens(app::Publics().SjabloonLocatie) + "; aanwezig: " +
                   (sets.empty() ? "geen" : sets) + ".";
        }
        case app::Weigering::UitvoermapHeeftFotos:
            return "De uitvoermap " + b + " bevat al foto's; met --overschrijf worden ze vervangen.";
        case app::Weigering::ScriptBestaat:
            return "Het script " + b + " bestaat al; met --overschrijf gaat de galerij ervan verder (bijschriften, "
                   "volgorde en instellingen blijven).";
        case app::Weigering::Geen: break;
    }
    return r.melding;
}

// What the new gallery did to the user's files or left out, for standard error: the photos
// renamed in place (a count line, then each rename) and not scaled down, the existing script's
// photos that are gone (as opening the script words it), the photos above the maximum, a template
// set that is gone.
std::vector<std::string> Opmerkingen(const app::NieuweGalerijResultaat& r) {
    std::vector<std::string> regels;
    if (!r.hernoemd.empty()) {
        const std::string melding = app::HernoemMeldingTekst(static_cast<int>(r.hernoemd.size()));
        regels.push_back(melding.substr(0, melding.find('\r')));
        for (const auto& [oud, nieuw] : r.hernoemd) regels.push_back("  " + oud + " -> " + nieuw);
    }
    if (r.alleenHernoemd)
        regels.push_back("Invoermap en uitvoermap zijn dezelfde: de foto's zijn alleen hernoemd, niet verkleind "
                         "(de originelen blijven zoals ze zijn).");
    if (r.inScript > r.gevonden)
        regels.push_back("Van de " + std::to_string(r.inScript) + " foto's in het script zijn nog slechts " +
                         std::to_string(r.gevonden) + " fotobestanden aanwezig in de uitvoerdirectory; de ontbrekende "
                         "foto's zijn verwijderd uit de velmora.");
    if (r.weggelaten > 0) {
        // The folder chooser's warning, with the count.
        const std::string melding = app::MeldingMaximum(app::Publics().MaximumAantal);
        std::string regel = melding.substr(0, melding.find('\r'));
        if (!regel.empty() && regel.back() == '.') regel.pop_back();
        regels.push_back(regel + "; " + std::to_string(r.weggelaten) +
                         (r.weggelaten == 1 ? " foto is" : " foto's zijn") + " niet opgenomen.");
    }
    regels.insert(regels.end(), r.overgeslagen.begin(), r.overgeslagen.end());
    if (!r.vervangenSjabloon.empty())
        regels.push_back("Het gebruikte sjabloon '" + r.vervangenSjabloon + "' is niet (meer) aanwezig onder directory " +
                         Mens(common::ZonderBackslash(app::Publics().SjabloonLocatie)) + ". Het eerste sjabloon zal worden gebruikt.");
    return regels;
}

// --programmamap when given (it must exist), then the installation settings of the program folder.
bool LeesProgrammaMap(const std::string& alsGetypt) {
    if (!alsGetypt.empty()) {
        const std::string map = platform::PadVanOpdrachtregel(alsGetypt);
        if (!platform::IsMap(map)) {
            Fout("programmamap " + VoorTerminal(Mens(map)) + " niet gevonden.");
            return false;
        }
        platform::ZetProgrammaMap(map);
    }
    app::LeesInstallatie(platform::ProgrammaMap());
    return true;
}

// The script to run, or the exit status that ends the command before a run.
struct TeDraaien {
    std::string script;
    int code = Gelukt;
};

TeDraaien NieuweGalerij(const cli::Argumenten& a) {
    app::NieuweGalerijOpdracht opdracht = a.nieuw;
    opdracht.invoerMap = platform::PadVanOpdrachtregel(a.invoerMap);
    opdracht.uitvoerMap = platform::PadVanOpdrachtregel(a.uitvoerMap);
    const app::NieuweGalerijResultaat r = app::MaakNieuweGalerij(opdracht, [](const std::string& stap) {
        const std::string utf8 = VoorTerminal(stap);
        std::fprintf(stdout, "%s\n", utf8.c_str());
        std::fflush(stdout);
    });
    for (const std::string& tekst : Opmerkingen(r)) Fout(VoorTerminal(tekst));
    if (r.gelukt) return {r.scriptPad};
    Fout(VoorTerminal(Weigeringstekst(r)));
    return {"", r.weigering != app::Weigering::Geen ? VerkeerdGebruik : Mislukt};
}

TeDraaien BestaandScript(const cli::Argumenten& a) {
    const std::string script = platform::PadVanOpdrachtregel(a.script);
    if (!platform::IsBestand(script)) {
        Fout("script " + VoorTerminal(Mens(script)) + " niet gevonden.");
        return {"", VerkeerdGebruik};
    }
    // A file that is no script is refused before the run writes its log beside it. One that
    // cannot be read goes to the run, whose log names the failure.
    common::RegelLijst tekst(script::ScriptCapaciteit);
    std::string leesfout;
    if (script::LaadScriptBestand(script, tekst, leesfout) && !script::IsVelmoraScript(tekst)) {
        Fout("Bestand '" + VoorTerminal(Mens(script)) + "' is geen Velmora-script.");
        return {"", VerkeerdGebruik};
    }
    return {script};
}

// The generation run on the script: the hints first, then the log echoed to stdout and the
// message boxes to stderr.
int DraaiScript(const std::string& script) {
    common::ZetLogVolger([](const std::string& regel) {
        std::fwrite(regel.data(), 1, regel.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    platform::ZetMeldingHandler([](const platform::Melding& m) {
        std::fprintf(stderr, "%s: %s\n", VoorTerminal(m.titel).c_str(), VoorTerminal(m.tekst).c_str());
        std::fflush(stderr);
        return m.knoppen == platform::Knoppen::JaNee ? platform::Antwoord::Ja : platform::Antwoord::OK;
    });

    // What the run would skip or break without a word is said first; the run goes as it always does.
    for (const std::string& hint : generator::Voorcontrole(script))
        std::fprintf(stderr, "velmora-genereer: let op: %s\n", VoorTerminal(hint).c_str());
    std::fflush(stderr);

    const generator::RunResultaat r = generator::VoerGeneratieUit(script, generator::StandaardLinks(), common::RunToezicht());
    const bool fout = r.fout;
    // Photos that could not be read do not fail the run, but are said.
    if (r.onleesbaar > 0) {
        std::fprintf(stderr, "%s\n", VoorTerminal(generator::OnleesbaarMelding(r.onleesbaar)).c_str());
        std::fflush(stderr);
    }

    common::ZetLogVolger({});
    platform::ZetMeldingHandler({});
    return fout ? Mislukt : Gelukt;
}

// The made gallery of the script to the target: each file as it is handled on standard output,
// the outcome on standard output (success) or standard error.
int Publiceer(const cli::Argumenten& a) {
    const std::string script = platform::PadVanOpdrachtregel(a.script);
    if (!platform::IsBestand(script)) {
        Fout("script " + VoorTerminal(Mens(script)) + " niet gevonden.");
        return VerkeerdGebruik;
    }
    publiceren::Toezicht toezicht;
    toezicht.voortgang = [](int gedaan, int totaal, const std::string& naam) {
        if (naam.empty()) return;
        std::fprintf(stdout, "[%d/%d] %s\n", gedaan, totaal, VoorTerminal(naam).c_str());
        std::fflush(stdout);
    };
    const publiceren::Resultaat r = publiceren::Publiceer(script, a.doel, toezicht);
    if (!r.gelukt) {
        Fout(VoorTerminal(r.melding));
        return r.geweigerd ? VerkeerdGebruik : Mislukt;
    }
    std::fprintf(stdout, "%s\n", VoorTerminal(r.melding).c_str());
    return Gelukt;
}

int VoerUit(const cli::Argumenten& a) {
    switch (a.opdracht) {
        case cli::Opdracht::Hulp: std::fputs(cli::Hulptekst, stdout); return Gelukt;
        case cli::Opdracht::Versie: std::printf("%s\n", cli::Versietekst().c_str()); return Gelukt;
        case cli::Opdracht::Script: case cli::Opdracht::Nieuw: case cli::Opdracht::Publiceer: break;
    }
    if (!LeesProgrammaMap(a.programmaMap)) return VerkeerdGebruik;
    if (a.opdracht == cli::Opdracht::Publiceer) return Publiceer(a);
    const TeDraaien t = a.opdracht == cli::Opdracht::Nieuw ? NieuweGalerij(a) : BestaandScript(a);
    return t.code != Gelukt ? t.code : DraaiScript(t.script);
}

}  // namespace

int main(int argc, char** argv) {
    const auto gelezen = cli::LeesArgumenten(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (const auto* fout = std::get_if<cli::Gebruiksfout>(&gelezen)) {
        Fout(fout->melding);
        std::fputs(cli::Gebruik().c_str(), stderr);
        return VerkeerdGebruik;
    }
    return VoerUit(std::get<cli::Argumenten>(gelezen));
}

