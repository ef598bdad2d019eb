// Tests of the line lists: the line model of text files, INI lookup, enumeration and update.
#include "common/RegelLijst.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestHulp.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"

namespace velmora::common {
namespace {

// Builds a list with the given lines from slot 1 on and their number in slot 0. The capacity is
// the number of slots after slot 0, so tests of a full list pass a small one.
RegelLijst Lijst(const std::vector<std::string>& regels, int capaciteit = 64) {
    return test::AlsRegelLijst(regels, capaciteit);
}

std::vector<std::string> Regels(const RegelLijst& l) { return test::RegelsVan(l); }

// ---- numbers ----------------------------------------------------------------------------

TEST(ValTest, LeadingWholeNumber) {
    // Leading blanks are skipped and reading stops at the first character that does not fit, so
    // "1.9" gives 1 without rounding. Text that starts with something else gives 0; an error text
    // in slot 0 therefore counts as no lines. A number too large for the type is capped at
    // 9000000000000000000 and does not wrap around.
    struct Geval { const char* tekst; long long verwacht; } gevallen[] = {
        {"", 0}, {"12", 12}, {"  12abc", 12}, {"-5", -5}, {"+7", 7}, {"abc", 0}, {"1.9", 1},
        {"%Error 53 Bestand niet gevonden", 0}, {"99999999999999999999999", 9000000000000000000LL},
    };
    for (const auto& g : gevallen) EXPECT_EQ(Val(g.tekst), g.verwacht) << g.tekst;
}

TEST(ValTest, DecimalLeadingNumberRoundsHalfToEven) {
    // A half goes to the even neighbour: 12.5 becomes 12, 13.5 becomes 14 and .5 becomes 0, while
    // 2.51 is past the half and becomes 3. An exponent is not read, so "1e3" is 1.
    struct Geval { const char* tekst; long long verwacht; } gevallen[] = {
        {"12.5", 12}, {"13.5", 14}, {"2.5", 2}, {"2.51", 3}, {"-2.5", -2}, {"150 foto's", 150},
        {"abc", 0}, {".5", 0}, {".6", 1}, {"  7.49x", 7}, {"1e3", 1},
    };
    for (const auto& g : gevallen) EXPECT_EQ(RondVal(g.tekst), g.verwacht) << g.tekst;
}

TEST(ValTest, IsGetalNeedsTheWholeTextToBeANumber) {
    // Blanks around the number are allowed, but not inside it, and at least one digit is needed,
    // so a lone sign or point fails. A colour such as "000080" counts as a number because it
    // happens to have no letters, where "FF0000" does not.
    struct Geval { const char* tekst; bool verwacht; } gevallen[] = {
        {"255", true}, {" 255 ", true}, {"-1", true}, {"1.5", true}, {".5", true}, {"000080", true},
        {"", false}, {"#FF0000", false}, {"FF0000", false}, {"12a", false}, {"-", false}, {".", false},
        {"1 2", false},
    };
    for (const auto& g : gevallen) EXPECT_EQ(IsGetal(g.tekst), g.verwacht) << g.tekst;
}

TEST(RegelLijstTest, CountComesFromSlotZeroWithinTheCapacity) {
    RegelLijst l(64);
    EXPECT_EQ(l[0], "0");
    // The count is worked out from the text of slot 0 at each call and kept between 0 and the
    // capacity: "100" gives 64 and "-3" gives 0. Loops up to Aantal() thus stay inside the slots
    // whatever a caller puts there.
    struct Geval { const char* slot0; int verwacht; } gevallen[] = {
        {"12", 12}, {"100", 64}, {"-3", 0}, {"%Error 53 Bestand niet gevonden", 0}, {"", 0},
    };
    for (const auto& g : gevallen) {
        l[0] = g.slot0;
        EXPECT_EQ(l.Aantal(), g.verwacht) << g.slot0;
    }
    l[0] = "%Error 53 x";
    EXPECT_TRUE(l.IsFout());
    // A list of capacity 64 has slots 0 to 64, so 65 is the first index out of range.
    EXPECT_THROW(l[65], std::out_of_range);
}

// ---- files --------------------------------------------------------------------------------

class BestandTest : public ::testing::Test {
protected:
    // The error hook is global. Clearing it here also covers a test that stops halfway on a failed
    // ASSERT, so its injected error does not reach the next test.
    void TearDown() override { platform::ZetFoutHaak({}); }
    test::TijdelijkeStation station{'T'};
};

struct LeesGeval {
    const char* naam;
    std::string inhoud;
    bool legeRegels;
    std::vector<std::string> verwacht;
};

TEST_F(BestandTest, LineModelOfReading) {
    // One carriage return anywhere decides how the whole file is split: lines then end at CR, with
    // an LF directly after it taken along, and any other LF is part of the text. So "a\r\r\nb" is
    // "a", an empty line and "b", and in "a\r\n\nb" the second LF opens the next line. Trimming
    // takes spaces but leaves tabs, and it comes before the test for an empty line, so a line of
    // three spaces counts as empty.
    const LeesGeval gevallen[] = {
        {"leeg bestand", "", false, {}},
        {"CR LF", "a\r\nb\r\n", false, {"a", "b"}},
        {"laatste regel zonder einde", "a\r\nb", false, {"a", "b"}},
        {"alleen CR", "a\rb\r", false, {"a", "b"}},
        {"losse LF eindigt geen regel", "a\nb\r\n", false, {"a\nb"}},
        {"LF na CR LF begint een regel", "a\r\n\nb", false, {"a", "\nb"}},
        {"CR CR LF", "a\r\r\nb", true, {"a", "", "b"}},
        {"alleen spaties bijgesneden", "  Titel=Zomer  \r\n\tx \r\n", false, {"Titel=Zomer", "\tx"}},
        {"lege regels weg", "a\r\n\r\n   \r\nb", false, {"a", "b"}},
        {"lege regels bewaard", "a\r\n\r\n   \r\nb", true, {"a", "", "", "b"}},
        {"Windows-1252", "[Caf\xE9]\r\nNaam=\xEB\r\n", false, {"[Café]", "Naam=ë"}},
        // A file without any carriage return, as a Linux editor writes it: line feeds end lines.
        {"alleen LF", "[Algemeen]\nTitel=Zomer\n", false, {"[Algemeen]", "Titel=Zomer"}},
        {"alleen LF, lege regels bewaard", "a\n\n  \nb", true, {"a", "", "", "b"}},
        {"alleen LF, spaties bijgesneden", "  a  \n", false, {"a"}},
        {"een CR ergens: losse LF blijft in de regel", "a\nb\nc\rd", false, {"a\nb\nc", "d"}},
    };
    for (const auto& g : gevallen) {
        test::SchrijfHost(station.Host("a.txt"), g.inhoud);
        RegelLijst l(64);
        LeesBestand(station.Pad("a.txt"), l, g.legeRegels);
        EXPECT_EQ(Regels(l), g.verwacht) << g.naam;
        EXPECT_EQ(l[0], std::to_string(g.verwacht.size())) << g.naam;
    }
}

// How a file made elsewhere is read: its line ends, its encoding (noted in the list), its text
// as UTF-8; and how the list is written back in that encoding.
TEST_F(BestandTest, LineEndsAndEncodingOfTextFiles) {
    // Writing ends each line with CR LF, so a file with LF or CR alone cannot come back byte for
    // byte and has terug set to false. Plain ASCII is the same in both encodings and is noted as
    // Windows-1252. The five bytes that Windows-1252 leaves undefined become the code points of
    // the same number, which lets them return unchanged.
    struct Geval {
        const char* naam;
        std::string inhoud;
        std::vector<std::string> verwacht;  // UTF-8
        Bestandscodering codering;
        bool terug;  // written back, the file is the same bytes again
    } gevallen[] = {
        {"CR LF", "[A]\r\nT=Caf\xE9\r\n", {"[A]", "T=Café"}, Windows1252, true},
        {"LF", "[A]\nT=x\n", {"[A]", "T=x"}, Windows1252, false},
        {"CR", "[A]\rT=x\r", {"[A]", "T=x"}, Windows1252, false},
        {"gemengd: de CR beslist", "[A]\r\nT=x\ny\r\n", {"[A]", "T=x\ny"}, Windows1252, true},
        {"BOM", "\xEF\xBB\xBF[A]\r\nT=caf\xC3\xA9\r\n", {"[A]", "T=café"}, Utf8MetBom, true},
        {"BOM en LF", "\xEF\xBB\xBF[A]\nT=x\n", {"[A]", "T=x"}, Utf8MetBom, false},
        {"UTF-8 zonder BOM, LF", "[A]\nT=caf\xC3\xA9 \xE2\x82\xAC" "5\n", {"[A]", "T=café €5"}, Utf8ZonderBom, false},
        {"UTF-8 buiten Windows-1252 blijft heel", "[A]\r\nT=\xE2\x86\x92 ok\r\nB=\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n",
         {"[A]", "T=→ ok", "B=Łódź"}, Utf8ZonderBom, true},
        {"Windows-1252 met e-accent en trema", "[A]\r\nT=Caf\xE9 \xEB\r\n", {"[A]", "T=Café ë"}, Windows1252, true},
        {"Windows-1252 met LF", "T=co\xF6peratie\n", {"T=coöperatie"}, Windows1252, false},
        {"de vijf ongedefinieerde bytes", "T=\x81\x8D\x8F\x90\x9D\r\n", {"T=\u0081\u008D\u008F\u0090\u009D"},
         Windows1252, true},
        {"losse LF in een waarde, op Windows geschreven", "[A]\r\nB=regel 1\nregel 2\r\n",
         {"[A]", "B=regel 1\nregel 2"}, Windows1252, true},
        {"alleen ASCII", "T=x\r\n", {"T=x"}, Windows1252, true},
        // Bytes that are not UTF-8 in a file marked as UTF-8 are kept as they are.
        {"BOM met kapotte reeks", "\xEF\xBB\xBFT=\xE9t\xE9\r\n", {"T=\xE9t\xE9"}, Utf8MetBom, true},
    };
    for (const auto& g : gevallen) {
        test::SchrijfHost(station.Host("a.vms"), g.inhoud);
        RegelLijst l(64);
        LeesBestand(station.Pad("a.vms"), l, false);
        EXPECT_EQ(Regels(l), g.verwacht) << g.naam;
        EXPECT_EQ(l.Codering(), g.codering) << g.naam;
        if (!g.terug) continue;
        // The list just read is written under another name, so the encoding can come only from
        // what reading noted in the list, not from the file being replaced.
        SchrijfBestand(station.Pad("b.vms"), l);
        EXPECT_EQ(test::LeesHost(station.Host("b.vms")), g.inhoud) << g.naam;
    }
}

// A list that was never read is written in Windows-1252 while that holds it, else in UTF-8 with
// the mark; one set to UTF-8 with the mark gets it.
TEST_F(BestandTest, WritingFollowsTheListsEncoding) {
    // The list holds UTF-8, where é takes two bytes. With no encoding set, Windows-1252 applies
    // and the file gets the single byte E9.
    RegelLijst w = Lijst({"T=é"});
    SchrijfBestand(station.Pad("a.vms"), w);
    EXPECT_EQ(test::LeesHost(station.Host("a.vms")), "T=\xE9\r\n");
    RegelLijst l = Lijst({"T=Łódź é"});
    SchrijfBestand(station.Pad("a.vms"), l);
    EXPECT_EQ(test::LeesHost(station.Host("a.vms")), "\xEF\xBB\xBFT=\xC5\x81\xC3\xB3" "d\xC5\xBA \xC3\xA9\r\n");
    EXPECT_EQ(l.Codering(), Windows1252);  // the list itself is not changed
    // Windows-1252 bytes that would read as UTF-8 ("Ã©" is C3 A9) are written as UTF-8 with the mark,
    // so the text reads back as it was.
    RegelLijst schijn = Lijst({"T=Ã©"});
    SchrijfBestand(station.Pad("b.vms"), schijn);
    RegelLijst terug(4);
    LeesBestand(station.Pad("b.vms"), terug, false);
    EXPECT_EQ(Regels(terug), Regels(schijn));
    l.ZetCodering(Utf8MetBom);
    SchrijfBestand(station.Pad("a.vms"), l);
    EXPECT_EQ(test::LeesHost(station.Host("a.vms")), "\xEF\xBB\xBFT=\xC5\x81\xC3\xB3" "d\xC5\xBA \xC3\xA9\r\n");
    RegelLijst kopie(64);
    // The encoding belongs to the list and is copied along with its slots, so a copy of a list
    // read as UTF-8 is also written as UTF-8.
    KopieerLijst(l, kopie);
    EXPECT_EQ(kopie.Codering(), Utf8MetBom);
}

// A list read from a file and written again for a gallery (vm_tn.txt): a UTF-8 file stays UTF-8,
// otherwise the gallery's encoding, and UTF-8 rather than losing a character.
TEST(SchrijfCoderingTest, NothingIsLostAndUtf8StaysUtf8) {
    // The list's own UTF-8 comes first, then the gallery's encoding if it can hold every line. For
    // "[łódź.jpg]" both are Windows-1252, which has no ł, so the answer is UTF-8 without a mark.
    // That differs from SchrijfBestand on a list that was never read, which falls back to UTF-8
    // with a mark.
    struct Geval {
        const char* naam;
        Bestandscodering gelezen, galerij;
        std::string regel;
        Bestandscodering verwacht;
    } gevallen[] = {
        {"Windows-1252", Windows1252, Windows1252, "[img_é.jpg]", Windows1252},
        {"UTF-8-galerij", Windows1252, Utf8ZonderBom, "[img_é.jpg]", Utf8ZonderBom},
        {"teken buiten Windows-1252", Windows1252, Windows1252, "[łódź.jpg]", Utf8ZonderBom},
        {"UTF-8 blijft", Utf8MetBom, Windows1252, "[img.jpg]", Utf8MetBom},
    };
    for (const auto& g : gevallen) {
        RegelLijst l = Lijst({g.regel});
        l.ZetCodering(g.gelezen);
        EXPECT_EQ(SchrijfCodering(g.galerij, l), g.verwacht) << g.naam;
    }
}

// Dutch text in Windows-1252 puts an ASCII character after nearly every accented letter, and a
// UTF-8 lead byte needs a continuation byte (0x80..0xBF) there, so such text is never valid UTF-8
// and is read as Windows-1252.
TEST_F(BestandTest, Windows1252DutchTextIsNeverTakenForUtf8) {
    const std::string zinnen =
        "Caf\xE9 \xE9\xE9n co\xF6peratie ge\xEFnteresseerd financi\xEBle idee\xEBn na\xEF" "ef re\xFCnie "
        "Cura\xE7" "ao \xE0 la No\xEBl \x80 5 \x91quote\x92 \x93" "aanhaling\x94 \x85 \x96 \xAB \xBB "
        "\xC9\xE9n Ni\xEBt \xE8 \xEA \xF4 \xFB \xE2 \xEE \xE1 \xED \xF3 \xFA \xF1 \xDF \xC7" "a \xA9 \xB0" "C \xBD \xB2";
    std::string tekst = "[A]\nT=" + zinnen + "\n";
    // Every byte above 127 also on its own between ASCII letters.
    for (int c = 0x80; c <= 0xFF; ++c) tekst += "k" + std::to_string(c) + "=a" + std::string(1, static_cast<char>(c)) + "b\n";
    test::SchrijfHost(station.Host("a.vms"), tekst);
    RegelLijst l(256);
    LeesBestand(station.Pad("a.vms"), l, false);
    EXPECT_EQ(l.Codering(), Windows1252);
    EXPECT_EQ(LeesIni(l, "A", "T", "-"), platform::Cp1252NaarUtf8(zinnen));
    EXPECT_EQ(LeesIni(l, "A", "k233", "-"), "aéb");
    EXPECT_EQ(LeesIni(l, "A", "k128", "-"), "a€b");
}

TEST(TekensetTest, TemplatesFollowTheirDeclarationAndOtherwiseTheirBytes) {
    // Two answers are compared for each text: what it declares and how its bytes are really read.
    // Valid UTF-8 beyond ASCII wins over a windows-1252 label, and iso-8859-1 counts as
    // Windows-1252. A label for another set, such as iso-8859-2, cannot be converted, so those
    // bytes pass through unchanged. A charset after the head is not a declaration.
    struct Geval {
        const char* naam;
        std::string inhoud;
        Tekenset verklaard;
        Codering codering;
    } gevallen[] = {
        {"geen", "<html><head><title>Caf\xC3\xA9</title></head>", Tekenset::Geen, Codering::Utf8},
        {"meta charset utf-8", "<head><meta charset=\"UTF-8\"><title>Caf\xC3\xA9</title>", Tekenset::Utf8, Codering::Utf8},
        {"http-equiv utf-8", "<head><META http-equiv=Content-Type content='text/html; charset=utf-8'>\xC3\xA9",
         Tekenset::Utf8, Codering::Utf8},
        {"utf-8 verklaard, alleen ASCII", "<head><meta charset=utf8>", Tekenset::Utf8, Codering::Utf8},
        {"windows-1252 verklaard, UTF-8 geschreven", "<head><meta charset=\"windows-1252\">Caf\xC3\xA9",
         Tekenset::Windows1252, Codering::Utf8},
        {"iso-8859-1", "<head><meta charset=iso-8859-1>\xE9", Tekenset::Windows1252, Codering::Windows1252},
        {"stylesheet @charset", "@charset \"utf-8\";\nbody { font-family: \"Caf\xC3\xA9\" }", Tekenset::Utf8,
         Codering::Utf8},
        {"een andere tekenset blijft bytes", "<head><meta charset=iso-8859-2>\xB3\xF3" "d\xBC", Tekenset::Anders,
         Codering::Bytes},
        {"alleen na de body telt niet", "<head></head><body>charset=utf-8 \xC3\xA9</body>", Tekenset::Geen, Codering::Utf8},
        {"Windows-1252 zelf", "<head><title>Caf\xE9</title>", Tekenset::Geen, Codering::Windows1252},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(VerklaardeTekenset(g.inhoud), g.verklaard) << g.naam;
        const Bestandscodering c = HerkenCodering(g.inhoud, Leesregel::Sjabloon);
        EXPECT_EQ(c.codering, g.codering) << g.naam;
        EXPECT_EQ(c.verklaard, g.verklaard) << g.naam;
        const std::string tekst = NaarTekst(g.inhoud, c);
        // Bytes is the one outcome where the text need not be UTF-8. In the others the conversion
        // must give valid UTF-8, and a "Caf" in the source must have become "Café" whether it was
        // written as E9 or as C3 A9.
        if (g.codering == Codering::Bytes) {
            EXPECT_EQ(tekst, g.inhoud) << g.naam;
        } else {
            EXPECT_TRUE(platform::IsUtf8(tekst)) << g.naam;
            if (g.inhoud.find("Caf") != std::string::npos) {
                EXPECT_NE(tekst.find("Café"), std::string::npos) << g.naam;
            }
        }
        // Under the text rule a declaration means nothing.
        EXPECT_NE(HerkenCodering(g.inhoud, Leesregel::Tekst).codering, Codering::Bytes) << g.naam;
    }
}

// A UTF-8 page declares it: its labels rewritten inside meta tags, or a meta tag added after <head>.
TEST(TekensetTest, AUtf8PageOrStyleSheetDeclaresItself) {
    // An existing label is replaced in place and the rest of its tag, including its case and
    // quotes, stays as it was. Without one, the new tag gets a line of its own directly after the
    // head line, attributes or not. The tag name must match as a whole, so <header> is no place to
    // add it, and a charset in a title is ordinary text.
    struct Geval {
        const char* naam;
        std::string voor, na;
    } paginas[] = {
        {"meta charset", "<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n",
         "<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"},
        {"http-equiv", "<head>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=ISO-8859-1\">\r\n",
         "<head>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\n"},
        {"geen verklaring", "<html>\r\n<HEAD>\r\n<title>x</title>\r\n",
         "<html>\r\n<HEAD>\r\n<meta charset=\"utf-8\">\r\n<title>x</title>\r\n"},
        {"head met attribuut", "<head lang=nl>\r\n</head>\r\n", "<head lang=nl>\r\n<meta charset=\"utf-8\">\r\n</head>\r\n"},
        {"header is geen head", "<body>\r\n<header>\r\n", "<body>\r\n<header>\r\n"},
        {"charset= in de titel blijft", "<head>\r\n<title>charset=big5</title>\r\n",
         "<head>\r\n<meta charset=\"utf-8\">\r\n<title>charset=big5</title>\r\n"},
    };
    for (const auto& g : paginas) EXPECT_EQ(VerklaarUtf8Pagina(g.voor), g.na) << g.naam;
    EXPECT_EQ(VerklaarUtf8Opmaak("@charset \"windows-1252\";\r\nbody {}\r\n"), "@charset \"utf-8\";\r\nbody {}\r\n");
    // In a style sheet the declaration has to be the very first thing to count, so it is put
    // before the existing text.
    EXPECT_EQ(VerklaarUtf8Opmaak("body {}\r\n"), "@charset \"utf-8\";\r\nbody {}\r\n");
}

TEST_F(BestandTest, ReadingStopsWhenTheListIsFull) {
    std::string inhoud;
    for (int i = 1; i <= 100; ++i) inhoud += (i == 1 ? "[Foto]" : "k" + std::to_string(i) + "=" + std::to_string(i)) + "\r\n";
    test::SchrijfHost(station.Host("lang.ini"), inhoud);
    RegelLijst l(64);
    LeesBestand(station.Pad("lang.ini"), l, false);
    EXPECT_EQ(l[0], "64");
    EXPECT_EQ(l[64], "k64=64");
    EXPECT_EQ(LeesIni(l, "Foto", "k64", "-"), "64");
    EXPECT_EQ(LeesIni(l, "Foto", "k65", "-"), "-");
}

TEST_F(BestandTest, SlotsBeyondTheNewCountKeepTheirText) {
    test::SchrijfHost(station.Host("a.txt"), "een\r\ntwee\r\n");
    RegelLijst l(8);
    // Reading fills slots 1 up to the new count and does not clear what lies behind them. Code
    // that goes through a list must therefore follow the count, not look for the first empty slot.
    l[5] = "oud";
    LeesBestand(station.Pad("a.txt"), l, false);
    EXPECT_EQ(l[0], "2");
    EXPECT_EQ(l[5], "oud");
}

TEST_F(BestandTest, NamesAreFoundWithoutRegardToCase) {
    test::SchrijfHost(station.Host("Album/Zomer.VMS"), "x=1\r\n");
    test::SchrijfHost(station.Host("caf\xC3\xA9/\xC3\xA9t\xC3\xA9.ini"), "y=2\r\n");  // café/été.ini on the host
    test::SchrijfHost(station.Host("Łódź/Dvořák.ini"), "z=3\r\n");
    // Each part of the path is matched without case, directories as well as the file name, and
    // also for letters beyond ASCII such as É and Ř.
    struct Geval { std::string pad, regel; } gevallen[] = {
        {station.Pad("album\\zomer.vms"), "x=1"},
        {station.Pad("ALBUM\\ZOMER.vms"), "x=1"},
        {station.Pad("CAFÉ\\ÉTÉ.INI"), "y=2"},
        {station.Pad("café\\été.ini"), "y=2"},
        {station.Pad("łódź\\DVOŘÁK.INI"), "z=3"},
    };
    for (const auto& g : gevallen) {
        RegelLijst l(4);
        LeesBestand(g.pad, l, false);
        ASSERT_EQ(l[0], "1") << g.pad;
        EXPECT_EQ(l[1], g.regel) << g.pad;
    }
}

TEST_F(BestandTest, FailedReadPutsTheErrorInSlotZero) {
    RegelLijst l(4);
    LeesBestand(station.Pad("bestaat-niet.txt"), l, false);
    EXPECT_EQ(l[0], "%Error 53 " + platform::FoutBeschrijving(53));
    EXPECT_EQ(l.Aantal(), 0);
    // The error text counts as zero lines, so a lookup after a failed read gives the default
    // without a separate check. A caller that must know whether the read failed looks at slot 0.
    EXPECT_EQ(LeesIni(l, "a", "b", "standaard"), "standaard");

    test::SchrijfHost(station.Host("a.txt"), "regel\r\n");
    // This file does exist, so the failure comes from the read itself: the hook reports the device
    // error, which appears in slot 0 as number 57.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string&) -> std::optional<long> {
        if (op == platform::Operatie::Lees) return platform::FoutApparaatIO;
        return std::nullopt;
    });
    RegelLijst m(4);
    LeesBestand(station.Pad("a.txt"), m, false);
    EXPECT_EQ(m[0], "%Error 57 " + platform::FoutBeschrijving(57));
    EXPECT_TRUE(m[0].starts_with("%Error 57 ")) << "the description must follow the number";
}

TEST_F(BestandTest, WritingGivesEveryCountedLineWithCrLf) {
    RegelLijst l = Lijst({"[Algemeen]", "Titel=Zomer", "Café=ë"}, 8);
    // Slot 4 lies beyond the count of 3, so its text must not appear in the file.
    l[4] = "niet geteld";
    SchrijfBestand(station.Pad("uit.ini"), l);
    EXPECT_EQ(l[0], "3");
    EXPECT_EQ(test::LeesHost(station.Host("uit.ini")), "[Algemeen]\r\nTitel=Zomer\r\nCaf\xE9=\xEB\r\n");

    l[0] = "100";  // larger than the capacity: the 8 slots are written
    for (int i = 4; i <= 8; ++i) l[i] = "r" + std::to_string(i);
    SchrijfBestand(station.Pad("uit.ini"), l);
    EXPECT_EQ(test::LeesHost(station.Host("uit.ini")),
              "[Algemeen]\r\nTitel=Zomer\r\nCaf\xE9=\xEB\r\nr4\r\nr5\r\nr6\r\nr7\r\nr8\r\n");

    // An empty list still replaces the file, leaving it with no bytes, and does not count as an
    // error.
    RegelLijst leeg(8);
    SchrijfBestand(station.Pad("uit.ini"), leeg);
    EXPECT_EQ(test::LeesHost(station.Host("uit.ini")), "");
    EXPECT_EQ(leeg[0], "0");
}

TEST_F(BestandTest, WrittenFileReadsBackTheSame) {
    for (const Bestandscodering codering : {Windows1252, Utf8MetBom, Utf8ZonderBom}) {
        // Windows-1252 holds what it can; UTF-8 also what it cannot.
        RegelLijst l = Lijst(codering == Windows1252
                                 ? std::vector<std::string>{"[Sectie]", "sleutel=waarde met = teken", "Één=twee"}
                                 : std::vector<std::string>{"[Sectie]", "Één=twee", "Łódź=→ 😀"});
        l.ZetCodering(codering);
        SchrijfBestand(station.Pad("Retour.ini"), l);
        RegelLijst terug(64);
        // The file was written as Retour.ini and is asked for as retour.INI, so the round trip
        // also passes through the lookup without case.
        LeesBestand(station.Pad("retour.INI"), terug, false);
        EXPECT_EQ(Regels(terug), Regels(l));
        EXPECT_EQ(terug.Codering(), codering);
    }
    // A first line that starts with U+FEFF: written after a mark of its own, whatever the list's
    // encoding, so that reading takes away only the mark.
    for (const Bestandscodering codering : {Windows1252, Utf8MetBom, Utf8ZonderBom}) {
        // The encoding is not compared here, as it is in the loop above, because the file gets a
        // mark even when the list was set to an encoding without one.
        RegelLijst l = Lijst({"\xEF\xBB\xBF[Sectie]", "a=b"});
        l.ZetCodering(codering);
        SchrijfBestand(station.Pad("feff.ini"), l);
        RegelLijst terug(64);
        LeesBestand(station.Pad("feff.ini"), terug, false);
        EXPECT_EQ(Regels(terug), Regels(l));
    }
}

TEST_F(BestandTest, FailedWriteKeepsThePreviousFileAndReportsInSlotZero) {
    test::SchrijfHost(station.Host("zomer.vms"), "oud\r\n");
    const std::string doel = station.Pad("ZOMER.vms");
    platform::ZetFoutHaak([](platform::Operatie op, const std::string&) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf) return platform::FoutSchijfVol;
        return std::nullopt;
    });
    RegelLijst l = Lijst({"nieuw", "tweede"});
    // The target is named in another case than the file on disk, so this also shows that the
    // failed write did not touch the file it would have replaced. Afterwards slot 0 holds the
    // error and the list counts as empty; the count must be set again before the same list is
    // written once more.
    SchrijfBestand(doel, l);
    EXPECT_EQ(l[0], "%Error 61 " + platform::FoutBeschrijving(61));
    EXPECT_EQ(l[1], "nieuw");  // the lines stay, the count is lost
    EXPECT_EQ(test::LeesHost(station.Host("zomer.vms")), "oud\r\n");

    platform::ZetFoutHaak({});
    RegelLijst m = Lijst({"x"});
    SchrijfBestand(station.Pad("geen-map\\a.txt"), m);
    EXPECT_TRUE(m[0].starts_with("%Error ")) << m[0];
}

// ---- LeesIni --------------------------------------------------------------------------------

const RegelLijst& IniVoorbeeld() {
    // Built at the first call and shared as a constant by the lookups below. Its lines include
    // near misses: a header without its closing bracket, a header with blanks inside the brackets,
    // and a second [Algemeen] that continues the first.
    static const RegelLijst l = Lijst({
        "voor=sectie",
        "[Algemeen]",
        "Titel=Zomer",
        "Leeg=",
        "Geen",
        "=waarde",
        "a=",
        "a=b",
        "Spatie = x",
        "Waarde=   met spaties",
        "Dubbel=eerste",
        "dubbel=tweede",
        "x",
        "[Algemeen",
        "NaHaak=nog algemeen",
        "[ Foto ]",
        "Foto=met blanken",
        "[Café]",
        "Naam=café",
        "[Algemeen]",
        "Titel=later",
        "Tweede=ja",
        "[leeg]",
        "k=echte sectie leeg",
    });
    return l;
}

TEST(LeesIniTest, PlainKeys) {
    // The section is the text between the brackets and the key the text before "=", both compared
    // with their blanks, while a value loses its leading blanks. For Tweede the search passes the
    // end of the first [Algemeen], skips two other sections and goes on in the second copy. The
    // default "-" tells a missing key from an empty value: Leeg gives an empty text and Geen gives
    // "-".
    struct Geval { const char* sectie; const char* sleutel; const char* verwacht; } gevallen[] = {
        {"Algemeen", "Titel", "Zomer"},
        {"algemeen", "TITEL", "Zomer"},
        {"Algemeen", "Leeg", ""},          // "=" last: empty, not the default
        {"Algemeen", "Geen", "-"},         // no "="
        {"Algemeen", "", "-"},             // "=waarde" is no entry
        {"Algemeen", "a", "b"},            // "a=" is too short to count
        {"Algemeen", "Spatie", "-"},       // the key is "Spatie "
        {"Algemeen", "Spatie ", "x"},
        {"Algemeen", "Waarde", "met spaties"},
        {"Algemeen", "Dubbel", "eerste"},  // the first match wins
        {"Algemeen", "NaHaak", "nog algemeen"},  // "[Algemeen" opens no section
        {"Algemeen", "Tweede", "ja"},      // found in the second copy of the section
        {"Foto", "Foto", "-"},             // the section is " FOTO "
        {" foto ", "foto", "met blanken"},
        {"CAFÉ", "naam", "café"},    // letters beyond ASCII compare without case
        {"leeg", "voor", "-"},             // lines before the first header are never found
        {"LEEG", "k", "echte sectie leeg"},
        {"Onbekend", "Titel", "-"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(LeesIni(IniVoorbeeld(), g.sectie, g.sleutel, "-"), g.verwacht) << g.sectie << "/" << g.sleutel;
}

TEST(LeesIniTest, EmptyListAndUncountedSlotsGiveTheDefault) {
    RegelLijst leeg(8);
    EXPECT_EQ(LeesIni(leeg, "Algemeen", "Titel", "std"), "std");
    RegelLijst l = Lijst({"[Algemeen]", "Titel=Zomer"}, 8);
    // Slot 3 is filled without raising the count, so the line exists but is not found until the
    // count covers it. With "1000" in slot 0 the count becomes the capacity of 8, and the same
    // lookup succeeds.
    l[3] = "Subtitel=niet geteld";
    EXPECT_EQ(LeesIni(l, "Algemeen", "Subtitel", "std"), "std");
    l[0] = "%Error 53 Bestand niet gevonden";
    EXPECT_EQ(LeesIni(l, "Algemeen", "Titel", "std"), "std");
    l[0] = "1000";  // beyond the capacity: the slots up to the capacity count
    EXPECT_EQ(LeesIni(l, "Algemeen", "Subtitel", "std"), "niet geteld");
}

class EnumeratieTest : public ::testing::Test {
protected:
    // The prefix Foto: has three usable lines in this section, in different case. One line with
    // the prefix has no "=", and another with it stands in the next section; neither may turn up
    // in an enumeration.
    RegelLijst lijst = Lijst({
        "[Fotobijschriften]", "Foto:a.jpg=Strand", "Foto:geen teken", "Ander=x", "FOTO:  b.jpg=Zee", "foto:c.jpg=",
        "[Anders]", "Foto:d.jpg=niet hier",
    });
};

TEST_F(EnumeratieTest, SuccessiveCallsGiveSuccessiveMatchesThenTheDefaultThenStartAgain) {
    IniOpsomming opsomming;
    // A key that ends in a star matches by prefix and gives the rest of the line, including its
    // "=", without leading blanks: "FOTO:  b.jpg=Zee" gives "b.jpg=Zee". After the last match the
    // default comes once and marks the end, and the next call begins again at the first. A
    // caller's loop therefore stops at the default, which should be a text that no match can give.
    const std::vector<std::string> verwacht = {"a.jpg=Strand", "b.jpg=Zee", "c.jpg=", "", "a.jpg=Strand"};
    for (const auto& v : verwacht) EXPECT_EQ(opsomming.Volgende(lijst, "Fotobijschriften", "Foto:*", ""), v);
}

TEST_F(EnumeratieTest, EachEnumerationCountsForItselfAndAnotherKeyStartsAgain) {
    RegelLijst ander = Lijst({"[Fotobijschriften]", "Foto:x.jpg=1", "Foto:y.jpg=2"});
    // The position is kept in the enumeration object and not in the list, so two of them run side
    // by side without disturbing each other. One object remembers one key at a time: asking for
    // another key drops the position, so taking turns between two keys on the same object would
    // give the first match each time.
    IniOpsomming een, twee;
    EXPECT_EQ(een.Volgende(lijst, "Fotobijschriften", "Foto:*", "-"), "a.jpg=Strand");
    EXPECT_EQ(twee.Volgende(ander, "Fotobijschriften", "Foto:*", "-"), "x.jpg=1");    // its own count
    EXPECT_EQ(een.Volgende(lijst, "Fotobijschriften", "Foto:*", "-"), "b.jpg=Zee");   // the first goes on
    EXPECT_EQ(een.Volgende(lijst, "Fotobijschriften", "Ander*", "-"), "=x");          // another key: from the first
    EXPECT_EQ(een.Volgende(lijst, "Fotobijschriften", "Foto:*", "-"), "a.jpg=Strand");  // and back again
    // A plain lookup of a prefix key is an enumeration of its own: always the first match.
    EXPECT_EQ(LeesIni(lijst, "Fotobijschriften", "Foto:*", "-"), "a.jpg=Strand");
    EXPECT_EQ(LeesIni(lijst, "Fotobijschriften", "Foto:*", "-"), "a.jpg=Strand");
    EXPECT_EQ(een.Volgende(lijst, "Fotobijschriften", "Titel", "-"), "-");  // a plain key is a plain lookup
}

TEST_F(EnumeratieTest, AOneCharacterStarIsAPlainKey) {
    // A star on its own has no prefix before it and is looked up as the literal key "*". With "a*"
    // the prefix is "a"; it matches the line "a*=b", and what remains after the prefix is "*=b".
    RegelLijst l = Lijst({"[S]", "*=ster", "a*=b"});
    EXPECT_EQ(LeesIni(l, "S", "*", "-"), "ster");
    EXPECT_EQ(LeesIni(l, "S", "a*", "-"), "*=b");  // prefix "a"
}

// ---- SchrijfIni ------------------------------------------------------------------------------

struct SchrijfGeval {
    // Both voor and na are the complete list, so a case also shows that the other lines keep their
    // order and text.
    const char* naam;
    std::vector<std::string> voor;
    const char *sectie, *sleutel, *waarde;
    std::vector<std::string> na;
};

TEST(SchrijfIniTest, ReplacesInsertsOrAppends) {
    // A matching key has its whole line replaced, which is why the key takes the case of the call.
    // A new key goes in after the last line of its section and moves the rest up: in "[A]",
    // "commentaar", "[B]" it lands in slot 3 and "[B]" goes to slot 4. A section with nothing but
    // a header, or with only a line as short as "ab", is treated as absent and is written again at
    // the end. "[B" is no header, so "x=1" after it still belongs to A.
    const SchrijfGeval gevallen[] = {
        {"lege lijst", {}, "Algemeen", "Titel", "Zomer", {"[Algemeen]", "Titel=Zomer"}},
        {"bestaande sleutel, sleutel zoals opgegeven",
         {"[Algemeen]", "titel=x", "Datum=juli"}, "ALGEMEEN", "Titel", "y", {"[Algemeen]", "Titel=y", "Datum=juli"}},
        {"nieuwe sleutel voor de volgende sectie",
         {"[Algemeen]", "Titel=x", "[Instellingen]", "Sjabloon=a"}, "Algemeen", "Datum", "juli",
         {"[Algemeen]", "Titel=x", "Datum=juli", "[Instellingen]", "Sjabloon=a"}},
        {"nieuwe sleutel in de laatste sectie", {"[Algemeen]", "Titel=x"}, "algemeen", "Datum", "juli",
         {"[Algemeen]", "Titel=x", "Datum=juli"}},
        {"nieuwe sectie achteraan", {"[Algemeen]", "Titel=x"}, "Foto001", "Foto", "a.jpg",
         {"[Algemeen]", "Titel=x", "[Foto001]", "Foto=a.jpg"}},
        {"sectie met alleen een kop wordt opnieuw geschreven", {"[Leeg]", "[Algemeen]", "Titel=x"}, "Leeg", "k", "v",
         {"[Leeg]", "[Algemeen]", "Titel=x", "[Leeg]", "k=v"}},
        {"korte regels tellen niet", {"[Leeg]", "ab", "[X]"}, "Leeg", "k", "v", {"[Leeg]", "ab", "[X]", "[Leeg]", "k=v"}},
        {"regel zonder = maakt het toch de sectie", {"[A]", "commentaar", "[B]"}, "A", "k", "v",
         {"[A]", "commentaar", "k=v", "[B]"}},
        {"halve kop wordt overgeslagen", {"[A]", "[B", "x=1"}, "A", "y", "2", {"[A]", "[B", "x=1", "y=2"}},
        {"letters buiten ASCII", {"[Café]", "Naam=a"}, "CAFÉ", "NAAM", "ë", {"[Café]", "NAAM=ë"}},
        {"blank in de sleutel telt", {"[A]", "k =1"}, "A", "k", "2", {"[A]", "k =1", "k=2"}},
    };
    for (const auto& g : gevallen) {
        RegelLijst l = Lijst(g.voor, 16);
        SchrijfIni(l, g.sectie, g.sleutel, g.waarde);
        EXPECT_EQ(Regels(l), g.na) << g.naam;
        EXPECT_EQ(l[0], std::to_string(g.na.size())) << g.naam;
    }
}

TEST(SchrijfIniTest, ReaderFindsWhatWasWritten) {
    RegelLijst l = Lijst({"[Leeg]", "[Algemeen]"}, 32);
    // Both sections have only a header, so each is added a second time at the end of the list. The
    // reader still finds the keys because it goes on past the first, empty copy.
    SchrijfIni(l, "Leeg", "k", "1");
    SchrijfIni(l, "Algemeen", "Titel", "  Zomer");
    EXPECT_EQ(LeesIni(l, "Leeg", "k", "-"), "1");
    EXPECT_EQ(LeesIni(l, "Algemeen", "Titel", "-"), "Zomer");  // leading blanks of a value are lost
}

TEST(SchrijfIniTest, AFullListRefusesOrGrowsButNeverWritesBeyondItsCapacity) {
    RegelLijst vol = Lijst({"[A]", "k=1", "[B]", "m=2"}, 4);
    const std::vector<std::string> voor = Regels(vol);
    // A new key in A needs one slot and the new section C needs two, for its header and its key.
    // Both must be refused before any line moves, which the comparison with voor checks.
    for (const char* sectie : {"A", "C"}) {
        try {
            SchrijfIni(vol, sectie, "nieuw", "x");
            ADD_FAILURE() << "no error for a full list";
        } catch (const platform::VbFout& e) {
            EXPECT_EQ(e.Nummer(), 26001);
            EXPECT_EQ(e.Beschrijving(), "Lijst vol.");
        }
        EXPECT_EQ(Regels(vol), voor);
        EXPECT_EQ(vol.Capaciteit(), 4);
    }
    SchrijfIni(vol, "B", "m", "3");  // replacing needs no room
    EXPECT_EQ(vol[4], "m=3");

    RegelLijst groei = Lijst({"[A]", "k=1", "[B]", "m=2"}, 4);
    groei.ZetGroeibaar(true);
    SchrijfIni(groei, "A", "n", "x");
    SchrijfIni(groei, "C", "o", "y");
    // Four lines plus one for n and two for [C] and o make seven. The capacity may grow in larger
    // steps, so the test asks for at least that many.
    EXPECT_GE(groei.Capaciteit(), 7);
    EXPECT_EQ(Regels(groei), (std::vector<std::string>{"[A]", "k=1", "n=x", "[B]", "m=2", "[C]", "o=y"}));
}

TEST(SchrijfIniTest, CountBeyondCapacityIsHarmless) {
    RegelLijst l = Lijst({"[A]", "k=1", "m=2"}, 3);
    // A count of 99 is taken as the capacity of 3, so m is found in slot 3 and replaced, and the
    // corrected count is written back to slot 0. The new key n would need a fourth slot and is
    // refused, since this list was not set to grow.
    l[0] = "99";
    SchrijfIni(l, "A", "m", "3");
    EXPECT_EQ(l[0], "3");
    EXPECT_EQ(l[3], "m=3");
    EXPECT_THROW(SchrijfIni(l, "A", "n", "4"), platform::VbFout);
    EXPECT_EQ(l.Capaciteit(), 3);
}

// ---- KopieerLijst ---------------------------------------------------------------------------

TEST(KopieerLijstTest, CopiesEverySlotIncludingCountAndUncountedSlots) {
    RegelLijst bron = Lijst({"een", "twee"}, 4);
    bron[4] = "niet geteld";
    RegelLijst doel(4);
    doel[3] = "oud";
    KopieerLijst(bron, doel);
    // Copying goes by the capacity and not by the count: slot 4 arrives although only two lines
    // count, and the old text in slot 3 of the target gives way to the source's empty slot.
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(doel[i], bron[i]) << i;

    bron[0] = "%Error 61 Schijf vol";
    // A target that is too small takes over the capacity of the source, even though it was not set
    // to grow; that setting matters when SchrijfIni needs room. An error text in slot 0 is copied
    // like any other, so the copy also counts as failed.
    RegelLijst klein(2);
    KopieerLijst(bron, klein);
    EXPECT_EQ(klein.Capaciteit(), 4);
    EXPECT_EQ(klein[0], "%Error 61 Schijf vol");
    EXPECT_EQ(klein[4], "niet geteld");
}

}  // namespace
}  // namespace velmora::common
