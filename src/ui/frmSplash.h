// The splash window shown while the program starts.
#pragma once
#include <QWidget>

namespace Ui { class frmSplash; }

namespace velmora::ui {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;
    Ui::frmSplash* ui;
};

}  // namespace velmora::ui
