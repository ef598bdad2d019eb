// The overview page: every photo of the gallery as a thumbnail linking to its place on a photo page.
#pragma once
#include <string>

#include "generator/Pagina.h"

namespace velmora::generator {

// Fills the overview template and writes "vmovz" + SjabloonType in the output folder; `fout` is set
// on failure.
void MaakOverzichtspagina(const std::string& sjabloon, const GalerijInstellingen& galerij, bool& fout);

}  // namespace velmora::generator
