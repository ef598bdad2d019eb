// The gallery being edited in the wizard.
#include "app/Galerij.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

#include "app/Fotovoorbereiding.h"
#include "app/Mappen.h"
#include "common/Functies.h"
#include "imaging/Metadata.h"
#include "platform/Bestanden.h"
#include "platform/Regio.h"
#include "platform/Tekst.h"

namespace velmora::app {

namespace {

// The file name of a path: everything after its last "\".
std::string Bestandsnaam(const std::string& pad) { return pad.substr(pad.rfind('\\') + 1); }

}  // namespace

// Replaces the whole record, so the two parts that must survive, the photos and the encoding, are
// taken out first and put back afterwards. The number and order of the photos do not change, so
// merken_, selectie_ and the undo steps still fit them.
void Galerij::ZetInstellingen(const script::GalerijScript& instellingen) {
    std::vector<script::ScriptFoto> fotos = std::move(script_.Fotos);
    const common::Bestandscodering codering = script_.Codering;
    script_ = instellingen;
    script_.Fotos = std::move(fotos);
    script_.Codering = codering;
}

const script::ScriptFoto& Galerij::Foto(int p) const {
    // The shared empty entry lets this return a reference for every p, also for -1 while nothing
    // is selected. A reference to a real photo lasts only until the list changes.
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
    // fotoMap_ is empty until Vervang sets it; before that the photo is looked for in the output
    // folder passed in.
    return common::MetBackslash(fotoMap_.empty() ? common::ZonderBackslash(uitvoerMap) : fotoMap_) + naam;
}

// Every undo step refers to photos by mark or position in the old list, so the steps go with it.
// The new photos get marks of their own.
void Galerij::Vervang(const std::string& map, std::vector<script::ScriptFoto> fotos) {
    fotoMap_ = map;
    script_.Fotos = std::move(fotos);
    selectie_ = -1;
    ongedaan_.clear();
    NieuweMerken();
}

// volgendMerk_ keeps counting and is not reset, so a mark is not given to a second photo: after
// marks 1 to 3, a new list of two photos gets 4 and 5.
void Galerij::NieuweMerken() {
    merken_.clear();
    for (std::size_t i = 0; i < script_.Fotos.size(); ++i) merken_.push_back(volgendMerk_++);
}

void Galerij::LeesFotolijst(const std::string& map, const std::vector<std::string>& namen, int maximumAantal) {
    std::vector<script::ScriptFoto> fotos;
    for (const std::string& naam : namen) {
        // The limit counts accepted photos, not names looked at: with a maximum of 2, the listing
        // "a.txt", "b.jpg", "c.jpg" still gives both photos.
        if (static_cast<int>(fotos.size()) >= maximumAantal) break;
        if (IsFotoBestand(naam)) fotos.push_back({platform::KleineLetters(naam), ""});
    }
    Vervang(map, std::move(fotos));
}

bool Galerij::MoetFotolijstLezen(const std::string& uitvoerMap) const {
    // Leeg drops the photos but leaves fotoMap_ as it was, so the folder alone does not tell
    // whether a list is present; the test for an empty list makes step 2 read it again. The
    // folders are compared exactly, capitals included.
    return fotoMap_ != uitvoerMap || script_.Fotos.empty();
}

void Galerij::Leeg() {
    script_.Fotos.clear();
    selectie_ = -1;
    ongedaan_.clear();
    merken_.clear();
}

// Adding is not an undo step. An older order step does not know the new mark, and MaakOngedaan
// therefore puts this photo behind the ones it does know.
int Galerij::VoegToe(const std::string& naam) {
    script_.Fotos.push_back({naam, ""});
    merken_.push_back(volgendMerk_++);
    selectie_ = Aantal() - 1;
    return selectie_;
}

bool Galerij::Omhoog(int p) {
    // The first photo has no place before it, so p must be at least 1. The check comes before
    // OnthoudVolgorde, so a refused move leaves no undo step behind.
    if (p < 1 || p >= Aantal()) return false;
    OnthoudVolgorde();
    std::swap(script_.Fotos[static_cast<std::size_t>(p - 1)], script_.Fotos[static_cast<std::size_t>(p)]);
    // The marks must make the same exchange as the photos, since merken_[i] identifies the photo
    // at i.
    std::swap(merken_[static_cast<std::size_t>(p - 1)], merken_[static_cast<std::size_t>(p)]);
    selectie_ = p - 1;
    return true;
}

bool Galerij::Omlaag(int p) {
    // With an empty list Aantal() - 1 is -1, so every p is refused.
    if (p < 0 || p >= Aantal() - 1) return false;
    OnthoudVolgorde();
    std::swap(script_.Fotos[static_cast<std::size_t>(p)], script_.Fotos[static_cast<std::size_t>(p + 1)]);
    std::swap(merken_[static_cast<std::size_t>(p)], merken_[static_cast<std::size_t>(p + 1)]);
    selectie_ = p + 1;
    return true;
}

bool Galerij::Verplaats(int van, int naar) {
    if (van < 0 || van >= Aantal() || naar < 0 || naar >= Aantal() || van == naar) return false;
    OnthoudVolgorde();
    // Shifts the photos between the two places by one and leaves the rest alone. In A B C D E, van
    // 1 to naar 3 rotates B C D into C D B, giving A C D B E; van 3 to naar 1 gives A D B C E. It
    // takes any begin iterator, so photos and marks go through the same rotation.
    const auto draai = [&](auto begin) {
        if (van < naar)
            std::rotate(begin + van, begin + van + 1, begin + naar + 1);
        else
            std::rotate(begin + naar, begin + van, begin + van + 1);
    };
    draai(script_.Fotos.begin());
    draai(merken_.begin());
    selectie_ = naar;
    return true;
}

bool Galerij::Sorteer(const std::vector<std::string>& sleutels) {
    // The keys are matched to the photos by position alone, so a list of another length cannot be
    // used.
    if (static_cast<int>(sleutels.size()) != Aantal()) return false;
    // Sorts positions instead of photos: volgorde[i] is the old position of the photo that comes
    // at i. Keys "b", "a", "a" give 1, 2, 0; the stable sort keeps the two equal keys in their old
    // order.
    std::vector<std::size_t> volgorde(sleutels.size());
    for (std::size_t i = 0; i < volgorde.size(); ++i) volgorde[i] = i;
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](std::size_t a, std::size_t b) { return sleutels[a] < sleutels[b]; });
    // Ascending positions mean that no photo moves. Returning before OnthoudVolgorde keeps an undo
    // step that would change nothing off the list.
    if (std::is_sorted(volgorde.begin(), volgorde.end())) return false;
    OnthoudVolgorde();
    std::vector<script::ScriptFoto> fotos;
    std::vector<std::uint64_t> merken;
    fotos.reserve(volgorde.size());
    int selectie = -1;
    for (std::size_t i = 0; i < volgorde.size(); ++i) {
        // The selection follows the photo, not the position: with volgorde 1, 2, 0 and photo 0
        // selected, the selection becomes 2. It stays -1 when nothing was selected.
        if (static_cast<int>(volgorde[i]) == selectie_) selectie = static_cast<int>(i);
        fotos.push_back(std::move(script_.Fotos[volgorde[i]]));
        merken.push_back(merken_[volgorde[i]]);
    }
    script_.Fotos = std::move(fotos);
    merken_ = std::move(merken);
    selectie_ = selectie;
    return true;
}

bool Galerij::SorteerOpNaam() {
    std::vector<std::string> sleutels;
    // Keys in lower case put "a.jpg" before "B.jpg"; compared as they stand, the capital would
    // come first.
    for (const script::ScriptFoto& f : script_.Fotos) sleutels.push_back(platform::KleineLetters(f.Naam));
    return Sorteer(sleutels);
}

// Must run before the photos are moved, since it copies the marks in their present order.
// verwijderd stays empty, which is how MaakOngedaan tells an order step from a removal.
void Galerij::OnthoudVolgorde() {
    OngedaanStap stap;
    stap.volgorde = merken_;
    Onthoud(std::move(stap));
}

void Galerij::Onthoud(OngedaanStap stap) {
    // Enough for any session; the oldest goes first.
    constexpr std::size_t Grootste = 100;
    if (ongedaan_.size() >= Grootste) ongedaan_.erase(ongedaan_.begin());
    ongedaan_.push_back(std::move(stap));
}

// Steps are undone from the newest back, because a removal's position refers to the list as it
// stood just then. Taking a step off the list is final: there is no redo.
int Galerij::MaakOngedaan() {
    if (ongedaan_.empty()) return -1;
    OngedaanStap stap = std::move(ongedaan_.back());
    ongedaan_.pop_back();
    if (stap.verwijderd) {
        // Removals made without undo can have shortened the list since. A photo taken from
        // position 5 goes to the end, position 3, when only three photos are left.
        const int p = std::min(stap.positie, Aantal());
        script_.Fotos.insert(script_.Fotos.begin() + p, std::move(*stap.verwijderd));
        // The photo returns with its old mark, so that older order steps still recognise it.
        merken_.insert(merken_.begin() + p, stap.merk);
        selectie_ = p;
        return p;
    }
    // The photos of the old order in that order; those added since follow in their present order.
    std::vector<bool> geplaatst(script_.Fotos.size(), false);
    std::vector<script::ScriptFoto> fotos;
    std::vector<std::uint64_t> merken;
    int selectie = -1;
    // Moves photo i to the end of the new list and takes its mark and the selection along. Both
    // loops read the old script_.Fotos and merken_, which keep their length until the new lists
    // replace them below.
    const auto plaats = [&](std::size_t i) {
        if (static_cast<int>(i) == selectie_) selectie = static_cast<int>(fotos.size());
        geplaatst[i] = true;
        fotos.push_back(std::move(script_.Fotos[i]));
        merken.push_back(merken_[i]);
    };
    // Marks not found belong to photos removed since and are skipped. With the old order 1, 2, 3
    // and the present marks 3, 1, 4, this loop places 1 and 3, and the next one adds 4 at the end.
    for (const std::uint64_t merk : stap.volgorde) {
        const auto it = std::find(merken_.begin(), merken_.end(), merk);
        if (it != merken_.end()) plaats(static_cast<std::size_t>(it - merken_.begin()));
    }
    for (std::size_t i = 0; i < script_.Fotos.size(); ++i)
        if (!geplaatst[i]) plaats(i);
    script_.Fotos = std::move(fotos);
    merken_ = std::move(merken);
    selectie_ = selectie;
    return selectie_;
}

int Galerij::Verwijder(int p, bool ongedaanMogelijk) {
    if (p < 0 || p >= Aantal()) {
        // Even when nothing is removed the selection is cleared, so that it agrees with the -1
        // returned.
        selectie_ = -1;
        return -1;
    }
    // The step copies the photo, its mark and its place, so it has to be made before the erase
    // below. Its order list stays empty.
    if (ongedaanMogelijk) Onthoud({{}, script_.Fotos[static_cast<std::size_t>(p)], merken_[static_cast<std::size_t>(p)], p});
    script_.Fotos.erase(script_.Fotos.begin() + p);
    merken_.erase(merken_.begin() + p);
    // After the last photo is removed the one before it is selected: from three photos, removing 2
    // leaves two and gives 1. Removing the only photo gives 0 - 1 = -1, which means no selection.
    if (p > Aantal() - 1) p = p - 1;
    selectie_ = p;
    return p;
}

void Galerij::Selecteer(int p) { selectie_ = p >= 0 && p < Aantal() ? p : -1; }

void Galerij::ZetBijschrift(const std::string& tekst) {
    if (selectie_ < 0 || selectie_ >= Aantal()) return;
    script_.Fotos[static_cast<std::size_t>(selectie_)].Bijschrift = common::Trim(tekst);
}

bool Galerij::VulLeegBijschrift(int p, const std::string& tekst) {
    if (p < 0 || p >= Aantal()) return false;
    std::string& bijschrift = script_.Fotos[static_cast<std::size_t>(p)].Bijschrift;
    const std::string nieuw = common::Trim(tekst);
    // Only fills gaps: a caption already there wins, and a text of blanks alone counts as no
    // caption.
    if (!bijschrift.empty() || nieuw.empty()) return false;
    bijschrift = nieuw;
    return true;
}

Voorbereiding Galerij::BepaalVoorbereiding(const std::string& invoerMap, const std::string& uitvoerMap,
                                           bool uitvoerHeeftJpg, const std::vector<std::string>& invoerNamen,
                                           int maximumAantal) {
    Voorbereiding v;
    const bool zelfde = platform::KleineLetters(invoerMap) == platform::KleineLetters(uitvoerMap);
    // This is the exact opposite of the hernoemen condition below, so one of the two is set and
    // never both.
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
            // The length test comes first because size() - 4 would wrap around for a shorter name.
            // "Foto.jpg" and "foto.JPG" are counted, "foto.jpg" is not.
            return naam.size() >= 4 && platform::KleineLetters(naam.substr(naam.size() - 4)) == ".jpg" &&
                   platform::KleineLetters(naam) != naam;
        });
        if (aantal >= 1)
            v.hernoemVraag = "In " + platform::PadVoorMens(common::ZonderBackslash(uitvoerMap)) + " hebben " + std::to_string(aantal) +
                             " foto's hoofdletters in de naam.\r\nWilt u ze omzetten naar kleine letters?";
    }
    return v;
}

Toevoeging Galerij::BepaalToevoeging(const std::string& gekozen, const std::string& uitvoerMap) const {
    Toevoeging t;
    // map and inUitvoer are worked out first, since the name depends on them. Both sides of the
    // folder comparison are in lower case, so capitals make no difference.
    t.map = platform::KleineLetters(common::BepaalDirectory(gekozen));
    t.inUitvoer = platform::KleineLetters(common::ZonderBackslash(uitvoerMap)) == t.map;
    t.naam = platform::KleineLetters(t.inUitvoer ? Bestandsnaam(gekozen)
                                                 : common::BepaalNaam(gekozen) + common::BepaalExtensie(gekozen));
    // A duplicate is only reported: doel is still filled in, and the decision is left to the
    // caller.
    t.dubbel = Bevat(t.naam);
    if (!t.inUitvoer) t.doel = common::MetBackslash(uitvoerMap) + t.naam;
    return t;
}

std::string Galerij::LogPad() const { return script::LogPad(scriptPad_); }

namespace {

// "JJJJ:MM:DD uu:mm:ss" with a real date (cameras without a clock write zeros or blanks).
bool IsExifDatum(const std::string& t) {
    // Also keeps the loop below within the text, which reads the first 19 characters.
    if (t.size() < 19) return false;
    for (std::size_t i = 0; i < 19; ++i) {
        const bool scheiding = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
        // Position 10 must be a blank and the other four separators a colon: "2021:06:30 14:05:09"
        // passes, "2021-06-30 14:05:09" does not. The cast is needed because isdigit is undefined
        // for negative char values.
        if (scheiding ? (t[i] != (i == 10 ? ' ' : ':')) : !std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    }
    return t.compare(0, 4, "0000") != 0;
}

}  // namespace

std::string Opnamesleutel(const std::string& pad) {
    try {
        // The metadata lies in the segments before the image data: the start of the file is enough.
        const std::string kop = platform::LeesDeel(pad, 0, 256 * 1024);
        // The moment of taking is tried before the moment of digitizing; a value that is missing
        // or not a proper date passes on to the next.
        for (const char* sleutel : {"Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized"}) {
            const std::string datum = imaging::LeesMetadataWaarde(kop, sleutel);
            if (IsExifDatum(datum)) return datum.substr(0, 19);
        }
        const platform::DatumTijd d = platform::NaarLokaal(platform::LeesTijden(pad).gewijzigd);
        char tekst[32];
        // The same zero-padded form as the EXIF dates, largest unit first, so that comparing the
        // keys as text in Galerij::Sorteer orders them by time, also when both kinds occur in one
        // list.
        std::snprintf(tekst, sizeof tekst, "%04d:%02d:%02d %02d:%02d:%02d", d.jaar, d.maand, d.dag, d.uur, d.minuut,
                      d.seconde);
        return tekst;
    } catch (const platform::VbFout&) {
        // An empty key is smaller than any date, so sorting puts these photos in front.
        return "";
    }
}

}  // namespace velmora::app
