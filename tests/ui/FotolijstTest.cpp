// Step 2 as a photo tool: the list's pictures and caption marks, dragging photos within the list
// and dropping files on it, sorting, undoing, captions from the photos, and a preview and window
// that grow.
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <set>

#include "UiHulp.h"
#include "app/Publics.h"
#include "imaging/Codec.h"
#include "imaging/Metadata.h"
#include "imaging/TestMap.h"
#include "platform/Bestanden.h"
#include "platform/Regio.h"
#include "ui/Fotolijst.h"
#include "ui/Opties.h"

namespace velmora::ui::test {
namespace {

namespace fs = std::filesystem;
using platform::Antwoord;

// A photo of one colour.
std::string Effen(int r, int g, int b, int breedte = 64, int hoogte = 48) {
    imaging::Beeld beeld(breedte, hoogte);
    for (std::size_t i = 0; i < beeld.pixels.size(); i += 3) {
        beeld.pixels[i] = std::uint8_t(r);
        beeld.pixels[i + 1] = std::uint8_t(g);
        beeld.pixels[i + 2] = std::uint8_t(b);
    }
    return imaging::Codeer(beeld, 95);
}

class FotolijstTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        fs::create_directories(station.Host("in"));
        fs::create_directories(station.Host("uit"));
        fs::create_directories(station.Host("camera"));
    }

    void Schrijf(const std::string& relatief, const std::string& jpeg) {
        velmora::test::SchrijfHost(station.Host(relatief), jpeg);
    }

    // The window on step 2 with the photos of T:\uit.
    frmVelmora& OpStap2() {
        auto& w = MaakVenster();
        Delen(w).txtInvoerDir->setText("T:\\in");
        Delen(w).txtUitvoerDir->setText("T:\\uit");
        w.ZetStap(2);
        w.LeesFotolijst();
        return w;
    }

    static void Toon(frmVelmora& w) {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }

    static QStringList Namen(const frmVelmora& w) {
        QStringList l;
        for (int i = 0; i < Delen(w).lstFotos->count(); ++i) l << Delen(w).lstFotos->item(i)->text();
        return l;
    }

    // The colour in the middle of entry p's picture.
    static QColor Plaatje(const frmVelmora& w, int p) {
        const QImage beeld = Delen(w).lstFotos->item(p)->icon().pixmap(QSize(48, 36)).toImage();
        return beeld.pixelColor(beeld.width() / 2, beeld.height() / 2);
    }

    // Photo van dragged within the list and let go before entry rij (count(): at the end), as
    // the list's model receives a drag of its own entry.
    static void Sleep(frmVelmora& w, int van, int rij) {
        QAbstractItemModel* model = Delen(w).lstFotos->model();
        std::unique_ptr<QMimeData> data(model->mimeData({model->index(van, 0)}));
        ASSERT_TRUE(data);
        model->dropMimeData(data.get(), Qt::MoveAction, rij, 0, QModelIndex());
        QApplication::processEvents();
    }

    // Files of the host dropped on the list from a file manager; whether the drag was accepted.
    bool LaatVallen(frmVelmora& w, const std::vector<std::string>& relatief) {
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& r : relatief) urls << QUrl::fromLocalFile(QString::fromStdString(station.Host(r)));
        data.setUrls(urls);
        QWidget* doel = Delen(w).lstFotos->viewport();
        const QPoint punt(5, 5);
        QDragEnterEvent binnen(punt, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &binnen);
        if (!binnen.isAccepted()) return false;
        QDropEvent val(QPointF(punt), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &val);
        QApplication::processEvents();  // the photos are added once the drop is over
        return val.isAccepted();
    }
};

// ---- pictures and caption marks -----------------------------------------------------------------

TEST_F(FotolijstTest, EachPhotoGetsItsPictureFromACurrentThumbnailElseFromThePhoto) {
    // a.jpg is blue with a red thumbnail the cache calls current; b.jpg is blue with a red
    // thumbnail the cache does not know; c.jpg cannot be read.
    Schrijf("uit/a.jpg", Effen(0, 0, 255));
    Schrijf("uit/b.jpg", Effen(0, 0, 255));
    for (const char* tn : {"uit/a_tn.jpg", "uit/a_tn.2x.jpg", "uit/b_tn.jpg", "uit/b_tn.2x.jpg"}) Schrijf(tn, Effen(255, 0, 0));
    Schrijf("uit/c.jpg", "geen jpeg");
    const std::string stempel =
        platform::AlgemeneDatum(platform::NaarLokaal(platform::LeesTijden("T:\\uit\\a.jpg").gewijzigd));
    Schrijf("uit/vm_tn.txt", "[a]\r\ndatumtijd=" + stempel + "\r\ngrootte=" +
                                 std::to_string(platform::Lengte("T:\\uit\\a.jpg")) + "\r\n");
    auto& w = OpStap2();
    w.WachtOpPlaatjes();
    EXPECT_GT(Plaatje(w, 0).red(), 200);
    EXPECT_LT(Plaatje(w, 0).blue(), 60);
    EXPECT_GT(Plaatje(w, 1).blue(), 200);
    EXPECT_LT(Plaatje(w, 1).red(), 60);
    EXPECT_EQ(Plaatje(w, 2).alpha(), 0);  // no picture, the rows all as high

    // A photo changed on disk gets a new picture: b.jpg rotated stands upright.
    const auto links = [&](int p) {
        return Delen(w).lstFotos->item(p)->icon().pixmap(QSize(48, 36)).toImage().pixelColor(3, 18);
    };
    EXPECT_EQ(links(1).alpha(), 255);  // 48 x 36: the whole box
    Delen(w).lstFotos->setCurrentRow(1);
    meldingen.antwoorden = {Antwoord::Ja};
    w.mnuBewerkenFotoRoterenRechts_Click();
    w.WachtOpPlaatjes();
    EXPECT_GT(Plaatje(w, 1).blue(), 200);
    EXPECT_EQ(links(1).alpha(), 0);  // 27 x 36 in the middle of the box
    // Keyboard behaviour of the list as before: the names are the entries' texts.
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
}

TEST_F(FotolijstTest, APhotoWithACaptionIsMarkedAlsoForAScreenReaderAndTheMarkMovesWithIt) {
    for (const char* naam : {"uit/a.jpg", "uit/b.jpg", "uit/c.jpg"}) Schrijf(naam, Effen(90, 90, 90));
    auto& w = OpStap2();
    TypBijschrift(w, 1, "Duinen");
    QListWidget* lijst = Delen(w).lstFotos;
    const auto merk = [&](int p) { return lijst->item(p)->data(Fotolijst::BijschriftRol).toBool(); };
    EXPECT_FALSE(merk(0));
    EXPECT_TRUE(merk(1));
    EXPECT_EQ(lijst->item(1)->data(Qt::AccessibleTextRole).toString(), "b.jpg, met bijschrift");
    EXPECT_EQ(lijst->item(1)->toolTip(), "Met bijschrift");
    EXPECT_FALSE(lijst->item(0)->data(Qt::AccessibleTextRole).isValid());  // the plain name

    lijst->setCurrentRow(1);
    Kies(w, "cmdFotoOmhoog");
    EXPECT_TRUE(merk(0));
    EXPECT_FALSE(merk(1));
    EXPECT_EQ(lijst->item(0)->data(Qt::AccessibleTextRole).toString(), "b.jpg, met bijschrift");
    // Two photos with captions exchanging places: each name goes with its own photo.
    TypBijschrift(w, 1, "Zee");
    lijst->setCurrentRow(1);
    Kies(w, "cmdFotoOmhoog");
    EXPECT_EQ(lijst->item(0)->data(Qt::AccessibleTextRole).toString(), "a.jpg, met bijschrift");
    EXPECT_EQ(lijst->item(1)->data(Qt::AccessibleTextRole).toString(), "b.jpg, met bijschrift");
    TypBijschrift(w, 0, "");
    lijst->setCurrentRow(1);
    Kies(w, "cmdFotoOmhoog");

    // A caption emptied again takes the mark away.
    TypBijschrift(w, 0, "  ");
    EXPECT_FALSE(merk(0));
    EXPECT_FALSE(lijst->item(0)->data(Qt::AccessibleTextRole).isValid());
}

// ---- dragging and dropping ---------------------------------------------------------------------

TEST_F(FotolijstTest, DraggingAPhotoWithinTheListMovesItWithItsCaption) {
    struct Geval {
        int van, rij;  // let go before entry rij
        QStringList verwacht;
        int selectie;
    };
    const Geval gevallen[] = {
        {0, 4, {"b.jpg", "c.jpg", "d.jpg", "a.jpg"}, 3},  // to the end
        {0, 2, {"b.jpg", "a.jpg", "c.jpg", "d.jpg"}, 1},
        {3, 0, {"d.jpg", "a.jpg", "b.jpg", "c.jpg"}, 0},
        {2, 1, {"a.jpg", "c.jpg", "b.jpg", "d.jpg"}, 1},
        {1, 1, {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}, 1},  // let go where it was: nothing moves
        {1, 2, {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}, 1},
        {1, -1, {"a.jpg", "c.jpg", "d.jpg", "b.jpg"}, 3},  // below the last entry
    };
    for (const char* naam : {"uit/a.jpg", "uit/b.jpg", "uit/c.jpg", "uit/d.jpg"}) Schrijf(naam, Effen(90, 90, 90));
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.van) + " > " + std::to_string(g.rij));
        auto& w = OpStap2();
        for (int p = 0; p < 4; ++p) TypBijschrift(w, p, "bij " + std::string(1, char('a' + p)));
        Delen(w).lstFotos->setCurrentRow(g.van);
        Sleep(w, g.van, g.rij);
        const QStringList& verwacht = g.verwacht;
        EXPECT_EQ(Namen(w), verwacht);
        ASSERT_EQ(w.Galerij().Aantal(), 4);
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(w.Galerij().Bijschrift(p), "bij " + w.Galerij().Foto(p).Naam.substr(0, 1));
        const int selectie = g.selectie;
        EXPECT_EQ(Delen(w).lstFotos->currentRow(), selectie);
        // The photo shown is the one selected, with its caption and its place in the info line.
        EXPECT_EQ(w.GetoondeFoto(), "T:\\uit\\" + verwacht[selectie].toStdString());
        EXPECT_EQ(Delen(w).txtBijschrift->toPlainText().toStdString(),
                  "bij " + verwacht[selectie].left(1).toStdString());
        EXPECT_TRUE(Delen(w).lblFotoInfo->text().startsWith(QString::number(selectie + 1) + ". "));
    }
}

TEST_F(FotolijstTest, DroppingJpegFilesAddsThemAsFotoToevoegenDoes) {
    Schrijf("uit/a.jpg", Effen(90, 90, 90));
    Schrijf("camera/IMG_0002.JPG", Effen(10, 200, 10));
    Schrijf("camera/zee.jpg", Effen(10, 10, 200));
    velmora::test::SchrijfHost(station.Host("camera/lees.txt"), "tekst");
    auto& w = OpStap2();
    Toon(w);

    // Only JPEG files are taken; a drag of nothing but other files is refused.
    EXPECT_FALSE(LaatVallen(w, {"camera/lees.txt"}));
    EXPECT_TRUE(LaatVallen(w, {"camera/IMG_0002.JPG", "camera/lees.txt", "camera/zee.jpg"}));
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg", "img_0002.jpg", "zee.jpg"}));
    EXPECT_TRUE(station.Bestaat("uit/img_0002.jpg"));  // copied in lower case
    EXPECT_EQ(station.Lees("uit/zee.jpg"), station.Lees("camera/zee.jpg"));
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 2);
    EXPECT_EQ(Delen(w).lblAantalFotos->text(), "3 foto('s)");

    // The same photo again: the duplicate warning, nothing added.
    meldingen.getoond.clear();
    EXPECT_TRUE(LaatVallen(w, {"camera/zee.jpg"}));
    ASSERT_EQ(meldingen.getoond.size(), 1u);
    EXPECT_EQ(meldingen.Laatste(), "Foto Zee.jpg komt reeds voor\r\nin deze velmora.");
    EXPECT_EQ(w.Galerij().Aantal(), 3);
}

TEST_F(FotolijstTest, DroppingPastTheMaximumAddsUpToItAndSaysHowManyWereNot) {
    Schrijf("uit/a.jpg", Effen(90, 90, 90));
    for (const char* naam : {"camera/b.jpg", "camera/c.jpg", "camera/d.jpg"}) Schrijf(naam, Effen(20, 20, 20));
    auto& w = OpStap2();
    app::Publics().MaximumAantal = 2;
    w.ControleerToevoegen();
    EXPECT_TRUE(LaatVallen(w, {"camera/b.jpg", "camera/c.jpg", "camera/d.jpg"}));
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_EQ(meldingen.Laatste(), "De velmora heeft het grootste aantal foto's (2) bereikt.\r\nEr zijn 2 foto('s) niet toegevoegd.");
    // At the maximum a drop adds nothing and asks nothing, as the disabled menu item does.
    meldingen.getoond.clear();
    LaatVallen(w, {"camera/c.jpg"});
    EXPECT_TRUE(meldingen.getoond.empty());
    EXPECT_EQ(w.Galerij().Aantal(), 2);
}

// ---- sorting and undoing -----------------------------------------------------------------------

TEST_F(FotolijstTest, SortingByDateTakenOrByNameKeepsEachCaptionWithItsPhoto) {
    // c.jpg was taken first, then a.jpg; b.jpg has no date in it: its file time, 2020, is the earliest.
    Schrijf("uit/a.jpg", imaging::MetMetadataWaarde(Effen(1, 1, 1), "Exif.Photo.DateTimeOriginal", "2024:06:02 10:00:00"));
    Schrijf("uit/b.jpg", Effen(2, 2, 2));
    Schrijf("uit/c.jpg", imaging::MetMetadataWaarde(Effen(3, 3, 3), "Exif.Photo.DateTimeOriginal", "2024:06:01 09:00:00"));
    const platform::Tijdstip t = platform::VanLokaal({2020, 1, 1, 12, 0, 0});
    platform::ZetTijden("T:\\uit\\b.jpg", {t, t, t});
    auto& w = OpStap2();
    for (int p = 0; p < 3; ++p) TypBijschrift(w, p, "bij " + std::string(1, char('a' + p)));
    Delen(w).lstFotos->setCurrentRow(0);

    Kies(w, "mnuBewerkenSorterenOpnamedatum");
    EXPECT_EQ(Namen(w), (QStringList{"b.jpg", "c.jpg", "a.jpg"}));
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"bij b", "bij c", "bij a"}));
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 2);  // a.jpg stays selected
    EXPECT_EQ(Delen(w).txtBijschrift->toPlainText(), "bij a");

    Kies(w, "mnuBewerkenSorterenNaam");
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"bij a", "bij b", "bij c"}));
}

TEST_F(FotolijstTest, CtrlZUndoesTheLastMoveSortOrRemovalAndTypingInTheCaptionFirst) {
    for (const char* naam : {"uit/a.jpg", "uit/b.jpg", "uit/c.jpg"}) Schrijf(naam, Effen(90, 90, 90));
    auto& w = OpStap2();
    Toon(w);
    for (int p = 0; p < 3; ++p) TypBijschrift(w, p, "bij " + std::string(1, char('a' + p)));
    EXPECT_FALSE(Zoek<QAction>(w, "mnuBewerkenOngedaanMaken")->isEnabled());  // nothing to undo yet

    Delen(w).lstFotos->setCurrentRow(2);
    Kies(w, "cmdFotoOmhoog");                        // a c b
    Sleep(w, 0, 3);                                  // c b a
    meldingen.antwoorden = {Antwoord::Ja};
    Delen(w).lstFotos->setCurrentRow(1);
    Kies(w, "mnuBewerkenFotoVerwijderenGalerij");    // c a
    ASSERT_EQ(Namen(w), (QStringList{"c.jpg", "a.jpg"}));
    EXPECT_TRUE(Zoek<QAction>(w, "mnuBewerkenOngedaanMaken")->isEnabled());

    // Typing in the caption field is undone first, then the removal.
    QPlainTextEdit* veld = Delen(w).txtBijschrift;
    Delen(w).lstFotos->setCurrentRow(0);
    veld->setFocus();
    QApplication::processEvents();
    veld->moveCursor(QTextCursor::End);
    QTest::keyClicks(veld, "!");
    EXPECT_EQ(veld->toPlainText(), "bij c!");
    QTest::keyClick(veld, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(veld->toPlainText(), "bij c");
    EXPECT_EQ(Namen(w), (QStringList{"c.jpg", "a.jpg"}));
    QTest::keyClick(veld, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Namen(w), (QStringList{"c.jpg", "b.jpg", "a.jpg"}));
    EXPECT_EQ(Delen(w).lstFotos->currentRow(), 1);  // the photo put back, with its caption
    EXPECT_EQ(veld->toPlainText(), "bij b");
    EXPECT_EQ(Delen(w).lblAantalFotos->text(), "3 foto('s)");

    // Not on another step, where the menu cannot be used.
    w.ZetStap(3);
    QTest::keyClick(Delen(w).cboSjabloon, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Namen(w), (QStringList{"c.jpg", "b.jpg", "a.jpg"}));
    w.ZetStap(2);
    // Then the drag and the move, by the menu item as well as by the key.
    QTest::keyClick(Delen(w).lstFotos, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg", "c.jpg", "b.jpg"}));
    Kies(w, "mnuBewerkenOngedaanMaken");
    EXPECT_EQ(Namen(w), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"bij a", "bij b", "bij c"}));
    EXPECT_FALSE(Zoek<QAction>(w, "mnuBewerkenOngedaanMaken")->isEnabled());
}

TEST_F(FotolijstTest, TheNewMenuItemsHaveMnemonicsNoOtherItemOfTheMenuHas) {
    auto& w = OpStap2();
    std::multiset<QChar> letters;
    for (QAction* a : Delen(w).mnuBewerken->actions()) {
        const QString t = a->text();
        const int i = t.indexOf('&');
        if (i >= 0 && i + 1 < t.size()) letters.insert(t.at(i + 1).toLower());
    }
    for (const char* naam : {"mnuBewerkenOngedaanMaken", "mnuBewerkenSorterenOpnamedatum", "mnuBewerkenSorterenNaam",
                             "mnuBewerkenBijschriftenUitFotos"}) {
        const QString t = Zoek<QAction>(w, naam)->text();
        const int i = t.indexOf('&');
        ASSERT_GE(i, 0) << naam;
        EXPECT_EQ(letters.count(t.at(i + 1).toLower()), 1u) << naam;
    }
    EXPECT_EQ(Zoek<QAction>(w, "mnuBewerkenOngedaanMaken")->shortcut(), QKeySequence("Ctrl+Z"));
}

// ---- captions from the photos ------------------------------------------------------------------

TEST_F(FotolijstTest, CaptionsFromThePhotosFillOnlyEmptyCaptions) {
    const std::string metTekst = imaging::MetMetadataWaarde(Effen(1, 1, 1), "Exif.Image.ImageDescription", "Molen bij Kinderdijk");
    Schrijf("uit/a.jpg", metTekst);
    Schrijf("uit/b.jpg", metTekst);
    Schrijf("uit/c.jpg", Effen(2, 2, 2));
    Schrijf("uit/d.jpg", imaging::MetMetadataWaarde(Effen(1, 1, 1), "Exif.Image.ImageDescription", "OLYMPUS DIGITAL CAMERA"));
    auto& w = OpStap2();
    TypBijschrift(w, 1, "Getypt");
    // A caption being typed, not yet stored, counts as typed as well.
    Delen(w).lstFotos->setCurrentRow(0);
    Delen(w).txtBijschrift->setPlainText("Nog bezig");
    Kies(w, "mnuBewerkenBijschriftenUitFotos");
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"Nog bezig", "Getypt", "", ""}));

    TypBijschrift(w, 0, "");
    Kies(w, "mnuBewerkenBijschriftenUitFotos");
    EXPECT_EQ(Bijschriften(w), (std::vector<std::string>{"Molen bij Kinderdijk", "Getypt", "", ""}));
    EXPECT_EQ(Delen(w).txtBijschrift->toPlainText(), "Molen bij Kinderdijk");  // the photo shown
    EXPECT_TRUE(Delen(w).lstFotos->item(0)->data(Fotolijst::BijschriftRol).toBool());
    EXPECT_EQ(meldingen.Laatste(), "1 bijschrift(en) uit de foto's gelezen.");
}

// ---- the preview and the window's size ---------------------------------------------------------

TEST_F(FotolijstTest, ThePreviewGrowsWithTheWindowButNeverPastThePhotoAndTheSizeIsRemembered) {
    OptiesRecord o;
    o.Controlevraag = 0;
    SchrijfOpties(o);
    Schrijf("uit/a.jpg", Effen(90, 90, 90, 2000, 1500));
    Schrijf("uit/b.jpg", Effen(90, 90, 90, 400, 300));
    auto& w = OpStap2();
    Toon(w);
    Delen(w).lstFotos->setCurrentRow(0);
    const QPixmap klein = Delen(w).imgFoto->pixmap();
    EXPECT_LE(klein.width(), Delen(w).imgFoto->width());

    // Within the test screen of 800 x 800.
    w.resize(790, 640);
    QApplication::processEvents();
    QTest::qWait(300);  // the preview is made again once the resizing stops
    const QPixmap groot = Delen(w).imgFoto->pixmap();
    EXPECT_GT(groot.width(), klein.width() + 50);
    EXPECT_LE(groot.width(), Delen(w).imgFoto->width());
    EXPECT_LE(groot.height(), Delen(w).imgFoto->height());
    EXPECT_NEAR(groot.width() * 3, groot.height() * 4, 4);  // proportions kept
    Delen(w).lstFotos->setCurrentRow(1);
    EXPECT_EQ(Delen(w).imgFoto->pixmap().size(), QSize(400, 300));  // never enlarged

    w.close();
    auto& opnieuw = MaakVenster();
    EXPECT_EQ(opnieuw.size(), QSize(790, 640));
}

}  // namespace
}  // namespace velmora::ui::test
