// The main window as a whole: its state after loading, the first activation, the step table,
// closing, and the About box.
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "UiHulp.h"
#include "script/Script.h"
#include "common/Browser.h"
#include "platform/Systeem.h"
#include "ui/Kleuren.h"
#include "ui/Opties.h"
#include "ui/frmAbout.h"
#include "ui_frmAbout.h"
#include "velmora/versie.h"

namespace velmora::ui::test {
namespace {

using platform::Antwoord;

// Checks the main window as a whole: what it looks like when loaded, how it reacts to activation,
// steps and closing, and what its About box shows. Settings are put in place before the window is
// made, through the shared app::Publics values, stored options or files on the station, because
// the window takes them up while loading. The tests then call its handlers or send events. Results
// are read from the widgets and from the recorded messages and dialogs, whose answers are queued
// in advance.
class HoofdvensterTest : public UiTest {};

// Collects the texts in display order, so a comparison also catches items that moved.
QStringList Items(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

TEST_F(HoofdvensterTest, LoadedWindowIsOnStepOneWithItsListsPreset) {
    auto& w = MaakVenster();
    EXPECT_EQ(w.windowTitle(), "Velmora");
    EXPECT_EQ(Stap(w), 1);
    EXPECT_EQ(w.windowTitle().size(), 7);  // the fixed part a script path is appended to
    // The visible page is recognised by a frame on it: its parent must be the current page.
    EXPECT_EQ(Delen(w).stpStappen->currentWidget(), Delen(w).fraAlgemeen->parentWidget());
    for (QPushButton* b : {Delen(w).cmdVorige, Delen(w).cmdVolgende, Delen(w).cmdVoltooien, Delen(w).cmdFotoOmhoog, Delen(w).cmdFotoOmlaag})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(Delen(w).mnuBestandScriptOpenen->isEnabled());
    EXPECT_FALSE(Delen(w).mnuBestandScriptOpslaan->isEnabled());
    EXPECT_FALSE(Delen(w).mnuBestandScriptOpslaanAls->isEnabled());
    EXPECT_FALSE(Delen(w).mnuBestandLaatste->isVisible());
    // A submenu is enabled through its menu action, so that is what is checked.
    EXPECT_FALSE(Delen(w).mnuBewerken->menuAction()->isEnabled());
    EXPECT_EQ(Delen(w).mnuHelpStap->text(), "Stap &1. Algemeen");
    EXPECT_EQ(Delen(w).txtAantalFotosPerPagina->text(), "1");
    EXPECT_TRUE(Delen(w).lblAantalFotosPerPagina2->text().isEmpty());

    // The template sets of the program folder, in listing order, without "backup" or dot folders.
    EXPECT_EQ(Items(Delen(w).cboSjabloon), (QStringList{"Klassiek", "Modern"}));
    EXPECT_EQ(Delen(w).cboSjabloon->currentIndex(), 0);

    // The lists of the script format, in their order: the stored indexes select these items.
    struct Lijst { QComboBox* cbo; QStringList items; int keuze; };
    // Passes the length along, because a string_view need not end in a NUL.
    const auto items = [](const auto& lijst) {
        QStringList l;
        for (std::string_view item : lijst) l << QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size()));
        return l;
    };
    namespace k = script::keuzelijst;
    // Each row holds a combo box, its expected items and its preselected index. The caption letter
    // size is the one that starts at index 1 instead of 0.
    for (const Lijst& l : std::vector<Lijst>{
             {Delen(w).cboPresentatie, items(k::Presentatie), 0},
             {Delen(w).cboPositieFotos, items(k::PositieFotos), 0},
             {Delen(w).cboPositieBijschriften, items(k::PositieBijschriften), 0},
             {Delen(w).cboFotosZonderBijschrift, items(k::FotosZonderBijschrift), 0},
             {Delen(w).cboLetterTypeTitels, items(k::LetterType), 0},
             {Delen(w).cboLetterTypeBijschriften, items(k::LetterType), 0},
             {Delen(w).cboLetterGrootteBijschriften, items(k::LetterGrootte), 1},
             {Delen(w).cboLetterStijlBijschriften, items(k::LetterStijl), 0}}) {
        EXPECT_EQ(Items(l.cbo), l.items) << l.cbo->objectName().toStdString();
        EXPECT_EQ(l.cbo->currentIndex(), l.keuze) << l.cbo->objectName().toStdString();
    }
    // Colours are compared as numbers: 16777215 is FFFFFF, white, and 13421772 is CCCCCC, light
    // grey.
    EXPECT_EQ(TekstKleur(Delen(w).lblKleurVoorbeeld01), 0);
    EXPECT_EQ(AchtergrondKleur(Delen(w).lblKleurVoorbeeld01), 16777215);
    EXPECT_EQ(TekstKleur(Delen(w).lblKleurVoorbeeld02), 0);
    EXPECT_EQ(AchtergrondKleur(Delen(w).lblKleurVoorbeeld02), 13421772);
}

// A colour number keeps red in the lowest byte, so "#FF0000" becomes 255 and "0000ff" becomes
// 0xFF0000, the reverse of the written order. The leading # and capitals are optional. Text that
// is no colour leaves the preset sample as it was, here for both backgrounds.
TEST_F(HoofdvensterTest, InstallationColoursReplaceTheSamplesWhereSet) {
    auto& pub = app::Publics();
    pub.StdKleurTekstOpAchtergrond = "#FF0000";  // red: colour number 255
    pub.StdKleurAchtergrond = "x";
    pub.StdKleurTekstInKader = "0000ff";         // blue
    pub.StdKleurKader = "geen kleur";             // rejected: unchanged
    auto& w = MaakVenster();
    EXPECT_EQ(TekstKleur(Delen(w).lblKleurVoorbeeld01), 255);
    EXPECT_EQ(AchtergrondKleur(Delen(w).lblKleurVoorbeeld01), 16777215);
    EXPECT_EQ(TekstKleur(Delen(w).lblKleurVoorbeeld02), 0xFF0000);
    EXPECT_EQ(AchtergrondKleur(Delen(w).lblKleurVoorbeeld02), 13421772);
}

// Each case combines the engine marker with the installation's switches and the chosen editor.
// Rotating needs the engine, resizing needs the engine and its switch, and external editing needs
// its switch and an editor but no engine.
TEST_F(HoofdvensterTest, EditMenuFollowsTheEngineAndTheInstallation) {
    struct Geval { const char* naam; bool gdiMarker; bool verkleinen; bool extern_; const char* editor;
                   bool roteren, verkleinItem, externItem; };
    // This system reports no Windows version: only the marker file selects the GDI+ engine.
    for (const Geval& g : std::vector<Geval>{
             {"gdi, everything on", true, true, true, "/usr/bin/gimp", true, true, true},
             {"gdi, resizing off", true, false, true, "", true, false, false},
             {"no engine", false, true, true, "/usr/bin/gimp", false, false, true},
             {"editor set, external editing off", true, true, false, "/usr/bin/gimp", true, true, false}}) {
        SCOPED_TRACE(g.naam);
        const std::string marker = station.Host("prog/GDIplus.txt");
        std::filesystem::create_directories(station.Host("prog"));
        // The program folder stays between rounds, so a marker left by an earlier case must be
        // removed for "no engine".
        if (g.gdiMarker) velmora::test::SchrijfHost(marker, ""); else std::filesystem::remove(marker);
        platform::ZetProgrammaMap("T:\\prog");
        // Order matters: the shared values are reset, then read from the program folder, and only
        // then overridden. Overrides set earlier would be lost in the reset.
        app::ResetPublics();
        app::LeesInstallatie("T:\\prog");
        app::Publics().Verkleinen = g.verkleinen;
        app::Publics().ExternBewerken = g.extern_;
        OptiesRecord o;
        o.FotoProgramma = g.editor;
        SchrijfOpties(o);
        auto& w = MaakVenster();
        // The marker selects GDI+, which resizing needs.
        EXPECT_EQ(Delen(w).mnuBewerkenFotoVerkleinen->isEnabled(), g.gdiMarker && g.verkleinen);
        EXPECT_EQ(Delen(w).mnuBewerkenFotoRoterenLinks->isEnabled(), g.roteren);
        EXPECT_EQ(Delen(w).mnuBewerkenFotoRoterenRechts->isEnabled(), g.roteren);
        EXPECT_EQ(Delen(w).mnuBewerkenFotoVerkleinen->isEnabled(), g.verkleinItem);
        EXPECT_EQ(Delen(w).mnuBewerkenFotoExternBewerken->isEnabled(), g.externItem);
        // Refresh stays disabled in every case, whatever the engine or editor.
        EXPECT_FALSE(Delen(w).mnuBewerkenFotoVernieuwen->isEnabled());
        platform::ZetProgrammaMap("");
    }
}

TEST_F(HoofdvensterTest, LastScriptItemShowsAnExistingScriptOnly) {
    velmora::test::SchrijfHost(station.Host("album/zomer.vms"), "[Velmora]\r\n");
    // The menu item depends on the file being there, not on the stored value alone: only zomer.vms
    // was written, so the other two paths stay hidden.
    for (auto [waarde, zichtbaar] : std::vector<std::pair<std::string, bool>>{
             {"T:\\album\\zomer.vms", true}, {"T:\\album\\weg.vms", false}, {"T:\\a", false}}) {
        SchrijfInstelling("Recent", "ScriptFile", waarde);
        auto& w = MaakVenster();
        EXPECT_EQ(Delen(w).mnuBestandLaatste->isVisible(), zichtbaar) << waarde;
        // The separator goes with the item, so a hidden item leaves no stray line in the menu.
        EXPECT_EQ(Delen(w).mnuBestandScheiding3->isVisible(), zichtbaar) << waarde;
        if (zichtbaar) {
            // The setting holds the T: path, but the menu shows the host path.
            EXPECT_EQ(A(Delen(w).mnuBestandLaatste->text()), station.Host("album/zomer.vms"));
        }
    }
}

TEST_F(HoofdvensterTest, StepTableSetsFramesButtonsMenusAndHelpCaption) {
    // With an existing last script its menu item is present, so its enabling per step can be
    // checked too.
    velmora::test::SchrijfHost(station.Host("album/zomer.vms"), "[Velmora]\r\n");
    SchrijfInstelling("Recent", "ScriptFile", "T:\\album\\zomer.vms");
    auto& w = MaakVenster();
    struct Rij { int stap; int frame; bool vorige, volgende, voltooien, openen, bewerken; const char* help; };
    // Step 1 comes last on purpose: a new window already stands there, so only coming back from
    // step 3 proves that its row is really applied. The frame index is the step minus one.
    for (const Rij& r : std::vector<Rij>{
             {2, 1, true, true, false, false, true, "Stap &2. Fotobijschriften"},
             {3, 2, true, false, true, false, false, "Stap &3. Instellingen"},
             {1, 0, false, true, false, true, false, "Stap &1. Algemeen"}}) {
        w.ZetStap(r.stap);
        EXPECT_EQ(Stap(w), r.stap);
        EXPECT_EQ(Delen(w).stpStappen->currentIndex(), r.frame);
        EXPECT_EQ(Delen(w).cmdVorige->isEnabled(), r.vorige) << r.stap;
        EXPECT_EQ(Delen(w).cmdVolgende->isEnabled(), r.volgende) << r.stap;
        EXPECT_EQ(Delen(w).cmdVoltooien->isEnabled(), r.voltooien) << r.stap;
        EXPECT_EQ(Delen(w).mnuBestandScriptOpenen->isEnabled(), r.openen) << r.stap;
        EXPECT_EQ(Delen(w).mnuBestandLaatste->isEnabled(), r.openen) << r.stap;
        EXPECT_EQ(Delen(w).mnuBewerken->menuAction()->isEnabled(), r.bewerken) << r.stap;
        EXPECT_EQ(Delen(w).mnuHelpStap->text().toStdString(), r.help);
    }
}

// The window jumps to step 3 with no folders or photos filled in. Going back must not run the
// checks that going forward does, so no message may appear.
TEST_F(HoofdvensterTest, GoingBackChecksNothingAndLosesNothing) {
    auto& w = MaakVenster();
    w.ZetStap(3);
    Delen(w).txtTitel->setText("Zomer");
    Kies(w, "cmdVorige");
    EXPECT_EQ(Stap(w), 2);
    Kies(w, "cmdVorige");
    EXPECT_EQ(Stap(w), 1);
    EXPECT_EQ(Delen(w).txtTitel->text(), "Zomer");
    EXPECT_TRUE(meldingen.getoond.empty());
}

TEST_F(HoofdvensterTest, FirstActivationWarnsWhenThereAreNoTemplateSets) {
    // The folder itself exists but holds no template sets, so the warning is about its contents.
    // The message names it without the trailing backslash of the setting.
    std::filesystem::create_directories(station.Host("leeg/Sjabloon"));
    app::Publics().SjabloonLocatie = "T:\\leeg\\Sjabloon\\";
    auto& w = MaakVenster();
    w.Form_Activate();
    ASSERT_EQ(meldingen.getoond.size(), 1u);
    EXPECT_EQ(meldingen.Laatste(), "Geen sjablonen-directory in " + station.Host("leeg/Sjabloon") + " gevonden.\r\n"
                                   "Het is daarom niet mogelijk om een velmora aan te maken.");
    w.Form_Activate();  // only once
    EXPECT_EQ(meldingen.getoond.size(), 1u);
}

// The file is never created, yet the complaint is about its type: the extension is judged before
// anything is opened.
TEST_F(HoofdvensterTest, CommandLineOfAnotherTypeIsRefusedWithItsText) {
    auto& w = MaakVenster();
    w.ZetOpdrachtregel("\"T:\\album\\album.txt\"");
    w.Form_Activate();
    EXPECT_EQ(meldingen.Laatste(), "Bestand '" + station.Host("album/album.txt") + "' heeft onjuist type.\r\n"
                                   "Het bestandstype moet '.vms' zijn.");
}

TEST_F(HoofdvensterTest, FirstShowRunsTheFirstActivationOnceEvenWithoutActivation) {
    // A desktop may show the window without activating it; the command line is handled all the same.
    auto& w = MaakVenster();
    // An argument of the wrong type gives a visible message, which makes it easy to count how
    // often the activation ran.
    w.ZetOpdrachtregel("T:\\album\\album.txt");
    w.show();
    // Lets work that was queued by showing the window run before the explicit activation.
    QCoreApplication::processEvents();
    w.Form_Activate();  // a later activation does not repeat it
    EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{"Bestand '" + station.Host("album/album.txt") + "' heeft onjuist type.\r\n"
                                                             "Het bestandstype moet '.vms' zijn."}));
}

TEST_F(HoofdvensterTest, CommandLineOpensAScriptWhoseFileNameIsLongerThanFiveCharacters) {
    // "T:\a.vms" is 8 characters with a file name of 5: not opened; "T:\ab.vms" is.
    for (auto [naam, geopend] : std::vector<std::pair<std::string, bool>>{{"a.vms", false}, {"ab.vms", true}}) {
        script::GalerijScript s;
        s.Titel = "Titel van " + naam;
        std::string fout;
        ASSERT_TRUE(script::BewaarScript("T:\\" + naam, s, fout)) << fout;
        // Each name gets a new window, because the first activation handles the command line only
        // once.
        auto& w = MaakVenster();
        w.ZetOpdrachtregel("T:\\" + naam);
        w.Form_Activate();
        // Compares two truths: the path must match when the script should open and must differ
        // when it should not.
        EXPECT_EQ(w.Galerij().ScriptPad() == "T:\\" + naam, geopend) << naam;
        EXPECT_EQ(Delen(w).txtTitel->text().toStdString() == s.Titel, geopend) << naam;
    }
}

// The first window stays alive while the second starts, which is how the second finds out it is
// not alone. It must then say so once and close itself, skipping the questions of a normal close.
TEST_F(HoofdvensterTest, SecondInstanceEndsWithoutAnyClosingQuestion) {
    auto& eerste = MaakVenster();
    eerste.Form_Activate();
    meldingen.getoond.clear();
    frmVelmora tweede;
    tweede.show();
    tweede.Form_Activate();
    ASSERT_FALSE(meldingen.getoond.empty());
    EXPECT_EQ(meldingen.getoond.front().tekst, "Velmora is al gestart.");
    EXPECT_EQ(meldingen.getoond.size(), 1u);  // no save or closing question
    EXPECT_FALSE(tweede.isVisible());
}

TEST_F(HoofdvensterTest, ClosingAsksTheClosingQuestionWhenTheOptionSaysSo) {
    struct Geval { int controlevraag; std::deque<Antwoord> antwoorden; bool gesloten; size_t vragen; };
    // Option on with Yes closes after one question, option on with No stays open after one
    // question, and option off closes without asking.
    for (const Geval& g : std::vector<Geval>{{1, {Antwoord::Ja}, true, 1}, {1, {Antwoord::Nee}, false, 1}, {0, {}, true, 0}}) {
        OptiesRecord o;
        o.Controlevraag = g.controlevraag;
        SchrijfOpties(o);
        auto& w = MaakVenster();
        w.show();
        meldingen.getoond.clear();
        meldingen.antwoorden = g.antwoorden;
        w.close();
        EXPECT_EQ(w.isVisible(), !g.gesloten) << g.controlevraag;
        EXPECT_EQ(meldingen.getoond.size(), g.vragen);
        if (g.vragen) {
            EXPECT_EQ(meldingen.Laatste(), "Wilt u Velmora afsluiten?");
        }
    }
}

// No options are written here, so the question comes from the defaults. The answer No keeps the
// window open, and the exact list of one message shows that the handler did not run a second time.
TEST_F(HoofdvensterTest, EveryWayOfClosingRunsTheUnloadHandlerOnce) {
    // The menu item and the window manager's close (Alt+F4 included) both arrive as one close.
    for (const char* weg : {"menu", "window manager"}) {
        auto& w = MaakVenster();
        w.show();
        meldingen.getoond.clear();
        meldingen.antwoorden = {Antwoord::Nee};
        if (std::string(weg) == "menu")
            Delen(w).mnuBestandAfsluiten->trigger();
        else {
            // Sent straight to the window, as a close from outside arrives, without going through
            // the menu item.
            QCloseEvent sluit;
            QCoreApplication::sendEvent(&w, &sluit);
        }
        EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{"Wilt u Velmora afsluiten?"})) << weg;
        EXPECT_TRUE(w.isVisible()) << weg;
    }
}

TEST_F(HoofdvensterTest, AboutBoxNamesVersionBuildCodecAndAddress) {
    app::Publics().MakerWebadres = "http://www.velmora.nl";
    frmAbout info;
    EXPECT_EQ(info.windowTitle(), "Info");
    EXPECT_EQ(info.ui->lblApplNaam->text().toStdString(),
              app::Publics().VersieTekst + " (" + std::to_string(VersieRevisie) + ")");
    EXPECT_TRUE(info.ui->lblIJLlibrary->text().startsWith("Velmora gebruikt libjpeg-turbo versie "));
    // Something must follow the fixed text; the codec's version number itself is not pinned, so a
    // library update does not break the test.
    EXPECT_GT(info.ui->lblIJLlibrary->text().size(), QString("Velmora gebruikt libjpeg-turbo versie ").size());
    EXPECT_TRUE(info.ui->lblLicentie->text().contains("GPL-3.0-or-later"));
    EXPECT_FALSE(info.ui->lblWebsite->text().startsWith("http://"));
    // Checks isHidden and not isVisible, because the dialog is never shown and isVisible would be
    // false either way.
    EXPECT_FALSE(info.ui->lblWebsite->isHidden());
    EXPECT_EQ(info.ui->lblWebsite->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(info.ui->cmdOK->text(), "&OK");
}

// Without an address the label is hidden and is no tab stop. The click handler is called directly
// as well, to prove that it starts no browser even if it is reached.
TEST_F(HoofdvensterTest, AboutBoxWithoutAnAddressShowsNoLink) {
    app::Publics().MakerWebadres = "";
    std::vector<std::string> adressen;
    common::BrowserDiensten d;
    d.Vraag = [](const std::vector<std::string>&) { return std::string(); };
    d.Start = [&](const std::vector<std::string>& args, int&) { adressen.push_back(args.back()); return true; };
    common::ZetBrowserDiensten(d);
    frmAbout info;
    EXPECT_TRUE(info.ui->lblWebsite->isHidden());
    EXPECT_NE(info.ui->lblWebsite->focusPolicy(), Qt::TabFocus);
    info.lblWebsite_Click();
    // The recorder refers to the local list, so it is taken out before that list goes out of
    // scope.
    common::ResetBrowser();
    EXPECT_TRUE(adressen.empty());
}

TEST_F(HoofdvensterTest, AboutLinkOpensTheAddressWithItsOwnScheme) {
    for (auto [webadres, getoond, geopend] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"http://www.velmora.nl", "www.velmora.nl", "http://www.velmora.nl"},
             {"https://velmora.example/", "velmora.example/", "https://velmora.example/"},
             {"www.velmora.nl", "www.velmora.nl", "http://www.velmora.nl"}}) {
        app::Publics().MakerWebadres = webadres;
        std::vector<std::string> adressen;
        common::BrowserDiensten d;
        d.Vraag = [](const std::vector<std::string>&) { return std::string(); };
        d.Start = [&](const std::vector<std::string>& args, int&) { adressen.push_back(args.back()); return true; };
        common::ZetBrowserDiensten(d);
        frmAbout info;
        EXPECT_EQ(info.ui->lblWebsite->text().toStdString(), getoond);
        info.lblWebsite_Click();
        common::ResetBrowser();
        // Guards the index below and also proves that one click gives one start.
        ASSERT_EQ(adressen.size(), 1u);
        EXPECT_EQ(adressen[0], geopend);
    }
}

TEST_F(HoofdvensterTest, InfoMenuShowsTheAboutBoxModally) {
    auto& w = MaakVenster();
    // Queued before the menu choice, since the modal dialog is answered while that call is still
    // running. The title check picks out the About box, and the recorded name confirms which
    // dialog came.
    dialogen.modaal.push_back([](QDialog& d) { return d.windowTitle() == "Info" ? QDialog::Accepted : QDialog::Rejected; });
    Kies(w, "mnuHelpInfo");
    EXPECT_EQ(dialogen.modaalGetoond, (std::vector<std::string>{"frmAbout"}));
}

}  // namespace
}  // namespace velmora::ui::test
