// Publishing a made gallery: its publish set copied to a folder of this computer or sent with rsync
// over SSH to "gebruiker@host:pad". Only changed files go; in the target nothing is deleted but the
// files an earlier publication of this gallery put there that the gallery no longer has (the
// record ".velmora-gepubliceerd.txt" in the target). No password is asked for or kept: a server
// is reached with the user's own keys and agent, and never prompts.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace velmora::publiceren {

// Watches a publication, from the thread it runs on.
struct Toezicht {
    // `gedaan` of `totaal` files of the set handled, `naam` the last of them ("" at the start).
    std::function<void(int gedaan, int totaal, const std::string& naam)> voortgang;
    // Asked between files (a folder) or about ten times a second (rsync): true stops the
    // publication; what was sent stays, the record keeps it.
    std::function<bool()> gestopt;
};

struct Resultaat {
    bool gelukt = false;
    bool afgebroken = false;
    bool geweigerd = false;  // nothing was tried: the target is no target, or the gallery is not made
    // Failure: what went wrong, naming the target (Dutch); success: what was done.
    std::string melding;
    int verstuurd = 0;    // files copied or sent
    int ongewijzigd = 0;  // files the target already had as they are
    int verwijderd = 0;   // files of an earlier publication the gallery no longer has
    std::vector<std::string> ontbrekend;  // photos of the gallery that are not in its folder
};

// Publishes the gallery of the saved script `scriptPad` (drive form) to `doel`, as a person typed
// it (UTF-8): a folder (drive or native form) or "gebruiker@host:pad".
Resultaat Publiceer(const std::string& scriptPad, const std::string& doel, const Toezicht& toezicht = {});

// The summary line of a successful publication.
std::string SamenvattingTekst(const Resultaat& r, const std::string& doel);

}  // namespace velmora::publiceren
