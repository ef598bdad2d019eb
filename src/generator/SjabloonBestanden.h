// Copying a template set's images, scripts and extra stylesheets into the gallery.
#pragma once
#include <string>
#include <vector>

namespace velmora::generator {

class Terugzetpunt;

// Both folders end in a backslash. These never fail the run: a file that cannot be copied is
// logged ("<nummer> <beschrijving>") and skipped, and keeps its previous version. Every file they
// replace or create is announced to `terugzet` first, when there is one.
void KopieerAfbeeldingen(const std::string& sjabloonDir, const std::string& uitvoerDir, Terugzetpunt* terugzet = nullptr);
void KopieerScripts(const std::string& sjabloonDir, const std::string& uitvoerDir, Terugzetpunt* terugzet = nullptr);
void KopieerStylesheets(const std::string& sjabloonDir, const std::string& uitvoerDir, Terugzetpunt* terugzet = nullptr);

// The names (lower case) the three copies above give the set's files in the output folder, in
// their order; raises VbFout when the template folder cannot be listed.
std::vector<std::string> SjabloonBestandNamen(const std::string& sjabloonDir);

}  // namespace velmora::generator
