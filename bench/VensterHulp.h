// What the window benchmarks share: a widget or action of the window found by its objectName.
#pragma once
#include <QObject>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace velmora::bench {

// A widget or action of the window found by its objectName; a missing one ends the run.
template <class T>
T* Deel(const QObject& w, const char* naam) {
    T* deel = w.findChild<T*>(QString::fromLatin1(naam));
    if (!deel) {
        std::fprintf(stderr, "no %s in the window\n", naam);
        std::exit(1);
    }
    return deel;
}

}  // namespace velmora::bench
