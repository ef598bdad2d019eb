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

// "Foto" + the position with at least three digits: Foto001, Foto300, Foto1000.
std::string FotoSectie(long long nummer) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "Foto%03lld", nummer);
    return buf;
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
    if (p == std::string::npos || p + 1 < 6) return false;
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

bool IsFotoNaam(const std::string& naam) {
    return naam.size() >= 6 && naam.compare(naam.size() - 4, 4, ".jpg") == 0 && common::IsKaleNaam(naam);
}

RegelLijst MaakScriptTekst(const GalerijScript& s) {
    RegelLijst l(ScriptCapaciteit);
    l.ZetAantal(0);

    SchrijfIni(l, "Velmora", "Aanmaakdatum", platform::LangeDatum(platform::Nu()));
    SchrijfIni(l, "Velmora", "Versie", std::to_string(VersieMajor) + "." + std::to_string(VersieMinor));
    SchrijfIni(l, "Velmora", "Opmerking", Opmerking);

    SchrijfIni(l, "Algemeen", "InvoerDir", EenRegel(s.InvoerDir));
    SchrijfIni(l, "Algemeen", "UitvoerDir", EenRegel(s.UitvoerDir));
    SchrijfIni(l, "Algemeen", "Titel", EenRegel(s.Titel));
    SchrijfIni(l, "Algemeen", "Subtitel", EenRegel(s.Subtitel));
    SchrijfIni(l, "Algemeen", "Datum", EenRegel(s.Datum));
    SchrijfIni(l, "Algemeen", "Beschrijving", BeschrijvingNaarScript(s.Beschrijving));
    SchrijfIni(l, "Algemeen", "Thumbnails", s.Thumbnails ? "1" : "0");
    SchrijfIni(l, "Algemeen", "AantalFotos", std::to_string(s.Fotos.size()));

    for (std::size_t i = 0; i < s.Fotos.size(); ++i) {
        const std::string sectie = FotoSectie(static_cast<long long>(i) + 1);
        SchrijfIni(l, sectie, "Foto", EenRegel(platform::KleineLetters(s.Fotos[i].Naam)));
        SchrijfIni(l, sectie, "Bijschrift", EenRegel(s.Fotos[i].Bijschrift));
    }

    SchrijfIni(l, "Instellingen", "Sjabloon", EenRegel(s.Sjabloon));
    SchrijfIni(l, "Instellingen", "AantalFotosPerPagina", EenRegel(s.AantalFotosPerPagina));
    SchrijfIni(l, "Instellingen", "Presentatie", std::to_string(s.Presentatie));
    SchrijfIni(l, "Instellingen", "PositieFotos", std::to_string(s.PositieFotos));
    SchrijfIni(l, "Instellingen", "PositieBijschriften", std::to_string(s.PositieBijschriften));
    SchrijfIni(l, "Instellingen", "FotosZonderBijschrift", std::to_string(s.FotosZonderBijschrift));
    SchrijfIni(l, "Instellingen", "LetterTypeTitels", std::to_string(s.LetterTypeTitels));
    SchrijfIni(l, "Instellingen", "LetterTypeBijschriften", std::to_string(s.LetterTypeBijschriften));
    SchrijfIni(l, "Instellingen", "LetterGrootteBijschriften", std::to_string(s.LetterGrootteBijschriften));
    SchrijfIni(l, "Instellingen", "LetterStijlBijschriften", std::to_string(s.LetterStijlBijschriften));
    SchrijfIni(l, "Instellingen", "KleurTekstOpAchtergrond", std::to_string(s.KleurTekstOpAchtergrond));
    SchrijfIni(l, "Instellingen", "KleurAchtergrond", std::to_string(s.KleurAchtergrond));
    SchrijfIni(l, "Instellingen", "KleurTekstInKader", std::to_string(s.KleurTekstInKader));
    SchrijfIni(l, "Instellingen", "KleurKader", std::to_string(s.KleurKader));
    return l;
}

GalerijScript LeesScriptTekst(const RegelLijst& t, const std::string& startStation) {
    GalerijScript s;

    s.OudFormaat = LeesIni(t, "Velmora", "Versie", "").empty();

    s.InvoerDir = LeesIni(t, "Algemeen", "InvoerDir", startStation);
    s.UitvoerDir = LeesIni(t, "Algemeen", "UitvoerDir", startStation);
    s.Titel = LeesIni(t, "Algemeen", "Titel", "");
    s.Subtitel = LeesIni(t, "Algemeen", "Subtitel", "");
    s.Datum = LeesIni(t, "Algemeen", "Datum", "");
    s.Beschrijving = common::Vervang(LeesIni(t, "Algemeen", "Beschrijving", ""), "<br>", Regeleinde);
    // On when the value is a number other than 0; a value that is no number counts as off.
    const std::string thumbnails = LeesIni(t, "Algemeen", "Thumbnails", "0");
    s.Thumbnails = common::IsGetal(thumbnails) && common::ValDecimaal(thumbnails) != 0;

    if (!s.OudFormaat) {
        const long long aantal = common::RondVal(LeesIni(t, "Algemeen", "AantalFotos", "0"));
        for (long long nummer : FotoSectieNummers(t)) {
            if (nummer > aantal) break;
            const std::string sectie = FotoSectie(nummer);
            const std::string naam = LeesIni(t, sectie, "Foto", "");
            const std::string bijschrift = LeesIni(t, sectie, "Bijschrift", "");
            if (!bijschrift.empty()) s.BijschriftenInScript = true;
            if (IsFotoNaam(naam)) s.Fotos.push_back({naam, bijschrift});
        }
    } else {
        // An answer shorter than 6 characters (the empty default at the end) ends the list.
        common::IniOpsomming opsomming;
        for (;;) {
            const std::string antwoord = opsomming.Volgende(t, "Fotobijschriften", "Foto:*", "");
            if (antwoord.size() < 6) break;
            const std::size_t p = antwoord.find('=');
            if (p != std::string::npos && p + 1 < antwoord.size()) s.BijschriftenInScript = true;
            ScriptFoto foto;
            if (IsOudeFoto(antwoord, foto)) s.Fotos.push_back(std::move(foto));
        }
    }

    s.Sjabloon = LeesIni(t, "Instellingen", "Sjabloon", "");
    s.AantalFotosPerPagina = LeesIni(t, "Instellingen", "AantalFotosPerPagina", "1");
    s.Presentatie = AlsIndex(LeesIni(t, "Instellingen", "Presentatie", "0"));
    s.PositieFotos = AlsIndex(LeesIni(t, "Instellingen", "PositieFotos", "0"));
    s.PositieBijschriften = AlsIndex(LeesIni(t, "Instellingen", "PositieBijschriften", "0"));
    s.FotosZonderBijschrift = AlsIndex(LeesIni(t, "Instellingen", "FotosZonderBijschrift", "0"));
    s.LetterTypeTitels = AlsIndex(LeesIni(t, "Instellingen", "LetterTypeTitels", "0"));
    s.LetterTypeBijschriften = AlsIndex(LeesIni(t, "Instellingen", "LetterTypeBijschriften", "0"));
    s.LetterGrootteBijschriften = AlsIndex(LeesIni(t, "Instellingen", "LetterGrootteBijschriften", "2"));
    s.LetterStijlBijschriften = AlsIndex(LeesIni(t, "Instellingen", "LetterStijlBijschriften", "0"));

    // A missing "KleurTekstOpAchtergrond" falls back to the older key "KleurTekst". No value can
    // hold a carriage return (it ends a line), so "\r" marks a missing key.
    std::string tekstKleur = LeesIni(t, "Instellingen", "KleurTekstOpAchtergrond", "\r");
    if (tekstKleur == "\r") tekstKleur = LeesIni(t, "Instellingen", "KleurTekst", "0");
    s.KleurTekstOpAchtergrond = common::LeesKleurWaarde(tekstKleur, 0);
    s.KleurAchtergrond = common::LeesKleurWaarde(LeesIni(t, "Instellingen", "KleurAchtergrond", "16777215"), 16777215);
    s.KleurTekstInKader = common::LeesKleurWaarde(LeesIni(t, "Instellingen", "KleurTekstInKader", "16777215"), 0);
    s.KleurKader = common::LeesKleurWaarde(LeesIni(t, "Instellingen", "KleurKader", "13421772"), 13421772);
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

bool LaadScriptBestand(const std::string& pad, RegelLijst& tekst, std::string& foutTekst,
                       common::Omzetting* omzetting) {
    RegelLijst gelezen(ScriptCapaciteit);
    common::LeesBestand(pad, gelezen, false, common::Codering::Tekst, omzetting);
    tekst = std::move(gelezen);
    if (const auto fout = platform::VbFout::UitSlotTekst(tekst[0])) {
        foutTekst = fout->FoutTekst();
        return false;
    }
    foutTekst.clear();
    return true;
}

}  // namespace velmora::script
