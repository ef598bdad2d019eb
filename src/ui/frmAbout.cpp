// The About box.
#include "ui/frmAbout.h"

#include <QKeyEvent>
#include <QScreen>

#include "app/Publics.h"
#include "common/Browser.h"
#include "imaging/Codec.h"
#include "ui/Afbeelding.h"
#include "ui/Plaats.h"
#include "ui/QtTekst.h"
#include "ui_frmAbout.h"
#include "velmora/versie.h"

namespace velmora::ui {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent), ui(new Ui::frmAbout) {
    ui->setupUi(this);
    ui->PicIcon->setPixmap(ProgrammaAfbeelding(64));
    const auto& pub = app::Publics();
    ui->lblApplNaam->setText(Q(pub.VersieTekst + " (" + std::to_string(VersieRevisie) + ")"));
    // The codec this program really uses, with its version.
    ui->lblIJLlibrary->setText(Q("Velmora gebruikt libjpeg-turbo versie " + imaging::VersieVanCodec().versie));
    // Shown without its scheme; an address of another scheme than http (https) keeps it for the
    // link, so that the link opens the address as configured.
    std::string adres = pub.MakerWebadres;
    for (const char* schema : {"http://", "https://"})
        if (adres.rfind(schema, 0) == 0) {
            schema_ = schema;
            adres = adres.substr(std::string(schema).size());
        }
    ui->lblWebsite->setText(Q(adres));
    // Without an address there is nothing to link to: the box shows none.
    ui->lblWebsite->setVisible(!adres.empty());
    if (!adres.empty()) {
        ui->lblWebsite->setStyleSheet("color: #0645ad; text-decoration: underline;");
        ui->lblWebsite->setCursor(Qt::PointingHandCursor);
        ui->lblWebsite->setFocusPolicy(Qt::TabFocus);
        ui->lblWebsite->installEventFilter(this);
    }
    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The box opens on OK, so Enter closes it; the link is the next stop of Tab.
    setTabOrder(ui->cmdOK, ui->lblWebsite);
    ui->cmdOK->setFocus();
    adjustSize();
    Centreer(this);
}

frmAbout::~frmAbout() { delete ui; }

void frmAbout::lblWebsite_Click() {
    if (ui->lblWebsite->text().isEmpty()) return;
    std::string dde;
    common::StartBrowser(dde, schema_ + A(ui->lblWebsite->text()), false);
}

// Returning true consumes the event, so Enter on the link does not also press the dialog's default
// button.
bool frmAbout::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == ui->lblWebsite) {
        if (ev->type() == QEvent::MouseButtonRelease) {
            lblWebsite_Click();
            return true;
        }
        if (ev->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(ev);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space) {
                lblWebsite_Click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(obj, ev);
}

// Escape closes with Accepted here, where QDialog itself would reject.
void frmAbout::keyPressEvent(QKeyEvent* ev) {
    if (ev->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(ev);
}

}  // namespace velmora::ui
