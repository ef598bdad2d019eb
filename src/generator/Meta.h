// The meta block every generated HTML page gets in front of its "</HEAD>" line.
#pragma once
#include <string>

namespace velmora::generator {

// The distinct keywords of a text (stop words and one-letter words dropped), separated by single blanks.
std::string BepaalTrefwoorden(const std::string& tekst);

// The meta block for a page: keywords, description and robots tags as the settings MetaKeywords /
// MetaDescription of Publics ask, then the two comments (date made, made with). Every line ends in
// carriage return + line feed. The title page passes its title and subtitle (each trimmed); the
// overview and photo pages pass two empty texts.
std::string MaakMetaBlok(const std::string& tekst1, const std::string& tekst2);

// regel is the "</HEAD>" line: the meta block is put in front of it (regel := block + regel).
void MaakMetaTags(std::string& regel, const std::string& tekst1, const std::string& tekst2);

// Whether a template line is the end of the document head (starts with "</HEAD>", any case).
bool IsHeadEinde(const std::string& regel);

}  // namespace velmora::generator
