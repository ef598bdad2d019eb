// Placing a window: centred on its screen, optionally shifted to the right by a number of pixels.
#pragma once
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velmora::ui {

inline void Centreer(QWidget* venster, int naarRechts = 0) {
    const QScreen* scherm = venster->screen() ? venster->screen() : QGuiApplication::primaryScreen();
    if (!scherm) return;
    const QRect vlak = scherm->availableGeometry();
    venster->move(vlak.x() + (vlak.width() - venster->width()) / 2 + naarRechts,
                  vlak.y() + (vlak.height() - venster->height()) / 2);
}

}  // namespace velmora::ui
