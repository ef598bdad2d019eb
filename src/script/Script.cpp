// The gallery script format: writing a gallery record as script text and reading it back.
#include "script/Script.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <set>

#include "common/Functies.h"
#include "common/Kleur.h"
#include "platform/Fout.h"
#include "platform/Regio.h"
#include "platform/Tekst.h"
#include "velmora/versie.h"

namespace velmora::script {

using common::LeesIni;
using common::RegelLijst;
using common::SchrijfIni;

namespace {

const std::string Regeleinde = "\r\n";
const std::string Opmerking = "Dit bestand niet handmatig aanpassen!";

std::string Lees(const RegelLijst& t, const ScriptSleutel& k, const std::string& standaard) {
    return LeesIni(t, std::string(k.sectie), std::string(k.naam), standaard);
}

void Schrijf(RegelLijst& l, const ScriptSleutel& k, const std::string& waarde) {
    SchrijfIni(l, std::string(k.sectie), std::string(k.naam), waarde);
}

// The page settings stored as list indexes, and the colours, with their members of the record.
struct IndexVeld {
    const ScriptSleutel& sleutel;
    int GalerijScript::*veld;
};
const IndexVeld IndexVelden[] = {
    {sleutel::Presentatie, &GalerijScript::Presentatie},
    {sleutel::PositieFotos, &GalerijScript::PositieFotos},
    {sleutel::PositieBijschriften, &GalerijScript::PositieBijschriften},
    {sleutel::FotosZonderBijschrift, &GalerijScript::FotosZonderBijschrift},
    {sleutel::LetterTypeTitels, &GalerijScript::LetterTypeTitels},
    {sleutel::LetterTypeBijschriften, &GalerijScript::LetterTypeBijschriften},
    {sleutel::LetterGrootteBijschriften, &GalerijScript::LetterGrootteBijschriften},
    {sleutel::LetterStijlBijschriften, &GalerijScript::LetterStijlBijschriften},
};
// A colour that is neither a number nor a colour text reads as `terugval`; a missing key falls
// back to the older key `ouder` where there is one.
struct KleurVeld {
    const ScriptSleutel& sleutel;
    long GalerijScript::*veld;
    long terugval;
    const ScriptSleutel* ouder;
};
const KleurVeld KleurVelden[] = {
    {sleutel::KleurTekstOpAchtergrond, &GalerijScript::KleurTekstOpAchtergrond, 0, &sleutel::KleurTekst},
    {sleutel::KleurAchtergrond, &GalerijScript::KleurAchtergrond, 16777215, nullptr},
    {sleutel::KleurTekstInKader, &GalerijScript::KleurTekstInKader, 0, nullptr},
    {sleutel::KleurKader, &GalerijScript::KleurKader, 13421772, nullptr},
};

// The lower-case path with its trailing ".vms" replaced by `extensie`; a path without that ending
// gets `anders` appended.
std::string NaastScript(const std::string& scriptPad, std::string_view extensie, std::string_view anders) {
    std::string pad = platform::KleineLetters(scriptPad);
    if (pad.ends_with(".vms")) return pad.replace(pad.size() - 4, 4, extensie);
    return pad.append(anders);
}

// A line break inside a one-line value would split the script line; it becomes a blank.
std::string EenRegel(const std::string& tekst) {
    std::string r = tekst;
    std::replace(r.begin(), r.end(), '\r', ' ');
    std::replace(r.begin(), r.end(), '\n', ' ');
    return r;
}

// Line breaks of the description are stored as "<br>": carriage return + line feed, and also a
// lone carriage return or line feed (either would otherwise break the script line).
std::string BeschrijvingNaarScript(const std::string& tekst) {
    std::string r;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        char c = tekst[i];
        if (c == '\r') {
            if (i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
            r += "<br>";
        } else if (c == '\n') {
            r += "<br>";
        } else {
            r += c;
        }
    }
    return r;
}


// An answer of the old format ("naam.jpg=bijschrift"): the first "=" stands directly after
// ".jpg" (any case), at position 6 or later.
bool IsOudeFoto(const std::string& antwoord, ScriptFoto& foto) {
    std::size_t p = antwoord.find('=');
    if (p == std::string::npos || p + 1 < 6 || platform::AantalTekens(std::string_view(antwoord).substr(0, p)) + 1 < 6)
        return false;
    if (platform::KleineLetters(std::string_view(antwoord).substr(p - 4, 4)) != ".jpg") return false;
    std::string naam = antwoord.substr(0, p);
    if (!common::IsKaleNaam(naam)) return false;
    foto = {naam, antwoord.substr(p + 1)};
    return true;
}

int AlsIndex(const std::string& waarde) {
    return static_cast<int>(std::clamp<long long>(common::RondVal(waarde), INT_MIN, INT_MAX));
}

// The numbers n >= 1 for which the text holds a section "Foto" + n written with at least three
// digits. Only those sections can answer; reading just them gives what reading every section
// from 1 up to the photo count gives, also for a huge count.
std::set<long long> FotoSectieNummers(const RegelLijst& tekst) {
    std::set<long long> nummers;
    const int n = tekst.Aantal();
    for (int i = 1; i <= n; ++i) {
        const std::string& r = tekst[i];
        if (r.size() < 3 || r.front() != '[' || r.back() != ']') continue;
        std::string naam = platform::Hoofdletters(r.substr(1, r.size() - 2));
        if (naam.size() < 7 || naam.compare(0, 4, "FOTO") != 0) continue;
        std::string cijfers = naam.substr(4);
        if (cijfers.size() > 15 || !std::all_of(cijfers.begin(), cijfers.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        long long nummer = std::stoll(cijfers);
        if (nummer >= 1 && FotoSectie(nummer) == "Foto" + cijfers) nummers.insert(nummer);
    }
    return nummers;
}

}  // namespace

std::string LeesRunWaarde(const RegelLijst& tekst, const ScriptSleutel& k) {
    return Lees(tekst, k, std::string(k.runStandaard));
}

std::string FotoSectie(long long nummer) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "Foto%03lld", nummer);
    return buf;
}

ScriptFoto LeesFotoSectie(const RegelLijst& tekst, long long nummer) {
    const std::string sectie = FotoSectie(nummer);
    return {LeesIni(tekst, sectie, std::string(sleutel::Foto), ""),
            LeesIni(tekst, sectie, std::string(sleutel::Bijschrift), "")};
}

std::string LogPad(const std::string& scriptPad) { return NaastScript(scriptPad, ".log", ".log"); }

std::string BackupPad(const std::string& scriptPad) { return NaastScript(scriptPad, ".bak", ""); }

bool IsFotoNaam(const std::string& naam) {
    return naam.size() >= 6 && naam.compare(naam.size() - 4, 4, ".jpg") == 0 && platform::AantalTekens(naam) >= 6 &&
           common::IsKaleNaam(naam);
}

common::Bestandscodering BewaarCodering(common::Bestandscodering gelezen, const RegelLijst& tekst) {
    if (gelezen.codering == common::Codering::Utf8) return {common::Codering::Utf8, gelezen.bom};
    for (int i = 1, n = tekst.Aantal(); i <= n; ++i)
        if (!platform::PastInCp1252(tekst[i])) return common::Utf8MetBom;
    return common::Windows1252;
}

RegelLijst MaakScriptTekst(const GalerijScript& s) {
    RegelLijst l(ScriptCapaciteit);
    l.ZetAantal(0);

    Schrijf(l, sleutel::Aanmaakdatum, platform::LangeDatum(platform::Nu()));
    Schrijf(l, sleutel::Versie, std::to_string(VersieMajor) + "." + std::to_string(VersieMinor));
    Schrijf(l, sleutel::Opmerking, Opmerking);

    Schrijf(l, sleutel::InvoerDir, EenRegel(s.InvoerDir));
    Schrijf(l, sleutel::UitvoerDir, EenRegel(s.UitvoerDir));
    Schrijf(l, sleutel::Titel, EenRegel(s.Titel));
    Schrijf(l, sleutel::Subtitel, EenRegel(s.Subtitel));
    Schrijf(l, sleutel::Datum, EenRegel(s.Datum));
    Schrijf(l, sleutel::Beschrijving, BeschrijvingNaarScript(s.Beschrijving));
    Schrijf(l, sleutel::Thumbnails, s.Thumbnails ? "1" : "0");
    Schrijf(l, sleutel::AantalFotos, std::to_string(s.Fotos.size()));

    for (std::size_t i = 0; i < s.Fotos.size(); ++i) {
        const std::string sectie = FotoSectie(static_cast<long long>(i) + 1);
        SchrijfIni(l, sectie, std::string(sleutel::Foto), EenRegel(platform::KleineLetters(s.Fotos[i].Naam)));
        SchrijfIni(l, sectie, std::string(sleutel::Bijschrift), EenRegel(s.Fotos[i].Bijschrift));
    }

    Schrijf(l, sleutel::Sjabloon, EenRegel(s.Sjabloon));
    Schrijf(l, sleutel::AantalFotosPerPagina, EenRegel(s.AantalFotosPerPagina));
    for (const IndexVeld& v : IndexVelden) Schrijf(l, v.sleutel, std::to_string(s.*v.veld));
    for (const KleurVeld& v : KleurVelden) Schrijf(l, v.sleutel, std::to_string(s.*v.veld));
    l.ZetCodering(BewaarCodering(s.Codering, l));
    return l;
}

GalerijScript LeesScriptTekst(const RegelLijst& t, const std::string& startStation) {
    GalerijScript s;
    const GalerijScript standaard;  // the reader's defaults
    s.Codering = t.Codering();

    s.OudFormaat = Lees(t, sleutel::Versie, "").empty();

    s.InvoerDir = Lees(t, sleutel::InvoerDir, startStation);
    s.UitvoerDir = Lees(t, sleutel::UitvoerDir, startStation);
    s.Titel = Lees(t, sleutel::Titel, standaard.Titel);
    s.Subtitel = Lees(t, sleutel::Subtitel, standaard.Subtitel);
    s.Datum = Lees(t, sleutel::Datum, standaard.Datum);
    s.Beschrijving = common::Vervang(Lees(t, sleutel::Beschrijving, standaard.Beschrijving), "<br>", Regeleinde);
    // On when the value is a number other than 0; a value that is no number counts as off.
    const std::string thumbnails = Lees(t, sleutel::Thumbnails, standaard.Thumbnails ? "1" : "0");
    s.Thumbnails = common::IsGetal(thumbnails) && common::ValDecimaal(thumbnails) != 0;

    if (!s.OudFormaat) {
        const long long aantal = common::RondVal(Lees(t, sleutel::AantalFotos, "0"));
        for (long long nummer : FotoSectieNummers(t)) {
            if (nummer > aantal) break;
            ScriptFoto foto = LeesFotoSectie(t, nummer);
            if (!foto.Bijschrift.empty()) s.BijschriftenInScript = true;
            if (IsFotoNaam(foto.Naam)) s.Fotos.push_back(std::move(foto));
        }
    } else {
        // An answer shorter than 6 characters (the empty default at the end) ends the list.
        common::IniOpsomming opsomming;
        for (;;) {
            const std::string antwoord = opsomming.Volgende(t, "Fotobijschriften", "Foto:*", "");
            if (antwoord.size() < 6 || platform::AantalTekens(antwoord) < 6) break;
            const std::size_t p = antwoord.find('=');
            if (p != std::string::npos && p + 1 < antwoord.size()) s.BijschriftenInScript = true;
            ScriptFoto foto;
            if (IsOudeFoto(antwoord, foto)) s.Fotos.push_back(std::move(foto));
        }
    }

    s.Sjabloon = Lees(t, sleutel::Sjabloon, standaard.Sjabloon);
    s.AantalFotosPerPagina = Lees(t, sleutel::AantalFotosPerPagina, standaard.AantalFotosPerPagina);
    for (const IndexVeld& v : IndexVelden) s.*v.veld = AlsIndex(Lees(t, v.sleutel, std::to_string(standaard.*v.veld)));

    // No value can hold a carriage return (it ends a line), so "\r" marks a missing key.
    for (const KleurVeld& v : KleurVelden) {
        std::string waarde = Lees(t, v.sleutel, "\r");
        if (waarde == "\r" && v.ouder) waarde = Lees(t, *v.ouder, "\r");
        if (waarde == "\r") waarde = std::to_string(standaard.*v.veld);
        s.*v.veld = common::LeesKleurWaarde(waarde, v.terugval);
    }
    return s;
}

bool SchrijfScriptBestand(const std::string& pad, const RegelLijst& tekst, std::string& foutTekst) {
    RegelLijst kopie(tekst.Capaciteit());
    common::KopieerLijst(tekst, kopie);
    common::SchrijfBestand(pad, kopie);
    if (const auto fout = platform::VbFout::UitSlotTekst(kopie[0])) {
        foutTekst = fout->FoutTekst();
        return false;
    }
    foutTekst.clear();
    return true;
}

bool BewaarScript(const std::string& pad, const GalerijScript& script, std::string& foutTekst) {
    try {
        return SchrijfScriptBestand(pad, MaakScriptTekst(script), foutTekst);
    } catch (const platform::VbFout& e) {
        foutTekst = e.FoutTekst();
        return false;
    }
}

bool LaadScriptBestand(const std::string& pad, RegelLijst& tekst, std::string& foutTekst) {
    RegelLijst gelezen(ScriptCapaciteit);
    common::LeesBestand(pad, gelezen, false);
    tekst = std::move(gelezen);
    if (const auto fout = platform::VbFout::UitSlotTekst(tekst[0])) {
        foutTekst = fout->FoutTekst();
        return false;
    }
    foutTekst.clear();
    return true;
}

}  // namespace velmora::script
