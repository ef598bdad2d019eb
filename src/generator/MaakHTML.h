// The generation run: one saved script and one template set in, the finished gallery out.
#pragma once
#include <string>

#include "common/Voortgang.h"
#include "generator/Run.h"

namespace velmora::generator {

// The run with the process's log follower and message handler, never stopped; `fout` is its result.
void MaakWebpaginas(const std::string& scriptPad, bool& fout);

// The run itself, on the calling thread under the log follower VoerRunUit installed for it; the
// photo pages get `navigatie` with the set's "sjabloon.ini" applied, and the steps report to
// `toezicht` and stop when it says so.
RunResultaat VoerGeneratieUit(const std::string& scriptPad, const NavigatieLinksRecord& navigatie,
                              const common::RunToezicht& toezicht);

}  // namespace velmora::generator
