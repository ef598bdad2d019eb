// A folder field shows the host's own path and hands the window the drive form the core speaks.
#pragma once
#include <string>

class QLineEdit;

namespace velmora::ui {

// Shows the drive-form folder as a person reads it (platform::PadVoorMens) and keeps the drive
// form itself, so that reading the field back gives exactly what was put in.
void ZetMapVeld(QLineEdit* veld, const std::string& map);
// The field's folder in drive form: the one put in while the field still shows it, else the text
// as a person typed or pasted it (platform::PadVanMens: a native path, "~/...", or drive form).
std::string MapVanVeld(const QLineEdit* veld);

}  // namespace velmora::ui
