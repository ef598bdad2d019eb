// Copying a template set's images, scripts and extra stylesheets into the gallery.
#pragma once
#include <string>

namespace velmora::generator {

// Both folders end in a backslash. These never fail the run: a file that cannot be copied is
// logged ("<nummer> <beschrijving>") and skipped.
void KopieerAfbeeldingen(const std::string& sjabloonDir, const std::string& uitvoerDir);
void KopieerScripts(const std::string& sjabloonDir, const std::string& uitvoerDir);
void KopieerStylesheets(const std::string& sjabloonDir, const std::string& uitvoerDir);

}  // namespace velmora::generator
