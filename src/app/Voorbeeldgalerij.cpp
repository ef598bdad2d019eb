// The preview folder: made, filled, cleared and removed on the host file system.
#include "app/Voorbeeldgalerij.h"

#include <filesystem>
#include <system_error>

#include "common/Functies.h"
#include "imaging/Thumbnails.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Processen.h"
#include "platform/Tekst.h"

namespace velmora::app {
namespace {

namespace fs = std::filesystem;

// Keeps one scratch folder per process, named after the process id, in which a gallery can be
// generated while the output folder is only read from. Bereid clears out what the previous round
// made, brings in thumbnails and photos and writes the script last, so a filled scriptPad means
// the steps before it succeeded. Host paths go to std::filesystem and drive paths to the script
// and most platform calls; map_ holds the host form and DriveVorm derives the other.
// RuimVoorbeeldenOp relies on the same name pattern to find folders of ended processes.
const std::string Voorvoegsel = "voorbeeld-";
std::atomic<bool> hardeLinks{true};

// What an earlier preview leaves for the next: the thumbnails and their cache.
bool IsBlijvend(const std::string& naam) {
    const std::string klein = platform::KleineLetters(naam);
    // Compared in lower case, so "Strand_TN.jpg" stays as well as "strand_tn.jpg".
    return klein == "vm_tn.txt" || klein.find("_tn.") != std::string::npos;
}

std::string DriveVorm(const fs::path& host) { return platform::NaarWindowsPad(host.string()); }

}  // namespace

std::string VoorbeeldCacheMap() {
    // An unset variable becomes "" and takes the same way as a relative one; with HOME unset too
    // the result is /tmp/.cache/velmora.
    std::string basis = platform::HostOmgeving("XDG_CACHE_HOME").value_or("");
    // Only an absolute folder counts, as the XDG rules say.
    if (basis.empty() || basis[0] != '/') basis = platform::HostOmgeving("HOME").value_or("/tmp") + "/.cache";
    return (fs::path(basis) / "velmora").lexically_normal().string();
}

void RuimVoorbeeldenOp(const std::string& cacheMap) {
    std::error_code ec;
    for (fs::directory_iterator it(cacheMap, ec), einde; !ec && it != einde; it.increment(ec)) {
        const std::string naam = it->path().filename().string();
        if (naam.rfind(Voorvoegsel, 0) != 0) continue;
        const std::string nummer = naam.substr(Voorvoegsel.size());
        // Digits only, and at most nine of them, so that std::stol can neither throw nor overflow:
        // "voorbeeld-1234" gives 1234, while "voorbeeld-" and "voorbeeld-12a" are left alone.
        if (nummer.empty() || nummer.find_first_not_of("0123456789") != std::string::npos || nummer.size() > 9) continue;
        const long pid = std::stol(nummer);
        if (pid == platform::EigenProces() || platform::ProcesLoopt(pid)) continue;
        std::error_code weg;
        fs::remove_all(it->path(), weg);
    }
}

Voorbeeldgalerij::Voorbeeldgalerij(std::string cacheMap)
    : map_((fs::path(std::move(cacheMap)) / (Voorvoegsel + std::to_string(platform::EigenProces()))).string()) {}

Voorbeeldgalerij::~Voorbeeldgalerij() {
    std::error_code ec;
    // Removing a hard link takes away just this name; the photo itself stays in its own folder.
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(map_, ec);
}

// The flag is shared by all objects in the process and stays set until the next call.
void Voorbeeldgalerij::ZetHardeLinks(bool toegestaan) { hardeLinks = toegestaan; }

VoorbeeldVoorbereiding Voorbeeldgalerij::Bereid(const script::GalerijScript& g, const std::string& fotoMap,
                                                const std::atomic<bool>* stop) {
    VoorbeeldVoorbereiding v;
    // Also records the answer in v, so a caller can return v at once. Without a stop pointer the
    // answer is false.
    auto gestopt = [stop, &v] { return v.gestopt = stop && stop->load(); };
    std::error_code ec;
    fs::create_directories(map_, ec);
    if (ec) {
        v.fout = "De map " + map_ + " kan niet worden aangemaakt (" + ec.message() + ").";
        return v;
    }
    const std::string map = DriveVorm(map_);
    const std::string uitvoer = common::MetBackslash(g.UitvoerDir);

    // What the previous preview made goes, its thumbnails stay; the output folder's thumbnails
    // come along the first time.
    bool heeftCache = false;
    for (fs::directory_iterator it(map_, ec), einde; !ec && it != einde; it.increment(ec)) {
        const std::string naam = it->path().filename().string();
        if (IsBlijvend(naam)) {
            // Only vm_tn.txt counts as the cache; loose thumbnails without it still let the copy
            // below take place.
            heeftCache = heeftCache || platform::KleineLetters(naam) == "vm_tn.txt";
            continue;
        }
        std::error_code weg;
        fs::remove_all(it->path(), weg);
    }
    try {
        if (!heeftCache && platform::IsBestand(uitvoer + "vm_tn.txt")) {
            platform::Kopieer(uitvoer + "vm_tn.txt", common::MetBackslash(map) + "vm_tn.txt");
            for (const script::ScriptFoto& f : g.Fotos) {
                // Both thumbnail sizes are tried. A result equal to the photo's own name is no
                // thumbnail, and a name that is not bare could point outside the folder.
                for (const std::string& tn : {common::Vervang(f.Naam, ".jpg", "_tn.jpg"), imaging::Thumbnail2xNaam(f.Naam)})
                    if (tn != f.Naam && common::IsKaleNaam(tn) && platform::IsBestand(uitvoer + tn))
                        platform::Kopieer(uitvoer + tn, common::MetBackslash(map) + tn);
            }
        }

        // The photos as they are now.
        for (const script::ScriptFoto& f : g.Fotos) {
            if (gestopt()) return v;
            if (!common::IsKaleNaam(f.Naam)) continue;
            const std::string bron = common::MetBackslash(fotoMap) + f.Naam;
            const auto bronHost = platform::HostPad(bron);
            if (!bronHost || !platform::IsBestand(bron)) continue;  // missing: the run says so in its log
            const std::string doel = common::MetBackslash(map) + platform::KleineLetters(f.Naam);
            std::error_code link;
            // create_hard_link does not replace an existing file, so the old photos had to be
            // removed first. A failure here is no error: the copy below takes over.
            if (hardeLinks) fs::create_hard_link(*bronHost, fs::path(map_) / platform::KleineLetters(f.Naam), link);
            if (hardeLinks && !link) {
                ++v.gekoppeld;
                continue;
            }
            platform::Kopieer(bron, doel);  // keeps the write time, so the thumbnail cache still holds
            ++v.gekopieerd;
        }
    } catch (const platform::VbFout& fout) {
        v.fout = fout.Beschrijving();
        return v;
    }
    // Catches a stop asked for during the last photo, before a script is written.
    if (gestopt()) return v;

    // A copy, so that the caller's gallery keeps its real output folder.
    script::GalerijScript voorbeeld = g;
    voorbeeld.UitvoerDir = map;
    const std::string scriptPad = common::MetBackslash(map) + "voorbeeld.vms";
    std::string fout;
    if (!script::BewaarScript(scriptPad, voorbeeld, fout)) {
        v.fout = fout;
        return v;
    }
    v.scriptPad = scriptPad;
    v.map = map;
    return v;
}

}  // namespace velmora::app
