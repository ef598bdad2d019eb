// The message service: a handler installed by the program, or standard error.
#include "platform/Meldingen.h"

#include <cstdio>
#include <mutex>

#include "platform/Tekst.h"
#include "velmora/versie.h"

namespace velmora::platform {
namespace {
std::mutex slot;
MeldingHandler handler;
}  // namespace

Antwoord Toon(const Melding& m) {
    MeldingHandler h;
    {
        std::lock_guard lock(slot);
        h = handler;
    }
    if (h) return h(m);
    std::fprintf(stderr, "%s: %s\n", m.titel.c_str(), m.tekst.c_str());
    // Without anyone to ask, a question takes its default button.
    switch (m.knoppen) {
        case Knoppen::JaNee: return Antwoord::Ja;
        default: return Antwoord::OK;
    }
}

void ToonUitroep(const std::string& tekst) {
    Toon(Melding{tekst, ApplicatieTitel, Pictogram::Uitroepteken, Knoppen::OK});
}

Antwoord Toon(const Melding& m, const MeldingHandler& via) { return via ? via(m) : Toon(m); }

void ToonUitroep(const std::string& tekst, const MeldingHandler& via) {
    Toon(Melding{tekst, ApplicatieTitel, Pictogram::Uitroepteken, Knoppen::OK}, via);
}

void ZetMeldingHandler(MeldingHandler h) {
    std::lock_guard lock(slot);
    handler = std::move(h);
}

}  // namespace velmora::platform
