// Regional formats (Dutch, the Netherlands) and the program's clock.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace velmora::platform {

// A local date and time.
struct DatumTijd {
    int jaar = 1970, maand = 1, dag = 1, uur = 0, minuut = 0, seconde = 0;
    bool operator==(const DatumTijd&) const = default;
};

// Nanoseconds since 1970-01-01 00:00 UTC: the form file times are kept in.
using Tijdstip = std::int64_t;

DatumTijd NaarLokaal(Tijdstip t);
Tijdstip VanLokaal(const DatumTijd& d);

// The clock: the system's local time, unless a test has set it.
DatumTijd Nu();
void ZetKlok(std::optional<DatumTijd> vast);

std::string LangeDatum(const DatumTijd& d);     // "vrijdag 18 december 2026"
std::string KorteDatum(const DatumTijd& d);     // "18-12-2026"
std::string TijdTekst(const DatumTijd& d);      // "15:58:01" (hours without leading zero)
std::string AlgemeneDatum(const DatumTijd& d);  // "18-12-2026 15:58:01"
std::string Duizendtallen(std::int64_t getal);  // "245.331"

}  // namespace velmora::platform
