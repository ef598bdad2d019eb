// Helpers shared by the page writers.
#include "generator/Pagina.h"

#include <algorithm>
#include <cstdio>

#include "common/Functies.h"
#include "common/Log.h"
#include "common/RegelLijst.h"
#include "generator/Meta.h"
#include "generator/Sjabloon.h"
#include "platform/Bestanden.h"
#include "platform/Tekst.h"

namespace velmora::generator {

// Turns a page template into finished output, with failures reported through the log and the flag
// `fout`. LeesPaginaSjabloon loads the template into a line list, BereidPaginaSjabloonVoor fills
// the first fields and finds the part to repeat, and the page leaves either as that list
// (SchrijfPaginaLijst) or as text collected in a Pagina. Both ways pass through PaginaBytes, which
// picks the encoding. In the list slot 0 holds an error text and the lines start at 1. `fout` is
// only ever set to true here, so a caller must initialise it.
bool IsLeeg(const std::string& tekst) { return tekst.find_first_not_of(' ') == std::string::npos; }

// The result refers into `lijst` or to a shared empty string, so it must not outlive the list.
// Testing k >= 1 first keeps a negative k from becoming a huge index in the cast.
const std::string& Element(const std::vector<std::string>& lijst, int k) {
    static const std::string leeg;
    return k >= 1 && static_cast<std::size_t>(k) < lijst.size() ? lijst[static_cast<std::size_t>(k)] : leeg;
}

bool LeesPaginaSjabloon(const std::string& pad, common::RegelLijst& regels, bool& fout) {
    common::SchrijfLog("Inlezen sjabloon " + pad + "...");
    LeesSjabloon(pad, regels);
    if (regels.IsFout()) {
        common::SchrijfLog("Fout bij inlezen sjabloon: " + regels[0]);
        fout = true;
        return false;
    }
    common::SchrijfLog("Sjabloon " + pad + " ingelezen.");
    return true;
}

void LogFout(const platform::VbFout& e, bool& fout) {
    common::SchrijfLog(e.LogRegel());
    fout = true;
}

std::string Uitlijning(const std::string& positieFotos) {
    const long long positie = common::Val(positieFotos);
    // Clamping first keeps the cast and the + 1 in range. "1" gives index 2, "center"; a negative
    // position gives index 0 or lower, for which HaalVeld returns the first field, "left".
    const int index = static_cast<int>(std::clamp<long long>(positie, -1000, 1000)) + 1;
    return HaalVeld(index, ";", "left;center;right");
}

long long FotosPerPagina(const std::string& fotosPerPagina) {
    return std::max<long long>(common::Val(fotosPerPagina), 1);
}

std::string PaginaBytes(const std::string& tekst, const PaginaCodering& c) {
    using common::Codering;
    // A template in another charset gets neither a byte order mark nor a UTF-8 declaration.
    if (c.sjabloon.codering == Codering::Bytes)
        return c.galerij.codering == Codering::Utf8 ? tekst : platform::Utf8NaarCp1252(tekst);
    const bool verklaardUtf8 = c.sjabloon.verklaard == common::Tekenset::Utf8;
    // The test covers the whole text: one character outside Windows-1252 in a single caption makes
    // the entire page UTF-8.
    if (c.galerij.codering != Codering::Utf8 && !verklaardUtf8 && platform::PastInCp1252(tekst))
        return platform::Utf8NaarCp1252(tekst);
    const std::string bom = c.sjabloon.bom ? std::string(platform::Utf8Bom) : std::string();
    if (verklaardUtf8) return bom + tekst;
    return bom + (c.opmaak ? common::VerklaarUtf8Opmaak(tekst) : common::VerklaarUtf8Pagina(tekst));
}

void SchrijfPaginaLijst(const std::string& pad, common::RegelLijst& regels, const std::string& soort,
                        common::Bestandscodering galerij, bool& fout, bool opmaak) {
    common::SchrijfLog("Aanmaken " + soort + " " + pad + "...");
    std::string inhoud;
    for (int i = 1, n = regels.Aantal(); i <= n; ++i) {
        inhoud += regels[i];
        inhoud += RegelEinde;
    }
    try {
        platform::SchrijfAlles(pad, PaginaBytes(inhoud, {galerij, regels.Codering(), opmaak}));
    } catch (const platform::VbFout& e) {
        // Storing the error in slot 0 lets the IsFout check below handle it.
        regels[0] = e.SlotTekst();
    }
    if (regels.IsFout()) {
        common::SchrijfLog("Fout bij aanmaken " + soort + ": " + regels[0]);
        fout = true;
    } else {
        common::SchrijfLog(common::EersteHoofdletter(soort) + " " + pad + " aangemaakt.");
    }
}

// Three is a minimum width: 1234 stays "1234".
std::string DrieCijfers(long getal) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%03ld", getal);
    return buf;
}

void VulKleuren(std::string& regel, const Kleuren& kleuren) {
    VulVeld(regel, "KLEURTEKSTOPACHTERGROND", kleuren.TekstOpAchtergrond);
    VulVeld(regel, "KLEURACHTERGROND", kleuren.Achtergrond);
    VulVeld(regel, "KLEURTEKSTINKADER", kleuren.TekstInKader);
    VulVeld(regel, "KLEURKADER", kleuren.Kader);
    VulVeld(regel, "KLEURTEKST", kleuren.TekstOpAchtergrond);
}

// Texts go in unencoded because VulVeld encodes them itself; encoding them beforehand would turn
// "&" into "&amp;amp;".
void VulTitelvelden(std::string& regel, const std::string& aantal, const GalerijInstellingen& g) {
    VulVeld(regel, "AANTALFOTOS", aantal);
    VulVeld(regel, "TITEL", g.titel);
    VulVeld(regel, "SUBTITEL", IsLeeg(g.subtitel) ? g.titel : g.subtitel);
    VulVeld(regel, "DATUM", g.datum);
}

PaginaRegios BereidPaginaSjabloonVoor(common::RegelLijst& regels,
                                      const std::function<void(std::string&)>& vulVelden) {
    PaginaRegios regios;
    const int aantal = regels.Aantal();
    int bodyBegin = 0, bodyEinde = 0;
    for (int i = 1; i <= aantal; ++i) {
        std::string regel = regels[i];
        const std::string begin = LTrim(regel);
        if (BegintMet(begin, "<BODY")) bodyBegin = i;
        if (BegintMet(begin, "</BODY")) bodyEinde = i;
        // The meta block joins the line's own slot, so the line numbers noted here stay valid. It
        // goes in before the "[" test, so fields inside it are filled too.
        if (IsHeadEinde(regel)) MaakMetaTags(regel, "", "");
        if (regel.find('[') != std::string::npos) vulVelden(regel);
        regels[i] = regel;
    }
    int markeringBegin = 0, markeringEinde = 0;
    for (int i = 1; i <= aantal; ++i) {
        if (IsHerhaalBegin(regels[i])) markeringBegin = i;
        else if (IsHerhaalEinde(regels[i])) markeringEinde = i;
    }
    regios.begin = markeringBegin > 0 ? markeringBegin : bodyBegin;
    regios.einde = markeringEinde > 0 ? markeringEinde : bodyEinde;
    // Without an end line the repeated part runs to the last line and the foot is empty.
    if (regios.einde == 0) regios.einde = aantal + 1;
    return regios;
}

void Pagina::Regel(const std::string& tekst) {
    inhoud_ += tekst;
    inhoud_ += RegelEinde;
}

// Unlike SchrijfPaginaLijst this lets VbFout through, so the caller has to catch it, for instance
// to pass it to LogFout.
void Pagina::Schrijf(const std::string& pad) const { platform::SchrijfAlles(pad, PaginaBytes(inhoud_, codering_)); }

}  // namespace velmora::generator
