// Dutch (Netherlands) regional formats, built in rather than taken from the C locale, and the clock.
#include "platform/Regio.h"

#include <ctime>
#include <mutex>

namespace velmora::platform {
namespace {

// The clock a test has set; read by a run on its worker thread, so guarded like the other hooks.
struct Klok {
    std::mutex slot;
    std::optional<DatumTijd> vast;
};
// A local static is built on first use, and by one thread only, so the clock does not depend on
// the order in which globals are initialised.
Klok& VasteKlok() {
    static Klok klok;
    return klok;
}

// Starts at Sunday to fit the 0 that Weekdag returns for it.
const char* const kDagen[] = {"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"};
const char* const kMaanden[] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                                "juli",    "augustus", "september", "oktober", "november", "december"};

// Day of the week, 0 = Sunday (Sakamoto's method).
int Weekdag(int j, int m, int d) {
    // One offset per month; January and February count with the previous year, so a leap day falls
    // at the end of the counted year. For 18 December 2026 the sum is 2026 + 506 - 20 + 5 + 4 + 18
    // = 2539, and 2539 % 7 = 5, "vrijdag". The month must be 1 to 12, as it indexes the table.
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3) j -= 1;
    return (j + j / 4 - j / 100 + j / 400 + t[m - 1] + d) % 7;
}

std::string TweeCijfers(int n) {
    std::string s = std::to_string(n);
    return n < 10 ? "0" + s : s;
}

}  // namespace

DatumTijd NaarLokaal(Tijdstip t) {
    std::time_t s = static_cast<std::time_t>(t / 1000000000);
    // Division rounds towards zero, so a time before 1970 with a fraction would land a second
    // late: -1 ns gives 0 and has to become -1.
    if (t < 0 && t % 1000000000 != 0) --s;
    std::tm tm{};
    localtime_r(&s, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

Tijdstip VanLokaal(const DatumTijd& d) {
    std::tm tm{};
    tm.tm_year = d.jaar - 1900;
    tm.tm_mon = d.maand - 1;
    tm.tm_mday = d.dag;
    tm.tm_hour = d.uur;
    tm.tm_min = d.minuut;
    tm.tm_sec = d.seconde;
    // Lets mktime work out whether summer time applies on that date; a fixed 0 would put summer
    // times an hour off.
    tm.tm_isdst = -1;
    return static_cast<Tijdstip>(std::mktime(&tm)) * 1000000000;
}

DatumTijd Nu() {
    {
        Klok& k = VasteKlok();
        std::lock_guard lock(k.slot);
        if (k.vast) return *k.vast;
    }
    return NaarLokaal(static_cast<Tijdstip>(std::time(nullptr)) * 1000000000);
}

// A set clock stands still: Nu returns this same value until the next call here, and nullopt
// brings back the system time.
void ZetKlok(std::optional<DatumTijd> vast) {
    Klok& k = VasteKlok();
    std::lock_guard lock(k.slot);
    k.vast = vast;
}

std::string LangeDatum(const DatumTijd& d) {
    return std::string(kDagen[Weekdag(d.jaar, d.maand, d.dag)]) + " " + std::to_string(d.dag) + " " +
           kMaanden[(d.maand - 1) % 12] + " " + std::to_string(d.jaar);
}

std::string KorteDatum(const DatumTijd& d) {
    return std::to_string(d.dag) + "-" + std::to_string(d.maand) + "-" + std::to_string(d.jaar);
}

std::string TijdTekst(const DatumTijd& d) {
    return std::to_string(d.uur) + ":" + TweeCijfers(d.minuut) + ":" + TweeCijfers(d.seconde);
}

std::string AlgemeneDatum(const DatumTijd& d) { return KorteDatum(d) + " " + TijdTekst(d); }

std::string Duizendtallen(std::int64_t getal) {
    const bool negatief = getal < 0;
    // Negated as unsigned, because the smallest 64-bit value has no positive counterpart and
    // negating it as signed would overflow.
    const std::uint64_t waarde = negatief ? 0 - static_cast<std::uint64_t>(getal) : static_cast<std::uint64_t>(getal);
    std::string cijfers = std::to_string(waarde);
    std::string uit;
    const int n = static_cast<int>(cijfers.size());
    for (int i = 0; i < n; ++i) {
        // A dot goes in wherever the digits still to come are a multiple of three: in 245331 that
        // is at i = 3, giving "245.331". The test on i keeps a dot from the front.
        if (i > 0 && (n - i) % 3 == 0) uit += '.';
        uit += cijfers[static_cast<std::size_t>(i)];
    }
    return negatief ? "-" + uit : uit;
}

}  // namespace velmora::platform
