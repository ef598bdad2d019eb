// Step 2: preparing the photos, the photo list and the captions.
#include "ui/frmVelmora.h"
#include "ui_frmVelmora.h"

namespace velmora::ui {

void frmVelmora::VerbindFotos() {}
bool frmVelmora::FilterFotos(QObject*, QEvent*) { return false; }
// placeholders: the photo preparation replaces these.
void frmVelmora::KopieerFotos(bool&) {}
void frmVelmora::HernoemFotos(bool&) {}
void frmVelmora::LeesFotolijst() {}

}  // namespace velmora::ui
