// The modal dialog of a job that can be stopped: a label, a progress bar (when the job counts its
// steps) and "Annuleren". Annuleren, Escape and the window's close button set the stop flag the
// job looks at and say "Bezig met afbreken..."; the dialog closes only when the job has ended.
#pragma once
#include <QDialog>
#include <QString>
#include <atomic>
#include <functional>

class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;

namespace velmora::ui {

class Werkdialoog : public QDialog {
    Q_OBJECT
public:
    // naam is the dialog's objectName, labelNaam its label's; tekst the label's first text.
    Werkdialoog(QWidget* parent, const QString& naam, const QString& labelNaam, const QString& tekst, bool metBalk);

    void cmdAnnuleren_Click();  // asks the job to stop

    QProgressBar* prgVoortgang;  // nullptr without a progress bar
    QPushButton* cmdAnnuleren;

protected:
    // Runs werk on a worker thread behind this dialog, which shows once the job takes longer than
    // toonNa milliseconds (with the busy pointer: "Annuleren" can be clicked); returns when it ended.
    void VoerUit(int toonNa, const std::function<void()>& werk);
    // Runs toon on the UI thread, unless the job has been asked to stop by then (the label then
    // keeps "Bezig met afbreken..."); callable from the worker.
    void ToonLater(std::function<void()> toon);
    // The progress bar at gedaan of totaal (at least 1).
    void ZetBalk(int gedaan, int totaal);

    void reject() override;
    void closeEvent(QCloseEvent* ev) override;

    QLabel* const label_;
    std::atomic<bool> stop_{false};

private:
    bool klaar_ = false;
};

}  // namespace velmora::ui
