// Step 1: the input and output folders.
#include "ui/frmVelmora.h"
#include "ui_frmVelmora.h"

namespace velmora::ui {

void frmVelmora::VerbindMappen() {}
bool frmVelmora::FilterMappen(QObject*, QEvent*) { return false; }
// placeholder: the folder checks replace this.
void frmVelmora::ControleerVolgende() {}

}  // namespace velmora::ui
