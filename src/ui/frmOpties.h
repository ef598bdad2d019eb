// The Options dialog: the user's options with the editor search and a browse button.
#pragma once
#include <QDialog>
#include <string>

#include "ui/Opties.h"

namespace Ui {
class frmOpties;
}

namespace velmora::ui {

class frmOpties : public QDialog {
    Q_OBJECT
public:
    explicit frmOpties(QWidget* parent = nullptr);
    ~frmOpties() override;

    Ui::frmOpties* ui;
    OptiesRecord Opties;  // the dialog's own copy, read when it loads
    std::string txtDDE;        // the hidden DDE box of the browser launch
    bool EersteActivering = true;

    void Form_Load();
    void Form_Activate();
    // Returns true when it handled the key: Escape (27) as Annuleren, F1 (112) as Help.
    bool Form_KeyDown(int toetscode);
    void cmdFotoProgramma_Click();
    void cmdOK_Click();
    void cmdAnnuleren_Click();
    void cmdToonHelp_Click();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace velmora::ui
