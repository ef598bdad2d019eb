// Web-sized copies of a set of photos, made on all usable cores: what the wizard's copy into the
// output folder and the command line's new gallery write.
#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::imaging {

// One photo to copy: from bron to doel, both drive-form paths. doel ends up spelled as given,
// also when a file of that name in another letter case was there.
struct WebTaak {
    std::string bron, doel;
};

enum class WebUitkomst {
    Verkleind,   // scaled down to fit the box
    Gekopieerd,  // copied byte for byte: it fits the box, or no box was asked
    Onleesbaar,  // no JPEG the codec can read: copied byte for byte
};

struct WebFout {
    std::size_t index = 0;  // the task that failed
    long nummer = 0;        // the file layer's error number and Dutch description
    std::string beschrijving;
};

struct WebResultaat {
    // Per task, in the order given: what was written; nullopt for a task not done (a stop, a failure).
    std::vector<std::optional<WebUitkomst>> uitkomsten;
    int gedaan = 0;
    bool gestopt = false;         // the stop flag ended the job before every task was done
    std::optional<WebFout> fout;  // the failure that ended the job
    bool Gelukt() const { return !fout && !gestopt; }
    int Aantal(WebUitkomst soort) const;
};

// Called on the calling thread after each photo: photos done, photos in all, the index of the
// task just done.
using WebVoortgang = std::function<void(int gedaan, int totaal, std::size_t index)>;

// Writes each doel from its bron: a photo larger than pixels x pixels as it is shown is scaled
// down to fit, upright, its metadata kept, at quality 90 (as VerkleinTotVak); the others, and
// every photo when pixels is 0, are copied byte for byte (write time kept). Runs over all usable
// cores, largest photos first, a few decoded photos per worker at most. Each doel is written under
// a temporary name in its folder and renamed when complete, so a stop or a failure leaves no
// half-written photo. stop is looked at before each photo starts. A failure to read a bron or to
// write a doel ends the job (the photos done stay) and is reported, never thrown.
WebResultaat MaakWebkopieen(const std::vector<WebTaak>& taken, int pixels, const WebVoortgang& voortgang = {},
                            const std::atomic<bool>* stop = nullptr);

}  // namespace velmora::imaging
