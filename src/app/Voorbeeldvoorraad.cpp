// Previews made ahead on one worker thread.
#include "app/Voorbeeldvoorraad.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "imaging/Afmetingen.h"
#include "imaging/Metadata.h"
#include "imaging/Orientatie.h"
#include "platform/Bestanden.h"

namespace velmora::app {

// Makes photo previews on a worker thread and hands each over at most once. Wens fills wachtrij_,
// Werk moves a request through bezig_ into gemaakt_, and Neem takes it out after comparing the
// file's length and write time. These members and stop_ are guarded by slot_, which Werk releases
// while it decodes. This ordering is the key of gemaakt_ and also serves as the equality test: two
// requests are the same when neither is less than the other, so another box size or pixel ratio is
// another preview.
bool VoorbeeldVraag::operator<(const VoorbeeldVraag& o) const {
    return std::tie(pad, vakBreedte, vakHoogte, verhouding) < std::tie(o.pad, o.vakBreedte, o.vakHoogte, o.verhouding);
}

Voorbeeld MaakVoorbeeld(const VoorbeeldVraag& vraag) {
    Voorbeeld v;
    // Length and write time are taken before the contents, so that a change during the reading
    // shows as a difference later.
    v.lengte = platform::Lengte(vraag.pad);
    v.gewijzigd = platform::LeesTijden(vraag.pad).gewijzigd;
    const std::string jpeg = platform::LeesAlles(vraag.pad);
    v.orientatie = imaging::OrientatieVan(jpeg);
    v.afmetingen = ToonAfmetingen(imaging::BepaalAfmetingen(vraag.pad), v.orientatie);
    long breedte = imaging::BepaalBreedte(v.afmetingen), hoogte = imaging::BepaalHoogte(v.afmetingen);
    if (breedte <= 0 || hoogte <= 0) {
        // No frame header found by the size reader: the codec's header decides.
        const imaging::JpegKop kop = imaging::LeesKop(jpeg);
        // The header gives the stored size; a quarter turn swaps it, so 4000 x 3000 is shown as
        // 3000 x 4000.
        const bool kwart = imaging::DraaitKwart(v.orientatie);
        breedte = kwart ? kop.hoogte : kop.breedte;
        hoogte = kwart ? kop.breedte : kop.hoogte;
    }
    v.maat = BepaalVoorbeeldmaat(breedte, hoogte, vraag.vakBreedte, vraag.vakHoogte);
    // The box is fitted in logical pixels and decoded in screen pixels: 333 at a ratio of 1.5 is
    // 499.5, rounded to 500. The lower bound of 1 keeps a very narrow picture from getting a side
    // of zero.
    v.beeld = MaakVoorbeeldBeeld(jpeg, v.orientatie,
                                 std::max(1, int(std::lround(v.maat.beeldBreedte * vraag.verhouding))),
                                 std::max(1, int(std::lround(v.maat.beeldHoogte * vraag.verhouding))),
                                 &v.beschadigd);
    return v;
}

// werker_ is declared last in the class, so the lock, conditions and queue exist before the thread
// uses them.
Voorbeeldvoorraad::Voorbeeldvoorraad() : werker_([this] { Werk(); }) {}

Voorbeeldvoorraad::~Voorbeeldvoorraad() {
    {
        // Set under the lock, so the worker cannot miss the wake-up between testing stop_ and
        // going to sleep.
        std::lock_guard lock(slot_);
        stop_ = true;
    }
    wakker_.notify_all();
    werker_.join();
}

void Voorbeeldvoorraad::Wens(const std::vector<VoorbeeldVraag>& vragen) {
    {
        std::lock_guard lock(slot_);
        wachtrij_.clear();
        for (auto it = gemaakt_.begin(); it != gemaakt_.end();) {
            const bool gewenst = std::any_of(vragen.begin(), vragen.end(), [&](const auto& v) {
                return !(v < it->first) && !(it->first < v);
            });
            it = gewenst ? std::next(it) : gemaakt_.erase(it);
        }
        for (const auto& v : vragen) {
            // A failed preview is also in gemaakt_, as nullopt, so it is not tried again while it
            // stays wished for. The one being made is not interrupted.
            const bool bekend = gemaakt_.count(v) > 0 || (bezig_ && !(*bezig_ < v) && !(v < *bezig_));
            if (!bekend) wachtrij_.push_back(v);
        }
    }
    wakker_.notify_all();
}

std::optional<Voorbeeld> Voorbeeldvoorraad::Neem(const VoorbeeldVraag& vraag, std::int64_t lengte,
                                                 std::int64_t gewijzigd) {
    const auto zelfde = [&](const VoorbeeldVraag& v) { return !(v < vraag) && !(vraag < v); };
    std::unique_lock lock(slot_);
    // Not started yet: the caller makes it now, the worker need not.
    wachtrij_.erase(std::remove_if(wachtrij_.begin(), wachtrij_.end(), zelfde), wachtrij_.end());
    // Waits only when the worker is busy with this very request; another photo being decoded does
    // not hold up the caller.
    klaar_.wait(lock, [&] { return !bezig_ || !zelfde(*bezig_); });
    const auto it = gemaakt_.find(vraag);
    if (it == gemaakt_.end()) return std::nullopt;
    std::optional<Voorbeeld> v = std::move(it->second);
    // The entry goes even when it proves stale or failed, so a later wish can make it anew.
    gemaakt_.erase(it);
    if (!v || v->lengte != lengte || v->gewijzigd != gewijzigd) return std::nullopt;
    return v;
}

void Voorbeeldvoorraad::WachtTotKlaar() {
    std::unique_lock lock(slot_);
    klaar_.wait(lock, [&] { return wachtrij_.empty() && !bezig_; });
}

void Voorbeeldvoorraad::Werk() {
    std::unique_lock lock(slot_);
    for (;;) {
        wakker_.wait(lock, [&] { return stop_ || !wachtrij_.empty(); });
        // Tested before the queue is read, so wishes still waiting are dropped at the end.
        if (stop_) return;
        const VoorbeeldVraag vraag = wachtrij_.front();
        wachtrij_.pop_front();
        // Set under the same lock as the pop, so other threads see the request either in the queue
        // or as busy, with no gap between.
        bezig_ = vraag;
        lock.unlock();
        std::optional<Voorbeeld> v;
        try {
            v = MaakVoorbeeld(vraag);
            // A file changed while it was read is not kept.
            if (platform::Lengte(vraag.pad) != v->lengte || platform::LeesTijden(vraag.pad).gewijzigd != v->gewijzigd)
                v.reset();
        } catch (...) {
            // An exception leaving the thread function would end the program.
            v.reset();  // made again, with its failure reported, when the photo is selected
        }
        lock.lock();
        // Stored before bezig_ is cleared, in one locked stretch, so a waiting Neem finds the
        // result as soon as it wakes.
        gemaakt_[vraag] = std::move(v);
        bezig_.reset();
        klaar_.notify_all();
    }
}

}  // namespace velmora::app
