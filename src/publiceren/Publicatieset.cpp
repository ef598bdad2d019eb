// The publish set, from the run's plan of the script: the pages and the stylesheet it writes, the
// photos of its photo list, their thumbnails when the gallery has an overview, the link icon and
// the template set's files it copies.
#include "publiceren/Publicatieset.h"

#include <set>

#include "app/Publics.h"
#include "generator/Fotopaginas.h"
#include "generator/Galerijnamen.h"
#include "generator/MaakHTML.h"
#include "generator/SjabloonBestanden.h"
#include "imaging/Thumbnails.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"

namespace velmora::publiceren {

namespace {

class Verzameling {
public:
    explicit Verzameling(Publicatieset& set) : set_(set) {}
    // Adds the name once (names on disk are case-insensitive).
    void Voeg(const std::string& naam) {
        if (gezien_.insert(platform::KleineLetters(naam)).second) set_.namen.push_back(naam);
    }

private:
    Publicatieset& set_;
    std::set<std::string> gezien_;
};

}  // namespace

Publicatieset BepaalPublicatieset(const std::string& scriptPad) {
    Publicatieset set;
    const std::string mens = platform::PadVoorMens(scriptPad);
    if (!platform::IsBestand(scriptPad)) {
        set.melding = "Het script " + mens + " bestaat niet.";
        return set;
    }
    const generator::RunPlan plan = generator::LeesRunPlan(scriptPad);
    if (!plan.leesfout.empty()) {
        set.melding = "Het script " + mens + " kan niet worden gelezen (" + plan.leesfout + ").";
        return set;
    }
    const generator::GalerijInstellingen& g = plan.galerij;
    set.map = g.uitvoerDir;
    if (g.uitvoerDir.empty() || !platform::IsMap(g.uitvoerDir)) {
        set.melding = "De uitvoermap van het script " + mens + " bestaat niet; maak de galerij eerst aan.";
        return set;
    }
    if (!plan.geldigSjabloon || !platform::IsMap(plan.sjabloonMap)) {
        set.melding = "Het sjabloon '" + plan.sjabloon + "' van het script " + mens + " is niet gevonden.";
        return set;
    }

    const std::string& type = app::Publics().SjabloonType;
    const bool metOverzicht = g.thumbnails == "1";
    Verzameling namen(set);

    // The pages and the stylesheet: every one must be there, or the gallery has not been made.
    std::vector<std::string> paginas{generator::TitelpaginaNaam(type)};
    if (metOverzicht) paginas.push_back(generator::OverzichtspaginaNaam(type));
    paginas.push_back(generator::OpmaakbestandNaam);
    const long aantalPaginas = generator::AantalFotopaginas(plan.fotoSjabloon, g);
    for (long p = 1; p <= aantalPaginas; ++p) paginas.push_back(generator::FotopaginaNaam(p, type));
    for (const std::string& pagina : paginas) {
        if (platform::IsBestand(g.uitvoerDir + pagina)) {
            namen.Voeg(pagina);
            continue;
        }
        set.namen.clear();
        set.melding = "De galerij is nog niet (helemaal) aangemaakt: " + platform::PadVoorMens(g.uitvoerDir + pagina) +
                      " ontbreekt. Maak de galerij eerst aan met Voltooien.";
        return set;
    }

    for (int k = 1; k <= g.aantal; ++k) {
        const std::string& foto = g.fotos[static_cast<std::size_t>(k)];
        if (platform::IsBestand(g.uitvoerDir + foto)) namen.Voeg(foto);
        else set.ontbrekend.push_back(foto);
    }
    // The overview shows the thumbnails, and the 2x thumbnail where there is one; a photo that
    // could not be read has none.
    if (metOverzicht) {
        for (int k = 1; k <= g.aantal; ++k)
            for (const std::string& pad : imaging::ThumbnailBestanden(g.uitvoerDir, g.fotos[static_cast<std::size_t>(k)]))
                if (platform::IsBestand(pad)) namen.Voeg(pad.substr(g.uitvoerDir.size()));
    }
    if (platform::IsBestand(g.uitvoerDir + generator::LinkIconNaam)) namen.Voeg(generator::LinkIconNaam);
    try {
        for (const std::string& naam : generator::SjabloonBestandNamen(plan.sjabloonMap))
            if (platform::IsBestand(g.uitvoerDir + naam)) namen.Voeg(naam);
    } catch (const platform::VbFout& e) {
        set.namen.clear();
        set.melding = "De bestanden van het sjabloon '" + plan.sjabloon + "' kunnen niet worden gelezen (" +
                      e.Beschrijving() + ").";
        return set;
    }
    set.gelukt = true;
    return set;
}

}  // namespace velmora::publiceren
