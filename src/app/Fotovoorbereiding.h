// Preparing the photos of a gallery's output folder: copying the photos of the input folder into
// it under lower-case names, renaming the photos there to lower case, and listing them.
//
// Every photo of a gallery must lie in the output folder under a lower-case name, because the
// pages link the photos in lower case (and a web server on a case-sensitive file system finds
// nothing else). The functions here do the file work and report failures as values; the desktop
// program and the command line turn those into their messages (the texts are here as well).
#pragma once
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::app {

// A failure of the file layer: its error number and Dutch description.
struct FotoFout {
    long nummer = 0;
    std::string beschrijving;
    bool operator==(const FotoFout&) const = default;
};

// A photo file: the name ends in ".jpg" (any case) and, in lower case, holds no "_tn."
// (names holding "_tn." are thumbnails).
bool IsFotoBestand(const std::string& naam);

// Whether any file of the folder matches "*.jpg" (a missing folder holds none). Raises
// platform::VbFout when the folder cannot be listed.
bool HeeftJpgBestanden(const std::string& map);

// ---- copying --------------------------------------------------------------------------------

// Called when the copying starts (gedaan 0, naam "") and after each photo is done: the photos done,
// the number that will be copied in all, and the name of the photo just done (as it is in the
// input folder). The photos are done in parallel, so not in the order of the listing.
using KopieerVoortgang = std::function<void(int gedaan, int totaal, const std::string& naam)>;

struct KopieerResultaat {
    int aantal = 0;                   // photos copied (they stay, also after a failure or a stop)
    std::vector<std::string> namen;   // their lower-case names in the output folder, in listing order
    int verkleind = 0;                // of them, scaled down to the box
    std::vector<std::string> onleesbaar;  // of them, copied as they are because they cannot be read
                                          // (only with a box), lower case in listing order
    bool gestopt = false;             // the stop flag ended the copying before the last photo
    std::optional<FotoFout> fout;     // the failure that ended it
    bool Gelukt() const { return !fout && !gestopt; }
};

// Copies the photos of the input folder into the output folder, at most maximumAantal of them in
// the order of the folder listing (by name). A thumbnail ("_tn.") or a file not ending in ".jpg"
// is not copied. The target's name is the lower-case form of the name; an existing target is
// replaced, and a target present under another letter case ends with the lower-case name. With a
// box (vak above 0) a photo larger than vak x vak as it is shown is written scaled down to fit,
// upright, its metadata kept, at quality 90; a photo that fits or cannot be read, and every photo
// without a box, is copied byte for byte. The input folder is never changed. The photos are
// done on all usable cores, each written under a temporary name and renamed when complete, so a
// stop or a failure leaves no half-written photo. The stop flag is looked at before each photo
// starts: a stop lets the photos under way finish.
KopieerResultaat KopieerFotosNaarUitvoer(const std::string& invoerMap, const std::string& uitvoerMap,
                                         int maximumAantal, int vak = 0, const KopieerVoortgang& voortgang = {},
                                         const std::atomic<bool>* stop = nullptr);

// One photo into the output folder the same way: from bronPad to doelPad (its name as the gallery
// names it), scaled down to the box when vak is above 0 and it does not fit. A stop before it
// starts copies nothing (gestopt).
KopieerResultaat KopieerFotoNaarUitvoer(const std::string& bronPad, const std::string& doelPad, int vak,
                                        const KopieerVoortgang& voortgang = {},
                                        const std::atomic<bool>* stop = nullptr);

// ---- renaming -------------------------------------------------------------------------------

// The rename goes through "temp_" + name on the systems where a rename that changes only the
// letter case is not reliable (WindowsVersie "Vista", which also stands for Windows 7).
bool HernoemInTweeStappen(const std::string& windowsVersie);

struct HernoemResultaat {
    int aantal = 0;                  // files renamed (they keep their new names after a failure)
    std::vector<std::string> namen;  // their new names, in order
    std::optional<FotoFout> fout;
    bool Gelukt() const { return !fout; }
};

// Renames the file `naam` of the folder to its lower-case form (through "temp_" + the lower-case
// name when tweeStappen). Raises platform::VbFout on failure; an existing other file of the new
// name is never overwritten (58).
void HernoemNaarKleineLetters(const std::string& map, const std::string& naam, bool tweeStappen);

// Renames every "*.jpg" file of the folder whose name is not all lower case, in name order.
HernoemResultaat HernoemFotosInMap(const std::string& map, bool tweeStappen);

// ---- listing --------------------------------------------------------------------------------

// The photos of the folder in name order, lower case, at most maximumAantal. Raises
// platform::VbFout when the folder cannot be listed.
std::vector<std::string> LeesFotonamen(const std::string& map, int maximumAantal);

// ---- the messages -----------------------------------------------------------------------------

// The question before copying ("Om een velmora aan te maken dienen alle" ...).
std::string KopieerVraag();
// "Fout 61 tijdens kopieren van foto's(Schijf vol)"
std::string KopieerFoutTekst(const FotoFout& fout);
// "Fout 58 tijdens hernoemen van foto's(Bestand bestaat al)"
std::string HernoemFoutTekst(const FotoFout& fout);
// "Van 3 fotobestand(en) is de naam omgezet naar kleine letters." ...
std::string HernoemMeldingTekst(int aantal);

}  // namespace velmora::app
