// Copying a template set's images, scripts and extra stylesheets into the gallery.
#pragma once
#include <string>

namespace velmora::generator {

class Terugzetpunt;

// Both folders end in a backslash. These never fail the run: a file that cannot be copied is
// logged ("<nummer> <beschrijving>") and skipped, and keeps its previous version. Every file they
// replace or create is announced to `terugzet` first, when there is one.
void KopieerAfbeeldingen(const std::string& sjabloonDir, const std::string& uitvoerDir, Terugzetpunt* terugzet = nullptr);
void KopieerScripts(const std::string& sjabloonDir, const std::string& uitvoerDir, Terugzetpunt* terugzet = nullptr);
void KopieerStylesheets(const std::string& sjabloonDir, const std::string& uitvoerDir, Terugzetpunt* terugzet = nullptr);

}  // namespace velmora::generator
