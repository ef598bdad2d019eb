// Step 2: preparing the photos of the output folder, the photo list with its parallel captions,
// the preview and info line of the selected photo, moving photos and the caption editor.
#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <new>

#include "app/Fotoinfo.h"
#include "app/Fotovoorbereiding.h"
#include "app/Publics.h"
#include "app/Voorbeeldvoorraad.h"
#include "common/Functies.h"
#include "imaging/Afmetingen.h"
#include "imaging/Codec.h"
#include "imaging/Enginekeuze.h"
#include "imaging/Metadata.h"
#include "imaging/Thumbnails.h"
#include "platform/Bestanden.h"
#include "platform/Meldingen.h"
#include "platform/Tekst.h"
#include "ui/Berichten.h"
#include "imaging/Webformaat.h"
#include "ui/Fotokopie.h"
#include "ui/Fotolijst.h"
#include "ui/Fotoplaatjes.h"
#include "ui/Kleuren.h"
#include "ui/MapVeld.h"
#include "ui/QtTekst.h"
#include "ui/TypLimiet.h"
#include "ui/Zandloper.h"
#include "ui/frmVelmora.h"
#include "ui_frmVelmora.h"

namespace velmora::ui {

namespace {

// Key codes of the handlers themselves, apart from Qt's: FilterFotos translates Qt::Key_PageUp and
// Qt::Key_PageDown into these values, and txtBijschrift_KeyDown compares with them.
constexpr int ToetsPageUp = 33;
constexpr int ToetsPageDown = 34;
constexpr int TekenEnter = 13;
// The number and description of a picture the codec cannot read.
constexpr long FoutOngeldigeAfbeelding = 481;

// The failure in hand as number and description.
app::FotoFout HuidigeFout() {
    // Throws the current exception once more so that the catch clauses can sort it by type. Call
    // this only from inside a catch block: without an exception in hand, a bare throw ends the
    // program. An exception that matches no clause leaves this function again.
    try {
        throw;
    } catch (const platform::VbFout& e) {
        return {e.Nummer(), e.Beschrijving()};
    } catch (const imaging::CodecFout&) {
        return {FoutOngeldigeAfbeelding, "Ongeldige afbeelding"};
    } catch (const std::bad_alloc&) {
        // Has to stand before the std::exception clause, because std::bad_alloc derives from it
        // and would otherwise get the general number.
        return {7, "Onvoldoende geheugen"};
    } catch (const std::exception& e) {
        return {platform::FoutApparaatIO, e.what()};
    }
}

// The info line of a photo that moved: the same line with its new 1-based position.
void ZetInfoPositie(QLabel* info, int positie) {
    // Replaces the digits before the first ". " and keeps the rest. With position 2, "3. a.jpg"
    // becomes "2. a.jpg". A text without that start, such as the placeholder ".", stays as it is.
    const QString tekst = info->text();
    const int punt = tekst.indexOf(". ");
    if (punt < 1) return;
    for (int i = 0; i < punt; ++i)
        if (!tekst.at(i).isDigit()) return;
    info->setText(QString::number(positie) + tekst.mid(punt));
}

// The box of a picture in the photo list, in logical pixels.
constexpr int PlaatjeBreedte = 48, PlaatjeHoogte = 36;

// What an entry shows until its picture is made: nothing, in the picture's place, so that the
// rows keep their height when the pictures come in.
const QIcon& LeegPlaatje() {
    static const QIcon leeg = [] {
        QPixmap p(PlaatjeBreedte, PlaatjeHoogte);
        p.fill(Qt::transparent);
        return QIcon(p);
    }();
    return leeg;
}

// The picture in the middle of the box, so that the names stand in one column.
QIcon AlsPlaatje(const QImage& beeld) {
    const qreal verhouding = beeld.devicePixelRatio();
    QPixmap vak(QSize(PlaatjeBreedte, PlaatjeHoogte) * verhouding);
    vak.setDevicePixelRatio(verhouding);
    vak.fill(Qt::transparent);
    QPainter schilder(&vak);
    const QSizeF maat = beeld.deviceIndependentSize();
    schilder.drawImage(QPointF((PlaatjeBreedte - maat.width()) / 2, (PlaatjeHoogte - maat.height()) / 2), beeld);
    schilder.end();
    return QIcon(vak);
}

QPixmap AlsPixmap(const imaging::Beeld& b, qreal verhouding) {
    // The row length is passed explicitly because the pixels lie without padding, whereas QImage
    // would otherwise assume rows aligned to 4 bytes: a width of 5 gives rows of 15 bytes, not 16.
    QImage beeld(b.pixels.data(), b.breedte, b.hoogte, 3 * b.breedte, QImage::Format_RGB888);
    // The QImage above only borrows the buffer of b. The copy owns its pixels, so the result does
    // not depend on how long b lives.
    QPixmap p = QPixmap::fromImage(beeld.copy());
    // The preview is made in device pixels; with a ratio of 2, a picture 600 pixels wide takes up
    // 300 units on the form.
    p.setDevicePixelRatio(verhouding);
    return p;
}

}  // namespace

void frmVelmora::VerbindFotos() {
    ui->cmdFotoOmhoog->setToolTip("Verplaats foto naar voren in de velmora");
    ui->cmdFotoOmlaag->setToolTip("Verplaats foto naar achteren in de velmora");
    ui->lstFotos->setSelectionMode(QAbstractItemView::SingleSelection);
    ZetTypLimiet(ui->txtBijschrift, 240);
    connect(ui->lstFotos, &QListWidget::currentRowChanged, this, [this](int) { lstFotos_Click(); });
    connect(ui->cmdFotoOmhoog, &QPushButton::clicked, this, [this] { cmdFotoOmhoog_Click(); });
    connect(ui->cmdFotoOmlaag, &QPushButton::clicked, this, [this] { cmdFotoOmlaag_Click(); });
    ui->lstFotos->setIconSize(QSize(PlaatjeBreedte, PlaatjeHoogte));
    connect(ui->lstFotos, &Fotolijst::Verplaatst, this, [this](int van, int naar) { lstFotos_Verplaatst(van, naar); });
    // Files are added once the drop is over: the questions of adding are not asked inside a drag.
    connect(ui->lstFotos, &Fotolijst::BestandenGevallen, this, [this](const std::vector<std::string>& paden) {
        QTimer::singleShot(0, this, [this, paden] { lstFotos_BestandenGevallen(paden); });
    });
    // The entries that scroll into view get their pictures first.
    connect(ui->lstFotos->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { VraagPlaatjes(); });
    // The preview grows and shrinks with the window; its pixmap never holds the window's size.
    ui->imgFoto->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui->imgFoto->installEventFilter(this);
    VoorbeeldTimer = new QTimer(this);
    VoorbeeldTimer->setSingleShot(true);
    VoorbeeldTimer->setInterval(120);
    connect(VoorbeeldTimer, &QTimer::timeout, this, [this] { PasVoorbeeldAan(); });
    connect(ui->mnuBewerkenOngedaanMaken, &QAction::triggered, this, [this] { mnuBewerkenOngedaanMaken_Click(); });
    connect(ui->mnuBewerkenSorterenOpnamedatum, &QAction::triggered, this,
            [this] { mnuBewerkenSorterenOpnamedatum_Click(); });
    connect(ui->mnuBewerkenSorterenNaam, &QAction::triggered, this, [this] { mnuBewerkenSorterenNaam_Click(); });
    connect(ui->mnuBewerkenBijschriftenUitFotos, &QAction::triggered, this,
            [this] { mnuBewerkenBijschriftenUitFotos_Click(); });
    ZetOngedaanMaken();
    // A caption is one line: a line break that arrives by pasting or dropping becomes a blank.
    connect(ui->txtBijschrift, &QPlainTextEdit::textChanged, this, [this] {
        QPlainTextEdit* veld = ui->txtBijschrift;
        QString tekst = veld->toPlainText();
        if (!tekst.contains(QChar('\n')) && !tekst.contains(QChar::LineSeparator) &&
            !tekst.contains(QChar::ParagraphSeparator))
            return;
        const int positie = veld->textCursor().position();
        tekst.replace(QChar('\n'), QChar(' ')).replace(QChar::LineSeparator, QChar(' ')).replace(QChar::ParagraphSeparator, QChar(' '));
        veld->setPlainText(tekst);
        QTextCursor c = veld->textCursor();
        c.setPosition(std::min(positie, int(tekst.size())));
        veld->setTextCursor(c);
    });
}

bool frmVelmora::FilterFotos(QObject* obj, QEvent* ev) {
    if (obj == ui->imgFoto && ev->type() == QEvent::Resize) {
        VoorbeeldTimer->start();
        return false;
    }
    if (obj == ui->txtBijschrift) {
        switch (ev->type()) {
            case QEvent::ShortcutOverride:
                // Ctrl+Z undoes the typing first; with none to undo it is "Ongedaan maken".
                if (static_cast<QKeyEvent*>(ev)->matches(QKeySequence::Undo) &&
                    !ui->txtBijschrift->document()->isUndoAvailable()) {
                    ev->ignore();
                    return true;
                }
                return false;
            case QEvent::FocusIn:
                txtBijschrift_GotFocus();
                return false;
            case QEvent::FocusOut:
                // Also when a menu opens or another window takes the focus: a caption being typed
                // is kept before any command can show the photo again.
                txtBijschrift_LostFocus();
                return false;
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(ev);
                const int toets = k->key() == Qt::Key_PageUp ? ToetsPageUp : k->key() == Qt::Key_PageDown ? ToetsPageDown : 0;
                if (toets && txtBijschrift_KeyDown(toets, int(k->modifiers()))) return true;
                if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                    int teken = TekenEnter;
                    txtBijschrift_KeyPress(teken);
                    if (teken == 0) return true;
                }
                return false;
            }
            default:
                return false;
        }
    }
    if (obj == ui->lstFotos && ev->type() == QEvent::FocusIn) lstFotos_GotFocus();
    return false;
}

// ---- preparing the photos when step 1 is left ------------------------------------------------

void frmVelmora::KopieerFotos(bool& verder) {
    verder = KopieerFotosMetVoortgang(common::ZonderBackslash(MapVanVeld(ui->txtInvoerDir)),
                                      common::ZonderBackslash(MapVanVeld(ui->txtUitvoerDir)), WebVak(Opties), this);
}

void frmVelmora::HernoemFotos(bool& verder) {
    const std::string uitvoer = common::ZonderBackslash(MapVanVeld(ui->txtUitvoerDir));
    app::HernoemResultaat r;
    {
        Zandloper zandloper;
        r = app::HernoemFotosInMap(uitvoer, app::HernoemInTweeStappen(WindowsVersie));
    }
    if (r.fout) {
        Waarschuw(app::HernoemFoutTekst(*r.fout));
        verder = false;
        return;
    }
    if (r.aantal >= 1) Informeer(app::HernoemMeldingTekst(r.aantal));
}

void frmVelmora::LeesFotolijst() {
    if (Stap != 2) return;
    const std::string uitvoer = common::ZonderBackslash(MapVanVeld(ui->txtUitvoerDir));
    // Back on step 2 with the same output folder: the order and the captions stay.
    if (!galerij_.MoetFotolijstLezen(uitvoer)) return;
    {
        Zandloper zandloper;
        std::vector<std::string> namen;
        try {
            namen = platform::Lijst(common::MetBackslash(uitvoer) + "*.jpg");  // sorted by name
        } catch (const platform::VbFout&) {
            // a folder that cannot be listed holds no photos
        }
        galerij_.LeesFotolijst(uitvoer, namen, app::Publics().MaximumAantal);
        ToonFotolijst();
        ZetAantalFotos();
        ui->lblFotoInfo->setText(".");
        if (galerij_.Aantal() > 0) {
            galerij_.Selecteer(0);
            ui->lstFotos->setCurrentRow(0);
        } else {
            ui->imgFoto->clear();
            ui->txtBijschrift->clear();
        }
    }
    ui->txtBijschrift->setFocus();
}

void frmVelmora::ToonFotolijst() {
    {
        const QSignalBlocker stil(ui->lstFotos);
        ui->lstFotos->clear();
        for (const script::ScriptFoto& f : galerij_.Fotos()) ui->lstFotos->addItem(Q(f.Naam));
        for (int p = 0; p < galerij_.Aantal(); ++p) ZetFotoItem(p);
    }
    // No photo is selected now: the one shown is shown again when it is selected.
    LaatsteFoto.clear();
    VraagPlaatjes();
    ZetOngedaanMaken();
}

void frmVelmora::ZetFotoItem(int p) {
    QListWidgetItem* item = ui->lstFotos->item(p);
    if (!item) return;
    ui->lstFotos->ZetBijschriftMerk(p, !galerij_.Bijschrift(p).empty());
    const auto it = PlaatjeVan.find(QString::fromStdString(galerij_.FotoPad(p, MapVanVeld(ui->txtUitvoerDir))));
    item->setIcon(it != PlaatjeVan.end() ? it->second : LeegPlaatje());
}

void frmVelmora::VraagPlaatjes() {
    if (galerij_.Aantal() == 0) return;
    if (!Plaatjes) {
        Plaatjes = std::make_unique<Fotoplaatjes>(PlaatjeBreedte, PlaatjeHoogte, ui->lstFotos->devicePixelRatioF());
        connect(Plaatjes.get(), &Fotoplaatjes::Gemaakt, this,
                [this](const QString& pad, const QImage& plaatje) { PlaatjeGemaakt(pad, plaatje); });
    }
    const std::string uitvoer = MapVanVeld(ui->txtUitvoerDir);
    const std::string map = common::MetBackslash(galerij_.FotoMap().empty() ? common::ZonderBackslash(uitvoer) : galerij_.FotoMap());
    // The entries in view (from the top row shown) first, then those after them, then those before.
    const QModelIndex boven = ui->lstFotos->indexAt(QPoint(1, 1));
    const int eerste = boven.isValid() ? boven.row() : std::max(0, ui->lstFotos->currentRow());
    std::vector<std::string> namen;
    namen.reserve(std::size_t(galerij_.Aantal()));
    const auto voeg = [&](int p) {
        if (!galerij_.FotoPad(p, uitvoer).empty()) namen.push_back(galerij_.Foto(p).Naam);
    };
    for (int p = eerste; p < galerij_.Aantal(); ++p) voeg(p);
    for (int p = 0; p < eerste; ++p) voeg(p);
    Plaatjes->Wens(map, namen);
}

void frmVelmora::PlaatjeGemaakt(const QString& pad, const QImage& plaatje) {
    const QIcon icoon = AlsPlaatje(plaatje);
    PlaatjeVan[pad] = icoon;
    const std::string uitvoer = MapVanVeld(ui->txtUitvoerDir);
    for (int p = 0; p < galerij_.Aantal() && p < ui->lstFotos->count(); ++p)
        if (QString::fromStdString(galerij_.FotoPad(p, uitvoer)) == pad) ui->lstFotos->item(p)->setIcon(icoon);
}

void frmVelmora::WachtOpPlaatjes() {
    if (!Plaatjes) return;
    Plaatjes->WachtTotKlaar();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void frmVelmora::ZetAantalFotos() {
    ui->lblAantalFotos->setText(QString::number(galerij_.Aantal()) + " foto('s)");
}

// ---- the selected photo -----------------------------------------------------------------------

void frmVelmora::lstFotos_Click() {
    const int p = ui->lstFotos->currentRow();
    const std::string uitvoer = MapVanVeld(ui->txtUitvoerDir);
    if (p >= 0 && p < galerij_.Aantal()) {
        const std::string naam = galerij_.Foto(p).Naam;
        // "" for a name that is not a plain file name: it never reaches outside the output folder.
        const std::string pad = galerij_.FotoPad(p, uitvoer);
        // The photo selected in the list is the model's, its caption in the field, whatever
        // happens below: a caption typed next is stored with the photo the list shows.
        galerij_.Selecteer(p);
        ui->txtBijschrift->setPlainText(Q(galerij_.Bijschrift(p)));
        const std::string map = common::ZonderBackslash(uitvoer);
        if (!pad.empty() && !platform::IsBestand(pad) && !platform::IsMap(map)) {
            // The whole folder is gone (a disk pulled): said once; no photo leaves the gallery.
            if (!UitvoerWegGemeld) Waarschuw("De uitvoerdirectory " + platform::PadVoorMens(uitvoer) + " bestaat niet (meer).");
            UitvoerWegGemeld = true;
            ToonOntbrekendeFoto(p);
        } else if (!pad.empty() && platform::IsBestand(pad)) {
            UitvoerWegGemeld = false;
            if (pad != LaatsteFoto) {
                Zandloper zandloper;
                try {
                    const std::string afmetingen = imaging::BepaalAfmetingen(pad);
                    const std::int64_t grootte = platform::Lengte(pad);
                    const bool alleenLezen = platform::IsAlleenLezen(pad);
                    const std::int64_t gewijzigd = platform::LeesTijden(pad).gewijzigd;
                    // Sizes as the photo is shown: upright by its EXIF orientation.
                    const std::string getoond = app::ToonAfmetingen(afmetingen, imaging::LeesOrientatie(pad));
                    ui->lblFotoInfo->setText(Q(app::FotoInfoRegel(p + 1, naam, getoond, grootte, alleenLezen)));
                    QPalette kleur = ui->lblFotoInfo->palette();
                    kleur.setColor(QPalette::WindowText, app::IsGrootFotoBestand(grootte) ? KleurInfoGroot : KleurInfoNormaal);
                    ui->lblFotoInfo->setPalette(kleur);

                    ToonVoorbeeld(p, pad, grootte, gewijzigd);
                    LaatsteFoto = pad;

                    galerij_.Selecteer(p);
                    ui->txtBijschrift->setPlainText(Q(galerij_.Bijschrift(p)));
                    if (!LijstBladeren) Check_OmhoogOmlaag();

                    const bool gdi = imaging::GebruiktGDI(WindowsVersie);
                    ui->mnuBewerkenFotoVerwijderenTotaal->setEnabled(!alleenLezen);
                    ui->mnuBewerkenFotoRoterenLinks->setEnabled(!alleenLezen && (gdi || IJLGevonden));
                    ui->mnuBewerkenFotoRoterenRechts->setEnabled(!alleenLezen && (gdi || IJLGevonden));
                    ui->mnuBewerkenFotoVerkleinen->setEnabled(!alleenLezen && gdi && app::Publics().Verkleinen);
                } catch (...) {
                    const app::FotoFout f = HuidigeFout();
                    // The picture of the photo shown before does not stay beside this photo's info line.
                    ui->imgFoto->clear();
                    Waarschuw("Fout " + std::to_string(f.nummer) + " bij openen van bestand " + naam + CrLf + "(" +
                              f.beschrijving + ")");
                }
            }
        } else {
            const std::string vraag = "Bestand " + naam + " is niet (meer) aanwezig." + CrLf + "Verwijderen u deze velmora?";
            if (VraagJa(vraag)) {
                VerwijderFoto();
                ControleerToevoegen();
            } else {
                ToonOntbrekendeFoto(p);
            }
        }
    }
    if (ui->lstFotos->currentRow() < 0) LaatsteFoto.clear();
}

void frmVelmora::ToonVoorbeeld(int p, const std::string& pad, std::int64_t grootte, std::int64_t gewijzigd) {
    const std::string uitvoer = MapVanVeld(ui->txtUitvoerDir);
    // The box is the preview as the window now lays it out, at least its size at design time.
    FotoBreedte = std::max(ui->imgFoto->minimumWidth(), ui->imgFoto->contentsRect().width());
    FotoHoogte = std::max(ui->imgFoto->minimumHeight(), ui->imgFoto->contentsRect().height());
    // The preview: made ahead while a neighbour was shown, else now.
    if (!Voorraad) Voorraad = std::make_shared<app::Voorbeeldvoorraad>();
    const qreal verhouding = ui->imgFoto->devicePixelRatioF();
    const auto vraag = [&](const std::string& foto) {
        return app::VoorbeeldVraag{foto, FotoBreedte, FotoHoogte, double(verhouding)};
    };
    std::optional<app::Voorbeeld> v = Voorraad->Neem(vraag(pad), grootte, gewijzigd);
    if (!v) v = app::MaakVoorbeeld(vraag(pad));
    const app::Voorbeeldmaat& maat = v->maat;
    if (maat.uitgerekt != Voorbeeld.uitgerekt || maat.vakBreedte != Voorbeeld.vakBreedte ||
        maat.vakHoogte != Voorbeeld.vakHoogte)
        ui->imgFoto->clear();
    Voorbeeld = maat;
    // A damaged photo shows why instead of the part of it that could be decoded.
    ui->imgFoto->setWordWrap(v->beschadigd);
    if (v->beschadigd)
        ui->imgFoto->setText(Q(std::string("Foto kan niet worden gelezen: ") + imaging::OnleesbaarBeschadigd));
    else
        ui->imgFoto->setPixmap(AlsPixmap(v->beeld, verhouding));
    std::vector<app::VoorbeeldVraag> buren;
    for (const int q : {p + 1, p - 1})
        if (const std::string buur = galerij_.FotoPad(q, uitvoer); !buur.empty()) buren.push_back(vraag(buur));
    Voorraad->Wens(buren);
}

void frmVelmora::PasVoorbeeldAan() {
    const int p = ui->lstFotos->currentRow();
    if (LaatsteFoto.empty() || p < 0 || galerij_.FotoPad(p, MapVanVeld(ui->txtUitvoerDir)) != LaatsteFoto) return;
    const int breedte = std::max(ui->imgFoto->minimumWidth(), ui->imgFoto->contentsRect().width());
    const int hoogte = std::max(ui->imgFoto->minimumHeight(), ui->imgFoto->contentsRect().height());
    if (breedte == FotoBreedte && hoogte == FotoHoogte) return;
    try {
        ToonVoorbeeld(p, LaatsteFoto, platform::Lengte(LaatsteFoto), platform::LeesTijden(LaatsteFoto).gewijzigd);
    } catch (...) {
        // The photo went away or cannot be read now: said when it is selected again.
    }
}

void frmVelmora::ToonOntbrekendeFoto(int p) {
    // The photo stays selected with its caption; the preview and the info line say it is missing.
    ui->imgFoto->clear();
    ui->imgFoto->setText("Bestand ontbreekt");
    ui->lblFotoInfo->setText(Q(std::to_string(p + 1) + ". " + galerij_.Foto(p).Naam));
    LaatsteFoto = galerij_.FotoPad(p, MapVanVeld(ui->txtUitvoerDir));
    ui->mnuBewerkenFotoVerwijderenTotaal->setEnabled(false);
    ui->mnuBewerkenFotoRoterenLinks->setEnabled(false);
    ui->mnuBewerkenFotoRoterenRechts->setEnabled(false);
    ui->mnuBewerkenFotoVerkleinen->setEnabled(false);
    if (!LijstBladeren) Check_OmhoogOmlaag();
}

void frmVelmora::WachtOpVoorbeelden() {
    if (Voorraad) Voorraad->WachtTotKlaar();
}

void frmVelmora::lstFotos_GotFocus() { Check_OmhoogOmlaag(); }

void frmVelmora::Check_OmhoogOmlaag() {
    const int p = ui->lstFotos->currentRow();
    const int n = galerij_.Aantal();
    ui->cmdFotoOmhoog->setEnabled(p >= 1);
    ui->cmdFotoOmlaag->setEnabled(p >= 0 && p < n - 1);
}

void frmVelmora::cmdFotoOmhoog_Click() {
    const int p = ui->lstFotos->currentRow();
    if (!galerij_.Omhoog(p)) return;
    VerplaatstNaar(p, p - 1);
    ui->cmdFotoOmlaag->setEnabled(true);
    if (p - 1 == 0) {
        ui->cmdFotoOmlaag->setFocus();
        ui->cmdFotoOmhoog->setEnabled(false);
    }
}

void frmVelmora::cmdFotoOmlaag_Click() {
    const int p = ui->lstFotos->currentRow();
    if (!galerij_.Omlaag(p)) return;
    VerplaatstNaar(p, p + 1);
    ui->cmdFotoOmhoog->setEnabled(true);
    if (p + 1 == galerij_.Aantal() - 1) {
        ui->cmdFotoOmhoog->setFocus();
        ui->cmdFotoOmlaag->setEnabled(false);
    }
}

void frmVelmora::VerplaatstNaar(int van, int naar) {
    // Every entry between the two places moved by one.
    for (int p = std::min(van, naar); p <= std::max(van, naar); ++p) {
        ui->lstFotos->item(p)->setText(Q(galerij_.Foto(p).Naam));
        ZetFotoItem(p);
    }
    // The photo shown stays (its selection reloads nothing); its info line names its new position.
    // Another photo now at the selected place is shown as the list's selection changes.
    const std::string pad = galerij_.FotoPad(naar, MapVanVeld(ui->txtUitvoerDir));
    if (ui->lstFotos->currentRow() == naar && LaatsteFoto != pad) {
        const QSignalBlocker stil(ui->lstFotos);
        ui->lstFotos->setCurrentRow(-1);
    }
    ui->lstFotos->setCurrentRow(naar);
    galerij_.Selecteer(naar);
    if (LaatsteFoto == pad) ZetInfoPositie(ui->lblFotoInfo, naar + 1);
    ZetOngedaanMaken();
}

void frmVelmora::lstFotos_Verplaatst(int van, int naar) {
    // A caption being typed stays with its photo.
    txtBijschrift_LostFocus();
    if (!galerij_.Verplaats(van, naar)) return;
    VerplaatstNaar(van, naar);
    Check_OmhoogOmlaag();
}

void frmVelmora::lstFotos_BestandenGevallen(const std::vector<std::string>& paden) {
    // Only while the photo list is the step shown, as with "Foto toevoegen".
    if (Stap != 2 || !ui->mnuBewerkenFotoToevoegen->isEnabled()) return;
    VoegFotosToe(paden);
}

// ---- the caption editor -----------------------------------------------------------------------

void frmVelmora::txtBijschrift_GotFocus() {
    // While a caption is being edited, moving is switched off; lstFotos_GotFocus switches it on
    // again.
    ui->cmdFotoOmhoog->setEnabled(false);
    ui->cmdFotoOmlaag->setEnabled(false);
    const int p = ui->lstFotos->currentRow();
    // A caption equal to the file name is selected as a whole, so that typing replaces it. Other
    // captions keep the cursor where it is.
    if (p >= 0 && ui->lstFotos->item(p) && ui->txtBijschrift->toPlainText() == ui->lstFotos->item(p)->text())
        ui->txtBijschrift->selectAll();
}

void frmVelmora::txtBijschrift_LostFocus() {
    // Without a selected photo there is no caption to store the text in.
    galerij_.ZetBijschrift(A(ui->txtBijschrift->toPlainText()));
    ZetFotoItem(galerij_.Geselecteerd());
}

bool frmVelmora::txtBijschrift_KeyDown(int toets, int) {
    const int p = ui->lstFotos->currentRow();
    int naar = -1;
    if (toets == ToetsPageUp && p >= 1) naar = p - 1;
    if (toets == ToetsPageDown && p >= 0 && p < galerij_.Aantal() - 1) naar = p + 1;
    if (naar < 0) return false;
    LijstBladeren = true;
    txtBijschrift_LostFocus();
    // The list's change shows the photo and selects it in the model (a missing one may leave).
    ui->lstFotos->setCurrentRow(naar);
    txtBijschrift_GotFocus();
    LijstBladeren = false;
    return true;
}

void frmVelmora::txtBijschrift_KeyPress(int& teken) {
    if (teken == TekenEnter) teken = 0;
}

// ---- removing a photo from the gallery ------------------------------------------------------

void frmVelmora::VerwijderFoto(bool ongedaanMogelijk) {
    const int p = ui->lstFotos->currentRow();
    if (p < 0 || p >= galerij_.Aantal()) return;
    const std::string map = common::ZonderBackslash(MapVanVeld(ui->txtUitvoerDir));
    const std::string naam = galerij_.Foto(p).Naam;
    // Its thumbnails, in the same folder.
    imaging::VerwijderThumbnails(common::MetBackslash(map), naam);
    // The photo leaves the gallery before any photo is shown again.
    const int volgende = galerij_.Verwijder(p, ongedaanMogelijk);
    {
        const QSignalBlocker stil(ui->lstFotos);
        delete ui->lstFotos->takeItem(p);
        ui->lstFotos->setCurrentRow(-1);
    }
    if (volgende >= 0) {
        ui->lstFotos->setCurrentRow(volgende);
    } else {
        // The emptied gallery shows no photo.
        LaatsteFoto.clear();
        ui->imgFoto->clear();
        ui->lblFotoInfo->setText(".");
        ui->txtBijschrift->clear();
        Check_OmhoogOmlaag();
    }
    ZetAantalFotos();
    ZetOngedaanMaken();
}

// ---- order, undo and captions from the photos ---------------------------------------------------

void frmVelmora::ZetOngedaanMaken() { ui->mnuBewerkenOngedaanMaken->setEnabled(galerij_.KanOngedaanMaken()); }

void frmVelmora::ToonNieuweVolgorde(int p) {
    ToonFotolijst();
    if (p >= 0) {
        ui->lstFotos->setCurrentRow(p);
    } else {
        ui->imgFoto->clear();
        ui->lblFotoInfo->setText(".");
        ui->txtBijschrift->clear();
    }
    Check_OmhoogOmlaag();
    ZetAantalFotos();
    ZetOngedaanMaken();
}

void frmVelmora::mnuBewerkenOngedaanMaken_Click() {
    // Typing in the caption field is undone first.
    if (ui->txtBijschrift->hasFocus() && ui->txtBijschrift->document()->isUndoAvailable()) {
        ui->txtBijschrift->undo();
        return;
    }
    if (!galerij_.KanOngedaanMaken()) return;
    txtBijschrift_LostFocus();
    ToonNieuweVolgorde(galerij_.MaakOngedaan());
    ControleerToevoegen();
}

void frmVelmora::mnuBewerkenSorterenOpnamedatum_Click() {
    txtBijschrift_LostFocus();
    std::vector<std::string> sleutels;
    {
        Zandloper zandloper;
        const std::string uitvoer = MapVanVeld(ui->txtUitvoerDir);
        for (int p = 0; p < galerij_.Aantal(); ++p) {
            const std::string pad = galerij_.FotoPad(p, uitvoer);
            sleutels.push_back(pad.empty() ? std::string() : app::Opnamesleutel(pad));
        }
    }
    if (galerij_.Sorteer(sleutels)) ToonNieuweVolgorde(galerij_.Geselecteerd());
}

void frmVelmora::mnuBewerkenSorterenNaam_Click() {
    txtBijschrift_LostFocus();
    if (galerij_.SorteerOpNaam()) ToonNieuweVolgorde(galerij_.Geselecteerd());
}

void frmVelmora::mnuBewerkenBijschriftenUitFotos_Click() {
    // A caption being typed counts as typed.
    txtBijschrift_LostFocus();
    int gevuld = 0;
    {
        Zandloper zandloper;
        const std::string uitvoer = MapVanVeld(ui->txtUitvoerDir);
        for (int p = 0; p < galerij_.Aantal(); ++p) {
            const std::string pad = galerij_.FotoPad(p, uitvoer);
            if (pad.empty() || !galerij_.Bijschrift(p).empty()) continue;
            try {
                if (galerij_.VulLeegBijschrift(p, imaging::BijschriftUitFoto(platform::LeesAlles(pad)))) {
                    ++gevuld;
                    ZetFotoItem(p);
                }
            } catch (const platform::VbFout&) {
                // a photo that cannot be read keeps its empty caption
            }
        }
    }
    const int p = galerij_.Geselecteerd();
    if (p >= 0) ui->txtBijschrift->setPlainText(Q(galerij_.Bijschrift(p)));
    Informeer(std::to_string(gevuld) + " bijschrift(en) uit de foto's gelezen.");
}

}  // namespace velmora::ui
