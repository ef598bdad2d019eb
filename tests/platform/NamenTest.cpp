// Tests of host file names that are no UTF-8: the check, the readable form, and the listings.
#include "platform/Namen.h"

#include <gtest/gtest.h>

#include "TestHulp.h"
#include "platform/Bestanden.h"

namespace velmora::platform {
namespace {

// Each row pairs a raw name with the verdict and the readable form. Valid sequences pass through
// unchanged and each byte that fits none becomes \xNN: in C3 A9 80 the é stays and only 80 is
// written out.
TEST(NamenTest, OnlyValidUtf8IsAName) {
    struct Geval {
        std::string naam;
        bool geldig;
        std::string leesbaar;
    };
    const Geval gevallen[] = {
        {"foto.jpg", true, "foto.jpg"},
        {"caf\xC3\xA9.jpg", true, "caf\xC3\xA9.jpg"},
        {"\xC5\x81\xC3\x93" "D\xC5\xB9.JPG", true, "\xC5\x81\xC3\x93" "D\xC5\xB9.JPG"},  // ŁÓDŹ
        {"\xE6\xB5\xB7.jpg", true, "\xE6\xB5\xB7.jpg"},
        {"\xF0\x9F\x98\x80.jpg", true, "\xF0\x9F\x98\x80.jpg"},
        {"caf\xE9.jpg", false, "caf\\xE9.jpg"},                      // Windows-1252
        {"\xC3\xA9\x80.jpg", false, "\xC3\xA9\\x80.jpg"},             // a stray continuation byte
        {"\xC0\xAF.jpg", false, "\\xC0\\xAF.jpg"},                    // overlong "/"
        {"\xED\xA0\x80.jpg", false, "\\xED\\xA0\\x80.jpg"},           // a surrogate
        {"\xF4\x90\x80\x80.jpg", false, "\\xF4\\x90\\x80\\x80.jpg"},  // above U+10FFFF
        {"ab\xE6\xB5", false, "ab\\xE6\\xB5"},                        // cut off at the end
    };
    for (const Geval& g : gevallen) {
        // The readable form labels a failure, since the raw name may not be printable.
        EXPECT_EQ(IsGeldigeNaam(g.naam), g.geldig) << g.leesbaar;
        EXPECT_EQ(LeesbareNaam(g.naam), g.leesbaar);
    }
}

TEST(NamenTest, ListingsLeaveOutWhatNoNameCanNameAndSayItOnce) {
    test::TijdelijkeStation t{'T'};
    // Three of the four names are not UTF-8, so the listing keeps only a.jpg.
    for (const char* naam : {"a.jpg", "caf\xE9.JPG", "oud\xFF.txt", "z\xE9.jpg"}) test::SchrijfHost(t.Host(std::string("fotos/") + naam), "x");
    EXPECT_EQ(Lijst("T:\\fotos\\*.*"), (std::vector<std::string>{"a.jpg"}));
    // The extension is compared without regard to case, so .JPG is reported too, while the equally
    // invalid .txt name is left out.
    EXPECT_EQ(OngeldigeNamen("T:\\fotos", ".jpg"), (std::vector<std::string>{"caf\\xE9.JPG", "z\\xE9.jpg"}));
    EXPECT_TRUE(OngeldigeNamen("T:\\weg", ".jpg").empty());
    // The folder is shown as a native path, and its closing backslash does not lead to a double
    // slash before the name.
    EXPECT_EQ(MeldingOngeldigeNaam("T:\\fotos\\", "z\\xE9.jpg"),
              t.Host("fotos") + "/z\\xE9.jpg heeft een naam die geen UTF-8 is; de foto wordt overgeslagen.");
}

}  // namespace
}  // namespace velmora::platform
