// The one error type of the program: a raised error with number, description and source, and the
// texts every way of reporting it is built from (slot 0 of a line list, a failure text, a log line,
// a message box).
#pragma once
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace velmora::platform {

// The error numbers the program raises or reports (the numbers a Windows program reports for
// these failures).
enum FoutNummer : long {
    FoutOnvoldoendeGeheugen = 7,   // "Onvoldoende geheugen"
    FoutIntern = 51,               // "Interne fout": anything that is no error of the program's own
    FoutOngeldigeNaam = 52,        // "Ongeldige bestandsnaam"
    FoutBestandNietGevonden = 53,  // "Bestand niet gevonden"
    FoutApparaatIO = 57,           // "I/O-fout op apparaat"
    FoutBestaatAl = 58,            // "Bestand bestaat al"
    FoutSchijfVol = 61,            // "Schijf vol"
    FoutToegang = 70,              // "Toegang geweigerd"
    FoutPadToegang = 75,           // "Fout bij toegang tot pad of bestand"
    FoutPadNietGevonden = 76,      // "Pad niet gevonden"
    FoutProgramma1 = 26001,        // raised by the program itself
    FoutProgramma2 = 26002,
};

// The Dutch description of an error number ("" for numbers it does not know).
std::string FoutBeschrijving(long nummer);

class VbFout : public std::runtime_error {
public:
    VbFout(long nummer, std::string beschrijving, std::string bron = "Velmora")
        : std::runtime_error(beschrijving), nummer_(nummer),
          beschrijving_(std::move(beschrijving)), bron_(std::move(bron)) {}
    // The error of a number with its own description (FoutBeschrijving).
    explicit VbFout(long nummer) : VbFout(nummer, FoutBeschrijving(nummer)) {}

    long Nummer() const { return nummer_; }
    const std::string& Beschrijving() const { return beschrijving_; }
    const std::string& Bron() const { return bron_; }

    // "%Error <nummer> <beschrijving>": a failed read or write of a text file, in slot 0 of its list.
    std::string SlotTekst() const;
    // "Error <nummer> <beschrijving>": the failure text of an operation that reports through a bool.
    std::string FoutTekst() const;
    // "<nummer> <beschrijving>": the log line of an error a run goes on after, or ends with.
    std::string LogRegel() const;
    // "Fout <nummer> <zin>" + tussen + "(<beschrijving>)": the message box of a failed operation.
    std::string Melding(const std::string& zin, const std::string& tussen) const;

    // The error a slot-0 text stands for; nullopt when the text is no error text.
    static std::optional<VbFout> UitSlotTekst(const std::string& slot);

private:
    long nummer_;
    std::string beschrijving_;
    std::string bron_;
};

// The error a caught exception stands for: a VbFout as it is, running out of memory as error 7,
// anything else as error 51 ("Interne fout", with the exception's message when it has one).
VbFout AlsVbFout(std::exception_ptr fout);

// Maps a host errno to the nearest file-layer error.
VbFout FoutUitErrno(int fout, const std::string& pad);

}  // namespace velmora::platform
