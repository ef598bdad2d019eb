// A gallery in one go: the photos of a folder prepared as the wizard prepares them, a script
// written for them by the script writer. The command line's "--nieuw" runs the script afterwards.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmora::app {

// The box of the web-sized photos of a new gallery, as the wizard has it: 2048 unless asked
// otherwise, from 320 to 8192 (0 keeps the originals).
inline constexpr int StandaardVerklein = 2048, KleinsteVerklein = 320, GrootsteVerklein = 8192;

struct NieuweGalerijOpdracht {
    std::string invoerMap, uitvoerMap;  // drive form
    // "" for each of these three: what the existing script has (see overschrijf), else the
    // output folder's name, StandaardSjabloonset, "1".
    std::string titel;
    std::string sjabloon;
    std::string fotosPerPagina;
    bool bijschriftenUitFoto = false;   // captions from the photos' metadata, for photos without one
    int verklein = StandaardVerklein;   // > 0: photos larger than this many pixels (as shown) are scaled down to fit
    bool overschrijf = false;           // photos or a script already in the output folder may be replaced
};

// Why a new gallery was refused before anything was changed (the command must change); the
// front end words it, naming its own options.
enum class Weigering {
    Geen,
    InvoermapOntbreekt,    // betreft: the input folder
    GeenSjabloon,          // betreft: the template root, which holds no set
    SjabloonOntbreekt,     // betreft: the set asked for; sjabloonsets: the sets there are
    UitvoermapHeeftFotos,  // betreft: the output folder
    ScriptBestaat,         // betreft: the script
};

struct NieuweGalerijResultaat {
    bool gelukt = false;
    Weigering weigering = Weigering::Geen;
    std::string betreft;                    // the folder, script or set the refusal is about
    std::vector<std::string> sjabloonsets;  // SjabloonOntbreekt: the sets under the template root
    std::string melding;                    // why it failed, when it was not refused
    std::string scriptPad;                  // the script written
    std::vector<std::string> stappen;       // what was done, one Dutch line each

    // For the front end to say, also when it failed after the photos were prepared:
    int weggelaten = 0;  // photos of the input folder not in the gallery (the maximum was reached)
    std::vector<std::string> overgeslagen;  // MeldingOngeldigeNaam of each photo whose name is no UTF-8
    std::vector<std::pair<std::string, std::string>> hernoemd;  // the same folder: old name, new name
    bool alleenHernoemd = false;    // the same folder with verklein: the photos were renamed, none scaled
    std::string backup;             // the copy of the existing script, "" when none was made
    int inScript = 0, gevonden = 0;  // the existing script's photos, and how many of them are still there
    std::string vervangenSjabloon;  // the existing script's template set, no longer there
};

// What happens, in order:
// - refused (`Weigering`): a missing input folder; a template set that does not exist (or none
//   at all); an output folder that differs from the input folder and already holds photos, or an
//   existing script "<folder name>.vms", without overschrijf;
// - the output folder is made when missing; different folders: the photos (at most
//   MaximumAantal, in name order, no thumbnails) are copied into it under lower-case names by
//   imaging::MaakWebkopieen, those larger than verklein x verklein scaled down to fit; the same
//   folder: its photos are only renamed to lower case (the originals are never scaled);
// - with overschrijf over an existing script "<folder name>.vms" the gallery goes on from it: the
//   script is read (a file that cannot be read fails the command) and first copied to its
//   backup, as opening does; its photos still in the output folder keep their order and
//   captions, and its settings stay, except for the options given; the other photos follow in
//   name order, up to MaximumAantal. A file that is no script is only replaced (after its backup);
// - captions from the photos' metadata when asked, for photos without one;
// - the script "<folder name>.vms" in the output folder: title, the template set, photos per
//   page, the overview page on, for a new gallery the colours of KleurenVanNieuweGalerij,
//   everything else as a new gallery has it.
// `melding` is called with each step as it is done.
NieuweGalerijResultaat MaakNieuweGalerij(const NieuweGalerijOpdracht& opdracht,
                                         const std::function<void(const std::string&)>& melding = {});

// The template sets under the template root, in name order.
std::vector<std::string> Sjabloonsets();
// The set a new gallery of the command line takes when none is named: "Modern" when it is among
// the sets, else the first ("" when there is none).
std::string StandaardSjabloonset(const std::vector<std::string>& sets);

// The colours a new gallery starts with, as the wizard sets them (Windows colour numbers): black
// text on a white page, black text in a light grey frame, each replaced by its installation
// default (Publics' StdKleur...) when that is a colour text.
struct NieuweKleuren {
    long tekstOpAchtergrond = 0, achtergrond = 16777215, tekstInKader = 0, kader = 13421772;
};
NieuweKleuren KleurenVanNieuweGalerij();

}  // namespace velmora::app
