// Recognising a gallery script by its sections.
#include "script/Scriptherkenning.h"

#include <string>

#include "platform/Tekst.h"

namespace velmora::script {

bool IsVelmoraScript(const common::RegelLijst& tekst) {
    if (tekst.IsFout()) return false;
    const int n = tekst.Aantal();
    for (int i = 1; i <= n; ++i) {
        const std::string& r = tekst[i];
        // A header as the INI reader sees one: at least 3 characters, "[" first and "]" last.
        if (r.size() < 3 || r.front() != '[' || r.back() != ']') continue;
        const std::string naam = platform::Hoofdletters(r.substr(1, r.size() - 2));
        if (naam == "VELMORA" || naam == "ALGEMEEN" || naam == "INSTELLINGEN") return true;
    }
    return false;
}

}  // namespace velmora::script
