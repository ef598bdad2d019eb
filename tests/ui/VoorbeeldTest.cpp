// "Voorbeeld" on step 3: the gallery as the controls hold it, made in the preview folder and opened
// in the browser, while the output folder, the script and its log stay as they were.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include <QTest>

#include "UiHulp.h"
#include "common/Browser.h"
#include "imaging/Codec.h"
#include "script/Script.h"

namespace velmora::ui::test {
namespace {

namespace fs = std::filesystem;
using velmora::test::LeesHost;
using velmora::test::SchrijfHost;

std::map<std::string, std::pair<std::string, fs::file_time_type>> Inhoud(const std::string& map) {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> uit;
    for (const auto& e : fs::recursive_directory_iterator(map))
        if (e.is_regular_file()) uit[e.path().lexically_relative(map).string()] = {LeesHost(e.path().string()), e.last_write_time()};
    return uit;
}

class VoorbeeldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (const char* c = std::getenv("XDG_CACHE_HOME")) oudeCache_ = c;
        setenv("XDG_CACHE_HOME", station.Host("cache").c_str(), 1);
        common::BrowserDiensten d;
        d.Vraag = [](const std::vector<std::string>&) { return std::string(); };
        d.Start = [this](const std::vector<std::string>& a, int& fout) {
            gestart.push_back(a);
            fout = 0;
            return true;
        };
        common::ZetBrowserDiensten(std::move(d));
    }
    void TearDown() override {
        UiTest::TearDown();  // the window goes first, and its preview with it
        common::ResetBrowser();
        if (oudeCache_) setenv("XDG_CACHE_HOME", oudeCache_->c_str(), 1);
        else unsetenv("XDG_CACHE_HOME");
    }
    // A saved gallery of three photos in T:\album with thumbnails, its log of an earlier run, the
    // window opened on it at step 3.
    frmVelmora& OpAlbum() {
        script::GalerijScript s;
        s.InvoerDir = s.UitvoerDir = "T:\\album";
        s.Titel = "Zomer";
        s.Sjabloon = "Modern";
        s.Thumbnails = true;
        for (const char* naam : {"een.jpg", "twee.jpg", "drie.jpg"}) {
            SchrijfHost(station.Host(std::string("album/") + naam), imaging::Codeer(imaging::Beeld(320, 240), 80));
            s.Fotos.push_back({naam, std::string("Bijschrift ") + naam});
        }
        std::string fout;
        EXPECT_TRUE(script::BewaarScript(script, s, fout)) << fout;
        SchrijfHost(station.Host("album/zomer.log"), "Normaal einde.\r\n");
        auto& w = MaakVenster();
        w.LaadScript(script);
        w.ZetStap(3);
        return w;
    }
    std::string Voorbeeldmap() const { return station.Host("cache/velmora/voorbeeld-" + std::to_string(getpid())); }

    const std::string script = "T:\\album\\zomer.vms";
    std::vector<std::vector<std::string>> gestart;
    std::optional<std::string> oudeCache_;
};

TEST_F(VoorbeeldTest, ThePreviewShowsTheSettingsAndLeavesOutputScriptAndLogAlone) {
    auto& w = OpAlbum();
    ASSERT_TRUE(meldingen.getoond.empty()) << meldingen.Laatste();
    const auto voor = Inhoud(station.Host("album"));
    const QString titel = w.windowTitle();
    Delen(w).txtTitel->setText("Nog niet bewaard");  // a change not saved: the preview shows it

    dialogen.modaal.push_back([](QDialog& d) { return d.exec(); });  // the run's dialog
    Kies(w, "cmdVoorbeeld");
    dialogen.modaal.clear();
    EXPECT_TRUE(meldingen.getoond.empty()) << meldingen.Laatste();
    ASSERT_EQ(gestart.size(), 1u);
    EXPECT_EQ(gestart[0].back(), "file://" + Voorbeeldmap() + "/index.html");
    EXPECT_NE(LeesHost(Voorbeeldmap() + "/index.html").find("Nog niet bewaard"), std::string::npos);
    EXPECT_TRUE(fs::exists(Voorbeeldmap() + "/vm003.html"));
    EXPECT_TRUE(fs::exists(Voorbeeldmap() + "/een_tn.jpg"));
    EXPECT_TRUE(fs::equivalent(Voorbeeldmap() + "/een.jpg", station.Host("album/een.jpg")));

    EXPECT_EQ(Inhoud(station.Host("album")), voor) << "output folder, script and log untouched";
    EXPECT_EQ(w.windowTitle(), titel);
    EXPECT_EQ(w.Galerij().ScriptPad(), script);
    EXPECT_EQ(A(Delen(w).txtUitvoerDir->text()), station.Host("album"));

    // Again after a change: the same folder, made anew.
    Delen(w).txtTitel->setText("Tweede keer");
    dialogen.modaal.push_back([](QDialog& d) { return d.exec(); });
    Kies(w, "cmdVoorbeeld");
    dialogen.modaal.clear();
    ASSERT_EQ(gestart.size(), 2u);
    EXPECT_EQ(gestart[1], gestart[0]);
    EXPECT_NE(LeesHost(Voorbeeldmap() + "/index.html").find("Tweede keer"), std::string::npos);
    EXPECT_EQ(Inhoud(station.Host("album")), voor);

    // The preview goes when the program ends (its window closes).
    venster.reset();
    EXPECT_FALSE(fs::exists(Voorbeeldmap()));
    EXPECT_EQ(Inhoud(station.Host("album")), voor);
}

TEST_F(VoorbeeldTest, AltRMakesThePreviewFromTheKeyboard) {
    auto& w = OpAlbum();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    meldingen.getoond.clear();
    dialogen.modaal.push_back([](QDialog& d) { return d.exec(); });
    Delen(w).txtAantalFotosPerPagina->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    // A mnemonic clicks the button a moment later.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !gestart.empty(); }, 5000));
    dialogen.modaal.clear();
    EXPECT_TRUE(meldingen.getoond.empty()) << meldingen.Laatste();
    ASSERT_EQ(gestart.size(), 1u);
    EXPECT_EQ(gestart[0].back(), "file://" + Voorbeeldmap() + "/index.html");
}

TEST_F(VoorbeeldTest, AFailedPreviewOffersItsOwnLog) {
    auto& w = OpAlbum();
    fs::remove(station.Host("album/twee.jpg"));  // a photo gone: the run cannot make its thumbnail
    const auto voor = Inhoud(station.Host("album"));
    meldingen.antwoorden.push_back(platform::Antwoord::Nee);
    dialogen.modaal.push_back([](QDialog& d) { return d.exec(); });
    Kies(w, "cmdVoorbeeld");
    dialogen.modaal.clear();
    ASSERT_EQ(meldingen.getoond.size(), 1u);
    EXPECT_EQ(meldingen.Laatste(), "Fout tijdens aanmaken voorbeeld.\r\nWilt u het logbestand bekijken?");
    EXPECT_TRUE(gestart.empty());
    EXPECT_NE(LeesHost(Voorbeeldmap() + "/voorbeeld.log").find("Abnormaal einde."), std::string::npos);
    EXPECT_EQ(Inhoud(station.Host("album")), voor);
}

TEST_F(VoorbeeldTest, PagesABrowserCannotShowFromAFolderAreNotPreviewed) {
    app::Publics().SjabloonType = ".php";
    auto& w = OpAlbum();
    meldingen.getoond.clear();
    Kies(w, "cmdVoorbeeld");
    ASSERT_EQ(meldingen.getoond.size(), 1u);
    EXPECT_EQ(meldingen.Laatste(),
              "Een voorbeeld kan alleen worden getoond van pagina's van het type '.htm' of '.html'\r\n"
              "(bestandstype '.php').");
    EXPECT_TRUE(gestart.empty());
    EXPECT_FALSE(fs::exists(Voorbeeldmap()));
}

// A crashed run's preview folder is cleared when the next window starts.
TEST_F(VoorbeeldTest, AStalePreviewIsClearedAtStart) {
    const std::string oud = station.Host("cache/velmora/voorbeeld-999999999");
    SchrijfHost(oud + "/index.html", "x");
    MaakVenster();
    EXPECT_FALSE(fs::exists(oud));
}

}  // namespace
}  // namespace velmora::ui::test
