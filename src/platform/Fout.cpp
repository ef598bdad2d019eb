// Error descriptions, the texts an error is reported in, and the mapping of host errors onto the
// file layer's numbers.
#include "platform/Fout.h"

#include <cerrno>
#include <new>

namespace velmora::platform {

std::string FoutBeschrijving(long nummer) {
    switch (nummer) {
        case FoutOnvoldoendeGeheugen: return "Onvoldoende geheugen";
        case FoutIntern: return "Interne fout";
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

// The three texts nest: for error 53 LogRegel gives "53 Bestand niet gevonden", FoutTekst puts
// "Error " before it and SlotTekst a "%" before that. A change in LogRegel therefore reaches all
// three, and UitSlotTekst has to keep reading the result.
std::string VbFout::SlotTekst() const { return "%" + FoutTekst(); }

std::string VbFout::FoutTekst() const { return "Error " + LogRegel(); }

std::string VbFout::LogRegel() const { return std::to_string(nummer_) + " " + beschrijving_; }

// No space is put before the bracket; tussen has to bring the space or line break wanted there.
std::string VbFout::Melding(const std::string& zin, const std::string& tussen) const {
    return "Fout " + std::to_string(nummer_) + " " + zin + tussen + "(" + beschrijving_ + ")";
}

// The inverse of SlotTekst: "%Error 53 Bestand niet gevonden" gives number 53 and its description.
// The source is not in the text, so the result has the default one.
std::optional<VbFout> VbFout::UitSlotTekst(const std::string& slot) {
    static const std::string begin = "%Error ";
    if (slot.compare(0, begin.size(), begin) != 0) return std::nullopt;
    std::size_t i = begin.size();
    // Digits are taken only while the number is below 100000000, so it ends at 999999999 at most
    // and fits a 32-bit long. Digits beyond that fall into the description.
    long nummer = 0;
    const std::size_t cijfers = i;
    while (i < slot.size() && slot[i] >= '0' && slot[i] <= '9' && nummer < 100000000) nummer = nummer * 10 + (slot[i++] - '0');
    if (i == cijfers) return std::nullopt;
    return VbFout(nummer, i < slot.size() && slot[i] == ' ' ? slot.substr(i + 1) : slot.substr(i));
}

// Rethrows to sort the exception by type. VbFout and bad_alloc both derive from std::exception, so
// their handlers must stay ahead of the general one. The pointer must not be null, as rethrowing a
// null one is undefined.
VbFout AlsVbFout(std::exception_ptr fout) {
    try {
        std::rethrow_exception(fout);
    } catch (const VbFout& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return VbFout(FoutOnvoldoendeGeheugen);
    } catch (const std::exception& e) {
        return VbFout(FoutIntern, FoutBeschrijving(FoutIntern) + ": " + e.what());
    } catch (...) {
        return VbFout(FoutIntern);
    }
}

// ENOENT becomes 53, file not found; callers working on a folder, such as MaakMap and
// VerwijderMap, test for ENOENT first and raise 76 themselves. An errno not listed becomes 75.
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
    return VbFout(nummer);
}

}  // namespace velmora::platform
