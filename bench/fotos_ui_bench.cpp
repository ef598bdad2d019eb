// Times step 2 of the main window on the offscreen platform.
//
//   QT_QPA_PLATFORM=offscreen velmora_fotos_ui_bench <number of photos>
//
// Makes an output folder of that many camera photos of 12 megapixels (hard links to one file) and
// one of 24 megapixels, and a second folder of the same photos, then drives the window through its
// widgets as a person does and times: entering step 2 (listing, both lists filled, the first photo
// shown), the time from the click until every entry's picture is in (photos without thumbnails,
// each decoded at reduced scale on the worker threads; the first entry of each folder), selecting
// a photo (info line and preview) of 12 and of 24 megapixels, and the next photo after a pause,
// as when paging while captioning. Then, in a third folder whose pictures are still being made,
// scrolling the list a page at a time: the longest a scroll step takes. Prints medians.
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "BenchHulp.h"
#include "VensterHulp.h"
#include "app/Publics.h"
#include "imaging/Codec.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "ui/Gebruikersinstellingen.h"
#include "ui/frmVelmora.h"

namespace fs = std::filesystem;
using namespace velmora;

namespace {

using bench::Deel;
using bench::Foto;
using bench::Klok;
using bench::Mediaan;
using bench::Ms;

// A folder typed into the field and the field left, as with the Tab key: the folder is checked.
void TypMap(QLineEdit* veld, const char* map) {
    QFocusEvent binnen(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(veld, &binnen);
    veld->setText(QString::fromLatin1(map));
    QFocusEvent verlaat(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(veld, &verlaat);
}

}  // namespace

int main(int argc, char** argv) {
    const int aantal = argc > 1 ? std::max(2, std::atoi(argv[1])) : 300;
    QApplication app(argc, argv);
    const fs::path map = fs::temp_directory_path() / ("velmora-fotos-ui-bench-" + std::to_string(getpid()));
    fs::create_directories(map / "in");
    fs::create_directories(map / "uit");
    fs::create_directories(map / "uit2");
    fs::create_directories(map / "uit3");
    fs::create_directories(map / "config");
    platform::ZetStation('B', map.string());
    ui::ZetInstellingenMap((map / "config").string());
    ui::ZetExemplaarMap(QString::fromStdString((map / "config").string()));
    platform::ZetMeldingHandler([](const platform::Melding&) { return platform::Antwoord::Ja; });
    app::ResetPublics();
    app::LeesInstallatie(platform::ProgrammaMap());
    app::Publics().MaximumAantal = std::max(aantal, 300);

    {
        // The input folder holds a photo, or it would not be accepted; it is not copied, as the
        // output folder holds photos already.
        std::ofstream(map / "in" / "invoer.jpg", std::ios::binary) << Foto(64, 48);
        std::ofstream(map / "uit" / "a24.jpg", std::ios::binary) << Foto(5657, 4242);
        const std::string twaalf = Foto(4000, 3000);
        std::ofstream(map / "uit" / "b0000.jpg", std::ios::binary) << twaalf;
        for (int i = 1; i < aantal - 1; ++i) {
            char naam[32];
            std::snprintf(naam, sizeof naam, "b%04d.jpg", i);
            fs::create_hard_link(map / "uit" / "b0000.jpg", map / "uit" / naam);
        }
        // A second output folder of the same photos: each entry of step 2 lists a new folder.
        for (const auto& f : fs::directory_iterator(map / "uit")) {
            fs::create_hard_link(f.path(), map / "uit2" / f.path().filename());
            fs::create_hard_link(f.path(), map / "uit3" / f.path().filename());
        }
    }

    int fouten = 0;
    {
        ui::frmVelmora w;
        auto* txtUitvoerDir = Deel<QLineEdit>(w, "txtUitvoerDir");
        auto* lstFotos = Deel<QListWidget>(w, "lstFotos");
        auto* cmdVolgende = Deel<QPushButton>(w, "cmdVolgende");
        auto* cmdVorige = Deel<QPushButton>(w, "cmdVorige");
        auto* stpStappen = Deel<QStackedWidget>(w, "stpStappen");
        Deel<QLineEdit>(w, "txtTitel")->setText("Bench");
        TypMap(Deel<QLineEdit>(w, "txtInvoerDir"), "B:\\in");
        std::vector<double> stap2, twaalf, vierentwintig, plaatjes;
        for (int i = 0; i < 11; ++i) {
            // Enter as with a new output folder: the two folders alternate.
            TypMap(txtUitvoerDir, i % 2 ? "B:\\uit2" : "B:\\uit");
            if (!cmdVolgende->isEnabled()) {
                std::fprintf(stderr, "Volgende is disabled\n");
                return 1;
            }
            const auto begin = Klok::now();
            cmdVolgende->click();
            stap2.push_back(Ms(begin));
            if (stpStappen->currentIndex() != 1 || lstFotos->count() != aantal || w.GetoondeFoto().empty()) ++fouten;
            if (i < 2) {
                // The first time in each folder every picture is made.
                w.WachtOpPlaatjes();
                plaatjes.push_back(Ms(begin));
            }
            cmdVorige->click();
        }
        cmdVolgende->click();
        for (int i = 0; i < 11; ++i) {
            // The first entry is the 24-megapixel photo, the others 12 megapixels.
            auto begin = Klok::now();
            lstFotos->setCurrentRow(1 + i);
            twaalf.push_back(Ms(begin));
            begin = Klok::now();
            lstFotos->setCurrentRow(0);
            vierentwintig.push_back(Ms(begin));
            if (w.GetoondeFoto().find("a24.jpg") == std::string::npos) ++fouten;
        }
        // Paging as while captioning: a pause (typing) before each next photo, whose preview
        // was made ahead meanwhile.
        std::vector<double> bladeren;
        lstFotos->setCurrentRow(20);
        for (int i = 21; i < std::min(aantal, 32); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const auto begin = Klok::now();
            lstFotos->setCurrentRow(i);
            bladeren.push_back(Ms(begin));
        }
        // Scrolling while the pictures are still being made: never waits for a decode.
        cmdVorige->click();
        TypMap(txtUitvoerDir, "B:\\uit3");
        cmdVolgende->click();
        double scrollen = 0;
        QScrollBar* balk = lstFotos->verticalScrollBar();
        for (int waarde = 0; waarde <= balk->maximum(); waarde += std::max(1, balk->pageStep())) {
            const auto begin = Klok::now();
            balk->setValue(waarde);
            QApplication::processEvents();
            scrollen = std::max(scrollen, Ms(begin));
        }
        w.WachtOpPlaatjes();
        std::printf("photos=%d step2_ms=%.1f all_pictures_in_ms=%.1f select_12mp_ms=%.1f select_24mp_ms=%.1f "
                    "next_12mp_after_pause_ms=%.1f scroll_step_max_ms=%.1f\n",
                    aantal, Mediaan(stap2), Mediaan(plaatjes), Mediaan(twaalf), Mediaan(vierentwintig),
                    bladeren.empty() ? 0.0 : Mediaan(bladeren), scrollen);
    }
    std::error_code ec;
    fs::remove_all(map, ec);
    if (fouten) std::fprintf(stderr, "%d runs did not end as expected\n", fouten);
    return fouten ? 1 : 0;
}
