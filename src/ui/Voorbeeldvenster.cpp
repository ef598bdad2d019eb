// The preparation of the preview behind its dialog.
#include "ui/Voorbeeldvenster.h"

#include "ui/Werkdialoog.h"

namespace velmora::ui {

namespace {

class Voorbereiding final : public Werkdialoog {
public:
    explicit Voorbereiding(QWidget* parent)
        : Werkdialoog(parent, "dlgVoorbeeld", "lblVoorbeeld", "Het voorbeeld wordt voorbereid...", false) {}
    app::VoorbeeldVoorbereiding Voer(app::Voorbeeldgalerij& voorbeeld, const script::GalerijScript& g,
                                     const std::string& fotoMap) {
        app::VoorbeeldVoorbereiding v;
        // The lambda writes to v and borrows the other arguments by reference. That holds because
        // VoerUit returns only when the worker has ended: v is complete by then and no thread uses
        // the references any more. Bereid gets the address of stop_, the flag that "Annuleren"
        // sets while the worker runs.
        VoerUit(500, [&] { v = voorbeeld.Bereid(g, fotoMap, &stop_); });
        return v;
    }
};

}  // namespace

app::VoorbeeldVoorbereiding BereidVoorbeeld(app::Voorbeeldgalerij& voorbeeld, const script::GalerijScript& g,
                                            const std::string& fotoMap, QWidget* venster) {
    Voorbereiding dialoog(venster);
    return dialoog.Voer(voorbeeld, g, fotoMap);
}

}  // namespace velmora::ui
