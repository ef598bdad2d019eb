// The engine rule: GDI+ on the Windows versions that have it or when the marker file asks for it.
#include "imaging/Enginekeuze.h"

#include "common/Functies.h"
#include "imaging/Thumbnails.h"
#include "platform/Bestanden.h"
#include "platform/Systeem.h"

namespace velmora::imaging {

bool GebruiktGDI(const std::string& versieNaam) {
    return versieNaam == "XP" || versieNaam == "Vista" || versieNaam == "Windows7";
}

std::string VensterWindowsVersie() {
    std::string naam = BepaalOs();
    if (platform::Bestaat(common::MetBackslash(platform::ProgrammaMap()) + "GDIplus.txt")) naam = "XP";
    if (naam == "Windows7") naam = "Vista";
    return naam;
}

}  // namespace velmora::imaging
