// Tests of the presentation's script data and the alt text of photos.
#include "generator/Fototeksten.h"

#include <gtest/gtest.h>

namespace velmora::generator {
namespace {

TEST(FototekstenTest, CaptionItemsEscapeWhatWouldEndOrSplitTheScriptString) {
    struct Geval { const char* bijschrift; const char* item; } gevallen[] = {
        {"Strand", "Strand "},                                 // as before: the caption and one blank
        {"Jan's boot", "Jan\\'s boot "},                       // the apostrophe escape, as before
        {"Café & <b>", "Café & <b> "},                   // HTML stays for the page to encode
        {"a </script> b", "a <\\/script> b "},                 // cannot end the page's script
        {"\\<b\\>Zomer\\</b\\>", "\\\\<b\\\\>Zomer\\\\<\\/b\\\\> "},  // the backslash reaches the script
        {"5 $ of 10 $", "5 $ of 10 $ "},                       // a single "$" stays
        {"prijs $$ hoog", "prijs \\\\&#36;\\\\&#36; hoog "},   // no "$$" survives inside an item
        {"$$$", "\\\\&#36;\\\\&#36;\\\\&#36; "},
        {"\\'", "\\\\\\' "},                                   // backslash first, then the apostrophe
        {"regel 1\nregel 2", "regel 1\\nregel 2 "},            // a line feed from a Windows file
        {"a\rb", "a\\rb "},
        {"", " "},
    };
    for (const auto& g : gevallen) EXPECT_EQ(PresentatieBijschrift(g.bijschrift), g.item) << g.bijschrift;
}

TEST(FototekstenTest, NameItemsKeepPlainNamesAndEscapeTheRest) {
    struct Geval { const char* naam; const char* item; } gevallen[] = {
        {"img_001.jpg", "img_001.jpg"},
        {"jan's boot.jpg", "jan's boot.jpg"},  // the names list stands in double quotes
        {"a\"b.jpg", "a\\\"b.jpg"},
        {"prijs$$.jpg", "prijs%24%24.jpg"},
        {"a$b.jpg", "a$b.jpg"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(PresentatieNaam(g.naam), g.item) << g.naam;
}

TEST(FototekstenTest, AltTextIsTheShownCaptionOrTheFallback) {
    struct Geval { const char* bijschrift; const char* alt; } gevallen[] = {
        {"Strand", "Strand"},
        {"  ", "foto 1 van 3"},
        {"", "foto 1 van 3"},
        {"Tom & Jerry <1>", "Tom &amp; Jerry &lt;1&gt;"},
        {"Café \"Zon\"", "Caf&eacute; &quot;Zon&quot;"},
        {"\\<b\\>Zomer\\</b\\> aan \\\"zee\\\"", "Zomer aan &quot;zee&quot;"},  // tags go, quotes stay safe
        {"\\<img src=x\\>", "foto 1 van 3"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(AltTekst(g.bijschrift, "foto 1 van 3"), g.alt) << g.bijschrift;
}

}  // namespace
}  // namespace velmora::generator
