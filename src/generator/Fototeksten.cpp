// The presentation's script data and the alt text of photos.
#include "generator/Fototeksten.h"

#include "generator/Pagina.h"
#include "generator/Sjabloon.h"

namespace velmora::generator {

namespace {

// Writes the text for a quoted script string: the characters that would end the string or the
// script, or that the string would read otherwise, escaped; a "$" of a run of two or more as
// `dollar`.
std::string VoorScriptTekst(const std::string& tekst, const std::string& dollar, bool dubbel, bool enkel) {
    std::string uit;
    uit.reserve(tekst.size() + tekst.size() / 8);
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c == '\\') {
            uit += "\\\\";
        } else if (c == '\'' && enkel) {
            uit += "\\'";
        } else if (c == '"' && dubbel) {
            uit += "\\\"";
        } else if (c == '\n') {
            uit += "\\n";
        } else if (c == '\r') {
            uit += "\\r";
        } else if (c == '/' && i > 0 && tekst[i - 1] == '<') {
            uit += "\\/";
        } else if (c == '$' && ((i > 0 && tekst[i - 1] == '$') || (i + 1 < tekst.size() && tekst[i + 1] == '$'))) {
            uit += dollar;
        } else {
            uit += c;
        }
    }
    return uit;
}

}  // namespace

std::string PresentatieBijschrift(const std::string& bijschrift) {
    return VoorScriptTekst(bijschrift, "\\\\&#36;", false, true) + " ";
}

std::string PresentatieNaam(const std::string& naam) { return VoorScriptTekst(naam, "%24", true, false); }

std::string AltTekst(const std::string& bijschrift, const std::string& zonder) {
    // CodeerHTML leaves only the characters a caption escaped with "\" as they are: tags go, and a
    // double quote becomes an entity again.
    const std::string html = CodeerHTML(bijschrift);
    std::string tekst;
    bool inTag = false;
    for (const char c : html) {
        if (inTag) {
            inTag = c != '>';
        } else if (c == '<') {
            inTag = true;
        } else if (c == '"') {
            tekst += "&quot;";
        } else {
            tekst += c;
        }
    }
    tekst = Trim(tekst);
    return tekst.empty() ? zonder : tekst;
}

}  // namespace velmora::generator
