// The photo list's pictures, made on worker threads.
#include "ui/Fotoplaatjes.h"

#include <algorithm>
#include <cmath>

#include "app/Fotoinfo.h"
#include "imaging/Codec.h"
#include "imaging/Metadata.h"
#include "imaging/Orientatie.h"
#include "imaging/Thumbnails.h"
#include "platform/Bestanden.h"

namespace velmora::ui {

struct Fotoplaatjes::Partij {
    std::string map;
    std::once_flag gelezen;
    common::RegelLijst cache{1};
};

Fotoplaatjes::Fotoplaatjes(int breedte, int hoogte, double verhouding, QObject* parent)
    : QObject(parent), breedte_(breedte), hoogte_(hoogte), verhouding_(verhouding) {
    // Decoding is the work; a few threads fill a list of hundreds in a moment without taking
    // every core from the rest of the desktop.
    const int draden = std::clamp(imaging::AantalDraden(), 1, 4);
    for (int i = 0; i < draden; ++i) werkers_.emplace_back([this] { Werk(); });
}

Fotoplaatjes::~Fotoplaatjes() {
    {
        std::lock_guard lock(slot_);
        stop_ = true;
        wachtrij_.clear();
    }
    wakker_.notify_all();
    for (std::thread& t : werkers_) t.join();
}

void Fotoplaatjes::Wens(const std::string& map, const std::vector<std::string>& namen) {
    auto partij = std::make_shared<Partij>();
    partij->map = map;
    {
        std::lock_guard lock(slot_);
        wachtrij_.clear();
        for (const std::string& naam : namen) wachtrij_.push_back({partij, naam});
    }
    wakker_.notify_all();
}

void Fotoplaatjes::WachtTotKlaar() {
    std::unique_lock lock(slot_);
    klaar_.wait(lock, [&] { return wachtrij_.empty() && bezig_ == 0; });
}

void Fotoplaatjes::Werk() {
    std::unique_lock lock(slot_);
    for (;;) {
        wakker_.wait(lock, [&] { return stop_ || !wachtrij_.empty(); });
        if (stop_) return;
        Taak taak = std::move(wachtrij_.front());
        wachtrij_.pop_front();
        const std::string pad = taak.partij->map + taak.naam;
        ++bezig_;
        lock.unlock();
        std::pair<std::int64_t, std::int64_t> kenmerk{-1, -1};
        try {
            kenmerk = {platform::Lengte(pad), platform::LeesTijden(pad).gewijzigd};
        } catch (const platform::VbFout&) {
            // a photo that is not there gets no picture
        }
        lock.lock();
        const auto it = gemaakt_.find(pad);
        const bool nieuw = kenmerk.first >= 0 && (it == gemaakt_.end() || it->second != kenmerk);
        if (nieuw) gemaakt_[pad] = kenmerk;
        lock.unlock();
        if (nieuw) {
            QImage plaatje = Maak(*taak.partij, taak.naam);
            if (!plaatje.isNull()) emit Gemaakt(QString::fromStdString(pad), plaatje);
        }
        lock.lock();
        --bezig_;
        klaar_.notify_all();
    }
}

QImage Fotoplaatjes::Maak(Partij& partij, const std::string& naam) {
    std::call_once(partij.gelezen, [&] { partij.cache = imaging::LeesThumbnailCache(partij.map); });
    try {
        // The thumbnail the last run made is a fraction of the photo's data and already small.
        std::string bron = imaging::ActueleThumbnail(partij.cache, partij.map, naam);
        if (bron.empty()) bron = partij.map + naam;
        const std::string jpeg = platform::LeesAlles(bron);
        const int orientatie = imaging::GeldigeOrientatie(imaging::OrientatieVan(jpeg));
        const imaging::JpegKop kop = imaging::LeesKop(jpeg);
        const bool kwart = imaging::DraaitKwart(orientatie);
        const double w = kwart ? kop.hoogte : kop.breedte, h = kwart ? kop.breedte : kop.hoogte;
        // Fitted into the box, proportions kept, never enlarged.
        const double schaal = std::min({breedte_ / w, hoogte_ / h, 1.0}) * verhouding_;
        const int pb = std::max(1, int(std::lround(w * schaal))), ph = std::max(1, int(std::lround(h * schaal)));
        const imaging::Beeld b = app::MaakVoorbeeldBeeld(jpeg, orientatie, pb, ph);
        QImage plaatje(b.pixels.data(), b.breedte, b.hoogte, 3 * b.breedte, QImage::Format_RGB888);
        QImage kopie = plaatje.copy();
        kopie.setDevicePixelRatio(verhouding_);
        return kopie;
    } catch (...) {
        return {};  // unreadable or damaged beyond decoding: no picture
    }
}

}  // namespace velmora::ui
