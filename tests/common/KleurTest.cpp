// Tests of the colour notations.
#include "common/Kleur.h"

#include <gtest/gtest.h>

namespace velmora::common {
namespace {

// The result is red + 256 * green + 65536 * blue. Short input is padded with zeros on the left, so
// #FFF counts as 000FFF: 15 * 256 + 255 * 65536 = 16715520.
TEST(KleurTest, HexNaarKleur) {
    struct G { const char* tekst; long verwacht; } gevallen[] = {
        {"#FF0000", 255}, {"FF0000", 255}, {"ff0000", 255}, {"CCCCCC", 13421772}, {"#00FF00", 65280},
        {"0000FF", 16711680}, {"  #FFFFFF  ", 16777215}, {"#FFF", 16715520}, {"FF", 16711680},
        {"", -1}, {"#", -1}, {"x", -1}, {"GG0000", -1}, {"#FF00000", -1}, {"FF 000", -1},
    };
    for (const auto& g : gevallen) EXPECT_EQ(HexNaarKleur(g.tekst, -1), g.verwacht) << g.tekst;
}

// Six plain digits are decimal here, so 000080 gives 80; the # makes it hex: 128 * 65536 =
// 8388608.
TEST(KleurTest, StoredColourIsADecimalNumberFirst) {
    struct G { const char* tekst; long verwacht; } gevallen[] = {
        {"255", 255}, {"16777215", 16777215}, {"000080", 80}, {"#000080", 8388608}, {"#FF0000", 255},
        {" 13421772 ", 13421772}, {"12.5", 12}, {"99999999999", -1}, {"zwart", -1}, {"", -1},
    };
    for (const auto& g : gevallen) EXPECT_EQ(LeesKleurWaarde(g.tekst, -1), g.verwacht) << g.tekst;
}

}  // namespace
}  // namespace velmora::common
