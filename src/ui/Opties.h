// The user's options: a record, read from and written to the per-user settings store.
#pragma once
#include <string>

namespace velmora::ui {

struct OptiesRecord {
    int Controlevraag = 1;         // "Exit"/"Question": ask before the main window closes
    int IEDynamischAanroepen = 1;  // "MSIE"/"DDE": open pages through DDE in Internet Explorer
    int OpslaanLaatste = 1;        // "Recent"/"Default": offer new scripts in the last used folder
    int BackupBijRoteren = 1;      // "Rotate"/"Backup": back a photo up before rotating or resizing
    std::string FotoProgramma;     // "Photo"/"Editor": full path of the external photo editor
    int WebVerkleinen = 1;         // "Web"/"Verkleinen": 1 scales photos down when they are copied in
    int WebMaat = 2048;            // "Web"/"Maat": the box they are scaled down to fit, in pixels
};

// The box of the web-sized copies: 2048 when none is given, never below 320 or above 8192.
inline constexpr int StandaardWebMaat = 2048, KleinsteWebMaat = 320, GrootsteWebMaat = 8192;
int BegrensWebMaat(int pixels);
// The box a text gives: "" (or blanks only) StandaardWebMaat, otherwise its number (as
// OptieWaarde) within the limits: "1600" 1600, "100" 320, "99999" 8192.
int WebMaatWaarde(const std::string& tekst);
// The box the copy into the output folder scales down to, 0 when the photos are copied as they are.
int WebVak(const OptiesRecord& opties);

// Fills all fields from the store; a missing value gives the field's default.
void LeesOpties(OptiesRecord& opties);
// Writes all fields to the store, the numbers as decimal text (the box within its limits).
void SchrijfOpties(const OptiesRecord& opties);

// The numeric value of a stored number text rounded to a whole number (halves to even), limited to
// 16 bits: "1" 1, " 0 " 0, "2.5" 2, "abc" 0.
int OptieWaarde(const std::string& tekst);

}  // namespace velmora::ui
