// The thumbnail step of the generation run, its cache file "vm_tn.txt" and the engine choice.
#pragma once
#include <string>
#include <vector>

namespace velmora::imaging {

// The Windows version name ("XP", "Vista", ... or "Unknown (<key>)").
std::string BepaalOs();
// fotos[1..aantal] are the photo file names (fotos[0] unused), as the run holds them.
void MaakThumbnails(const std::string& uitvoerDir, int aantal, const std::vector<std::string>& fotos,
                    bool& fout);

}  // namespace velmora::imaging
