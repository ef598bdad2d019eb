// The generation run as a whole: the log line sequence, the files written, the script's defaults and
// photo rules, the template choice and checks, and every way a run can fail.
#include "generator/MaakHTML.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GeneratorHulp.h"
#include "common/Functies.h"
#include "generator/Pagina.h"
#include "imaging/Codec.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"
#include "velmora/versie.h"

namespace velmora::generator {
namespace {

using test::GeneratorTest;

// One photo entry of a test script. Script() turns it into a photo section and MaakFotos() into a
// file on disk; the name may be one the run must leave out, such as an empty one or one with a
// path.
struct Foto {
    std::string naam, bijschrift;
};

// Gives the album photos real, encoded JPEG content, so that runs with thumbnails have a picture
// to work from. The pixel values repeat through the cast to a byte: index 37 gives 259, which is
// stored as 3.
std::string KleineJpeg() {
    imaging::Beeld beeld(16, 12);
    for (std::size_t i = 0; i < beeld.pixels.size(); ++i) beeld.pixels[i] = static_cast<std::uint8_t>(i * 7);
    return imaging::Codeer(beeld, 80);
}

// Fixture for whole runs. A test lays out photos with MaakFotos(), builds a script text with
// Script(), and runs it through RunAlbum() or Run(), which return true for a failed run. After
// that it compares log_ with lines put together from Begin() and Plus(), and looks at the files in
// the output folder.
class MaakHTMLTest : public GeneratorTest {
protected:
    // A script as the script writer lays it out; `instellingen` holds the lines of [Instellingen]
    // (none: no such section).
    static std::string Script(const std::vector<Foto>& fotos, const std::vector<std::string>& instellingen,
                              const std::string& thumbnails = "0", const std::string& uitvoer = "T:\\album",
                              const std::string& aantal = "") {
        // InvoerDir is fixed while the output folder can be chosen, so MaakFotos() has to put the
        // photos in the folder that `uitvoer` names. An empty `aantal` writes the real number of
        // photos; any other text goes in unchanged, which lets a test claim a count that does not
        // match the sections.
        std::string s = "[Velmora]\r\nVersie=0.1\r\n[Algemeen]\r\nInvoerDir=T:\\invoer\r\nUitvoerDir=" + uitvoer +
                        "\r\nTitel=Zomer aan de zee\r\nSubtitel=Vakantie\r\nDatum=juli\r\nBeschrijving=Dag 1<br>Dag 2\r\n"
                        "Thumbnails=" + thumbnails + "\r\nAantalFotos=" +
                        (aantal.empty() ? std::to_string(fotos.size()) : aantal) + "\r\n";
        // Sections are numbered from 1, so fotos[0] fills the first one. Names and captions are
        // written as given, also when they are empty or not allowed.
        for (std::size_t i = 0; i < fotos.size(); ++i)
            s += "[Foto" + DrieCijfers(static_cast<long>(i + 1)) + "]\r\nFoto=" + fotos[i].naam + "\r\nBijschrift=" +
                 fotos[i].bijschrift + "\r\n";
        // Without settings the heading is left out too, so the run meets a script that lacks the
        // section altogether rather than one with an empty section.
        if (!instellingen.empty()) {
            s += "[Instellingen]\r\n";
            for (const std::string& r : instellingen) s += r + "\r\n";
        }
        return s;
    }

    // Three names that pass the photo rules, with captions that hold an apostrophe and an
    // ampersand, two characters that matter in HTML.
    static std::vector<Foto> DrieFotos() {
        return {{"img_001.jpg", "Strand"}, {"img_002.jpg", "Jan's boot"}, {"img_003.jpg", "Zee & zon"}};
    }

    // Fills the output folder with one and the same picture under each usable name; creating the
    // folder first also makes room for the script and log that go beside the photos.
    void MaakFotos(const std::vector<Foto>& fotos, const std::string& map = "album") {
        std::filesystem::create_directories(Host(map));
        const std::string jpeg = KleineJpeg();
        // Names with a separator or a colon are skipped, because writing them would put files
        // outside `map` or fail. So are names of at most four characters, which have no room for
        // more than an extension. "a.jpg" has five and is written, so a run that leaves it out
        // does so by its own rule and not because the file is absent.
        for (const Foto& f : fotos)
            if (f.naam.size() > 4 && f.naam.find_first_of("\\/:") == std::string::npos) Schrijf(map + "/" + f.naam, jpeg);
    }

    // Runs on the script and returns the failure flag; the log file must hold exactly the lines the
    // follower saw.
    bool Run(const std::string& scriptPad, const std::string& logHost) {
        // Tests call this several times and compare log_ as a whole, so the lines of an earlier
        // run have to go first.
        log_.clear();
        // Starts as true, so a run that returns without setting the flag counts as failed.
        bool fout = true;
        MaakWebpaginas(scriptPad, fout);
        // The file holds bytes in the encoding of the gallery while log_ holds text, so the bytes
        // are decoded by their recognised encoding before the two are compared line by line.
        const std::string bytes = Lees(logHost);  // in the gallery's encoding
        EXPECT_EQ(test::Regels(common::NaarTekst(bytes, common::HerkenCodering(bytes, common::Leesregel::Tekst))), log_)
            << "log file and log lines differ";
        return fout;
    }

    // Writes the script anew on each call, so a test can run with other settings in the same
    // album. The log is expected beside the script, with ".vms" replaced by ".log".
    bool RunAlbum(const std::string& script) {
        Schrijf("album/zomer.vms", script);
        return Run("T:\\album\\zomer.vms", "album/zomer.log");
    }

    // Built from the program's own version values, so the expected first log line keeps matching
    // when the version is raised.
    static std::string Kop() {
        return "Aangemaakt met: " + app::Publics().VersieTekst + " (" + std::to_string(VersieRevisie) + ")";
    }

    // The four lines that open the log once the script has been read without error. Tests of an
    // unreadable script write out their own opening, since the third line differs there.
    static std::vector<std::string> Begin(const std::string& script = "T:\\album\\zomer.vms") {
        return {Kop(), "Inlezen script " + script + "...", "Script " + script + " ingelezen.",
                "Variabelen uit script ingelezen."};
    }

    // Takes the first list by value and appends to that copy, so a list can be reused for several
    // expectations.
    static std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    // Collects the names directly in the folder that start with ".velmora-"; rfind with position 0
    // is a test for a prefix. Folders count as well, so a leftover ".velmora-oud" would be
    // reported along with leftover files.
    std::vector<std::string> TemporaireBestanden(const std::string& map) const {
        std::vector<std::string> uit;
        for (const auto& e : std::filesystem::directory_iterator(Host(map)))
            if (e.path().filename().string().rfind(".velmora-", 0) == 0) uit.push_back(e.path().filename().string());
        return uit;
    }

    // Ends in a backslash, so that tests can add a template name directly to form the path as the
    // log prints it.
    const std::string set = "T:\\prog\\Sjabloon\\Test\\";
};

TEST_F(MaakHTMLTest, VolledigeRunZonderThumbnails) {
    MaakFotos(DrieFotos());
    ASSERT_FALSE(RunAlbum(Script(DrieFotos(), {"Sjabloon=Test", "AantalFotosPerPagina=1"})));
    // The order is part of what is checked: each template is read just before the file made from
    // it, and the assets follow after the photo pages. Because the lists are compared whole, an
    // extra or missing line fails too.
    const std::vector<std::string> verwacht = Plus(
        Begin(), {
                     "Inlezen ini-bestand " + set + "sjabloon.ini...",
                     "Ini-bestand " + set + "sjabloon.ini ingelezen.",
                     "Inlezen sjabloon " + set + "vmtitel.html...",
                     "Sjabloon " + set + "vmtitel.html ingelezen.",
                     "Aanmaken titelpagina T:\\album\\index.html...",
                     "Titelpagina T:\\album\\index.html aangemaakt.",
                     "Inlezen sjabloon " + set + "vm.css...",
                     "Sjabloon " + set + "vm.css ingelezen.",
                     "Aanmaken opmaakbestand T:\\album\\vm.css...",
                     "Opmaakbestand T:\\album\\vm.css aangemaakt.",
                     "Inlezen sjabloon " + set + "vmfoto1.html...",
                     "Sjabloon " + set + "vmfoto1.html ingelezen.",
                     "Aanmaken fotopagina T:\\album\\vm001.html...",
                     "Aanmaken fotopagina T:\\album\\vm002.html...",
                     "Aanmaken fotopagina T:\\album\\vm003.html...",
                     "3 fotopagina's aangemaakt.",
                     "1 Afbeelding(en) gevonden in sjabloondirectory.",
                     "1 Afbeelding(en) gekopieerd naar uitvoerdirectory.",
                     "1 Script(s) gevonden in sjabloondirectory.",
                     "1 Script(s) gekopieerd naar uitvoerdirectory.",
                     "1 Extra stylesheet(s) gevonden in sjabloondirectory.",
                     "1 Extra stylesheet(s) gekopieerd naar uitvoerdirectory.",
                     "Normaal einde.",
                 });
    EXPECT_EQ(log_, verwacht);

    // One photo per page makes three photos into vm001 to vm003. The last three names come from
    // the template set and show that the assets were copied as well as counted.
    for (const char* naam : {"index.html", "vm.css", "vm001.html", "vm002.html", "vm003.html", "vmicon.gif",
                             "knop.gif", "diashow.js", "extra.css"})
        EXPECT_TRUE(Bestaat(std::string("album/") + naam)) << naam;
    // With thumbnails off there is no overview page, no thumbnail and no thumbnail list;
    // vm004.html would mean a page beyond the last photo.
    for (const char* naam : {"vmovz.html", "vm004.html", "img_001_tn.jpg", "vm_tn.txt"})
        EXPECT_FALSE(Bestaat(std::string("album/") + naam)) << naam;
    EXPECT_NE(Lees("album/index.html").find("<p>3 foto's: "), std::string::npos);
    EXPECT_EQ(Lees("album/index.html").find("vmovz.html"), std::string::npos);  // no overview link
    // The set's sjabloon.ini reached the photo pages.
    EXPECT_NE(Lees("album/vm001.html").find("../index.html"), std::string::npos);
    EXPECT_NE(Lees("album/vm001.html").find("Terug naar de website"), std::string::npos);
    EXPECT_TRUE(TemporaireBestanden("album").empty());
}

TEST_F(MaakHTMLTest, TweedeRunVerwijdertOudePaginasEnKopieertNietOpnieuw) {
    MaakFotos(DrieFotos());
    // Two photos per page turn three photos into two pages: vm001 with two and vm002 with one.
    // That is why vm003.html must be absent at the end.
    const std::string script = Script(DrieFotos(), {"Sjabloon=Test", "AantalFotosPerPagina=2"});
    ASSERT_FALSE(RunAlbum(script));
    const std::string eersteIndex = Lees("album/index.html");
    // Neither file belongs to this layout: vm009 lies beyond the last page and vmovz.html needs
    // thumbnails. The new run does not overwrite them, so they disappear only if it clears old
    // pages by itself.
    Schrijf("album/vm009.html", "oude pagina");
    Schrijf("album/vmovz.html", "oud overzicht");
    ASSERT_FALSE(RunAlbum(script));
    // Lines 6 and 7 and the last seven are read; a shorter log fails here rather than reading past its end.
    ASSERT_GE(log_.size(), 8u + 7u);
    // Four opening lines take positions 0 to 3 and the two about the ini file 4 and 5, so clearing
    // old pages starts at 6, before the title page is made.
    EXPECT_EQ(log_[6], "Verwijderen oude fotopagina's...");
    EXPECT_EQ(log_[7], "Oude fotopagina's verwijderd.");
    // The counts of files found stay at 1 while nothing is copied, because the copies of the first
    // run are still in the output folder.
    EXPECT_EQ(std::vector<std::string>(log_.end() - 7, log_.end()),
              (std::vector<std::string>{"1 Afbeelding(en) gevonden in sjabloondirectory.",
                                        "Geen afbeeldingen gekopieerd naar uitvoerdirectory.",
                                        "1 Script(s) gevonden in sjabloondirectory.",
                                        "Geen scripts gekopieerd naar uitvoerdirectory.",
                                        "1 Extra stylesheet(s) gevonden in sjabloondirectory.",
                                        "Geen extra stylesheets gekopieerd naar uitvoerdirectory.", "Normaal einde."}));
    EXPECT_FALSE(Bestaat("album/vm009.html"));
    EXPECT_FALSE(Bestaat("album/vmovz.html"));
    EXPECT_TRUE(Bestaat("album/vm002.html"));
    EXPECT_FALSE(Bestaat("album/vm003.html"));
    // The photos share the folder with the pages, so clearing old pages must leave them alone.
    EXPECT_TRUE(Bestaat("album/img_001.jpg"));
    EXPECT_EQ(Lees("album/index.html"), eersteIndex);  // two runs on one script give the same pages
}

TEST_F(MaakHTMLTest, ScriptZonderInstellingenGebruiktStandaarden) {
    // The default set is called Klassiek, and the run can succeed here only when that set is
    // present.
    KopieerSet("Klassiek");
    MaakFotos(DrieFotos());
    ASSERT_FALSE(RunAlbum(Script(DrieFotos(), {})));
    // The template name also shows the default layout: vmfoto1.html is the choice for one photo
    // per page, no presentation and caption position 0.
    const auto lijn = std::find(log_.begin(), log_.end(), "Inlezen sjabloon T:\\prog\\Sjabloon\\Klassiek\\vmfoto1.html...");
    EXPECT_NE(lijn, log_.end());
    const std::string css = Lees("album/vm.css");
    for (const char* deel : {"color: #000000;", "background-color: #FFFFFF;", ".kader { color: #000000; background-color: #CCCCCC; }",
                             "font-family: \"Arial\";", "font-size: 14px;", "font-style: normal;", "font-weight: normal;"})
        EXPECT_NE(css.find(deel), std::string::npos) << deel;
    EXPECT_NE(Lees("album/index.html").find("<div align=\"left\">"), std::string::npos);
}

TEST_F(MaakHTMLTest, WelkeFotosMeedoen) {
    struct Geval {
        const char* naam;
        std::vector<Foto> fotos;
        std::string zonderBijschrift;
        int verwacht;
    };
    // The layout keeps its default of one photo per page, so `verwacht` is both the number of
    // photos and the number of pages. In PadInNaam, for example, three names carry a path or a
    // drive and goed_1.jpg alone remains. An extension in capitals does not count as a JPEG name.
    const std::vector<Geval> gevallen = {
        {"KorteNaam", {{"img_001.jpg", "a"}, {"a.jpg", "b"}, {"img_003.jpg", "c"}}, "0", 2},
        {"HoofdletterExtensie", {{"strand.JPG", "a"}, {"img_002.jpg", "b"}}, "0", 1},
        {"GeenJpg", {{"img_001.gif", "a"}, {"img_002.jpg", "b"}, {"", "c"}}, "0", 1},
        {"PadInNaam",
         {{"..\\buiten.jpg", "a"}, {"sub/foto.jpg", "b"}, {"c:foto1.jpg", "c"}, {"goed_1.jpg", "d"}}, "0", 1},
        {"ZonderBijschriftWegGelaten", {{"img_001.jpg", ""}, {"img_002.jpg", "b"}, {"img_003.jpg", ""}}, "1", 1},
        {"ZonderBijschriftOpgenomen", {{"img_001.jpg", ""}, {"img_002.jpg", "b"}, {"img_003.jpg", ""}}, "0", 3},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Each case starts with an empty album, so photos and pages of the case before cannot
        // influence the outcome.
        std::filesystem::remove_all(Host("album"));
        MaakFotos(g.fotos);
        ASSERT_FALSE(RunAlbum(Script(g.fotos, {"Sjabloon=Test", "FotosZonderBijschrift=" + g.zonderBijschrift})));
        // The number is checked in two places, the text of the title page and the log. Both use
        // the plural also for a single photo, so the expected text needs no separate form.
        EXPECT_NE(Lees("album/index.html").find("<p>" + std::to_string(g.verwacht) + " foto's: "), std::string::npos);
        EXPECT_NE(std::find(log_.begin(), log_.end(), std::to_string(g.verwacht) + " fotopagina's aangemaakt."),
                  log_.end());
    }
}

TEST_F(MaakHTMLTest, AantalFotosBuitenProportieLooptNietVast) {
    const std::vector<Foto> fotos = {{"img_001.jpg", "a"}, {"img_002.jpg", "b"}};
    MaakFotos(fotos);
    // The claimed count, 99999999999, is larger than a 32-bit integer can hold, while the script
    // has two photo sections. The run must still end normally and count the two that are there.
    ASSERT_FALSE(RunAlbum(Script(fotos, {"Sjabloon=Test"}, "0", "T:\\album", "99999999999")));
    EXPECT_NE(Lees("album/index.html").find("<p>2 foto's: "), std::string::npos);
}

TEST_F(MaakHTMLTest, KeuzeVanHetFotoSjabloon) {
    // A set with only the title and stylesheet templates: the log names the photo template sought.
    std::filesystem::create_directories(Host("prog/Sjabloon/Kaal"));
    std::filesystem::copy(Host("prog/Sjabloon/Test/vmtitel.html"), Host("prog/Sjabloon/Kaal/vmtitel.html"));
    std::filesystem::copy(Host("prog/Sjabloon/Test/vm.css"), Host("prog/Sjabloon/Kaal/vm.css"));
    struct Geval {
        std::string perPagina, presentatie, positie, sjabloon;
    };
    // The digit is the caption position plus one. More than one photo per page adds "m", whatever
    // Presentatie says; otherwise a presentation adds "a". So 4, 1, 1 gives vmfoto2m.html, and 0,
    // 1, 2 gives vmfoto3a.html because zero per page is treated like one.
    const std::vector<Geval> gevallen = {
        {"1", "0", "0", "vmfoto1.html"},  {"1", "0", "1", "vmfoto2.html"},  {"1", "0", "2", "vmfoto3.html"},
        {"1", "1", "0", "vmfoto1a.html"}, {"0", "1", "2", "vmfoto3a.html"}, {"4", "0", "2", "vmfoto3m.html"},
        {"4", "1", "1", "vmfoto2m.html"}, {"2", "1", "0", "vmfoto1m.html"},
    };
    MaakFotos(DrieFotos());
    for (const Geval& g : gevallen) {
        // Each run has to fail: the set lacks a photo template on purpose, and the message about
        // it reveals which name was chosen.
        ASSERT_TRUE(RunAlbum(Script(DrieFotos(), {"Sjabloon=Kaal", "AantalFotosPerPagina=" + g.perPagina,
                                                  "Presentatie=" + g.presentatie, "PositieBijschriften=" + g.positie})));
        EXPECT_EQ(log_, Plus(Begin(), {"Sjabloon T:\\prog\\Sjabloon\\Kaal\\" + g.sjabloon +
                                           " voor fotopagina's niet gevonden.",
                                       "Abnormaal einde."}));
    }
}

TEST_F(MaakHTMLTest, OntbrekendeSjablonenSchrijvenNiets) {
    MaakFotos(DrieFotos());
    // An old page that must survive: templates are checked before existing pages are touched, so a
    // run that cannot start leaves the gallery as it was.
    Schrijf("album/vm001.html", "oude pagina");
    std::filesystem::remove(Host("prog/Sjabloon/Test/vmtitel.html"));
    std::filesystem::remove(Host("prog/Sjabloon/Test/vmfoto1.html"));
    ASSERT_TRUE(RunAlbum(Script(DrieFotos(), {"Sjabloon=Test"})));
    // Both missing templates are reported in one run instead of stopping at the first. The
    // stylesheet template is still there, so it is not mentioned.
    EXPECT_EQ(log_, Plus(Begin(), {"Sjabloon " + set + "vmtitel.html voor titelpagina niet gevonden.",
                                   "Sjabloon " + set + "vmfoto1.html voor fotopagina's niet gevonden.",
                                   "Abnormaal einde."}));
    EXPECT_EQ(Lees("album/vm001.html"), "oude pagina");
    EXPECT_FALSE(Bestaat("album/index.html"));
    EXPECT_FALSE(Bestaat("album/vm.css"));
}

TEST_F(MaakHTMLTest, SjabloonnaamBuitenDeSjabloonmapIsGeenSet) {
    // A complete set outside the template root, which a script from elsewhere could point at.
    for (const char* naam : {"vmtitel.html", "vm.css", "vmfoto1.html"})
        std::filesystem::copy_file(Host(std::string("prog/Sjabloon/Test/") + naam), Host(std::string("prog/") + naam));
    MaakFotos(DrieFotos());
    const std::string ander = "T:\\prog\\Sjabloon\\..\\";
    // The path "Sjabloon\..\" leads to the folder where the three templates were just copied, so
    // the files do exist. The message that they were not found therefore shows that the name
    // itself is refused as a set.
    ASSERT_TRUE(RunAlbum(Script(DrieFotos(), {"Sjabloon=.."})));
    EXPECT_EQ(log_, Plus(Begin(), {"Sjabloon " + ander + "vmtitel.html voor titelpagina niet gevonden.",
                                   "Sjabloon " + ander + "vm.css voor opmaak niet gevonden.",
                                   "Sjabloon " + ander + "vmfoto1.html voor fotopagina's niet gevonden.",
                                   "Abnormaal einde."}));
    // The same way out, hidden behind the name of an existing set: "Test\..\.." climbs two levels
    // from Test and ends in the same folder.
    ASSERT_TRUE(RunAlbum(Script(DrieFotos(), {"Sjabloon=Test\\..\\.."})));
    EXPECT_FALSE(Bestaat("album/index.html"));
    ASSERT_FALSE(RunAlbum(Script(DrieFotos(), {"Sjabloon=Test"})));  // the set itself still works
}

TEST_F(MaakHTMLTest, OverzichtSjabloonAlleenNodigMetThumbnails) {
    MaakFotos(DrieFotos());
    // Removing the stylesheet template makes both runs stop at the check. Their logs can then be
    // compared, and the overview template appears only in the one with thumbnails on.
    std::filesystem::remove(Host("prog/Sjabloon/Test/vm.css"));
    ASSERT_TRUE(RunAlbum(Script(DrieFotos(), {"Sjabloon=Test"}, "1")));
    EXPECT_EQ(log_, Plus(Begin(), {"Sjabloon " + set + "vmovz.html voor overzichtspagina niet gevonden.",
                                   "Sjabloon " + set + "vm.css voor opmaak niet gevonden.", "Abnormaal einde."}));
    // The check comes before the thumbnail step, so a run without its templates has made no
    // thumbnails either.
    EXPECT_FALSE(Bestaat("album/img_001_tn.jpg"));
    ASSERT_TRUE(RunAlbum(Script(DrieFotos(), {"Sjabloon=Test"}, "0")));
    EXPECT_EQ(log_, Plus(Begin(), {"Sjabloon " + set + "vm.css voor opmaak niet gevonden.", "Abnormaal einde."}));
}

TEST_F(MaakHTMLTest, OnleesbaarScript) {
    // The script is absent in the first case, but its folder has to exist because the log is
    // written beside it.
    std::filesystem::create_directories(Host("album"));
    // A script that fails to load does not end the run at once. It goes on with default values,
    // looks for the Klassiek set, which this test has not installed, and stops at the template
    // check.
    const std::vector<std::string> verwachtNa = {
        "Variabelen uit script ingelezen.",
        "Sjabloon T:\\prog\\Sjabloon\\Klassiek\\vmtitel.html voor titelpagina niet gevonden.",
        "Sjabloon T:\\prog\\Sjabloon\\Klassiek\\vm.css voor opmaak niet gevonden.",
        "Sjabloon T:\\prog\\Sjabloon\\Klassiek\\vmfoto1.html voor fotopagina's niet gevonden.",
        "Abnormaal einde."};
    // A script that is not there.
    EXPECT_TRUE(Run("T:\\album\\weg.vms", "album/weg.log"));
    EXPECT_EQ(log_, Plus({Kop(), "Inlezen script T:\\album\\weg.vms...",
                          "Fout bij inlezen script: %Error 53 Bestand niet gevonden"},
                         verwachtNa));
    // A script that cannot be read: the set it names is not even looked at.
    Schrijf("album/zomer.vms", Script(DrieFotos(), {"Sjabloon=Test"}));
    // The hook is asked before a file operation: an error number makes that operation fail and
    // nullopt lets it go ahead. Here reading a path with ".vms" fails, so templates and log are
    // unaffected.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Lees && pad.find(".vms") != std::string::npos) return platform::FoutToegang;
        return std::nullopt;
    });
    EXPECT_TRUE(Run("T:\\album\\zomer.vms", "album/zomer.log"));
    EXPECT_EQ(log_, Plus({Kop(), "Inlezen script T:\\album\\zomer.vms...",
                          "Fout bij inlezen script: %Error 70 Toegang geweigerd"},
                         verwachtNa));
    EXPECT_FALSE(Bestaat("album/index.html"));
}

TEST_F(MaakHTMLTest, MislukteRunZetDeOudePaginasTerug) {
    MaakFotos(DrieFotos());
    ASSERT_FALSE(RunAlbum(Script(DrieFotos(), {"Sjabloon=Test"})));
    const std::string vorigeOverzicht = Lees("album/vm001.html");
    // A page outside the range of the new run, vm001 to vm003, so it can be there afterwards only
    // if the failed run put it back.
    Schrijf("album/vm009.html", "een pagina die geen nieuwe run vervangt");
    // The second run fails writing its second photo page, after the old pages were set aside.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf && pad.find("vm002") != std::string::npos) return platform::FoutSchijfVol;
        return std::nullopt;
    });
    EXPECT_TRUE(RunAlbum(Script(DrieFotos(), {"Sjabloon=Test"})));
    // Removes the hook, as the successful run further on has to write vm002.html.
    platform::ZetFoutHaak({});
    EXPECT_EQ(Lees("album/vm001.html"), vorigeOverzicht);  // written anew, whole
    EXPECT_TRUE(Bestaat("album/vm002.html"));              // the previous one, put back
    EXPECT_TRUE(Bestaat("album/vm003.html"));
    EXPECT_EQ(Lees("album/vm009.html"), "een pagina die geen nieuwe run vervangt");
    // Old pages wait in this folder while a run is busy. It has to be gone after a failure as well
    // as after a success, since a folder left behind is taken for the remains of a broken run.
    EXPECT_FALSE(Bestaat("album/.velmora-oud"));
    // A successful run removes the pages it replaced, and leaves nothing aside.
    ASSERT_FALSE(RunAlbum(Script(DrieFotos(), {"Sjabloon=Test"})));
    EXPECT_FALSE(Bestaat("album/vm009.html"));
    EXPECT_FALSE(Bestaat("album/.velmora-oud"));
}

TEST_F(MaakHTMLTest, PaginasVanEenAfgebrokenRunKomenTerug) {
    MaakFotos(DrieFotos());
    // A run that was killed after setting the old pages aside left them in their folder, and had
    // written a page of its own: the previous gallery comes back whole before the next run.
    Schrijf("album/.velmora-oud/vm001.html", "oud 1");
    Schrijf("album/.velmora-oud/vmovz.html", "oud overzicht");
    Schrijf("album/vm001.html", "nieuwer 1");
    // Failing on the title page ends this run before it makes photo pages. What remains afterwards
    // is then the restored gallery; a successful run would have replaced vm001.html and removed
    // the overview.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf && pad.find("index") != std::string::npos) return platform::FoutSchijfVol;
        return std::nullopt;
    });
    EXPECT_TRUE(RunAlbum(Script(DrieFotos(), {"Sjabloon=Test"})));
    // The page that was set aside wins over the newer one at the same name, which belonged to the
    // unfinished run.
    EXPECT_EQ(Lees("album/vm001.html"), "oud 1");
    EXPECT_EQ(Lees("album/vmovz.html"), "oud overzicht");
    EXPECT_FALSE(Bestaat("album/.velmora-oud"));
}

TEST_F(MaakHTMLTest, OnschrijfbareUitvoermapLaatGeenHalvePagina) {
    MaakFotos(DrieFotos());
    Schrijf("album/vmicon.gif", test::KleinGif);
    Schrijf("album/index.html", "vorige titelpagina");
    // The script lies outside the album, so its log can still be written while the hook refuses
    // every write below T:\album\.
    Schrijf("scripts/zomer.vms", Script(DrieFotos(), {"Sjabloon=Test"}));
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf && pad.rfind("T:\\album\\", 0) == 0) return platform::FoutToegang;
        return std::nullopt;
    });
    EXPECT_TRUE(Run("T:\\scripts\\zomer.vms", "scripts/zomer.log"));
    EXPECT_EQ(log_, Plus(Begin("T:\\scripts\\zomer.vms"),
                         {"Inlezen ini-bestand " + set + "sjabloon.ini...", "Ini-bestand " + set + "sjabloon.ini ingelezen.",
                          "Inlezen sjabloon " + set + "vmtitel.html...", "Sjabloon " + set + "vmtitel.html ingelezen.",
                          "Aanmaken titelpagina T:\\album\\index.html...",
                          "Fout bij aanmaken titelpagina: %Error 70 Toegang geweigerd", "Abnormaal einde."}));
    // The earlier title page keeps its content although creating the new one was attempted, and no
    // temporary file stays behind.
    EXPECT_EQ(Lees("album/index.html"), "vorige titelpagina");
    EXPECT_FALSE(Bestaat("album/vm.css"));
    EXPECT_TRUE(TemporaireBestanden("album").empty());
}

TEST_F(MaakHTMLTest, OudePaginaNietTeVerwijderenStoptDeRun) {
    MaakFotos(DrieFotos());
    Schrijf("album/vm007.html", "oud");
    platform::ZetFoutHaak([](platform::Operatie op, const std::string&) -> std::optional<long> {
        // Old pages are set aside by renaming them, so refusing renames stops the run at exactly
        // that step, before a new page is written.
        if (op == platform::Operatie::Hernoem) return platform::FoutToegang;
        return std::nullopt;
    });
    EXPECT_TRUE(RunAlbum(Script(DrieFotos(), {"Sjabloon=Test"})));
    EXPECT_EQ(std::vector<std::string>(log_.end() - 3, log_.end()),
              (std::vector<std::string>{"Verwijderen oude fotopagina's...", "70 Toegang geweigerd", "Abnormaal einde."}));
    EXPECT_FALSE(Bestaat("album/index.html"));
    EXPECT_EQ(Lees("album/vm007.html"), "oud");
}

TEST_F(MaakHTMLTest, FoutHalverwegeDeFotopaginas) {
    MaakFotos(DrieFotos());
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        if (op == platform::Operatie::Schrijf && pad.find("vm002.html") != std::string::npos) return platform::FoutSchijfVol;
        return std::nullopt;
    });
    EXPECT_TRUE(RunAlbum(Script(DrieFotos(), {"Sjabloon=Test"})));
    // Guards the index below: with fewer than two lines, size() - 2 would wrap around, as the size
    // is unsigned.
    ASSERT_GE(log_.size(), 2u);
    EXPECT_EQ(log_.back(), "Abnormaal einde.");
    EXPECT_EQ(log_[log_.size() - 2], "61 Schijf vol");
    // A first run that fails takes away what it wrote: no gallery, as before it.
    for (const char* naam : {"index.html", "vm.css", "vmicon.gif", "vm001.html", "vm002.html"})
        EXPECT_FALSE(Bestaat(std::string("album/") + naam)) << naam;
    EXPECT_FALSE(Bestaat("album/knop.gif"));  // the assets come after the photo pages
    EXPECT_TRUE(TemporaireBestanden("album").empty());
}

TEST_F(MaakHTMLTest, LogBestandsnaam) {
    MaakFotos(DrieFotos(), "Fotos");
    // The extension is recognised in capitals too, and the log is looked for under the lower-case
    // name zomer.log.
    Schrijf("Fotos/Zomer.VMS", Script(DrieFotos(), {"Sjabloon=Test"}, "0", "T:\\Fotos"));
    EXPECT_FALSE(Run("T:\\Fotos\\Zomer.VMS", "Fotos/zomer.log"));
    EXPECT_TRUE(Bestaat("Fotos/zomer.log"));

    // A script without ".vms" keeps its text: the log goes beside it with ".log" added.
    const std::string script = Script(DrieFotos(), {"Sjabloon=Test"}, "0", "T:\\Fotos");
    Schrijf("Fotos/album.txt", script);
    EXPECT_FALSE(Run("T:\\Fotos\\album.txt", "Fotos/album.txt.log"));
    // The log must not land on the script itself, which could happen if a path without ".vms" were
    // used unchanged as the log name.
    EXPECT_EQ(Lees("Fotos/album.txt"), script);

    // Only the script's own extension changes: the log of a script in a folder named like a
    // script goes into that folder.
    MaakFotos(DrieFotos(), "Fotos/a.vms");
    // The path holds ".vms" twice. Replacing the first would point to a folder a.log that does not
    // exist; the log belongs at a.vms\x.log.
    Schrijf("Fotos/a.vms/x.vms", Script(DrieFotos(), {"Sjabloon=Test"}, "0", "T:\\Fotos\\a.vms"));
    EXPECT_FALSE(Run("T:\\Fotos\\a.vms\\x.vms", "Fotos/a.vms/x.log"));
}

TEST_F(MaakHTMLTest, MetThumbnailsEnOverzicht) {
    Schrijf("prog/GDIplus.txt", "");
    // The Test set has no overview template of its own, and with thumbnails on a run without one
    // stops at the check.
    Schrijf("prog/Sjabloon/Test/vmovz.html",
            "<html><head><title>[Velmora Veld=Titel]</title></head>\r\n<body>\r\n[Velmora Veld=LinkFoto]\r\n</body></html>\r\n");
    MaakFotos(DrieFotos());
    ASSERT_FALSE(RunAlbum(Script(DrieFotos(), {"Sjabloon=Test"}, "1")));
    // Gives the position of a line in the log, or log_.size() when it is not there.
    auto positie = [&](const std::string& regel) {
        return std::find(log_.begin(), log_.end(), regel) - log_.begin();
    };
    const auto titel = positie("Titelpagina T:\\album\\index.html aangemaakt.");
    const auto overzicht = positie("Overzichtspagina T:\\album\\vmovz.html aangemaakt.");
    const auto opmaak = positie("Opmaakbestand T:\\album\\vm.css aangemaakt.");
    // A missing line would get log_.size() as its position, so this makes sure the overview line
    // was really found before the order is compared.
    ASSERT_LT(overzicht, static_cast<long>(log_.size()));
    EXPECT_LT(titel, overzicht);
    EXPECT_LT(overzicht, opmaak);
    EXPECT_EQ(log_.back(), "Normaal einde.");
    for (const char* naam : {"img_001_tn.jpg", "img_003_tn.jpg", "vm_tn.txt", "vmovz.html"})
        EXPECT_TRUE(Bestaat(std::string("album/") + naam)) << naam;
    // With thumbnails on, the title page links to the overview; the run without thumbnails checks
    // that the link is absent.
    EXPECT_NE(Lees("album/index.html").find("<a href=\"vmovz.html\""), std::string::npos);
    const std::string overzichtTekst = Lees("album/vmovz.html");
    EXPECT_NE(overzichtTekst.find("img_003_tn.jpg"), std::string::npos);
}

TEST_F(MaakHTMLTest, MisluktThumbnailSlaatDeRestOver) {
    Schrijf("prog/Sjabloon/Test/vmovz.html", "<body>\r\n[Velmora Veld=LinkFoto]\r\n</body>\r\n");
    MaakFotos(DrieFotos());
    // A photo whose time cannot be read stops the thumbnail step.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
        // Failing on the second photo lets the first thumbnail be finished, so the test can tell
        // what is kept from what is not made at all.
        if (op == platform::Operatie::Tijden && pad.find("img_002.jpg") != std::string::npos) return platform::FoutToegang;
        return std::nullopt;
    });
    EXPECT_TRUE(RunAlbum(Script(DrieFotos(), {"Sjabloon=Test"}, "1")));
    ASSERT_GE(log_.size(), 2u);
    EXPECT_EQ(log_.back(), "Abnormaal einde.");
    // The overview template is not even read, which shows that the run stopped at the thumbnails
    // and did not carry on to the overview page.
    EXPECT_EQ(std::find(log_.begin(), log_.end(), "Inlezen sjabloon " + set + "vmovz.html..."), log_.end());
    EXPECT_FALSE(Bestaat("album/index.html"));  // written, and taken away with the failure
    EXPECT_TRUE(Bestaat("album/img_001_tn.jpg"));  // a thumbnail made stays: it is right for its photo
    EXPECT_FALSE(Bestaat("album/vmovz.html"));
    EXPECT_FALSE(Bestaat("album/vm.css"));
    EXPECT_FALSE(Bestaat("album/vm001.html"));
}

// A gallery takes its script's encoding: its pages, style sheet and log are Windows-1252 for a
// Windows-1252 script, and UTF-8 declaring it for a UTF-8 script (marked or not); nothing is lost.
TEST_F(MaakHTMLTest, DeGalerijVolgtDeCoderingVanHetScript) {
    // The "à" exists in Windows-1252, but "Ł" and "ź" do not. The Windows-1252 case therefore
    // shortens the caption to "Plage à", while the UTF-8 cases keep it whole.
    const std::vector<Foto> fotos = {{"img_001.jpg", "Plage à Łódź"}};
    // The output folder has an accented name too, so paths as well as page text pass through the
    // encoding. The script stays in "album", and that is where its log goes.
    MaakFotos(fotos, "àlbum");
    const std::string basis = Script(fotos, {"Sjabloon=Test"}, "0", "T:\\àlbum");
    struct Geval {
        const char* naam;
        std::string script;
        bool utf8;
    } gevallen[] = {
        {"Windows-1252", platform::Utf8NaarCp1252(common::Vervang(basis, "Bijschrift=Plage à Łódź", "Bijschrift=Plage à")),
         false},
        {"UTF-8 met BOM", "\xEF\xBB\xBF" + basis, true},
        {"UTF-8 zonder BOM", basis, true},
    };
    for (const auto& g : gevallen) {
        ASSERT_FALSE(RunAlbum(g.script)) << g.naam;
        // The same letter is two bytes in UTF-8 and one in Windows-1252, so searching for these
        // bytes tells which encoding was written.
        const std::string a = g.utf8 ? "\xC3\xA0" : "\xE0";  // à
        const std::string index = Lees("àlbum/index.html"), css = Lees("àlbum/vm.css"), foto = Lees("àlbum/vm001.html");
        const std::string log = Lees("album/zomer.log");
        // Comparing with g.utf8 checks both directions: a UTF-8 page must declare its encoding,
        // and a Windows-1252 page must not contain the word at all.
        EXPECT_EQ(index.find("charset") != std::string::npos, g.utf8) << g.naam << index;
        EXPECT_EQ(index.find("<head>\r\n<meta charset=\"utf-8\">\r\n") != std::string::npos, g.utf8) << g.naam;
        // The rule has to be the very first bytes of the stylesheet, because CSS ignores @charset
        // anywhere else.
        EXPECT_EQ(css.rfind("@charset \"utf-8\";\r\n", 0) == 0, g.utf8) << g.naam;
        EXPECT_NE(foto.find("Plage " + a), std::string::npos) << g.naam << foto;
        if (g.utf8) {
            EXPECT_NE(foto.find("Plage à Łódź"), std::string::npos) << g.naam;
        }
        EXPECT_NE(log.find("Aanmaken titelpagina T:\\" + a + "lbum\\index.html..."), std::string::npos) << g.naam << log;
        EXPECT_EQ(log.rfind("Aangemaakt met: ", 0), 0u) << g.naam;  // no mark before the first line
    }
}

}  // namespace
}  // namespace velmora::generator
