// The stylesheet "vm.css": the set's stylesheet template filled with the gallery's colours and fonts.
#pragma once
#include <string>

#include "generator/Pagina.h"

namespace velmora::generator {

// Writes output folder + "vm.css"; the fonts, size and style are the script's list indexes.
void MaakOpmaakbestand(const std::string& sjabloon, const GalerijInstellingen& galerij, bool& fout);

}  // namespace velmora::generator
