// Start-up: the splash is painted at once, Publics is filled from Velmo.ini, the main window is
// loaded and shown, and the splash closes.
#include "ui/Main.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/Publics.h"
#include "platform/Bestanden.h"
#include "platform/Systeem.h"
#include "ui/Afbeelding.h"
#include "ui/QtMeldingen.h"
#include "ui/frmSplash.h"
#include "ui/frmVelmora.h"

namespace velmora::ui {

int Main(int argc, char** argv) {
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
    if (!regel.empty()) venster.Opdrachtregel = platform::PadVanOpdrachtregel(regel);
    splash.close();
    venster.show();
    return QApplication::exec();
}

}  // namespace velmora::ui
