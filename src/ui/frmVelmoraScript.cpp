// The "Bestand" menu: opening and saving scripts, and the script reader and writer on the controls.
#include "ui/frmVelmora.h"
#include "ui_frmVelmora.h"

namespace velmora::ui {

void frmVelmora::VerbindScript() {}
// placeholders: the script commands replace these.
void frmVelmora::LaadScript(const std::string&) {}
void frmVelmora::VraagOpslaan(const std::string&) {}
void frmVelmora::mnuBestandScriptOpslaan_Click() {}
void frmVelmora::mnuBestandScriptOpslaanAls_Click() {}
void frmVelmora::BereidSjablonenVoor() {}

}  // namespace velmora::ui
