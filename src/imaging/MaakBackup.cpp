// The photo backup in the folder "Backup" beside the photo.
#include "imaging/MaakBackup.h"

#include "common/Functies.h"
#include "platform/Bestanden.h"

namespace velmora::imaging {

std::string MaakBackup(const std::string& fotoPad) {
    try {
        const std::string map = common::MetBackslash(common::BepaalDirectory(fotoPad)) + "Backup";
        // A file named "Backup" is left alone; the copy into it then fails below.
        if (!platform::Bestaat(map)) platform::MaakMap(map);
        const std::string backup =
            common::MetBackslash(map) + common::BepaalNaam(fotoPad) + common::BepaalExtensie(fotoPad);
        if (!platform::Bestaat(backup)) platform::Kopieer(fotoPad, backup, false);
        return backup;
    } catch (...) {
        return "";
    }
}

}  // namespace velmora::imaging
