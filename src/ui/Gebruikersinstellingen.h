// The per-user settings store: application "velmora", section, key, every value a string.
#pragma once
#include <string>

namespace velmora::ui {

// The value stored under section/key, or standaard when there is none. Text is UTF-8.
std::string LeesInstelling(const std::string& sectie, const std::string& sleutel, const std::string& standaard);
// Stores waarde under section/key at once. A store that cannot be written loses the value silently.
void SchrijfInstelling(const std::string& sectie, const std::string& sleutel, const std::string& waarde);
// The target the gallery of the script `scriptPad` (drive form) was last published to, as typed
// (UTF-8); "" when none. Kept as a list of (script, target) pairs, since a key cannot hold a path;
// the most recent first, at most MaxPublicatieDoelen of them.
std::string LeesPublicatieDoel(const std::string& scriptPad);
void SchrijfPublicatieDoel(const std::string& scriptPad, const std::string& doel);
inline constexpr int MaxPublicatieDoelen = 100;
// The host folder (native path) that holds the store instead of the XDG config folder, for tests;
// "" goes back to the XDG config folder.
void ZetInstellingenMap(const std::string& pad);

}  // namespace velmora::ui
