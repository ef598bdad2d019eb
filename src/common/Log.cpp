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

#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"

namespace velmora::common {

namespace {

struct LogToestand {
    std::recursive_mutex slot;  // the follower may itself write to the log
    std::unique_ptr<platform::UitvoerBestand> bestand;
    std::function<void(const std::string&)> volger;
};

LogToestand& Toestand() {
    static LogToestand t;
    return t;
}

bool IsOpdracht(const std::string& tekst, std::string_view opdracht) {
    return tekst.size() >= opdracht.size() &&
           platform::GelijkZonderCase(std::string_view(tekst).substr(0, opdracht.size()), opdracht);
}

}  // namespace

void SchrijfLog(const std::string& tekst) {
    LogToestand& t = Toestand();
    std::lock_guard<std::recursive_mutex> slot(t.slot);

    if (IsOpdracht(tekst, "open:")) {
        t.bestand.reset();
        try {
            t.bestand = std::make_unique<platform::UitvoerBestand>(tekst.substr(5));
        } catch (const platform::VbFout&) {
            // The log stays closed (see above).
        }
        return;
    }
    if (IsOpdracht(tekst, "close")) {
        t.bestand.reset();
        return;
    }

    if (t.bestand) {
        try {
            std::string regel = tekst;
            regel += "\r\n";
            t.bestand->Schrijf(regel);
        } catch (const platform::VbFout&) {
            // Dropped (see above).
        }
    }
    if (t.volger) t.volger(tekst);
}

bool LogIsOpen() {
    LogToestand& t = Toestand();
    std::lock_guard<std::recursive_mutex> slot(t.slot);
    return t.bestand != nullptr;
}

void ZetLogVolger(std::function<void(const std::string&)> volger) {
    LogToestand& t = Toestand();
    std::lock_guard<std::recursive_mutex> slot(t.slot);
    t.volger = std::move(volger);
}

}  // namespace velmora::common
