// Windows colour numbers (red in the lowest byte) on widgets: the colour samples of step 3 hold the
// gallery's four colours as their text and back colours.
#pragma once
#include <QColor>
#include <QLabel>
#include <QPalette>

namespace velmora::ui {

inline QColor NaarQKleur(long kleur) {
    return QColor(int(kleur & 0xFF), int((kleur >> 8) & 0xFF), int((kleur >> 16) & 0xFF));
}
inline long NaarKleurNummer(const QColor& c) {
    return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16);
}

inline long TekstKleur(const QWidget* w) { return NaarKleurNummer(w->palette().color(QPalette::WindowText)); }
inline long AchtergrondKleur(const QWidget* w) { return NaarKleurNummer(w->palette().color(QPalette::Window)); }

inline void ZetTekstKleur(QWidget* w, long kleur) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, NaarQKleur(kleur));
    p.setColor(QPalette::Text, NaarQKleur(kleur));
    w->setPalette(p);
}
inline void ZetAchtergrondKleur(QWidget* w, long kleur) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, NaarQKleur(kleur));
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

}  // namespace velmora::ui
