// The program's picture: the splash image and the window icon, drawn here rather than shipped.
#pragma once
#include <QIcon>
#include <QPixmap>

namespace velmora::ui {

QPixmap ProgrammaAfbeelding(int zijde);
QIcon ProgrammaIcoon();

}  // namespace velmora::ui
