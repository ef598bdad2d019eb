// The thumbnail step: engine choice, the cache "vm_tn.txt", and thumbnails prepared on all cores
// while everything the step shows, logs and writes happens on the calling thread in gallery order.
#include "imaging/Thumbnails.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "common/Functies.h"
#include "common/Log.h"
#include "common/RegelLijst.h"
#include "imaging/Afmetingen.h"
#include "imaging/Codec.h"
#include "imaging/Enginekeuze.h"
#include "imaging/Fouten.h"
#include "imaging/GdiEdit.h"
#include "imaging/ImgEdit.h"
#include "imaging/PixelPot.h"
#include "platform/Bestanden.h"
#include "platform/Regio.h"
#include "platform/Systeem.h"
#include "platform/Tekst.h"

namespace velmora::imaging {

namespace {

constexpr long ThumbBox = 150;
constexpr int CacheRegels = 1000;

std::atomic<int> gevraagdeDraden{0};
std::atomic<long long> pixelGrens{0};
std::atomic<long long> pixelsHoogst{0};

// What the scheduler knows of a photo before it is prepared, from its frame header (read without
// decoding) and its file size.
struct Raming {
    // The pixels its preparation holds in memory at once: the IJL engine decodes into a bitmap of
    // the whole photo; the GDI+ engine decodes at a small scale, which needs the whole photo only
    // when it is coded progressively. A photo whose header cannot be read counts as the largest
    // the codec takes.
    long long pixels = GrootsteAantalPixels;
    // Its cost relative to other photos: the bytes to decode, a progressive photo's several
    // times over (its scans are decoded into coefficients of the whole photo first).
    double kosten = 0;
};

Raming RaamVan(const std::string& pad, bool gdi) {
    Raming r;
    std::int64_t lengte = 0;
    try {
        lengte = platform::Lengte(pad);
    } catch (const platform::VbFout&) {
    }
    const auto kop = LeesFrameKop(pad);
    r.kosten = static_cast<double>(lengte);
    if (!kop) return r;
    const long long n = static_cast<long long>(kop->breedte) * kop->hoogte;
    if (gdi)
        r.pixels = kop->progressief ? n : 0;
    else
        r.pixels = kop->progressief ? 2 * n : n;
    if (kop->progressief) r.kosten *= 4;
    return r;
}

// round(a / b) with halves to the even number, for a >= 0 and b > 0.
long RondDeel(long a, long b) {
    const long q = a / b, r = a % b;
    if (2 * r > b || (2 * r == b && q % 2 == 1)) return q + 1;
    return q;
}

// Prepares thumbnails on worker threads while the calling thread takes the results in gallery
// order. The workers start the costliest photos first, so that a large photo neither ends the
// step alone on one core nor holds the others back: what is prepared waits, encoded and small,
// until the calling thread takes it (up to KlaarGrens bytes; beyond it a worker waits). The photos
// in preparation together stay within the pixel limit. A photo that the calling thread needs
// before any worker has started it is prepared on the calling thread.
class Voorwerk {
public:
    using Werk = std::function<ThumbVoorbereiding(const std::string&)>;
    static constexpr std::size_t KlaarGrens = 64u << 20;

    Voorwerk(std::vector<std::string> fotos, std::vector<Raming> ramingen, Werk werk, int draden, long long pixelGrens)
        : fotos_(std::move(fotos)), ramingen_(std::move(ramingen)), werk_(std::move(werk)), pot_(pixelGrens),
          staat_(fotos_.size(), Staat::Open), uitkomst_(fotos_.size()) {
        volgorde_.resize(fotos_.size());
        for (std::size_t i = 0; i < volgorde_.size(); ++i) volgorde_[i] = i;
        // Costliest first; equal costs in gallery order.
        std::stable_sort(volgorde_.begin(), volgorde_.end(),
                         [&](std::size_t a, std::size_t b) { return ramingen_[a].kosten > ramingen_[b].kosten; });
        for (int i = 0; i < draden; ++i) draden_.emplace_back([this] { Werker(); });
    }
    ~Voorwerk() {
        {
            std::lock_guard lock(slot_);
            stop_ = true;
        }
        wekker_.notify_all();
        for (auto& d : draden_) d.join();
        pixelsHoogst.store(pot_.Hoogst());
    }
    Voorwerk(const Voorwerk&) = delete;
    Voorwerk& operator=(const Voorwerk&) = delete;

    // The preparation of job k.
    ThumbVoorbereiding Neem(std::size_t k) {
        std::unique_lock lock(slot_);
        if (staat_[k] == Staat::Open) {  // not started yet: do it here
            staat_[k] = Staat::Genomen;
            lock.unlock();
            return Veilig(k);
        }
        wekker_.wait(lock, [&] { return staat_[k] == Staat::Klaar; });
        ThumbVoorbereiding v = std::move(uitkomst_[k]);
        Vrij(k);
        lock.unlock();
        wekker_.notify_all();
        return v;
    }
    // Job k is not needed.
    void Sla(std::size_t k) {
        {
            std::lock_guard lock(slot_);
            if (staat_[k] == Staat::Open) staat_[k] = Staat::Genomen;
            if (staat_[k] == Staat::Klaar) Vrij(k);
            else overbodig_.push_back(k);
        }
        wekker_.notify_all();
    }

private:
    // Open: no one has started it; Bezig: a worker prepares it; Klaar: its result waits;
    // Genomen: the calling thread has it (or does not need it).
    enum class Staat { Open, Bezig, Klaar, Genomen };

    void Vrij(std::size_t k) {
        klaarBytes_ -= uitkomst_[k].jpeg.size();
        uitkomst_[k] = ThumbVoorbereiding{};
        staat_[k] = Staat::Genomen;
    }

    ThumbVoorbereiding Veilig(std::size_t k) {
        const long long pixels = ramingen_[k].pixels;
        pot_.Neem(pixels);
        try {
            ThumbVoorbereiding v = werk_(fotos_[k]);
            pot_.Geef(pixels);
            return v;
        } catch (...) {
            pot_.Geef(pixels);
            ThumbVoorbereiding v;
            v.fout = AlsVbFout(std::current_exception());
            v.foutVoorLog = true;
            return v;
        }
    }
    // The next job a worker may start, or none.
    std::optional<std::size_t> Volgende() {
        while (positie_ < volgorde_.size() && staat_[volgorde_[positie_]] != Staat::Open) ++positie_;
        if (positie_ == volgorde_.size() || klaarBytes_ > KlaarGrens) return std::nullopt;
        return volgorde_[positie_];
    }
    void Werker() {
        std::unique_lock lock(slot_);
        for (;;) {
            std::optional<std::size_t> j;
            wekker_.wait(lock, [&] { return stop_ || (j = Volgende()).has_value(); });
            if (stop_) return;
            staat_[*j] = Staat::Bezig;
            lock.unlock();
            ThumbVoorbereiding v = Veilig(*j);
            lock.lock();
            const auto it = std::find(overbodig_.begin(), overbodig_.end(), *j);
            if (it != overbodig_.end()) {  // skipped while it was being prepared
                overbodig_.erase(it);
                staat_[*j] = Staat::Genomen;
                continue;
            }
            klaarBytes_ += v.jpeg.size();
            uitkomst_[*j] = std::move(v);
            staat_[*j] = Staat::Klaar;
            wekker_.notify_all();
        }
    }

    const std::vector<std::string> fotos_;
    const std::vector<Raming> ramingen_;
    const Werk werk_;
    PixelPot pot_;
    std::mutex slot_;
    std::condition_variable wekker_;
    std::vector<Staat> staat_;
    std::vector<ThumbVoorbereiding> uitkomst_;
    std::vector<std::size_t> volgorde_;   // the jobs, costliest first
    std::size_t positie_ = 0;             // every job before this in volgorde_ has been started
    std::vector<std::size_t> overbodig_;  // jobs skipped while a worker prepared them
    std::size_t klaarBytes_ = 0;          // bytes of results waiting for the calling thread
    bool stop_ = false;
    std::vector<std::thread> draden_;
};

// What the cache check of one photo needs.
struct Foto {
    std::string pad, basis, thumb, thumb2x;
};

// The photo of list entry `naam`, or nothing when the entry takes no part in the step.
std::optional<Foto> AlsFoto(const std::string& uitvoerDir, const std::string& naam) {
    // A name holding a folder part is no photo of this folder.
    if (!common::IsKaleNaam(naam) || !common::KrijgtThumbnail(naam)) return std::nullopt;
    Foto f;
    f.pad = uitvoerDir + naam;
    f.basis = platform::KleineLetters(common::BepaalNaam(f.pad));
    f.thumb = uitvoerDir + common::ThumbnailNaam(naam);
    f.thumb2x = uitvoerDir + Thumbnail2xNaam(naam);
    // "FOTO.JPG" holds no ".jpg" to replace: its thumbnail would overwrite the photo.
    if (platform::GelijkZonderCase(f.thumb, f.pad)) return std::nullopt;
    return f;
}

struct Kenmerk {
    std::string stempel, grootte;
};
Kenmerk LeesKenmerk(const std::string& pad) {
    return {platform::AlgemeneDatum(platform::NaarLokaal(platform::LeesTijden(pad).gewijzigd)),
            std::to_string(platform::Lengte(pad))};
}

bool IsActueel(const common::RegelLijst& cache, const Foto& f, const Kenmerk& k) {
    return common::LeesIni(cache, f.basis, "grootte", "xx") == k.grootte &&
           common::LeesIni(cache, f.basis, "datumtijd", "xx") == k.stempel && platform::Bestaat(f.thumb) &&
           platform::Bestaat(f.thumb2x);
}

}  // namespace

std::string ActueleThumbnail(const common::RegelLijst& cache, const std::string& map, const std::string& naam) {
    try {
        const std::optional<Foto> f = AlsFoto(map, naam);
        if (f && IsActueel(cache, *f, LeesKenmerk(f->pad))) return f->thumb;
    } catch (const platform::VbFout&) {
        // a photo that cannot be read has no current thumbnail
    }
    return "";
}

common::RegelLijst LeesThumbnailCache(const std::string& map) {
    common::RegelLijst cache(1000);
    cache.ZetGroeibaar(true);
    const std::string pad = map + "vm_tn.txt";
    try {
        if (!platform::Bestaat(pad)) return cache;
        cache.Vergroot(static_cast<int>(std::min<std::int64_t>(platform::Lengte(pad) / 2 + 2, 50'000'000)));
    } catch (const platform::VbFout&) {
        return cache;
    }
    common::LeesBestand(pad, cache, false);
    return cache;
}

std::string BepaalOs() {
    const platform::WindowsVersie v = platform::VraagWindowsVersie();
    const std::string sleutel = v.bekend ? std::to_string(v.platformId) + "." + std::to_string(v.major) + "." +
                                               std::to_string(v.minor)
                                         : v.sleutel;
    static const std::map<std::string, std::string> namen = {
        {"1.4.0", "95"},         {"1.4.10", "98"},  {"2.3.51", "NT3.51"}, {"2.4.0", "NT4.0"},      {"2.5.0", "2000"},
        {"2.5.1", "XP"},         {"2.5.2", "Server 2003"}, {"2.6.0", "Vista"}, {"2.6.1", "Windows7"},
    };
    if (v.bekend) {
        if (auto it = namen.find(sleutel); it != namen.end()) return it->second;
    }
    return "Unknown (" + sleutel + ")";
}

ThumbMaat BepaalThumbMaat(long breedte, long hoogte) {
    ThumbMaat m;
    if (breedte < 0 || hoogte < 0) return m;
    long f = 1;
    while (breedte / f > ThumbBox || hoogte / f > ThumbBox) ++f;
    m.deler = f;
    m.breedte = RondDeel(breedte, f);
    m.hoogte = RondDeel(hoogte, f);
    return m;
}

std::string Thumbnail2xNaam(const std::string& foto) { return common::Vervang(foto, ".jpg", "_tn.2x.jpg"); }

Thumb2xMaat BepaalThumb2xMaat(long breedte, long hoogte) {
    const ThumbMaat m = BepaalThumbMaat(breedte, hoogte);
    Thumb2xMaat d;
    if (2 * m.breedte >= breedte || 2 * m.hoogte >= hoogte) {
        d.breedte = std::max(breedte, 0L);
        d.hoogte = std::max(hoogte, 0L);
        return d;
    }
    d.breedte = 2 * m.breedte;
    d.hoogte = 2 * m.hoogte;
    d.teller = m.deler;
    d.noemer = 2;
    return d;
}

std::vector<std::string> ThumbnailBestanden(const std::string& map, const std::string& naam) {
    if (!common::IsKaleNaam(naam)) return {};
    return {map + common::ThumbnailNaam(naam), map + Thumbnail2xNaam(naam)};
}

void VerwijderThumbnails(const std::string& map, const std::string& naam) {
    for (const std::string& pad : ThumbnailBestanden(map, naam)) {
        try {
            if (platform::IsBestand(pad) && !platform::IsAlleenLezen(pad)) platform::Verwijder(pad);
        } catch (const platform::VbFout&) {
        }
    }
}

void ZetThumbnailDraden(int aantal) { gevraagdeDraden.store(std::max(0, aantal)); }

int AantalDraden() {
    const int gevraagd = gevraagdeDraden.load();
    return gevraagd > 0 ? gevraagd : platform::BruikbareKernen();
}
void ZetThumbnailPixelGrens(long long pixels) { pixelGrens.store(std::max(0LL, pixels)); }
long long ThumbnailPixelsHoogst() { return pixelsHoogst.load(); }

namespace {

// The engine of the step, logged as it is chosen: by the Windows version, or GDI+ when the program
// folder holds the marker file. True: GDI+.
bool KiesEngine() {
    std::string naam = BepaalOs();
    common::SchrijfLog("(Windows " + naam + " gedetecteerd.)");
    if (platform::Bestaat(common::MetBackslash(platform::ProgrammaMap()) + "GDIplus.txt")) {
        common::SchrijfLog("(Bestand GDIplus.txt gedetecteerd.)");
        naam = "XP";
    }
    const bool gdi = GebruiktGDI(naam);
    common::SchrijfLog(gdi ? "Imagelibrary GDIplus wordt gebruikt." : "Imagelibrary IJL11 wordt gebruikt.");
    return gdi;
}

// The cache file as the previous run left it (empty when there is none).
void LeesCache(const std::string& cachePad, common::RegelLijst& cache) {
    // The cache grows with the gallery instead of making the step fail when it is full.
    cache.ZetGroeibaar(true);
    if (!platform::Bestaat(cachePad)) return;
    common::SchrijfLog("(Bestand " + cachePad + " gedetecteerd.)");
    try {
        // Room for every line of the file (each stored line takes at least two bytes).
        const auto lengte = platform::Lengte(cachePad);
        cache.Vergroot(static_cast<int>(std::min<std::int64_t>(lengte / 2 + 2, 50'000'000)));
    } catch (const platform::VbFout&) {
    }
    common::LeesBestand(cachePad, cache, false);
    common::SchrijfLog("Bestand " + cachePad + " inlezen.");
}

// Starts the workers on the thumbnails that will most likely be made: those outdated by the cache
// as it is now. Only a guess to start work early; the step decides again, in order. taak[i] is the
// job of photo i (-1: none). No workers for fewer than two jobs or with one thread.
void StartVoorwerk(const std::vector<std::optional<Foto>>& deelnemers, const common::RegelLijst& cache,
                   const Voorwerk::Werk& werk, bool gdi, std::optional<Voorwerk>& voorwerk, std::vector<int>& taak) {
    const int draden = AantalDraden();
    std::vector<std::string> voorspeld;
    std::vector<Raming> ramingen;
    taak.assign(deelnemers.size(), -1);
    if (draden > 1) {
        for (std::size_t i = 1; i < deelnemers.size(); ++i) {
            if (!deelnemers[i]) continue;
            try {
                if (IsActueel(cache, *deelnemers[i], LeesKenmerk(deelnemers[i]->pad))) continue;
            } catch (...) {
                continue;
            }
            taak[i] = static_cast<int>(voorspeld.size());
            voorspeld.push_back(deelnemers[i]->pad);
            ramingen.push_back(RaamVan(deelnemers[i]->pad, gdi));
        }
    }
    if (voorspeld.size() > 1)
        voorwerk.emplace(voorspeld, ramingen, werk, std::min<int>(draden, static_cast<int>(voorspeld.size())),
                         pixelGrens.load() > 0 ? pixelGrens.load() : 2 * GrootsteAantalPixels);
}

}  // namespace

void MaakThumbnails(const std::string& uitvoerDir, int aantal, const std::vector<std::string>& fotos, bool& fout,
                    const common::RunToezicht& toezicht, int* onleesbaar, common::Bestandscodering codering) {
    fout = false;
    common::SchrijfLog("Start aanmaken thumbnails ...");
    try {
        const bool gdi = KiesEngine();
        const std::string cachePad = uitvoerDir + "vm_tn.txt";
        common::RegelLijst cache(CacheRegels);
        LeesCache(cachePad, cache);

        const int n = std::min<int>(aantal, static_cast<int>(fotos.size()) - 1);
        std::vector<std::optional<Foto>> deelnemers(static_cast<std::size_t>(std::max(n, 0)) + 1);
        for (int i = 1; i <= n; ++i) deelnemers[i] = AlsFoto(uitvoerDir, fotos[i]);

        const Voorwerk::Werk werk = gdi ? Voorwerk::Werk(GDIBereidThumbVoor) : Voorwerk::Werk(IJLBereidThumbVoor);
        std::vector<int> taak;
        std::optional<Voorwerk> voorwerk;
        StartVoorwerk(deelnemers, cache, werk, gdi, voorwerk, taak);

        // Files this step has written: a photo among them must be read again, not taken from before.
        std::set<std::string> geschreven;
        int gemaakt = 0;
        const long long mee = std::count_if(deelnemers.begin(), deelnemers.end(), [](const auto& d) { return d.has_value(); });
        long long gedaan = 0;
        toezicht.MeldVoortgang(common::Voortgang::Fase::Thumbnails, 0, mee);
        for (int i = 1; i <= n; ++i) {
            if (!deelnemers[i]) continue;
            if (gedaan > 0) toezicht.MeldVoortgang(common::Voortgang::Fase::Thumbnails, gedaan, mee);
            // A stop leaves the step as a failure does: the thumbnails made so far, the cache unwritten.
            toezicht.ControleerStop();
            ++gedaan;
            const Foto& f = *deelnemers[i];
            const int k = taak[i];
            std::optional<Kenmerk> kenmerk;
            try {
                kenmerk = LeesKenmerk(f.pad);
            } catch (...) {
                if (voorwerk && k >= 0) voorwerk->Sla(static_cast<std::size_t>(k));
                throw;
            }
            if (IsActueel(cache, f, *kenmerk)) {
                if (voorwerk && k >= 0) voorwerk->Sla(static_cast<std::size_t>(k));
                continue;
            }
            ThumbVoorbereiding v;
            const bool herlezen = geschreven.count(platform::KleineLetters(f.pad)) > 0;
            if (voorwerk && k >= 0 && !herlezen) {
                v = voorwerk->Neem(static_cast<std::size_t>(k));
            } else {
                if (voorwerk && k >= 0) voorwerk->Sla(static_cast<std::size_t>(k));
                v = werk(f.pad);
            }
            geschreven.insert(platform::KleineLetters(f.thumb));
            geschreven.insert(platform::KleineLetters(f.thumb2x));
            if (gdi)
                GDIVoltooiThumb(f.thumb, v, toezicht.Meldingen(), f.thumb2x);
            else
                IJLVoltooiThumb(f.thumb, v, toezicht.Meldingen(), f.thumb2x);
            if (!v.onleesbaar.empty()) {
                // Counted as made, as the engine was called; without a cache entry it is tried again.
                common::SchrijfLog("Foto " + f.pad + " kan niet worden gelezen (" + v.onleesbaar + ").");
                if (onleesbaar) ++*onleesbaar;
                ++gemaakt;
                continue;
            }
            common::SchrijfIni(cache, f.basis, "datumtijd", kenmerk->stempel);
            common::SchrijfIni(cache, f.basis, "grootte", kenmerk->grootte);
            ++gemaakt;
        }
        voorwerk.reset();
        if (gedaan > 0) toezicht.MeldVoortgang(common::Voortgang::Fase::Thumbnails, gedaan, mee);

        common::SchrijfLog(std::to_string(gemaakt) + " Thumbnails (opnieuw) aangemaakt.");
        cache.ZetCodering(common::SchrijfCodering(codering, cache));
        common::SchrijfBestand(cachePad, cache);
        common::SchrijfLog("Bestand " + cachePad + " geschreven.");
    } catch (const common::RunGestopt&) {
        throw;
    } catch (...) {
        common::SchrijfLog("Error: " + AlsVbFout(std::current_exception()).Beschrijving());
        fout = true;
    }
}

}  // namespace velmora::imaging
