// A framed photo with a hill and a sun, in the colours of the Modern template set.
#include "ui/Afbeelding.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora::ui {

QPixmap ProgrammaAfbeelding(int zijde) {
    QPixmap pm(zijde, zijde);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal z = zijde;
    // The print: a white border around the picture, slightly turned like a photo on a table.
    p.translate(z / 2, z / 2);
    p.rotate(-6);
    p.translate(-z / 2, -z / 2);
    QRectF kader(z * 0.10, z * 0.16, z * 0.80, z * 0.68);
    p.setPen(QPen(QColor(60, 60, 70), z / 48));
    p.setBrush(QColor(250, 250, 247));
    p.drawRoundedRect(kader, z / 32, z / 32);
    QRectF beeld = kader.adjusted(z * 0.06, z * 0.06, -z * 0.06, -z * 0.06);
    p.setPen(Qt::NoPen);
    QLinearGradient lucht(beeld.topLeft(), beeld.bottomLeft());
    lucht.setColorAt(0, QColor(88, 148, 214));
    lucht.setColorAt(1, QColor(190, 222, 244));
    p.setBrush(lucht);
    p.drawRect(beeld);
    p.setBrush(QColor(250, 196, 64));
    p.drawEllipse(QPointF(beeld.right() - beeld.width() * 0.25, beeld.top() + beeld.height() * 0.28), beeld.width() * 0.11, beeld.width() * 0.11);
    QPainterPath heuvel;
    heuvel.moveTo(beeld.bottomLeft());
    heuvel.lineTo(beeld.left(), beeld.top() + beeld.height() * 0.70);
    heuvel.quadTo(beeld.left() + beeld.width() * 0.30, beeld.top() + beeld.height() * 0.35,
                  beeld.left() + beeld.width() * 0.62, beeld.top() + beeld.height() * 0.72);
    heuvel.quadTo(beeld.left() + beeld.width() * 0.82, beeld.top() + beeld.height() * 0.60,
                  beeld.right(), beeld.top() + beeld.height() * 0.66);
    heuvel.lineTo(beeld.bottomRight());
    heuvel.closeSubpath();
    p.setBrush(QColor(64, 140, 86));
    p.drawPath(heuvel);
    return pm;
}

QIcon ProgrammaIcoon() {
    // The installed package's icon from the desktop's icon theme, so the window and the menu show the
    // same picture; the drawn one where the program is not installed.
    QIcon getekend;
    for (int z : {16, 24, 32, 48, 64, 128, 256}) getekend.addPixmap(ProgrammaAfbeelding(z));
    return QIcon::fromTheme("velmora", getekend);
}

}  // namespace velmora::ui
