// The splash window: the program's picture and name, centred, without a frame.
#include "ui/frmSplash.h"

#include <QScreen>

#include "ui/Afbeelding.h"
#include "ui/Plaats.h"
#include "ui_frmSplash.h"

namespace velmora::ui {

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), ui(new Ui::frmSplash) {
    ui->setupUi(this);
    ui->Image1->setPixmap(ProgrammaAfbeelding(96));
    setStyleSheet("frmSplash, QWidget#frmSplash { background: #fafaf7; border: 1px solid #3c3c46; }");
    adjustSize();
    Centreer(this);
}

frmSplash::~frmSplash() { delete ui; }

}  // namespace velmora::ui
