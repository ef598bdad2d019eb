// The file layer: Windows paths ("C:\Album\zomer.vms") in, host files underneath.
//
// Drive letters map to host folders (default C: -> /, more from VELMORA_STATIONS="D=/media/usb;T=/tmp/x").
// Every path component is resolved without regard to case (Unicode case folding; names are UTF-8 as the host holds them): the exact name
// when it exists, else the first entry that matches. Every failure of the host is raised as a
// VbFout with a number and a Dutch description. A test can make any operation fail through the
// fault seam (ZetFoutHaak).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Fout.h"
#include "platform/Regio.h"

namespace velmora::platform {

// ---- drive table -------------------------------------------------------------------------
void ZetStation(char letter, const std::string& hostMap);  // map (or remap) a drive letter
void WisStation(char letter);
void HerstelStations();  // back to C: -> / plus VELMORA_STATIONS
std::optional<std::string> StationMap(char letter);
// Host path of a Windows path; nullopt when the drive does not exist or the path is not absolute.
std::optional<std::string> HostPad(const std::string& pad);
// Drive-form path of a host path ("/tmp/x/album" -> "T:\album" through the longest matching drive).
std::string NaarWindowsPad(const std::string& hostPad);

// ---- the paths a person reads and types ----------------------------------------------------
// What a person reads for a drive-form path: the host's own path ("C:\home\anna\x" ->
// "/home/anna/x", "T:\album" -> the folder of T: + "/album"), every existing component spelled as on
// disk, a trailing separator kept. UTF-8 like every text of the core, so that it goes into any
// message. A path on no drive of the table comes back as it is.
std::string PadVoorMens(const std::string& pad);
// What a person typed or pasted (UTF-8) in drive form: an absolute native path, "~" or "~/..." (the
// home folder), a drive-form path as it is. Blanks and line ends around it and one pair of
// surrounding quotes are dropped. Anything else ("foto", "\foto", "..") comes back as typed, for
// the core's own rules.
std::string PadVanMens(const std::string& getypt);
// A path given on a command line: PadVanMens, and a relative native name is taken from the
// current folder, as a shell means it.
std::string PadVanOpdrachtregel(const std::string& pad);

enum class StationSoort { Onbekend = 0, GeenRoot = 1, Verwisselbaar = 2, Vast = 3, Netwerk = 4, CdRom = 5, RamSchijf = 6 };
StationSoort SoortStation(const std::string& pad);  // of the drive of this path
// Type of the mount that holds the folder itself: a CD mounted below C:\ is a CD-ROM, though
// drive C: is not. A folder that does not exist counts by its nearest existing parent.
StationSoort SoortMap(const std::string& pad);
// Tests: a fixed type for the paths the hook knows (it is asked with the drive path or the
// folder path as given); nullopt lets the host answer. An empty function: the host only.
using SoortHaak = std::function<std::optional<StationSoort>(const std::string& pad)>;
void ZetSoortHaak(SoortHaak haak);

// ---- fault seam --------------------------------------------------------------------------
enum class Operatie { Lees, Schrijf, Hernoem, Verwijder, Kopieer, MaakMap, Attributen, Tijden, Lijst };
// Returns an error number to make the operation fail, or nullopt to let it run.
using FoutHaak = std::function<std::optional<long>(Operatie, const std::string& pad)>;
void ZetFoutHaak(FoutHaak haak);  // empty function: no faults

// ---- queries -----------------------------------------------------------------------------
bool Bestaat(const std::string& pad);        // file or folder; a drive root exists
bool IsMap(const std::string& pad);
bool IsBestand(const std::string& pad);
// Whether both paths reach one and the same existing file or folder on disk (through two drives,
// two spellings, a link); false when either does not exist.
bool IsZelfde(const std::string& a, const std::string& b);
std::int64_t Lengte(const std::string& pad);  // raises 53 when missing

enum class Soort { Bestanden, Mappen, Alles };
// Names (no folder) matching the pattern's last component ("C:\x\*.jpg"; "*", "?", "*.*" = all),
// without regard to case, sorted without regard to case. A missing folder gives an empty list.
std::vector<std::string> Lijst(const std::string& patroon, Soort soort = Soort::Bestanden);

struct BestandsTijden {
    Tijdstip aangemaakt = 0, geopend = 0, gewijzigd = 0;
};
BestandsTijden LeesTijden(const std::string& pad);
void ZetTijden(const std::string& pad, const BestandsTijden& tijden);  // creation time is kept where the host cannot set it

bool IsAlleenLezen(const std::string& pad);
void ZetAlleenLezen(const std::string& pad, bool alleenLezen);

// ---- whole-file reading and writing --------------------------------------------------------
std::string LeesAlles(const std::string& pad);
// Reads at most `aantal` bytes from `positie` (fewer at the end of the file).
std::string LeesDeel(const std::string& pad, std::int64_t positie, std::size_t aantal);
// Replaces the file whole: writes a temporary file beside it and renames it over the old one,
// so a failed write leaves the previous file intact.
void SchrijfAlles(const std::string& pad, std::string_view inhoud);

// A file read piecewise, for readers that seek through headers.
class InvoerBestand {
public:
    explicit InvoerBestand(const std::string& pad);  // raises on failure
    ~InvoerBestand();
    InvoerBestand(const InvoerBestand&) = delete;
    InvoerBestand& operator=(const InvoerBestand&) = delete;
    std::int64_t Lengte() const { return lengte_; }
    // Reads up to n bytes at the position into buf; returns the number read.
    std::size_t Lees(std::int64_t positie, void* buf, std::size_t n);

private:
    int fd_ = -1;
    std::int64_t lengte_ = 0;
    std::string pad_;
};

// A file written line by line (the generation log): created or truncated on open.
class UitvoerBestand {
public:
    explicit UitvoerBestand(const std::string& pad);  // raises on failure
    ~UitvoerBestand();
    UitvoerBestand(const UitvoerBestand&) = delete;
    UitvoerBestand& operator=(const UitvoerBestand&) = delete;
    void Schrijf(std::string_view tekst);

private:
    int fd_ = -1;
    std::string pad_;
};

// ---- changing the file system --------------------------------------------------------------
// Copies a file (keeping its write time). Without overschrijven an existing target raises 58.
void Kopieer(const std::string& bron, const std::string& doel, bool overschrijven = true);
void Hernoem(const std::string& oud, const std::string& nieuw);  // raises 58 when the target exists
void Verwijder(const std::string& pad);  // raises 75 for a read-only file, as on Windows
void VerwijderPatroon(const std::string& patroon);  // every file matching (like Kill)
void MaakMap(const std::string& pad);               // one level, like MkDir
// Whether a file can be created in the folder: a file is created there and removed again (a
// folder's mode alone does not tell, an administrator writes where the mode forbids it). False for
// a missing folder. The fault seam sees it as a Schrijf of that file.
bool KanSchrijvenIn(const std::string& map);
void VerwijderMap(const std::string& pad);          // an empty folder

// ---- folders of the process -----------------------------------------------------------------
std::string HuidigeMap();                       // drive form, e.g. "C:\home\anna"
void ZetHuidigeMap(const std::string& pad);
std::string Omgeving(const std::string& naam);  // an environment variable ("" when unset)

}  // namespace velmora::platform
