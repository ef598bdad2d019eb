// Tests of the gallery script format: the text written, the reader's defaults and rules, round trips.
#include "script/Script.h"

#include <gtest/gtest.h>

#include "TestHulp.h"
#include "platform/Fout.h"
#include "platform/Regio.h"
#include "platform/Tekst.h"
#include "velmora/versie.h"

namespace velmora::script {

// Readable failure output for the records.
void PrintTo(const ScriptFoto& f, std::ostream* os) { *os << "{" << f.Naam << " | " << f.Bijschrift << "}"; }
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of GalerijScript and outside the unnamed one below. The eight values from Presentatie to
// LetterStijlBijschriften are printed without separators: the gallery of Voorbeeld shows them as
// 12116543. Codering is not part of the text.
void PrintTo(const GalerijScript& s, std::ostream* os) {
    *os << "{" << s.InvoerDir << " | " << s.UitvoerDir << " | " << s.Titel << " | " << s.Subtitel << " | " << s.Datum
        << " | " << ::testing::PrintToString(s.Beschrijving) << " | thumbs " << s.Thumbnails << " | fotos "
        << ::testing::PrintToString(s.Fotos) << " | " << s.Sjabloon << " | " << s.AantalFotosPerPagina << " | "
        << s.Presentatie << s.PositieFotos << s.PositieBijschriften << s.FotosZonderBijschrift << s.LetterTypeTitels
        << s.LetterTypeBijschriften << s.LetterGrootteBijschriften << s.LetterStijlBijschriften << " | "
        << s.KleurTekstOpAchtergrond << " " << s.KleurAchtergrond << " " << s.KleurTekstInKader << " " << s.KleurKader
        << " | oud " << s.OudFormaat << " | bijschriften " << s.BijschriftenInScript << "}";
}

namespace {

using common::RegelLijst;

// Gives hand-written lines the capacity that a script loaded from disk also gets, so the reader
// meets both under the same limit.
RegelLijst Tekst(const std::vector<std::string>& regels) { return test::AlsRegelLijst(regels, ScriptCapaciteit); }

std::vector<std::string> Regels(const RegelLijst& l) { return test::RegelsVan(l); }

// Built from the version constants, so the expected text follows them when the version changes.
const std::string Versie = std::to_string(VersieMajor) + "." + std::to_string(VersieMinor);

// Clock and error hook are set through free functions and outlive the fixture object. What a test
// sets there would leak into the next test if TearDown did not undo it.
class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // MaakScriptTekst writes the current date in Dutch under Aanmaakdatum. Without a fixed
        // clock the expected text would change from day to day; 18 December 2026 is a Friday,
        // hence "vrijdag 18 december 2026".
        platform::ZetKlok(platform::DatumTijd{2026, 12, 18, 15, 58, 1});
    }
    void TearDown() override {
        platform::ZetKlok(std::nullopt);
        // TearDown also runs when a failed assertion or an exception has ended a test early, so
        // the hook is gone even if the test did not reach its own reset.
        platform::ZetFoutHaak({});
    }

    // Many settings differ from the reader's defaults, so that a key lost on the way shows up in a
    // round trip: LetterGrootteBijschriften is 4 here, while a missing key would give 2.
    static GalerijScript Voorbeeld() {
        GalerijScript s;
        s.InvoerDir = "D:\\Fotos\\Zomer";
        s.UitvoerDir = "D:\\Web\\Zomer";
        s.Titel = "Zomer in Zeeland";
        s.Subtitel = "Cafés en strand";
        s.Datum = "juli 2010";
        s.Beschrijving = "Regel 1\r\nRegel 2\r\nRegel 3";
        s.Thumbnails = true;
        // The capitals show that names are written in lower case, also outside ASCII (É becomes
        // é). The second caption shows that a value may itself contain "=", the third that an
        // empty caption still gets its key.
        s.Fotos = {{"IMG_001.JPG", "Strand"}, {"ÉTÉ.jpg", "Zee = blauw"}, {"cc.jpg", ""}};
        s.Sjabloon = "Klassiek";
        s.AantalFotosPerPagina = "3";
        s.Presentatie = 1;
        s.PositieFotos = 2;
        s.PositieBijschriften = 1;
        s.FotosZonderBijschrift = 1;
        s.LetterTypeTitels = 6;
        s.LetterTypeBijschriften = 5;
        s.LetterGrootteBijschriften = 4;
        s.LetterStijlBijschriften = 3;
        s.KleurTekstOpAchtergrond = 255;
        s.KleurAchtergrond = 0;
        s.KleurTekstInKader = 16777215;
        s.KleurKader = 13421772;
        return s;
    }
};

TEST_F(ScriptTest, WritesEveryKeyInTheOrderOfTheFormat) {
    // With their headers, [Velmora] takes 4 lines, [Algemeen] 9 and [Instellingen] 15, which makes
    // 28 fixed lines. A photo adds 3, so this gallery has 28 + 3 x 3 = 37 lines. The capacity and
    // failed-save tests below count on the same sum.
    const std::vector<std::string> verwacht = {
        "[Velmora]",
        "Aanmaakdatum=vrijdag 18 december 2026",
        "Versie=" + Versie,
        "Opmerking=Dit bestand niet handmatig aanpassen!",
        "[Algemeen]",
        "InvoerDir=D:\\Fotos\\Zomer",
        "UitvoerDir=D:\\Web\\Zomer",
        "Titel=Zomer in Zeeland",
        "Subtitel=Cafés en strand",
        "Datum=juli 2010",
        "Beschrijving=Regel 1<br>Regel 2<br>Regel 3",
        "Thumbnails=1",
        "AantalFotos=3",
        "[Foto001]", "Foto=img_001.jpg", "Bijschrift=Strand",
        "[Foto002]", "Foto=été.jpg", "Bijschrift=Zee = blauw",
        "[Foto003]", "Foto=cc.jpg", "Bijschrift=",
        "[Instellingen]",
        "Sjabloon=Klassiek",
        "AantalFotosPerPagina=3",
        "Presentatie=1",
        "PositieFotos=2",
        "PositieBijschriften=1",
        "FotosZonderBijschrift=1",
        "LetterTypeTitels=6",
        "LetterTypeBijschriften=5",
        "LetterGrootteBijschriften=4",
        "LetterStijlBijschriften=3",
        "KleurTekstOpAchtergrond=255",
        "KleurAchtergrond=0",
        "KleurTekstInKader=16777215",
        "KleurKader=13421772",
    };
    const RegelLijst l = MaakScriptTekst(Voorbeeld());
    EXPECT_EQ(l.Capaciteit(), ScriptCapaciteit);
    EXPECT_EQ(Regels(l), verwacht);
}

TEST_F(ScriptTest, LineBreaksInValuesNeverSplitALine) {
    GalerijScript s;
    // In the description a lone \r, a lone \n and a \r\n pair each become one <br>, so the two
    // pairs after "c" give two. A <br> that was typed is written as it stands.
    s.Beschrijving = "a\rb\nc\r\n\r\nd<br>e";
    s.Titel = "twee\r\nregels";
    s.Fotos = {{"a.jpg", "x\ry"}};
    const RegelLijst l = MaakScriptTekst(s);
    EXPECT_EQ(common::LeesIni(l, "Algemeen", "Beschrijving", ""), "a<br>b<br>c<br><br>d<br>e");
    // Titles and captions have no notation for a line break. Each break character becomes a blank,
    // so \r\n leaves two blanks and the single \r in the caption one.
    EXPECT_EQ(common::LeesIni(l, "Algemeen", "Titel", ""), "twee  regels");
    EXPECT_EQ(common::LeesIni(l, "Foto001", "Bijschrift", ""), "x y");
    // A raw break inside a value would start a new line in the file, and the rest of the value
    // could then be read as a key or a section header.
    for (const auto& r : Regels(l)) EXPECT_EQ(r.find_first_of("\r\n"), std::string::npos) << r;
}

TEST_F(ScriptTest, ReadingBackGivesTheSameGallery) {
    GalerijScript s = Voorbeeld();
    // The second argument is the fallback for missing folders. The script names both folders, so
    // "C:\" must not turn up in the result.
    GalerijScript terug = LeesScriptTekst(MaakScriptTekst(s), "C:\\");
    // The original differs from what comes back in two ways, and the expected record is adjusted
    // for both: the writer puts names in lower case, and the reader derives BijschriftenInScript
    // from the captions it finds.
    for (auto& f : s.Fotos) f.Naam = platform::KleineLetters(f.Naam);
    s.BijschriftenInScript = true;
    EXPECT_EQ(terug, s);
}

TEST_F(ScriptTest, AFullGalleryFitsAndALargerOneIsRefused) {
    GalerijScript s = Voorbeeld();
    s.Fotos.clear();
    for (int i = 1; i <= 300; ++i) s.Fotos.push_back({"foto" + std::to_string(i) + ".jpg", "b" + std::to_string(i)});
    const RegelLijst l = MaakScriptTekst(s);
    // 28 fixed lines + 3 x 300 photos = 928.
    EXPECT_EQ(l.Aantal(), 928);
    EXPECT_EQ(common::LeesIni(l, "Foto300", "Foto", ""), "foto300.jpg");
    const GalerijScript terug = LeesScriptTekst(l, "C:\\");
    ASSERT_EQ(terug.Fotos.size(), 300u);
    EXPECT_EQ(terug.Fotos[299], (ScriptFoto{"foto300.jpg", "b300"}));

    // 400 photos would take 28 + 3 x 400 = 1228 lines, more than the list can hold. The writer has
    // to throw then; a script without its last sections would look complete to whoever loads it.
    for (int i = 301; i <= 400; ++i) s.Fotos.push_back({"foto" + std::to_string(i) + ".jpg", ""});
    try {
        MaakScriptTekst(s);
        ADD_FAILURE() << "a gallery beyond the script's capacity was written";
    } catch (const platform::VbFout& e) {
        EXPECT_EQ(e.Nummer(), 26001);
    }
}

TEST_F(ScriptTest, AnEmptyScriptGivesTheDefaults) {
    // "D:\" serves as the default for both InvoerDir and UitvoerDir, which is why it appears twice
    // in the table.
    const GalerijScript s = LeesScriptTekst(RegelLijst(ScriptCapaciteit), "D:\\");
    // Turns switches, indexes and colours into text, so one table and one comparison can cover
    // fields of different types.
    const auto n = [](long waarde) { return std::to_string(waarde); };
    const struct {
        const char* veld;
        std::string gelezen, verwacht;
    } gevallen[] = {
        {"InvoerDir", s.InvoerDir, "D:\\"}, {"UitvoerDir", s.UitvoerDir, "D:\\"},
        {"Titel", s.Titel, ""}, {"Subtitel", s.Subtitel, ""}, {"Datum", s.Datum, ""}, {"Beschrijving", s.Beschrijving, ""},
        {"Thumbnails", n(s.Thumbnails), "0"}, {"Fotos", n(static_cast<long>(s.Fotos.size())), "0"},
        {"Sjabloon", s.Sjabloon, ""}, {"AantalFotosPerPagina", s.AantalFotosPerPagina, "1"},
        {"Presentatie", n(s.Presentatie), "0"}, {"PositieFotos", n(s.PositieFotos), "0"},
        {"PositieBijschriften", n(s.PositieBijschriften), "0"}, {"FotosZonderBijschrift", n(s.FotosZonderBijschrift), "0"},
        {"LetterTypeTitels", n(s.LetterTypeTitels), "0"}, {"LetterTypeBijschriften", n(s.LetterTypeBijschriften), "0"},
        {"LetterGrootteBijschriften", n(s.LetterGrootteBijschriften), "2"},
        {"LetterStijlBijschriften", n(s.LetterStijlBijschriften), "0"},
        {"KleurTekstOpAchtergrond", n(s.KleurTekstOpAchtergrond), "0"}, {"KleurAchtergrond", n(s.KleurAchtergrond), "16777215"},
        {"KleurTekstInKader", n(s.KleurTekstInKader), "16777215"}, {"KleurKader", n(s.KleurKader), "13421772"},
        {"OudFormaat", n(s.OudFormaat), "1"},  // no "Versie"
        {"BijschriftenInScript", n(s.BijschriftenInScript), "0"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(g.gelezen, g.verwacht) << g.veld;

    // A filled Versie is enough to make the script a current one. The two folders show the
    // difference between an empty value, which is kept, and a missing key, which gets the default.
    const GalerijScript leeg = LeesScriptTekst(Tekst({"[Velmora]", "Versie=4.1", "[Algemeen]", "InvoerDir=",
                                                      "UitvoerDir=E:\\uit"}), "D:\\");
    EXPECT_FALSE(leeg.OudFormaat);
    EXPECT_EQ(leeg.InvoerDir, "");  // present but empty: not the default
    EXPECT_EQ(leeg.UitvoerDir, "E:\\uit");
}

// Where the run's defaults differ from the reader's, each side keeps its own.
TEST_F(ScriptTest, TheRunHasDefaultsOfItsOwn) {
    const RegelLijst leeg(ScriptCapaciteit);
    // The same empty list goes through both readers: LeesScriptTekst fills a whole record,
    // LeesRunWaarde answers for one key and as text. Text in the frame is white for the first and
    // black for the second, so giving both the same defaults breaks this test.
    const GalerijScript gelezen = LeesScriptTekst(leeg, "D:\\");
    EXPECT_EQ(gelezen.Sjabloon, "");
    EXPECT_EQ(LeesRunWaarde(leeg, sleutel::Sjabloon), "Klassiek");
    EXPECT_EQ(gelezen.KleurTekstInKader, 16777215);
    EXPECT_EQ(LeesRunWaarde(leeg, sleutel::KleurTekstInKader), "0");
    EXPECT_EQ(LeesRunWaarde(Tekst({"[Instellingen]", "Sjabloon=Modern"}), sleutel::Sjabloon), "Modern");
}

// The log and the backup replace only the script's own extension, in any case; the path is
// lower case as the generated file names are.
TEST(ScriptPadTest, LogAndBackupBesideTheScript) {
    // The extension counts only at the very end of the path: the folder a.vms keeps its name, and
    // zomer.vms.txt gets .log added behind it. A script called zomer.log has zomer.log.log as its
    // log, so the log does not land on the script itself.
    const struct {
        std::string script, log, backup;
    } gevallen[] = {
        {"C:\\Album\\Zomer.vms", "c:\\album\\zomer.log", "c:\\album\\zomer.bak"},
        {"C:\\Fotos\\Zomer.VMS", "c:\\fotos\\zomer.log", "c:\\fotos\\zomer.bak"},
        {"C:\\Fotos\\Zomer.Vms", "c:\\fotos\\zomer.log", "c:\\fotos\\zomer.bak"},
        {"C:\\a.vms\\x.vms", "c:\\a.vms\\x.log", "c:\\a.vms\\x.bak"},
        {"C:\\a.vms\\album.txt", "c:\\a.vms\\album.txt.log", "c:\\a.vms\\album.txt"},
        {"C:\\zomer.vms.txt", "c:\\zomer.vms.txt.log", "c:\\zomer.vms.txt"},
        {"C:\\zomer", "c:\\zomer.log", "c:\\zomer"},
        {"C:\\zomer.log", "c:\\zomer.log.log", "c:\\zomer.log"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(LogPad(g.script), g.log) << g.script;
        EXPECT_EQ(BackupPad(g.script), g.backup) << g.script;
    }
}

TEST_F(ScriptTest, ThePhotoCountDecidesHowManySectionsAreRead) {
    // Takes the count as text, so that values that are no whole number can be tried too.
    auto met = [](const std::string& aantal, std::vector<std::string> secties) {
        std::vector<std::string> r = {"[Velmora]", "Versie=4.1", "[Algemeen]", "AantalFotos=" + aantal};
        for (auto& s : secties) r.push_back(s);
        return Tekst(r);
    };
    const std::vector<std::string> drie = {"[Foto001]", "Foto=a1.jpg", "[Foto002]", "Foto=b1.jpg", "Bijschrift=B",
                                           "[Foto003]", "Foto=c1.jpg"};
    // The count is an upper limit: 10 with three sections present gives three photos. Halves round
    // to the even neighbour, so "1.5" and "2.5" both give 2. A negative count and a text that is
    // no number give no photos.
    struct G { const char* aantal; std::vector<std::string> namen; } gevallen[] = {
        {"2", {"a1.jpg", "b1.jpg"}}, {"3", {"a1.jpg", "b1.jpg", "c1.jpg"}}, {"10", {"a1.jpg", "b1.jpg", "c1.jpg"}},
        {"0", {}}, {"-4", {}}, {"abc", {}}, {"1.5", {"a1.jpg", "b1.jpg"}}, {"2.5", {"a1.jpg", "b1.jpg"}},
    };
    for (const auto& g : gevallen) {
        std::vector<std::string> namen;
        for (const auto& f : LeesScriptTekst(met(g.aantal, drie), "C:\\").Fotos) namen.push_back(f.Naam);
        EXPECT_EQ(namen, g.namen) << g.aantal;
    }

    // Only "Foto" + at least three digits names a section; a huge count reads what exists.
    const std::vector<std::string> raar = {"[foto001]", "Foto=klein.jpg", "[Foto2]", "Foto=twee.jpg", "[Foto0003]",
                                           "Foto=nul.jpg", "[Foto1000]", "Foto=duizend.jpg", "[Foto004]", "Foto=vier.jpg"};
    // The result follows the section numbers, not the order in the file: [Foto1000] stands before
    // [Foto004] but comes after it here. [Foto0003] is passed over because number 3 is spelt
    // Foto003. Gaps in the numbering do not end the reading.
    std::vector<std::string> namen;
    for (const auto& f : LeesScriptTekst(met("2000000000", raar), "C:\\").Fotos) namen.push_back(f.Naam);
    EXPECT_EQ(namen, (std::vector<std::string>{"klein.jpg", "vier.jpg", "duizend.jpg"}));
}

TEST_F(ScriptTest, PhotoEntriesOfTheCurrentFormat) {
    // A photo needs the extension .jpg and at least two characters before it. Characters are
    // counted, not bytes: é takes two bytes in UTF-8, yet "é.jpg" is refused like "a.jpg". Names
    // with a slash, a backslash or a drive colon are refused, so an entry cannot lead out of the
    // photo folder.
    struct G { const char* naam; bool foto; } gevallen[] = {
        {"img_001.jpg", true}, {"ab.jpg", true}, {"a.jpg", false}, {"x.JPG", false}, {"zee.jpeg", false},
        {"zee.gif", false}, {"", false}, {"café.jpg", true}, {"é.jpg", false}, {"łó.jpg", true}, {"met spatie.jpg", true},
        {"..\\boot.jpg", false}, {"sub/boot.jpg", false}, {"C:boot.jpg", false}, {"D:\\x\\boot.jpg", false},
    };
    for (const auto& g : gevallen) {
        const GalerijScript s = LeesScriptTekst(
            Tekst({"[Velmora]", "Versie=4.1", "[Algemeen]", "AantalFotos=1", "[Foto001]", std::string("Foto=") + g.naam,
                   "Bijschrift=b"}), "C:\\");
        EXPECT_EQ(s.Fotos.size(), g.foto ? 1u : 0u) << g.naam;
        EXPECT_TRUE(s.BijschriftenInScript) << g.naam;  // the caption counts also when the entry is no photo
    }
    // The flag stands for caption text, not for the key: an empty Bijschrift leaves it off even
    // though the photo itself is accepted.
    const GalerijScript zonder = LeesScriptTekst(
        Tekst({"[Velmora]", "Versie=4.1", "[Algemeen]", "AantalFotos=1", "[Foto001]", "Foto=a1.jpg", "Bijschrift="}), "C:\\");
    EXPECT_FALSE(zonder.BijschriftenInScript);
}

TEST_F(ScriptTest, OldFormatPhotosComeFromFotobijschriften) {
    // Without Versie the photos come from the keys in [Fotobijschriften], and AantalFotos and
    // [Foto001] are ignored. The name follows "Foto:", whose case does not matter, with leading
    // blanks removed; the caption is everything after the first "=".
    const RegelLijst oud = Tekst({
        "[Velmora]", "Opmerking=x", "[Algemeen]", "AantalFotos=1", "[Foto001]", "Foto=nieuw.jpg",
        "[Fotobijschriften]",
        "Foto:zee.jpg=Strand",
        "Foto:zee.gif=x",
        "Foto:ZON.JPG=Zon = warm",
        "foto:  duin.jpg=",
        "Foto:.jpg=kort",
        "Foto:x.jpgx=y",
        "Foto:..\\boot.jpg=weg",
        "Foto:a/b.jpg=weg",
        "Foto:laatste.jpg=Einde",
    });
    const GalerijScript s = LeesScriptTekst(oud, "C:\\");
    EXPECT_TRUE(s.OudFormaat);
    EXPECT_TRUE(s.BijschriftenInScript);
    // Names keep their case here, and the order is that of the file. The refused entries in
    // between (another extension, nothing before .jpg, a path) are skipped without ending the
    // list, so laatste.jpg is still reached.
    EXPECT_EQ(s.Fotos, (std::vector<ScriptFoto>{{"zee.jpg", "Strand"}, {"ZON.JPG", "Zon = warm"}, {"duin.jpg", ""},
                                                {"laatste.jpg", "Einde"}}));
    // Reading it again gives the same photos: the reader's enumeration is its own.
    EXPECT_EQ(LeesScriptTekst(oud, "C:\\").Fotos, s.Fotos);

    // An empty "Versie" also means the old format; a current script ignores [Fotobijschriften].
    const GalerijScript leegVersie = LeesScriptTekst(Tekst({"[Velmora]", "Versie=", "[Fotobijschriften]", "Foto:a1.jpg=b"}), "C:\\");
    EXPECT_EQ(leegVersie.Fotos, (std::vector<ScriptFoto>{{"a1.jpg", "b"}}));
    // The same section under a filled Versie yields neither a photo nor a caption.
    const GalerijScript nieuw = LeesScriptTekst(Tekst({"[Velmora]", "Versie=4.1", "[Fotobijschriften]", "Foto:a1.jpg=b"}), "C:\\");
    EXPECT_TRUE(nieuw.Fotos.empty());
    EXPECT_FALSE(nieuw.BijschriftenInScript);
}

TEST_F(ScriptTest, OldFormatListEndsAtAShortAnswer) {
    // "Foto:b" is too short to hold a file name and ends the list, unlike "Foto:.jpg" in the test
    // above, which is merely skipped. So d1.jpg is not read, and the captions "c" and "weg" do not
    // set the flag.
    const GalerijScript s = LeesScriptTekst(
        Tekst({"[Fotobijschriften]", "Foto:a1.jpg=", "Foto:b=c", "Foto:d1.jpg=weg"}), "C:\\");
    EXPECT_EQ(s.Fotos, (std::vector<ScriptFoto>{{"a1.jpg", ""}}));
    EXPECT_FALSE(s.BijschriftenInScript);
}

TEST_F(ScriptTest, TextsSwitchesAndIndexes) {
    // Section and key names match in any case, but in the description only the lower-case <br>
    // becomes a line break.
    const GalerijScript s = LeesScriptTekst(Tekst({
        "[Velmora]", "Versie=4.1",
        "[algemeen]", "titel=Zomer", "Beschrijving=een<br>twee<BR>drie<br>", "Thumbnails=2",
        "[Instellingen]", "Sjabloon=Modern", "AantalFotosPerPagina=abc", "Presentatie=7", "PositieFotos=2.5",
        "PositieBijschriften=1.5", "FotosZonderBijschrift=x", "LetterTypeTitels=-1",
        "LetterGrootteBijschriften=", "LetterStijlBijschriften=3 vet",
    }), "C:\\");
    EXPECT_EQ(s.Titel, "Zomer");
    EXPECT_EQ(s.Beschrijving, "een\r\ntwee<BR>drie\r\n");
    EXPECT_TRUE(s.Thumbnails);
    EXPECT_EQ(s.Sjabloon, "Modern");
    EXPECT_EQ(s.AantalFotosPerPagina, "abc");
    EXPECT_EQ(s.Presentatie, 7);  // outside its list: kept, the desktop decides
    // Halves go to the even neighbour, as with the photo count: 2.5 gives 2 and 1.5 on the next
    // line also gives 2.
    EXPECT_EQ(s.PositieFotos, 2);
    EXPECT_EQ(s.PositieBijschriften, 2);
    EXPECT_EQ(s.FotosZonderBijschrift, 0);
    EXPECT_EQ(s.LetterTypeTitels, -1);
    EXPECT_EQ(s.LetterTypeBijschriften, 0);
    EXPECT_EQ(s.LetterGrootteBijschriften, 0);  // present but empty
    // An index takes the number at the start of the text and drops the rest. A switch is stricter:
    // "1x" below counts as off.
    EXPECT_EQ(s.LetterStijlBijschriften, 3);

    // A switch is on when the whole text is a number other than zero, so 2 and -1 switch it on,
    // while "0.0", words and an empty value do not.
    struct G { const char* waarde; bool aan; } thumbs[] = {
        {"1", true}, {"0", false}, {"2", true}, {"-1", true}, {"0.0", false}, {"ja", false}, {"", false}, {"1x", false},
    };
    for (const auto& g : thumbs)
        EXPECT_EQ(LeesScriptTekst(Tekst({"[Algemeen]", std::string("Thumbnails=") + g.waarde}), "C:\\").Thumbnails, g.aan)
            << g.waarde;
}

TEST_F(ScriptTest, ColoursAreDecimalNumbersOrHexTexts) {
    // Red sits in the lowest byte of the number, so #FF0000 gives 255. Without "#" a text is tried
    // as a decimal number first: "000080" is 80, and "FF0000" is read as hex only because it is no
    // decimal number. What cannot be read gives a fallback that depends on the key.
    struct G { const char* sleutel; const char* waarde; long verwacht; } gevallen[] = {
        {"KleurKader", "#FF0000", 255},
        {"KleurKader", "255", 255},
        {"KleurKader", "000080", 80},
        {"KleurKader", "FF0000", 255},
        {"KleurKader", "#ffffff", 16777215},
        {"KleurKader", "grijs", 13421772},
        {"KleurKader", "", 13421772},
        {"KleurAchtergrond", "onzin", 16777215},
        {"KleurAchtergrond", "#000000", 0},
        {"KleurTekstInKader", "onzin", 0},  // unreadable: black; missing: white
        {"KleurTekstOpAchtergrond", "onzin", 0},
        {"KleurTekstOpAchtergrond", "16711680", 16711680},
    };
    for (const auto& g : gevallen) {
        const GalerijScript s = LeesScriptTekst(Tekst({"[Instellingen]", std::string(g.sleutel) + "=" + g.waarde}), "C:\\");
        const std::string k = g.sleutel;
        // The last branch takes whatever key is left, so a row with a new colour key needs a
        // branch of its own here or it would be compared with KleurTekstOpAchtergrond.
        const long kleur = k == "KleurKader"          ? s.KleurKader
                           : k == "KleurAchtergrond"  ? s.KleurAchtergrond
                           : k == "KleurTekstInKader" ? s.KleurTekstInKader
                                                      : s.KleurTekstOpAchtergrond;
        EXPECT_EQ(kleur, g.verwacht) << g.sleutel << "=" << g.waarde;
    }
}

TEST_F(ScriptTest, OlderKeyKleurTekstIsTheFallbackForTheTextColour) {
    // Whether the newer key is present decides, not whether its value is usable: an empty
    // KleurTekstOpAchtergrond gives black and KleurTekst is not consulted. The older key accepts
    // the same notations, so #00FF00 gives 255 x 256 = 65280.
    struct G { std::vector<std::string> regels; long verwacht; } gevallen[] = {
        {{"[Instellingen]", "KleurTekst=16711680"}, 16711680},
        {{"[Instellingen]", "KleurTekst=#00FF00"}, 65280},
        {{"[Instellingen]", "KleurTekstOpAchtergrond=255", "KleurTekst=16711680"}, 255},
        {{"[Instellingen]", "KleurTekstOpAchtergrond=", "KleurTekst=16711680"}, 0},  // present, though empty
        {{"[Algemeen]", "KleurTekst=16711680"}, 0},  // only in the same section
        {{"[Instellingen]"}, 0},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(LeesScriptTekst(Tekst(g.regels), "C:\\").KleurTekstOpAchtergrond, g.verwacht) << g.regels.back();
}

// ---- files --------------------------------------------------------------------------------

class ScriptBestandTest : public ScriptTest {
protected:
    // GoogleTest makes a new fixture object for each test, so each test gets its own drive. Pad
    // gives the path as the program uses it, Host the path of the same file on the machine that
    // runs the tests.
    test::TijdelijkeStation station{'T'};
};

TEST_F(ScriptBestandTest, SavedScriptLoadsBackThroughAnyCaseOfItsName) {
    // Starts with old text to show that a successful save empties the message.
    std::string fout = "oud";
    ASSERT_TRUE(BewaarScript(station.Pad("Zomer.vms"), Voorbeeld(), fout)) << fout;
    EXPECT_EQ(fout, "");
    // Read outside the script reader, because that would hide the byte order mark and the line
    // ends that are checked here.
    const std::string inhoud = test::LeesHost(station.Host("Zomer.vms"));
    // A new gallery's script: UTF-8 with the mark.
    EXPECT_TRUE(inhoud.starts_with("\xEF\xBB\xBF[Velmora]\r\nAanmaakdatum=vrijdag 18 december 2026\r\n")) << inhoud;
    EXPECT_TRUE(inhoud.ends_with("KleurKader=13421772\r\n"));

    // A capacity of 4 could not hold the 37 lines. Loading has to give the list the script
    // capacity itself, whatever the caller started with.
    RegelLijst gelezen(4);
    // The file was saved as Zomer.vms, so this also has to work where the host's own file system
    // distinguishes case.
    ASSERT_TRUE(LaadScriptBestand(station.Pad("ZOMER.VMS"), gelezen, fout)) << fout;
    EXPECT_EQ(gelezen.Capaciteit(), ScriptCapaciteit);
    EXPECT_EQ(Regels(gelezen), Regels(MaakScriptTekst(Voorbeeld())));
    EXPECT_EQ(LeesScriptTekst(gelezen, "C:\\").Fotos[1].Naam, "été.jpg");
}

TEST_F(ScriptBestandTest, ReadingBackLosesLeadingAndTrailingBlanksAndTurnsTypedBrIntoALineBreak) {
    GalerijScript s;
    s.Titel = "  Zomer  ";
    s.Beschrijving = "een <br>twee";
    s.Fotos = {{"ab.jpg", "  strand  "}};
    std::string fout;
    // The route through a file matters here: the blanks around title and caption are gone after
    // loading.
    ASSERT_TRUE(BewaarScript(station.Pad("a.vms"), s, fout)) << fout;
    RegelLijst gelezen(ScriptCapaciteit);
    ASSERT_TRUE(LaadScriptBestand(station.Pad("a.vms"), gelezen, fout)) << fout;
    const GalerijScript terug = LeesScriptTekst(gelezen, "C:\\");
    EXPECT_EQ(terug.Titel, "Zomer");
    // The script has one notation for a typed <br> and a real line break, so the reader cannot
    // tell them apart. The blank before it stays because it is not at the end of the value.
    EXPECT_EQ(terug.Beschrijving, "een \r\ntwee");
    EXPECT_EQ(terug.Fotos, (std::vector<ScriptFoto>{{"ab.jpg", "strand"}}));
}

TEST_F(ScriptBestandTest, AFailedSaveReportsAndKeepsThePreviousFile) {
    test::SchrijfHost(station.Host("zomer.vms"), "[Velmora]\r\n");
    // Makes writing fail with "access denied" and lets other operations go on as usual, which is
    // what the empty answer means.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string&) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf) return platform::FoutToegang;
        return std::nullopt;
    });
    std::string fout;
    EXPECT_FALSE(BewaarScript(station.Pad("zomer.vms"), Voorbeeld(), fout));
    EXPECT_EQ(fout, "Error 70 " + platform::FoutBeschrijving(70));
    // The old content must survive, so the existing file may not be emptied or replaced before the
    // new text has been written.
    EXPECT_EQ(test::LeesHost(station.Host("zomer.vms")), "[Velmora]\r\n");

    const RegelLijst tekst = MaakScriptTekst(Voorbeeld());
    EXPECT_FALSE(SchrijfScriptBestand(station.Pad("zomer.vms"), tekst, fout));
    // Element 0 holds the number of lines, and the error text when a list is in error. A failed
    // write may not leave its error in the caller's list, which would then no longer be usable for
    // a second attempt.
    EXPECT_EQ(tekst[0], "37");  // the caller's list keeps its count
    // Switched off before the next case, which must fail on the number of lines and not on the
    // write error.
    platform::ZetFoutHaak({});

    // MaakScriptTekst throws for these 1228 lines. BewaarScript turns that into a message and
    // returns false, and again the file on disk is left alone.
    GalerijScript groot;
    for (int i = 1; i <= 400; ++i) groot.Fotos.push_back({"f" + std::to_string(i) + ".jpg", ""});
    EXPECT_FALSE(BewaarScript(station.Pad("zomer.vms"), groot, fout));
    EXPECT_EQ(fout, "Error 26001 Lijst vol.");
    EXPECT_EQ(test::LeesHost(station.Host("zomer.vms")), "[Velmora]\r\n");

    RegelLijst gelezen(ScriptCapaciteit);
    EXPECT_FALSE(LaadScriptBestand(station.Pad("bestaat-niet.vms"), gelezen, fout));
    EXPECT_EQ(fout, "Error 53 " + platform::FoutBeschrijving(53));
}

// The encoding a script is saved in: UTF-8 stays as it was; Windows-1252 stays until the text
// needs more, then it is UTF-8 with the mark; a new gallery's script is whatever its record says.
TEST_F(ScriptTest, SavingKeepsTheEncodingUntilACharacterDoesNotFit) {
    struct Geval {
        const char* naam;
        common::Bestandscodering gelezen;
        // € exists in Windows-1252, but Ł, ź and the emoji do not. "Zomer" would fit in
        // Windows-1252 as well, which shows that a UTF-8 script is not converted back.
        std::string titel;
        common::Bestandscodering bewaard;
    } gevallen[] = {
        {"Windows-1252 blijft", common::Windows1252, "Café €", common::Windows1252},
        {"Windows-1252 wordt UTF-8 met BOM", common::Windows1252, "Łódź", common::Utf8MetBom},
        {"emoji", common::Windows1252, "Strand 😀", common::Utf8MetBom},
        {"UTF-8 zonder BOM blijft zo", common::Utf8ZonderBom, "Zomer", common::Utf8ZonderBom},
        {"UTF-8 met BOM blijft zo", common::Utf8MetBom, "Zomer", common::Utf8MetBom},
    };
    for (const auto& g : gevallen) {
        GalerijScript s;
        s.Codering = g.gelezen;
        s.Titel = g.titel;
        // The encoding is settled when the text is made, before anything goes to disk, and travels
        // with the list.
        const common::RegelLijst tekst = MaakScriptTekst(s);
        EXPECT_EQ(tekst.Codering(), g.bewaard) << g.naam;
        // The reader takes the encoding over from the list, so the next save starts from the one
        // chosen here.
        EXPECT_EQ(LeesScriptTekst(tekst, "C:\\").Codering, g.bewaard) << g.naam;
    }
}

}  // namespace
}  // namespace velmora::script
