// The Options dialog: the user's options with the editor search and a browse button.
#pragma once
#include <QDialog>
#include <optional>
#include <string>

#include "ui/Opties.h"

namespace Ui {
class frmOpties;
}

namespace velmora::ui {

// Shows the Options dialog modally (through the dialog service) on the options `opties`: the
// options saved to the store with OK, nothing when the user cancelled (the store is unchanged).
std::optional<OptiesRecord> BewerkOpties(const OptiesRecord& opties, QWidget* parent = nullptr);

class frmOpties : public QDialog {
    Q_OBJECT
public:
    explicit frmOpties(const OptiesRecord& opties, QWidget* parent = nullptr);
    ~frmOpties() override;

    Ui::frmOpties* ui;
    OptiesRecord Opties;  // the dialog's own copy of the options it was given
    // The options saved with OK; nothing before that and after any other way of closing.
    const std::optional<OptiesRecord>& Resultaat() const { return resultaat_; }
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

private:
    std::optional<OptiesRecord> resultaat_;
};

}  // namespace velmora::ui
