// The GDI+ engine: thumbnails by DCT-scaled decoding and area averaging, quarter turns and
// resizing of photos in place.
#pragma once
#include <string>

#include "imaging/Thumbnails.h"
#include "platform/Meldingen.h"

namespace velmora::imaging {

// Writes the thumbnail of the photo (quality 90). On an error it logs and shows it, then raises
// VbFout 26002 "Error creating thumbnail.". A photo that cannot be read or decoded gets no
// thumbnail and raises nothing; the next run tries it again.
void GDIMaakThumb(const std::string& fotoPad, const std::string& thumbPad);
// Turns the photo a quarter turn in place ("links..." counter-clockwise, else clockwise), without
// loss where the photo's size allows, else re-encoded at quality 100. Reports its own errors;
// true when the photo was replaced by the turned one, false when it was left as it was.
bool GDIRoteerImg(const std::string& fotoPad, const std::string& richting, bool maakBackup);
// Replaces the photo by a copy of exactly breedte x hoogte pixels, at quality 100, 80 or 60 for
// the choices 0, 1, 2 (anything else 100). Reports its own errors; true when the photo was
// replaced by the smaller one, false when it was left as it was.
bool GDIVerkleinImg(const std::string& fotoPad, int breedte, int hoogte, int kwaliteitKeuze, bool maakBackup);

// GDIMaakThumb in two halves: the preparation (no messages, no log, no files written; safe on
// any thread) and the rest, which logs, writes and reports what the preparation found, its
// messages through `meldingen` (empty: the process's message handler). The preparation also
// makes the 2x thumbnail (BepaalThumb2xMaat, the same decoding and averaging); the rest writes
// it to thumb2xPad (when given) after the thumbnail, its save's outcome not examined either.
ThumbVoorbereiding GDIBereidThumbVoor(const std::string& fotoPad);
void GDIVoltooiThumb(const std::string& thumbPad, const ThumbVoorbereiding& voorbereiding,
                     const platform::MeldingHandler& meldingen = {}, const std::string& thumb2xPad = "");

// The temporary file of a photo being replaced: its file name with every ".jpg" replaced by
// "_tmp.jpg", in its folder (a name without ".jpg" gets "_tmp.jpg" appended).
std::string GDITijdelijkPad(const std::string& fotoPad);

}  // namespace velmora::imaging
