// The Qt form of the message service.
#include "ui/QtMeldingen.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QThread>

#include "ui/QtTekst.h"

namespace velmora::ui {
namespace {

// Shows the core's messages as modal QMessageBoxes and translates the pressed button back to the
// core's answer. InstalleerQtMeldingen stores the owner window and registers ToonQtMelding as
// handler. ToonQtMelding makes sure that ToonOpUiDraad, which builds the box, runs on the thread
// of the application object, since widgets may only be used there.
QPointer<QWidget> eigenaar;

// Only the pair "\r\n" becomes one newline; a lone "\r" stays.
QString RegelEinden(const std::string& tekst) {
    QString t = Q(tekst);
    t.replace("\r\n", "\n");
    return t;
}

platform::Antwoord ToonOpUiDraad(const platform::Melding& m) {
    QMessageBox box(eigenaar);
    box.setWindowTitle(Q(m.titel.empty() ? ApplicatieTitel() : m.titel));
    box.setText(RegelEinden(m.tekst));
    switch (m.pictogram) {
        case platform::Pictogram::Uitroepteken: box.setIcon(QMessageBox::Warning); break;
        case platform::Pictogram::Vraag: box.setIcon(QMessageBox::Question); break;
        case platform::Pictogram::Informatie: box.setIcon(QMessageBox::Information); break;
        case platform::Pictogram::Stop: box.setIcon(QMessageBox::Critical); break;
    }
    switch (m.knoppen) {
        case platform::Knoppen::OK:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case platform::Knoppen::JaNee:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case platform::Knoppen::OKAnnuleren:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return platform::Antwoord::Ja;
        case QMessageBox::No: return platform::Antwoord::Nee;
        case QMessageBox::Cancel: return platform::Antwoord::Annuleren;
        // The Ok button arrives here as well and becomes Antwoord::OK.
        default:
            // Escape on a Yes/No box closes it as No.
            return m.knoppen == platform::Knoppen::JaNee ? platform::Antwoord::Nee : platform::Antwoord::OK;
    }
}

}  // namespace

platform::Antwoord ToonQtMelding(const platform::Melding& m) {
    // The direct call is required on the UI thread: a blocking queued call to the own thread would
    // deadlock.
    if (QThread::currentThread() == qApp->thread()) return ToonOpUiDraad(m);
    platform::Antwoord antwoord = platform::Antwoord::OK;
    // The lambda may hold m and antwoord by reference because this call returns only after it has
    // run.
    QMetaObject::invokeMethod(qApp, [&] { antwoord = ToonOpUiDraad(m); }, Qt::BlockingQueuedConnection);
    return antwoord;
}

void InstalleerQtMeldingen(QWidget* w) {
    eigenaar = w;
    platform::ZetMeldingHandler(ToonQtMelding);
}

}  // namespace velmora::ui
