// "Voltooien": the run on a worker thread behind the progress dialog, stopping it, and the
// questions after the run.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <QDesktopServices>
#include <QUrl>

#include "UiHulp.h"
#include "common/Browser.h"
#include "generator/GeneratorHulp.h"
#include "script/Script.h"
#include "ui/frmVoortgang.h"
#include "ui_frmVoortgang.h"

namespace velmora::ui::test {
namespace {

using platform::Antwoord;
using platform::Pictogram;

// The scripted dialogs and message boxes of UiTest play the user: a test queues the answers first
// and then presses the button or calls the window.
class VoltooienTest : public UiTest {
protected:
    // A saved gallery of three photos in T:\album, Modern set, no thumbnails.
    std::string MaakAlbum() {
        script::GalerijScript s;
        s.InvoerDir = s.UitvoerDir = "T:\\album";
        s.Titel = "Zomer";
        s.Sjabloon = "Modern";
        for (const char* naam : {"een.jpg", "twee.jpg", "drie.jpg"}) {
            velmora::test::SchrijfHost(station.Host(std::string("album/") + naam), generator::test::KleineJpeg(640, 480));
            s.Fotos.push_back({naam, std::string("Bijschrift ") + naam});
        }
        std::string fout;
        EXPECT_TRUE(script::BewaarScript("T:\\album\\zomer.vms", s, fout)) << fout;
        return "T:\\album\\zomer.vms";
    }
};

TEST_F(VoltooienTest, RunOnTheWorkerShowsLogLinesAndPhotoPagesDone) {
    const std::string script = MaakAlbum();
    frmVoortgang dlg;
    // exec() runs a real event loop, which the worker needs for its log lines and counts to reach
    // the labels on this thread.
    dialogen.modaal.push_back([](QDialog& d) { return d.exec(); });
    const auto r = dlg.Voer(script);
    EXPECT_FALSE(r.fout);
    EXPECT_FALSE(r.afgebroken);
    // The dialog object outlives the run, so its labels still show the last state: three photos,
    // three pages.
    EXPECT_EQ(dlg.ui->lblLogregel->text(), "Normaal einde.");
    EXPECT_EQ(dlg.ui->lblStap->text(), "Fotopagina's: 3 van 3");
    EXPECT_EQ(dlg.ui->prgVoortgang->value(), 3);
    EXPECT_TRUE(std::filesystem::exists(station.Host("album/vm003.html")));
}

TEST_F(VoltooienTest, AnnulerenAndEscapeStopTheRunAsAFailureWithoutHalfPages) {
    // The stop is asked for before the run's first step, so the run surely has not ended yet.
    for (const char* hoe : {"Annuleren", "Escape"}) {
        SCOPED_TRACE(hoe);
        const std::string script = MaakAlbum();
        frmVoortgang dlg;
        // Asked before Voer has begun, the stop has to be remembered by the dialog and still count
        // when the run starts.
        if (std::string(hoe) == "Annuleren")
            dlg.cmdAnnuleren_Click();
        else
            static_cast<QDialog&>(dlg).reject();  // what Escape and the window's close button do
        dialogen.modaal.push_back([](QDialog& d) { return d.exec(); });
        const auto r = dlg.Voer(script);
        // A handler that was not used would otherwise serve the dialog of the next round.
        dialogen.modaal.clear();
        // A stopped run counts as failed as well; afgebroken is what sets it apart from a run that
        // broke down.
        EXPECT_TRUE(r.fout);
        EXPECT_TRUE(r.afgebroken);
        const std::string log = velmora::test::LeesHost(station.Host("album/zomer.log"));
        EXPECT_NE(log.find("Het aanmaken is afgebroken door de gebruiker.\r\nAbnormaal einde."), std::string::npos) << log;
        for (const auto& e : std::filesystem::directory_iterator(station.Host("album")))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
        EXPECT_FALSE(std::filesystem::exists(station.Host("album/vm001.html")));
    }
}

TEST_F(VoltooienTest, QuestionsAfterTheRunFollowResultAndPageType) {
    struct Geval {
        const char* naam; bool fout, afgebroken; std::string type, host;
        std::string tekst; Pictogram pictogram; bool vraag;
    };
    const std::string klaar = "De velmora is aangemaakt.\r\nWilt u het resultaat nu bekijken?";
    // The stopped run comes in with fout true as well, yet must get the text of a stop and no
    // question: afgebroken goes before fout. PHP pages need a web server, so without a host name
    // there is nothing to offer the browser.
    for (const Geval& g : std::vector<Geval>{
             {"html page", false, false, ".html", "", klaar, Pictogram::Vraag, true},
             {"php without host", false, false, ".php", "", "De velmora is aangemaakt (bestandstype '.php').", Pictogram::Informatie, false},
             {"php with host", false, false, ".php", "www.example.org",
              "De velmora is aangemaakt (bestandstype '.php').\r\nWilt u het resultaat nu bekijken?", Pictogram::Vraag, true},
             {"failed run", true, false, ".html", "", "Fout tijdens aanmaken velmora.\r\nWilt u het logbestand bekijken?", Pictogram::Uitroepteken, true},
             {"stopped run", true, true, ".html", "", "Het aanmaken van de velmora is afgebroken.", Pictogram::Informatie, false}}) {
        SCOPED_TRACE(g.naam);
        app::Publics().SjabloonType = g.type;
        app::Publics().SjabloonHostname = g.host;
        auto& w = MaakVenster();
        // Starting the window may have shown boxes of its own; only those of ToonResultaat are to
        // be counted.
        meldingen.getoond.clear();
        // Nee keeps the browser and the log viewer closed.
        if (g.vraag) meldingen.antwoorden.push_back(Antwoord::Nee);
        w.ToonResultaat(g.fout, g.afgebroken);
        ASSERT_EQ(meldingen.getoond.size(), 1u);
        EXPECT_EQ(meldingen.Laatste(), g.tekst);
        EXPECT_EQ(meldingen.getoond.back().pictogram, g.pictogram);
    }
}

TEST_F(VoltooienTest, YesOpensTheGalleryInTheBrowserAsAFileAddress) {
    std::vector<std::vector<std::string>> gestart;
    common::BrowserDiensten d;
    d.Vraag = [](const std::vector<std::string>&) { return std::string(); };
    d.Start = [&](const std::vector<std::string>& args, int&) { gestart.push_back(args); return true; };
    common::ZetBrowserDiensten(d);
    auto& w = MaakVenster();
    Delen(w).txtUitvoerDir->setText("T:\\album");
    meldingen.antwoorden.push_back(Antwoord::Ja);
    w.ToonResultaat(false, false);
    // The lambdas hold a reference to gestart. They are dropped before the first ASSERT, which can
    // leave the test early and end gestart's life.
    common::ResetBrowser();
    ASSERT_EQ(gestart.size(), 1u);
    // The box holds the path on T:, but a browser knows only host paths, so the address must carry
    // the translated one.
    EXPECT_EQ(gestart[0].back(), "file://" + station.Host("album/index.html"));
}

// Records what the desktop would be asked to open (the log in the text viewer).
class UrlOpvanger : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> geopend;
public slots:
    // QDesktopServices calls this slot by the name given to setUrlHandler, through the
    // meta-object. Renaming it or changing its parameter still compiles, but the address would no
    // longer arrive. Q_OBJECT in a .cpp file also needs the .moc include at the end.
    void Open(const QUrl& url) { geopend.push_back(url); }
};

TEST_F(VoltooienTest, AnOpenedGallerySavesItsScriptRunsAndOffersTheResult) {
    const std::string script = MaakAlbum();
    std::vector<std::vector<std::string>> gestart;
    common::BrowserDiensten d;
    d.Vraag = [](const std::vector<std::string>&) { return std::string(); };
    d.Start = [&](const std::vector<std::string>& args, int&) { gestart.push_back(args); return true; };
    common::ZetBrowserDiensten(d);
    auto& w = MaakVenster();
    OpenScript(w, dialogen, script);
    ASSERT_EQ(w.Galerij().ScriptPad(), script);
    Delen(w).txtTitel->setText("Zomer aan zee");  // a change that the save takes along
    w.ZetStap(3);
    meldingen.getoond.clear();
    // One answer, for the question after the run: saving a gallery that already has a script must
    // not ask anything.
    meldingen.antwoorden = {Antwoord::Ja};
    dialogen.modaal.push_back([](QDialog& d) { return d.exec(); });
    Kies(w, "cmdVoltooien");
    common::ResetBrowser();
    EXPECT_EQ(meldingen.Laatste(), "De velmora is aangemaakt.\r\nWilt u het resultaat nu bekijken?");
    // The run gets only the path of the script, so the new title in both the script and the page
    // shows that the save came before the run.
    EXPECT_NE(velmora::test::LeesHost(station.Host("album/zomer.vms")).find("Titel=Zomer aan zee"), std::string::npos);
    EXPECT_NE(velmora::test::LeesHost(station.Host("album/index.html")).find("Zomer aan zee"), std::string::npos);
    ASSERT_EQ(gestart.size(), 1u);
    EXPECT_EQ(gestart[0].back(), "file://" + station.Host("album/index.html"));
}

TEST_F(VoltooienTest, ANewGalleryIsSavedAsFirstAndNotRunWhenTheSaveIsCancelled) {
    const std::string script = MaakAlbum();
    for (bool opslaan : {false, true}) {
        SCOPED_TRACE(opslaan ? "saved" : "save dialog cancelled");
        std::filesystem::remove(station.Host("album/nieuw.vms"));
        // A gallery never saved: typed on step 1, its photos listed on step 2.
        auto& w = MaakVenster();
        Delen(w).txtInvoerDir->setText("T:\\album");
        // setText() alone does not count as finishing the entry; leaving the box does, as it would
        // for someone typing.
        Verlaat(Delen(w).txtInvoerDir);
        Delen(w).txtUitvoerDir->setText("T:\\album");
        Verlaat(Delen(w).txtUitvoerDir);
        Delen(w).txtTitel->setText("Zomer");
        Delen(w).cboSjabloon->setCurrentText("Modern");
        Kies(w, "cmdVolgende");
        Kies(w, "cmdVolgende");
        ASSERT_EQ(Stap(w), 3);
        ASSERT_EQ(w.Galerij().Aantal(), 3);
        meldingen.getoond.clear();
        meldingen.antwoorden = {Antwoord::Ja, Antwoord::Nee};  // save now; do not view the result
        dialogen.opslaan.push_back(opslaan ? "T:\\album\\nieuw.vms" : "");
        // No handler is queued for the cancelled round, because no run dialog may open there.
        if (opslaan) dialogen.modaal.push_back([](QDialog& d) { return d.exec(); });
        Kies(w, "cmdVoltooien");
        EXPECT_EQ(std::filesystem::exists(station.Host("album/nieuw.vms")), opslaan);
        // A run writes a log named after its script, so the log tells whether a run took place.
        EXPECT_EQ(std::filesystem::exists(station.Host("album/nieuw.log")), opslaan);
        EXPECT_EQ(w.Galerij().ScriptPad(), opslaan ? "T:\\album\\nieuw.vms" : "");
        // In the cancelled round Nee is never used; left in the queue it could answer a box of the
        // next window.
        meldingen.antwoorden.clear();
    }
}

TEST_F(VoltooienTest, AFailedRunOffersTheLogTheRunWroteInTheTextViewer) {
    const std::string album = MaakAlbum();
    const std::string sjablonen = app::Publics().SjabloonLocatie;
    namespace fs = std::filesystem;
    // Scripts of one gallery under other names: the log the window opens is the one the run wrote.
    for (const char* relatief : {"album/zomer.vms", "album/Herfst.VMS", "scripts/map.met.punten/winter.vms", "a.vms/x.vms"}) {
        // The paths differ where a log name is easily derived wrongly: an extension in capitals,
        // dots in a folder name, a folder that itself ends in .vms. The test does not say where
        // the log belongs, only that window and run agree.
        SCOPED_TRACE(relatief);
        for (const auto& e : fs::recursive_directory_iterator(station.Host()))
            if (e.path().extension() == ".log") fs::remove(e.path());
        fs::create_directories(fs::path(station.Host(relatief)).parent_path());
        // The first row is the album's own script, which cannot be copied onto itself. The copies
        // keep working because the script names T:\album in full.
        if (station.Pad(relatief) != album) fs::copy_file(station.Host("album/zomer.vms"), station.Host(relatief));
        auto& w = MaakVenster();
        OpenScript(w, dialogen, station.Pad(relatief));
        // Taken away after opening, so that the gallery loads normally and only the run fails.
        app::Publics().SjabloonLocatie = "T:\\geen\\";  // no template set: the run fails
        w.ZetStap(3);
        UrlOpvanger opvanger;
        QDesktopServices::setUrlHandler("file", &opvanger, "Open");
        meldingen.getoond.clear();
        meldingen.antwoorden = {Antwoord::Ja};
        dialogen.modaal.push_back([](QDialog& d) { return d.exec(); });
        Kies(w, "cmdVoltooien");
        // The handler points to opvanger, which ends with this round, so it is withdrawn first,
        // also ahead of an ASSERT that may leave the test.
        QDesktopServices::unsetUrlHandler("file");
        EXPECT_EQ(meldingen.Laatste(), "Fout tijdens aanmaken velmora.\r\nWilt u het logbestand bekijken?");
        EXPECT_EQ(meldingen.getoond.back().pictogram, Pictogram::Uitroepteken);

        std::vector<std::string> logs;  // what the run wrote: the one log on the drive
        for (const auto& e : fs::recursive_directory_iterator(station.Host()))
            if (e.path().extension() == ".log") logs.push_back(e.path().string());
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(velmora::test::LeesHost(logs[0]).find("Abnormaal einde."), std::string::npos);
        ASSERT_EQ(opvanger.geopend.size(), 1u);
        EXPECT_EQ(opvanger.geopend[0].toLocalFile().toStdString(), logs[0]);
        app::Publics().SjabloonLocatie = sjablonen;
    }
}

TEST_F(VoltooienTest, DecliningToSaveANewGalleryRunsNothing) {
    auto& w = MaakVenster();
    // A fresh window at step 3 has no script, so Voltooien has to ask for a save first.
    w.ZetStap(3);
    meldingen.antwoorden.push_back(Antwoord::Nee);
    Kies(w, "cmdVoltooien");
    ASSERT_EQ(meldingen.getoond.size(), 1u);
    EXPECT_EQ(meldingen.Laatste(), "Om een nieuwe velmora aan te maken, moeten\r\n"
                                   "de ingevoerde gegevens eerst als script worden opgeslagen.\r\n\r\n"
                                   "Wilt u de gegevens nu opslaan?");
    EXPECT_TRUE(dialogen.modaalGetoond.empty());
}

}  // namespace
}  // namespace velmora::ui::test

#include "VoltooienTest.moc"
