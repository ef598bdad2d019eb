// The folder chooser "Velmora - Bladeren": drive, folder and file lists over the file layer, the
// photo count, and a new folder in output mode. It takes what it is asked as an argument and
// returns the chosen folder.
#pragma once
#include <QDialog>

#include <map>
#include <optional>
#include <string>
#include <vector>

class QTreeWidgetItem;

namespace Ui {
class frmSelDir;
}

namespace velmora::ui {

enum class MapSoort { Invoer, Uitvoer };

// What the chooser is asked for: the input folder or the output folder (output mode offers a new
// folder and refuses a CD-ROM), the file list's pattern, and the folder to start in (a folder or a
// drive root, in drive form or native; a missing folder starts at its nearest existing parent, no
// usable folder at the home folder).
struct MapVraag {
    MapSoort soort = MapSoort::Invoer;
    std::string patroon;  // "*.JPG" for the input folder, "*.*" for the output folder; "" lists all
    std::string start;
};

// Shows the chooser modally through the dialog service: the folder chosen with OK (without a
// trailing backslash except at a drive root), nothing when the user cancelled.
std::optional<std::string> KiesMap(const MapVraag& vraag, QWidget* parent = nullptr);

class frmSelDir : public QDialog {
    Q_OBJECT

public:
    explicit frmSelDir(const MapVraag& vraag, QWidget* parent = nullptr);  // runs Form_Load
    ~frmSelDir() override;

    const MapVraag& Vraag() const { return vraag_; }
    // The folder chosen with OK; nothing before that and after any other way of closing.
    const std::optional<std::string>& Keuze() const { return keuze_; }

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

    bool IsUitvoer() const { return vraag_.soort == MapSoort::Uitvoer; }

    MapVraag vraag_;
    std::optional<std::string> keuze_;
    std::string dirPad_, filePad_;
    char station_ = 0;
    std::map<char, std::string> laatsteMap_;  // the current folder of each drive visited
    bool laden_ = false;
};

}  // namespace velmora::ui
