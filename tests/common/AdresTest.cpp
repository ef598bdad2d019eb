// Tests of the addresses of file names in generated pages.
#include "common/Adres.h"

#include <gtest/gtest.h>

namespace velmora::common {
namespace {

TEST(AdresTest, OnlyWhatAnAddressCannotCarryIsPercentEncoded) {
    struct Geval {
        std::string naam, link, srcset;
    };
    const Geval gevallen[] = {
        {"foto01.jpg", "foto01.jpg", "foto01.jpg"},
        {"50%.jpg", "50%25.jpg", "50%25.jpg"},
        {"nr#1?.jpg", "nr%231%3F.jpg", "nr%231%3F.jpg"},
        {"a b,c.jpg", "a b,c.jpg", "a%20b%2Cc.jpg"},
        {"tab\there\n.jpg", "tab%09here%0A.jpg", "tab%09here%0A.jpg"},
        {std::string("nul\0x\x7F.jpg", 10), "nul%00x%7F.jpg", "nul%00x%7F.jpg"},
        // Letters outside ASCII, whatever their bytes, and the rest of ASCII go as they are.
        {"caf\xC3\xA9 \xE6\xB5\xB7.jpg", "caf\xC3\xA9 \xE6\xB5\xB7.jpg", "caf\xC3\xA9%20\xE6\xB5\xB7.jpg"},
        {"caf\xE9.jpg", "caf\xE9.jpg", "caf\xE9.jpg"},
        {"a&b'c\"(d)+$=;@!~.jpg", "a&b'c\"(d)+$=;@!~.jpg", "a&b'c\"(d)+$=;@!~.jpg"},
        {"", "", ""},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(Adres(g.naam), g.link) << g.naam;
        EXPECT_EQ(Adres(g.naam, AdresPlek::Srcset), g.srcset) << g.naam;
    }
}

}  // namespace
}  // namespace velmora::common
