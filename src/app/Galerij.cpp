// The gallery being edited in the wizard.
#include "app/Galerij.h"

#include <algorithm>
#include <utility>

#include "app/Fotovoorbereiding.h"
#include "app/Mappen.h"
#include "common/Functies.h"
#include "platform/Tekst.h"

namespace velmora::app {

namespace {

// The file name of a path: everything after its last "\".
std::string Bestandsnaam(const std::string& pad) { return pad.substr(pad.rfind('\\') + 1); }

}  // namespace

void Galerij::ZetInstellingen(const script::GalerijScript& instellingen) {
    std::vector<script::ScriptFoto> fotos = std::move(script_.Fotos);
    script_ = instellingen;
    script_.Fotos = std::move(fotos);
}

const script::ScriptFoto& Galerij::Foto(int p) const {
    static const script::ScriptFoto geen;
    return p >= 0 && p < Aantal() ? script_.Fotos[static_cast<std::size_t>(p)] : geen;
}

bool Galerij::Bevat(const std::string& naam) const {
    const std::string klein = platform::KleineLetters(naam);
    return std::any_of(script_.Fotos.begin(), script_.Fotos.end(),
                       [&](const script::ScriptFoto& f) { return platform::KleineLetters(f.Naam) == klein; });
}

std::string Galerij::FotoPad(int p, const std::string& uitvoerMap) const {
    if (p < 0 || p >= Aantal()) return "";
    const std::string& naam = Foto(p).Naam;
    // A name that is not a plain file name never reaches outside the photo folder.
    if (!common::IsKaleNaam(naam)) return "";
    return common::MetBackslash(fotoMap_.empty() ? common::ZonderBackslash(uitvoerMap) : fotoMap_) + naam;
}

void Galerij::Vervang(const std::string& map, std::vector<script::ScriptFoto> fotos) {
    fotoMap_ = map;
    script_.Fotos = std::move(fotos);
    selectie_ = -1;
}

void Galerij::LeesFotolijst(const std::string& map, const std::vector<std::string>& namen, int maximumAantal) {
    std::vector<script::ScriptFoto> fotos;
    for (const std::string& naam : namen) {
        if (static_cast<int>(fotos.size()) >= maximumAantal) break;
        if (IsFotoBestand(naam)) fotos.push_back({platform::KleineLetters(naam), ""});
    }
    Vervang(map, std::move(fotos));
}

bool Galerij::MoetFotolijstLezen(const std::string& uitvoerMap) const {
    return fotoMap_ != uitvoerMap || script_.Fotos.empty();
}

void Galerij::Leeg() {
    script_.Fotos.clear();
    selectie_ = -1;
}

int Galerij::VoegToe(const std::string& naam) {
    script_.Fotos.push_back({naam, ""});
    selectie_ = Aantal() - 1;
    return selectie_;
}

bool Galerij::Omhoog(int p) {
    if (p < 1 || p >= Aantal()) return false;
    std::swap(script_.Fotos[static_cast<std::size_t>(p - 1)], script_.Fotos[static_cast<std::size_t>(p)]);
    selectie_ = p - 1;
    return true;
}

bool Galerij::Omlaag(int p) {
    if (p < 0 || p >= Aantal() - 1) return false;
    std::swap(script_.Fotos[static_cast<std::size_t>(p)], script_.Fotos[static_cast<std::size_t>(p + 1)]);
    selectie_ = p + 1;
    return true;
}

int Galerij::Verwijder(int p) {
    if (p < 0 || p >= Aantal()) {
        selectie_ = -1;
        return -1;
    }
    script_.Fotos.erase(script_.Fotos.begin() + p);
    if (p > Aantal() - 1) p = p - 1;
    selectie_ = p;
    return p;
}

void Galerij::Selecteer(int p) { selectie_ = p >= 0 && p < Aantal() ? p : -1; }

void Galerij::ZetBijschrift(const std::string& tekst) {
    if (selectie_ < 0 || selectie_ >= Aantal()) return;
    script_.Fotos[static_cast<std::size_t>(selectie_)].Bijschrift = common::Trim(tekst);
}

Voorbereiding Galerij::BepaalVoorbereiding(const std::string& invoerMap, const std::string& uitvoerMap,
                                           bool uitvoerHeeftJpg, const std::vector<std::string>& invoerNamen,
                                           int maximumAantal) {
    Voorbereiding v;
    const bool zelfde = platform::KleineLetters(invoerMap) == platform::KleineLetters(uitvoerMap);
    v.vraagKopieren = !uitvoerHeeftJpg && !zelfde;
    if (v.vraagKopieren) v.vraag = KopieerVraag();
    // Photos already in another output folder get their lower-case names as well: the pages
    // link the names in lower case.
    v.hernoemen = zelfde || uitvoerHeeftJpg;
    // Only the first photos up to the maximum are copied or listed: said before, not after.
    if ((v.vraagKopieren || zelfde) && maximumAantal > 0 && TelFotos(invoerNamen) > maximumAantal)
        v.teVeel = MeldingMaximum(maximumAantal);
    if (zelfde) {
        // The photos HernoemFotosInMap renames: every name ending in ".jpg" that is not all lower case.
        const long aantal = std::count_if(invoerNamen.begin(), invoerNamen.end(), [](const std::string& naam) {
            return naam.size() >= 4 && platform::KleineLetters(naam.substr(naam.size() - 4)) == ".jpg" &&
                   platform::KleineLetters(naam) != naam;
        });
        if (aantal >= 1)
            v.hernoemVraag = "In " + common::ZonderBackslash(uitvoerMap) + " hebben " + std::to_string(aantal) +
                             " foto's hoofdletters in de naam.\r\nWilt u ze omzetten naar kleine letters?";
    }
    return v;
}

Toevoeging Galerij::BepaalToevoeging(const std::string& gekozen, const std::string& uitvoerMap) const {
    Toevoeging t;
    t.map = platform::KleineLetters(common::BepaalDirectory(gekozen));
    t.inUitvoer = platform::KleineLetters(common::ZonderBackslash(uitvoerMap)) == t.map;
    t.naam = platform::KleineLetters(t.inUitvoer ? Bestandsnaam(gekozen)
                                                 : common::BepaalNaam(gekozen) + common::BepaalExtensie(gekozen));
    t.dubbel = Bevat(t.naam);
    if (!t.inUitvoer) t.doel = common::MetBackslash(uitvoerMap) + t.naam;
    return t;
}

std::string Galerij::LogPad() const { return script::LogPad(scriptPad_); }

}  // namespace velmora::app
