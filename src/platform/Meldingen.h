// Message boxes: the core never shows anything itself; it hands messages to this service,
// which the desktop program, the command line and the tests each provide.
#pragma once
#include <functional>
#include <string>

namespace velmora::platform {

enum class Pictogram { Uitroepteken, Vraag, Informatie, Stop };
enum class Knoppen { OK, JaNee, OKAnnuleren };
enum class Antwoord { OK, Ja, Nee, Annuleren };

struct Melding {
    std::string tekst;   // UTF-8; line breaks as carriage return + line feed
    std::string titel;   // the application title
    Pictogram pictogram = Pictogram::Uitroepteken;
    Knoppen knoppen = Knoppen::OK;
};

using MeldingHandler = std::function<Antwoord(const Melding&)>;

// Shows a message through the installed handler; without one it is written to stderr (UTF-8).
Antwoord Toon(const Melding& m);
// Shorthand: an exclamation message box with the application title and an OK button.
void ToonUitroep(const std::string& tekst);
void ZetMeldingHandler(MeldingHandler h);  // empty function: back to stderr

// The same through `via`, or as above when `via` is empty: a run hands its own handler to the
// steps that show its messages.
Antwoord Toon(const Melding& m, const MeldingHandler& via);
void ToonUitroep(const std::string& tekst, const MeldingHandler& via);

}  // namespace velmora::platform
