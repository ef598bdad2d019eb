// A preview of the gallery being edited: generated into a folder of this process under the user's
// cache folder, never into the output folder. The photos are hard-linked into it where the file
// system allows (copied with their write time otherwise), the output folder's thumbnails and their
// cache are copied once so that current thumbnails need not be made again, and a script of its own
// (with the preview folder as its output folder, its log beside it) leaves the real script and log
// alone. The folder is removed with this object; folders left by a process that ended without
// removing its own (a crash) are cleared by RuimVoorbeeldenOp.
#pragma once
#include <atomic>
#include <string>

#include "script/Script.h"

namespace velmora::app {

// The host folder that holds the previews: $XDG_CACHE_HOME/velmora, else $HOME/.cache/velmora.
std::string VoorbeeldCacheMap();

// Removes the preview folders ("voorbeeld-" + process id) under cacheMap whose process no longer
// runs. Nothing else there is touched; failures are ignored (the next start tries again).
void RuimVoorbeeldenOp(const std::string& cacheMap);

struct VoorbeeldVoorbereiding {
    std::string scriptPad;  // drive form: the preview's script ("" when not prepared)
    std::string map;        // drive form: the preview folder, the script's output folder
    std::string fout;       // what went wrong ("" when prepared)
    bool gestopt = false;   // the stop was asked for; nothing is prepared
    int gekoppeld = 0, gekopieerd = 0;  // photos hard-linked and photos copied
};

class Voorbeeldgalerij {
public:
    explicit Voorbeeldgalerij(std::string cacheMap);  // host path; the folder is made by Bereid
    ~Voorbeeldgalerij();                               // removes the folder
    Voorbeeldgalerij(const Voorbeeldgalerij&) = delete;
    Voorbeeldgalerij& operator=(const Voorbeeldgalerij&) = delete;

    // The host path of this process's preview folder.
    const std::string& Map() const { return map_; }

    // Readies the folder for gallery g, whose photos lie in fotoMap (drive form): what an earlier
    // preview left is removed except its thumbnails and their cache, every photo of g is linked
    // (or copied) anew, so that a photo changed since is seen, and the script is written. A stop
    // asked for (checked between photos) ends it with gestopt.
    VoorbeeldVoorbereiding Bereid(const script::GalerijScript& g, const std::string& fotoMap,
                                  const std::atomic<bool>* stop = nullptr);

    // Tests: whether hard links may be tried (false: every photo is copied, as across file systems).
    static void ZetHardeLinks(bool toegestaan);

private:
    std::string map_;
};

}  // namespace velmora::app
