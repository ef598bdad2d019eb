// The navigation texts of the photo pages: defaults and the overrides of a set's "sjabloon.ini".
#include "generator/Navigatie.h"

#include "common/Log.h"
#include "common/RegelLijst.h"
#include "platform/Bestanden.h"

namespace velmora::generator {

namespace {

// Room for "sjabloon.ini": one section of 21 keys fits with room to spare.
constexpr int IniRegels = 64;

struct Sleutel {
    const char* naam;
    std::string NavigatieLinksRecord::*veld;
};

// In the order the keys are read.
const Sleutel Sleutels[] = {
    {"LinkHomeTekst", &NavigatieLinksRecord::LinkHomeTekst},
    {"LinkHomePagina", &NavigatieLinksRecord::LinkHomePagina},
    {"LinkHomeTitle", &NavigatieLinksRecord::LinkHomeTitle},
    {"LinkHomeClass", &NavigatieLinksRecord::LinkHomeClass},
    {"LinkVorigePaginaTekstActief", &NavigatieLinksRecord::LinkVorigePaginaTekstActief},
    {"LinkVorigePaginaTekstInactief", &NavigatieLinksRecord::LinkVorigePaginaTekstInactief},
    {"LinkVorigePaginaTitle", &NavigatieLinksRecord::LinkVorigePaginaTitle},
    {"LinkVorigePaginaClass", &NavigatieLinksRecord::LinkVorigePaginaClass},
    {"LinkVolgendePaginaTekstActief", &NavigatieLinksRecord::LinkVolgendePaginaTekstActief},
    {"LinkVolgendePaginaTekstInactief", &NavigatieLinksRecord::LinkVolgendePaginaTekstInactief},
    {"LinkVolgendePaginaTitle", &NavigatieLinksRecord::LinkVolgendePaginaTitle},
    {"LinkVolgendePaginaClass", &NavigatieLinksRecord::LinkVolgendePaginaClass},
    {"LinkDirectNaarPaginaTekst", &NavigatieLinksRecord::LinkDirectNaarPaginaTekst},
    {"LinkDirectNaarPaginaTitle", &NavigatieLinksRecord::LinkDirectNaarPaginaTitle},
    {"LinkDirectNaarPaginaClass", &NavigatieLinksRecord::LinkDirectNaarPaginaClass},
    {"LinkOverzichtTekst", &NavigatieLinksRecord::LinkOverzichtTekst},
    {"LinkOverzichtTitle", &NavigatieLinksRecord::LinkOverzichtTitle},
    {"LinkOverzichtClass", &NavigatieLinksRecord::LinkOverzichtClass},
    {"LinkVolgendeFotoTekst", &NavigatieLinksRecord::LinkVolgendeFotoTekst},
    {"LinkVolgendeFotoTitle", &NavigatieLinksRecord::LinkVolgendeFotoTitle},
    {"LinkVolgendeFotoClass", &NavigatieLinksRecord::LinkVolgendeFotoClass},
};

NavigatieLinksRecord Standaard() {
    NavigatieLinksRecord n;
    n.LinkHomeTekst = "Home";
    n.LinkHomePagina = "index.html";
    n.LinkHomeTitle = "Homepage";
    n.LinkHomeClass = "tekst";
    n.LinkVorigePaginaTekstActief = "&laquo;&laquo;&nbsp;Vorige";
    n.LinkVorigePaginaTekstInactief = "Vorige";
    n.LinkVorigePaginaTitle = "vorige pagina";
    n.LinkVorigePaginaClass = "tekst";
    n.LinkVolgendePaginaTekstActief = "Volgende&nbsp;&raquo;&raquo;";
    n.LinkVolgendePaginaTekstInactief = "Volgende";
    n.LinkVolgendePaginaTitle = "volgende pagina";
    n.LinkVolgendePaginaClass = "tekst";
    n.LinkOverzichtTekst = "Overzicht";
    n.LinkOverzichtTitle = "overzicht (thumbnails)";
    n.LinkOverzichtClass = "tekst";
    n.LinkDirectNaarPaginaTekst = "Pagina";
    n.LinkDirectNaarPaginaTitle = "";
    n.LinkDirectNaarPaginaClass = "";
    n.LinkVolgendeFotoTekst = "&raquo;&raquo;";
    n.LinkVolgendeFotoTitle = "volgende foto";
    n.LinkVolgendeFotoClass = "";
    return n;
}

// The file exists when a search for it finds a name of at least 6 characters.
bool IniBestaat(const std::string& pad) {
    try {
        for (const std::string& naam : platform::Lijst(pad))
            if (naam.size() >= 6) return true;
    } catch (const platform::VbFout&) {
        // A folder that cannot be searched holds no file we can read: the defaults stay.
    }
    return false;
}

}  // namespace

NavigatieLinksRecord& NavigatieLinks() {
    static NavigatieLinksRecord n = Standaard();
    return n;
}

void ZetStandaardLinks() { NavigatieLinks() = Standaard(); }

void LeesNavigatieLinks(const std::string& pad) {
    if (!IniBestaat(pad)) return;
    common::SchrijfLog("Inlezen ini-bestand " + pad + "...");
    common::RegelLijst ini(IniRegels);
    common::LeesBestand(pad, ini, false);  // an unreadable file counts as empty: every text stays
    NavigatieLinksRecord& n = NavigatieLinks();
    for (const Sleutel& s : Sleutels) n.*s.veld = common::LeesIni(ini, "NavigatieLinks", s.naam, n.*s.veld);
    common::SchrijfLog("Ini-bestand " + pad + " ingelezen.");
}

}  // namespace velmora::generator
