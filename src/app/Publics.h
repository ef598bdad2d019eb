// The application-wide settings record, filled at start-up from built-in defaults and Velmo.ini.
#pragma once
#include <string>

namespace velmora::app {

struct PublicsRecord {
    std::string DirPatroon, DirSoort, DirKeuze;
    std::string StartStation;
    int MaximumAantal = 100;
    bool Verkleinen = true, ExternBewerken = true, MetaKeywords = true, MetaDescription = true;
    std::string SjabloonLocatie, SjabloonType = ".html", SjabloonHostname;
    std::string HelpLocatie, HelpType = ".html", HelpHostname;
    std::string StdKleurTekstOpAchtergrond = "x", StdKleurAchtergrond = "x";
    std::string StdKleurTekstInKader = "x", StdKleurKader = "x";
    std::string Aanhalingsteken = "\"";
    std::string VersieTekst;
    std::string MakerWebadres;  // the program's homepage, [Velmora] Webadres
};

// The resize dialog's remembered settings.
struct VerkleinInstellingen {
    bool VerhoudingBehouden = true;
    int Breedte = 0, Hoogte = 0, Percentage = 0;
    // The photo to resize, set by the resize command; "verkleind" once the dialog resized it.
    std::string Foto;
    int Kwaliteit = 0;  // the last quality choice: 0 high, 1 normal, 2 low
};

PublicsRecord& Publics();
VerkleinInstellingen& VerkleinWaarden();

// Start-up without windows: fills Publics from its defaults and MetBackslash(programmaMap) + "Velmo.ini".
void LeesInstallatie(const std::string& programmaMap);
// Back to the start values (tests): the defaults above, with VersieTekst and MakerWebadres set
// (they do not depend on the installation); the resize settings back to their defaults too.
void ResetPublics();

}  // namespace velmora::app
