// The one error type of the program: a raised error with number, description and source.
#pragma once
#include <stdexcept>
#include <string>

namespace velmora::platform {

// File-layer error numbers (the numbers a Windows program reports for these failures).
enum FoutNummer : long {
    FoutApparaatIO = 57,       // "I/O-fout op apparaat"
    FoutBestaatAl = 58,        // "Bestand bestaat al"
    FoutSchijfVol = 61,        // "Schijf vol"
    FoutToegang = 70,          // "Toegang geweigerd"
    FoutPadToegang = 75,       // "Fout bij toegang tot pad of bestand"
    FoutPadNietGevonden = 76,  // "Pad niet gevonden"
    FoutBestandNietGevonden = 53,  // "Bestand niet gevonden"
    FoutOngeldigeNaam = 52,    // "Ongeldige bestandsnaam"
    FoutProgramma1 = 26001,    // raised by the program itself
    FoutProgramma2 = 26002,
};

class VbFout : public std::runtime_error {
public:
    VbFout(long nummer, std::string beschrijving, std::string bron = "Velmora")
        : std::runtime_error(beschrijving), nummer_(nummer),
          beschrijving_(std::move(beschrijving)), bron_(std::move(bron)) {}
    long Nummer() const { return nummer_; }
    const std::string& Beschrijving() const { return beschrijving_; }
    const std::string& Bron() const { return bron_; }

private:
    long nummer_;
    std::string beschrijving_;
    std::string bron_;
};

// The Dutch description of a file-layer error number ("" for numbers it does not know).
std::string FoutBeschrijving(long nummer);

// Maps a host errno to the nearest file-layer error.
VbFout FoutUitErrno(int fout, const std::string& pad);

}  // namespace velmora::platform
