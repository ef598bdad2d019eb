// The copy on a worker thread; its progress reaches the dialog through queued calls.
#include "ui/Fotokopie.h"

#include <QLabel>

#include "app/Publics.h"
#include "ui/Berichten.h"
#include "ui/Dialogen.h"
#include "ui/QtTekst.h"
#include "ui/Zandloper.h"

namespace velmora::ui {
namespace {
// Runs a photo copy while a modal dialog counts its progress and can stop it. Both free functions
// wrap their copy call in a lambda for Voer, which supplies the progress callback and the stop
// flag and returns the result once the work has ended. The delay before the dialog shows is shared
// by every copy.
int toonNa = 500;
}

void frmFotokopie::ZetToonNa(int ms) { toonNa = ms; }

bool KopieerFotosMetVoortgang(const std::string& invoerMap, const std::string& uitvoerMap, int vak, QWidget* venster) {
    app::KopieerResultaat r;
    {
        // This block destroys the dialog and the Zandloper before a warning is shown below.
        Zandloper zandloper;
        frmFotokopie dialoog(venster);
        // Read before the copy starts, so the lambda carries a plain number rather than consulting
        // Publics while it runs.
        const int maximum = app::Publics().MaximumAantal;
        r = dialoog.Voer([&](const app::KopieerVoortgang& voortgang, const std::atomic<bool>* stop) {
            return app::KopieerFotosNaarUitvoer(invoerMap, uitvoerMap, maximum, vak, voortgang, stop);
        });
    }
    if (r.fout) {
        Waarschuw(app::KopieerFoutTekst(*r.fout));
        return false;
    }
    return !r.gestopt;
}

app::KopieerResultaat KopieerFotoMetVoortgang(const std::string& bronPad, const std::string& doelPad, int vak,
                                              QWidget* venster) {
    Zandloper zandloper;
    frmFotokopie dialoog(venster);
    return dialoog.Voer([&](const app::KopieerVoortgang& voortgang, const std::atomic<bool>* stop) {
        return app::KopieerFotoNaarUitvoer(bronPad, doelPad, vak, voortgang, stop);
    });
}

frmFotokopie::frmFotokopie(QWidget* parent)
    : Werkdialoog(parent, "dlgFotosKopieren", "lblFoto", QString(), true), lblFoto(label_) {}

void frmFotokopie::ToonVoortgang(int gedaan, int totaal, const QString& naam) {
    QString tekst = QString("Foto %1 van %2 gekopieerd").arg(QString::number(gedaan), QString::number(totaal));
    if (!naam.isEmpty()) tekst += ":\n" + naam;
    lblFoto->setText(tekst);
    ZetBalk(gedaan, totaal);
}

app::KopieerResultaat frmFotokopie::Voer(const Kopie& kopie) {
    app::KopieerResultaat resultaat;
    const app::KopieerVoortgang voortgang = [this](int gedaan, int totaal, const std::string& naam) {
        // Converted here and captured by value: the queued call may run after naam is gone.
        const QString tekst = Q(naam);
        ToonLater([this, gedaan, totaal, tekst] { ToonVoortgang(gedaan, totaal, tekst); });
    };
    // The work writes to locals by reference, which holds because VoerUit returns only after the
    // copy has ended.
    VoerUit(toonNa, [&] { resultaat = kopie(voortgang, &stop_); });
    // Annuleren counts as a stop also when the photos under way were the last ones.
    if (stop_) resultaat.gestopt = true;
    return resultaat;
}

}  // namespace velmora::ui
