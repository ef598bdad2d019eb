// The desktop program's run: the context's follower for the run's duration, and the run itself
// (MaakHTML) with a watcher made of the context.
#include "generator/Run.h"

#include "common/Log.h"
#include "generator/MaakHTML.h"

namespace velmora::generator {

namespace {

// The context's follower in place of the process's, put back however the run ends.
class RunVolger {
public:
    explicit RunVolger(const std::function<void(const std::string&)>& volger) : gezet_(static_cast<bool>(volger)) {
        if (gezet_) vorige_ = common::ZetLogVolger(volger);
    }
    ~RunVolger() {
        if (gezet_) common::ZetLogVolger(std::move(vorige_));
    }
    RunVolger(const RunVolger&) = delete;
    RunVolger& operator=(const RunVolger&) = delete;

private:
    bool gezet_;
    common::LogVolger vorige_;
};

}  // namespace

RunResultaat VoerRunUit(const std::string& scriptPad, const RunContext& ctx) {
    const RunVolger volger(ctx.logVolger);
    const StopToken* stop = ctx.stop;
    const common::RunToezicht toezicht(ctx.voortgang,
                                       stop ? std::function<bool()>([stop] { return stop->Gestopt(); }) : nullptr,
                                       ctx.meldingen);
    return VoerGeneratieUit(scriptPad, ctx.navigatie, toezicht);
}

}  // namespace velmora::generator
