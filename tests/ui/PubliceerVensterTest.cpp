// "Bestand > Publiceren...": the menu item, the dialog with the gallery's last target, Enter for
// OK, the publication behind its progress dialog and its outcome; the targets per gallery in the
// user's store.
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <set>

#include "UiHulp.h"
#include "generator/GeneratorHulp.h"
#include "generator/MaakHTML.h"
#include "imaging/Codec.h"
#include "script/Script.h"
#include "ui/frmPubliceren.h"
#include "ui_frmPubliceren.h"

namespace velmora::ui::test {
namespace {

namespace fs = std::filesystem;
using platform::Pictogram;

class PubliceerVensterTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        frmPubliceerVoortgang::ZetToonNa(0);
    }
    void TearDown() override {
        frmPubliceerVoortgang::ZetToonNa(500);
        UiTest::TearDown();
    }
    // A made gallery of two photos in T:\album, Modern set, no thumbnails.
    std::string MaakGalerij() {
        script::GalerijScript s;
        s.InvoerDir = s.UitvoerDir = "T:\\album";
        s.Titel = "Zomer";
        s.Sjabloon = "Modern";
        for (const char* naam : {"een.jpg", "twee.jpg"}) {
            velmora::test::SchrijfHost(station.Host(std::string("album/") + naam), imaging::Codeer(imaging::Beeld(64, 48), 80));
            s.Fotos.push_back({naam, "Bijschrift"});
        }
        std::string fout;
        EXPECT_TRUE(script::BewaarScript("T:\\album\\zomer.vms", s, fout)) << fout;
        bool mislukt = true;
        generator::MaakWebpaginas("T:\\album\\zomer.vms", mislukt);
        EXPECT_FALSE(mislukt);
        return "T:\\album\\zomer.vms";
    }
    // Answers the target dialog: checks the target it offers, types `doel` and presses Enter.
    void TypDoel(const std::string& verwacht, const std::string& doel) {
        dialogen.modaal.push_back([verwacht, doel](QDialog& d) {
            auto* veld = Zoek<QLineEdit>(d, "txtDoel");
            EXPECT_EQ(veld->text().toStdString(), verwacht);
            veld->setText(QString::fromStdString(doel));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(veld, &enter);
            return d.result();
        });
    }
};

// The item follows "Script opslaan als..." and no two items of the menu share a mnemonic.
TEST_F(PubliceerVensterTest, TheFileMenuOffersPublishingAfterSaveAs) {
    auto& w = MaakVenster();
    auto* menu = Zoek<QMenu>(w, "mnuBestand");
    const QList<QAction*> items = menu->actions();
    int opslaanAls = -1, publiceren = -1;
    std::set<QChar> letters;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i]->objectName() == "mnuBestandScriptOpslaanAls") opslaanAls = i;
        if (items[i]->objectName() == "mnuBestandPubliceren") publiceren = i;
        const QString tekst = items[i]->text();
        for (int p = tekst.indexOf('&'); p >= 0 && p + 1 < tekst.size(); p = tekst.indexOf('&', p + 2)) {
            if (tekst[p + 1] == '&') continue;
            EXPECT_TRUE(letters.insert(tekst[p + 1].toLower()).second) << tekst.toStdString();
            break;
        }
    }
    ASSERT_GE(opslaanAls, 0);
    EXPECT_EQ(publiceren, opslaanAls + 1);
    EXPECT_EQ(items[publiceren]->text(), "P&ubliceren...");
    EXPECT_TRUE(letters.count('u'));
}

TEST_F(PubliceerVensterTest, PublishesTheOpenGalleryAndRemembersItsTarget) {
    const std::string script = MaakGalerij();
    auto& w = MaakVenster();
    w.LaadScript(script);
    const std::string web = station.Host("web");
    TypDoel("", web);
    dialogen.modaal.push_back([](QDialog& d) { return d.result(); });  // the progress
    Kies(w, "mnuBestandPubliceren");
    EXPECT_EQ(dialogen.modaalGetoond, (std::vector<std::string>{"frmPubliceren", "dlgPubliceren"}));
    ASSERT_EQ(meldingen.getoond.size(), 1u);
    EXPECT_EQ(meldingen.Laatste().rfind("De galerij is gepubliceerd naar " + web + ": ", 0), 0u) << meldingen.Laatste();
    EXPECT_EQ(meldingen.getoond.back().pictogram, Pictogram::Informatie);
    EXPECT_TRUE(fs::exists(station.Host("web/vm002.html")));
    EXPECT_FALSE(fs::exists(station.Host("web/zomer.vms")));

    // The next time the dialog offers the target; Annuleren publishes nothing.
    dialogen.modaal.push_back([web](QDialog& d) {
        EXPECT_EQ(Zoek<QLineEdit>(d, "txtDoel")->text().toStdString(), web);
        Zoek<QPushButton>(d, "cmdAnnuleren")->click();
        return d.result();
    });
    Kies(w, "mnuBestandPubliceren");
    EXPECT_EQ(meldingen.getoond.size(), 1u);
    EXPECT_TRUE(dialogen.modaal.empty());

    // An empty target is not taken: OK leaves the dialog open.
    frmPubliceren leeg;
    leeg.ZetDoel("   ");
    leeg.cmdOK_Click();
    EXPECT_EQ(leeg.result(), 0);
}

TEST_F(PubliceerVensterTest, AFailureWarnsNamingTheTargetAndAGalleryNeverSavedIsRefused) {
    auto& nieuw = MaakVenster();
    Kies(nieuw, "mnuBestandPubliceren");
    EXPECT_TRUE(dialogen.modaalGetoond.empty());
    EXPECT_EQ(meldingen.Laatste(), "Sla de galerij eerst op en maak haar aan met Voltooien; daarna kan ze worden gepubliceerd.");

    const std::string script = MaakGalerij();
    auto& w = MaakVenster();
    w.LaadScript(script);
    velmora::test::SchrijfHost(station.Host("bestand.txt"), "x");
    TypDoel("", station.Host("bestand.txt"));
    dialogen.modaal.push_back([](QDialog& d) { return d.result(); });
    Kies(w, "mnuBestandPubliceren");
    EXPECT_EQ(meldingen.Laatste(), "Publiceren naar " + station.Host("bestand.txt") + " is mislukt: dat is een bestand, geen map.");
    EXPECT_EQ(meldingen.getoond.back().pictogram, Pictogram::Uitroepteken);
}

// One target per gallery, found without regard to case, the most recent first; the store holds
// the paths as values of a list, never as keys.
TEST_F(PubliceerVensterTest, TargetsPerGalleryInTheUsersStore) {
    EXPECT_EQ(LeesPublicatieDoel("T:\\a\\zomer.vms"), "");
    SchrijfPublicatieDoel("T:\\a\\zomer.vms", "anna@web:zomer");
    SchrijfPublicatieDoel("T:\\b\\winter.vms", "/srv/www/winter \xC3\xA9");
    SchrijfPublicatieDoel("t:\\A\\Zomer.vms", "anna@web:zomer2");
    const struct {
        const char* script;
        std::string doel;
    } gevallen[] = {
        {"T:\\a\\zomer.vms", "anna@web:zomer2"},
        {"T:\\B\\WINTER.VMS", "/srv/www/winter \xC3\xA9"},
        {"T:\\c\\herfst.vms", ""},
    };
    for (const auto& g : gevallen) EXPECT_EQ(LeesPublicatieDoel(g.script), g.doel) << g.script;
    const std::string ini = velmora::test::LeesHost(station.Host("config/velmora/velmora.ini"));
    EXPECT_NE(ini.find("[Publiceren]"), std::string::npos) << ini;
    EXPECT_NE(ini.find("size=2"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("zomer.vms="), std::string::npos) << ini;

    for (int i = 0; i < MaxPublicatieDoelen + 5; ++i) SchrijfPublicatieDoel("T:\\g" + std::to_string(i) + ".vms", "d");
    EXPECT_EQ(LeesPublicatieDoel("T:\\g0.vms"), "");  // the oldest go
    EXPECT_EQ(LeesPublicatieDoel("T:\\g104.vms"), "d");
}

}  // namespace
}  // namespace velmora::ui::test
