// Help page names and their opening in the browser.
#include "app/Helppagina.h"

#include <cstdio>

#include "app/Publics.h"
#include "common/Browser.h"
#include "platform/Meldingen.h"
#include "velmora/versie.h"

namespace velmora::app {

// HelpType is read from Publics on each call, so page names follow the current setting. It ends
// every name built here, and ToonHelp uses the same value to choose between folder and host.
std::string HelppaginaAlgemeen() { return "index" + Publics().HelpType; }

std::string HelppaginaStap(int stap) {
    char twee[16];
    // Pads to two digits: step 3 gives "03", and with a HelpType of ".htm" the page "index03.htm".
    std::snprintf(twee, sizeof twee, "%02d", stap);
    return "index" + std::string(twee) + Publics().HelpType;
}

std::string HelppaginaSjablonen() { return "index04" + Publics().HelpType; }
std::string HelppaginaOpties() { return "index05" + Publics().HelpType; }

void ToonHelp(std::string& txtDDE, const std::string& pagina, bool gebruikDDE) {
    const PublicsRecord& p = Publics();
    std::string adres;
    if (common::IsHTMLType(p.HelpType)) {
        adres = p.HelpLocatie + pagina;
    } else if (p.HelpHostname.size() < 2) {
        platform::Toon({"Hostname niet (goed) gedefinieerd!\r\nHelppagina kan niet worden gestart.", ApplicatieTitel,
                        platform::Pictogram::Uitroepteken, platform::Knoppen::OK});
        // Returns before StartBrowser, so txtDDE stays untouched when no address can be built.
        return;
    } else {
        adres = p.HelpHostname + pagina;
    }
    common::StartBrowser(txtDDE, adres, gebruikDDE);
}

}  // namespace velmora::app
