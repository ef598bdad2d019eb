// The template language: template reading with tag splitting, field substitution, HTML encoding,
// colour notations and the small text procedures the page writers share.
#include "generator/Sjabloon.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "app/Publics.h"
#include "common/Kleur.h"
#include "generator/Pagina.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"

namespace velmora::generator {

namespace {

// Tags, markers and field names are ASCII words: they are found in the ASCII upper case of a line,
// which keeps every position (Unicode upper case may lengthen a text, "ß" -> "SS").
std::string Hoofdletters(std::string_view tekst) { return platform::HoofdlettersAscii(tekst); }

bool Bevat(const std::string& tekst, const std::string& deel) { return tekst.find(deel) != std::string::npos; }

// ---- reading a template ------------------------------------------------------------------

// The raw lines of a file as the line model reads them: in a file that holds a carriage return a
// line ends at one (a line feed right after it belongs to that end; a lone line feed does not end
// a line), in a file without any at a line feed; the last line ends at the end of the file.
class RegelLezer {
public:
    explicit RegelLezer(std::string inhoud)
        : inhoud_(std::move(inhoud)), einde_(inhoud_.find('\r') != std::string::npos ? '\r' : '\n') {}
    bool AanEinde() const { return pos_ >= inhoud_.size(); }
    std::string Volgende() {
        const std::size_t e = inhoud_.find(einde_, pos_);
        std::string regel;
        if (e == std::string::npos) {
            regel = inhoud_.substr(pos_);
            pos_ = inhoud_.size();
        } else {
            regel = inhoud_.substr(pos_, e - pos_);
            pos_ = e + 1;
            if (einde_ == '\r' && pos_ < inhoud_.size() && inhoud_[pos_] == '\n') ++pos_;
        }
        return regel;
    }

private:
    std::string inhoud_;
    char einde_;
    std::size_t pos_ = 0;
};

// The designer's comment about a template: "<!--" ... "SJABLOON" (from the fifth character) ... "-->".
bool IsSjabloonCommentaar(const std::string& regel) {
    if (regel.size() < 4 || regel.compare(0, 4, "<!--") != 0) return false;
    if (regel.size() < 3 || regel.compare(regel.size() - 3, 3, "-->") != 0) return false;
    return Hoofdletters(regel).find("SJABLOON", 4) != std::string::npos;
}

// The next line worth storing: trimmed, template comments treated as empty, empty lines skipped.
std::optional<std::string> VolgendeInhoudsregel(RegelLezer& lezer) {
    while (!lezer.AanEinde()) {
        std::string regel = Trim(lezer.Volgende());
        if (IsSjabloonCommentaar(regel)) continue;
        if (!regel.empty()) return regel;
    }
    return std::nullopt;
}

std::string TabsNaarSpaties(std::string tekst) {
    std::replace(tekst.begin(), tekst.end(), '\t', ' ');
    return tekst;
}

// ---- fields ------------------------------------------------------------------------------

// A whole number as IsNumeric / CLng accept it for the addend sum: blanks around, an optional
// sign, digits. Texts that are no such number (or too large) give nullopt.
std::optional<long long> GeheelGetal(const std::string& tekst) {
    const std::string t = Trim(tekst);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i == t.size()) return std::nullopt;
    long long waarde = 0;
    for (std::size_t j = i; j < t.size(); ++j) {
        if (t[j] < '0' || t[j] > '9') return std::nullopt;
        if (waarde > (std::numeric_limits<long long>::max() - 9) / 10) return std::nullopt;
        waarde = waarde * 10 + (t[j] - '0');
    }
    return t[0] == '-' ? -waarde : waarde;
}

struct VeldNaam {
    std::string naam;    // upper case
    std::string optel;   // the addend, trimmed ("" when none)
    bool heeftOptel = false;
};

// The field a bracketed token names, when the token is a field at all.
std::optional<VeldNaam> LeesVeld(const std::string& token) {
    const std::string binnen = token.substr(1, token.size() - 2);
    const std::string groot = Hoofdletters(binnen);
    if (!Bevat(groot, "VELD") || !Bevat(groot, "VELMORA") || !Bevat(groot, "=")) return std::nullopt;
    const std::size_t is = groot.find('=');
    const std::size_t tweede = groot.find('=', is + 1);
    VeldNaam v;
    v.naam = Trim(groot.substr(is + 1, tweede == std::string::npos ? std::string::npos : tweede - is - 1));
    const std::size_t plus = v.naam.find('+');
    if (plus != std::string::npos && plus > 0) {
        const std::size_t plus2 = v.naam.find('+', plus + 1);
        v.optel = Trim(v.naam.substr(plus + 1, plus2 == std::string::npos ? std::string::npos : plus2 - plus - 1));
        v.heeftOptel = true;
        v.naam = v.naam.substr(0, plus);
    }
    return v;
}

}  // namespace

// ---- LeesSjabloon ------------------------------------------------------------------------------

void LeesSjabloon(const std::string& pad, common::RegelLijst& regels) {
    std::string inhoud;
    try {
        inhoud = platform::LeesAlles(pad);
    } catch (const platform::VbFout& e) {
        regels[0] = e.SlotTekst();
        return;
    }
    // A template in Windows-1252 is converted; one in UTF-8 (declared, marked or valid UTF-8 with
    // letters beyond ASCII) is taken as it is, and so are the bytes of one that declares another charset.
    const common::Bestandscodering codering = common::HerkenCodering(inhoud, common::Leesregel::Sjabloon);
    regels.ZetCodering(codering);
    RegelLezer lezer(common::NaarTekst(inhoud, codering));

    static const char* const Tags[] = {"<HEAD", "</HEAD", "<BODY", "</BODY"};
    int verwacht = 0;  // index of the structural tag expected next; 4: none left
    std::vector<std::string> uit;
    std::optional<std::string> rest;  // text after a ">" still to be handled

    while (true) {
        std::string regel;
        if (rest) {
            // The rest of a split tag line is handled like a freshly read line, unless the file
            // has ended: then it is stored as it is.
            if (lezer.AanEinde()) {
                uit.push_back(*rest);
                rest.reset();
                break;
            }
            regel = *rest;
            rest.reset();
        } else {
            auto gelezen = VolgendeInhoudsregel(lezer);
            if (!gelezen) break;
            regel = *gelezen;
        }

        std::size_t tag = std::string::npos;
        if (verwacht < 4) tag = Hoofdletters(regel).find(Tags[verwacht]);
        if (tag == std::string::npos) {
            uit.push_back(regel);
            continue;
        }
        if (tag > 0) {
            uit.push_back(regel.substr(0, tag));
            regel = regel.substr(tag);
        }
        std::string verzameld = VerwijderDubbeleSpaties(" " + TabsNaarSpaties(regel));
        // The collected text is already free of double blanks, so each following line is cleaned
        // on its own and appended: the same text as cleaning the whole again, in time linear in
        // the tag's length.
        bool gesloten = verzameld.find('>') != std::string::npos;
        while (!gesloten) {
            auto volgende = VolgendeInhoudsregel(lezer);
            if (!volgende) break;
            const std::string deel = VerwijderDubbeleSpaties(TabsNaarSpaties(*volgende));
            if (deel.empty()) continue;
            if (!verzameld.empty()) verzameld += ' ';
            verzameld += deel;
            gesloten = deel.find('>') != std::string::npos;
        }
        const std::size_t gt = verzameld.find('>');
        if (gt == std::string::npos || gt + 1 == verzameld.size()) {
            uit.push_back(verzameld);
        } else {
            uit.push_back(verzameld.substr(0, gt + 1));
            std::string over = Trim(verzameld.substr(gt + 1));
            if (!over.empty()) rest = over;
        }
        ++verwacht;
    }

    // The list is sized to the template, so a long template is never cut off.
    const int nodig = static_cast<int>(std::min<std::size_t>(uit.size(), std::numeric_limits<int>::max() - 1));
    regels.Vergroot(std::max(nodig, SjabloonCapaciteit));
    for (int i = 0; i < nodig; ++i) regels[i + 1] = std::move(uit[static_cast<std::size_t>(i)]);
    regels.ZetAantal(nodig);
}

// ---- VulVeld -----------------------------------------------------------------------------------

void VulVeld(std::string& regel, const std::string& naam, const std::string& waarde) {
    std::string tekst = waarde;
    if (Bevat("BIJSCHRIFT/TITEL/SUBTITEL/DATUM/BESCHRIJVING", naam)) {
        tekst = CodeerHTML(tekst);
        if (naam == "BESCHRIJVING") {
            std::string terug;
            std::size_t van = 0, p;
            while ((p = tekst.find("&lt;br&gt;", van)) != std::string::npos) {
                terug += tekst.substr(van, p - van) + "<br>";
                van = p + 10;
            }
            tekst = terug + tekst.substr(van);
        }
    }

    // Characters inserted by this call are marked: their brackets are data, never the start or
    // end of a field, so a value that itself looks like a field cannot be substituted again.
    std::vector<bool> ingevoegd(regel.size(), false);
    auto zoek = [&](char c, std::size_t van) {
        for (std::size_t i = van; i < regel.size(); ++i)
            if (regel[i] == c && !ingevoegd[i]) return i;
        return std::string::npos;
    };

    std::size_t p = zoek('[', 0);
    while (p != std::string::npos) {
        const std::size_t q = zoek(']', p);
        // The inner text must be at least 5 characters (code points) long.
        if (q == std::string::npos || q <= p + 5 ||
            (q <= p + 20 && platform::AantalTekens(std::string_view(regel).substr(p + 1, q - p - 1)) < 5))
            break;
        const std::string token = regel.substr(p, q - p + 1);
        const auto veld = LeesVeld(token);
        if (!veld || veld->naam != naam) {
            p = zoek('[', q);
            continue;
        }
        std::string vervanging = tekst;
        if (veld->heeftOptel) {
            const auto a = GeheelGetal(tekst), b = GeheelGetal(veld->optel);
            if (a && b) vervanging = std::to_string(*a + *b);
        }
        // Every occurrence of the token, left to right, as Vervang does it; an occurrence whose
        // brackets this call inserted is data and stays. (The token found here has brackets of
        // the template's own, so every round replaces at least it, and the scan ends.)
        std::string nieuw;
        std::vector<bool> nieuwMerk;
        std::size_t van = 0, r, zoekVan = 0;
        while ((r = regel.find(token, zoekVan)) != std::string::npos) {
            if (ingevoegd[r] || ingevoegd[r + token.size() - 1]) {
                zoekVan = r + 1;
                continue;
            }
            nieuw.append(regel, van, r - van);
            nieuwMerk.insert(nieuwMerk.end(), ingevoegd.begin() + static_cast<std::ptrdiff_t>(van),
                             ingevoegd.begin() + static_cast<std::ptrdiff_t>(r));
            nieuw += vervanging;
            nieuwMerk.insert(nieuwMerk.end(), vervanging.size(), true);
            van = zoekVan = r + token.size();
        }
        nieuw.append(regel, van, std::string::npos);
        nieuwMerk.insert(nieuwMerk.end(), ingevoegd.begin() + static_cast<std::ptrdiff_t>(van), ingevoegd.end());
        regel = std::move(nieuw);
        ingevoegd = std::move(nieuwMerk);
        p = zoek('[', 0);
    }
}

// ---- CodeerHTML ----------------------------------------------------------------------------------

std::string CodeerHTML(const std::string& tekst) {
    struct Entiteit {
        std::string_view teken;  // one character, in UTF-8
        const char* vervanging;
    };
    static const Entiteit Tabel[] = {
        {"&", "&amp;"},          {"<", "&lt;"},           {">", "&gt;"},          {"\u00E7", "&ccedil;"},
        {"\u00E3", "&atilde;"}, {"\u00EA", "&ecirc;"},   {"\u00E8", "&egrave;"}, {"\u00E9", "&eacute;"},
        {"\u00EB", "&euml;"},   {"\u00EF", "&iuml;"},    {"\u00F6", "&ouml;"},   {"\u00FC", "&uuml;"},
        {"\"", "&quot;"},
    };
    // One pass per table character, building the result as it goes (replacing in place would
    // move the rest of the text at every occurrence: hours for a caption of some megabytes).
    // A character is found by its whole UTF-8 sequence, which never matches inside another
    // character ("\u306E" is E3 81 AE, and E3 alone is no "\u00E3"). After an entity the search goes
    // on behind the character it replaced (no entity holds its own character); after an escaped
    // character it skips the character behind it.
    std::string s = " " + tekst + " ";
    std::string uit;
    for (const Entiteit& e : Tabel) {
        uit.clear();
        uit.reserve(s.size());
        const std::size_t lengte = e.teken.size();
        std::size_t klaar = 0;  // s[0, klaar) is in uit
        std::size_t p = s.find(e.teken);
        while (p != std::string::npos) {
            std::size_t verder;
            if (p > 0 && s[p - 1] == '\\') {
                uit.append(s, klaar, p - 1 - klaar);  // an escaped character: the backslash goes, the character stays
                uit += e.teken;
                verder = p + lengte + platform::BytePositie(std::string_view(s).substr(p + lengte), 1);
            } else {
                uit.append(s, klaar, p - klaar);
                uit += e.vervanging;
                verder = p + lengte;
            }
            klaar = p + lengte;
            p = verder < s.size() ? s.find(e.teken, verder) : std::string::npos;
        }
        uit.append(s, klaar, std::string::npos);
        s.swap(uit);
    }
    return Trim(s);
}

// ---- colours -------------------------------------------------------------------------------------

std::string KleurNaarHTML(const std::string& kleur) {
    const auto getal = GeheelGetal(kleur);
    if (getal && *getal >= std::numeric_limits<std::int32_t>::min() && *getal <= std::numeric_limits<std::int32_t>::max()) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(static_cast<std::uint32_t>(*getal)));
        const std::string h = buf;
        return h.substr(4, 2) + h.substr(2, 2) + h.substr(0, 2);
    }
    if (kleur.size() == 7 && kleur[0] == '#') return kleur.substr(1);
    return "";
}

// The colour-text conversion is shared with the script reader.
long HTMLNaarKleur(const std::string& tekst, long standaard) { return common::HexNaarKleur(tekst, standaard); }

bool IsHTMLKleur(const std::string& tekst) { return tekst.size() > 1 && tekst[0] == '#'; }

// ---- small text procedures -----------------------------------------------------------------------

std::string HaalVeld(int index, const std::string& scheiding, const std::string& tekst) {
    if (scheiding.empty()) return tekst;
    const char s = scheiding[0];
    std::size_t begin = 0;
    for (int i = 1; i < index; ++i) {
        const std::size_t p = tekst.find(s, begin);
        if (p == std::string::npos) return std::string(1, s);
        begin = p + 1;
    }
    const std::size_t einde = tekst.find(s, begin);
    return tekst.substr(begin, einde == std::string::npos ? std::string::npos : einde - begin);
}

int TelTeken(const std::string& tekst, const std::string& teken) {
    if (teken.empty()) return 0;
    const auto n = std::count(tekst.begin(), tekst.end(), teken[0]);
    return static_cast<int>(std::min<std::ptrdiff_t>(n, std::numeric_limits<int>::max()));
}

std::string VerwijderDubbeleSpaties(const std::string& tekst) {
    const std::string t = Trim(tekst);
    std::string uit;
    uit.reserve(t.size());
    for (char c : t) {
        if (c == ' ' && !uit.empty() && uit.back() == ' ') continue;
        uit += c;
    }
    return uit;
}

std::string MaakClassAttribuut(const std::string& klasse) {
    if (klasse.empty()) return "";
    const std::string& q = app::Publics().Aanhalingsteken;
    return " class=" + q + klasse + q;
}

// ---- structural lines ----------------------------------------------------------------------------

bool IsHerhaalMarkering(const std::string& regel) {
    const std::string t = Trim(Hoofdletters(regel));
    if (t.size() < 7 || t.compare(0, 4, "<!--") != 0 || t.compare(t.size() - 3, 3, "-->") != 0) return false;
    return Bevat(t, "HERHAAL") && Bevat(t, "VELMORA") && Bevat(t, "=");
}

bool IsHerhaalBegin(const std::string& regel) {
    return IsHerhaalMarkering(regel) && Bevat(Hoofdletters(regel), "BEGIN");
}

bool IsHerhaalEinde(const std::string& regel) {
    const std::string t = Hoofdletters(regel);
    return IsHerhaalMarkering(regel) && !Bevat(t, "BEGIN") && Bevat(t, "EINDE");
}

bool BegintMet(const std::string& regel, const std::string& begin) {
    return regel.size() >= begin.size() && Hoofdletters(std::string_view(regel).substr(0, begin.size())) == Hoofdletters(begin);
}

}  // namespace velmora::generator
