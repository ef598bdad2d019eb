// The folder fields: native path shown, drive form kept.
#include "ui/MapVeld.h"

#include <QLineEdit>
#include <QVariant>

#include "platform/Bestanden.h"
#include "ui/QtTekst.h"

namespace velmora::ui {

namespace {
constexpr const char* Getoond = "velmoraGetoond";   // the text the field was given
constexpr const char* Stationsvorm = "velmoraMap";  // the drive form behind that text
}  // namespace

void ZetMapVeld(QLineEdit* veld, const std::string& map) {
    const QString tekst = Q(platform::PadVoorMens(map));
    veld->setProperty(Getoond, tekst);
    veld->setProperty(Stationsvorm, Q(map));
    veld->setText(tekst);
}

std::string MapVanVeld(const QLineEdit* veld) {
    const QString tekst = veld->text();
    // A folder that no drive maps (a native path read from a script) shows as it is: it is read as typed.
    if (const QVariant getoond = veld->property(Getoond); getoond.isValid() && getoond.toString() == tekst) {
        const QString map = veld->property(Stationsvorm).toString();
        if (map != tekst) return A(map);
    }
    return platform::PadVanMens(tekst.toStdString());
}

}  // namespace velmora::ui
