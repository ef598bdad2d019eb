// The Qt form of the dialog service.
#include "ui/Dialogen.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <algorithm>
#include <QTreeView>

#include "platform/Bestanden.h"
#include "ui/QtTekst.h"

namespace velmora::ui {
namespace {

// Puts the program's dialogs behind one replaceable service: Dialoogdienst returns the installed
// implementation, or the Qt one when none is set. Both file dialogs turn the start folder into a
// host path, are dressed by MaakNederlands, run modally and hand back paths in drive form. The
// owner window and the installed service are shared by the whole file, so a change affects the
// dialogs opened after it.
QPointer<QWidget> eigenaar;

QString NativeMap(const std::string& map) {
    if (map.empty()) return {};
    // HostPad may give no path; the empty string then leaves the choice of start folder to Qt.
    auto host = platform::HostPad(map);
    return host ? QString::fromStdString(*host) : QString();
}

std::string DriveVorm(const QString& pad) { return platform::NaarWindowsPad(pad.toStdString()); }

const QLocale& Nederlands() {
    static const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    return nl;
}

// The icons of the style, the type names in Dutch (Qt's translations have none for these).
class NederlandseBestandstypen final : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override { return NederlandsBestandstype(info); }
};

// The file system model as the dialog shows it: Dutch headers, dates and sizes.
class NederlandseWeergave final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* bron = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Only size (column 1) and date (column 3) are rewritten here. The test on bron also keeps
        // the calls below from using a null model.
        if (!bron || role != Qt::DisplayRole || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        // The file system model accepts only its own indexes, so the proxy's index has to be
        // translated first.
        const QModelIndex b = mapToSource(index);
        if (index.column() == 3) return Nederlands().toString(bron->lastModified(b), "d-M-yyyy H:mm");
        if (bron->isDir(b)) return QString();
        // The traditional format counts in steps of 1024: 1572864 bytes show as "1,5 MB".
        return Nederlands().formattedDataSize(bron->size(b), 1, QLocale::DataSizeTraditionalFormat);
    }
    QVariant headerData(int sectie, Qt::Orientation richting, int role) const override {
        static const char* const koppen[] = {"Naam", "Grootte", "Type", "Datum gewijzigd"};
        // The bounds on sectie protect the lookup in koppen, which has four entries.
        if (richting == Qt::Horizontal && role == Qt::DisplayRole && sectie >= 0 && sectie < 4) return QString(koppen[sectie]);
        return QIdentityProxyModel::headerData(sectie, richting, role);
    }
};

class QtDialogen final : public Dialogen {
public:
    std::vector<std::string> Openen(const BestandsKeuze& k) override {
        QFileDialog d(eigenaar, Q(k.titel), NativeMap(k.startMap), Q(k.filter));
        MaakNederlands(d);
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(k.meerdere ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        std::vector<std::string> uit;
        if (d.exec() != QDialog::Accepted) return uit;
        for (const QString& p : d.selectedFiles())
            if (!p.isEmpty()) uit.push_back(DriveVorm(p));
        return uit;
    }
    std::string Opslaan(const BestandsKeuze& k) override {
        QFileDialog d(eigenaar, Q(k.titel), NativeMap(k.startMap), Q(k.filter));
        MaakNederlands(d);
        d.setAcceptMode(QFileDialog::AcceptSave);
        // Lets the user type the name of a file that does not exist yet.
        d.setFileMode(QFileDialog::AnyFile);
        if (!k.extensie.empty()) d.setDefaultSuffix(Q(k.extensie));
        if (!k.naam.empty()) d.selectFile(Q(k.naam));
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return "";
        return DriveVorm(d.selectedFiles().first());
    }
    std::optional<long> Kleur(long start, const std::string& titel) override {
        // Unpacks red from the lowest byte, then green, then blue: 33023 (255 + 128 * 256) becomes
        // red 255, green 128, blue 0. The return below packs in the same order, so an unchanged
        // colour comes back as the same number.
        QColor begin(int(start & 0xFF), int((start >> 8) & 0xFF), int((start >> 16) & 0xFF));
        QColor c = QColorDialog::getColor(begin, eigenaar, Q(titel));
        if (!c.isValid()) return std::nullopt;
        return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16);
    }
    std::optional<std::string> Invoer(const std::string& titel, const std::string& vraag,
                                      const std::string& standaard) override {
        bool ok = false;
        QString t = QInputDialog::getText(eigenaar, Q(titel), Q(vraag), QLineEdit::Normal, Q(standaard), &ok);
        // The flag, not the text, tells a cancel from an empty entry that was confirmed with OK.
        if (!ok) return std::nullopt;
        return A(t);
    }
    int Modaal(QDialog& dialoog) override { return dialoog.exec(); }
};

QtDialogen qtDialogen;
// Not owned: nothing here deletes it, so whoever installs a service keeps it alive until another
// one or nullptr is set.
Dialogen* huidige = nullptr;

}  // namespace

QString NederlandsBestandstype(const QFileInfo& info) {
    // Must come before the folder test, because a root is a folder too and would otherwise be
    // shown as "Map".
    if (info.isRoot()) return "Station";
    if (info.isDir()) return "Map";
    // Lower case makes "FOTO.JPG" match "jpg"; suffix takes only the part after the last dot.
    const QString extensie = info.suffix().toLower();
    static const std::pair<const char*, const char*> bekend[] = {
        {"jpg", "JPEG-afbeelding"}, {"jpeg", "JPEG-afbeelding"}, {"vms", "Velmora-script"}, {"exe", "Programma"},
        {"htm", "HTML-document"},   {"html", "HTML-document"},   {"txt", "Tekstbestand"},    {"log", "Logbestand"},
    };
    for (const auto& [ext, naam] : bekend)
        if (extensie == ext) return naam;
    // Applies only without an extension: an executable "start.sh" falls through to "SH-bestand".
    if (info.isExecutable() && extensie.isEmpty()) return "Programma";
    return extensie.isEmpty() ? QString("Bestand") : info.suffix().toUpper() + "-bestand";
}

void MaakNederlands(QFileDialog& d) {
    // Comes first because the proxy model and the child widgets looked up below belong to Qt's own
    // dialog, not to a native one.
    d.setOption(QFileDialog::DontUseNativeDialog);
    // Owned by the dialog; the dialog's model asks it for every file it lists.
    struct Typen final : QObject {
        NederlandseBestandstypen typen;
    };
    auto* houder = new Typen;
    houder->setParent(&d);
    d.setIconProvider(&houder->typen);
    d.setProxyModel(new NederlandseWeergave(&d));
    d.setViewMode(QFileDialog::Detail);
    auto* lijst = d.findChild<QTreeView*>("treeView");
    // The lookup relies on the object name Qt gives its detail view; without a match the columns
    // and the size stay as Qt set them.
    if (!lijst) return;
    QHeaderView* kop = lijst->header();
    kop->setStretchLastSection(false);
    kop->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c) kop->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // At its opening size the view holds a name beside the widest size, type and date it will show
    // in this font, with the places beside it: no column starts out of sight.
    const QFontMetrics maat = lijst->fontMetrics();
    int nodig = 240;
    // Each text adds its own width plus four average characters of margin: a text of 70 pixels
    // with an average character of 7 adds 98.
    for (const char* langste : {"1023,9 MB", "JPEG-afbeelding", "Datum gewijzigd", "28-12-2026 23:59"})
        nodig += maat.horizontalAdvance(QString::fromUtf8(langste)) + 4 * maat.averageCharWidth();
    if (const auto* plaatsen = d.findChild<QWidget*>("sidebar")) nodig += plaatsen->sizeHint().width();
    nodig += 6 * maat.averageCharWidth();  // the frames and the splitter between the two
    // Only ever enlarges: a dialog 640 wide with nodig at 900 becomes 900, and with nodig at 700
    // it becomes 760.
    d.resize(std::max({d.width(), nodig, 760}), std::max(d.height(), 460));
}

Dialogen& Dialoogdienst() { return huidige ? *huidige : qtDialogen; }
void ZetDialoogdienst(Dialogen* dienst) { huidige = dienst; }
// The QPointer turns null when the window is destroyed, so later dialogs open without a parent
// instead of using a dangling one.
void ZetDialoogEigenaar(QWidget* w) { eigenaar = w; }

}  // namespace velmora::ui
