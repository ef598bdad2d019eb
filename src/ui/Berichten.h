// The message boxes of the windows: every box carries the application title; a question has the
// buttons Yes and No (Yes the default), a warning the exclamation icon, information the "i".
#pragma once
#include <string>

#include "platform/Meldingen.h"
#include "ui/QtTekst.h"

namespace velmora::ui {

// A line break inside a message text.
inline constexpr const char* CrLf = "\r\n";

inline platform::Antwoord Vraag(const std::string& tekst,
                                platform::Pictogram pictogram = platform::Pictogram::Vraag) {
    return platform::Toon(platform::Melding{tekst, ApplicatieTitel(), pictogram, platform::Knoppen::JaNee});
}
inline bool VraagJa(const std::string& tekst, platform::Pictogram pictogram = platform::Pictogram::Vraag) {
    return Vraag(tekst, pictogram) == platform::Antwoord::Ja;
}
inline void Waarschuw(const std::string& tekst) {
    platform::Toon(platform::Melding{tekst, ApplicatieTitel(), platform::Pictogram::Uitroepteken, platform::Knoppen::OK});
}
inline void Informeer(const std::string& tekst) {
    platform::Toon(platform::Melding{tekst, ApplicatieTitel(), platform::Pictogram::Informatie, platform::Knoppen::OK});
}
inline void MeldStop(const std::string& tekst) {
    platform::Toon(platform::Melding{tekst, ApplicatieTitel(), platform::Pictogram::Stop, platform::Knoppen::OK});
}

}  // namespace velmora::ui
