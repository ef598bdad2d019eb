// Window-free rules of the script commands and the page settings.
#include "script/ScriptCommandos.h"

#include "common/Functies.h"
#include "platform/Bestanden.h"
#include "platform/Tekst.h"

namespace velmora::script {

// Answers the questions behind the script commands from plain arguments, without a window. No
// function keeps anything between calls, so they may run in any order. MaakBackup is the one that
// writes to disk and turns a failed copy into false; ZoekScriptFotos only tests whether files
// exist, and the others compute their answer from the arguments alone.
bool MaakBackup(const std::string& scriptPad) {
    const std::string backup = BackupPad(scriptPad);
    if (platform::GelijkZonderCase(backup, scriptPad)) return false;
    try {
        platform::Kopieer(scriptPad, backup, true);
        return true;
    } catch (const platform::VbFout&) {
        return false;
    }
}

bool IsGewijzigd(const common::RegelLijst& nieuw, const common::RegelLijst& kopie) {
    if (nieuw.IsFout()) return true;
    const int n = nieuw.Aantal();
    const int m = kopie.Aantal();
    static const std::string leeg;
    for (int i = 1; i <= n; ++i) {
        const std::string& regel = nieuw[i];
        if (platform::KleineLetters(regel.substr(0, 12)) == "aanmaakdatum") continue;
        if (regel != (i <= m ? kopie[i] : leeg)) return true;
    }
    return false;
}

GevondenFotos ZoekScriptFotos(const std::vector<ScriptFoto>& fotos, const std::string& uitvoerDir) {
    GevondenFotos g;
    const std::string map = common::MetBackslash(uitvoerDir);
    for (const ScriptFoto& f : fotos) {
        ++g.inScript;
        if (platform::IsBestand(map + f.Naam)) g.fotos.push_back(f);
    }
    return g;
}

OpslaanAlsVoorstel StelOpslaanAlsVoor(const std::string& scriptBestand, int opslaanLaatste,
                                      const std::string& uitvoerDir, const std::string& laatsteDir) {
    if (!scriptBestand.empty()) return {common::BepaalDirectory(scriptBestand), common::BepaalNaam(scriptBestand)};
    if (opslaanLaatste != 1) return {uitvoerDir, "Naamloos"};
    return {laatsteDir, "Naamloos"};
}

int KeuzeIndex(long long index, int aantal) {
    if (aantal <= 0) return -1;
    // With 5 entries, 4 stays 4, while 5 and -1 become 0. The range test precedes the cast, so no
    // large value is narrowed.
    return index >= 0 && index < aantal ? static_cast<int>(index) : 0;
}

long long AantalWaarde(const std::string& tekst) {
    constexpr long long Plafond = 1'000'000'000'000LL;
    long long waarde = 0;
    for (char c : tekst) {
        if (c < '0' || c > '9') break;
        waarde = waarde * 10 + (c - '0');
        // Capping after each digit keeps the next multiplication far below the limit of long long.
        if (waarde > Plafond) waarde = Plafond;
    }
    return waarde;
}

bool IsAantalToets(int tekenCode) { return tekenCode == 8 || (tekenCode >= '0' && tekenCode <= '9'); }

}  // namespace velmora::script
