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
#include "common/Voortgang.h"
#include "imaging/Afmetingen.h"
#include "imaging/Codec.h"
#include "imaging/Enginekeuze.h"
#include "imaging/Fouten.h"
#include "imaging/GdiEdit.h"
#include "imaging/ImgEdit.h"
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

// The pixels a photo's preparation holds in memory at once, by its frame header (read without
// decoding): the IJL engine decodes into a bitmap of the whole photo; the GDI+ engine decodes
// at a small scale, which needs the whole photo only when it is coded progressively. A photo
// whose header cannot be read counts as the largest the codec takes.
long long PixelsVan(const std::string& pad, bool gdi) {
    const auto kop = LeesFrameKop(pad);
    if (!kop) return GrootsteAantalPixels;
    const long long n = static_cast<long long>(kop->breedte) * kop->hoogte;
    if (gdi) return kop->progressief ? n : 0;
    return kop->progressief ? 2 * n : n;
}

// Pixels in preparation: a claim waits until it fits beside the others, or until it is alone.
class PixelPot {
public:
    explicit PixelPot(long long grens) : grens_(grens) {}
    void Neem(long long n) {
        std::unique_lock lock(slot_);
        wekker_.wait(lock, [&] { return bezet_ == 0 || bezet_ + n <= grens_; });
        bezet_ += n;
        hoogst_ = std::max(hoogst_, bezet_);
    }
    void Geef(long long n) {
        {
            std::lock_guard lock(slot_);
            bezet_ -= n;
        }
        wekker_.notify_all();
    }
    long long Hoogst() {
        std::lock_guard lock(slot_);
        return hoogst_;
    }

private:
    const long long grens_;
    std::mutex slot_;
    std::condition_variable wekker_;
    long long bezet_ = 0, hoogst_ = 0;
};

int AantalDraden() {
    const int gevraagd = gevraagdeDraden.load();
    if (gevraagd > 0) return gevraagd;
    return std::max(1u, std::thread::hardware_concurrency());
}

// round(a / b) with halves to the even number, for a >= 0 and b > 0.
long RondDeel(long a, long b) {
    const long q = a / b, r = a % b;
    if (2 * r > b || (2 * r == b && q % 2 == 1)) return q + 1;
    return q;
}

// Prepares thumbnails ahead on worker threads, in the order they were asked for, keeping at
// most `venster` of them ahead of the one the calling thread is at. A preparation that the
// calling thread reaches before any worker has started it is done on the calling thread.
class Voorwerk {
public:
    using Werk = std::function<ThumbVoorbereiding(const std::string&)>;

    Voorwerk(std::vector<std::string> fotos, Werk werk, bool gdi, int draden, int venster, long long pixelGrens)
        : fotos_(std::move(fotos)), werk_(std::move(werk)), gdi_(gdi), venster_(venster), pot_(pixelGrens),
          klaar_(fotos_.size(), false), uitkomst_(fotos_.size()) {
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

    // The preparation of job k (k never below an earlier call's).
    ThumbVoorbereiding Neem(std::size_t k) {
        std::unique_lock lock(slot_);
        if (k >= volgende_) {  // not started yet: do it here
            volgende_ = basis_ = k + 1;
            lock.unlock();
            wekker_.notify_all();
            return Veilig(fotos_[k]);
        }
        wekker_.wait(lock, [&] { return klaar_[k]; });
        ThumbVoorbereiding v = std::move(uitkomst_[k]);
        basis_ = k + 1;
        lock.unlock();
        wekker_.notify_all();
        return v;
    }
    // Job k is not needed.
    void Sla(std::size_t k) {
        {
            std::lock_guard lock(slot_);
            basis_ = std::max(basis_, k + 1);
            volgende_ = std::max(volgende_, basis_);
            if (klaar_[k]) uitkomst_[k] = ThumbVoorbereiding{};
        }
        wekker_.notify_all();
    }

private:
    ThumbVoorbereiding Veilig(const std::string& foto) {
        const long long pixels = PixelsVan(foto, gdi_);
        pot_.Neem(pixels);
        try {
            ThumbVoorbereiding v = werk_(foto);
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
    void Werker() {
        std::unique_lock lock(slot_);
        for (;;) {
            wekker_.wait(lock, [&] {
                return stop_ || (volgende_ < fotos_.size() && volgende_ < basis_ + venster_);
            });
            if (stop_) return;
            const std::size_t j = volgende_++;
            lock.unlock();
            ThumbVoorbereiding v = Veilig(fotos_[j]);
            lock.lock();
            if (j >= basis_) uitkomst_[j] = std::move(v);
            klaar_[j] = true;
            wekker_.notify_all();
        }
    }

    const std::vector<std::string> fotos_;
    const Werk werk_;
    const bool gdi_;
    const std::size_t venster_;
    PixelPot pot_;
    std::mutex slot_;
    std::condition_variable wekker_;
    std::vector<bool> klaar_;
    std::vector<ThumbVoorbereiding> uitkomst_;
    std::size_t volgende_ = 0;  // the next job a worker starts
    std::size_t basis_ = 0;     // the calling thread is done with every job below this
    bool stop_ = false;
    std::vector<std::thread> draden_;
};

// What the cache check of one photo needs.
struct Foto {
    std::string pad, basis, thumb;
};

// The photo of list entry `naam`, or nothing when the entry takes no part in the step.
std::optional<Foto> AlsFoto(const std::string& uitvoerDir, const std::string& naam) {
    // A name holding a folder part is no photo of this folder.
    if (!common::IsKaleNaam(naam)) return std::nullopt;
    Foto f;
    f.pad = uitvoerDir + naam;
    f.basis = platform::KleineLetters(common::BepaalNaam(f.pad));
    const std::string extensie = platform::KleineLetters(common::BepaalExtensie(f.pad));
    if (f.basis.ends_with("_tn") || extensie != ".jpg") return std::nullopt;
    f.thumb = uitvoerDir + common::Vervang(naam, ".jpg", "_tn.jpg");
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
           common::LeesIni(cache, f.basis, "datumtijd", "xx") == k.stempel && platform::Bestaat(f.thumb);
}

}  // namespace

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

void ZetThumbnailDraden(int aantal) { gevraagdeDraden.store(std::max(0, aantal)); }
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
        }
    }
    if (voorspeld.size() > 1)
        voorwerk.emplace(voorspeld, werk, gdi, std::min<int>(draden, static_cast<int>(voorspeld.size())), 4 * draden,
                         pixelGrens.load() > 0 ? pixelGrens.load() : 2 * GrootsteAantalPixels);
}

}  // namespace

void MaakThumbnails(const std::string& uitvoerDir, int aantal, const std::vector<std::string>& fotos, bool& fout) {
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
        common::MeldVoortgang(common::Voortgang::Fase::Thumbnails, 0, mee);
        for (int i = 1; i <= n; ++i) {
            if (!deelnemers[i]) continue;
            if (gedaan > 0) common::MeldVoortgang(common::Voortgang::Fase::Thumbnails, gedaan, mee);
            // A stop leaves the step as a failure does: the thumbnails made so far, the cache unwritten.
            common::ControleerStop();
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
            if (gdi)
                GDIVoltooiThumb(f.thumb, v);
            else
                IJLVoltooiThumb(f.thumb, v);
            common::SchrijfIni(cache, f.basis, "datumtijd", kenmerk->stempel);
            common::SchrijfIni(cache, f.basis, "grootte", kenmerk->grootte);
            ++gemaakt;
        }
        voorwerk.reset();
        if (gedaan > 0) common::MeldVoortgang(common::Voortgang::Fase::Thumbnails, gedaan, mee);

        common::SchrijfLog(std::to_string(gemaakt) + " Thumbnails (opnieuw) aangemaakt.");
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
