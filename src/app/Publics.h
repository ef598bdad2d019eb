// The application-wide settings record, filled at start-up from built-in defaults and Velmo.ini.
//
// Who may write what, and from which thread:
// - PublicsRecord and VerkleinInstellingen: written on the user-interface thread only, by
//   LeesInstallatie at start-up, by the resize command (which keeps the resize dialog's last
//   settings), and by tests through ResetPublics. A generation run on its worker thread and
//   the thumbnail workers it starts only read them (template root and type, the quote, the meta
//   switches, the version text, the web address); the desktop program changes nothing here while a
//   run is going, so they hold no lock.
// - The rest of the process-wide state guards itself and may be set from any thread: the log and
//   its follower (common/Log.h), the message handler (platform/Meldingen.h), the drive table, the
//   file layer's fault hook and the clock (platform/Bestanden.h, platform/Regio.h). A run's
//   navigation texts, progress and stop travel with the run (generator/Run.h), and an INI
//   enumeration is an object of its caller (common::IniOpsomming), so neither is shared.
#pragma once
#include <string>

namespace velmora::app {

struct PublicsRecord {
    std::string StartStation;
    int MaximumAantal = 100;
    bool Verkleinen = true, ExternBewerken = true, MetaKeywords = true, MetaDescription = true;
    std::string SjabloonLocatie, SjabloonType = ".html", SjabloonHostname;
    std::string HelpLocatie, HelpType = ".html", HelpHostname;
    std::string StdKleurTekstOpAchtergrond = "x", StdKleurAchtergrond = "x";
    std::string StdKleurTekstInKader = "x", StdKleurKader = "x";
    std::string Aanhalingsteken = "\"";
    std::string VersieTekst;
    std::string MakerWebadres;  // the program's homepage, [Velmora] Webadres; "" for none
};

// The resize dialog's last settings, proposed again the next time it opens.
struct VerkleinInstellingen {
    bool VerhoudingBehouden = true;
    int Breedte = 0, Hoogte = 0;  // the last new size
    int Kwaliteit = 0;            // the last quality choice: 0 high, 1 normal, 2 low
    bool operator==(const VerkleinInstellingen&) const = default;
};

PublicsRecord& Publics();
VerkleinInstellingen& VerkleinWaarden();

// Start-up without windows: fills Publics from its defaults and MetBackslash(programmaMap) + "Velmo.ini".
void LeesInstallatie(const std::string& programmaMap);
// Back to the start values (tests): the defaults above, with VersieTekst and MakerWebadres set
// (they do not depend on the installation); the resize settings back to their defaults too.
void ResetPublics();

}  // namespace velmora::app
