// Times the photo edit commands of step 2 against the usual command-line tools, in one run.
//
//   QT_QPA_PLATFORM=offscreen velmora_bewerken_bench [rounds]
//
// 1. Rotating a 12-megapixel photo (4032 x 3024, lossless) a quarter turn from the menu until the
//    preview shows it turned, against `jpegtran -rotate 90 -perfect` on the same file followed by
//    the preview's decode of its result.
// 2. Resizing a 24-megapixel photo (5664 x 4248) to 1600 x 1200 through the resize dialog's OK,
//    against `gm convert -resize 1600x1200 -quality 100` on the same file.
// Rounds alternate the two sides; the ratio of each pair is printed as min, median and max.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchHulp.h"
#include "VensterHulp.h"
#include "app/Fotoinfo.h"
#include "app/Publics.h"
#include "imaging/Afmetingen.h"
#include "imaging/Codec.h"
#include "imaging/Enginekeuze.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "ui/Dialogen.h"
#include "ui/Gebruikersinstellingen.h"
#include "ui/Opties.h"
#include "ui/frmVelmora.h"

namespace fs = std::filesystem;
using namespace velmora;

namespace {

using bench::Deel;
using bench::Foto;
using bench::Klok;
using bench::Ms;

// The extra braces or parentheses matter little here; the binary mode does, since JPEG bytes must
// arrive unchanged. A file that cannot be opened gives an empty string.
std::string Lees(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// contents are handed over before the next step reads the file.
void Schrijf(const fs::path& p, const std::string& inhoud) { std::ofstream(p, std::ios::binary) << inhoud; }

// Runs a shell command line and returns its wall time in milliseconds, so starting the shell and
// the tool counts too. A non-zero status ends the run, which keeps a failed command out of the
// medians.
double Opdracht(const std::string& regel) {
    const auto begin = Klok::now();
    if (std::system(regel.c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", regel.c_str());
        std::exit(1);
    }
    return Ms(begin);
}

// Both vectors must be non-empty and equally long, with entry i of each coming from the same
// round. The median is the element at size / 2: index 3 of 7, and the upper of the two middle ones
// for an even count.
void Toon(const char* wat, std::vector<double> a, std::vector<double> b) {
    std::vector<double> r;
    // The ratios are taken before the sorts below, which break up the pairs. With a = {10, 30} and
    // b = {40, 20} they are 0.25 and 1.5; after sorting, the same division would give 0.5 and
    // 0.75.
    for (std::size_t i = 0; i < a.size(); ++i) r.push_back(a[i] / b[i]);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::sort(r.begin(), r.end());
    std::printf("%s\n  velmora  median %.1f ms\n  baseline median %.1f ms\n  ratio    min %.3f  median %.3f  max %.3f\n",
                wat, a[a.size() / 2], b[b.size() / 2], r.front(), r[r.size() / 2], r.back());
}

// A menu item chosen: only an enabled one can be.
void Kies(QAction* a) {
    // trigger() does nothing on a disabled action, so without this check the round would time an
    // empty call.
    if (!a->isEnabled()) {
        std::fprintf(stderr, "%s is disabled\n", a->objectName().toLatin1().constData());
        std::exit(1);
    }
    a->trigger();
}

// Answers the resize dialog: the new size typed, OK pressed.
class VerkleinDialogen final : public ui::Dialogen {
public:
    std::vector<std::string> Openen(const ui::BestandsKeuze&) override { return {}; }
    std::string Opslaan(const ui::BestandsKeuze&) override { return ""; }
    std::optional<long> Kleur(long, const std::string&) override { return std::nullopt; }
    std::optional<std::string> Invoer(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    // Stands in for showing the dialog: no event loop runs, the fields are filled and the button
    // is clicked in code. The dialog must have children with these three names. If the click does
    // not accept it, the result stays what it was, 0 (Rejected) for a fresh QDialog.
    int Modaal(QDialog& d) override {
        d.findChild<QLineEdit*>("txtBreedteNieuw")->setText("1600");
        d.findChild<QLineEdit*>("txtHoogteNieuw")->setText("1200");
        d.findChild<QPushButton*>("cmdOK")->click();
        return d.result();
    }
};

}  // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is no number, and max lifts that to 1, so the vectors given to
    // Toon are not empty.
    const int rondes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QApplication app(argc, argv);
    const fs::path map = fs::temp_directory_path() / ("velmora-bewerken-bench-" + std::to_string(getpid()));
    fs::create_directories(map / "uit");
    fs::create_directories(map / "config");
    platform::ZetStation('B', map.string());
    ui::ZetInstellingenMap((map / "config").string());
    ui::ZetExemplaarMap(QString::fromStdString((map / "config").string()));
    // Nobody is there to answer, so each message gets Ja at once. Those with only an OK button are
    // echoed to stderr, as they may explain why a round failed.
    platform::ZetMeldingHandler([](const platform::Melding& m) {
        if (m.knoppen == platform::Knoppen::OK) std::fprintf(stderr, "message: %s\n", m.tekst.c_str());
        return platform::Antwoord::Ja;
    });
    VerkleinDialogen dialogen;
    // Only the address is handed over, so dialogen has to outlive its use by the window. It is
    // declared before w, and the pointer is cleared at the end of main.
    ui::ZetDialoogdienst(&dialogen);
    app::ResetPublics();
    app::LeesInstallatie(platform::ProgrammaMap());
    ui::SchrijfOpties({0, 0, 1, 0, ""});  // no backup: the tools compared make none

    const std::string twaalf = Foto(4032, 3024);
    const std::string vierentwintig = Foto(5664, 4248);
    Schrijf(map / "uit" / "a12.jpg", twaalf);
    Schrijf(map / "uit" / "b24.jpg", vierentwintig);

    ui::frmVelmora w;
    auto* lstFotos = Deel<QListWidget>(w, "lstFotos");
    auto* imgFoto = Deel<QLabel>(w, "imgFoto");
    Deel<QLineEdit>(w, "txtInvoerDir")->setText("B:\\uit");
    Deel<QLineEdit>(w, "txtUitvoerDir")->setText("B:\\uit");
    w.ZetStap(2);
    w.LeesFotolijst();
    if (!imaging::GebruiktGDI(imaging::VensterWindowsVersie()))
        std::fprintf(stderr, "note: the IJL engine rotates (no GDIplus.txt)\n");

    // 1. Rotating.
    {
        // Row 0 is taken to be a12.jpg, and row 1 further down to be b24.jpg.
        lstFotos->setCurrentRow(0);
        auto* roteren = Deel<QAction>(w, "mnuBewerkenFotoRoterenRechts");
        // The preview box, as the window takes it from imgFoto.
        const int vakBreedte = imgFoto->minimumWidth(), vakHoogte = imgFoto->minimumHeight();
        // The turns add up on a12.jpg: it starts at 4032 x 3024, is 3024 x 4032 after one round
        // and 4032 x 3024 again after two.
        const fs::path foto = map / "uit" / "a12.jpg", uit = map / "jpegtran.jpg";
        std::vector<double> velmora, basis;
        for (int i = 0; i < rondes; ++i) {
            auto begin = Klok::now();
            Kies(roteren);
            velmora.push_back(Ms(begin));
            if (w.GetoondeFoto().empty()) return std::fprintf(stderr, "the preview was not reloaded\n"), 1;

            begin = Klok::now();
            // -perfect makes jpegtran fail when edge blocks cannot be turned losslessly. 4032 and
            // 3024 are both multiples of 16 (252 and 189 blocks), so either orientation passes.
            Opdracht("jpegtran -rotate 90 -perfect -outfile '" + uit.string() + "' '" + foto.string() + "'");
            const std::string gedraaid = Lees(uit);
            const imaging::JpegKop kop = imaging::LeesKop(gedraaid);
            const app::Voorbeeldmaat maat = app::BepaalVoorbeeldmaat(kop.breedte, kop.hoogte, vakBreedte, vakHoogte);
            // Orientation 1 means upright: jpegtran has already turned the pixels, so the decode
            // only has to scale to the preview's size.
            const imaging::Beeld voorbeeld = app::MaakVoorbeeldBeeld(gedraaid, 1, maat.beeldBreedte, maat.beeldHoogte);
            basis.push_back(Ms(begin));
            if (voorbeeld.breedte <= 0) return 1;
        }
        // The preview's picture, in the window's own units.
        const QSize getoond = imgFoto->pixmap().deviceIndependentSize().toSize();
        std::printf("rotation: %s, preview %dx%d\n", imaging::BepaalAfmetingen("B:\\uit\\a12.jpg").c_str(),
                    getoond.width(), getoond.height());
        Toon("12-megapixel quarter turn from the menu until the preview shows it, against jpegtran -rotate 90 -perfect + the preview's decode",
             velmora, basis);
    }

    // 2. Resizing.
    {
        const fs::path foto = map / "uit" / "b24.jpg", bron = map / "bron24.jpg", uit = map / "gm.jpg";
        // The source for gm lies outside the folder the window edits, so it keeps its full size in
        // each round.
        Schrijf(bron, vierentwintig);
        auto* verkleinen = Deel<QAction>(w, "mnuBewerkenFotoVerkleinen");
        std::vector<double> velmora, basis;
        for (int i = 0; i < rondes; ++i) {
            // The previous round left this file at 1600 x 1200; writing it back gives each round
            // the 24 megapixels to work on.
            Schrijf(foto, vierentwintig);
            // Selecting the row that is already current emits no change signal. Going through -1
            // makes the window select the restored photo anew, before the clock starts.
            lstFotos->setCurrentRow(-1);
            lstFotos->setCurrentRow(1);
            auto begin = Klok::now();
            // The dialog is answered by VerkleinDialogen::Modaal inside this call, so the time
            // covers the command together with its dialog.
            Kies(verkleinen);
            velmora.push_back(Ms(begin));
            // Reads the size back from the file itself, outside the timed part. 5664 x 4248 and
            // 1600 x 1200 are both 4:3, so the exact size can be reached without distortion.
            if (imaging::BepaalAfmetingen("B:\\uit\\b24.jpg") != "1600x1200") return std::fprintf(stderr, "not resized\n"), 1;

            basis.push_back(Opdracht("gm convert '" + bron.string() + "' -resize 1600x1200 -quality 100 '" + uit.string() + "'"));
        }
        Toon("24-megapixel photo to 1600 x 1200 through the resize dialog, against gm convert -resize 1600x1200 -quality 100",
             velmora, basis);
    }
    ui::ZetDialoogdienst(nullptr);
    std::error_code ec;
    // With an error code remove_all does not throw, so a folder that cannot be removed leaves the
    // exit status at 0.
    fs::remove_all(map, ec);
    return 0;
}
