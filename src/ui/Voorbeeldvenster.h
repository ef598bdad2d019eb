// Readying the preview gallery on a worker thread, behind a dialog that shows only when the
// photos take longer than half a second (copied across file systems) and can stop it.
#pragma once
#include <string>

#include "app/Voorbeeldgalerij.h"

class QWidget;

namespace velmora::ui {

// Voorbeeldgalerij::Bereid on a worker; the dialog "dlgVoorbeeld" ("Het voorbeeld wordt
// voorbereid...", "Annuleren") shows through the dialog service when it takes longer.
app::VoorbeeldVoorbereiding BereidVoorbeeld(app::Voorbeeldgalerij& voorbeeld, const script::GalerijScript& g,
                                            const std::string& fotoMap, QWidget* venster);

}  // namespace velmora::ui
