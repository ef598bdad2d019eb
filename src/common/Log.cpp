// The generation log: one process-wide open file, steered by the text given to SchrijfLog.
//
// A log that cannot be created (read-only folder, invalid path) leaves the log closed; the
// run goes on and its lines are not written anywhere but still reach the follower, so the
// command line shows them. A line sent while no log is open is handled the same way: it is
// dropped from the file and passed to the follower. A line that cannot be written (disk
// full) is dropped; the log stays open.
#include "common/Log.h"

#include <memory>
#include <mutex>
#include <utility>

#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"

namespace velmora::common {

namespace {

struct LogToestand {
    std::mutex slot;
    std::unique_ptr<platform::UitvoerBestand> bestand;
    // Shared, so a line takes the follower out of the lock without copying it and the follower
    // can be replaced while an earlier one is still being called.
    std::shared_ptr<const LogVolger> volger;
    Bestandscodering codering;
};

LogToestand& Toestand() {
    static LogToestand t;
    return t;
}

bool IsOpdracht(const std::string& tekst, std::string_view opdracht) {
    return tekst.size() >= opdracht.size() &&
           platform::HoofdlettersAscii(std::string_view(tekst).substr(0, opdracht.size())) ==
               platform::HoofdlettersAscii(opdracht);
}

// Carries out a command or writes a line; true for a line, which then goes to the follower.
bool Schrijf(LogToestand& t, const std::string& tekst) {
    if (IsOpdracht(tekst, "open:")) {
        t.bestand.reset();
        try {
            t.bestand = std::make_unique<platform::UitvoerBestand>(tekst.substr(5));
        } catch (const platform::VbFout&) {
            // The log stays closed (see above).
        }
        return false;
    }
    if (IsOpdracht(tekst, "close")) {
        t.bestand.reset();
        t.codering = Bestandscodering{};
        return false;
    }

    if (t.bestand) {
        try {
            std::string regel = NaarBestand(tekst, {t.codering.codering, false});
            regel += "\r\n";
            t.bestand->Schrijf(regel);
        } catch (const platform::VbFout&) {
            // Dropped (see above).
        }
    }
    return true;
}

}  // namespace

void SchrijfLog(const std::string& tekst) {
    LogToestand& t = Toestand();
    std::shared_ptr<const LogVolger> volger;
    {
        std::lock_guard<std::mutex> slot(t.slot);
        if (!Schrijf(t, tekst)) return;
        volger = t.volger;
    }
    if (volger) (*volger)(tekst);
}

bool LogIsOpen() {
    LogToestand& t = Toestand();
    std::lock_guard<std::mutex> slot(t.slot);
    return t.bestand != nullptr;
}

void ZetLogCodering(Bestandscodering codering) {
    LogToestand& t = Toestand();
    std::lock_guard<std::mutex> slot(t.slot);
    t.codering = codering;
}

LogVolger ZetLogVolger(LogVolger volger) {
    auto nieuw = volger ? std::make_shared<const LogVolger>(std::move(volger)) : nullptr;
    LogToestand& t = Toestand();
    std::shared_ptr<const LogVolger> oud;
    {
        std::lock_guard<std::mutex> slot(t.slot);
        oud = std::exchange(t.volger, std::move(nieuw));
    }
    return oud ? *oud : LogVolger{};
}

}  // namespace velmora::common
