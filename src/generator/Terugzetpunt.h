// What a run changes in the output folder, kept so that a failed or stopped run leaves the previous
// gallery as it was: the title page, the overview and photo pages, the stylesheet, the link icon
// and the copied assets. Thumbnails and their cache are not kept: they stay correct for their photos.
#pragma once
#include <set>
#include <string>
#include <vector>

namespace velmora::generator {

// The previous versions wait in a folder of their own in the output folder until the run ends. A
// run that was killed leaves that folder behind; the next run puts its files back first.
inline constexpr const char* OudePaginaMap = ".velmora-oud";

class Terugzetpunt {
public:
    // Puts the previous pages and stylesheet aside (logging "Verwijderen oude fotopagina's..." and
    // "Oude fotopagina's verwijderd." when there are old overview or photo pages) and notes which
    // of the run's files exist. Raises VbFout; whatever was set aside then is still kept.
    void Zet(const std::string& uitvoerDir, const std::string& paginaType);
    // Before the run replaces or creates the file `naam` of the output folder outside the pages (a
    // copied asset): an existing one is set aside. Raises VbFout when it cannot be.
    void VoorVervangen(const std::string& naam);
    // The replacement of `naam` announced above failed: its previous version goes back.
    void Herstel(const std::string& naam);
    // The run succeeded: the previous versions are deleted (best effort).
    void Bevestig();
    // The run failed or was stopped: every previous version goes back and every file the run made
    // is removed. A file that cannot be put back stays aside for the next run; its error is logged.
    void ZetTerug();

private:
    void Opzij(const std::string& naam);

    std::string dir_, type_, map_;     // map_: "" until the folder aside exists
    std::set<std::string> bestonden_;  // names (lower case) of the run's files that existed before
    std::vector<std::string> opzij_;   // names set aside, in order
    std::set<std::string> nieuw_;      // other files the run announced that did not exist before
    bool geteld_ = false;              // bestonden_ holds the pages that existed
};

// Files a run that was killed left aside go back to the output folder, in place of what stands
// there, so that the gallery is whole before the next run begins.
void HerstelAchtergelatenPaginas(const std::string& uitvoerDir);

}  // namespace velmora::generator
