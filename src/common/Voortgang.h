// What the steps of a generation run tell the one who started it and ask of him: how far they are
// (i of n done in the thumbnail step and the photo pages), whether they should stop, and the
// message boxes they raise. The run hands its watcher to each step that reports, checks or shows.
#pragma once
#include <functional>

#include "platform/Meldingen.h"

namespace velmora::common {

struct Voortgang {
    enum class Fase { Thumbnails, Fotopaginas };
    Fase fase;
    int i;  // done
    int n;  // of
};

// Raised by ControleerStop when the run was asked to stop. It is no VbFout, so the steps that turn
// their own errors into log lines let it pass; the run itself catches it.
struct RunGestopt {};

// The watcher of one run. Called on the run's thread only.
class RunToezicht {
public:
    // No one watches: progress goes nowhere, the run never stops, messages go to the process's
    // message handler.
    RunToezicht() = default;
    // Empty functions leave that part unwatched.
    RunToezicht(std::function<void(const Voortgang&)> voortgang, std::function<bool()> gestopt,
                platform::MeldingHandler meldingen);

    // Reports i of n done.
    void MeldVoortgang(Voortgang::Fase fase, long long i, long long n) const;
    // Raises RunGestopt when the run should stop.
    void ControleerStop() const;
    // Where the run's message boxes go: empty for the process's message handler.
    const platform::MeldingHandler& Meldingen() const { return meldingen_; }

private:
    std::function<void(const Voortgang&)> voortgang_;
    std::function<bool()> gestopt_;
    platform::MeldingHandler meldingen_;
};

}  // namespace velmora::common
