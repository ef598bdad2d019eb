// The generation run as the desktop program drives it from a worker thread: it follows the log,
// reports progress, routes the run's message boxes and can be stopped. MaakWebpaginas (MaakHTML.h)
// is its plain form for the command line.
#pragma once
#include <atomic>
#include <functional>
#include <string>

#include "common/Voortgang.h"
#include "generator/MaakHTML.h"
#include "generator/Navigatie.h"
#include "platform/Meldingen.h"

namespace velmora::generator {

// i of n done in the thumbnail step (photos taking part) or the photo pages (pages written).
using Voortgang = common::Voortgang;

// Asks a run to stop; safe to use from any thread.
class StopToken {
public:
    void Stop() { gestopt_.store(true, std::memory_order_relaxed); }
    bool Gestopt() const { return gestopt_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> gestopt_{false};
};

struct RunContext {
    // Every log line of the run, on the run's thread, called outside the log's lock. Set: it takes
    // the place of the process's log follower for the run; empty: the process's follower.
    std::function<void(const std::string& regel)> logVolger;
    // Progress, on the run's thread: 0 of n when a phase starts, then after each photo or page.
    std::function<void(const Voortgang&)> voortgang;
    // The message boxes raised during the run (the engines), called on the run's thread in the
    // order of the sequential run; empty: the process's message handler.
    platform::MeldingHandler meldingen;
    // Checked before each step, each photo of the thumbnail step and each photo page.
    const StopToken* stop = nullptr;
    // The navigation texts the run starts from; the set's "sjabloon.ini" overrides them for this run
    // only. They travel with the run to the photo pages, so no run sees another's texts.
    NavigatieLinksRecord navigatie = StandaardLinks();
};

// Runs the script at `scriptPad` as MaakWebpaginas does. A stop ends the run at the next photo or
// page with the line "Het aanmaken is afgebroken door de gebruiker." and "Abnormaal einde.",
// leaving the output folder as a failed run leaves it. One run at a time per process: the log is the
// process's own.
RunResultaat VoerRunUit(const std::string& scriptPad, const RunContext& ctx);

}  // namespace velmora::generator
