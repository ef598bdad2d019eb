// The 21 navigation texts of the photo pages: built-in defaults, overridden by a set's "sjabloon.ini".
#pragma once
#include <string>

namespace velmora::generator {

// Named after their keys in section [NavigatieLinks] of "sjabloon.ini". Texts are HTML fragments and
// are inserted unchanged; an empty class means no class attribute.
struct NavigatieLinksRecord {
    std::string LinkHomeTekst, LinkHomePagina, LinkHomeTitle, LinkHomeClass;
    std::string LinkVorigePaginaTekstActief, LinkVorigePaginaTekstInactief, LinkVorigePaginaTitle,
        LinkVorigePaginaClass;
    std::string LinkVolgendePaginaTekstActief, LinkVolgendePaginaTekstInactief, LinkVolgendePaginaTitle,
        LinkVolgendePaginaClass;
    std::string LinkOverzichtTekst, LinkOverzichtTitle, LinkOverzichtClass;
    std::string LinkDirectNaarPaginaTekst, LinkDirectNaarPaginaTitle, LinkDirectNaarPaginaClass;
    std::string LinkVolgendeFotoTekst, LinkVolgendeFotoTitle, LinkVolgendeFotoClass;
};

// All 21 texts at their defaults.
NavigatieLinksRecord StandaardLinks();

// When the file exists: logs its reading and overrides every text of `links` whose key it holds (an
// absent key keeps the text, "Key=" empties it). A missing file: nothing happens, nothing is logged.
// The texts belong to the run that reads them: each run starts from its own copy.
void LeesNavigatieLinks(const std::string& pad, NavigatieLinksRecord& links);

}  // namespace velmora::generator
