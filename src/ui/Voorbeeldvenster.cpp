// The preparation of the preview behind its dialog.
#include "ui/Voorbeeldvenster.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <atomic>

#include "ui/Berichten.h"
#include "ui/QtTekst.h"
#include "ui/Werkvenster.h"

namespace velmora::ui {

namespace {

// Escape and the close button stop the work as "Annuleren" does; the dialog closes when it has.
class Voorbereiding final : public QDialog {
public:
    explicit Voorbereiding(QWidget* parent) : QDialog(parent) {
        setObjectName("dlgVoorbeeld");
        setWindowTitle(Q(ApplicatieTitel()));
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        tekst_ = new QLabel("Het voorbeeld wordt voorbereid...", this);
        annuleren_ = new QPushButton("Annuleren", this);
        annuleren_->setObjectName("cmdAnnuleren");
        auto* knoppen = new QHBoxLayout;
        knoppen->addStretch();
        knoppen->addWidget(annuleren_);
        auto* lyt = new QVBoxLayout(this);
        lyt->addWidget(tekst_);
        lyt->addLayout(knoppen);
        connect(annuleren_, &QPushButton::clicked, this, [this] { Stop(); });
    }
    void reject() override { Stop(); }
    void Stop() {
        stop = true;
        annuleren_->setEnabled(false);
        tekst_->setText("Bezig met afbreken...");
    }
    std::atomic<bool> stop{false};
    bool klaar = false;

private:
    QLabel* tekst_;
    QPushButton* annuleren_;
};

}  // namespace

app::VoorbeeldVoorbereiding BereidVoorbeeld(app::Voorbeeldgalerij& voorbeeld, const script::GalerijScript& g,
                                            const std::string& fotoMap, QWidget* venster) {
    Voorbereiding dialoog(venster);
    app::VoorbeeldVoorbereiding v;
    VoerUitAchterVenster(dialoog, dialoog.klaar, 500, [&] { v = voorbeeld.Bereid(g, fotoMap, &dialoog.stop); }, [] {});
    return v;
}

}  // namespace velmora::ui
