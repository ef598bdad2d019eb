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

// The process-wide texts; they stay filled until the next run resets them.
NavigatieLinksRecord& NavigatieLinks();

// Sets all 21 texts to their defaults.
void ZetStandaardLinks();

// When the file exists: logs its reading and overrides every text whose key it holds (an absent key
// keeps the current text, "Key=" empties it). A missing file: nothing happens, nothing is logged.
void LeesNavigatieLinks(const std::string& pad);

}  // namespace velmora::generator
