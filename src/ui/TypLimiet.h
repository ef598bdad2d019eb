// Length limits that govern typing only: text that the program puts into a field (from a script)
// is never cut; typed and pasted text stops at the limit.
#pragma once

class QLineEdit;
class QPlainTextEdit;

namespace velmora::ui {

void ZetTypLimiet(QLineEdit* veld, int maximum);
void ZetTypLimiet(QPlainTextEdit* veld, int maximum);

}  // namespace velmora::ui
