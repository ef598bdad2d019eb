// The user's options on the per-user store, field by field in a fixed order.
#include "ui/Opties.h"

#include <algorithm>

#include "common/RegelLijst.h"
#include "ui/Gebruikersinstellingen.h"

namespace velmora::ui {

// Converts the options record to and from text settings, one store call per field. Numbers pass
// through OptieWaarde, which limits them before narrowing to int, and the web box is then held
// within its own limits: "99999" becomes 32767 here and 8192 in BegrensWebMaat.
int OptieWaarde(const std::string& tekst) {
    return static_cast<int>(std::clamp<long long>(common::RondVal(tekst), -32768, 32767));
}

namespace {

int LeesGetal(const char* sectie, const char* sleutel, int standaard) {
    // The default stands in only for a missing value; stored text that is no number gives 0.
    return OptieWaarde(LeesInstelling(sectie, sleutel, std::to_string(standaard)));
}

}  // namespace

int BegrensWebMaat(int pixels) { return std::clamp(pixels, KleinsteWebMaat, GrootsteWebMaat); }

int WebMaatWaarde(const std::string& tekst) {
    if (tekst.find_first_not_of(' ') == std::string::npos) return StandaardWebMaat;
    return BegrensWebMaat(OptieWaarde(tekst));
}

// Only exactly 1 turns scaling on; the box is limited again because a caller can fill the record
// without LeesOpties.
int WebVak(const OptiesRecord& opties) { return opties.WebVerkleinen == 1 ? BegrensWebMaat(opties.WebMaat) : 0; }

void LeesOpties(OptiesRecord& opties) {
    opties.Controlevraag = LeesGetal("Exit", "Question", 1);
    opties.IEDynamischAanroepen = LeesGetal("MSIE", "DDE", 1);
    opties.OpslaanLaatste = LeesGetal("Recent", "Default", 1);
    opties.BackupBijRoteren = LeesGetal("Rotate", "Backup", 1);
    opties.FotoProgramma = LeesInstelling("Photo", "Editor", "");
    opties.WebVerkleinen = LeesGetal("Web", "Verkleinen", 1);
    // The empty default lets WebMaatWaarde supply the standard box for a missing value.
    opties.WebMaat = WebMaatWaarde(LeesInstelling("Web", "Maat", ""));
}

// The section and key names must stay equal to those in LeesOpties, or a saved option reads back
// as its default.
void SchrijfOpties(const OptiesRecord& opties) {
    SchrijfInstelling("Exit", "Question", std::to_string(opties.Controlevraag));
    SchrijfInstelling("MSIE", "DDE", std::to_string(opties.IEDynamischAanroepen));
    SchrijfInstelling("Recent", "Default", std::to_string(opties.OpslaanLaatste));
    SchrijfInstelling("Rotate", "Backup", std::to_string(opties.BackupBijRoteren));
    SchrijfInstelling("Photo", "Editor", opties.FotoProgramma);
    SchrijfInstelling("Web", "Verkleinen", std::to_string(opties.WebVerkleinen));
    SchrijfInstelling("Web", "Maat", std::to_string(BegrensWebMaat(opties.WebMaat)));
}

}  // namespace velmora::ui
