// The user's options on the per-user store, field by field in a fixed order.
#include "app/Opties.h"

#include <cmath>
#include <cstdlib>

#include "app/Gebruikersinstellingen.h"

namespace velmora::app {

// For example "12abc" gives 12, "1.5.2" stops at the second point and gives 2, and "2.5" also
// gives 2.
int OptieWaarde(const std::string& tekst) {
    // The leading number of the text, blanks before it allowed; anything else reads as 0.
    std::size_t i = 0;
    while (i < tekst.size() && (tekst[i] == ' ' || tekst[i] == '\t')) ++i;
    std::string getal;
    if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) getal += tekst[i++];
    bool cijfers = false, punt = false;
    for (; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c >= '0' && c <= '9') {
            getal += c;
            cijfers = true;
        } else if (c == '.' && !punt) {
            getal += c;
            punt = true;
        } else {
            break;
        }
    }
    // A sign or point without digits, as in "-" or "+.", is no number.
    if (!cijfers) return 0;
    const double waarde = std::nearbyint(std::strtod(getal.c_str(), nullptr));  // halves to even
    // Limits to the 16-bit range before the cast, because converting a double that does not fit in
    // an int is undefined behaviour.
    if (waarde > 32767) return 32767;
    if (waarde < -32768) return -32768;
    return static_cast<int>(waarde);
}

namespace {

// The default takes the same route as stored text. Stored text without a number therefore yields
// 0, not standaard.
int LeesGetal(const char* sectie, const char* sleutel, int standaard) {
    return OptieWaarde(LeesInstelling(sectie, sleutel, std::to_string(standaard)));
}

}  // namespace

// The section and key names must stay equal to those in SchrijfOpties, or a saved option is not
// found again.
void LeesOpties(OptiesRecord& opties) {
    opties.Controlevraag = LeesGetal("Exit", "Question", 1);
    opties.IEDynamischAanroepen = LeesGetal("MSIE", "DDE", 1);
    opties.OpslaanLaatste = LeesGetal("Recent", "Default", 1);
    opties.BackupBijRoteren = LeesGetal("Rotate", "Backup", 1);
    opties.FotoProgramma = LeesInstelling("Photo", "Editor", "");
}

// Numbers are written as plain decimal text, the form OptieWaarde reads back; FotoProgramma goes
// through unchanged.
void SchrijfOpties(const OptiesRecord& opties) {
    SchrijfInstelling("Exit", "Question", std::to_string(opties.Controlevraag));
    SchrijfInstelling("MSIE", "DDE", std::to_string(opties.IEDynamischAanroepen));
    SchrijfInstelling("Recent", "Default", std::to_string(opties.OpslaanLaatste));
    SchrijfInstelling("Rotate", "Backup", std::to_string(opties.BackupBijRoteren));
    SchrijfInstelling("Photo", "Editor", opties.FotoProgramma);
}

}  // namespace velmora::app
