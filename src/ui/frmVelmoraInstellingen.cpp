// Step 3: the page settings.
#include "ui/frmVelmora.h"
#include "ui_frmVelmora.h"

namespace velmora::ui {

void frmVelmora::VerbindInstellingen() {}
bool frmVelmora::FilterInstellingen(QObject*, QEvent*) { return false; }

}  // namespace velmora::ui
