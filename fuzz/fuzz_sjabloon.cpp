// Fuzz target: the template language on an arbitrary template (LeesSjabloon, VulVeld,
// CodeerHTML, the structural line tests) and the page writers that consume it.
//
// Input: the template bytes up to the first NUL; after it, a text used as the value of every
// field (a caption, a title). Checked: the lines read hold no line end and keep the template's
// characters (converted when it is UTF-8) in order; VulVeld and CodeerHTML equal plain readings of the template language
// (a value inserted by VulVeld is data and is never substituted again); the title, overview
// and photo page writers accept the template without failing and write their pages.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzHulp.h"
#include "app/Publics.h"
#include "common/RegelLijst.h"
#include "common/Voortgang.h"
#include "generator/Fotopaginas.h"
#include "generator/Fototeksten.h"
#include "generator/Navigatie.h"
#include "generator/Overzichtspagina.h"
#include "generator/Sjabloon.h"
#include "generator/Titelpagina.h"
#include "platform/Bestanden.h"
#include "platform/Systeem.h"
#include "platform/Tekst.h"

using namespace velmora;

namespace {

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

// CodeerHTML as the template language defines it.
std::string Codeer(const std::string& tekst) {
    // Character by character: the text as a list of its characters (code points; a byte that is
    // not UTF-8 on its own), an entity spelled out as characters.
    static const std::pair<std::string, std::string> tabel[] = {
        {"&", "&amp;"},       {"<", "&lt;"},         {">", "&gt;"},         {"\u00E7", "&ccedil;"}, {"\u00E3", "&atilde;"},
        {"\u00EA", "&ecirc;"}, {"\u00E8", "&egrave;"}, {"\u00E9", "&eacute;"}, {"\u00EB", "&euml;"},   {"\u00EF", "&iuml;"},
        {"\u00F6", "&ouml;"},  {"\u00FC", "&uuml;"},   {"\"", "&quot;"}};
    const auto tekens = [](const std::string& t) {
        std::vector<std::string> uit;
        for (std::size_t i = 0; i < t.size();) {
            const std::size_t van = i;
            platform::LeesTeken(t, i);
            uit.push_back(t.substr(van, i - van));
        }
        return uit;
    };
    std::vector<std::string> s = tekens(" " + tekst + " ");
    for (const auto& [c, entiteit] : tabel) {
        std::size_t i = 0;
        while (i < s.size()) {
            if (s[i] != c) {
                ++i;
                continue;
            }
            if (s[i - 1] == "\\") {  // s[0] is the added blank, so i >= 1
                s.erase(s.begin() + static_cast<std::ptrdiff_t>(i) - 1);
                i = i + 1;  // two past the kept character, now at i - 1
            } else {
                const std::vector<std::string> e = tekens(entiteit);
                s.erase(s.begin() + static_cast<std::ptrdiff_t>(i));
                s.insert(s.begin() + static_cast<std::ptrdiff_t>(i), e.begin(), e.end());
                i = i + 2;
            }
        }
    }
    std::string uit;
    for (const std::string& t : s) uit += t;
    return Trim(uit);
}

// VulVeld as the template language defines it, inserted text marked as data.
// Sets `onbepaald` when a sum of very long numbers was asked for.
void Vul(std::string& regel, const std::string& naam, const std::string& waarde, bool& onbepaald) {
    std::string tekst = waarde;
    if (std::string("BIJSCHRIFT/TITEL/SUBTITEL/DATUM/BESCHRIJVING").find(naam) != std::string::npos) {
        tekst = Codeer(tekst);
        if (naam == "BESCHRIJVING") {
            std::string t;
            for (std::size_t i = 0; i < tekst.size();) {
                if (tekst.compare(i, 10, "&lt;br&gt;") == 0) {
                    t += "<br>";
                    i += 10;
                } else {
                    t += tekst[i++];
                }
            }
            tekst = t;
        }
    }
    std::vector<bool> data(regel.size(), false);
    auto zoek = [&](char c, std::size_t van) {
        for (std::size_t i = van; i < regel.size(); ++i)
            if (regel[i] == c && !data[i]) return i;
        return std::string::npos;
    };
    std::size_t p = zoek('[', 0);
    while (p != std::string::npos) {
        const std::size_t q = zoek(']', p);
        if (q == std::string::npos || platform::AantalTekens(regel.substr(p + 1, q - p - 1)) < 5) return;
        const std::string token = regel.substr(p, q - p + 1);
        const std::string binnen = platform::HoofdlettersAscii(token.substr(1, token.size() - 2));
        bool veld = binnen.find("VELD") != std::string::npos && binnen.find("VELMORA") != std::string::npos &&
                    binnen.find('=') != std::string::npos;
        std::string veldnaam, optel;
        bool heeftOptel = false;
        if (veld) {
            const std::size_t is = binnen.find('='), tweede = binnen.find('=', is + 1);
            veldnaam = Trim(binnen.substr(is + 1, tweede == std::string::npos ? std::string::npos : tweede - is - 1));
            const std::size_t plus = veldnaam.find('+');
            if (plus != std::string::npos && plus > 0) {
                const std::size_t plus2 = veldnaam.find('+', plus + 1);
                optel = Trim(veldnaam.substr(plus + 1, plus2 == std::string::npos ? std::string::npos : plus2 - plus - 1));
                heeftOptel = true;
                veldnaam = veldnaam.substr(0, plus);
            }
        }
        if (!veld || veldnaam != naam) {
            p = zoek('[', q);
            continue;
        }
        std::string vervanging = tekst;
        // 0: no whole number; 1: one of at most 17 digits (its value in v); 2: a longer one,
        // whose sum this reading does not judge.
        auto geheel = [](const std::string& t, long long& v) {
            const std::string s = Trim(t);
            std::size_t i = (s.size() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
            if (i == s.size()) return 0;
            for (std::size_t j = i; j < s.size(); ++j)
                if (s[j] < '0' || s[j] > '9') return 0;
            if (s.size() - i > 17) return 2;
            v = std::stoll(s.substr(i));
            if (s[0] == '-') v = -v;
            return 1;
        };
        long long a = 0, b = 0;
        if (heeftOptel) {
            const int ga = geheel(tekst, a), gb = geheel(optel, b);
            if (ga == 2 || gb == 2) {
                if (ga && gb) onbepaald = true;
            } else if (ga && gb) {
                vervanging = std::to_string(a + b);
            }
        }
        // Every occurrence of the token whose brackets are the template's own.
        std::string nieuw;
        std::vector<bool> nieuwData;
        std::size_t i = 0;
        while (i < regel.size()) {
            const bool treffer = regel.compare(i, token.size(), token) == 0 && !data[i] && !data[i + token.size() - 1];
            if (treffer) {
                nieuw += vervanging;
                nieuwData.insert(nieuwData.end(), vervanging.size(), true);
                i += token.size();
            } else {
                nieuw += regel[i];
                nieuwData.push_back(data[i]);
                ++i;
            }
        }
        regel = std::move(nieuw);
        data = std::move(nieuwData);
        p = zoek('[', 0);
    }
}

// Whether the non-blank characters of `deel` occur in this order among those of `geheel`.
bool IsDeelrij(const std::string& deel, std::string_view geheel) {
    std::size_t j = 0;
    for (char c : deel) {
        if (c == ' ' || c == '\t') continue;
        while (j < geheel.size() && geheel[j] != c) ++j;
        if (j == geheel.size()) return false;
        ++j;
    }
    return true;
}

const char* const Velden[] = {"TITEL", "SUBTITEL", "DATUM", "BESCHRIJVING", "BIJSCHRIFT", "FOTONUMMER",
                              "FOTO", "LINKFOTO", "KLEURKADER", "AANTALFOTOS", "LINKALLEPAGINAS2"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    static bool klaar = [] {
        platform::ZetProgrammaMap(fuzz::Werkmap::Pad(""));  // no vmicon.gif to copy
        return true;
    }();
    (void)klaar;
    auto& w = fuzz::Werkmap::Zelf();
    const std::string_view invoer = fuzz::AlsTekst(data, grootte);
    const std::size_t nul = invoer.find('\0');
    const std::string_view sjabloon = invoer.substr(0, nul);
    const std::string waarde = nul == std::string_view::npos ? "Tom & Jerry <1> \\<b\\>[Velmora Veld=Titel]"
                                                             : std::string(invoer.substr(nul + 1, 200));
    w.Schrijf("sjabloon.html", sjabloon);

    common::RegelLijst regels(generator::SjabloonCapaciteit);
    generator::LeesSjabloon(fuzz::Werkmap::Pad("sjabloon.html"), regels);
    VELMORA_EIS(!regels.IsFout());
    // A template is read as UTF-8 text in the encoding found; a template without carriage returns
    // has its lines ended by line feeds.
    const common::Bestandscodering codering = common::HerkenCodering(sjabloon, common::Leesregel::Sjabloon);
    VELMORA_EIS(regels.Codering() == codering);
    const std::string gelezen = common::NaarTekst(sjabloon, codering);
    const bool lfEinde = sjabloon.find('\r') == std::string_view::npos;
    std::string alles;
    for (int i = 1; i <= regels.Aantal(); ++i) {
        const std::string& r = regels[i];
        VELMORA_EIS(r.find('\r') == std::string::npos);
        VELMORA_EIS(!lfEinde || r.find('\n') == std::string::npos);
        alles += r;
        (void)generator::IsHerhaalBegin(r);
        (void)generator::IsHerhaalEinde(r);
        (void)generator::BegintMet(r, "</HEAD>");
    }
    VELMORA_EIS(IsDeelrij(alles, gelezen));

    VELMORA_EIS(generator::CodeerHTML(waarde) == Codeer(waarde));

    // A caption as an item of the presentation's data cannot end its script string (single
    // quotes for captions, double quotes for names) or the script, nor split the list: every
    // quote of that kind is escaped, and no "</", line end or "$$" stands in an item.
    const auto veilig = [](const std::string& item, char aanhaling) {
        VELMORA_EIS(item.find("</") == std::string::npos && item.find_first_of("\r\n") == std::string::npos);
        VELMORA_EIS(item.find("$$") == std::string::npos);
        std::size_t backslashes = 0;
        for (const char c : item) {
            if (c == aanhaling) VELMORA_EIS(backslashes % 2 == 1);
            backslashes = c == '\\' ? backslashes + 1 : 0;
        }
    };
    veilig(generator::PresentatieBijschrift(waarde), '\'');
    veilig(generator::PresentatieNaam(waarde), '"');

    for (int i = 1; i <= regels.Aantal() && i <= 64; ++i) {
        std::string echt = regels[i], verwacht = regels[i];
        bool onbepaald = false;
        for (const char* veld : Velden) {
            generator::VulVeld(echt, veld, waarde);
            Vul(verwacht, veld, waarde, onbepaald);
            if (onbepaald) break;
            VELMORA_EIS(echt == verwacht);
        }
    }

    // The page writers on the same template, for a gallery of three photos.
    const std::vector<std::string> fotos = {"", "a.jpg", "b.jpg", "c.jpg"};
    const std::vector<std::string> bijschriften = {"", waarde, "", "Jan's boot"};
    bool fout = false;
    const std::string pad = fuzz::Werkmap::Pad("sjabloon.html"), uit = fuzz::Werkmap::Pad("");
    generator::GalerijInstellingen g;
    g.uitvoerDir = uit;
    g.kleuren = {"000000", "FFFFFF", "000000", "CCCCCC"};
    g.titel = waarde;
    g.datum = "juli";
    g.beschrijving = waarde;
    g.aantal = 3;
    g.fotos = fotos;
    g.bijschriften = bijschriften;
    g.positieFotos = "1";
    g.thumbnails = "1";
    generator::MaakTitelpagina(pad, g, fout);
    VELMORA_EIS(!fout && platform::Bestaat(fuzz::Werkmap::Pad("index.html")));
    g.fotosPerPagina = std::to_string(1 + grootte % 3);
    g.positieFotos = "0";
    generator::MaakOverzichtspagina(pad, g, fout);
    VELMORA_EIS(!fout && platform::Bestaat(fuzz::Werkmap::Pad("vmovz.html")));
    g.fotosPerPagina = std::to_string(1 + grootte % 4);
    g.positieFotos = "2";
    g.thumbnails = grootte % 2 ? "1" : "0";
    generator::MaakFotopaginas(pad, g, fout, common::RunToezicht());
    VELMORA_EIS(!fout && platform::Bestaat(fuzz::Werkmap::Pad("vm001.html")));
    return 0;
}
