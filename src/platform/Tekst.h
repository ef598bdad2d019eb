// Windows-1252 text: case mapping and conversion to and from UTF-8.
#pragma once
#include <string>
#include <string_view>

namespace velmora::platform {

char HoofdletterCp1252(char c);
char KleineLetterCp1252(char c);
std::string Hoofdletters(std::string_view tekst);     // UCase
std::string KleineLetters(std::string_view tekst);    // LCase
bool GelijkZonderCase(std::string_view a, std::string_view b);
// Negative, zero or positive, comparing folded letters (for case-insensitive sorting).
int VergelijkZonderCase(std::string_view a, std::string_view b);

// Characters outside Windows-1252 become "?".
std::string Utf8NaarCp1252(std::string_view utf8);
std::string Cp1252NaarUtf8(std::string_view ansi);

}  // namespace velmora::platform
