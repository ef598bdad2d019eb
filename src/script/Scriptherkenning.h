// Whether a file is a gallery script at all, before anything is done with it.
#pragma once
#include "common/RegelLijst.h"

namespace velmora::script {

// A script holds at least one of its sections "[Velmora]", "[Algemeen]", "[Instellingen]": a
// header line whose name the INI reader takes for one of them (letter case aside). The text is
// the list as LaadScriptBestand reads it (a byte-order mark dropped, lines trimmed). Random
// bytes, an empty file or an image renamed to ".vms" hold none; a list with a read error holds
// none either. Only the headers count, not the keys: a script with one of them reads as it did.
bool IsVelmoraScript(const common::RegelLijst& tekst);

}  // namespace velmora::script
