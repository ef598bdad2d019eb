// The photo pages: "vm001", "vm002", ... each showing a group of photos with navigation links.
#pragma once
#include <string>

#include "common/Voortgang.h"
#include "generator/Pagina.h"

namespace velmora::generator {

// Fills the photo template and writes one page per group of photos in the output folder;
// `fout` is set on failure. The pages written are reported to `toezicht`, which is asked before
// each page whether to stop (RunGestopt).
// The number of pages MaakFotopaginas writes with this template for this gallery (none without
// photos).
long AantalFotopaginas(const std::string& sjabloon, const GalerijInstellingen& galerij);

void MaakFotopaginas(const std::string& sjabloon, const GalerijInstellingen& galerij, bool& fout,
                     const common::RunToezicht& toezicht);

}  // namespace velmora::generator
