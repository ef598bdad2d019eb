// The scripts of the "Bestand" menu: the last eight saved, the newest first, kept in the per-user
// store as "Recent"/"ScriptFile" (the newest), "ScriptFile2" .. "ScriptFile8".
#pragma once
#include <string>
#include <vector>

namespace velmora::app {

inline constexpr int AantalRecenteScripts = 8;

// The store key of position i (0 the newest): "ScriptFile", "ScriptFile2" .. "ScriptFile8".
std::string RecentSleutel(int i);

// The list after `pad` was saved: it first, then the others in their order without another
// spelling of the same path (names compare without regard to case) and without empty entries,
// at most eight.
std::vector<std::string> VoegRecentToe(const std::vector<std::string>& lijst, const std::string& pad);

// The caption of a menu item, every "&" of the path doubled so that it is no mnemonic: the first
// (the last-script item) is the path as shown; the others are "&" + their number (2 to 8) + a blank
// + the path.
std::string RecentMenutekst(int nummer, const std::string& getoond);

}  // namespace velmora::app
