// The one rule that chooses the image engine, shared by the thumbnail step and the edit commands.
#pragma once
#include <string>

namespace velmora::imaging {

// True when the Windows version name selects the GDI+ engine ("XP", "Vista", "Windows7"; the
// marker file turns any name into "XP"); every other name selects the IJL engine.
bool GebruiktGDI(const std::string& versieNaam);

// The version name as the main window holds it: BepaalOs, "XP" when the marker file "GDIplus.txt"
// is in the program folder, "Windows7" as "Vista".
std::string VensterWindowsVersie();

}  // namespace velmora::imaging
