// The navigation texts of the photo pages: defaults and the overrides of a set's "sjabloon.ini".
#include "generator/Navigatie.h"

#include "common/Log.h"
#include "common/RegelLijst.h"
#include "platform/Bestanden.h"
#include "platform/Tekst.h"

namespace velmora::generator {

namespace {

// Room for "sjabloon.ini": one section of 21 keys fits with room to spare.
constexpr int IniRegels = 64;

// A text: its key, its field and its default.
struct Sleutel {
    const char* naam;
    std::string NavigatieLinksRecord::*veld;
    const char* standaard;
};

// In the order the keys are read.
const Sleutel Sleutels[] = {
    {"LinkHomeTekst", &NavigatieLinksRecord::LinkHomeTekst, "Home"},
    {"LinkHomePagina", &NavigatieLinksRecord::LinkHomePagina, "index.html"},
    {"LinkHomeTitle", &NavigatieLinksRecord::LinkHomeTitle, "Homepage"},
    {"LinkHomeClass", &NavigatieLinksRecord::LinkHomeClass, "tekst"},
    {"LinkVorigePaginaTekstActief", &NavigatieLinksRecord::LinkVorigePaginaTekstActief, "&laquo;&laquo;&nbsp;Vorige"},
    {"LinkVorigePaginaTekstInactief", &NavigatieLinksRecord::LinkVorigePaginaTekstInactief, "Vorige"},
    {"LinkVorigePaginaTitle", &NavigatieLinksRecord::LinkVorigePaginaTitle, "vorige pagina"},
    {"LinkVorigePaginaClass", &NavigatieLinksRecord::LinkVorigePaginaClass, "tekst"},
    {"LinkVolgendePaginaTekstActief", &NavigatieLinksRecord::LinkVolgendePaginaTekstActief, "Volgende&nbsp;&raquo;&raquo;"},
    {"LinkVolgendePaginaTekstInactief", &NavigatieLinksRecord::LinkVolgendePaginaTekstInactief, "Volgende"},
    {"LinkVolgendePaginaTitle", &NavigatieLinksRecord::LinkVolgendePaginaTitle, "volgende pagina"},
    {"LinkVolgendePaginaClass", &NavigatieLinksRecord::LinkVolgendePaginaClass, "tekst"},
    {"LinkDirectNaarPaginaTekst", &NavigatieLinksRecord::LinkDirectNaarPaginaTekst, "Pagina"},
    {"LinkDirectNaarPaginaTitle", &NavigatieLinksRecord::LinkDirectNaarPaginaTitle, ""},
    {"LinkDirectNaarPaginaClass", &NavigatieLinksRecord::LinkDirectNaarPaginaClass, ""},
    {"LinkOverzichtTekst", &NavigatieLinksRecord::LinkOverzichtTekst, "Overzicht"},
    {"LinkOverzichtTitle", &NavigatieLinksRecord::LinkOverzichtTitle, "overzicht (thumbnails)"},
    {"LinkOverzichtClass", &NavigatieLinksRecord::LinkOverzichtClass, "tekst"},
    {"LinkVolgendeFotoTekst", &NavigatieLinksRecord::LinkVolgendeFotoTekst, "&raquo;&raquo;"},
    {"LinkVolgendeFotoTitle", &NavigatieLinksRecord::LinkVolgendeFotoTitle, "volgende foto"},
    {"LinkVolgendeFotoClass", &NavigatieLinksRecord::LinkVolgendeFotoClass, ""},
};

}  // namespace

NavigatieLinksRecord StandaardLinks() {
    NavigatieLinksRecord n;
    for (const Sleutel& s : Sleutels) n.*s.veld = s.standaard;
    return n;
}

namespace {

// The file exists when a search for it finds a name of at least 6 characters.
bool IniBestaat(const std::string& pad) {
    try {
        for (const std::string& naam : platform::Lijst(pad))
            if (platform::AantalTekens(naam) >= 6) return true;
    } catch (const platform::VbFout&) {
        // A folder that cannot be searched holds no file we can read: the defaults stay.
    }
    return false;
}

}  // namespace

void LeesNavigatieLinks(const std::string& pad, NavigatieLinksRecord& n) {
    if (!IniBestaat(pad)) return;
    common::SchrijfLog("Inlezen ini-bestand " + pad + "...");
    common::RegelLijst ini(IniRegels);
    common::LeesBestand(pad, ini, false);  // an unreadable file counts as empty: every text stays
    for (const Sleutel& s : Sleutels) n.*s.veld = common::LeesIni(ini, "NavigatieLinks", s.naam, n.*s.veld);
    common::SchrijfLog("Ini-bestand " + pad + " ingelezen.");
}

}  // namespace velmora::generator
