// Small path and string functions on Windows paths ("\" separators) and texts.
#pragma once
#include <string>
#include <string_view>

namespace velmora::common {

std::string MetBackslash(const std::string& pad);
std::string MetSlash(const std::string& tekst);
std::string ZonderBackslash(const std::string& pad);
std::string BepaalDirectory(const std::string& pad);
std::string BepaalNaam(const std::string& pad);
std::string BepaalExtensie(const std::string& pad);
std::string EersteHoofdletter(const std::string& tekst);
// The position (from 1) of the last occurrence of a one-character text (one code point), counted
// in bytes, as the callers cut the text there; 0 when not found.
int ZoekLaatste(const std::string& tekst, const std::string& teken);
std::string Vervang(const std::string& tekst, const std::string& zoek, const std::string& vervanging);
// The text without leading and trailing blanks (spaces only: a tab stays), and without leading
// blanks only: the program's own trimming of typed and stored texts.
std::string Trim(std::string_view tekst);
std::string LTrim(std::string_view tekst);
// The text without leading and trailing white space of any kind (blank, tab, line ends, form
// feed): for texts from outside the program, such as a command's output or a photo's metadata.
std::string TrimWit(std::string_view tekst);
std::string BepaalSysteemDirectory();
bool IJLAanwezig();
// Whether "IJL11.DLL" exists in the given system folder (false for an empty folder name).
bool IJLAanwezigIn(const std::string& systeemMap);
bool GeldigeMapNaam(const std::string& naam);
// A plain file name: no folder separator ("\" or "/") and no drive colon. A name from a script or a
// list that is not plain would reach outside the folder it is meant for.
bool IsKaleNaam(const std::string& naam);

// ---- the thumbnail of a photo -----------------------------------------------------------------
// Whether a photo-list entry gets a thumbnail: its extension in lower case is ".jpg" and its base
// name (BepaalNaam) in lower case does not end in "_tn", which marks a thumbnail.
bool KrijgtThumbnail(const std::string& naam);
// The thumbnail's file name, beside the photo: every ".jpg" of the photo's file name replaced by
// "_tn.jpg" (case-sensitive: "a.jpg" -> "a_tn.jpg"; "A.JPG" stays as it is).
std::string ThumbnailNaam(const std::string& foto);

}  // namespace velmora::common
