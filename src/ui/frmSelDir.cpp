// The folder chooser: the lists work on the file layer in drive form; the rules live in app/Mappen.
#include "ui/frmSelDir.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeWidget>

#include "app/Mappen.h"
#include "app/Publics.h"
#include "common/Functies.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "platform/Tekst.h"
#include "ui/Berichten.h"
#include "ui/Dialogen.h"
#include "ui/Plaats.h"
#include "ui/QtTekst.h"
#include "ui_frmSelDir.h"

namespace velmora::ui {
namespace {

// Must be Qt::UserRole itself: QComboBox::addItem stores its extra argument there, and VulStations
// passes the drive letter that way.
constexpr int RolPad = Qt::UserRole;         // DirList item: its folder; DriveList: the drive letter
constexpr int RolGevuld = Qt::UserRole + 1;  // DirList item: its subfolders are listed
constexpr int RolPlaats = Qt::UserRole + 2;  // DriveList place: its folder

// Twips to logical pixels (15 twips a pixel).
constexpr int Pixels(int twips) { return twips / 15; }

std::string Wortel(char letter) { return std::string(1, letter) + ":\\"; }

// A drive as a person reads it: its folder on this computer ("/", "/media/usb"); in the drive
// list the root of the computer says so ("/ (Computer)").
QString StationMap(char letter) { return Q(platform::PadVoorMens(std::string(1, letter) + ":")); }
QString StationTekst(char letter) {
    const QString map = StationMap(letter);
    return map == "/" ? map + " (Computer)" : map;
}

// The components of a drive-form folder, with "." and ".." resolved within the text.
std::vector<std::string> Delen(const std::string& pad) {
    // "C:\foto\.\2020\..\zee\" gives "foto" and "zee": the "." is skipped and ".." removes "2020".
    // A ".." at the root is dropped, and doubled separators leave no empty parts.
    std::vector<std::string> delen;
    std::string deel;
    auto sluit = [&] {
        if (deel == "..") {
            if (!delen.empty()) delen.pop_back();
        } else if (!deel.empty() && deel != ".") {
            delen.push_back(deel);
        }
        deel.clear();
    };
    // Starts behind the drive letter and the colon; ZetDirPad has checked that both are there.
    for (std::size_t i = 2; i < pad.size(); ++i) {
        if (pad[i] == '\\' || pad[i] == '/') sluit();
        else deel += pad[i];
    }
    // Closes the last component, which has no separator behind it in a path such as "C:\foto".
    sluit();
    return delen;
}

std::vector<std::string> Submappen(const std::string& map) {
    auto namen = platform::Lijst(common::MetBackslash(map) + "*", platform::Soort::Mappen);
    // Hidden folders of the host stay out of the tree, as a desktop's file chooser keeps them.
    std::erase_if(namen, [](const std::string& n) { return !n.empty() && n[0] == '.'; });
    return namen;
}

// Adds one level only. Each child gets an expand arrow before anyone knows whether it has
// subfolders, which saves a listing per child; VulKinderen finds out when the user expands it, and
// a folder that turns out empty loses its arrow.
void ZetKinderen(QTreeWidgetItem* item, const std::string& map, const std::vector<std::string>& namen) {
    const QIcon icoon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    for (const auto& naam : namen) {
        auto* kind = new QTreeWidgetItem(item, QStringList{Q(naam)});
        kind->setIcon(0, icoon);
        kind->setData(0, RolPad, Q(common::MetBackslash(map) + naam));
        kind->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    // Set for an empty folder too, so that it isn't listed again.
    item->setData(0, RolGevuld, true);
    item->setChildIndicatorPolicy(namen.empty() ? QTreeWidgetItem::DontShowIndicator
                                                : QTreeWidgetItem::ShowIndicator);
}

}  // namespace

std::optional<std::string> KiesMap(const MapVraag& vraag, QWidget* parent) {
    frmSelDir kiezer(vraag, parent);
    Dialoogdienst().Modaal(kiezer);
    return kiezer.Keuze();
}

frmSelDir::frmSelDir(const MapVraag& vraag, QWidget* parent)
    : QDialog(parent), ui(new Ui::frmSelDir), vraag_(vraag) {
    // Filled in before Form_Load, which uses the pattern for the frame title and the file listing.
    if (vraag_.patroon.empty()) vraag_.patroon = "*.*";
    ui->setupUi(this);
    installEventFilter(this);
    // After setupUi, when the child widgets exist. The filter on each of them lets Escape work
    // wherever the focus is, and Enter in the folder tree.
    for (auto* w : findChildren<QWidget*>()) w->installEventFilter(this);
    connect(ui->DriveList, &QComboBox::currentIndexChanged, this, [this](int i) { DriveListGekozen(i); });
    connect(ui->DirList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { OpenItem(item); });
    connect(ui->DirList, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        // Caught inside the handler, since an exception must not escape through Qt's signal
        // delivery.
        try {
            VulKinderen(item);
        } catch (const platform::VbFout& fout) {
            Waarschuw(app::MeldingFout(fout));
        }
    });
    connect(ui->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(ui->cmdAnnuleren, &QPushButton::clicked, this, [this] { cmdAnnuleren_Click(); });
    connect(ui->cmdNieuw, &QPushButton::clicked, this, [this] { cmdNieuw_Click(); });
    Form_Load();
}

frmSelDir::~frmSelDir() { delete ui; }

void frmSelDir::Form_Load() {
    const auto& p = app::Publics();
    // 350 twips right of the screen's centre.
    Centreer(this, Pixels(350));
    ui->fraSelectie->setTitle(Q(app::KaderTitel(IsUitvoer() ? "U" : "I", vraag_.patroon)));
    ui->cmdNieuw->setVisible(IsUitvoer());

    // The first item added to an empty combo box becomes the current one and sends
    // currentIndexChanged; laden_ makes DriveListGekozen ignore that until the start folder is
    // known.
    laden_ = true;
    VulStations();
    laden_ = false;

    // The folder to start in (as typed: a native path too), else its nearest existing parent, else
    // the home folder; a home outside every drive leaves the start drive.
    auto bruikbaar = [this](std::string map) -> std::string {
        if (map.size() == 2 && map[1] == ':') map += "\\";
        // Refuses a path that isn't in the form "C:\..." or whose drive isn't in the list.
        // VulStations must therefore have run before this.
        if (map.size() < 3 || map[1] != ':' || map[2] != '\\' || IndexVanStation(map[0]) < 0) return "";
        map = common::ZonderBackslash(map);
        while (map.size() > 2 && !platform::IsMap(map)) map = common::BepaalDirectory(map);
        // The climb stops at the bare drive "C:", which gets its backslash back to mean the root.
        // With only C:\foto present, "C:\foto\weg\diep" ends at "C:\foto".
        if (map.size() == 2) map += "\\";
        return platform::IsMap(map) ? map : "";
    };
    std::string start = bruikbaar(platform::PadVanMens(vraag_.start));
    if (start.empty()) start = bruikbaar(platform::NaarWindowsPad(QDir::cleanPath(QDir::homePath()).toStdString()));
    // The start drive counts only when the list has it; otherwise the last resort is C:.
    if (start.empty())
        start = p.StartStation.size() >= 2 && IndexVanStation(p.StartStation[0]) >= 0 ? Wortel(p.StartStation[0])
                                                                                      : Wortel('C');
    try {
        ZetDirPad(start);
    } catch (const platform::VbFout& fout) {
        Waarschuw(app::MeldingFout(fout));
    }
}

void frmSelDir::VulStations() {
    ui->DriveList->clear();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const auto map = platform::StationMap(letter);
        // A letter without a folder on this computer is left out of the list.
        if (!map) continue;
        ui->DriveList->addItem(StationTekst(letter), QString(QChar(letter)));
    }
    // The user's home and pictures folders as places, in drive form, shown as this computer names them.
    const QString thuis = QDir::homePath();
    const QString fotos = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    bool scheiding = false;
    auto plaats = [&](const QString& naam, const QString& host) {
        if (host.isEmpty() || !QDir(host).exists()) return;
        const std::string pad = platform::NaarWindowsPad(QDir::cleanPath(host).toStdString());
        // IndexVanStation searches the letters added above, so the drives have to be in the list
        // before the places. A place on an unlisted drive is skipped, because ZetDirPad could not
        // show its drive.
        if (pad.size() < 2 || pad[1] != ':' || IndexVanStation(pad[0]) < 0) return;
        // The separator is added with the first place that passes the checks, so a list without
        // places doesn't end in a loose line.
        if (!scheiding) ui->DriveList->insertSeparator(ui->DriveList->count());
        scheiding = true;
        ui->DriveList->addItem(naam + "  (" + Q(platform::PadVoorMens(pad)) + ")");
        // Stored under RolPlaats and not RolPad, which keeps IndexVanStation from taking a place
        // for a drive.
        ui->DriveList->setItemData(ui->DriveList->count() - 1, Q(pad), RolPlaats);
    };
    plaats("Persoonlijke map", thuis);
    // Where the pictures location is the home folder itself, it would be listed twice.
    if (QDir::cleanPath(fotos) != QDir::cleanPath(thuis)) plaats("Afbeeldingen", fotos);
}

// Accepts a small letter as well. Separators and places hold nothing under RolPad and so never
// match; -1 means that the drive isn't listed.
int frmSelDir::IndexVanStation(char letter) const {
    const QString gezocht(QChar(static_cast<char>(platform::HoofdletterAscii(letter))));
    for (int i = 0; i < ui->DriveList->count(); ++i)
        if (ui->DriveList->itemData(i, RolPad).toString() == gezocht) return i;
    return -1;
}

void frmSelDir::DriveListGekozen(int index) {
    if (laden_ || index < 0) return;
    if (ui->DriveList->itemData(index, RolPlaats).isValid()) {
        KiesPlaats(index);
        return;
    }
    const QString letter = ui->DriveList->itemData(index, RolPad).toString();
    // A separator has no letter, and the drive already shown needs no change.
    if (letter.isEmpty() || letter.at(0).toLatin1() == station_) return;
    DriveList_Change();
}

void frmSelDir::DriveList_Change() {
    const QString gekozen = ui->DriveList->currentData(RolPad).toString();
    if (gekozen.isEmpty()) return;
    const char letter = gekozen.at(0).toLatin1();
    // Each drive remembers its last folder: after C:\foto and a visit to D:, choosing C: opens
    // C:\foto again.
    const auto it = laatsteMap_.find(letter);
    try {
        const std::string wortel = Wortel(letter);
        // The root is tested before the remembered folder, so an absent drive is reported as a
        // path not found and ends in the same handler as other failures.
        if (platform::SoortStation(wortel) == platform::StationSoort::GeenRoot || !platform::IsMap(wortel))
            throw platform::VbFout(platform::FoutPadNietGevonden, platform::FoutBeschrijving(platform::FoutPadNietGevonden));
        // The drive's own current folder, when it still exists; else its root.
        ZetDirPad(it != laatsteMap_.end() && platform::IsMap(it->second) ? it->second : wortel);
    } catch (const platform::VbFout& fout) {
        Waarschuw(app::MeldingFout(fout));
        // The lists keep showing the previous folder, and the drive list its drive.
        const QSignalBlocker blok(ui->DriveList);
        ui->DriveList->setCurrentIndex(IndexVanStation(station_));
    }
}

void frmSelDir::ZetStation(char letter) {
    const int index = IndexVanStation(letter);
    if (index < 0) return;
    ui->DriveList->setCurrentIndex(index);  // DriveListGekozen runs the change when the drive differs
}

void frmSelDir::KiesPlaats(int index) {
    const std::string pad = A(ui->DriveList->itemData(index, RolPlaats).toString());
    try {
        ZetDirPad(pad);
    } catch (const platform::VbFout& fout) {
        Waarschuw(app::MeldingFout(fout));
    }
    // After success and failure alike the list goes back from the place to the drive of the folder
    // shown. The same place can then be chosen again, as the combo box reports only a change of
    // index.
    const QSignalBlocker blok(ui->DriveList);
    ui->DriveList->setCurrentIndex(IndexVanStation(station_));
}

// The single way to another folder: it checks the path, lists every level from the root down,
// rebuilds the tree, stores the new state and refreshes the files. It throws VbFout for a path it
// can't follow; the callers show the message.
void frmSelDir::ZetDirPad(const std::string& pad) {
    if (pad.size() < 2 || pad[1] != ':')
        throw platform::VbFout(platform::FoutPadNietGevonden, platform::FoutBeschrijving(platform::FoutPadNietGevonden));
    const char letter = platform::HoofdletterAscii(pad[0]);
    const std::string wortel = Wortel(letter);
    if (!platform::IsMap(wortel))
        throw platform::VbFout(platform::FoutPadNietGevonden, platform::FoutBeschrijving(platform::FoutPadNietGevonden));

    // Every listing first, so a failure leaves the lists as they were.
    struct Niveau {
        std::string map;
        std::vector<std::string> submappen;
    };
    // One entry per level: "C:\foto\zee" gives C:\, C:\foto and C:\foto\zee, each with its own
    // subfolders.
    std::vector<Niveau> niveaus{{wortel, Submappen(wortel)}};
    for (const auto& deel : Delen(pad)) {
        const auto& vorig = niveaus.back();
        // Takes the spelling of the listing: "c:\FOTO" finds "foto". The paths built from it then
        // equal those ZetKinderen stores, which the exact comparison below relies on.
        const auto gevonden = std::find_if(vorig.submappen.begin(), vorig.submappen.end(),
                                           [&](const std::string& n) { return platform::GelijkZonderCase(n, deel); });
        // A folder the tree hides (or that vanished): its name as given, when it is a folder.
        const std::string naam = gevonden != vorig.submappen.end() ? *gevonden : deel;
        const std::string map = common::MetBackslash(vorig.map) + naam;
        if (!platform::IsMap(map))
            throw platform::VbFout(platform::FoutPadNietGevonden, platform::FoutBeschrijving(platform::FoutPadNietGevonden));
        // This can move the vector's elements and leave vorig dangling; naam and map are copies,
        // and vorig is fetched anew in each round.
        niveaus.push_back({map, Submappen(map)});
    }

    ui->DirList->clear();
    auto* item = new QTreeWidgetItem(ui->DirList, QStringList{StationMap(letter)});
    item->setData(0, RolPad, Q(wortel));
    item->setIcon(0, style()->standardIcon(QStyle::SP_DriveHDIcon));
    for (std::size_t i = 0; i < niveaus.size(); ++i) {
        // Before setExpanded, which sends itemExpanded: the level is then already marked as filled
        // and VulKinderen doesn't list it a second time.
        ZetKinderen(item, niveaus[i].map, niveaus[i].submappen);
        item->setExpanded(true);
        if (i + 1 == niveaus.size()) break;
        const QString volgend = Q(niveaus[i + 1].map);
        QTreeWidgetItem* kind = nullptr;
        for (int k = 0; k < item->childCount() && !kind; ++k)
            if (item->child(k)->data(0, RolPad).toString() == volgend) kind = item->child(k);
        // A folder such as ".foto" is kept out by Submappen, so it gets a node of its own when the
        // path runs through it.
        if (!kind) {
            kind = new QTreeWidgetItem(item, QStringList{Q(common::BepaalNaam(niveaus[i + 1].map + "."))});
            kind->setData(0, RolPad, volgend);
        }
        item = kind;
    }
    QFont vet = item->font(0);
    vet.setBold(true);
    item->setFont(0, vet);
    // The root keeps its drive icon; a deeper folder is shown open.
    if (item->parent()) item->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
    ui->DirList->setCurrentItem(item);
    ui->DirList->scrollToItem(item);

    // The state changes only after the listings that may throw, and before DirList_Change, which
    // reads dirPad_.
    dirPad_ = niveaus.back().map;
    station_ = letter;
    laatsteMap_[letter] = dirPad_;
    {
        const QSignalBlocker blok(ui->DriveList);
        ui->DriveList->setCurrentIndex(IndexVanStation(letter));
    }
    DirList_Change();
}

void frmSelDir::VulKinderen(QTreeWidgetItem* item) {
    // Expanding a folder again costs no listing. When Submappen throws, the mark isn't set and the
    // next expansion tries again.
    if (item->data(0, RolGevuld).toBool()) return;
    const std::string map = A(item->data(0, RolPad).toString());
    ZetKinderen(item, map, Submappen(map));
}

void frmSelDir::OpenItem(QTreeWidgetItem* item) {
    if (!item) return;
    try {
        // The path is copied out first, because ZetDirPad clears the tree and destroys item; don't
        // use item after this call.
        ZetDirPad(A(item->data(0, RolPad).toString()));
    } catch (const platform::VbFout& fout) {
        Waarschuw(app::MeldingFout(fout));
    }
}

// When the listing fails, namen stays empty: after the warning the file list is cleared and the
// photo count comes from an empty list, rather than both still showing the previous folder.
void frmSelDir::DirList_Change() {
    std::vector<std::string> namen;
    try {
        namen = platform::Lijst(common::MetBackslash(dirPad_) + vraag_.patroon, platform::Soort::Bestanden);
    } catch (const platform::VbFout& fout) {
        Waarschuw(app::MeldingFout(fout));
    }
    QStringList lijst;
    lijst.reserve(static_cast<qsizetype>(namen.size()));
    for (const auto& naam : namen) lijst.push_back(Q(naam));
    ui->FileList->clear();
    ui->FileList->addItems(lijst);
    filePad_ = dirPad_;
    AantalGevonden = app::TelFotos(namen);
    FileList_PathChange();
}

bool frmSelDir::DirList_KeyDown(int keyCode, Qt::KeyboardModifiers shift) {
    // Enter together with Shift, Ctrl or Alt isn't taken and goes on to the tree; the keypad
    // modifier doesn't count.
    if (keyCode != 13 || (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) return false;
    OpenItem(ui->DirList->currentItem());
    return true;
}

void frmSelDir::FileList_PathChange() {
    ui->lblAantFiles->setText(Q(app::AantalFotosTekst(AantalGevonden)));
    const bool uitvoer = IsUitvoer();
    // No output on a CD-ROM: the mount that holds the listed folder decides, on every folder.
    const bool cdRom = uitvoer && app::IsCdRomMap(filePad_);
    // For input at least one photo must have been found. For output an empty folder will do, as
    // long as it isn't on a CD-ROM.
    ui->cmdOK->setEnabled(!cdRom && (uitvoer || AantalGevonden > 0));
    if (uitvoer) ui->cmdNieuw->setEnabled(!cdRom);
}

void frmSelDir::cmdOK_Click() {
    const int maximum = app::Publics().MaximumAantal;
    // Too many photos give a warning only; the folder is chosen all the same.
    if (!IsUitvoer() && AantalGevonden > maximum) Waarschuw(app::MeldingMaximum(maximum));
    keuze_ = dirPad_;
    accept();
}

void frmSelDir::cmdAnnuleren_Click() { reject(); }

void frmSelDir::cmdNieuw_Click() {
    const auto naam = Dialoogdienst().Invoer(ApplicatieTitel() + app::TitelNieuweMap,
                                             app::VraagNieuweMap(platform::PadVoorMens(dirPad_)), "");
    // A cancelled question goes on as an empty name. The answer's message and path are handled
    // apart: a message is shown whenever there is one, and without a path the current folder
    // stays.
    const auto nieuw = app::MaakNieuweMap(dirPad_, naam.value_or(""));
    if (!nieuw.melding.empty()) Waarschuw(nieuw.melding);
    if (nieuw.pad.empty()) return;
    try {
        // Lists all levels again, which brings the new folder into the tree and makes it the
        // chosen one.
        ZetDirPad(nieuw.pad);
    } catch (const platform::VbFout& fout) {
        Waarschuw(app::MeldingFout(fout));
    }
}

bool frmSelDir::Form_KeyPress(int keyAscii) {
    if (keyAscii != 27) return false;
    cmdAnnuleren_Click();
    return true;
}

bool frmSelDir::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* toets = static_cast<QKeyEvent*>(event);
        if (toets->key() == Qt::Key_Escape && Form_KeyPress(27)) return true;
        // Enter in the tree opens the folder instead of reaching the dialog, where it could press
        // the default button. Return and keypad Enter both go on as code 13.
        if (object == ui->DirList && (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter) &&
            DirList_KeyDown(13, toets->modifiers() & ~Qt::KeypadModifier))
            return true;
    }
    return QDialog::eventFilter(object, event);
}

}  // namespace velmora::ui
