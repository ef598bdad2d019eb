// The folder chooser "Velmora - Bladeren": drive, folder and file lists over the file layer, the
// photo count, and a new folder in output mode. It exchanges its input and result through
// Publics (DirSoort, DirPatroon, DirKeuze).
#pragma once
#include <QDialog>

#include <map>
#include <string>
#include <vector>

class QTreeWidgetItem;

namespace Ui {
class frmSelDir;
}

namespace velmora::ui {

class frmSelDir : public QDialog {
    Q_OBJECT

public:
    explicit frmSelDir(QWidget* parent = nullptr);  // runs Form_Load
    ~frmSelDir() override;

    Ui::frmSelDir* ui;
    long AantalGevonden = 0;  // photos counted in the listed folder

    // Event handlers.
    void Form_Load();
    void DriveList_Change();
    void DirList_Change();
    bool DirList_KeyDown(int keyCode, Qt::KeyboardModifiers shift);  // true: the key was used
    void FileList_PathChange();
    void cmdOK_Click();
    void cmdAnnuleren_Click();
    void cmdNieuw_Click();
    bool Form_KeyPress(int keyAscii);  // true: the key was used

    // The lists' state, in drive form.
    std::string DirPad() const { return dirPad_; }   // the folder of DirList (drive root "C:\")
    std::string FilePad() const { return filePad_; } // the folder FileList lists
    char Station() const { return station_; }        // the drive of DriveList
    // DirList.Path = pad: opens the folder (raises when it cannot be read) and runs DirList_Change.
    void ZetDirPad(const std::string& pad);
    // DriveList.Drive = letter: selects the drive and runs DriveList_Change when it changed.
    void ZetStation(char letter);
    // Chooses the place of the drive list at that index ("Persoonlijke map", "Afbeeldingen").
    void KiesPlaats(int index);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void VulStations();
    void VulDirList();
    void VulKinderen(QTreeWidgetItem* item);
    void OpenItem(QTreeWidgetItem* item);
    void DriveListGekozen(int index);
    int IndexVanStation(char letter) const;

    std::string soort_, patroon_;
    std::string dirPad_, filePad_;
    char station_ = 0;
    std::map<char, std::string> laatsteMap_;  // the current folder of each drive visited
    bool laden_ = false;
};

}  // namespace velmora::ui
