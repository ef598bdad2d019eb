// The "Help" menu and the options dialog.
#include <QAction>

#include "app/Helppagina.h"
#include "app/Publics.h"
#include "ui/Opties.h"
#include "ui/frmOpties.h"
#include "ui/frmVelmora.h"
#include "ui_frmVelmora.h"

namespace velmora::ui {

void frmVelmora::VerbindHelp() {
    connect(ui->mnuHelpVelmoraHelp, &QAction::triggered, this, [this] { mnuHelpVelmoraHelp_Click(); });
    connect(ui->mnuHelpStap, &QAction::triggered, this, [this] { mnuHelpStap_Click(); });
    connect(ui->mnuHelpSjablonen, &QAction::triggered, this, [this] { mnuHelpSjablonen_Click(); });
    connect(ui->mnuExtraOpties, &QAction::triggered, this, [this] { mnuExtraOpties_Click(); });
}

// Shared by the three help commands, which differ only in the page they ask for. The numeric
// option is passed on as yes or no.
void frmVelmora::ToonHelppagina(const std::string& pagina) {
    app::ToonHelp(txtDDE, pagina, Opties.IEDynamischAanroepen != 0);
}

void frmVelmora::mnuHelpVelmoraHelp_Click() { ToonHelppagina(app::HelppaginaAlgemeen()); }
// Stap is read at the moment of the click, so the page follows the wizard's current step.
void frmVelmora::mnuHelpStap_Click() { ToonHelppagina(app::HelppaginaStap(Stap)); }
void frmVelmora::mnuHelpSjablonen_Click() { ToonHelppagina(app::HelppaginaSjablonen()); }

void frmVelmora::mnuExtraOpties_Click() {
    // The dialog starts from the stored options; it saves what it returns.
    OptiesRecord opgeslagen;
    LeesOpties(opgeslagen);
    Opties = BewerkOpties(opgeslagen, this).value_or(opgeslagen);
    ui->mnuBewerkenFotoExternBewerken->setEnabled(!Opties.FotoProgramma.empty() && app::Publics().ExternBewerken);
    ui->mnuBewerkenFotoVernieuwen->setEnabled(false);
}

}  // namespace velmora::ui
