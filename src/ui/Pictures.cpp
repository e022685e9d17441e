/*
 * Paints each picture with QPainter on a transparent pixmap, so no image files are needed.
 * drawSheet supplies the ruled paper for several of them, and pagePicture enlarges the matching
 * tabIcon, so a change to either shows in more than one place. Many coordinates end in .5: with
 * antialiasing, a one-pixel pen centred there covers exactly one pixel row or column, while whole
 * numbers would smear it over two.
 */
#include "ui/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Pictures {

namespace {

QPixmap blank(QSize size)
{
    QPixmap pm(size);
    // A new pixmap has undefined contents; the transparent fill clears it and gives it an alpha
    // channel.
    pm.fill(Qt::transparent);
    return pm;
}

// A sheet of paper with ruled lines, the motif of several icons.
void drawSheet(QPainter& p, QRectF r)
{
    // Leaves its own pen and a white brush set in the painter, so callers must choose theirs again
    // before drawing on.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(150, 170, 200), 1));
    // Lines begin 30 % down the sheet and stop 2 pixels short of its bottom. On the 15-pixel sheet
    // of the New icon, with its top at 2.5, they lie at 7.0, 9.7, 12.4 and 15.1; the next, 17.8,
    // is past the limit of 15.5.
    for (qreal y = r.top() + r.height() * 0.3; y < r.bottom() - 2; y += r.height() * 0.18)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

} // namespace

QPixmap buttonFace(const QString& caption, QSize size, bool pressed, QColor base)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inside the pixmap, so that the outline is not cut off at the edges.
    const QRectF r = QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // Raised, the plate runs from light at the top to dark at the bottom; pressed, the darkest
    // part is at the top, which makes it look sunk in.
    if (pressed) {
        g.setColorAt(0, base.darker(135));
        g.setColorAt(1, base.darker(105));
    } else {
        g.setColorAt(0, base.lighter(145));
        g.setColorAt(0.5, base);
        g.setColorAt(1, base.darker(125));
    }
    QPainterPath path;
    path.addRoundedRect(r, 6, 6);
    p.fillPath(path, g);
    p.setPen(QPen(base.darker(pressed ? 190 : 160), 1));
    p.drawPath(path);

    QFont f = p.font();
    f.setBold(true);
    // Two fifths of the height, but at least 10 pixels: a height of 40 gives 16, a height of 20
    // would give 8 and gets 10.
    f.setPixelSize(qMax(10, size.height() * 2 / 5));
    p.setFont(f);
    // The pressed caption moves one pixel right and down together with its shadow, so it seems to
    // go in with the plate.
    const QPointF shift = pressed ? QPointF(1, 1) : QPointF(0, 0);
    // The translucent black copy must come first, because the white caption is painted over it and
    // leaves only a shadow edge.
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(r.translated(shift + QPointF(1, 1)), Qt::AlignCenter, caption);
    p.setPen(Qt::white);
    p.drawText(r.translated(shift), Qt::AlignCenter, caption);
    return pm;
}

QIcon toolIcon(Tool tool)
{
    QPixmap pm = blank(QSize(20, 20));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (tool) {
    case Tool::New:
        drawSheet(p, QRectF(4.5, 2.5, 11, 15));
        // A yellow plus sign over the upper right corner of the sheet.
        p.setPen(QPen(QColor(230, 180, 0), 2));
        p.drawLine(QPointF(14, 1), QPointF(14, 7));
        p.drawLine(QPointF(11, 4), QPointF(17, 4));
        break;
    case Tool::Open:
    case Tool::OpenOld: {
        p.setPen(QPen(QColor(120, 90, 20), 1));
        // Both open tools share the folder outline; the old one is paler and carries letters so
        // that the two can be told apart.
        p.setBrush(tool == Tool::Open ? QColor(240, 200, 90) : QColor(200, 180, 140));
        QPolygonF folder;
        folder << QPointF(1.5, 5.5) << QPointF(7.5, 5.5) << QPointF(9.5, 7.5) << QPointF(18.5, 7.5)
               << QPointF(18.5, 16.5) << QPointF(1.5, 16.5);
        p.drawPolygon(folder);
        if (tool == Tool::OpenOld) {
            p.setPen(QPen(QColor(90, 60, 20), 1));
            QFont f = p.font();
            f.setPixelSize(8);
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRectF(2, 8, 16, 8), Qt::AlignCenter, QStringLiteral("äö"));
        }
        break;
    }
    case Tool::SaveAs:
        p.setPen(QPen(QColor(30, 40, 90), 1));
        p.setBrush(QColor(70, 100, 180));
        p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 2, 2);
        // The white label and the grey shutter go on top of the blue body, which turns the square
        // into a floppy disk.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 3.5, 9, 6));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(6.5, 12.5, 7, 5));
        break;
    }
    return QIcon(pm);
}

QIcon tabIcon(int page)
{
    QPixmap pm = blank(QSize(16, 16));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (page) {
    case 0:  // scanner
        p.setPen(QPen(QColor(50, 50, 50), 1));
        p.setBrush(QColor(190, 190, 200));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
        p.setBrush(QColor(120, 200, 255));
        p.drawRect(QRectF(3.5, 4.5, 9, 2));
        p.setPen(QPen(QColor(0, 160, 0), 1));
        p.drawLine(QPointF(4, 10), QPointF(6, 10));
        break;
    case 1:  // brush
        p.setPen(QPen(QColor(120, 70, 20), 2));
        p.drawLine(QPointF(13, 2), QPointF(7, 9));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 40, 40));
        p.drawEllipse(QRectF(2, 8, 6, 6));
        break;
    case 2: {  // ruler
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(250, 220, 90));
        p.drawRect(QRectF(0.5, 5.5, 15, 5));
        // Marks at every second pixel from 2 to 14; those at 4, 8 and 12 are long, the others
        // short.
        for (int x = 2; x < 15; x += 2)
            p.drawLine(QPointF(x + 0.5, 5.5), QPointF(x + 0.5, x % 4 == 0 ? 9.0 : 7.5));
        break;
    }
    case 3:  // fields on a sheet
        drawSheet(p, QRectF(2.5, 0.5, 11, 15));
        p.setPen(QPen(QColor(220, 0, 0), 1));
        // drawSheet left a white brush behind; without clearing it the red frame would be filled
        // and hide the ruled lines.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4.5, 6.5, 7, 3));
        break;
    case 4:  // table
        p.setPen(QPen(QColor(40, 60, 120), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(0.5, 2.5, 15, 11));
        // The header band is filled before the column line is drawn, so the line runs through it.
        p.fillRect(QRectF(1, 3, 15, 3), QColor(150, 180, 230));
        p.drawLine(QPointF(6.5, 2.5), QPointF(6.5, 13.5));
        p.drawLine(QPointF(0.5, 9.5), QPointF(15.5, 9.5));
        break;
    // Serves page 5 and also any number outside 0 to 5, so the icon is never empty.
    default:  // printer
        p.setPen(QPen(QColor(50, 50, 50), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 0.5, 7, 5));
        p.setBrush(QColor(170, 170, 180));
        p.drawRoundedRect(QRectF(0.5, 5.5, 15, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 10.5, 9, 5));
        break;
    }
    return QIcon(pm);
}

QPixmap pagePicture(int page, QSize size)
{
    QPixmap pm = blank(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A stylised paper form with the page's icon drawn large on it.
    const qreal w = size.width();
    // The sheet depends on the width alone; the height only sets the canvas. For 72 × 140 it is
    // 50.4 wide and 68.4 high and ends at 78.9. The icon, 32.4 pixels square, then reaches from
    // 90.9 to 123.3. A much shorter canvas would cut it off.
    const QRectF sheet(w * 0.15, 10.5, w * 0.7, w * 0.95);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(sheet.translated(3, 3));
    drawSheet(p, sheet);
    const QPixmap icon = tabIcon(page).pixmap(16, 16);
    const qreal s = w * 0.45;
    p.drawPixmap(QRectF(w / 2 - s / 2, sheet.bottom() + 12, s, s), icon, QRectF(0, 0, 16, 16));
    return pm;
}

QPixmap globe(int size)
{
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, size - 2, size - 2);
    p.setPen(QPen(QColor(20, 60, 120), 1));
    p.setBrush(QColor(110, 170, 235));
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    // The same ellipse narrowed by 30 % of the size on both sides serves as the meridians: at size
    // 20 it spans 7 to 13 within a disc from 1 to 19.
    p.drawEllipse(r.adjusted(size * 0.3, 0, -size * 0.3, 0));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    return pm;
}

QPixmap appPicture(int size)
{
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(Qt::NoPen);
    QLinearGradient g(0, 0, s, s);
    g.setColorAt(0, QColor(200, 30, 30));
    g.setColorAt(1, QColor(240, 202, 166));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.15, s * 0.15);
    drawSheet(p, QRectF(s * 0.22, s * 0.12, s * 0.56, s * 0.76));
    // The pen grows with the picture, 8 pixels at size 256, and stays at 1 for sizes up to 32 so
    // that the field frame remains visible in small icons.
    p.setPen(QPen(QColor(0, 0, 160), qMax(1.0, s / 32)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(s * 0.3, s * 0.45, s * 0.4, s * 0.12));
    return pm;
}

QCursor dragHandCursor()
{
    QPixmap pm = blank(QSize(32, 32));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(8, 12, 16, 14), 5, 5);
    // Four fingers, 3.5 wide and 4 apart. The outer two start 2 pixels lower than the middle ones,
    // and all reach down into the palm, which begins at 12.
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(QRectF(8.5 + i * 4, 7 + (i == 0 || i == 3 ? 2 : 0), 3.5, 9), 1.7, 1.7);
    // Merging the shapes removes the edges inside the hand. Unmerged, the default odd-even fill
    // would also leave holes where fingers and palm overlap.
    p.drawPath(hand.simplified());
    // The hot spot lies in the palm, near the middle of the hand.
    return QCursor(pm, 15, 16);
}

QCursor magnifierCursor()
{
    QPixmap pm = blank(QSize(32, 32));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The hot spot is the top-left corner: the glass sits there, the handle points away from it.
    p.setPen(QPen(Qt::black, 3));
    // The handle is drawn first so that the rim of the glass lies over its near end.
    p.drawLine(QPointF(16, 16), QPointF(25, 25));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(220, 240, 255, 200));
    p.drawEllipse(QRectF(1, 1, 17, 17));
    return QCursor(pm, 0, 0);
}

} // namespace Pictures
