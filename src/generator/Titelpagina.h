// The title page "index" + SjabloonType and its link icon block.
#pragma once
#include <string>

#include "generator/Pagina.h"

namespace velmora::generator {

// Fills the title template and writes "index" + SjabloonType in the output folder; `fout` is set on failure.
void MaakTitelpagina(const std::string& sjabloon, const GalerijInstellingen& galerij, bool& fout);

// Puts the link icon block in front of the line when "vmicon.gif" is in the output folder or can be
// copied there from the program folder; otherwise leaves the line as it is. Raises VbFout when the
// icon cannot be copied.
void MaakLinkIcon(std::string& regel, const std::string& uitvoerDir, const std::string& uitlijning);

}  // namespace velmora::generator
