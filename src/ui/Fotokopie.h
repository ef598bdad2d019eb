// Copying the photos of the input folder into the output folder when step 1 is left, the way
// Voltooien runs the generation: the copy works on a worker thread, and a modal dialog that shows
// once the copy has taken half a second names the photo being copied and stops the copy after it.
// Photos copied stay in the output folder, also after a stop or a failure.
#pragma once
#include <QDialog>
#include <atomic>
#include <string>

#include "app/Fotovoorbereiding.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace velmora::ui {

// The copy of step 1: at most MaximumAantal photos, with the dialog below; a failure is warned
// about. True when every photo was copied; false after a failure or a stop (a stop is not warned
// about), and the wizard then stays on step 1.
bool KopieerFotosMetVoortgang(const std::string& invoerMap, const std::string& uitvoerMap, QWidget* venster);

// The dialog "dlgFotosKopieren": "Foto 2 van 4 wordt gekopieerd:" with the photo's name, a progress
// bar of the photos copied and "Annuleren".
class frmFotokopie : public QDialog {
    Q_OBJECT
public:
    explicit frmFotokopie(QWidget* parent = nullptr);

    // Copies on a worker thread and shows this dialog (through the dialog service) while the copy
    // goes on; returns when the copy has ended.
    app::KopieerResultaat Voer(const std::string& invoerMap, const std::string& uitvoerMap, int maximumAantal);

    void cmdAnnuleren_Click();  // asks the copy to stop after the current photo

    // A copy that ends within this time shows no dialog (500 ms); a test sets 0 so it always shows.
    static void ZetToonNa(int milliseconden);

    QLabel* lblFoto;
    QProgressBar* prgVoortgang;
    QPushButton* cmdAnnuleren;

protected:
    void reject() override;  // Escape and the window's close button stop the copy too
    void closeEvent(QCloseEvent* ev) override;

private:
    void ToonVoortgang(int gedaan, int totaal, const QString& naam);
    std::atomic<bool> stop_{false};
    bool klaar_ = false;
};

}  // namespace velmora::ui
