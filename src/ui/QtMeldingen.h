// Message boxes of the desktop program: the core's messages shown as Qt message boxes.
#pragma once
#include "platform/Meldingen.h"

class QWidget;

namespace velmora::ui {

// Shows one message box and returns the button pressed. Called from another thread, it shows the
// box on the UI thread and waits for the answer.
platform::Antwoord ToonQtMelding(const platform::Melding& m);
// Installs ToonQtMelding as the process's message handler; boxes are owned by `eigenaar`.
void InstalleerQtMeldingen(QWidget* eigenaar);

}  // namespace velmora::ui
