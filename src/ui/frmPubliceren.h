// Publishing the gallery from the "Bestand" menu: the dialog that asks for the target (a folder
// or gebruiker@server:pad, the gallery's last target filled in), and the publication behind a
// progress dialog that can stop it.
#pragma once
#include <QDialog>
#include <string>

#include "publiceren/Publiceren.h"
#include "ui/Werkdialoog.h"

namespace Ui { class frmPubliceren; }

namespace velmora::ui {

// "frmPubliceren": the target field, OK (the default: Enter) and Annuleren.
class frmPubliceren : public QDialog {
    Q_OBJECT
public:
    explicit frmPubliceren(QWidget* parent = nullptr);
    ~frmPubliceren() override;
    Ui::frmPubliceren* ui;

    void ZetDoel(const std::string& doel);  // UTF-8, as typed
    std::string Doel() const;               // UTF-8, trimmed

    void cmdOK_Click();  // accepts when a target is given
};

// "dlgPubliceren": "Bestand 3 van 18: vm001.html", a progress bar and "Annuleren", which stops the
// publication (after the current file, or at once for rsync).
class frmPubliceerVoortgang : public Werkdialoog {
    Q_OBJECT
public:
    explicit frmPubliceerVoortgang(QWidget* parent = nullptr);

    // Publishes on a worker thread, showing this dialog (through the dialog service) once it takes
    // longer than ZetToonNa; returns when the publication has ended.
    publiceren::Resultaat Voer(const std::string& scriptPad, const std::string& doel);

    // 500 ms by default; a test sets 0 so the dialog always shows.
    static void ZetToonNa(int milliseconden);

    QLabel* const lblBestand;

private:
    void ToonVoortgang(int gedaan, int totaal, const QString& naam);
};

// The whole command for the gallery of `scriptPad` ("" for one never saved, which is refused
// with a message): the dialog, the publication, its outcome in a message box; the target is
// remembered for the gallery.
void PubliceerGalerij(const std::string& scriptPad, QWidget* venster);

}  // namespace velmora::ui
