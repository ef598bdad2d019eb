// Text at the widget edge: the core holds Windows-1252 bytes, Qt holds Unicode.
#pragma once
#include <QString>
#include <string>

#include "platform/Tekst.h"

namespace velmora::ui {

// Windows-1252 bytes to a QString.
inline QString Q(const std::string& ansi) {
    return QString::fromStdString(platform::Cp1252NaarUtf8(ansi));
}
// A QString to Windows-1252 bytes; characters outside Windows-1252 become "?".
inline std::string A(const QString& tekst) {
    return platform::Utf8NaarCp1252(tekst.toStdString());
}

// The application title every message box and window caption carries.
inline std::string ApplicatieTitel() { return "Velmora"; }

}  // namespace velmora::ui
