// The thumbnail step of the generation run, its cache file "vm_tn.txt" and the engine choice.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/RegelLijst.h"
#include "common/Tekenset.h"
#include "common/Voortgang.h"
#include "platform/Fout.h"

namespace velmora::imaging {

// The Windows version name ("XP", "Vista", ... or "Unknown (<key>)").
std::string BepaalOs();
// fotos[1..aantal] are the photo file names (fotos[0] unused), as the run holds them. The step
// reports the photos done to `toezicht`, stops when it says so (RunGestopt) and shows its
// messages through it.
// A photo that cannot be read gets no thumbnail and no cache entry (so the next run tries it
// again); the step logs "Foto <pad> kan niet worden gelezen (<reden>)." and counts it in
// `onleesbaar` when given.
void MaakThumbnails(const std::string& uitvoerDir, int aantal, const std::vector<std::string>& fotos,
                    bool& fout, const common::RunToezicht& toezicht, int* onleesbaar = nullptr,
                    common::Bestandscodering codering = {});  // the gallery's: vm_tn.txt follows it

// Why a photo cannot be read, as the log and the preview name it.
inline constexpr const char* OnleesbaarGeenJpeg = "geen geldige JPEG-afbeelding";
inline constexpr const char* OnleesbaarBeschadigd = "het bestand is beschadigd of onvolledig";

// The size of the thumbnail of a breedte x hoogte photo: the smallest divisor f from 1 up with
// floor(breedte / f) <= 150 and floor(hoogte / f) <= 150, the sides divided by f and rounded
// (halves to even). A side can come out as 151.
struct ThumbMaat {
    long breedte = 0, hoogte = 0, deler = 1;
};
ThumbMaat BepaalThumbMaat(long breedte, long hoogte);

// The second thumbnail of a photo, for screens of two device pixels per CSS pixel: made in the
// same step, kept current by the same cache entry and removed with the first.
// Its file name: every ".jpg" of the photo's file name replaced by "_tn.2x.jpg" ("a.jpg" ->
// "a_tn.2x.jpg"), beside the photo; its base name ends in "_tn", so no photo rule takes it for a
// photo.
std::string Thumbnail2xNaam(const std::string& foto);
// Its size: exactly twice the thumbnail's (BepaalThumbMaat), or the photo's own size where that
// is smaller. A thumbnail pixel (x, y) samples photo pixel (x * teller / noemer, y * teller /
// noemer), rounded down (the nearest-pixel engine).
struct Thumb2xMaat {
    long breedte = 0, hoogte = 0, teller = 1, noemer = 1;
};
Thumb2xMaat BepaalThumb2xMaat(long breedte, long hoogte);

// The thumbnail files of the photo-list entry `naam` in the folder `map` (ending in "\"): the
// thumbnail and the 2x thumbnail; none for an entry that holds a folder part.
std::vector<std::string> ThumbnailBestanden(const std::string& map, const std::string& naam);
// Deletes those of them that exist and are not read-only, as a photo leaves the gallery; one that
// cannot be deleted stays (the next run makes it again or leaves it alone). The cache is not touched.
void VerwijderThumbnails(const std::string& map, const std::string& naam);

// The thumbnail file of photo-list entry `naam` in the folder `map` (ending in "\") when the step
// would leave it as it is: the cache entry holds the photo's date and size and both thumbnail
// files exist. "" otherwise, also for an entry that takes no part in the step.
std::string ActueleThumbnail(const common::RegelLijst& cache, const std::string& map, const std::string& naam);
// The cache file of the folder `map` (ending in "\") as the step reads it, without logging;
// empty when there is none or it cannot be read.
common::RegelLijst LeesThumbnailCache(const std::string& map);

// Threads that prepare thumbnails: 0 = one per core (the default), 1 = all on the calling thread.
// Whatever the number, the step shows and writes exactly what it does with 1.
void ZetThumbnailDraden(int aantal);
// The threads a step that works on many photos at once uses: the number set above, else one per
// core the process may run on.
int AantalDraden();

// The photos prepared at once hold at most this many pixels in memory together, so that a
// gallery of very large photos needs the memory of about two at a time, not one per core; a
// single photo is always let through. A photo counts with the pixels its engine holds whole:
// the IJL bitmap, and with GDI+ only a progressive photo (a photo whose header cannot be read
// counts as the largest the codec takes). 0 sets the default, twice GrootsteAantalPixels.
void ZetThumbnailPixelGrens(long long pixels);
// The most pixels that were in preparation at once during the last step that used threads.
long long ThumbnailPixelsHoogst();

// A thumbnail prepared away from the calling thread: everything the engine found out, so that
// the calling thread can log, show and write it later, in gallery order.
struct ThumbVoorbereiding {
    std::string jpeg;         // the encoded thumbnail ("" when none could be made)
    int code = 0;             // the codec's code when the thumbnail could not be encoded
    std::string jpeg2x;       // the encoded 2x thumbnail ("" when none could be made)
    std::string leesMelding;  // the message the photo's read shows ("" when none)
    std::optional<platform::VbFout> fout;  // an error raised while preparing
    bool foutVoorLog = false;              // it was raised before the "Aanmaken" line
    // Why the photo could not be read (Dutch, for the log), "" when it could: no thumbnail is
    // made of it, and the step reports it.
    std::string onleesbaar;
};

}  // namespace velmora::imaging
