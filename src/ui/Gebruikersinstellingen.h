// The per-user settings store: application "velmora", section, key, every value a string.
#pragma once
#include <string>

namespace velmora::ui {

// The value stored under section/key, or standaard when there is none. Text is Windows-1252.
std::string LeesInstelling(const std::string& sectie, const std::string& sleutel, const std::string& standaard);
// Stores waarde under section/key at once. A store that cannot be written loses the value silently.
void SchrijfInstelling(const std::string& sectie, const std::string& sleutel, const std::string& waarde);
// The host folder (native path) that holds the store instead of the XDG config folder, for tests;
// "" goes back to the XDG config folder.
void ZetInstellingenMap(const std::string& pad);

}  // namespace velmora::ui
