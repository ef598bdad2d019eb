// The IJL engine's operations: thumbnails by nearest-pixel sampling and quarter turns, on
// 24-bit bitmaps.
#pragma once
#include <string>

#include "imaging/Thumbnails.h"
#include "imaging/cDIBSection.h"
#include "platform/Meldingen.h"

namespace velmora::imaging {

// Writes the thumbnail of the photo; reports its own errors (log line and message) and returns.
void IJLMaakThumb(const std::string& fotoPad, const std::string& thumbPad);
// Turns the photo a quarter turn in place ("links..." counter-clockwise, else clockwise);
// reports its own errors and returns. A failure never loses the photo. True when the photo was
// replaced by the turned one, false when it was left as it was.
bool IJLRoteerImg(const std::string& fotoPad, const std::string& richting, bool maakBackup);

// IJLMaakThumb in two halves: the preparation (no messages, no log, no files written; safe on
// any thread) and the rest, which shows, logs and writes what the preparation found, its
// messages through `meldingen` (empty: the process's message handler). The preparation also
// samples the 2x thumbnail from the same bitmap (BepaalThumb2xMaat, BemonsterDib2x); the rest
// writes it to thumb2xPad (when given) after the thumbnail, a failed write left to the next run.
ThumbVoorbereiding IJLBereidThumbVoor(const std::string& fotoPad);
void IJLVoltooiThumb(const std::string& thumbPad, const ThumbVoorbereiding& voorbereiding,
                     const platform::MeldingHandler& meldingen = {}, const std::string& thumb2xPad = "");

// Target pixel (x, y) takes source pixel (x * f, y * f); the target has its size already.
void BemonsterDib(const cDIBSection& bron, cDIBSection& doel, long f);
// The same from the source as shown with its orientation applied: exactly the result of
// OrienteerDib followed by BemonsterDib, without the upright copy of the whole source.
void BemonsterDib(const cDIBSection& bron, cDIBSection& doel, long f, int orientatie);
// The 2x thumbnail's sampling: target pixel (x, y) takes pixel (x * teller / noemer, y * teller /
// noemer), rounded down and kept inside the photo, of the source as shown with its orientation.
void BemonsterDib2x(const cDIBSection& bron, cDIBSection& doel, long teller, long noemer, int orientatie);
// The source with orientation 1..8 applied, into a target of its size (sides swapped for 5 to 8).
void OrienteerDib(const cDIBSection& bron, cDIBSection& doel, int orientatie);
// A quarter turn into a target of swapped sides: counter-clockwise source (x, y) goes to
// (y, W - 1 - x), clockwise to (H - 1 - y, x).
void DraaiDib(const cDIBSection& bron, cDIBSection& doel, bool linksom);

}  // namespace velmora::imaging
