// The run's watcher: it forwards to the functions of the one who started the run.
#include "common/Voortgang.h"

#include <algorithm>
#include <climits>

namespace velmora::common {

namespace {
int AlsInt(long long getal) { return static_cast<int>(std::clamp<long long>(getal, 0, INT_MAX)); }
}  // namespace

RunToezicht::RunToezicht(std::function<void(const Voortgang&)> voortgang, std::function<bool()> gestopt,
                         platform::MeldingHandler meldingen)
    : voortgang_(std::move(voortgang)), gestopt_(std::move(gestopt)), meldingen_(std::move(meldingen)) {}

void RunToezicht::MeldVoortgang(Voortgang::Fase fase, long long i, long long n) const {
    if (voortgang_) voortgang_(Voortgang{fase, AlsInt(i), AlsInt(n)});
}

void RunToezicht::ControleerStop() const {
    if (gestopt_ && gestopt_()) throw RunGestopt{};
}

}  // namespace velmora::common
