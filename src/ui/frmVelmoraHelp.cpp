// The "Help" menu and the options dialog.
#include "ui/frmVelmora.h"
#include "ui_frmVelmora.h"

namespace velmora::ui {

void frmVelmora::VerbindHelp() {}

}  // namespace velmora::ui
