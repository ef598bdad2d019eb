// Colour numbers and six-digit colour texts.
#include "common/Kleur.h"

#include <cstdint>
#include <limits>

#include "common/RegelLijst.h"
#include "platform/Tekst.h"

namespace velmora::common {

namespace {

// Lower-case digits give -1 as well, so the caller converts to upper case first.
int HexCijfer(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

long HexNaarKleur(const std::string& tekst, long standaard) {
    std::size_t b = 0, e = tekst.size();
    while (b < e && tekst[b] == ' ') ++b;
    while (e > b && tekst[e - 1] == ' ') --e;
    std::string t = platform::Hoofdletters(std::string_view(tekst).substr(b, e - b));
    // Tested before the "#" is dropped: "#" alone gives the default, but "#1" passes and is padded
    // to "000001", which is 65536.
    if (t.size() < 2) return standaard;
    if (t[0] == '#') t.erase(0, 1);
    if (t.size() < 6) t.insert(0, 6 - t.size(), '0');
    if (t.size() != 6) return standaard;
    int d[6];
    for (int i = 0; i < 6; ++i)
        if ((d[i] = HexCijfer(t[static_cast<std::size_t>(i)])) < 0) return standaard;
    long rood = d[0] * 16 + d[1], groen = d[2] * 16 + d[3], blauw = d[4] * 16 + d[5];
    // Red lands in the lowest byte: "FF8000" gives 255 + 128 * 256 + 0 = 33023.
    return rood + groen * 256 + blauw * 65536;
}

long LeesKleurWaarde(const std::string& tekst, long standaard) {
    if (IsGetal(tekst)) {
        // The range is checked on the wide type, before the cast to long, which may have just 32
        // bits. Negative numbers within it are returned unchanged.
        long long n = RondVal(tekst);
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
            return standaard;
        return static_cast<long>(n);
    }
    return HexNaarKleur(tekst, standaard);
}

}  // namespace velmora::common
