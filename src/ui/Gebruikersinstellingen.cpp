// The per-user settings store on QSettings: an INI file "velmora/velmora.ini" in the XDG config
// folder (or the folder a test sets); sections are groups, keys are keys, values are strings.
#include "ui/Gebruikersinstellingen.h"

#include <QSettings>
#include <QString>
#include <memory>
#include <mutex>

#include "platform/Tekst.h"

namespace velmora::ui {

namespace {

std::mutex& Slot() {
    static std::mutex m;
    return m;
}

QString& Map() {
    static QString map;
    return map;
}

std::unique_ptr<QSettings> OpenStore() {
    const QString& map = Map();
    if (map.isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "velmora", "velmora");
    return std::make_unique<QSettings>(map + "/velmora/velmora.ini", QSettings::IniFormat);
}

QString Naar(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252NaarUtf8(cp1252)); }
std::string Van(const QString& tekst) { return platform::Utf8NaarCp1252(tekst.toStdString()); }

QString Sleutel(const std::string& sectie, const std::string& sleutel) {
    return Naar(sectie) + "/" + Naar(sleutel);
}

}  // namespace

std::string LeesInstelling(const std::string& sectie, const std::string& sleutel, const std::string& standaard) {
    std::lock_guard<std::mutex> slot(Slot());
    const auto store = OpenStore();
    const QVariant waarde = store->value(Sleutel(sectie, sleutel));
    // A value that is not one text (edited by hand into a list) counts as missing.
    if (!waarde.isValid() || !waarde.canConvert<QString>() || waarde.typeId() == QMetaType::QStringList)
        return standaard;
    return Van(waarde.toString());
}

void SchrijfInstelling(const std::string& sectie, const std::string& sleutel, const std::string& waarde) {
    std::lock_guard<std::mutex> slot(Slot());
    const auto store = OpenStore();
    store->setValue(Sleutel(sectie, sleutel), Naar(waarde));
    store->sync();
}

void ZetInstellingenMap(const std::string& pad) {
    std::lock_guard<std::mutex> slot(Slot());
    Map() = QString::fromStdString(pad);
}

}  // namespace velmora::ui
