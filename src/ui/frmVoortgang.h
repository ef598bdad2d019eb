// The progress of a generation run: the run works on a worker thread while this modal dialog
// shows the current log line and the photos done, and offers to stop it.
#pragma once
#include <QDialog>
#include <memory>
#include <string>

#include "generator/Run.h"

namespace Ui { class frmVoortgang; }
class QThread;

namespace velmora::ui {

class frmVoortgang : public QDialog {
    Q_OBJECT
public:
    explicit frmVoortgang(QWidget* parent = nullptr);
    ~frmVoortgang() override;
    Ui::frmVoortgang* ui;  // made when the dialog is shown

    // Runs the script on a worker thread and shows this dialog (through the dialog service) until
    // the run has ended. Message boxes the run raises are shown on this thread, in order.
    generator::RunResultaat Voer(const std::string& scriptPad);

    void cmdAnnuleren_Click();  // asks the run to stop at the next photo or page

    // A run that ends within this time shows no dialog at all (the window still repaints and takes
    // no input meanwhile); tests set 0 so the dialog always shows.
    static void ZetToonNa(int milliseconden);

protected:
    void reject() override;  // Escape and the window's close button stop the run too
    void closeEvent(QCloseEvent* ev) override;

private:
    void ToonLogregel(const QString& regel);
    void ToonVoortgang(int fase, int i, int n);
    void MaakControls();
    generator::StopToken stop_;
    bool klaar_ = false;
    QString logregel_;
    int fase_ = 0, i_ = 0, n_ = 0;
};

}  // namespace velmora::ui
