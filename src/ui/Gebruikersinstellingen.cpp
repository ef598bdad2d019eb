// The per-user settings store on QSettings: an INI file "velmora/velmora.ini" in the XDG config
// folder (or the folder a test sets); sections are groups, keys are keys, values are strings.
#include "ui/Gebruikersinstellingen.h"

#include <QSettings>
#include <QString>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/Tekst.h"

namespace velmora::ui {

namespace {

// Reads and writes string settings, and a list of script and target pairs, in an INI store. Each
// function that reads or writes takes the mutex from Slot, opens its own QSettings through
// OpenStore and lets go of both on return, so a folder set by ZetInstellingenMap applies from the
// next call on. The mutex is not recursive: the helpers leave locking to their caller, and a
// public function here that called another while holding it would lock up.
std::mutex& Slot() {
    static std::mutex m;
    return m;
}

// Read and changed only while Slot is held; empty selects the user's default location in
// OpenStore.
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

QString Naar(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string Van(const QString& tekst) { return tekst.toStdString(); }

// The slash makes the section a QSettings group: "Web" and "Maat" give "Web/Maat", the key Maat
// under [Web].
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

namespace {

using Paren = std::vector<std::pair<QString, QString>>;  // (script, target)

Paren LeesParen(QSettings& store) {
    Paren paren;
    const int n = store.beginReadArray("Publiceren");
    for (int i = 0; i < n; ++i) {
        store.setArrayIndex(i);
        const QString script = store.value("Script").toString(), doel = store.value("Doel").toString();
        // An entry without a script is skipped, and so disappears at the next write; an empty
        // target is kept.
        if (!script.isEmpty()) paren.emplace_back(script, doel);
    }
    // Leaves the array's group; otherwise the caller's later remove and beginWriteArray would work
    // inside it.
    store.endArray();
    return paren;
}

// Both sides are lowercased, so paths that differ only in case count as the same script.
bool IsScript(const QString& opgeslagen, const std::string& scriptPad) {
    return platform::KleineLetters(Van(opgeslagen)) == platform::KleineLetters(scriptPad);
}

}  // namespace

std::string LeesPublicatieDoel(const std::string& scriptPad) {
    std::lock_guard<std::mutex> slot(Slot());
    const auto store = OpenStore();
    for (const auto& [script, doel] : LeesParen(*store))
        if (IsScript(script, scriptPad)) return doel.toStdString();
    return {};
}

void SchrijfPublicatieDoel(const std::string& scriptPad, const std::string& doel) {
    std::lock_guard<std::mutex> slot(Slot());
    const auto store = OpenStore();
    Paren paren = LeesParen(*store);
    // Dropping the old pair before inserting at the front keeps one pair per script: with A, B, C
    // stored, writing B gives B, A, C.
    std::erase_if(paren, [&](const auto& paar) { return IsScript(paar.first, scriptPad); });
    paren.insert(paren.begin(), {Naar(scriptPad), QString::fromStdString(doel)});
    if (paren.size() > static_cast<std::size_t>(MaxPublicatieDoelen)) paren.resize(MaxPublicatieDoelen);
    // The new list can be shorter than the stored one; without this, entries numbered past its end
    // would stay behind.
    store->remove("Publiceren");
    store->beginWriteArray("Publiceren", static_cast<int>(paren.size()));
    for (int i = 0; i < static_cast<int>(paren.size()); ++i) {
        store->setArrayIndex(i);
        store->setValue("Script", paren[static_cast<std::size_t>(i)].first);
        store->setValue("Doel", paren[static_cast<std::size_t>(i)].second);
    }
    store->endArray();
    store->sync();
}

void ZetInstellingenMap(const std::string& pad) {
    std::lock_guard<std::mutex> slot(Slot());
    Map() = QString::fromStdString(pad);
}

}  // namespace velmora::ui
