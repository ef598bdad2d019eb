// The info line, the preview size and the preview picture of the selected photo.
#include "app/Fotoinfo.h"

#include <algorithm>
#include <cmath>

#include "imaging/Afmetingen.h"
#include "imaging/Orientatie.h"
#include "imaging/Schalen.h"
#include "platform/Regio.h"

namespace velmora::app {

std::string ToonAfmetingen(const std::string& afmetingen, int orientatie) {
    if (!imaging::DraaitKwart(orientatie)) return afmetingen;
    const auto x = afmetingen.find('x');
    if (x == std::string::npos) return afmetingen;
    const bool laat = !afmetingen.empty() && afmetingen.back() == '!';
    const std::string breedte = afmetingen.substr(0, x);
    const std::string hoogte = afmetingen.substr(x + 1, afmetingen.size() - x - 1 - (laat ? 1 : 0));
    return hoogte + "x" + breedte + (laat ? "!" : "");
}

std::string FotoInfoRegel(int positie, const std::string& naam, const std::string& afmetingen,
                          std::int64_t grootte, bool alleenLezen) {
    // An empty file reads "0 bytes" rather than the pattern's empty text.
    std::string regel = std::to_string(positie) + ". " + naam + " (" + afmetingen + "; " +
                        platform::Duizendtallen(grootte) + " bytes)";
    if (alleenLezen) regel += " - alleen lezen";
    return regel;
}

Voorbeeldmaat BepaalVoorbeeldmaat(long breedte, long hoogte, int vakBreedte, int vakHoogte) {
    Voorbeeldmaat m;
    if (breedte <= NatuurlijkeBreedte && hoogte <= NatuurlijkeHoogte) {
        m.vakBreedte = m.beeldBreedte = static_cast<int>(std::max(0L, breedte));
        m.vakHoogte = m.beeldHoogte = static_cast<int>(std::max(0L, hoogte));
        return m;
    }
    m.uitgerekt = true;
    m.vakBreedte = breedte >= hoogte ? vakBreedte : vakBreedte / 2;
    m.vakHoogte = vakHoogte;
    // The largest picture of the photo's proportions that fits the box, never larger than the photo.
    const double schaal = std::min({static_cast<double>(m.vakBreedte) / static_cast<double>(breedte),
                                    static_cast<double>(m.vakHoogte) / static_cast<double>(hoogte), 1.0});
    m.beeldBreedte = std::clamp(static_cast<int>(std::lround(breedte * schaal)), 1, std::max(1, m.vakBreedte));
    m.beeldHoogte = std::clamp(static_cast<int>(std::lround(hoogte * schaal)), 1, std::max(1, m.vakHoogte));
    return m;
}

imaging::Beeld MaakVoorbeeldBeeld(std::string_view jpeg, int orientatie, int breedte, int hoogte, bool* beschadigd) {
    orientatie = imaging::GeldigeOrientatie(orientatie);
    const bool kwart = imaging::DraaitKwart(orientatie);
    // The decoder works on the photo as stored: a quarter turn swaps the sides it must cover.
    imaging::Beeld recht = imaging::DecodeerGeschaald(jpeg, kwart ? hoogte : breedte, kwart ? breedte : hoogte, beschadigd);
    if (orientatie != 1) recht = imaging::Orienteer(recht, orientatie);
    if (recht.breedte == breedte && recht.hoogte == hoogte) return recht;
    return imaging::Schaal(recht, std::max(1, breedte), std::max(1, hoogte));
}

}  // namespace velmora::app
