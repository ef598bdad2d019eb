// File, colour and input dialogs and the program's own modal dialogs, behind one small service:
// the program shows Qt's dialogs, tests answer them from a script so no test waits on a window.
#pragma once
#include <optional>
#include <string>
#include <vector>

class QDialog;
class QFileDialog;
class QFileInfo;
class QString;
class QWidget;

namespace velmora::ui {

struct BestandsKeuze {
    std::string titel;
    std::string filter;     // Qt filter text, e.g. "Velmora script (*.vms)"
    std::string startMap;   // drive form
    std::string naam;       // proposed file name (save dialogs)
    std::string extensie;   // default extension without dot, added when the user types none
    bool meerdere = false;  // open: several files may be chosen
};

class Dialogen {
public:
    virtual ~Dialogen() = default;
    // Chosen files in drive form; empty when cancelled.
    virtual std::vector<std::string> Openen(const BestandsKeuze& keuze) = 0;
    // Chosen file in drive form ("" when cancelled); an existing file is confirmed first.
    virtual std::string Opslaan(const BestandsKeuze& keuze) = 0;
    // A Windows colour number (red in the lowest byte); nothing when cancelled.
    virtual std::optional<long> Kleur(long start, const std::string& titel) = 0;
    // The typed text; nothing when cancelled.
    virtual std::optional<std::string> Invoer(const std::string& titel, const std::string& vraag,
                                              const std::string& standaard) = 0;
    // Shows one of the program's own dialogs modally and returns its result (QDialog::Accepted ...).
    virtual int Modaal(QDialog& dialoog) = 0;
};

// Qt's own file dialog (never the desktop's), Dutch throughout whatever translation is installed:
// the type column by NederlandsBestandstype, the headers, dates ("31-12-2026 17:05") and sizes
// ("1,5 MB") in Dutch, the detail view with every column but the name as wide as its contents.
// The Qt form makes every file dialog through this.
void MaakNederlands(QFileDialog& dialoog);
// The type of a file as the dialog shows it: "Map", "Station", "JPEG-afbeelding", "Velmora-script",
// "Programma", "HTML-document", "Tekstbestand", "Logbestand", another extension "PDF-bestand",
// none "Bestand".
QString NederlandsBestandstype(const QFileInfo& info);

// The service in use: the Qt form unless a test installed another.
Dialogen& Dialoogdienst();
void ZetDialoogdienst(Dialogen* dienst);  // nullptr: back to the Qt form
// The window that owns the Qt dialogs (the main window once it exists).
void ZetDialoogEigenaar(QWidget* eigenaar);

}  // namespace velmora::ui
