// The resize dialog's arithmetic, without widgets.
#include "imaging/Verklein.h"

#include <algorithm>
#include <cmath>

#include "common/RegelLijst.h"
#include "imaging/Afmetingen.h"
#include "imaging/Metadata.h"

namespace velmora::imaging {

double GetalWaarde(std::string_view tekst) { return common::ValDecimaal(std::string(tekst)); }

int RondAf16(double waarde) {
    // Caught before rounding because NaN has no whole-number value and the clamp could not bring
    // it into range.
    if (std::isnan(waarde)) return 0;
    return static_cast<int>(std::clamp<long long>(common::RondAf(waarde), -32768, 32767));
}

GetoondeMaat BepaalGetoondeMaat(const std::string& fotoPad) {
    const std::string afmetingen = BepaalAfmetingen(fotoPad);
    GetoondeMaat m{BepaalBreedte(afmetingen), BepaalHoogte(afmetingen)};
    // The orientation is read only when both sides are positive, so an unusable size is returned
    // unswapped.
    if (m.breedte > 0 && m.hoogte > 0 && DraaitKwart(LeesOrientatie(fotoPad))) std::swap(m.breedte, m.hoogte);
    return m;
}

char BepaalOrientatie(long breedte, long hoogte) { return breedte > hoogte ? 'L' : 'P'; }

std::optional<NieuweMaat> VoorgesteldeMaat(int verkleinBreedte, int verkleinHoogte, char orientatie) {
    if (verkleinBreedte < 1 || verkleinHoogte < 1) return std::nullopt;
    // With 800 x 600 remembered, 'P' gives 600 x 800 and 'L' keeps 800 x 600. Equal sides also
    // count as a turn, which changes nothing.
    const bool draai = orientatie == 'P' ? verkleinBreedte >= verkleinHoogte : verkleinBreedte <= verkleinHoogte;
    if (draai) return NieuweMaat{verkleinHoogte, verkleinBreedte};
    return NieuweMaat{verkleinBreedte, verkleinHoogte};
}

bool IsVerkleinbaar(double nieuweBreedte, double nieuweHoogte, long huidigeBreedte, long huidigeHoogte) {
    return nieuweBreedte > 99 && nieuweBreedte < huidigeBreedte && nieuweHoogte > 99 && nieuweHoogte < huidigeHoogte;
}

std::optional<long> ProportioneleZijde(double waarde, long huidig, long ander) {
    // Written as a negation so that NaN also gives nullopt. Passing it means huidig is above 99,
    // so the division below cannot be by zero.
    if (!(waarde > 99 && waarde < huidig)) return std::nullopt;
    // For 4000 x 3000, a typed width of 1001 gives 750.75, so 750. A width of 100 gives 75, which
    // IsVerkleinbaar refuses.
    return static_cast<long>(std::floor(waarde / static_cast<double>(huidig) * static_cast<double>(ander)));
}

bool IsMaatTeken(char teken) { return (teken >= '0' && teken <= '9') || teken == '.' || teken == '\b'; }

}  // namespace velmora::imaging
