// The stylesheet: colour and font fields of the stylesheet template, read as plain lines.
#include "generator/Opmaakbestand.h"

#include <algorithm>

#include "app/Publics.h"
#include "common/Log.h"
#include "common/RegelLijst.h"
#include "generator/Galerijnamen.h"
#include "generator/Pagina.h"
#include "generator/Sjabloon.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"
#include "script/Script.h"

namespace velmora::generator {

namespace {

// The font list of the page settings as one field list.
const std::string Lettertypen = [] {
    std::string namen;
    for (std::string_view naam : script::keuzelijst::LetterType) {
        // The separator goes only between names, so field n of the list is the n-th name of the
        // choice list.
        if (!namen.empty()) namen += ';';
        namen += naam;
    }
    return namen;
}();

std::string Lettertype(const std::string& index) {
    // The script's index counts from 0 and HaalVeld's fields from 1, so "0" picks the first font.
    // The clamp comes before the cast and the + 1, so that an absurd index cannot overflow the
    // int.
    const long long i = std::clamp<long long>(common::Val(index), -1000, 1000);
    const std::string& q = app::Publics().Aanhalingsteken;
    return q + HaalVeld(static_cast<int>(i) + 1, ";", Lettertypen) + q;
}

// Reads the template whole: a list that fills up is read again with twice the room, so a long
// stylesheet is never cut off.
void LeesVolledig(const std::string& pad, common::RegelLijst& regels) {
    for (;;) {
        common::LeesBestand(pad, regels, false, common::Leesregel::Sjabloon);
        // A list filled to its last slot may have been cut off, so only one with room left counts
        // as whole; a template that fits exactly is read once more. A read error also ends the
        // loop and leaves its text in slot 0 for the caller.
        if (regels.IsFout() || regels.Aantal() < regels.Capaciteit()) return;
        regels.Vergroot(regels.Capaciteit() * 2);
    }
}

}  // namespace

void MaakOpmaakbestand(const std::string& sjabloon, const GalerijInstellingen& g, bool& fout) {
    const std::string& letterStijlBijschriften = g.letterStijlBijschriften;
    try {
        common::SchrijfLog("Inlezen sjabloon " + sjabloon + "...");
        common::RegelLijst regels(SjabloonCapaciteit);
        LeesVolledig(sjabloon, regels);
        if (regels.IsFout()) {
            common::SchrijfLog("Fout bij inlezen sjabloon: " + regels[0]);
            // The lines are still filled in after this, but the check on fout before the write
            // keeps them off the disk.
            fout = true;
        } else {
            common::SchrijfLog("Sjabloon " + sjabloon + " ingelezen.");
        }

        const long long grootte = common::Val(g.letterGrootteBijschriften);
        // Index 0 or below gives 10, 1 gives 12, 3 gives 16. The cap on the index keeps the
        // doubling within range.
        const std::string pixels = std::to_string(grootte <= 0 ? 10 : 10 + 2 * std::min<long long>(grootte, 1000000));
        // Style index 1 is bold, 2 italic and 3 both; any other value leaves both normal.
        const bool cursief = letterStijlBijschriften == "2" || letterStijlBijschriften == "3";
        const bool vet = letterStijlBijschriften == "1" || letterStijlBijschriften == "3";
        const std::string stijl = HaalVeld(cursief ? 2 : 1, ";", "normal;italic");
        const std::string gewicht = HaalVeld(vet ? 2 : 1, ";", "normal;bold");
        const Kleuren& kleuren = g.kleuren;
        const std::string titels = Lettertype(g.letterTypeTitels);
        const std::string bijschriften = Lettertype(g.letterTypeBijschriften);

        const int aantal = regels.Aantal();
        for (int i = 1; i <= aantal; ++i) {
            std::string regel = regels[i];
            if (regel.find('[') == std::string::npos) continue;
            VulKleuren(regel, kleuren);
            VulVeld(regel, "LETTERTYPETITELS", titels);
            VulVeld(regel, "LETTERTYPEBIJSCHRIFTEN", bijschriften);
            VulVeld(regel, "LETTERGROOTTEBIJSCHRIFTEN", pixels);
            // One field name serves both font-style and font-weight, so the other words on the
            // line decide which value it gets. A line with neither word keeps the field.
            const std::string klein = platform::KleineLetters(regel);  // Unicode lower case: only whether it holds the words counts
            if (klein.find("style") != std::string::npos) VulVeld(regel, "LETTERSTIJLBIJSCHRIFTEN", stijl);
            if (klein.find("weight") != std::string::npos) VulVeld(regel, "LETTERSTIJLBIJSCHRIFTEN", gewicht);
            regels[i] = regel;
        }

        if (!fout) SchrijfPaginaLijst(g.uitvoerDir + OpmaakbestandNaam, regels, "opmaakbestand", g.codering, fout, true);
    } catch (const platform::VbFout& e) {
        // Other exceptions, such as std::bad_alloc, pass through to VoerGeneratieUit.
        LogFout(e, fout);
    }
}

}  // namespace velmora::generator
