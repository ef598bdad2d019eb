// A job on a worker thread behind a modal dialog: the dialog shows only when the job takes longer
// than toonNa milliseconds, and this returns only when the job has ended.
#pragma once
#include <QDialog>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <functional>

#include "ui/Dialogen.h"

namespace velmora::ui {

// `werk` runs on the worker; `klaar` is set and the dialog closed (on the UI thread) when it ends;
// `voorTonen` runs just before the dialog is shown.
inline void VoerUitAchterVenster(QDialog& venster, bool& klaar, int toonNa, const std::function<void()>& werk,
                                 const std::function<void()>& voorTonen) {
    QThread* werker = QThread::create(werk);
    QObject::connect(werker, &QThread::finished, &venster, [&venster, &klaar] {
        klaar = true;
        venster.done(QDialog::Accepted);
    }, Qt::QueuedConnection);
    werker->start();
    // A short job ends before the dialog would be worth showing: wait for it a moment without
    // taking input (a message box the job raises still shows).
    if (toonNa > 0) {
        QEventLoop wacht;
        QTimer::singleShot(toonNa, &wacht, &QEventLoop::quit);
        QObject::connect(werker, &QThread::finished, &wacht, &QEventLoop::quit);
        if (!werker->isFinished()) wacht.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!werker->isFinished()) {
        voorTonen();
        Dialoogdienst().Modaal(venster);
    }
    // The dialog ends only when the job has ended; a test's dialog script may return earlier, and
    // the job may still need this thread for a message box.
    if (!werker->isFinished()) {
        QEventLoop lus;
        QObject::connect(werker, &QThread::finished, &lus, &QEventLoop::quit);
        if (!werker->isFinished()) lus.exec();
    }
    werker->wait();
    delete werker;
}

}  // namespace velmora::ui
