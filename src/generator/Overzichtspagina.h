// The overview page: every photo of the gallery as a thumbnail linking to its place on a photo page.
#pragma once
#include <string>
#include <vector>

namespace velmora::generator {

// Fills the overview template and writes "vmovz" + SjabloonType in the output folder.
// The photo and caption lists are numbered from 1 (index 0 unused); `fout` is set on failure.
void MaakOverzichtspagina(const std::string& sjabloon, const std::string& uitvoerDir,
                          const std::string& fotosPerPagina, const std::string& presentatie,
                          const std::string& positieFotos, const std::string& kleurTekstOpAchtergrond,
                          const std::string& kleurAchtergrond, const std::string& kleurTekstInKader,
                          const std::string& kleurKader, const std::string& titel,
                          const std::string& subtitel, const std::string& datum,
                          const std::string& beschrijving, int aantalFotos,
                          const std::vector<std::string>& fotos,
                          const std::vector<std::string>& bijschriften, bool& fout);

}  // namespace velmora::generator
