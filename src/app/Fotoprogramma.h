// The search for an external photo editor that the Options dialog proposes.
#pragma once
#include <string>

namespace velmora::app {

// The path (drive form) of a photo editor, or "" when none is found or Publics().ExternBewerken is
// off. First the classic places: drives C to G that are fixed disks, in each the folders
// "Windows", "WinNT", "Program Files\Paint Shop *", "Program Files\PSP*", "Paint Shop *" (a pattern
// is the first matching folder), in each "PhotoEd.exe" then "Psp.exe". Then the photo editors of
// this desktop on the PATH (platform::ZoekUitvoerbaar) that a drive reaches: gimp, krita, pinta,
// in that order. Any error ends the search with "".
std::string ZoekFotoprogramma();

}  // namespace velmora::app
