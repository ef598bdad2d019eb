// Nothing typed is lost: a caption being typed when the window closes, a save that fails before
// closing, opening another script or generating.
#include <QApplication>
#include <QCloseEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "UiHulp.h"
#include "imaging/Codec.h"
#include "script/Script.h"

namespace velmora::ui::test {
namespace {

using platform::Antwoord;

class GegevensBehoudTest : public UiTest {
protected:
    // An opened gallery of two photos in T:\album, shown on step 2 with the first photo selected.
    frmVelmora& OpenAlbum() {
        script::GalerijScript s;
        s.InvoerDir = s.UitvoerDir = "T:\\album";
        s.Sjabloon = "Modern";
        for (const char* naam : {"een.jpg", "twee.jpg"}) {
            velmora::test::SchrijfHost(station.Host(std::string("album/") + naam), imaging::Codeer(imaging::Beeld(64, 48), 80));
            s.Fotos.push_back({naam, ""});
        }
        std::string fout;
        EXPECT_TRUE(script::BewaarScript("T:\\album\\zomer.vms", s, fout)) << fout;
        SchrijfInstelling("Recent", "ScriptFile", "T:\\album\\zomer.vms");  // the last script, offered in the menu
        OptiesRecord o;
        o.Controlevraag = 0;
        SchrijfOpties(o);
        auto& w = MaakVenster();
        OpenScript(w, dialogen, "T:\\album\\zomer.vms");
        w.show();
        QApplication::setActiveWindow(&w);
        w.ZetStap(2);
        Delen(w).lstFotos->setCurrentRow(0);
        meldingen.getoond.clear();
        return w;
    }
    // Every write of the script fails as a full disk does.
    void SchrijvenFaalt() {
        platform::ZetFoutHaak([](platform::Operatie op, const std::string& pad) -> std::optional<long> {
            if (op == platform::Operatie::Schrijf && pad.find(".vms") != std::string::npos) return 61;
            return std::nullopt;
        });
    }
};

TEST_F(GegevensBehoudTest, ACaptionBeingTypedWhenTheWindowClosesIsAskedForAndSaved) {
    auto& w = OpenAlbum();
    Delen(w).txtBijschrift->setFocus();
    ASSERT_TRUE(Delen(w).txtBijschrift->hasFocus());
    QTest::keyClicks(Delen(w).txtBijschrift, "Strand bij Zandvoort");
    meldingen.antwoorden = {Antwoord::Ja};
    QCloseEvent sluit;  // the window's close button: no leave of the caption field comes first
    QCoreApplication::sendEvent(&w, &sluit);
    EXPECT_EQ(meldingen.Teksten(), (std::vector<std::string>{"Wilt u de gewijzigde gegevens opslaan\r\nvoordat u Velmora afsluit?"}));
    EXPECT_NE(velmora::test::LeesHost(station.Host("album/zomer.vms")).find("Bijschrift=Strand bij Zandvoort"), std::string::npos);
}

TEST_F(GegevensBehoudTest, AFailedSaveBeforeClosingKeepsTheWindowOpen) {
    auto& w = OpenAlbum();
    Delen(w).txtTitel->setText("Zomer");
    SchrijvenFaalt();
    meldingen.antwoorden = {Antwoord::Ja};
    w.close();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(meldingen.getoond.size(), 2u);
    EXPECT_EQ(meldingen.getoond[1].tekst.rfind("Fout bij opslaan " + station.Host("album/zomer.vms"), 0), 0u) << meldingen.getoond[1].tekst;
}

TEST_F(GegevensBehoudTest, AFailedSaveStopsOpeningTheLastScript) {
    auto& w = OpenAlbum();
    w.ZetStap(1);
    Delen(w).txtTitel->setText("Zomer");
    SchrijvenFaalt();
    meldingen.antwoorden = {Antwoord::Ja};
    Kies(w, "mnuBestandLaatste");
    EXPECT_EQ(Delen(w).txtTitel->text(), "Zomer");  // not replaced by the script on disk
    EXPECT_EQ(meldingen.getoond.front().tekst, "Wilt u de gewijzigde gegevens opslaan\r\nvoordat u een ander script opent?");
}

TEST_F(GegevensBehoudTest, VoltooienDoesNotGenerateAfterAFailedSave) {
    auto& w = OpenAlbum();
    w.ZetStap(3);
    SchrijvenFaalt();
    Kies(w, "cmdVoltooien");
    ASSERT_EQ(meldingen.getoond.size(), 1u);
    EXPECT_EQ(meldingen.Laatste().rfind("Fout bij opslaan", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(station.Host("album/index.html")));
    EXPECT_TRUE(dialogen.modaalGetoond.empty());
}

TEST_F(GegevensBehoudTest, PhotosPerPageTakesNoLettersFromAPaste) {
    auto& w = MaakVenster();
    w.ZetStap(3);
    Delen(w).txtAantalFotosPerPagina->selectAll();
    Delen(w).txtAantalFotosPerPagina->insert("5x");  // what a paste or a drop inserts
    EXPECT_EQ(Delen(w).txtAantalFotosPerPagina->text(), "1");
    Delen(w).txtAantalFotosPerPagina->selectAll();
    Delen(w).txtAantalFotosPerPagina->insert("12");
    EXPECT_EQ(Delen(w).txtAantalFotosPerPagina->text(), "12");
}

}  // namespace
}  // namespace velmora::ui::test
