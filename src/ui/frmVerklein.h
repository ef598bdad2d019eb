// The resize dialog: shows the photo's size as it is shown, takes a new size and a quality, and
// replaces the photo by a smaller copy on OK.
#pragma once
#include <QDialog>

namespace Ui {
class frmVerklein;
}

namespace velmora::ui {

// The photo is the one in app::VerkleinWaarden().Foto; after a resize that field reads
// "verkleind" and the remembered settings hold what was chosen. Cancelling changes nothing.
class frmVerklein : public QDialog {
    Q_OBJECT
public:
    explicit frmVerklein(QWidget* parent = nullptr);
    ~frmVerklein() override;

    Ui::frmVerklein* ui;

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
};

}  // namespace velmora::ui
