// The overview page: every photo of the gallery as a thumbnail linking to its place on a photo page.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common/RegelLijst.h"
#include "generator/Pagina.h"

namespace velmora::generator {

// Fills the overview template and writes "vmovz" + SjabloonType in the output folder; `fout` is set
// on failure.
void MaakOverzichtspagina(const std::string& sjabloon, const GalerijInstellingen& galerij, bool& fout);

// The three regions of a page template that is written as head, repeated part and foot (the
// overview page and the photo pages). Head: lines 1..begin; repeated part: begin+1..einde-1;
// foot: einde..last line. A template without a begin line has an empty head (begin 0), one without
// an end line an empty foot (einde = count + 1).
struct PaginaRegios {
    int begin = 0;
    int einde = 0;
};

// The first and second pass over a page template: notes the last "<BODY" and "</BODY" lines, puts
// the meta block before a "</HEAD>" line, fills the page's first-pass fields (`vulVelden`) in every
// line that contains "[", and then lets the last repetition markers override the body lines.
PaginaRegios BereidPaginaSjabloonVoor(common::RegelLijst& regels,
                                      const std::function<void(std::string&)>& vulVelden);

}  // namespace velmora::generator
