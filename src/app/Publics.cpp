// The settings record Publics and its filling from the built-in defaults and Velmo.ini.
#include "app/Publics.h"

#include <algorithm>

#include "common/Functies.h"
#include "common/RegelLijst.h"
#include "platform/Bestanden.h"
#include "platform/Tekst.h"
#include "velmora/versie.h"

namespace velmora::app {

namespace {

// Room for the installation settings: later lines of Velmo.ini are not read.
constexpr int InstallatieRegels = 64;

// The maker's web address: none unless Velmo.ini names one (no link is written then).
const char* const StandaardWebadres = "";

std::string MaakVersieTekst() {
    return std::string(ApplicatieTitel) + " " + std::to_string(VersieMajor) + "." +
           std::to_string(VersieMinor);
}

// Values that do not depend on the installation are known from the start.
PublicsRecord StartRecord() {
    PublicsRecord r;
    r.VersieTekst = MaakVersieTekst();
    r.MakerWebadres = StandaardWebadres;
    return r;
}

// Made at the first call, so the record is ready however early it is asked for. Callers get a
// reference to this one object, and a change through it is seen by all of them.
PublicsRecord& Record() {
    static PublicsRecord r = StartRecord();
    return r;
}

// Only the exact text "1" switches on; "true", "01" and an empty text count as off.
bool IsAan(const std::string& waarde) { return waarde == "1"; }

// "$(AppPath)" (exact case) becomes the program folder; one trailing backslash is ensured.
std::string Locatie(const std::string& waarde, const std::string& programmaMap) {
    // The program folder loses its backslash before it is filled in, because the text after the
    // placeholder brings its own. With "C:\Velmora\", the value "$(AppPath)\Sjabloon" becomes
    // "C:\Velmora\Sjabloon\".
    return common::MetBackslash(common::Vervang(waarde, "$(AppPath)", common::ZonderBackslash(programmaMap)));
}

// "html" and ".html" both give ".html"; an empty value gives just ".".
std::string Extensie(const std::string& waarde) {
    if (!waarde.empty() && waarde[0] == '.') return waarde;
    return "." + waarde;
}

}  // namespace

PublicsRecord& Publics() { return Record(); }

VerkleinInstellingen& VerkleinWaarden() {
    static VerkleinInstellingen v;
    return v;
}

// Assigns new contents to the existing objects, so references obtained earlier remain valid and
// see the start values.
void ResetPublics() {
    Record() = StartRecord();
    VerkleinWaarden() = VerkleinInstellingen{};
}

void LeesInstallatie(const std::string& programmaMap) {
    using common::LeesIni;
    PublicsRecord& p = Record();
    const std::string map = common::MetBackslash(programmaMap);

    common::RegelLijst ini(InstallatieRegels);
    const std::string pad = map + "Velmo.ini";
    if (platform::Bestaat(pad)) common::LeesBestand(pad, ini, false);
    // A read error leaves "%Error ..." in slot 0, which counts as an empty list: all defaults.

    p.MaximumAantal = 100;
    p.Verkleinen = p.ExternBewerken = p.MetaKeywords = p.MetaDescription = true;
    p.SjabloonLocatie = map + "Sjabloon\\";
    p.SjabloonType = ".html";
    p.SjabloonHostname = "";
    p.HelpLocatie = map + "Help\\";
    p.HelpType = ".html";
    p.HelpHostname = "";

    long long maximum = common::RondVal(LeesIni(ini, "Foto", "MaximumAantal", "100"));
    p.MaximumAantal = static_cast<int>(std::clamp<long long>(maximum, 10, 300));
    p.Verkleinen = IsAan(LeesIni(ini, "Foto", "Verkleinen", "1"));
    p.ExternBewerken = IsAan(LeesIni(ini, "Foto", "ExternBewerken", "1"));
    p.MetaKeywords = IsAan(LeesIni(ini, "Sjabloon", "MetaKeywords", "1"));
    p.MetaDescription = IsAan(LeesIni(ini, "Sjabloon", "MetaDescription", "1"));
    p.SjabloonLocatie = Locatie(LeesIni(ini, "Sjabloon", "Bestandslocatie", p.SjabloonLocatie), programmaMap);
    p.SjabloonType = Extensie(LeesIni(ini, "Sjabloon", "Bestandstype", ".html"));
    p.SjabloonHostname = LeesIni(ini, "Sjabloon", "Hostname", "");
    p.HelpLocatie = Locatie(LeesIni(ini, "Help", "Bestandslocatie", p.HelpLocatie), programmaMap);
    p.HelpType = Extensie(LeesIni(ini, "Help", "Bestandstype", ".html"));
    p.HelpHostname = LeesIni(ini, "Help", "Hostname", "");
    p.StdKleurTekstOpAchtergrond = LeesIni(ini, "Instellingen", "KleurTekstOpAchtergrond", "x");
    p.StdKleurAchtergrond = LeesIni(ini, "Instellingen", "KleurAchtergrond", "x");
    p.StdKleurTekstInKader = LeesIni(ini, "Instellingen", "KleurTekstInKader", "x");
    p.StdKleurKader = LeesIni(ini, "Instellingen", "KleurKader", "x");
    p.MakerWebadres = LeesIni(ini, "Velmora", "Webadres", StandaardWebadres);

    p.StartStation = platform::Hoofdletters(platform::HuidigeMap().substr(0, 3));

    VerkleinWaarden() = VerkleinInstellingen{};
    p.Aanhalingsteken = "\"";
    p.VersieTekst = MaakVersieTekst();
}

}  // namespace velmora::app
