// Copying photos into the output folder (when step 1 is left, and by "Foto toevoegen"), the way
// Voltooien runs the generation: the copy works on worker threads, and a modal dialog that shows
// once the copy has taken half a second counts the photos done and stops the copy: the photos
// under way are finished, no other starts. Photos copied stay in the output folder, also after a
// stop or a failure; none is left half-written.
#pragma once
#include <atomic>
#include <functional>
#include <string>

#include "app/Fotovoorbereiding.h"
#include "ui/Werkdialoog.h"

namespace velmora::ui {

// The copy of step 1: at most MaximumAantal photos, scaled down to the box vak (0: copied as they
// are), with the dialog below; a failure is warned about. True when every photo was copied; false
// after a failure or a stop (a stop is not warned about), and the wizard then stays on step 1.
bool KopieerFotosMetVoortgang(const std::string& invoerMap, const std::string& uitvoerMap, int vak, QWidget* venster);

// One photo from bronPad to doelPad the same way, with the same dialog ("Foto toevoegen"): its
// result, failure and stop included (a stop pressed while the photo was under way leaves it
// copied, aantal 1, and gestopt); nothing is warned about.
app::KopieerResultaat KopieerFotoMetVoortgang(const std::string& bronPad, const std::string& doelPad, int vak,
                                              QWidget* venster);

// The dialog "dlgFotosKopieren": "Foto 2 van 4 gekopieerd:" with the name of the photo done last, a
// progress bar of the photos done and "Annuleren", which asks the copy to start no other photo.
class frmFotokopie : public Werkdialoog {
    Q_OBJECT
public:
    explicit frmFotokopie(QWidget* parent = nullptr);

    // The copy: it reports its progress and looks at the stop flag.
    using Kopie = std::function<app::KopieerResultaat(const app::KopieerVoortgang&, const std::atomic<bool>*)>;
    // Runs the copy on a worker thread and shows this dialog (through the dialog service) while it
    // goes on; returns when the copy has ended.
    app::KopieerResultaat Voer(const Kopie& kopie);

    // A copy that ends within this time shows no dialog (500 ms); a test sets 0 so it always shows.
    static void ZetToonNa(int milliseconden);

    QLabel* const lblFoto;

private:
    void ToonVoortgang(int gedaan, int totaal, const QString& naam);
};

}  // namespace velmora::ui
