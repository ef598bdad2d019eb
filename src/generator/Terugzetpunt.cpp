// The previous versions of the files a run changes, set aside until the run ends.
#include "generator/Terugzetpunt.h"

#include <algorithm>

#include "common/Log.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"

namespace velmora::generator {

namespace {

// A file of the output folder removed, also when it is read-only.
void VerwijderBestand(const std::string& pad) {
    if (platform::IsAlleenLezen(pad)) platform::ZetAlleenLezen(pad, false);
    platform::Verwijder(pad);
}

// The name as it stands in the folder (the file layer finds names without regard to case).
std::string EchteNaam(const std::string& dir, const std::string& naam) {
    const std::vector<std::string> namen = platform::Lijst(dir + naam);
    return namen.size() == 1 ? namen.front() : naam;
}

}  // namespace

void HerstelAchtergelatenPaginas(const std::string& uitvoerDir) {
    const std::string map = uitvoerDir + OudePaginaMap;
    if (!platform::IsMap(map)) return;
    for (const std::string& naam : platform::Lijst(map + "\\*.*")) {
        if (platform::Bestaat(uitvoerDir + naam)) VerwijderBestand(uitvoerDir + naam);
        platform::Hernoem(map + "\\" + naam, uitvoerDir + naam);
    }
    platform::VerwijderMap(map);
}

void Terugzetpunt::Opzij(const std::string& naam) {
    if (map_.empty()) {
        platform::MaakMap(dir_ + OudePaginaMap);
        map_ = dir_ + OudePaginaMap;
    }
    platform::Hernoem(dir_ + naam, map_ + "\\" + naam);
    opzij_.push_back(naam);
}

void Terugzetpunt::Zet(const std::string& uitvoerDir, const std::string& paginaType) {
    dir_ = uitvoerDir;
    type_ = paginaType;
    HerstelAchtergelatenPaginas(dir_);
    const std::vector<std::string> oud = platform::Lijst(dir_ + "vm*" + type_);
    for (const std::string& naam : oud) bestonden_.insert(platform::KleineLetters(naam));
    std::vector<std::string> vast;  // the title page and the stylesheet, which the run writes anew
    for (const std::string& naam : {"index" + type_, std::string("vm.css"), std::string("vmicon.gif")}) {
        if (!platform::IsBestand(dir_ + naam)) continue;
        bestonden_.insert(platform::KleineLetters(naam));
        // A read-only page stays where it is, so that writing it fails the run as it always did.
        if (naam != "vmicon.gif" && !platform::IsAlleenLezen(dir_ + naam)) vast.push_back(EchteNaam(dir_, naam));
    }
    geteld_ = true;
    if (!oud.empty()) common::SchrijfLog("Verwijderen oude fotopagina's...");
    for (const std::string& naam : oud) Opzij(naam);
    for (const std::string& naam : vast) Opzij(naam);
    if (!oud.empty()) common::SchrijfLog("Oude fotopagina's verwijderd.");
}

void Terugzetpunt::VoorVervangen(const std::string& naam) {
    const std::string klein = platform::KleineLetters(naam);
    if (nieuw_.count(klein) || std::any_of(opzij_.begin(), opzij_.end(), [&](const std::string& n) {
            return platform::KleineLetters(n) == klein;
        }))
        return;
    if (!platform::IsBestand(dir_ + naam)) {
        if (!bestonden_.count(klein)) nieuw_.insert(klein);
        return;
    }
    // A read-only file is not replaced (the copy fails), so it needs no copy aside.
    if (platform::IsAlleenLezen(dir_ + naam)) return;
    Opzij(EchteNaam(dir_, naam));
}

void Terugzetpunt::Herstel(const std::string& naam) {
    const std::string klein = platform::KleineLetters(naam);
    const auto it = std::find_if(opzij_.begin(), opzij_.end(),
                                 [&](const std::string& n) { return platform::KleineLetters(n) == klein; });
    if (it == opzij_.end()) return;
    if (platform::Bestaat(dir_ + *it)) VerwijderBestand(dir_ + *it);
    platform::Hernoem(map_ + "\\" + *it, dir_ + *it);
    opzij_.erase(it);
}

void Terugzetpunt::Bevestig() {
    if (map_.empty()) return;
    for (const std::string& naam : opzij_) {
        try {
            VerwijderBestand(map_ + "\\" + naam);
        } catch (const platform::VbFout&) {
        }
    }
    opzij_.clear();
    try {
        platform::VerwijderMap(map_);
    } catch (const platform::VbFout&) {
        // What is left goes back at the next run, which then writes the gallery anew.
    }
}

void Terugzetpunt::ZetTerug() {
    const auto poging = [](const auto& stap) {
        try {
            stap();
        } catch (const platform::VbFout& e) {
            common::SchrijfLog(e.LogRegel());
        }
    };
    // First the previous versions go back, then what is left of the run goes.
    std::vector<std::string> blijft;
    for (const std::string& naam : opzij_) {
        bool terug = false;
        poging([&] {
            if (platform::Bestaat(dir_ + naam)) VerwijderBestand(dir_ + naam);
            platform::Hernoem(map_ + "\\" + naam, dir_ + naam);
            terug = true;
        });
        if (!terug) blijft.push_back(naam);
    }
    opzij_ = blijft;
    if (!map_.empty() && blijft.empty()) poging([&] { platform::VerwijderMap(map_); });

    if (!geteld_) return;  // nothing is known of what existed, so nothing counts as made
    // The files the run made: pages beyond the previous ones, a first title page, stylesheet or
    // link icon, and assets the gallery did not have.
    std::vector<std::string> gemaakt;
    poging([&] {
        for (const std::string& naam : platform::Lijst(dir_ + "vm*" + type_))
            if (!bestonden_.count(platform::KleineLetters(naam))) gemaakt.push_back(naam);
    });
    for (const std::string& naam : {"index" + type_, std::string("vm.css"), std::string("vmicon.gif")})
        if (!bestonden_.count(platform::KleineLetters(naam))) gemaakt.push_back(naam);
    gemaakt.insert(gemaakt.end(), nieuw_.begin(), nieuw_.end());
    for (const std::string& naam : gemaakt)
        poging([&] {
            if (platform::IsBestand(dir_ + naam)) VerwijderBestand(dir_ + naam);
        });
    nieuw_.clear();
}

}  // namespace velmora::generator
