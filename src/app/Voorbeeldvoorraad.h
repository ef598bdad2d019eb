// Previews made ahead: while the user looks at one photo, the photos next to it in the list are
// decoded on a worker thread, so that paging through the list (PageDown in the caption editor)
// shows each photo at once. A preview made ahead is used only when its file is unchanged.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/Fotoinfo.h"
#include "imaging/Codec.h"

namespace velmora::app {

// What the preview of a photo needs: its path and the preview box in logical pixels, with the
// screen's pixels per logical pixel.
struct VoorbeeldVraag {
    std::string pad;
    int vakBreedte = 0, vakHoogte = 0;
    double verhouding = 1.0;
    bool operator<(const VoorbeeldVraag& o) const;
};

struct Voorbeeld {
    std::int64_t lengte = 0;   // the file as it was read
    std::int64_t gewijzigd = 0;
    std::string afmetingen;    // as shown (ToonAfmetingen)
    int orientatie = 1;
    Voorbeeldmaat maat;        // in logical pixels
    imaging::Beeld beeld;      // maat's picture in screen pixels
    bool beschadigd = false;   // the photo's data is damaged or incomplete: beeld is partly missing
};

// Reads and decodes the preview of a photo. Raises platform::VbFout when the file cannot be read
// and imaging::CodecFout when it is not a JPEG the codec reads.
Voorbeeld MaakVoorbeeld(const VoorbeeldVraag& vraag);

class Voorbeeldvoorraad {
public:
    Voorbeeldvoorraad();
    ~Voorbeeldvoorraad();  // waits for the preview being made, if any
    Voorbeeldvoorraad(const Voorbeeldvoorraad&) = delete;
    Voorbeeldvoorraad& operator=(const Voorbeeldvoorraad&) = delete;

    // The previews wanted next, in order. Wishes not yet started and previews no longer wanted
    // are dropped.
    void Wens(const std::vector<VoorbeeldVraag>& vragen);
    // The preview made ahead for this photo (waiting for it when it is being made), when the file's
    // length and write time still are what they were when it was read; else nothing.
    std::optional<Voorbeeld> Neem(const VoorbeeldVraag& vraag, std::int64_t lengte, std::int64_t gewijzigd);

    // Waits until every wish is made (for tests and benchmarks).
    void WachtTotKlaar();

private:
    void Werk();

    std::mutex slot_;
    std::condition_variable wakker_;  // a wish, or the end
    std::condition_variable klaar_;   // a preview done
    std::deque<VoorbeeldVraag> wachtrij_;
    std::map<VoorbeeldVraag, std::optional<Voorbeeld>> gemaakt_;  // nullopt: could not be made
    std::optional<VoorbeeldVraag> bezig_;
    bool stop_ = false;
    std::thread werker_;
};

}  // namespace velmora::app
