// The photo list of step 2: pictures, caption marks, dragging and dropping.
#include "ui/Fotolijst.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QUrl>

#include "platform/Bestanden.h"

namespace velmora::ui {

namespace {

// What a drag within the list carries: the position of the photo dragged.
constexpr const char* FotoFormaat = "application/x-velmora-fotopositie";

// The JPEG files among the urls, as the add dialog offers them ("*.jpg", any case).
std::vector<std::string> JpegBestanden(const QMimeData* data) {
    std::vector<std::string> paden;
    if (!data || !data->hasUrls()) return paden;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString pad = url.toLocalFile();
        const QFileInfo info(pad);
        if (!info.isFile() || info.suffix().compare("jpg", Qt::CaseInsensitive) != 0) continue;
        paden.push_back(platform::NaarWindowsPad(pad.toStdString()));
    }
    return paden;
}

// Paints the caption mark at the right of an entry, the name and picture in the rest.
class MerkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
        if (!index.data(Fotolijst::BijschriftRol).toBool()) {
            QStyledItemDelegate::paint(p, optie, index);
            return;
        }
        const int ruimte = MerkBreedte(optie);
        QStyleOptionViewItem rest = optie;
        rest.rect.setRight(optie.rect.right() - ruimte);
        // The background runs under the mark as well.
        QStyleOptionViewItem achter = optie;
        initStyleOption(&achter, index);
        achter.text.clear();
        achter.icon = QIcon();
        optie.widget->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &achter, p, optie.widget);
        QStyledItemDelegate::paint(p, rest, index);
        const bool gekozen = optie.state & QStyle::State_Selected;
        p->save();
        p->setPen(optie.palette.color(gekozen ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(QRect(optie.rect.right() - ruimte, optie.rect.top(), ruimte, optie.rect.height()), Qt::AlignCenter,
                    QString::fromUtf8(Fotolijst::BijschriftMerk));
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(optie, index);
        s.setWidth(s.width() + MerkBreedte(optie));
        return s;
    }

private:
    static int MerkBreedte(const QStyleOptionViewItem& optie) {
        return optie.fontMetrics.horizontalAdvance(QString::fromUtf8(Fotolijst::BijschriftMerk)) +
               optie.fontMetrics.height();
    }
};

}  // namespace

Fotolijst::Fotolijst(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new MerkDelegate(this));
    setUniformItemSizes(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

void Fotolijst::ZetBijschriftMerk(int p, bool heeftBijschrift) {
    QListWidgetItem* it = item(p);
    if (!it) return;
    it->setData(BijschriftRol, heeftBijschrift);
    const QString tekst = QString::fromUtf8(BijschriftTekst);
    it->setData(Qt::ToolTipRole, heeftBijschrift ? tekst.left(1).toUpper() + tekst.mid(1) : QVariant());
    it->setData(Qt::AccessibleTextRole, heeftBijschrift ? it->text() + ", " + tekst : QVariant());
}

int Fotolijst::DropPlaats(const QPoint& punt) const {
    const QModelIndex index = indexAt(punt);
    if (!index.isValid()) return count();
    const QRect vak = visualRect(index);
    return punt.y() >= vak.center().y() ? index.row() + 1 : index.row();
}

QStringList Fotolijst::mimeTypes() const { return {FotoFormaat, "text/uri-list"}; }

QMimeData* Fotolijst::mimeData(const QList<QListWidgetItem*>& items) const {
    if (items.isEmpty()) return nullptr;
    auto* data = new QMimeData;
    data->setData(FotoFormaat, QByteArray::number(row(items.first())));
    return data;
}

bool Fotolijst::dropMimeData(int index, const QMimeData* data, Qt::DropAction) {
    if (!data) return false;
    if (index < 0 || index > count()) index = count();
    if (data->hasFormat(FotoFormaat)) {
        bool ok = false;
        const int van = data->data(FotoFormaat).toInt(&ok);
        if (!ok || van < 0 || van >= count()) return false;
        // Inserted before index: past its own place that is one place less once it has left it.
        const int naar = std::min(index > van ? index - 1 : index, count() - 1);
        if (naar != van) emit Verplaatst(van, naar);
        return true;
    }
    const std::vector<std::string> paden = JpegBestanden(data);
    if (paden.empty()) return false;
    emit BestandenGevallen(paden);
    return true;
}

Qt::DropActions Fotolijst::supportedDropActions() const { return Qt::MoveAction | Qt::CopyAction; }

void Fotolijst::dragEnterEvent(QDragEnterEvent* ev) {
    QListWidget::dragEnterEvent(ev);
    if (ev->mimeData()->hasFormat(FotoFormaat) && ev->source() == this) {
        ev->setDropAction(Qt::MoveAction);
        ev->accept();
    } else if (!JpegBestanden(ev->mimeData()).empty()) {
        // A file manager's files are copied, never moved away from where they are.
        ev->setDropAction(Qt::CopyAction);
        ev->accept();
    } else {
        ev->ignore();
    }
}

void Fotolijst::dragMoveEvent(QDragMoveEvent* ev) {
    QListWidget::dragMoveEvent(ev);
    if (ev->mimeData()->hasFormat(FotoFormaat) && ev->source() == this) {
        ev->setDropAction(Qt::MoveAction);
        ev->accept();
    } else if (!JpegBestanden(ev->mimeData()).empty()) {
        ev->setDropAction(Qt::CopyAction);
        ev->accept();
    } else {
        ev->ignore();
    }
}

void Fotolijst::dropEvent(QDropEvent* ev) {
    const bool intern = ev->mimeData()->hasFormat(FotoFormaat);
    // Only this list's own drags move photos; another program's data of that form is refused.
    const bool gedaan = (!intern || ev->source() == this) &&
                        dropMimeData(DropPlaats(ev->position().toPoint()), ev->mimeData(), ev->dropAction());
    if (gedaan) {
        // The move is done through the model: the drag must not remove the dragged entry after it.
        ev->setDropAction(Qt::CopyAction);
        ev->accept();
    } else {
        ev->ignore();
    }
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

}  // namespace velmora::ui
