// The About box "Info": name, version and build, the JPEG codec in use, the maker's web address
// (when there is one), the licence.
#pragma once
#include <QDialog>
#include <string>

namespace Ui { class frmAbout; }

namespace velmora::ui {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;
    Ui::frmAbout* ui;
    void lblWebsite_Click();

private:
    std::string schema_ = "http://";  // the scheme the link opens with

protected:
    void keyPressEvent(QKeyEvent* ev) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;
};

}  // namespace velmora::ui
