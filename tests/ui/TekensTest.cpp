// Letters from every script and emoji, typed as an input method commits them into title,
// description and captions, photos named with such letters: stored (PageDown, the script saved),
// opened again, generated, and read back from the pages as the text that was typed.
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>
#include <filesystem>
#include <set>

#include "UiHulp.h"
#include "generator/GeneratorHulp.h"
#include "imaging/TestMap.h"
#include "platform/Systeem.h"
#include "platform/Tekst.h"

namespace velmora::ui::test {
namespace {

namespace fs = std::filesystem;
using platform::Antwoord;

// The texts, each as one input method commit: Latin letters in and outside Windows-1252, Turkish
// dotless i, Czech, German sharp s, Chinese, Japanese, an emoji with a skin tone modifier (two code
// points) and a right-to-left word.
const QStringList Teksten = {"é", "ë", "ç", "Łódź", "Ağrı", "Dvořák", "Straße", "海", "の", "👍🏽", "שלום"};

// What an input method sends when the user picks a text: a commit string, nothing composed.
void Commit(QWidget* veld, const QString& tekst) {
    QInputMethodEvent ev;
    ev.setCommitString(tekst);
    QApplication::sendEvent(veld, &ev);
}

// The texts from position `van` on, around to the start, each committed on its own with a blank
// typed between them; the text that results.
QString TypAlles(QWidget* veld, int van) {
    QString getypt;
    for (int i = 0; i < Teksten.size(); ++i) {
        const QString& t = Teksten[(van + i) % Teksten.size()];
        if (i > 0) {
            Commit(veld, " ");
            getypt += ' ';
        }
        Commit(veld, t);
        getypt += t;
    }
    return getypt;
}

// A page's text as a browser shows it (tags gone, entities decoded), from its bytes in the
// encoding the page declares.
QString TekstVanPagina(const std::string& bytes) {
    const QString html = QString::fromUtf8(bytes);
    EXPECT_TRUE(html.contains(QRegularExpression(R"(<meta[^>]+charset="?utf-8)", QRegularExpression::CaseInsensitiveOption)))
        << "no UTF-8 declaration";
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

class TekensTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        fs::create_directories(station.Host("in"));
        fs::create_directories(station.Host("uit"));
    }
    static void Toon(frmVelmora& w) {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }
};

TEST_F(TekensTest, WhatIsTypedIsStoredOpenedAgainAndShownByThePages) {
    // Photo names with letters outside Windows-1252; one in capitals, which the copy lower-cases.
    const std::vector<std::string> inMap = {"łódź.jpg", "DVOŘÁK.JPG", "海の.jpg", "straße.jpg"};
    const std::set<std::string> verwachteNamen = {"łódź.jpg", "dvořák.jpg", "海の.jpg", "straße.jpg"};
    for (const auto& n : inMap) velmora::test::SchrijfHost(station.Host("in/" + n), imaging::test::PatroonJpeg(64, 48));

    auto& w = MaakVenster();
    Toon(w);
    Delen(w).txtTitel->setFocus();
    const QString titel = TypAlles(Delen(w).txtTitel, 3);
    Delen(w).txtBeschrijving->setFocus();
    const QString beschrijving = TypAlles(Delen(w).txtBeschrijving, 7);
    VulStap1(w, "T:\\in", "T:\\uit");
    Delen(w).chkThumbnails->setChecked(true);
    ASSERT_EQ(Delen(w).txtTitel->text(), titel);
    ASSERT_EQ(Delen(w).txtBeschrijving->toPlainText(), beschrijving);

    meldingen.antwoorden = {Antwoord::Ja};  // copy the photos into the output folder
    Kies(w, "cmdVolgende");
    ASSERT_EQ(Stap(w), 2);
    ASSERT_EQ(w.Galerij().Aantal(), int(inMap.size())) << "photos with these names were not all found";
    std::set<std::string> opSchijf;
    for (const auto& e : fs::directory_iterator(station.Host("uit")))
        if (e.path().extension() == ".jpg") opSchijf.insert(e.path().filename().string());
    EXPECT_EQ(opSchijf, verwachteNamen);

    // Each caption typed in the editor, stored by PageDown; the last one by leaving the editor.
    std::vector<QString> bijschriften;
    Delen(w).lstFotos->setCurrentRow(0);
    Delen(w).txtBijschrift->setFocus();
    QApplication::processEvents();
    for (int p = 0; p < w.Galerij().Aantal(); ++p) {
        ASSERT_EQ(Delen(w).lstFotos->currentRow(), p);
        Delen(w).txtBijschrift->selectAll();
        bijschriften.push_back(TypAlles(Delen(w).txtBijschrift, p));
        if (p + 1 < w.Galerij().Aantal()) {
            QKeyEvent omlaag(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
            QApplication::sendEvent(Delen(w).txtBijschrift, &omlaag);
        } else {
            Verlaat(Delen(w).txtBijschrift);
        }
    }
    std::vector<std::string> fotoNamen;
    for (const auto& f : w.Galerij().Fotos()) fotoNamen.push_back(f.Naam);
    Kies(w, "cmdVolgende");
    ASSERT_EQ(Stap(w), 3);
    Delen(w).cboSjabloon->setCurrentText("Modern");
    dialogen.opslaan.push_back("T:\\uit\\tekens.vms");
    Kies(w, "mnuBestandScriptOpslaanAls");
    // A new gallery's script is UTF-8 with byte-order mark.
    EXPECT_TRUE(velmora::test::LeesHost(station.Host("uit/tekens.vms")).starts_with("\xEF\xBB\xBF"));

    // Opened again in a new window: every field shows what was typed.
    auto& v = MaakVenster();
    Toon(v);
    OpenScript(v, dialogen, "T:\\uit\\tekens.vms");
    EXPECT_EQ(Delen(v).txtTitel->text().toStdString(), titel.toStdString());
    EXPECT_EQ(Delen(v).txtBeschrijving->toPlainText().toStdString(), beschrijving.toStdString());
    ASSERT_EQ(v.Galerij().Aantal(), int(bijschriften.size()));
    for (int p = 0; p < v.Galerij().Aantal(); ++p) {
        Delen(v).lstFotos->setCurrentRow(p);
        EXPECT_EQ(v.Galerij().Fotos()[p].Naam, fotoNamen[p]);
        EXPECT_EQ(Delen(v).txtBijschrift->toPlainText().toStdString(), bijschriften[p].toStdString()) << p;
    }

    // Generated: the pages show the texts and link the photos under their names.
    v.ZetStap(3);
    meldingen.getoond.clear();
    meldingen.antwoorden = {Antwoord::Nee};  // do not view the result
    dialogen.modaal.push_back([](QDialog& d) { return d.exec(); });
    Kies(v, "cmdVoltooien");
    EXPECT_EQ(meldingen.Laatste(), "De velmora is aangemaakt.\r\nWilt u het resultaat nu bekijken?");
    const QString titelpagina = TekstVanPagina(velmora::test::LeesHost(station.Host("uit/index.html")));
    EXPECT_TRUE(titelpagina.contains(titel)) << titelpagina.toStdString();
    EXPECT_TRUE(titelpagina.contains(beschrijving)) << titelpagina.toStdString();
    QString fotopaginas;
    std::set<std::string> gelinkt;
    const QRegularExpression src(R"re(\bsrc="([^"]*)")re");
    for (const auto& e : fs::directory_iterator(station.Host("uit"))) {
        const std::string naam = e.path().filename().string();
        if (!naam.starts_with("vm") || !naam.ends_with(".html")) continue;
        const std::string bytes = velmora::test::LeesHost(e.path().string());
        fotopaginas += TekstVanPagina(bytes);
        for (const auto& m : src.globalMatch(QString::fromUtf8(bytes)))
            gelinkt.insert(QUrl::fromPercentEncoding(m.captured(1).toUtf8()).toStdString());
    }
    for (const auto& b : bijschriften) EXPECT_TRUE(fotopaginas.contains(b)) << b.toStdString();
    for (const auto& n : fotoNamen) EXPECT_TRUE(gelinkt.count(n)) << "no page shows " << n;
    for (const auto& n : gelinkt) EXPECT_TRUE(fs::exists(station.Host("uit/" + n))) << "a page links the missing " << n;
}

// An opened Windows-1252 script (accented letters, quotes, the bytes Windows-1252 leaves undefined)
// is saved as it was read, until it holds a letter Windows-1252 cannot: then it is saved in UTF-8
// with byte-order mark, and every letter it held before is still there.
TEST_F(TekensTest, AWindows1252ScriptStaysSoUntilItHoldsALetterWindows1252Cannot) {
    const std::string bron = std::string(VELMORA_TESTDATA) + "/golden/cp1252";
    fs::create_directories(station.Host("modern"));
    fs::copy(bron + "/album", station.Host("modern"), fs::copy_options::recursive);
    const std::string origineel = velmora::test::LeesHost(bron + "/modern.vms");
    velmora::test::SchrijfHost(station.Host("modern/modern.vms"), origineel);
    platform::ZetKlok(platform::DatumTijd{2026, 12, 18, 15, 58, 1});  // the script's creation date

    auto& w = MaakVenster();
    OpenScript(w, dialogen, "T:\\modern\\modern.vms");
    ASSERT_EQ(w.Galerij().Aantal(), 3);
    Kies(w, "mnuBestandScriptOpslaan");
    EXPECT_EQ(velmora::test::LeesHost(station.Host("modern/modern.vms")), origineel);

    Delen(w).txtTitel->end(false);
    Commit(Delen(w).txtTitel, " Łódź");
    Kies(w, "mnuBestandScriptOpslaan");
    platform::ZetKlok(std::nullopt);
    // Every line as it was, its Windows-1252 letters as their UTF-8; the title with what was typed.
    std::string verwacht = "\xEF\xBB\xBF" + platform::Cp1252NaarUtf8(origineel);
    const std::string titel = "Titel=Zomer \u201Caan zee\u201D & <meer>";
    ASSERT_NE(verwacht.find(titel + "\r\n"), std::string::npos);
    verwacht.insert(verwacht.find(titel + "\r\n") + titel.size(), " Łódź");
    const std::string opgeslagen = velmora::test::LeesHost(station.Host("modern/modern.vms"));
    EXPECT_EQ(generator::test::Regels(opgeslagen), generator::test::Regels(verwacht));
}

}  // namespace
}  // namespace velmora::ui::test
