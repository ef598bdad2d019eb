// The meta block of the generated pages: keywords, description, robots and two comments.
#include "generator/Meta.h"

#include "app/Publics.h"
#include "common/Functies.h"
#include "generator/Pagina.h"
#include "generator/Sjabloon.h"
#include "platform/Regio.h"
#include "platform/Tekst.h"

namespace velmora::generator {

namespace {

// Builds the meta tags and comments that go in front of a page's "</HEAD>" line. IsHeadEinde
// recognises that line, and MaakMetaTags prefixes it with what MaakMetaBlok returns. The block
// gets its keywords from BepaalTrefwoorden, which leaves out the stop words listed here, and its
// attribute texts are escaped by VoorAttribuut. The settings are read from Publics on each call.
const std::string StopWoorden =
    ",velmora,de,het,een,en,of,want,maar,in,uit,op,over,aan,boven,onder,voor,achter,naast,tussen,langs,er,"
    "toen,met,naar,van,dit,dat,zo,";

// The keywords and the description stand inside double-quoted attributes: a double quote from the
// title would end the attribute, and a bare "&" would start an entity.
std::string VoorAttribuut(const std::string& tekst) {
    // The "&" goes first: in the other order the "&" of a fresh "&quot;" would be escaped again,
    // into "&amp;quot;".
    return common::Vervang(common::Vervang(tekst, "&", "&amp;"), "\"", "&quot;");
}

std::string MetPunt(const std::string& tekst) {
    return !tekst.empty() && tekst.back() == '.' ? tekst : tekst + ".";
}

}  // namespace

std::string BepaalTrefwoorden(const std::string& tekst) {
    const std::string t = VerwijderDubbeleSpaties(tekst);
    const int aantal = TelTeken(t, " ") + 1;
    // The leading blank and the one after each added word let the duplicate test match whole
    // words: once " kat " is in, "kat" is found but "kater" is not.
    std::string resultaat = " ";
    for (int i = 1; i <= aantal; ++i) {
        const std::string w = HaalVeld(i, " ", t);
        if (Trim(w).size() < 2) continue;
        // The commas at both ends keep the match to whole words: "over" is dropped, "overzicht"
        // stays.
        if (StopWoorden.find("," + w + ",") != std::string::npos) continue;
        if (resultaat.find(" " + w + " ") != std::string::npos) continue;
        resultaat += w + " ";
    }
    return Trim(resultaat);
}

std::string MaakMetaBlok(const std::string& tekst1, const std::string& tekst2) {
    const app::PublicsRecord& p = app::Publics();
    const std::string& q = p.Aanhalingsteken;
    const std::string eind = RegelEinde;
    std::string keywords, description, robots;

    if (p.MetaKeywords || p.MetaDescription) {
        const bool heeftTekst2 = !Trim(tekst2).empty();
        // With either setting on, a page without text asks not to be indexed; with both off no
        // robots tag is written.
        if (Trim(tekst1).empty() && !heeftTekst2) {
            robots = "<meta name=" + q + "robots" + q + " content=" + q + "noindex,nofollow" + q + ">" + eind;
        } else {
            if (p.MetaKeywords) {
                std::string woorden = platform::KleineLetters(tekst1);
                if (heeftTekst2) woorden += " " + tekst2;
                // Commas and full stops become blanks so that they separate words; the single
                // blanks between the kept words then become ", ".
                woorden = common::Vervang(woorden, ",", " ");
                woorden = common::Vervang(woorden, ".", " ");
                woorden = common::Vervang(BepaalTrefwoorden(woorden), " ", ", ");
                keywords = "<meta name=" + q + "keywords" + q + " content=" + q + VoorAttribuut(woorden) +
                           ", velmora" + q + ">" + eind;
            }
            if (p.MetaDescription) {
                std::string beschrijving = MetPunt(tekst1);
                if (heeftTekst2) beschrijving += " " + MetPunt(tekst2);
                beschrijving += " Aangemaakt met Velmora.";
                description = "<meta name=" + q + "description" + q + " content=" + q +
                              VoorAttribuut(beschrijving) + q + ">" + eind;
            }
            robots = "<meta name=" + q + "robots" + q + " content=" + q + "index,nofollow" + q + ">" + eind;
        }
    }
    return keywords + description + robots + "<!-- Aangemaakt op " + platform::LangeDatum(platform::Nu()) +
           " -->" + eind + "<!-- Aangemaakt met " + p.VersieTekst + " -->" + eind;
}

void MaakMetaTags(std::string& regel, const std::string& tekst1, const std::string& tekst2) {
    regel = MaakMetaBlok(tekst1, tekst2) + regel;
}

bool IsHeadEinde(const std::string& regel) { return BegintMet(regel, "</HEAD>"); }

}  // namespace velmora::generator
