// The publish set of a gallery: exactly the files its generated pages refer to, found from the
// script and the template set by the generation run's own rules. What only the maker needs (the
// script and its ".bak", the log, the thumbnail cache, Backup\, photos no longer in the gallery)
// is not in it.
#pragma once
#include <string>
#include <vector>

namespace velmora::publiceren {

struct Publicatieset {
    bool gelukt = false;
    std::string melding;  // why the gallery cannot be published (Dutch), when not gelukt
    std::string map;      // the gallery's folder (drive form, ending in "\")
    // The file names in that folder, in the order the run writes them (pages, stylesheet, photos,
    // thumbnails, icon, template files), each once, spelled as the pages refer to them.
    std::vector<std::string> namen;
    // Photos the pages refer to that are not in the folder: the gallery goes without them.
    std::vector<std::string> ontbrekend;
};

// The set of the gallery of the script at `scriptPad` (drive form). Refused, with a message, when
// the script cannot be read, its template set is missing or a page or the stylesheet has not been
// made yet. Reads Publics for the template root and the page type.
Publicatieset BepaalPublicatieset(const std::string& scriptPad);

}  // namespace velmora::publiceren
