// Text at the widget edge: the core holds UTF-8, Qt holds UTF-16.
#pragma once
#include <QString>
#include <string>

namespace velmora::ui {

// UTF-8 to a QString.
inline QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
// A QString to UTF-8.
inline std::string A(const QString& tekst) { return tekst.toStdString(); }

// The application title every message box and window caption carries.
inline std::string ApplicatieTitel() { return "Velmora"; }

}  // namespace velmora::ui
