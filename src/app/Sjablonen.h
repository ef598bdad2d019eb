// Template set preparation: the installed template sets carry a prefix on their page and
// stylesheet files ("1_" in "Klassiek", "2_" in "Modern"); at the first activation of the main
// window each gets its plain name, and the installer's uninstall log is told the new names.
#pragma once
#include <string>

namespace velmora::app {

// Prepares the sets below sjabloonLocatie (drive form, ending in "\") and corrects
// "St6unst.log" in programmaMap. A failure ends the preparation with one warning naming the
// step and the folder; renames already done stay done.
void BereidSjablonenVoor(const std::string& sjabloonLocatie, const std::string& programmaMap);
// The same for Publics().SjabloonLocatie and the program folder.
void BereidSjablonenVoor();

}  // namespace velmora::app
