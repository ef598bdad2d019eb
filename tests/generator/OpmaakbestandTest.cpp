// The stylesheet: colour and font fields, size and style rules, the golden stylesheet, failures.
#include "generator/Opmaakbestand.h"

#include <gtest/gtest.h>

#include "GeneratorHulp.h"

namespace velmora::generator {
namespace {

using test::GeneratorTest;

// Builds a stylesheet from a template and a set of gallery settings, then compares the file
// written to the album folder with the expected text. Maak() first writes a template and hands
// over to MaakVan(), which also serves templates that already exist or are missing on purpose. The
// error flag and the log show how far a run came: the template is read completely before the
// output file is started.
class OpmaakbestandTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        // The base SetUp has to come first; after it the output folder is made, which MaakVan()
        // uses as its target.
        std::filesystem::create_directories(Host("album"));
    }

    std::string Maak(const std::string& sjabloon, const std::string& titels, const std::string& bijschriften,
                     const std::string& grootte, const std::string& stijl) {
        Schrijf("set/vm.css", sjabloon);
        return MaakVan("T:\\set\\vm.css", titels, bijschriften, grootte, stijl);
    }

    std::string MaakVan(const std::string& pad, const std::string& titels, const std::string& bijschriften,
                        const std::string& grootte, const std::string& stijl) {
        // Reset for each call, because the flag is a member and some tests call this several times
        // in a loop.
        fout_ = false;
        GalerijInstellingen g;
        g.uitvoerDir = "T:\\album\\";
        // The order counts: the first colour fills KleurTekst and the last fills KleurKader. The
        // values carry no "#", which the template supplies itself.
        g.kleuren = {"000000", "FFFFFF", "000080", "CCCCCC"};
        g.letterTypeTitels = titels;
        g.letterTypeBijschriften = bijschriften;
        g.letterGrootteBijschriften = grootte;
        g.letterStijlBijschriften = stijl;
        MaakOpmaakbestand(pad, g, fout_);
        // No file gives an empty string. A file left by an earlier call is not removed first, so a
        // failed run can return the older text.
        return Bestaat("album/vm.css") ? Lees("album/vm.css") : "";
    }

    bool fout_ = false;
};

TEST_F(OpmaakbestandTest, GoldenStylesheet) {
    const std::string css = MaakVan("T:\\prog\\Sjabloon\\Test\\vm.css", "6", "1", "3", "3");
    ASSERT_FALSE(fout_);
    test::VergelijkGolden("vm.css", css);
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "Inlezen sjabloon T:\\prog\\Sjabloon\\Test\\vm.css...",
                        "Sjabloon T:\\prog\\Sjabloon\\Test\\vm.css ingelezen.",
                        "Aanmaken opmaakbestand T:\\album\\vm.css...",
                        "Opmaakbestand T:\\album\\vm.css aangemaakt.",
                    }));
}

TEST_F(OpmaakbestandTest, GrootteStijlEnLettertype) {
    struct Geval {
        std::string titels, bijschriften, grootte, stijl, verwacht;
    };
    // The same style field gives different words depending on the property on its line. A line
    // with font-style gets the slant, also in "font-style-weight", and one with font-weight gets
    // the weight, whatever its case. On a line with neither, the field stays as written.
    const std::string sjabloon =
        "a { font-family: [Velmora Veld=LetterTypeTitels]; }\r\n"
        "b { font-family: [Velmora Veld=LetterTypeBijschriften]; font-size: [Velmora Veld=LetterGrootteBijschriften]px; }\r\n"
        "c { font-style: [Velmora Veld=LetterStijlBijschriften]; }\r\n"
        "d { FONT-WEIGHT: [Velmora Veld=LetterStijlBijschriften]; }\r\n"
        "e { font-style-weight: [Velmora Veld=LetterStijlBijschriften]; }\r\n"
        "f { x: [Velmora Veld=LetterStijlBijschriften]; }\r\n";
    auto css = [](const std::string& t, const std::string& b, const std::string& px, const std::string& stijl,
                  const std::string& gewicht) {
        return "a { font-family: \"" + t + "\"; }\r\nb { font-family: \"" + b + "\"; font-size: " + px +
               "px; }\r\nc { font-style: " + stijl + "; }\r\nd { FONT-WEIGHT: " + gewicht +
               "; }\r\ne { font-style-weight: " + stijl + "; }\r\nf { x: [Velmora Veld=LetterStijlBijschriften]; }\r\n";
    };
    // The style number adds 1 for bold and 2 for italic, so 3 gives both and an empty value gives
    // neither. The size is an index, not pixels: 0 gives 10, 2 gives 14 and 4 gives 18, while
    // "abc" and "-1" fall back to 10.
    const std::vector<Geval> gevallen = {
        {"6", "1", "2", "3", css("Verdana", "Comic Sans MS", "14", "italic", "bold")},
        {"0", "5", "0", "0", css("Arial", "Times New Roman", "10", "normal", "normal")},
        {"0", "0", "abc", "1", css("Arial", "Arial", "10", "normal", "bold")},
        {"0", "0", "4", "2", css("Arial", "Arial", "18", "italic", "normal")},
        {"0", "0", "-1", "", css("Arial", "Arial", "10", "normal", "normal")},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Maak(sjabloon, g.titels, g.bijschriften, g.grootte, g.stijl), g.verwacht)
            << g.grootte << " " << g.stijl;
}

TEST_F(OpmaakbestandTest, RegelsBijgesnedenLegeRegelsWeg) {
    // Blanks go from both ends of a line, and a line of blanks only is dropped like an empty one.
    EXPECT_EQ(Maak("  body {\r\n\r\n   color: #[Velmora Veld=KleurTekst];  \r\n  }\r\n   \r\n", "0", "0", "2", "0"),
              "body {\r\ncolor: #000000;\r\n}\r\n");
}

TEST_F(OpmaakbestandTest, LangSjabloonWordtNietAfgekapt) {
    std::string sjabloon;
    for (int i = 1; i <= 1300; ++i) sjabloon += ".r" + std::to_string(i) + " { color: #[Velmora Veld=KleurKader]; }\r\n";
    const std::string css = Maak(sjabloon, "0", "0", "2", "0");
    // The count shows that no line was lost, and the last line shows that fields are still filled
    // in at the very end.
    EXPECT_EQ(test::Regels(css).size(), 1300u);
    EXPECT_NE(css.find(".r1300 { color: #CCCCCC; }\r\n"), std::string::npos);
}

TEST_F(OpmaakbestandTest, OnleesbaarSjabloonSchrijftNiets) {
    MaakVan("T:\\set\\weg.css", "0", "0", "2", "0");
    EXPECT_TRUE(fout_);
    EXPECT_FALSE(Bestaat("album/vm.css"));
    // The log stops after the read error, without a line about creating the stylesheet, so the
    // output was never started.
    EXPECT_EQ(log_, (std::vector<std::string>{"Inlezen sjabloon T:\\set\\weg.css...",
                                              "Fout bij inlezen sjabloon: %Error 53 Bestand niet gevonden"}));
}

TEST_F(OpmaakbestandTest, OnschrijfbaarOpmaakbestand) {
    Schrijf("album/vm.css", "oud");
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        // The path check limits the failure to the album folder, so writing the template under
        // "set" is not refused.
        if (op == platform::Operatie::Schrijf && pad.find("album") != std::string::npos) return platform::FoutSchijfVol;
        return std::nullopt;
    });
    Maak("a { }\r\n", "0", "0", "2", "0");
    EXPECT_TRUE(fout_);
    // A failed write leaves the existing stylesheet with its old content.
    EXPECT_EQ(Lees("album/vm.css"), "oud");
    // Two lines for reading the template, one for starting the stylesheet and then the error.
    // ASSERT stops here on a shorter log, before index 3 is used.
    ASSERT_EQ(log_.size(), 4u);
    EXPECT_EQ(log_[3], "Fout bij aanmaken opmaakbestand: %Error 61 Schijf vol");
}

}  // namespace
}  // namespace velmora::generator
