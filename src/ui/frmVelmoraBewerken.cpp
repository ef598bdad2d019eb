// Step 2's "Bewerken" menu: adding, removing, rotating, resizing and editing photos.
#include "ui/frmVelmora.h"
#include "ui_frmVelmora.h"

namespace velmora::ui {

void frmVelmora::VerbindBewerken() {}

}  // namespace velmora::ui
