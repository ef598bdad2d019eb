// The help pages: their names and how one is opened, from the help settings of the installation.
#pragma once
#include <string>

namespace velmora::app {

// The page names: "index" + HelpType for the overview, "index01".."index03" + HelpType for the
// wizard steps, "index04" + HelpType for the template sets, "index05" + HelpType for the options.
std::string HelppaginaAlgemeen();
std::string HelppaginaStap(int stap);
std::string HelppaginaSjablonen();
std::string HelppaginaOpties();

// Opens a help page: a local file in HelpLocatie when HelpType is an HTML type, else the page on
// HelpHostname (no separator inserted). A host setting shorter than 2 characters shows
// "Hostname niet (goed) gedefinieerd!" and opens nothing. txtDDE is the calling window's DDE box.
void ToonHelp(std::string& txtDDE, const std::string& pagina, bool gebruikDDE);

}  // namespace velmora::app
