// The "Bestand" menu and the script reader and writer on the window: opening with its backup,
// saving and saving as, the change check, and every step of reading a script into the controls.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "UiHulp.h"
#include "common/Functies.h"
#include "imaging/Codec.h"
#include "ui/Kleuren.h"
#include "platform/Tekst.h"
#include "ui/Opties.h"
#include "ui/QtTekst.h"
#include "velmora/versie.h"

namespace velmora::ui::test {
namespace {

// The "Versie" line the program writes: a script it wrote itself holds no change.
std::string VersieRegel() {
    // The number comes from the program's own constants, so the standard script still counts as
    // written by this version after the version number goes up.
    return "Versie=" + std::to_string(velmora::VersieMajor) + "." + std::to_string(velmora::VersieMinor);
}


namespace fs = std::filesystem;
using platform::Antwoord;

// An encoded picture of 16 by 12 pixels, not arbitrary bytes, so the photo files in the test
// folders hold real image data.
std::string Jpeg() { return imaging::Codeer(imaging::Beeld(16, 12), 80); }

// Puts CR LF after each line, the last one included: {"a", "b"} gives "a\r\nb\r\n", and an empty
// list gives an empty string. Tests compare the result with the whole content of a file, so a
// change in the line ends here shows up as a changed script file.
std::string Regels(const std::vector<std::string>& regels) {
    std::string t;
    for (const auto& r : regels) t += r + "\r\n";
    return t;
}

// Fixture for tests that look at a script from both sides. Files are made and read through
// station.Host(), the path on the host; the window is given station.Pad() or a literal path on T:.
// Captions, menu texts and messages are expected to show the host path, while ScriptPad() and the
// "Recent" settings hold the T: path, so the two forms are not interchangeable in an expectation.
class ScriptCommandosTest : public UiTest {
protected:
    // An input folder with one photo and an output folder with the given photos.
    void Album(const std::vector<std::string>& fotos = {"img_001.jpg", "zee.jpg"}) {
        // The folder is "In" and the extension "JPG" on disk, while the scripts say "T:\in": the
        // folder check has to find both without regard to case. Without this one photo the input
        // folder would not be accepted.
        velmora::test::SchrijfHost(station.Host("In/bron.JPG"), Jpeg());
        // Made separately, because with an empty list of photos no file is written that would
        // bring the folder into being. The test of an output folder without photos depends on it.
        fs::create_directories(station.Host("Uit"));
        for (const auto& f : fotos) velmora::test::SchrijfHost(station.Host("Uit/" + f), Jpeg());
    }
    // A script file of the current format with the two photos of Album().
    std::vector<std::string> StandaardScript() const {
        // The list settings are chosen above 0, so that a list left on its first entry fails a
        // test. Several tests replace lines by their exact text ("Titel=Zomer", "Bijschrift=De
        // zee") or by how they begin ("Bijschrift=Het"). When such a line is changed here, those
        // replacements silently stop matching, so change them together.
        return {"[Velmora]", "Aanmaakdatum=maandag 1 juni 2026", VersieRegel(), "Opmerking=Dit bestand niet handmatig aanpassen!",
                "[Algemeen]", "InvoerDir=T:\\in", "UitvoerDir=T:\\uit", "Titel=Zomer", "Subtitel=Aan zee",
                "Datum=juni 2026", "Beschrijving=Een<br>Twee<br>Drie", "Thumbnails=1", "AantalFotos=2",
                "[Foto001]", "Foto=img_001.jpg", "Bijschrift=Het strand", "[Foto002]", "Foto=zee.jpg", "Bijschrift=De zee",
                "[Instellingen]", "Sjabloon=Modern", "AantalFotosPerPagina=4", "Presentatie=1", "PositieFotos=2",
                "PositieBijschriften=1", "FotosZonderBijschrift=1", "LetterTypeTitels=5", "LetterTypeBijschriften=6",
                "LetterGrootteBijschriften=4", "LetterStijlBijschriften=3", "KleurTekstOpAchtergrond=255",
                "KleurAchtergrond=65280", "KleurTekstInKader=16711680", "KleurKader=8421504"};
    }
    // Writes on the host and returns the path for the window. A file already at that path is
    // replaced, which tests use to give the same script new content.
    std::string Script(const std::string& relatief, const std::vector<std::string>& regels) {
        velmora::test::SchrijfHost(station.Host(relatief), Regels(regels));
        return station.Pad(relatief);
    }
    // The reader has ended (only while it reads do the folder fields leave the focus alone): an
    // accepted input folder left while the output folder field is empty moves the focus on to it.
    static bool LezenVoorbij(frmVelmora& w) {
        // The output field has to be empty before the input folder is left, since the focus moves
        // on only to an empty field. The function overwrites both folder fields, so checks on
        // folders read from a script come before it, or a script is opened after it.
        Delen(w).txtUitvoerDir->clear();
        Delen(w).txtInvoerDir->clear();
        Binnen(Delen(w).txtInvoerDir);
        // The focus is parked on a third field. If it is on txtUitvoerDir at the end, the handler
        // that runs on leaving the input folder must have moved it there.
        Delen(w).txtSubtitel->setFocus();
        Delen(w).txtInvoerDir->setText("T:\\in");
        Verlaat(Delen(w).txtInvoerDir);
        // Both parts are needed: the first says that the folder was accepted, the second that the
        // move of the focus was not held back as it is during reading.
        return w.InvoerMapGoed() && w.focusWidget() == Delen(w).txtUitvoerDir;
    }
    // Reads the names from the list control and not from Galerij(), so the tests compare what the
    // user sees, in the order shown.
    static std::vector<std::string> Fotos(const frmVelmora& w) {
        std::vector<std::string> f;
        for (int i = 0; i < Delen(w).lstFotos->count(); ++i) f.push_back(A(Delen(w).lstFotos->item(i)->text()));
        return f;
    }
    // The window with complete data for a new gallery (what the folder checks would enable).
    frmVelmora& NieuweGalerij() {
        // The folders must exist before they are typed below, because leaving a folder field
        // checks it. The window is also made here, so a test that wants other options or settings
        // at the start writes them before calling this.
        Album();
        auto& w = MaakVenster();
        // The two folders typed and accepted.
        Delen(w).txtInvoerDir->setText("T:\\in");
        // Setting the text alone is not enough: the folder is checked when the field is left.
        Verlaat(Delen(w).txtInvoerDir);
        Delen(w).txtUitvoerDir->setText("T:\\uit");
        Verlaat(Delen(w).txtUitvoerDir);
        Delen(w).txtTitel->setText("Nieuw");
        // Set by hand, as this item also serves as the sign that a new gallery is complete:
        // VraagOpslaan() asks nothing about a new gallery while it is disabled.
        Delen(w).mnuBestandScriptOpslaanAls->setEnabled(true);
        return w;
    }
};

// One script sets nearly all controls, and each is compared with its line in StandaardScript().
// The backup must be made before anything else can change the script, and it holds the file's
// bytes exactly.
TEST_F(ScriptCommandosTest, OpeningSetsControlsCaptionBackupAndLastFolder) {
    Album();
    const std::string pad = Script("Album/Zomer.vms", StandaardScript());
    // A backup from before, written with a small letter where the script has a capital. Opening
    // has to replace its content "oud" and not be stopped by the file being there.
    velmora::test::SchrijfHost(station.Host("Album/zomer.bak"), "oud");
    auto& w = MaakVenster();
    OpenScript(w, dialogen, pad);

    EXPECT_TRUE(meldingen.getoond.empty()) << meldingen.Laatste();
    EXPECT_EQ(velmora::test::LeesHost(station.Host("Album/zomer.bak")), Regels(StandaardScript()));
    EXPECT_EQ(A(w.windowTitle()), "Velmora - " + station.Host("Album/Zomer.vms"));  // the path as on disk
    // The gallery keeps the path as it was chosen, on T:, while the caption above shows the host
    // path. A later save uses this one.
    EXPECT_EQ(w.Galerij().ScriptPad(), pad);
    EXPECT_EQ(LeesInstelling("Recent", "LastDir", ""), "T:\\Album");
    EXPECT_TRUE(Delen(w).mnuBestandScriptOpslaan->isEnabled());
    // The next script dialog opens in the script's folder.
    dialogen.openen = {{}};
    // The empty choice cancels the dialog, so the script that was just opened stays loaded for the
    // checks below.
    Kies(w, "mnuBestandScriptOpenen");
    EXPECT_EQ(dialogen.gevraagd.back().startMap, "T:\\Album");

    EXPECT_TRUE(w.InvoerMapGoed());
    EXPECT_TRUE(w.UitvoerMapGoed());
    EXPECT_EQ(Delen(w).txtTitel->text(), "Zomer");
    EXPECT_EQ(Delen(w).txtSubtitel->text(), "Aan zee");
    EXPECT_EQ(Delen(w).txtDatum->text(), "juni 2026");
    // In the file the description is one line with <br> between its parts; in the control each
    // <br> has become a line break.
    EXPECT_EQ(Delen(w).txtBeschrijving->toPlainText(), "Een\nTwee\nDrie");
    EXPECT_TRUE(Delen(w).chkThumbnails->isChecked());
    EXPECT_EQ(Fotos(w), (std::vector<std::string>{"img_001.jpg", "zee.jpg"}));
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"Het strand", "De zee"}));
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 0);
    EXPECT_EQ(Delen(w).lblAantalFotos->text(), "2 foto('s)");
    EXPECT_EQ(Delen(w).cboSjabloon->currentText(), "Modern");
    EXPECT_EQ(Delen(w).txtAantalFotosPerPagina->text(), "4");
    EXPECT_FALSE(Delen(w).cboPresentatie->isEnabled());  // the change handler ran
    // The list is disabled but still has to take entry 1 from the script, otherwise the value
    // would be lost at the next save.
    EXPECT_EQ(Delen(w).cboPresentatie->currentIndex(), 1);
    EXPECT_EQ(Delen(w).cboPositieFotos->currentIndex(), 2);
    EXPECT_EQ(Delen(w).cboPositieBijschriften->currentIndex(), 1);
    EXPECT_EQ(Delen(w).cboFotosZonderBijschrift->currentIndex(), 1);
    EXPECT_EQ(Delen(w).cboLetterTypeTitels->currentIndex(), 5);
    EXPECT_EQ(Delen(w).cboLetterTypeBijschriften->currentIndex(), 6);
    EXPECT_EQ(Delen(w).cboLetterGrootteBijschriften->currentIndex(), 4);
    EXPECT_EQ(Delen(w).cboLetterStijlBijschriften->currentIndex(), 3);
    // Each sample label carries two of the four colours: label 01 has KleurTekstOpAchtergrond on
    // KleurAchtergrond, label 02 has KleurTekstInKader on KleurKader. The four values differ, so
    // two colours that are swapped are noticed.
    EXPECT_EQ(TekstKleur(Delen(w).lblKleurVoorbeeld01), 255);
    EXPECT_EQ(AchtergrondKleur(Delen(w).lblKleurVoorbeeld01), 65280);
    EXPECT_EQ(TekstKleur(Delen(w).lblKleurVoorbeeld02), 16711680);
    EXPECT_EQ(AchtergrondKleur(Delen(w).lblKleurVoorbeeld02), 8421504);
    // Comes last because it empties and refills the folder fields that were checked above.
    EXPECT_TRUE(LezenVoorbij(w));
}

// A script from a Linux editor (line feeds, UTF-8) opens as it reads, with every character,
// without a word.
TEST_F(ScriptCommandosTest, AUtf8ScriptOpensWithEveryCharacter) {
    Album();
    std::string tekst;
    for (std::string r : StandaardScript()) {
        // The bytes C3 A9 are "é" and E2 86 92 are the arrow in UTF-8. Windows-1252 has no arrow,
        // so the title can come out right only when the file is really read as UTF-8.
        if (r == "Titel=Zomer") r = "Titel=Caf\xC3\xA9 \xE2\x86\x92 zee";
        if (r == "Bijschrift=De zee") r = "Bijschrift=De zee bij \xC3\xA9\xC3\xA9n paal";
        // A bare line feed, which is why Regels() with its CR LF is not used here.
        tekst += r + "\n";
    }
    velmora::test::SchrijfHost(station.Host("Album/zomer.vms"), tekst);
    auto& w = MaakVenster();
    OpenScript(w, dialogen, station.Pad("Album/zomer.vms"));
    EXPECT_TRUE(meldingen.getoond.empty()) << meldingen.Laatste();
    EXPECT_EQ(Delen(w).txtTitel->text(), QString::fromUtf8("Café → zee"));
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"Het strand", "De zee bij één paal"}));
    EXPECT_EQ(Delen(w).cboSjabloon->currentText(), "Modern");

    // The same script in Windows-1252 opens without a word.
    meldingen.getoond.clear();
    // Replaces the same file, now with CR LF line ends. The window has not been changed since the
    // first reading, so there is no reason for a save question either.
    Script("Album/zomer.vms", StandaardScript());
    OpenScript(w, dialogen, station.Pad("Album/zomer.vms"));
    EXPECT_TRUE(meldingen.getoond.empty()) << meldingen.Laatste();
}

// A good script is loaded first, so that there is something to lose. Two kinds of failure follow,
// and after each the path, the caption and the title must still be those of the good script.
TEST_F(ScriptCommandosTest, AFailedOpenChangesNothingButSays) {
    Album();
    auto& w = MaakVenster();
    const std::string goed = Script("Album/zomer.vms", StandaardScript());
    w.LaadScript(goed);
    const QString titel = w.windowTitle();

    // A folder in place of a file, and a file that cannot be read.
    const std::string onleesbaar = Script("Album/winter.vms", {"[Algemeen]", "Titel=Winter"});
    // The hook is asked for each file operation with its path: a number makes the operation fail,
    // nullopt lets it go on. Here it refuses reading for paths with "winter" in them; map.vms
    // needs no help, being a folder.
    platform::ZetFoutHaak([&](platform::Operatie op, const std::string& p) -> std::optional<long> {
        return op == platform::Operatie::Lees && p.find("winter") != std::string::npos ? std::optional<long>(70) : std::nullopt;
    });
    fs::create_directories(station.Host("Album/map.vms"));
    for (const std::string& pad : {station.Pad("Album\\map.vms"), onleesbaar}) {
        meldingen.getoond.clear();
        w.LaadScript(pad);
        ASSERT_EQ(meldingen.getoond.size(), 1u) << pad;
        // rfind(text, 0) looks at position 0 only, so this asks whether the message starts with
        // the text. The rest is the reason for the failure, whose wording is left open.
        EXPECT_EQ(meldingen.Laatste().rfind("Fout bij openen " + platform::PadVoorMens(pad) + "\r\n", 0), 0u) << meldingen.Laatste();
        // The message must be longer than its fixed beginning, so some reason has to follow the
        // line break.
        EXPECT_GT(meldingen.Laatste().size(), ("Fout bij openen " + platform::PadVoorMens(pad) + "\r\n").size());
        EXPECT_EQ(meldingen.getoond[0].pictogram, platform::Pictogram::Uitroepteken);
        EXPECT_EQ(w.Galerij().ScriptPad(), goed);
        EXPECT_EQ(w.windowTitle(), titel);
        EXPECT_EQ(Delen(w).txtTitel->text(), "Zomer");
    }
    platform::ZetFoutHaak({});
}

TEST_F(ScriptCommandosTest, OpenGoesOnWithoutABackup) {
    Album();
    auto& w = MaakVenster();
    // No ".vms" in the path: the backup would be the script itself.
    const std::string txt = Script("Album/Zomer.txt", StandaardScript());
    OpenScript(w, dialogen, txt);
    EXPECT_EQ(w.Galerij().ScriptPad(), txt);
    // With ".txt" there is no ".vms" to replace by ".bak". The script must come through unchanged,
    // not copied onto itself or emptied.
    EXPECT_EQ(velmora::test::LeesHost(station.Host("Album/Zomer.txt")), Regels(StandaardScript()));
    // Read-only media: the copy fails, the open does not.
    const std::string vms = Script("Cd/herfst.vms", StandaardScript());
    // Copying and writing are both refused, so the backup cannot come about by either way. Reading
    // is left alone, as the script itself must still open.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string&) -> std::optional<long> {
        return op == platform::Operatie::Kopieer || op == platform::Operatie::Schrijf ? std::optional<long>(70) : std::nullopt;
    });
    OpenScript(w, dialogen, vms);
    platform::ZetFoutHaak({});
    EXPECT_EQ(w.Galerij().ScriptPad(), vms);
    EXPECT_FALSE(fs::exists(station.Host("Cd/herfst.bak")));
    EXPECT_TRUE(meldingen.getoond.empty()) << meldingen.Laatste();
}

// Goes the whole way round: fill the window, save, look at the file, then read it into another
// window and compare the same controls. A new setting of a script needs a line in both halves to
// be covered.
TEST_F(ScriptCommandosTest, SaveAsWritesWhatOpenReadsBack) {
    auto& w = NieuweGalerij();
    Delen(w).txtSubtitel->setText("Sub");
    Delen(w).txtDatum->setText("18-12-2026");
    Delen(w).txtBeschrijving->setPlainText("Regel een\nRegel <b>twee</b>\n\ndrie");
    Delen(w).chkThumbnails->setChecked(true);
    // The photos of the output folder on step 2, the first with a caption.
    w.ZetStap(2);
    // Fills the list from the two photos that Album() put in the output folder. The caption can be
    // typed only after this, as it belongs to a row of the list.
    w.LeesFotolijst();
    ASSERT_EQ(Fotos(w), (std::vector<std::string>{"img_001.jpg", "zee.jpg"}));
    TypBijschrift(w, 0, "Café op het strand");
    w.ZetStap(1);
    Delen(w).cboSjabloon->setCurrentIndex(1);
    Delen(w).txtAantalFotosPerPagina->setText("2");
    Delen(w).cboPositieBijschriften->setCurrentIndex(2);
    Delen(w).cboLetterGrootteBijschriften->setCurrentIndex(6);
    ZetTekstKleur(Delen(w).lblKleurVoorbeeld02, 123456);

    // The answer says "uit" and the folder on disk is "Uit". ScriptPad() and the "ScriptFile"
    // setting must equal the answer, whereas the caption and the menu show the name as it is on
    // disk.
    dialogen.opslaan = {station.Pad("uit\\Galerij.vms")};
    Kies(w, "mnuBestandScriptOpslaanAls");
    EXPECT_TRUE(meldingen.getoond.empty()) << meldingen.Laatste();
    EXPECT_EQ(w.Galerij().ScriptPad(), station.Pad("uit\\Galerij.vms"));
    EXPECT_EQ(A(w.windowTitle()), "Velmora - " + station.Host("Uit/Galerij.vms"));
    EXPECT_EQ(A(Delen(w).mnuBestandLaatste->text()), station.Host("Uit/Galerij.vms"));
    EXPECT_TRUE(Delen(w).mnuBestandScriptOpslaan->isEnabled());
    EXPECT_EQ(LeesInstelling("Recent", "ScriptFile", ""), station.Pad("uit\\Galerij.vms"));
    const std::string tekst = velmora::test::LeesHost(station.Host("Uit/Galerij.vms"));
    // The line breaks around the text make sure that a whole line is found and not a part of a
    // longer one.
    EXPECT_NE(tekst.find("\r\nFoto=img_001.jpg\r\n"), std::string::npos);
    // A line break becomes <br> and an empty line therefore gives <br><br>. The typed <b> goes
    // into the file as it stands, because the description may hold HTML.
    EXPECT_NE(tekst.find("\r\nBeschrijving=Regel een<br>Regel <b>twee</b><br><br>drie\r\n"), std::string::npos);

    // Read back into a fresh window: the same gallery.
    venster.reset();
    // Made only after the first window is gone, so values left behind in its controls cannot pass
    // for values read from the file.
    auto& v = MaakVenster();
    OpenScript(v, dialogen, station.Pad("uit\\Galerij.vms"));
    EXPECT_TRUE(meldingen.getoond.empty()) << meldingen.Laatste();
    EXPECT_EQ(Delen(v).txtTitel->text(), "Nieuw");
    EXPECT_EQ(Delen(v).txtSubtitel->text(), "Sub");
    EXPECT_EQ(Delen(v).txtDatum->text(), "18-12-2026");
    EXPECT_EQ(Delen(v).txtBeschrijving->toPlainText(), "Regel een\nRegel <b>twee</b>\n\ndrie");
    EXPECT_TRUE(Delen(v).chkThumbnails->isChecked());
    EXPECT_EQ(Fotos(v), (std::vector<std::string>{"img_001.jpg", "zee.jpg"}));
    EXPECT_EQ(Bijschriften(v), (std::vector<std::string>{"Café op het strand", ""}));
    EXPECT_EQ(Delen(v).cboSjabloon->currentIndex(), 1);
    EXPECT_EQ(Delen(v).txtAantalFotosPerPagina->text(), "2");
    EXPECT_EQ(Delen(v).cboPositieBijschriften->currentIndex(), 2);
    EXPECT_EQ(Delen(v).cboLetterGrootteBijschriften->currentIndex(), 6);
    EXPECT_EQ(TekstKleur(Delen(v).lblKleurVoorbeeld02), 123456);
    // Nothing changed since it was read.
    v.VraagOpslaan("voordat u Velmora afsluit");
    EXPECT_TRUE(meldingen.getoond.empty()) << meldingen.Laatste();
}

// In a script a typed <br> and a line break look the same, so this round trip is not exact: "Een",
// "Twee<br>Drie" goes in as two lines and comes back as three.
TEST_F(ScriptCommandosTest, ATypedBreakTagComesBackAsALineBreak) {
    auto& w = NieuweGalerij();
    Delen(w).txtBeschrijving->setPlainText("Een\nTwee<br>Drie");
    dialogen.opslaan = {station.Pad("uit\\br.vms")};
    Kies(w, "mnuBestandScriptOpslaanAls");
    EXPECT_NE(velmora::test::LeesHost(station.Host("Uit/br.vms")).find("\r\nBeschrijving=Een<br>Twee<br>Drie\r\n"),
              std::string::npos);
    OpenScript(w, dialogen, station.Pad("uit\\br.vms"));
    EXPECT_EQ(Delen(w).txtBeschrijving->toPlainText(), "Een\nTwee\nDrie");
}

TEST_F(ScriptCommandosTest, SaveAsDialogProposal) {
    // A state of the window before "Opslaan als" with the folder and name that the dialog must
    // propose. An empty scriptBestand means a gallery that was never saved; opslaanLaatste goes
    // into the option of that name.
    struct Geval {
        const char* naam;
        std::string scriptBestand;
        int opslaanLaatste;
        std::string map, voorstel;
    };
    // For a gallery never saved, option 0 proposes the output folder and option 1 the last script
    // folder. An opened script takes precedence over that: with option 1 and last folder
    // T:\Scripts its own folder T:\Album is still proposed, and its name without the extension.
    const Geval gevallen[] = {
        {"never saved", "", 0, "T:\\uit", "Naamloos"},
        {"never saved, last folder", "", 1, "T:\\Scripts", "Naamloos"},
        {"opened script", "T:\\Album\\zomer.vms", 1, "T:\\Album", "zomer"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The options and the last script folder as the window finds them when it starts.
        OptiesRecord opties;
        opties.OpslaanLaatste = g.opslaanLaatste;
        SchrijfOpties(opties);
        SchrijfInstelling("Recent", "LastDir", "T:\\Scripts");
        fs::create_directories(station.Host("Scripts"));  // a last folder is proposed only while it exists
        venster.reset();
        auto& w = NieuweGalerij();
        if (!g.scriptBestand.empty()) {
            Script("Album/zomer.vms", StandaardScript());
            w.LaadScript(g.scriptBestand);
            meldingen.getoond.clear();
        }
        const QString titel = w.windowTitle();
        dialogen.gevraagd.clear();
        dialogen.opslaan = {""};  // cancelled
        Kies(w, "mnuBestandScriptOpslaanAls");
        ASSERT_EQ(dialogen.gevraagd.size(), 1u);
        const BestandsKeuze& k = dialogen.gevraagd[0];
        EXPECT_EQ(k.titel, "Velmora - Script opslaan als");
        EXPECT_EQ(k.filter, "Velmora script (*.vms)");
        EXPECT_EQ(k.extensie, "vms");
        EXPECT_EQ(k.startMap, g.map);
        EXPECT_EQ(k.naam, g.voorstel);
        // Cancelled: nothing written, nothing changed.
        EXPECT_EQ(w.Galerij().ScriptPad(), g.scriptBestand);
        // A gallery that was never saved has only the program's name in the caption, although the
        // title field already holds "Nieuw".
        EXPECT_EQ(w.windowTitle(), g.scriptBestand.empty() ? "Velmora" : titel);
    }
    // "niets" is the default passed in, so getting it back means that the key was not written.
    // That covers the three cancelled dialogs and also the script loaded in the last case: loading
    // it does not make it the last script saved.
    EXPECT_EQ(LeesInstelling("Recent", "ScriptFile", "niets"), "niets");
    EXPECT_TRUE(meldingen.getoond.empty());
}

// Tries "Opslaan" and "Opslaan als" while writing fails. A failed save may cost neither the file
// that was there nor the link between the window and its own script.
TEST_F(ScriptCommandosTest, AFailedSaveKeepsThePreviousFileAndScriptPath) {
    Album();
    const std::string pad = Script("Album/zomer.vms", StandaardScript());
    // An existing file with its own content, so that it can be seen whether a failed "Opslaan als"
    // damages the file it was meant to replace.
    const std::string ander = Script("Album/ander.vms", {"[Algemeen]", "Titel=Ander"});
    auto& w = MaakVenster();
    OpenScript(w, dialogen, pad);
    Delen(w).txtTitel->setText("Gewijzigd");
    // Refuses each write, whatever the path, and stays in force for both saves below.
    platform::ZetFoutHaak([](platform::Operatie op, const std::string&) -> std::optional<long> {
        return op == platform::Operatie::Schrijf ? std::optional<long>(61) : std::nullopt;
    });

    Kies(w, "mnuBestandScriptOpslaan");
    ASSERT_EQ(meldingen.getoond.size(), 1u);
    EXPECT_EQ(meldingen.Laatste().rfind("Fout bij opslaan " + station.Host("Album/zomer.vms") + "\r\n", 0), 0u) << meldingen.Laatste();
    // The old content has to be complete: the file may not already have been emptied when the
    // write fails.
    EXPECT_EQ(velmora::test::LeesHost(station.Host("Album/zomer.vms")), Regels(StandaardScript()));

    dialogen.opslaan = {ander};
    Kies(w, "mnuBestandScriptOpslaanAls");
    platform::ZetFoutHaak({});
    ASSERT_EQ(meldingen.getoond.size(), 2u);
    EXPECT_EQ(meldingen.Laatste().rfind("Fout bij opslaan als " + station.Host("Album/ander.vms") + "\r\n", 0), 0u) << meldingen.Laatste();
    EXPECT_EQ(velmora::test::LeesHost(station.Host("Album/ander.vms")), Regels({"[Algemeen]", "Titel=Ander"}));
    EXPECT_EQ(w.Galerij().ScriptPad(), pad);
    EXPECT_EQ(A(w.windowTitle()), "Velmora - " + station.Host("Album/zomer.vms"));
    // The setting already names the new path; the data still counts as not saved.
    EXPECT_EQ(LeesInstelling("Recent", "ScriptFile", ""), ander);
    meldingen.antwoorden = {Antwoord::Nee};
    // The question speaks of changed data, not of newly entered data, so the window still compares
    // with the script that was opened first.
    w.VraagOpslaan("voordat u Velmora afsluit");
    EXPECT_EQ(meldingen.Laatste(), "Wilt u de gewijzigde gegevens opslaan\r\nvoordat u Velmora afsluit?");
}

TEST_F(ScriptCommandosTest, AGalleryTooLargeForAScriptIsNotWritten) {
    // A script may list more photos than the maximum of a gallery, more than a script holds.
    std::vector<std::string> namen, regels = {"[Velmora]", VersieRegel(), "[Algemeen]", "InvoerDir=T:\\in",
                                              "UitvoerDir=T:\\uit", "Titel=Groot", "AantalFotos=400"};
    for (int i = 1; i <= 400; ++i) {
        namen.push_back("f" + std::to_string(i) + ".jpg");
        // Section numbers have at least three digits: 7 becomes "007", 42 becomes "042" and 400
        // stays "400".
        const std::string nnn = std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i);
        regels.insert(regels.end(), {"[Foto" + nnn + "]", "Foto=" + namen.back(), "Bijschrift="});
    }
    // A file is made for each name, as photos missing from the output folder would be taken out of
    // the gallery when it is read, and it would then be smaller than this test needs.
    Album(namen);
    const std::string pad = Script("Album/groot.vms", regels);
    auto& w = MaakVenster();
    OpenScript(w, dialogen, pad);
    ASSERT_GT(w.Galerij().Aantal(), 300);  // as many as the script's lines hold
    // Whatever opening such a script had to say is put aside, so that the count below concerns the
    // save alone.
    meldingen.getoond.clear();
    Kies(w, "mnuBestandScriptOpslaan");
    ASSERT_EQ(meldingen.getoond.size(), 1u);
    EXPECT_EQ(meldingen.Laatste().rfind("Fout bij opslaan " + station.Host("Album/groot.vms") + "\r\nError 26001", 0), 0u) << meldingen.Laatste();
    // The size must be refused before the file is touched: it still holds the 400 sections as they
    // were written.
    EXPECT_EQ(velmora::test::LeesHost(station.Host("Album/groot.vms")), Regels(regels));
}

// Takes the check through its states in order: unchanged, changed and answered No, changed and
// answered Yes, and unchanged again. After No the change still stands, which is why the second
// question comes without any new typing.
TEST_F(ScriptCommandosTest, ChangeCheckBeforeDataIsReplaced) {
    Album();
    const std::string pad = Script("Album/zomer.vms", StandaardScript());
    auto& w = MaakVenster();
    OpenScript(w, dialogen, pad);
    const std::string reden = "voordat u een ander script opent";

    // Read on another day: only the creation date differs.
    w.VraagOpslaan(reden);
    EXPECT_TRUE(meldingen.getoond.empty()) << meldingen.Laatste();

    // Changed, answered No: nothing is written.
    Delen(w).txtTitel->setText("Herfst");
    meldingen.antwoorden = {Antwoord::Nee};
    w.VraagOpslaan(reden);
    // The caller passes the second half of the sentence; the check adds the first line and the
    // question mark.
    EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{"Wilt u de gewijzigde gegevens opslaan\r\n" + reden + "?"}));
    EXPECT_EQ(meldingen.getoond[0].pictogram, platform::Pictogram::Vraag);
    EXPECT_EQ(meldingen.getoond[0].knoppen, platform::Knoppen::JaNee);
    EXPECT_EQ(velmora::test::LeesHost(station.Host("Album/zomer.vms")), Regels(StandaardScript()));

    // Yes saves under the script's own name, and then nothing is changed any more.
    meldingen.antwoorden = {Antwoord::Ja};
    w.VraagOpslaan(reden);
    EXPECT_NE(velmora::test::LeesHost(station.Host("Album/zomer.vms")).find("\r\nTitel=Herfst\r\n"), std::string::npos);
    meldingen.getoond.clear();
    // The save has made the new content the one to compare with, so the same call that asked
    // before is now silent.
    w.VraagOpslaan(reden);
    EXPECT_TRUE(meldingen.getoond.empty()) << meldingen.Laatste();
}

TEST_F(ScriptCommandosTest, ChangeCheckOfANewGallery) {
    auto& w = NieuweGalerij();
    // Incomplete (save-as disabled): nothing asked.
    Delen(w).mnuBestandScriptOpslaanAls->setEnabled(false);
    w.VraagOpslaan("voordat u Velmora afsluit");
    EXPECT_TRUE(meldingen.getoond.empty());
    // Complete: asked; Yes goes to save-as.
    Delen(w).mnuBestandScriptOpslaanAls->setEnabled(true);
    meldingen.antwoorden = {Antwoord::Ja};
    dialogen.opslaan = {station.Pad("uit\\nieuw.vms")};
    w.VraagOpslaan("voordat u Velmora afsluit");
    // Without a script behind it the gallery is called "nieuw ingevoerde"; the text "gewijzigde"
    // belongs to data that came from a script. That same difference sends Yes to the "Opslaan als"
    // dialog, as there is no path yet to save to.
    EXPECT_EQ(meldingen.Teksten(),
              (std::vector<std::string>{"Wilt u de nieuw ingevoerde gegevens opslaan\r\nvoordat u Velmora afsluit?"}));
    EXPECT_EQ(w.Galerij().ScriptPad(), station.Pad("uit\\nieuw.vms"));
    EXPECT_TRUE(fs::exists(station.Host("Uit/nieuw.vms")));
}

TEST_F(ScriptCommandosTest, OpenCommandAsksFirstAndCancelsSilently) {
    Album();
    const std::string pad = Script("Album/zomer.vms", StandaardScript());
    const std::string ander = Script("Album/winter.vms", StandaardScript());
    auto& w = MaakVenster();
    w.LaadScript(pad);
    Delen(w).txtTitel->setText("Herfst");

    // The save question comes before the file dialog. After No and a cancelled dialog nothing may
    // be lost: the title typed above and the path of the script both stay.
    meldingen.antwoorden = {Antwoord::Nee};
    dialogen.openen = {{}};  // cancelled
    Kies(w, "mnuBestandScriptOpenen");
    ASSERT_EQ(dialogen.gevraagd.size(), 1u);
    EXPECT_EQ(dialogen.gevraagd[0].titel, "Velmora - Script openen");
    EXPECT_EQ(dialogen.gevraagd[0].filter, "Velmora script (*.vms)");
    EXPECT_EQ(dialogen.gevraagd[0].startMap, "T:\\Album");
    EXPECT_EQ(dialogen.gevraagd[0].naam, "");
    EXPECT_EQ(meldingen.Teksten().size(), 1u);
    EXPECT_EQ(Delen(w).txtTitel->text(), "Herfst");
    EXPECT_EQ(w.Galerij().ScriptPad(), pad);

    // The cancelled round did not count as saving, so the data are still changed and the question
    // needs a second answer.
    meldingen.antwoorden = {Antwoord::Nee};
    dialogen.openen = {{ander}};
    Kies(w, "mnuBestandScriptOpenen");
    EXPECT_EQ(w.Galerij().ScriptPad(), ander);
    EXPECT_EQ(Delen(w).txtTitel->text(), "Zomer");
}

TEST_F(ScriptCommandosTest, LastScriptAsksToSaveChangedDataFirst) {
    Album();
    const std::string pad = Script("Foto & Film/zomer.vms", StandaardScript());
    // Must be written before the window is made, as the menu is filled from the setting at the
    // start.
    SchrijfInstelling("Recent", "ScriptFile", pad);  // a last script: the menu offers it from the start
    auto& w = MaakVenster();
    OpenScript(w, dialogen, pad);
    dialogen.opslaan = {station.Pad("Foto & Film\\kopie.vms")};
    Kies(w, "mnuBestandScriptOpslaanAls");
    // Qt takes a single "&" in the text of a menu item as the mark of a mnemonic, so the one in
    // the folder name has to be doubled to be shown.
    EXPECT_EQ(A(Delen(w).mnuBestandLaatste->text()), station.Host("Foto && Film/kopie.vms"));  // "&" shown as is
    EXPECT_EQ(Delen(w).mnuBestandLaatste->text().count('&'), 2) << "the & of the path is no mnemonic";

    // One click would otherwise replace unsaved data: the save question comes first; No opens.
    Delen(w).txtTitel->setText("Niet bewaard");
    meldingen.antwoorden = {platform::Antwoord::Nee};
    Kies(w, "mnuBestandLaatste");
    EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{"Wilt u de gewijzigde gegevens opslaan\r\nvoordat u een ander script opent?"}));
    EXPECT_EQ(Delen(w).txtTitel->text(), "Zomer");
    EXPECT_EQ(w.Galerij().ScriptPad(), station.Pad("foto & film\\kopie.vms"));
}

// The menu keeps the last eight scripts saved: "ScriptFile" first, then "ScriptFile2" .. "ScriptFile8".
TEST_F(ScriptCommandosTest, TheLastEightScriptsInTheMenuNewestFirst) {
    Album();
    std::vector<std::string> scripts;
    for (int i = 1; i <= 8; ++i) scripts.push_back(Script("s/album" + std::to_string(i) + ".vms", StandaardScript()));
    SchrijfInstelling("Recent", "ScriptFile", scripts[0]);
    // The stored list becomes 1, 2, 3, 4, 5, 6, 7, 8; the two lines below then put a missing file
    // in place 4 and a repeat of album 1 in place 6.
    for (int i = 2; i <= 8; ++i) SchrijfInstelling("Recent", "ScriptFile" + std::to_string(i), scripts[i - 1]);
    SchrijfInstelling("Recent", "ScriptFile4", station.Pad("s\\weg.vms"));  // gone since: not offered
    SchrijfInstelling("Recent", "ScriptFile6", scripts[0]);                  // item 1 once more: not twice

    auto& w = NieuweGalerij();
    // Collects the visible texts of the recent scripts: the item of the last script, which has no
    // number, and the items that begin with "&" and a digit. The digit keeps out other items whose
    // mnemonic is their first letter.
    auto getoond = [&w] {
        std::vector<std::string> t;
        for (QAction* a : Zoek<QMenu>(w, "mnuBestand")->actions())
            if (a->isVisible() && !a->isSeparator() &&
                (a == Delen(w).mnuBestandLaatste || (a->text().startsWith('&') && a->text()[1].isDigit())))
                t.push_back(A(a->text()));
        return t;
    };
    // The text expected for an item from the second on. Its number is the place in the menu, which
    // need not be the number of the album.
    auto naam = [&](int nummer, int script) {
        return "&" + std::to_string(nummer) + " " + station.Host("s/album" + std::to_string(script) + ".vms");
    };
    // Eight stored paths less the missing one and the repeat leave six items. The numbers run on
    // without gaps, so album 5 is item 4, album 7 is item 5 and album 8 is item 6.
    EXPECT_EQ(getoond(), (std::vector<std::string>{station.Host("s/album1.vms"), naam(2, 2), naam(3, 3), naam(4, 5), naam(5, 7),
                                                    naam(6, 8)}));
    EXPECT_TRUE(Delen(w).mnuBestandScheiding3->isVisible());
    EXPECT_FALSE(Zoek<QAction>(w, "mnuBestandRecent8")->isVisible());

    // A save puts its script first; the others move down, the eighth drops off.
    dialogen.opslaan = {station.Pad("s\\nieuw.vms")};
    Kies(w, "mnuBestandScriptOpslaanAls");
    std::vector<std::string> opgeslagen;
    for (const char* k : {"ScriptFile", "ScriptFile2", "ScriptFile3", "ScriptFile4", "ScriptFile5", "ScriptFile6",
                          "ScriptFile7", "ScriptFile8"})
        opgeslagen.push_back(LeesInstelling("Recent", k, "?"));
    // The new script goes in front and the repeat of album 1 drops out, so album 8 still fits in
    // the eighth place. The missing file keeps its place in the store: it is left out when the
    // menu is shown, not when the list is saved.
    EXPECT_EQ(opgeslagen, (std::vector<std::string>{station.Pad("s\\nieuw.vms"), scripts[0], scripts[1], scripts[2],
                                                     station.Pad("s\\weg.vms"), scripts[4], scripts[6], scripts[7]}));
    EXPECT_EQ(getoond()[0], station.Host("s/nieuw.vms"));
    EXPECT_EQ(getoond()[1], naam(2, 1));
    // Eight paths are stored and the missing file is not shown, which leaves seven.
    EXPECT_EQ(getoond().size(), 7u);

    // Only in step 1, as the last script; each asks the save question first.
    w.ZetStap(2);
    EXPECT_FALSE(Zoek<QAction>(w, "mnuBestandRecent3")->isEnabled());
    w.ZetStap(1);
    ASSERT_TRUE(Zoek<QAction>(w, "mnuBestandRecent3")->isEnabled());
    Delen(w).txtTitel->setText("Niet bewaard");
    meldingen.antwoorden = {Antwoord::Nee};
    Kies(w, "mnuBestandRecent3");
    EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{"Wilt u de gewijzigde gegevens opslaan\r\nvoordat u een ander script opent?"}));
    // After the save item 1 is the new script and item 2 album 1, so item 3 is album 2, at index
    // 1. The path is compared without regard to case.
    EXPECT_TRUE(platform::GelijkZonderCase(w.Galerij().ScriptPad(), scripts[1]));
    EXPECT_EQ(Delen(w).txtTitel->text(), "Zomer");
}

TEST_F(ScriptCommandosTest, OldFormatMissingPhotosAndAnUnknownTemplate) {
    // On disk the photos have another order and other capitals than in the script. The list must
    // follow the script in both, which the names expected below show.
    Album({"zee.jpg", "IMG_001.JPG"});
    // The older format keeps the photos in one section, with the file name in the key and the
    // caption as the value. Of the five lines zee.gif does not count as a photo, which gives the 4
    // of the message; img_001.jpg and zee.jpg exist, which gives the 2.
    const std::string pad = Script("Album/oud.vms", {
        "[Velmora]", "Aanmaakdatum=1998", "[Algemeen]", "InvoerDir=T:\\in", "UitvoerDir=T:\\uit", "Titel=Oud",
        "[Fotobijschriften]", "Foto:img_001.jpg=Strand", "Foto:weg.jpg=Verdwenen", "Foto:zee.gif=geen foto",
        "Foto:zee.jpg=", "Foto:ook-weg.JPG=x",
        "[Instellingen]", "Sjabloon=modern", "Presentatie=7", "PositieFotos=-1", "LetterGrootteBijschriften=2.5",
        "KleurTekst=16711680", "KleurAchtergrond=#00FF00", "KleurTekstInKader=000080", "KleurKader=geen"});
    auto& w = MaakVenster();
    OpenScript(w, dialogen, pad);

    EXPECT_EQ(Fotos(w), (std::vector<std::string>{"img_001.jpg", "zee.jpg"}));
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"Strand", ""}));
    // The message about the photos comes before the one about the template. Unlike a photo, a
    // template is looked up with regard to case: "modern" does not find "Modern".
    EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{
        "Van de 4 foto's in het script zijn nog slechts 2\r\nfotobestanden aanwezig in de uitvoerdirectory.\r\n\r\n"
        "De ontbrekende foto's zijn verwijderd uit de velmora.",
        "Het gebruikte sjabloon 'modern' is niet (meer) aanwezig\r\nonder directory " +
            platform::PadVoorMens(common::ZonderBackslash(app::Publics().SjabloonLocatie)) +
            ".\r\nHet eerste sjabloon zal worden gebruikt."}));
    EXPECT_EQ(Delen(w).cboSjabloon->currentIndex(), 0);
    // Outside its list: entry 0. A half rounds to the even neighbour.
    EXPECT_EQ(Delen(w).cboPresentatie->currentIndex(), 0);
    EXPECT_EQ(Delen(w).cboPositieFotos->currentIndex(), 0);
    EXPECT_EQ(Delen(w).cboLetterGrootteBijschriften->currentIndex(), 2);
    EXPECT_EQ(TekstKleur(Delen(w).lblKleurVoorbeeld01), 16711680);     // the older key
    EXPECT_EQ(AchtergrondKleur(Delen(w).lblKleurVoorbeeld01), 65280);  // #00FF00
    EXPECT_EQ(TekstKleur(Delen(w).lblKleurVoorbeeld02), 80);           // a decimal number
    // "geen" is no colour, and the frame then gets 13421772, which is CCCCCC in hexadecimal. A
    // wrong colour in a script gives no message.
    EXPECT_EQ(AchtergrondKleur(Delen(w).lblKleurVoorbeeld02), 13421772);
    // The script has no line for this setting, so the field shows 1.
    EXPECT_EQ(Delen(w).txtAantalFotosPerPagina->text(), "1");
    EXPECT_TRUE(Delen(w).cboPresentatie->isEnabled());
}

TEST_F(ScriptCommandosTest, AnOutputFolderWithoutPhotos) {
    Album({});
    auto& w = MaakVenster();
    // Captions that would be lost: the information, then the warning.
    w.LaadScript(Script("Album/a.vms", StandaardScript()));
    // Both messages are needed here: the first tells why the list is empty, the second that saving
    // now would drop the captions still in the file.
    EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{
        "Uitvoerdirectory " + station.Host("Uit") + "\r\nbevat (nog) geen fotobestanden (*.JPG).",
        "De fotobijschriften die dit nu script bevat,\r\ngaan verloren indien u dit script nogmaals opslaat."}));
    EXPECT_EQ(meldingen.getoond[0].pictogram, platform::Pictogram::Informatie);
    EXPECT_EQ(Delen(w).lstFotos->count(), 0);
    EXPECT_TRUE(w.Galerij().Fotos().empty());
    EXPECT_TRUE(w.InvoerMapGoed()) << "the input folder was checked again and holds a photo";

    // No captions: only the information.
    auto regels = StandaardScript();
    // Looks at the beginning of the line, because "FotosZonderBijschrift=1" has the same text
    // further on and must keep its value. The photo sections stay, with empty captions, so it is
    // the captions and not the photos that bring the warning.
    for (auto& r : regels)
        if (r.rfind("Bijschrift=", 0) == 0) r = "Bijschrift=";
    meldingen.getoond.clear();
    w.LaadScript(Script("Album/b.vms", regels));
    EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{"Uitvoerdirectory " + station.Host("Uit") + "\r\nbevat (nog) geen fotobestanden (*.JPG)."}));
}

TEST_F(ScriptCommandosTest, TextFromAScriptIsNeverShortened) {
    Album();
    auto regels = StandaardScript();
    const std::string lang(3000, 'x');
    std::string beschrijving;
    // Forty parts of 100 letters with <br> between them, none before the first. In the control
    // each <br> counts as one character, hence the 40 * 100 + 39 below.
    for (int i = 0; i < 40; ++i) beschrijving += (i ? "<br>" : "") + std::string(100, 'a' + i % 26);
    for (auto& r : regels) {
        if (r.rfind("Titel=", 0) == 0) r = "Titel=" + lang;
        if (r.rfind("Beschrijving=", 0) == 0) r = "Beschrijving=" + beschrijving;
        if (r.rfind("AantalFotosPerPagina=", 0) == 0) r = "AantalFotosPerPagina=000012";
        if (r.rfind("Bijschrift=Het", 0) == 0) r = "Bijschrift=" + lang;
    }
    auto& w = MaakVenster();
    OpenScript(w, dialogen, Script("Album/lang.vms", regels));
    EXPECT_EQ(Delen(w).txtTitel->text().size(), 3000);
    EXPECT_EQ(Delen(w).txtBeschrijving->toPlainText().size(), 40 * 100 + 39);
    // The field takes the text of the script and not its number, so the leading zeros stay.
    EXPECT_EQ(Delen(w).txtAantalFotosPerPagina->text(), "000012");
    EXPECT_EQ(w.Galerij().Bijschrift(0), lang);
    // And written back whole.
    Kies(w, "mnuBestandScriptOpslaan");
    const std::string tekst = velmora::test::LeesHost(station.Host("Album/lang.vms"));
    EXPECT_NE(tekst.find("\r\nTitel=" + lang + "\r\n"), std::string::npos);
    EXPECT_NE(tekst.find("\r\nBeschrijving=" + beschrijving + "\r\n"), std::string::npos);
}

TEST_F(ScriptCommandosTest, GarbageGivesMessagesAndAUsableWindow) {
    Album();
    std::string rommel;
    // As 7919 is odd, each run of 256 steps gives every byte value once, so the file holds zero
    // bytes, line ends and bytes above 127. The content is the same in each run, which makes a
    // failure repeatable.
    for (int i = 0; i < 20000; ++i) rommel += static_cast<char>((i * 7919) % 256);
    velmora::test::SchrijfHost(station.Host("Album/rommel.vms"), rommel);
    auto& w = MaakVenster();
    // More answers than are expected to be needed: the number of questions is not what this test
    // is about.
    meldingen.antwoorden = std::deque<Antwoord>(20, Antwoord::Nee);
    OpenScript(w, dialogen, station.Pad("Album\\rommel.vms"));
    EXPECT_TRUE(LezenVoorbij(w));
    EXPECT_EQ(Delen(w).lstFotos->count(), 0);
    // The window goes on: a valid script opens after it.
    meldingen.getoond.clear();
    // The same window is used again, so this also shows that the garbage left nothing behind that
    // stands in the way of a good script.
    OpenScript(w, dialogen, Script("Album/zomer.vms", StandaardScript()));
    EXPECT_EQ(Delen(w).txtTitel->text(), "Zomer");
    EXPECT_EQ(Fotos(w).size(), 2u);
}

TEST_F(ScriptCommandosTest, ABadScriptOnTheCommandLineLeavesAUsableWindow) {
    Album();
    std::string rommel;
    for (int i = 0; i < 5000; ++i) rommel += static_cast<char>((i * 131) % 256);
    velmora::test::SchrijfHost(station.Host("Album/rommelig.vms"), rommel);
    // The script itself is good. It fails only because the hook below refuses to read it, so the
    // two cases have different causes.
    Script("Album/onleesbaar.vms", StandaardScript());
    platform::ZetFoutHaak([](platform::Operatie op, const std::string& p) -> std::optional<long> {
        return op == platform::Operatie::Lees && p.find("onleesbaar") != std::string::npos ? std::optional<long>(70)
                                                                                           : std::nullopt;
    });
    // One command line and the beginning of the warning it must give. One of the two paths stands
    // between quotes and the other does not, so both ways of writing are covered.
    struct Geval {
        std::string regel;
        std::string melding;  // how the warning starts
    };
    // Neither opens: one cannot be read, the other is no script.
    const Geval gevallen[] = {
        {"\"" + station.Pad("Album\\onleesbaar.vms") + "\"", "Fout bij openen " + station.Host("Album/onleesbaar.vms") + "\r\n"},
        {station.Pad("Album\\rommelig.vms"), "Bestand '" + station.Host("Album/rommelig.vms") + "' is geen Velmora-script."}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.regel);
        venster.reset();
        auto& w = MaakVenster();
        meldingen.getoond.clear();
        meldingen.antwoorden = std::deque<Antwoord>(10, Antwoord::Nee);
        // The command line has to be set before Form_Activate(), which is what opens the script
        // named there.
        w.ZetOpdrachtregel(g.regel);
        w.Form_Activate();
        ASSERT_EQ(meldingen.getoond.size(), 1u);
        EXPECT_EQ(meldingen.Laatste().rfind(g.melding, 0), 0u) << meldingen.Laatste();
        // The failed script may not become the gallery's own, or a later save would write over it.
        EXPECT_EQ(w.Galerij().ScriptPad(), "");
        EXPECT_TRUE(LezenVoorbij(w));
        // The window goes on working: a good script opens through the menu.
        dialogen.openen = {{Script("Album/goed.vms", StandaardScript())}};
        // LezenVoorbij() has just changed the folder fields, so a save question may come first;
        // the spare No answers set above take care of it.
        Kies(w, "mnuBestandScriptOpenen");
        EXPECT_EQ(Delen(w).txtTitel->text(), "Zomer");
    }
    platform::ZetFoutHaak({});
}

TEST_F(ScriptCommandosTest, FocusAfterReading) {
    Album();
    auto& w = MaakVenster();
    w.show();
    meldingen.antwoorden = std::deque<Antwoord>(4, Antwoord::Nee);
    // The folders and title of a script, with the field that must have the focus after reading it.
    struct Geval {
        std::string invoer, uitvoer, titel;
        QWidget* focus;
    };
    auto regels = [](const Geval& g) {
        return std::vector<std::string>{"[Velmora]", VersieRegel(), "[Algemeen]", "InvoerDir=" + g.invoer,
                                        "UitvoerDir=" + g.uitvoer, "Titel=" + g.titel};
    };
    // With both folders in order and no title, the title is the first thing to fill in. With an
    // output folder that does not exist the focus goes to that folder, although the title is
    // filled in.
    const Geval gevallen[] = {
        {"T:\\in", "T:\\uit", "", Delen(w).txtTitel},
        {"T:\\in", "T:\\weg", "Titel", Delen(w).txtUitvoerDir},
    };
    for (const Geval& g : gevallen) {
        OpenScript(w, dialogen, Script("Album/f.vms", regels(g)));
        EXPECT_EQ(w.focusWidget(), g.focus) << g.uitvoer << " '" << g.titel << "'";
    }
}

}  // namespace
}  // namespace velmora::ui::test
