// Small path and string functions on Windows paths ("\" separators) and texts.
#pragma once
#include <string>

namespace velmora::common {

std::string MetBackslash(const std::string& pad);
std::string MetSlash(const std::string& tekst);
std::string ZonderBackslash(const std::string& pad);
std::string BepaalDirectory(const std::string& pad);
std::string BepaalNaam(const std::string& pad);
std::string BepaalExtensie(const std::string& pad);
std::string EersteHoofdletter(const std::string& tekst);
int ZoekLaatste(const std::string& tekst, const std::string& teken);
std::string Vervang(const std::string& tekst, const std::string& zoek, const std::string& vervanging);
std::string BepaalSysteemDirectory();
bool IJLAanwezig();
// Whether "IJL11.DLL" exists in the given system folder (false for an empty folder name).
bool IJLAanwezigIn(const std::string& systeemMap);
bool GeldigeMapNaam(const std::string& naam);
// A plain file name: no folder separator ("\" or "/") and no drive colon. A name from a script or a
// list that is not plain would reach outside the folder it is meant for.
bool IsKaleNaam(const std::string& naam);

}  // namespace velmora::common
