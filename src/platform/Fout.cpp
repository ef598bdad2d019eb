// Error descriptions and the mapping of host errors onto the file layer's numbers.
#include "platform/Fout.h"

#include <cerrno>

namespace velmora::platform {

std::string FoutBeschrijving(long nummer) {
    switch (nummer) {
        case FoutOngeldigeNaam: return "Ongeldige bestandsnaam";
        case FoutBestandNietGevonden: return "Bestand niet gevonden";
        case FoutApparaatIO: return "I/O-fout op apparaat";
        case FoutBestaatAl: return "Bestand bestaat al";
        case FoutSchijfVol: return "Schijf vol";
        case FoutToegang: return "Toegang geweigerd";
        case FoutPadToegang: return "Fout bij toegang tot pad of bestand";
        case FoutPadNietGevonden: return "Pad niet gevonden";
        default: return "";
    }
}

VbFout FoutUitErrno(int fout, const std::string& pad) {
    long nummer;
    switch (fout) {
        case ENOENT: nummer = FoutBestandNietGevonden; break;
        case ENOTDIR: nummer = FoutPadNietGevonden; break;
        case EACCES:
        case EPERM:
        case EROFS: nummer = FoutToegang; break;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: nummer = FoutSchijfVol; break;
        case EEXIST:
        case ENOTEMPTY: nummer = FoutBestaatAl; break;
        case ENAMETOOLONG:
        case EINVAL: nummer = FoutOngeldigeNaam; break;
        case EIO: nummer = FoutApparaatIO; break;
        default: nummer = FoutPadToegang; break;
    }
    (void)pad;
    return VbFout(nummer, FoutBeschrijving(nummer));
}

}  // namespace velmora::platform
