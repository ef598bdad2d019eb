// The rules behind the desktop program's script commands that need no window: the backup copy
// made on opening, the change check before data is replaced, the photos of a script that are
// still in the output folder, the proposal of the save-as dialog, and the page-setting rules.
#pragma once
#include <string>
#include <vector>

#include "common/RegelLijst.h"
#include "script/Script.h"

namespace velmora::script {

// Copies the script to its backup (BackupPad), replacing an older one. Skipped (false) when the
// backup path names the script itself (no ".vms" extension; names compare without regard to case)
// or when the copy cannot be made (read-only media): opening goes on without it.
bool MaakBackup(const std::string& scriptPad);

// Whether the script text built from the window differs from the text last read or written:
// line i of nieuw against line i of kopie for i = 1 .. nieuw's count (a line past kopie's count
// compares as empty), ignoring lines whose first 12 characters are "aanmaakdatum" in any case.
// A text that could not be built (an error in slot 0) counts as changed.
bool IsGewijzigd(const common::RegelLijst& nieuw, const common::RegelLijst& kopie);

// The photos of a script found in the output folder, in script order, and how many photo
// entries the script holds (found or not).
struct GevondenFotos {
    std::vector<ScriptFoto> fotos;
    int inScript = 0;
};
GevondenFotos ZoekScriptFotos(const std::vector<ScriptFoto>& fotos, const std::string& uitvoerDir);

// Start folder and proposed name (without folder) of the save-as dialog: the current script's
// folder and name without extension; for a gallery never saved "Naamloos" in the output folder,
// or in the last script folder when opslaanLaatste is 1.
struct OpslaanAlsVoorstel {
    std::string map, naam;
};
OpslaanAlsVoorstel StelOpslaanAlsVoor(const std::string& scriptBestand, int opslaanLaatste,
                                      const std::string& uitvoerDir, const std::string& laatsteDir);

// The list index shown for a value read from a script: the value itself when it lies in a list
// of `aantal` entries, else entry 0 (-1 for an empty list).
int KeuzeIndex(long long index, int aantal);

// The numeric value of the photos-per-page text: the number its leading digits form (0 when it
// does not start with a digit; very long digit runs saturate instead of overflowing).
long long AantalWaarde(const std::string& tekst);
// Whether a key typed into the photos-per-page field is accepted: Backspace (8) or a digit.
bool IsAantalToets(int tekenCode);

}  // namespace velmora::script
