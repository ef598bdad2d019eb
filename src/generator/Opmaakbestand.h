// The stylesheet "vm.css": the set's stylesheet template filled with the gallery's colours and fonts.
#pragma once
#include <string>

namespace velmora::generator {

// Writes output folder + "vm.css"; the fonts, size and style are the script's list indexes.
void MaakOpmaakbestand(const std::string& sjabloon, const std::string& uitvoerDir,
                       const std::string& kleurTekstOpAchtergrond, const std::string& kleurAchtergrond,
                       const std::string& kleurTekstInKader, const std::string& kleurKader,
                       const std::string& letterTypeTitels, const std::string& letterTypeBijschriften,
                       const std::string& letterGrootteBijschriften, const std::string& letterStijlBijschriften,
                       bool& fout);

}  // namespace velmora::generator
