// Colour notations: Windows colour numbers (red in the lowest byte, then green, then blue) and
// colour texts of six hexadecimal digits red-green-blue ("#" in front allowed).
#pragma once
#include <string>

namespace velmora::common {

// A colour text as a colour number: the text trimmed, a leading "#" dropped, left-padded with
// "0" to six digits; anything else than six hexadecimal digits (or a text shorter than two
// characters) gives the default. "#FF0000" -> 255, "CCCCCC" -> 13421772, "#FFF" -> 16715520.
long HexNaarKleur(const std::string& tekst, long standaard);

// A stored colour: a decimal number (rounded, within 32 bits) is the colour number itself,
// any other text is read by HexNaarKleur. "255" and "#FF0000" are both red; "000080" is 80.
long LeesKleurWaarde(const std::string& tekst, long standaard);

}  // namespace velmora::common
