// The Qt form of the dialog service.
#include "ui/Dialogen.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>

#include "platform/Bestanden.h"
#include "ui/QtTekst.h"

namespace velmora::ui {
namespace {

// Puts Qt's file, colour and text dialogs behind the Dialogen interface. Folders, captions and
// default text are converted to Qt's form on the way in, and the chosen path, colour or text is
// converted back on the way out. Dialoogdienst hands out the installed service, or the static Qt
// one while none is set. The owner window is held in a QPointer, so once that widget is destroyed
// later dialogs open without a parent.
QPointer<QWidget> eigenaar;

// An empty folder, or one without a host path, gives an empty string, which leaves the starting
// folder to Qt.
QString NativeMap(const std::string& map) {
    if (map.empty()) return {};
    auto host = platform::HostPad(map);
    return host ? QString::fromStdString(*host) : QString();
}

std::string DriveVorm(const QString& pad) { return platform::NaarWindowsPad(pad.toStdString()); }

class QtDialogen final : public Dialogen {
public:
    std::vector<std::string> Openen(const BestandsKeuze& k) override {
        std::vector<std::string> uit;
        if (k.meerdere) {
            for (const QString& p : QFileDialog::getOpenFileNames(eigenaar, Q(k.titel), NativeMap(k.startMap), Q(k.filter)))
                uit.push_back(DriveVorm(p));
        } else {
            QString p = QFileDialog::getOpenFileName(eigenaar, Q(k.titel), NativeMap(k.startMap), Q(k.filter));
            if (!p.isEmpty()) uit.push_back(DriveVorm(p));
        }
        return uit;
    }
    std::string Opslaan(const BestandsKeuze& k) override {
        QFileDialog d(eigenaar, Q(k.titel), NativeMap(k.startMap), Q(k.filter));
        d.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile accepts the name of a file that does not exist yet.
        d.setFileMode(QFileDialog::AnyFile);
        if (!k.extensie.empty()) d.setDefaultSuffix(Q(k.extensie));
        if (!k.naam.empty()) d.selectFile(Q(k.naam));
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return "";
        return DriveVorm(d.selectedFiles().first());
    }
    std::optional<long> Kleur(long start, const std::string& titel) override {
        // For 0xFF8000 this gives red 0x00, green 0x80 and blue 0xFF.
        QColor begin(int(start & 0xFF), int((start >> 8) & 0xFF), int((start >> 16) & 0xFF));
        QColor c = QColorDialog::getColor(begin, eigenaar, Q(titel));
        if (!c.isValid()) return std::nullopt;
        return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16);
    }
    std::optional<std::string> Invoer(const std::string& titel, const std::string& vraag,
                                      const std::string& standaard) override {
        // Tells a cancelled dialog (nullopt) from an empty text that was confirmed ("").
        bool ok = false;
        QString t = QInputDialog::getText(eigenaar, Q(titel), Q(vraag), QLineEdit::Normal, Q(standaard), &ok);
        if (!ok) return std::nullopt;
        return A(t);
    }
    int Modaal(QDialog& dialoog) override { return dialoog.exec(); }
};

QtDialogen qtDialogen;
Dialogen* huidige = nullptr;

}  // namespace

Dialogen& Dialoogdienst() { return huidige ? *huidige : qtDialogen; }
// Only the pointer is kept: the installed service must stay alive until another one or nullptr is
// set.
void ZetDialoogdienst(Dialogen* dienst) { huidige = dienst; }
void ZetDialoogEigenaar(QWidget* w) { eigenaar = w; }

}  // namespace velmora::ui
