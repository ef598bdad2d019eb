// The photo pages: "vm001", "vm002", ... each showing a group of photos with navigation links.
#pragma once
#include <string>
#include <vector>

namespace velmora::generator {

// Fills the photo template and writes one page per group of photos in the output folder.
// The photo and caption lists are numbered from 1 (index 0 unused); `fout` is set on failure.
void MaakFotopaginas(const std::string& sjabloon, const std::string& uitvoerDir,
                     const std::string& fotosPerPagina, const std::string& positieFotos,
                     const std::string& kleurTekstOpAchtergrond, const std::string& kleurAchtergrond,
                     const std::string& kleurTekstInKader, const std::string& kleurKader,
                     const std::string& titel, const std::string& subtitel, const std::string& datum,
                     int aantalFotos, const std::vector<std::string>& fotos,
                     const std::vector<std::string>& bijschriften, const std::string& thumbnails,
                     bool& fout);

}  // namespace velmora::generator
