// The hourglass pointer for the length of a scope; restored also when the scope is left by an error.
#pragma once
#include <QApplication>
#include <QCursor>

namespace velmora::ui {

class Zandloper {
public:
    Zandloper() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Zandloper() { QApplication::restoreOverrideCursor(); }
    Zandloper(const Zandloper&) = delete;
    Zandloper& operator=(const Zandloper&) = delete;
};

}  // namespace velmora::ui
