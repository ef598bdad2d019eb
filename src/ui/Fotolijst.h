// The photo list of step 2: each entry is a photo's file name with its small picture beside it
// and a mark when the photo has a caption. A photo dragged within the list is reported as a move;
// JPEG files dropped on it from a file manager are reported as files to add. The list changes
// nothing itself: the window moves and adds through the gallery model and shows the result.
#pragma once
#include <QListWidget>
#include <QStringList>

namespace velmora::ui {

class Fotolijst : public QListWidget {
    Q_OBJECT
public:
    // Item data: true when the photo has a caption.
    static constexpr int BijschriftRol = Qt::UserRole + 1;
    // The mark shown beside a photo with a caption, and what its tooltip and accessible name add.
    static constexpr const char* BijschriftMerk = "\u270E";
    static constexpr const char* BijschriftTekst = "met bijschrift";

    explicit Fotolijst(QWidget* parent = nullptr);

    // Entry p shows whether its photo has a caption: the mark, its tooltip and its accessible
    // name ("strand.jpg, met bijschrift"; the plain name without one), for the entry's text as
    // it is now.
    void ZetBijschriftMerk(int p, bool heeftBijschrift);

    // Where a drop at this point of the viewport puts the entry: the position it is inserted
    // before (0 to count()).
    int DropPlaats(const QPoint& punt) const;

signals:
    // The photo at van was dragged to naar, its position after the move.
    void Verplaatst(int van, int naar);
    // JPEG files dropped on the list, in the program's own form of a path, in the order dropped.
    void BestandenGevallen(const std::vector<std::string>& paden);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    // index: the position the drop inserts before; -1 or count() for the end.
    bool dropMimeData(int index, const QMimeData* data, Qt::DropAction action) override;
    Qt::DropActions supportedDropActions() const override;
    void dragEnterEvent(QDragEnterEvent* ev) override;
    void dragMoveEvent(QDragMoveEvent* ev) override;
    void dropEvent(QDropEvent* ev) override;
};

}  // namespace velmora::ui
