// The input and output folders of a gallery and the folder chooser, without widgets: normalising a
// typed folder text, checking it, the texts of every message, and the file work behind them.
#pragma once
#include <string>
#include <vector>

#include "platform/Fout.h"

namespace velmora::app {

// Result codes of ControleerDirectory.
enum MapCode : short {
    MapGoed = 0,             // folder accepted
    MapBestaatNiet = 1,      // the folder does not exist
    MapZonderBestanden = 2,  // no file matches the pattern
    StationOnbekend = 3,     // the drive does not exist
    GeenStation = 4,         // the text names no drive
    StationLeesfout = 5,     // reading the drive failed
};

// "." is the current folder, ".." its parent (a drive root is its own parent); any other text is
// returned as it is.
std::string BepaalVolledigPad(const std::string& map);

// Checks a folder text against a file pattern ("" or blanks: no pattern). Only the text itself
// is checked: nothing in it is expanded or run, and a file of that name is not a folder.
short ControleerDirectory(const std::string& map, const std::string& patroon);

// ---- normalising a typed folder text -----------------------------------------------------------
// Step 1, on the drive form of what was typed (platform::PadVanMens): blanks around removed, then
// EersteHoofdletter ("c:\Mijn Foto's" -> "C:\mijn foto's").
std::string OpgeschoondeMap(const std::string& tekst);
// Step 2 by the first character: "." expanded, "\" preceded by the start drive ("C:\" -> "C:"),
// a bare "D:" completed to "D:\"; anything else unchanged.
std::string AangevuldeMap(const std::string& tekst, const std::string& startStation);
// A checked folder as the field shows it: without trailing backslash ("D:\" -> "D:"), EersteHoofdletter.
std::string GeaccepteerdeMap(const std::string& map);

// A folder the output may not go to: the mount that holds it is a CD-ROM.
bool IsCdRomMap(const std::string& map);

// Whether two folder texts name the same folder: equal without regard to case, or the same
// folder on disk (one host folder reached through two drives or two spellings).
bool ZelfdeMap(const std::string& a, const std::string& b);

// ---- messages of the folder fields (UTF-8, "\r\n" line breaks; "" for code 0) ---------------
// They name a folder as a person reads it (platform::PadVoorMens), a missing drive by its letter.
std::string MeldingInvoerMap(short code, const std::string& tekst);
std::string MeldingUitvoerMap(short code, const std::string& tekst);
std::string MeldingOngeschikteUitvoer(const std::string& tekst);
extern const char* const VraagUitvoerLegen;
extern const char* const MeldingUitvoerGeleegd;
extern const char* const MeldingAndereUitvoer;
std::string MeldingVerwijderFout(const platform::VbFout& fout);

// ---- changing the input or output folder -------------------------------------------------------
// HeeftJpgBestanden, false when the folder cannot be read.
bool HeeftFotos(const std::string& map);
// Whether choosing another input folder asks to empty the output folder: it holds photos and is
// neither the new input folder nor the input folder as it stood before.
bool MoetLegenVragen(const std::string& uitvoer, const std::string& invoer, const std::string& oudeInvoer);
// Deletes every "*.jpg" of the folder (thumbnails too); raises the first failure, leaving the
// files deleted before it deleted.
void VerwijderFotos(const std::string& map);

// ---- the folder chooser ---------------------------------------------------------------------------
// The photo files among the names (IsFotoBestand).
long TelFotos(const std::vector<std::string>& namen);
std::string AantalFotosTekst(long aantal);  // "0 foto's gevonden", "1 foto gevonden", ...
std::string KaderTitel(const std::string& soort, const std::string& patroon);
std::string MeldingMaximum(int maximumAantal);
std::string VraagNieuweMap(const std::string& ouder);
extern const char* const TitelNieuweMap;  // after the application title
// A failure as the chooser shows it: the number preceded by a blank, a blank, the description.
std::string MeldingFout(const platform::VbFout& fout);

// The folder the user named below `ouder`: `melding` is the warning to show ("" for none),
// `pad` the folder made ("" when nothing was made).
struct NieuweMap {
    std::string melding;
    std::string pad;
};
NieuweMap MaakNieuweMap(const std::string& ouder, const std::string& naam);

}  // namespace velmora::app
