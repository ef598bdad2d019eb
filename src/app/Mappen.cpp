// The input and output folders and the folder chooser without widgets: checks, messages, file work.
#include "app/Mappen.h"

#include <algorithm>

#include "app/Fotovoorbereiding.h"
#include "common/Functies.h"
#include "platform/Bestanden.h"
#include "platform/Tekst.h"

namespace velmora::app {
namespace {

using common::EersteHoofdletter;
using common::MetBackslash;
using common::ZonderBackslash;

std::string ZonderBlanken(const std::string& tekst) { return common::Trim(tekst); }  // blanks only, as typed

// The drive part of a text, in capitals: "d:\foto" gives "D:". A shorter text is used as far as it
// goes.
std::string Station(const std::string& tekst) { return platform::Hoofdletters(tekst.substr(0, 2)); }

// Covers only the codes about the drive. For the others it returns "", so the callers handle the
// folder codes themselves before they come here.
std::string MeldingStation(short code, const std::string& tekst) {
    if (code == StationOnbekend || code == GeenStation) return "Station " + Station(tekst) + " is niet aanwezig.";
    if (code == StationLeesfout) return "Fout bij lezen station " + Station(tekst);
    return "";
}

}  // namespace

std::string BepaalVolledigPad(const std::string& map) {
    // Only these two exact texts are expanded; "..\foto" comes back unchanged.
    if (map != "." && map != "..") return map;
    const std::string huidig = platform::HuidigeMap();
    if (map == ".") return huidig;
    const int laatste = common::ZoekLaatste(huidig, "\\");
    // ZoekLaatste is used here as counting from 1, with 0 for not found.
    if (laatste == 0 || huidig.size() <= 3) return huidig;  // a drive root is its own parent
    const std::string ouder = huidig.substr(0, static_cast<std::size_t>(laatste) - 1);
    // Below the root only "C:" is left, which on Windows means the current folder of that drive;
    // the backslash makes it the root.
    return ouder.size() == 2 ? ouder + "\\" : ouder;
}

// Checks from coarse to fine and returns the first problem: the text, the drive, the folder, then
// the files in it. Each step relies on the one before, so their order matters.
short ControleerDirectory(const std::string& map, const std::string& patroon) {
    try {
        const std::string p = BepaalVolledigPad(map);
        // The length test guards p[1], and an empty text ends here as GeenStation.
        if (p.size() < 2 || p[1] != ':') return GeenStation;
        const auto soort = platform::SoortStation(p.substr(0, 2) + "\\");
        if (soort == platform::StationSoort::Onbekend || soort == platform::StationSoort::GeenRoot)
            return StationOnbekend;
        // A file of that name is no folder: the output would be written into nothing.
        if (!platform::IsMap(ZonderBackslash(p))) return MapBestaatNiet;
        // Blanks are dropped from the whole pattern, so a pattern of blanks alone becomes empty
        // and skips the search for files.
        std::string masker;
        for (char c : patroon)
            if (c != ' ') masker += c;
        if (!masker.empty() && platform::Lijst(MetBackslash(p) + masker, platform::Soort::Bestanden).empty())
            return MapZonderBestanden;
        return MapGoed;
    } catch (const std::exception&) {
        // Failures raised while looking at the drive, the folder or its files all end up as this
        // one code, so the caller gets a code to show instead of an exception.
        return StationLeesfout;
    }
}

// The blanks have to go before AangevuldeMap, which decides by the first character.
std::string OpgeschoondeMap(const std::string& tekst) { return EersteHoofdletter(ZonderBlanken(tekst)); }

std::string AangevuldeMap(const std::string& tekst, const std::string& startStation) {
    // Guards tekst[0] below.
    if (tekst.empty()) return tekst;
    // Any text that starts with a dot comes here, but only "." and ".." are expanded; a folder
    // such as ".foto" keeps its text apart from EersteHoofdletter.
    if (tekst[0] == '.') return EersteHoofdletter(BepaalVolledigPad(tekst));
    // Only the drive letter and colon of the start drive are used, as the text brings its own
    // backslash: "C:\" and "\foto" give "C:\foto".
    if (tekst[0] == '\\') return startStation.substr(0, 2) + tekst;
    if (tekst.size() == 2 && tekst[1] == ':') return tekst + "\\";
    return tekst;
}

std::string GeaccepteerdeMap(const std::string& map) { return EersteHoofdletter(ZonderBackslash(map)); }

bool IsCdRomMap(const std::string& map) { return platform::SoortMap(map) == platform::StationSoort::CdRom; }

bool ZelfdeMap(const std::string& a, const std::string& b) {
    // An empty text names no folder, so two empty texts are not the same folder either.
    if (a.empty() || b.empty()) return false;
    // The comparison of the texts settles the plain case; the disk is consulted only when they
    // differ.
    if (platform::GelijkZonderCase(ZonderBackslash(a), ZonderBackslash(b))) return true;
    return platform::IsZelfde(a, b);
}

std::string MeldingInvoerMap(short code, const std::string& tekst) {
    if (code == MapBestaatNiet) return "Invoerdirectory " + platform::PadVoorMens(tekst) + " bestaat niet.";
    if (code == MapZonderBestanden)
        return "Invoerdirectory " + platform::PadVoorMens(tekst) + "\r\nbevat geen fotobestanden (*.JPG).";
    return MeldingStation(code, tekst);
}

// There is no message for MapZonderBestanden here: an output folder without photos is acceptable,
// and that code gives "".
std::string MeldingUitvoerMap(short code, const std::string& tekst) {
    if (code == MapBestaatNiet) return "Uitvoerdirectory " + platform::PadVoorMens(tekst) + " bestaat niet.";
    return MeldingStation(code, tekst);
}

// The folder rather than its drive letter: a CD-ROM is a mount below some folder of this computer.
std::string MeldingOngeschikteUitvoer(const std::string& tekst) {
    return "Station " + platform::PadVoorMens(tekst) + " is niet geschikt voor uitvoer.";
}

// The extern declarations in the header give these constants external linkage. Without them a
// const pointer at namespace level would be local to this source file.
const char* const VraagUitvoerLegen =
    "U heeft een andere invoerdirectory gekozen en er\r\n"
    "staan reeds foto's in de uitvoerdirectory.\r\n\r\n"
    "Wilt u alle foto's in de uitvoerdirectory verwijderen om\r\n"
    "de foto's uit de nieuwe invoerdirectory te kopieren?\r\n\r\n"
    "LET OP: Reeds ingevoerde bijschriften gaan verloren!";
const char* const MeldingUitvoerGeleegd = "Alle foto's in de uitvoerdirectory zijn verwijderd.";
const char* const MeldingAndereUitvoer =
    "U heeft een andere uitvoerdirectory gekozen.\r\n\r\n"
    "LET OP: Reeds ingevoerde bijschriften gaan verloren!";

std::string MeldingVerwijderFout(const platform::VbFout& fout) {
    return "Fout " + std::to_string(fout.Nummer()) + " bij verwijderen van fotobestanden.\r\n"
           "Mogelijk bestaat de uitvoerdirectory niet meer\r\n"
           "of bevat de directory 'alleen-lezen' bestanden.\r\n(" +
           fout.Beschrijving() + ")";
}

bool HeeftFotos(const std::string& map) {
    try {
        return HeeftJpgBestanden(map);
    } catch (const std::exception&) {
        // A folder that cannot be read counts as one without photos, so MoetLegenVragen does not
        // ask to empty it.
        return false;
    }
}

bool MoetLegenVragen(const std::string& uitvoer, const std::string& invoer, const std::string& oudeInvoer) {
    // The photos are looked for first, so the folders are compared only when there is something to
    // delete. When the output folder is also the old or new input folder, the question is left
    // out, as emptying it would delete the input photos themselves. An empty oudeInvoer matches
    // nothing and does not hold the question back.
    return HeeftFotos(uitvoer) && !ZelfdeMap(uitvoer, oudeInvoer) && !ZelfdeMap(uitvoer, invoer);
}

void VerwijderFotos(const std::string& map) {
    // A listing of a vanished folder is empty; that is a failure here, not "all deleted".
    if (!platform::IsMap(ZonderBackslash(map)))
        throw platform::VbFout(platform::FoutPadNietGevonden, platform::FoutBeschrijving(platform::FoutPadNietGevonden));
    platform::VerwijderPatroon(MetBackslash(map) + "*.jpg");
}

long TelFotos(const std::vector<std::string>& namen) {
    // Uses the same test as Galerij::LeesFotolijst, so the number counted and the photos listed
    // agree.
    return static_cast<long>(std::count_if(namen.begin(), namen.end(), IsFotoBestand));
}

std::string AantalFotosTekst(long aantal) {
    return std::to_string(aantal) + (aantal == 1 ? " foto" : " foto's") + " gevonden";
}

std::string KaderTitel(const std::string& soort, const std::string& patroon) {
    // Only "I" means input; any other value gives the title for the output folder.
    return std::string("Selecteer ") + (soort == "I" ? "invoer" : "uitvoer") + "directory (" + patroon + ")";
}

std::string MeldingMaximum(int maximumAantal) {
    return "Let op: Een velmora kan maximaal " + std::to_string(maximumAantal) +
           " foto's bevatten.\r\nSplits de foto's op in meerdere galerijen.";
}

std::string VraagNieuweMap(const std::string& ouder) {
    return "Naam van nieuwe directory (map):\r\n\r\n(deze directory zal worden aangemaakt onder\r\ndirectory " +
           ouder + ")";
}

const char* const TitelNieuweMap = " - Nieuwe directory";

std::string MeldingFout(const platform::VbFout& fout) {
    return " " + std::to_string(fout.Nummer()) + " " + fout.Beschrijving();
}

// Problems come back as text in melding instead of as a VbFout. pad is filled only after the
// folder has been made, so a caller can go by it.
NieuweMap MaakNieuweMap(const std::string& ouder, const std::string& naam) {
    if (!common::GeldigeMapNaam(naam)) return {"De ingevoerde naam " + naam + " bevat ongeldige tekens.", ""};
    // A name that is empty or all blanks, once past the check above, gives neither a warning nor a
    // folder.
    if (naam.find_first_not_of(' ') == std::string::npos) return {};
    const std::string pad = MetBackslash(ouder) + naam;
    try {
        // An existing file of that name is reported in the same way as a folder. From 50
        // characters on, the path gets a line of its own in the message.
        if (platform::Bestaat(pad))
            return {"Directory " + platform::PadVoorMens(pad) + (pad.size() < 50 ? " " : "\r\n") + "bestaat al.", ""};
        platform::MaakMap(pad);
        return {"", pad};
    } catch (const platform::VbFout& fout) {
        return {MeldingFout(fout), ""};
    }
}

}  // namespace velmora::app
