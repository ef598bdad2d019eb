// The run's watcher, kept per thread: a run on a worker thread and anything on other threads
// never see each other's watcher.
#include "common/Voortgang.h"

#include <algorithm>
#include <climits>

namespace velmora::common {

namespace {
thread_local RunToezicht* actief = nullptr;

int AlsInt(long long getal) { return static_cast<int>(std::clamp<long long>(getal, 0, INT_MAX)); }
}  // namespace

RunToezicht::RunToezicht(std::function<void(const Voortgang&)> voortgang, std::function<bool()> gestopt)
    : voortgang_(std::move(voortgang)), gestopt_(std::move(gestopt)), vorige_(actief) {
    actief = this;
}

RunToezicht::~RunToezicht() { actief = vorige_; }

void MeldVoortgang(Voortgang::Fase fase, long long i, long long n) {
    if (actief && actief->voortgang_) actief->voortgang_(Voortgang{fase, AlsInt(i), AlsInt(n)});
}

void ControleerStop() {
    if (actief && actief->gestopt_ && actief->gestopt_()) throw RunGestopt{};
}

}  // namespace velmora::common
