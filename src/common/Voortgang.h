// What the steps of a generation run tell the one who started it: how far they are (i of n done in
// the thumbnail step and the photo pages) and whether they should stop. The run installs a watcher
// for its own thread; the steps call MeldVoortgang and ControleerStop, which do nothing without one.
#pragma once
#include <functional>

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

// The watcher of the run on the thread that creates it, for as long as it lives (one per thread).
class RunToezicht {
public:
    RunToezicht(std::function<void(const Voortgang&)> voortgang, std::function<bool()> gestopt);
    ~RunToezicht();
    RunToezicht(const RunToezicht&) = delete;
    RunToezicht& operator=(const RunToezicht&) = delete;

private:
    friend void MeldVoortgang(Voortgang::Fase, long long, long long);
    friend void ControleerStop();
    std::function<void(const Voortgang&)> voortgang_;
    std::function<bool()> gestopt_;
    RunToezicht* vorige_;
};

// Reports i of n done to the watcher of the calling thread, if any.
void MeldVoortgang(Voortgang::Fase fase, long long i, long long n);
// Raises RunGestopt when the watcher of the calling thread says the run should stop.
void ControleerStop();

}  // namespace velmora::common
