// The resize dialog: shows the photo's size as it is shown, takes a new size and a quality, and
// replaces the photo by a smaller copy on OK.
#pragma once
#include <QDialog>
#include <optional>
#include <string>

#include "app/Publics.h"

namespace Ui {
class frmVerklein;
}

namespace velmora::ui {

// Shows the resize dialog modally (through the dialog service) for the photo at `foto`, proposing
// the last settings `vorige`. After OK the photo has been resized (or the resize reported its
// failure) and the result holds the settings chosen, for the next use; nothing after a cancel,
// which changes nothing.
std::optional<app::VerkleinInstellingen> VerkleinFoto(const std::string& foto, const app::VerkleinInstellingen& vorige,
                                                      QWidget* parent = nullptr);

class frmVerklein : public QDialog {
    Q_OBJECT
public:
    frmVerklein(const std::string& foto, const app::VerkleinInstellingen& vorige, QWidget* parent = nullptr);
    ~frmVerklein() override;

    Ui::frmVerklein* ui;

    // The settings chosen with OK; nothing before that and after any other way of closing.
    const std::optional<app::VerkleinInstellingen>& Resultaat() const { return resultaat_; }

    // The photo's current size (as shown), its orientation ('L' or 'P') and which new-size box
    // the user is typing in.
    long HuidigeBreedte = 0, HuidigeHoogte = 0;
    char Orientatie = 'P';
    bool BreedteInvoer = false, HoogteInvoer = false;

    void Form_Load();
    // Returns true when it handled the key (Escape, key code 27, closes as Annuleren).
    bool Form_KeyDown(int toetscode);
    void txtBreedteNieuw_GotFocus();
    void txtBreedteNieuw_Change();
    // teken: the character typed; set to 0 to refuse it.
    void txtBreedteNieuw_KeyPress(int& teken);
    void txtHoogteNieuw_GotFocus();
    void txtHoogteNieuw_Change();
    void txtHoogteNieuw_KeyPress(int& teken);
    void cmdOK_Click();
    void cmdAnnuleren_Click();
    void ControleerOK();

    // The quality button that is selected (0, 1 or 2).
    int Kwaliteit() const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string foto_;
    app::VerkleinInstellingen vorige_;
    std::optional<app::VerkleinInstellingen> resultaat_;
};

}  // namespace velmora::ui
