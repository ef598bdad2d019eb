// Qt's file dialog as the program makes it: its own (not the desktop's), with Dutch type names,
// headers, dates and sizes, and no column but the name narrower than its contents.
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <filesystem>

#include "UiHulp.h"

namespace velmora::ui::test {
namespace {

namespace fs = std::filesystem;
using velmora::test::SchrijfHost;

// The tests use the UiTest fixture unchanged. One asks NederlandsBestandstype directly about files
// on disk; the other lets MaakNederlands adapt a real QFileDialog and reads the result back
// through its list view, model and header.
class DialogenTest : public UiTest {};

TEST_F(DialogenTest, TypeNamesAreDutch) {
    fs::create_directories(station.Host("Vakantie foto's"));
    const struct {
        const char* naam;
        const char* type;
    } gevallen[] = {
        {"strand.jpg", "JPEG-afbeelding"}, {"DUIN.JPEG", "JPEG-afbeelding"}, {"zomer.vms", "Velmora-script"},
        {"psp.exe", "Programma"},          {"index.html", "HTML-document"},  {"oud.HTM", "HTML-document"},
        {"lees.txt", "Tekstbestand"},      {"zomer.log", "Logbestand"},      {"boek.pdf", "PDF-bestand"},
        {"LEESMIJ", "Bestand"},
    };
    for (const auto& g : gevallen) {
        // All files get the same content, so the type has to follow from the extension, whatever
        // its case. LEESMIJ has none and falls back to "Bestand".
        SchrijfHost(station.Host(g.naam), "x");
        EXPECT_EQ(NederlandsBestandstype(QFileInfo(QString::fromStdString(station.Host(g.naam)))), g.type) << g.naam;
    }
    SchrijfHost(station.Host("gimp"), "#!/bin/sh\n");
    // Like LEESMIJ this file has no extension, but as an executable script it counts as a program.
    fs::permissions(station.Host("gimp"), fs::perms::owner_all);
    EXPECT_EQ(NederlandsBestandstype(QFileInfo(QString::fromStdString(station.Host("gimp")))), "Programma");
    EXPECT_EQ(NederlandsBestandstype(QFileInfo(QString::fromStdString(station.Host("Vakantie foto's")))), "Map");
    // The root is a directory too, yet it must be called a station and not a folder.
    EXPECT_EQ(NederlandsBestandstype(QFileInfo("/")), "Station");
}

TEST_F(DialogenTest, TheDialogListsInDutchAndNoColumnIsCutOffAtItsOpeningSize) {
    fs::create_directories(station.Host("lijst/Zomer"));
    // 1536 bytes is 1.5 times 1024, shown as "1,5 kB" with a decimal comma; the script below is 9
    // characters plus CR and LF, so 11 bytes.
    SchrijfHost(station.Host("lijst/strand.jpg"), std::string(1536, 'x'));
    SchrijfHost(station.Host("lijst/zomer.vms"), "[Velmora]\r\n");
    SchrijfHost(station.Host("lijst/een heel lang bestandsnaampje van een foto.jpg"), "x");
    const QDateTime tijd(QDate(2026, 6, 1), QTime(9, 5));
    for (const char* naam : {"strand.jpg", "zomer.vms"}) {
        QFile f(QString::fromStdString(station.Host(std::string("lijst/") + naam)));
        // The file must be open before its time can be set. ReadWrite keeps the content, where
        // WriteOnly would empty it and spoil the sizes checked below.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(tijd, QFileDevice::FileModificationTime));
    }

    QFileDialog d(nullptr, "Velmora - Script openen", QString::fromStdString(station.Host("lijst")), "Alle bestanden (*)");
    // A large font, as a person who reads better with one sets it; Qt's own opening size then
    // leaves the date out of sight.
    QFont groot = d.font();
    // The font is doubled before MaakNederlands is called, so that the column widths are tested
    // with the large letters.
    groot.setPointSize(groot.pointSize() * 2);
    d.setFont(groot);
    auto* lijst = d.findChild<QTreeView*>("treeView");
    ASSERT_NE(lijst, nullptr);
    MaakNederlands(d);
    // A native dialog would not show Qt's tree view, from which all the checks below read.
    EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(d.viewMode(), QFileDialog::Detail);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    ASSERT_TRUE(lijst->isVisible());
    QAbstractItemModel* model = lijst->model();
    // The dialog fills its model in the background, so the test waits up to five seconds for four
    // rows: the folder Zomer and three files.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(lijst->rootIndex()) == 4; }, 5000));
    QTest::qWait(50);  // the sizes and types arrive from the dialog's worker

    QStringList koppen;
    for (int c = 0; c < 4; ++c) koppen << model->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(koppen, (QStringList{"Naam", "Grootte", "Type", "Datum gewijzigd"}));
    std::map<QString, QStringList> rijen;
    for (int r = 0; r < model->rowCount(lijst->rootIndex()); ++r) {
        QStringList rij;
        for (int c = 0; c < 4; ++c) rij << model->index(r, c, lijst->rootIndex()).data().toString();
        // Rows are stored by name, so the checks do not depend on the sort order of the list.
        rijen[rij[0]] = rij;
    }
    auto rij = [&rijen](const char* naam) { return rijen[naam].join(" | ").toStdString(); };
    EXPECT_EQ(rij("strand.jpg"), "strand.jpg | 1,5 kB | JPEG-afbeelding | 1-6-2026 9:05");
    EXPECT_EQ(rij("zomer.vms"), "zomer.vms | 11 byte | Velmora-script | 1-6-2026 9:05");
    // A folder has no size, hence the empty second column. Its date was not fixed above and is
    // left out.
    EXPECT_EQ(rijen["Zomer"].mid(0, 3).join(" | ").toStdString(), "Zomer |  | Map");

    // Size, type and date as wide as their widest entry and heading; all four fit the view.
    QHeaderView* kop = lijst->header();
    // Starts at 1 because the name column may cut off a long name; it only has to keep the minimum
    // of 150 checked below.
    for (int c = 1; c < 4; ++c) {
        for (const auto& [naam, rij] : rijen)
            EXPECT_GE(kop->sectionSize(c), lijst->fontMetrics().horizontalAdvance(rij[c]) + 4)
                << koppen[c].toStdString() << ": " << rij[c].toStdString();
        EXPECT_GE(kop->sectionSize(c), kop->sectionSizeHint(c)) << koppen[c].toStdString();
    }
    EXPECT_GE(kop->sectionSize(0), 150);
    // A scroll range of 0 means that the four columns together fit in the view.
    EXPECT_EQ(lijst->horizontalScrollBar()->maximum(), 0) << "the columns are wider than the view";
    d.reject();
}

}  // namespace
}  // namespace velmora::ui::test
