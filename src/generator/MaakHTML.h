// The generation run: one saved script and one template set in, the finished gallery out. Its
// plain form MaakWebpaginas is the command line's; VoerRunUit (Run.h) is the desktop program's,
// and both end in VoerGeneratieUit.
#pragma once
#include <string>

#include "common/Voortgang.h"
#include "generator/Navigatie.h"
#include "generator/Pagina.h"

namespace velmora::generator {

struct RunResultaat {
    bool fout = false;        // the run failed (also when stopped)
    bool afgebroken = false;  // it was stopped through the watcher
    int onleesbaar = 0;       // photos the thumbnail step could not read
};

// The line that tells after a run that `onleesbaar` (> 0) photos could not be read.
std::string OnleesbaarMelding(int onleesbaar);

// The run with the process's log follower and message handler, the standard navigation texts, no
// progress and no stop; `fout` is its result.
void MaakWebpaginas(const std::string& scriptPad, bool& fout);

// The run itself, on the calling thread, logging to whatever log follower is installed: the photo
// pages get `navigatie` with the set's "sjabloon.ini" applied, and the steps report to `toezicht`
// and stop when it says so.
RunResultaat VoerGeneratieUit(const std::string& scriptPad, const NavigatieLinksRecord& navigatie,
                              const common::RunToezicht& toezicht);

// What a run makes of the script at `scriptPad`, read as the run reads it, without writing or
// logging anything: the gallery's settings and photos, its template set and photo template.
struct RunPlan {
    std::string leesfout;  // slot 0 when the script cannot be read, else ""
    GalerijInstellingen galerij;
    std::string sjabloon;      // the set's name as the script gives it
    bool geldigSjabloon = false;  // the name names a folder directly under the template root
    std::string sjabloonMap;   // the set's folder, ending in "\"
    std::string fotoSjabloon;  // the photo page template the run chooses
};
RunPlan LeesRunPlan(const std::string& scriptPad);

}  // namespace velmora::generator
