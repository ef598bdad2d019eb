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
};

// Fills all five fields from the store; a missing value gives the field's default.
void LeesOpties(OptiesRecord& opties);
// Writes all five fields to the store, the numbers as decimal text.
void SchrijfOpties(const OptiesRecord& opties);

// The numeric value of a stored number text rounded to a whole number (halves to even), limited to
// 16 bits: "1" 1, " 0 " 0, "2.5" 2, "abc" 0.
int OptieWaarde(const std::string& tekst);

}  // namespace velmora::ui
