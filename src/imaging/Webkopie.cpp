// Web-sized copies on all usable cores: workers take the photos largest first, the calling thread
// hears of each photo done and reports it.
#include "imaging/Webkopie.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <numeric>
#include <thread>

#include "imaging/Afmetingen.h"
#include "imaging/Codec.h"
#include "imaging/Fouten.h"
#include "imaging/PixelPot.h"
#include "imaging/Webformaat.h"
#include "platform/Bestanden.h"
#include "platform/Systeem.h"
#include "platform/Tekst.h"

namespace velmora::imaging {

int WebResultaat::Aantal(WebUitkomst soort) const {
    return static_cast<int>(std::count(uitkomsten.begin(), uitkomsten.end(), std::optional<WebUitkomst>(soort)));
}

namespace {

// The name of the file this path reaches on disk (its letter case may differ from the path's).
std::string NaamOpSchijf(const std::string& pad) {
    const auto host = platform::HostPad(pad);
    if (!host) return {};
    const auto slash = host->find_last_of('/');
    return slash == std::string::npos ? *host : host->substr(slash + 1);
}

// A doel that replaced a file of the same name in another letter case takes the name as given.
void SpelZoalsGegeven(const std::string& doel) {
    const std::size_t schuin = doel.find_last_of('\\');
    const std::string map = doel.substr(0, schuin + 1), naam = doel.substr(schuin + 1);
    const std::string opSchijf = NaamOpSchijf(doel);
    if (!opSchijf.empty() && opSchijf != naam) platform::Hernoem(map + opSchijf, doel);
}

WebUitkomst MaakWebkopie(const WebTaak& taak, int pixels) {
    WebUitkomst uitkomst = WebUitkomst::Gekopieerd;
    if (pixels > 0) {
        const std::string jpeg = platform::LeesAlles(taak.bron);
        std::optional<std::string> kleiner;
        try {
            kleiner = VerkleinTotVak(jpeg, pixels);
        } catch (const CodecFout&) {
            uitkomst = WebUitkomst::Onleesbaar;
        }
        if (kleiner) {
            platform::SchrijfAlles(taak.doel, *kleiner);
            uitkomst = WebUitkomst::Verkleind;
        }
    }
    if (uitkomst != WebUitkomst::Verkleind) platform::Kopieer(taak.bron, taak.doel, true);
    SpelZoalsGegeven(taak.doel);
    return uitkomst;
}

// What the workers tell the calling thread of one photo.
struct Gedaan {
    std::size_t index = 0;
    std::optional<WebUitkomst> uitkomst;
    std::optional<WebFout> fout;
};

// What the scheduler knows of a photo before it starts, from its frame header and file size.
struct Raming {
    // The pixels it holds decoded at once at most: the whole photo (a progressive one is decoded
    // into coefficients of the whole photo, whatever the scale); a photo whose header cannot be read
    // counts as the largest the codec takes.
    long long pixels = GrootsteAantalPixels;
    // Its cost relative to the others: the bytes to decode, a progressive photo's several times over.
    double kosten = 0;
};

Raming RaamVan(const std::string& pad) {
    Raming r;
    try {
        r.kosten = static_cast<double>(platform::Lengte(pad));
    } catch (const platform::VbFout&) {
    }
    if (const auto kop = LeesFrameKop(pad)) {
        r.pixels = static_cast<long long>(kop->breedte) * kop->hoogte;
        if (kop->progressief) r.kosten *= 4;
    }
    return r;
}

// The order the workers take the photos in: the costliest first, ties in the order given.
std::vector<std::size_t> GrootsteEerst(const std::vector<Raming>& ramingen) {
    std::vector<std::size_t> volgorde(ramingen.size());
    std::iota(volgorde.begin(), volgorde.end(), std::size_t{0});
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](std::size_t a, std::size_t b) { return ramingen[a].kosten > ramingen[b].kosten; });
    return volgorde;
}

}  // namespace

WebResultaat MaakWebkopieen(const std::vector<WebTaak>& taken, int pixels, const WebVoortgang& voortgang,
                            const std::atomic<bool>* stop) {
    WebResultaat r;
    r.uitkomsten.assign(taken.size(), std::nullopt);
    if (taken.empty()) return r;
    // Photos without a box are only copied: nothing is decoded, nothing needs an estimate.
    std::vector<Raming> ramingen(taken.size(), Raming{0, 0});
    if (pixels > 0)
        for (std::size_t i = 0; i < taken.size(); ++i) ramingen[i] = RaamVan(taken[i].bron);
    const std::vector<std::size_t> volgorde = GrootsteEerst(ramingen);
    // The photos being decoded at once stay within twice the largest photo the codec takes
    // (about 1.6 GB of pixels), however many cores there are; a photo alone always starts.
    PixelPot pot(2 * GrootsteAantalPixels);

    std::mutex slot;
    std::condition_variable wekker;
    std::deque<Gedaan> klaar;
    std::size_t volgende = 0;  // position in volgorde of the next photo to start
    bool ophouden = false;     // a failure or a stop: no photo starts any more
    bool gestopt = false;
    int bezig = 0;             // workers still running

    const auto werker = [&] {
        std::unique_lock lock(slot);
        for (;;) {
            if (!ophouden && stop && stop->load()) ophouden = gestopt = true;
            if (ophouden || volgende == volgorde.size()) break;
            Gedaan g;
            g.index = volgorde[volgende++];
            lock.unlock();
            const long long nodig = ramingen[g.index].pixels;
            pot.Neem(nodig);
            try {
                g.uitkomst = MaakWebkopie(taken[g.index], pixels);
            } catch (...) {
                const platform::VbFout e = AlsVbFout(std::current_exception());
                g.fout = WebFout{g.index, e.Nummer(), e.Beschrijving()};
            }
            pot.Geef(nodig);
            lock.lock();
            if (g.fout) ophouden = true;
            klaar.push_back(std::move(g));
            wekker.notify_all();
        }
        --bezig;
        wekker.notify_all();
    };

    const int draden = std::max(1, std::min<int>(platform::BruikbareKernen(), static_cast<int>(taken.size())));
    std::vector<std::thread> werkers;
    bezig = draden;
    for (int i = 0; i < draden; ++i) werkers.emplace_back(werker);

    {
        std::unique_lock lock(slot);
        for (;;) {
            wekker.wait(lock, [&] { return !klaar.empty() || bezig == 0; });
            if (klaar.empty()) break;
            Gedaan g = std::move(klaar.front());
            klaar.pop_front();
            if (g.fout) {
                if (!r.fout) r.fout = g.fout;
                continue;
            }
            r.uitkomsten[g.index] = g.uitkomst;
            ++r.gedaan;
            if (voortgang) {
                lock.unlock();
                voortgang(r.gedaan, static_cast<int>(taken.size()), g.index);
                lock.lock();
            }
        }
        r.gestopt = gestopt && !r.fout;
    }
    for (auto& w : werkers) w.join();
    return r;
}

}  // namespace velmora::imaging
