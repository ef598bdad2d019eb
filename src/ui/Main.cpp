// Start-up: "--help" and "--version" are answered before anything needs a display; otherwise the
// splash is painted at once, Publics is filled from Velmo.ini, the main window is loaded and
// shown, and the splash closes.
#include "ui/Main.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <optional>
#include <string_view>

#include "app/Publics.h"
#include "platform/Bestanden.h"
#include "platform/Systeem.h"
#include "ui/Afbeelding.h"
#include "ui/QtMeldingen.h"
#include "ui/frmSplash.h"
#include "ui/frmVelmora.h"
#include "velmora/versie.h"

namespace velmora::ui {

namespace {

const char* const Gebruik =
    "Gebruik: velmora [SCRIPT]\n"
    "         velmora --help | --version\n"
    "\n"
    "Velmora maakt van een map met JPEG-foto's een HTML-fotogalerij, in een wizard in drie\n"
    "stappen. SCRIPT is een galerijscript (.vms) dat bij het starten wordt geopend, als gewoon pad\n"
    "of met stationsletter (standaard is C: de hoofdmap, dus C:\\home\\anna\\album is\n"
    "/home/anna/album).\n"
    "\n"
    "Opties:\n"
    "  -h, --help     deze uitleg\n"
    "  --version      de versie van het programma\n"
    "\n"
    "Zie velmora(1) voor de omgevingsvariabelen en de bestanden.\n";

// The answer to a lone "--help" or "--version" on standard output, and its exit code; nothing for
// any other command line, which names a script.
std::optional<int> BeantwoordInfo(int argc, char** argv) {
    if (argc != 2) return std::nullopt;
    const std::string_view optie = argv[1];
    if (optie == "--help" || optie == "-h") {
        std::fputs(Gebruik, stdout);
    } else if (optie == "--version") {
        std::printf("velmora %s\n", Versie);
    } else {
        return std::nullopt;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int Main(int argc, char** argv) {
    if (const auto code = BeantwoordInfo(argc, argv)) return *code;
    QApplication programma(argc, argv);
    QApplication::setApplicationName("velmora");
    QApplication::setWindowIcon(ProgrammaIcoon());
    // The program speaks Dutch whatever the desktop's language: Qt's own buttons and dialogs too.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    QTranslator qtVertaling;
    if (qtVertaling.load(QLocale(QLocale::Dutch), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtVertaling);

    frmSplash splash;
    splash.show();
    splash.repaint();
    QApplication::processEvents();

    app::LeesInstallatie(platform::ProgrammaMap());

    frmVelmora venster;
    InstalleerQtMeldingen(&venster);
    // The command line is one script path; an unquoted path with blanks arrives in pieces.
    std::string regel;
    for (int i = 1; i < argc; ++i) regel += (i > 1 ? " " : "") + std::string(argv[i]);
    if (!regel.empty()) venster.ZetOpdrachtregel(platform::PadVanOpdrachtregel(regel));
    splash.close();
    venster.show();
    return QApplication::exec();
}

}  // namespace velmora::ui
