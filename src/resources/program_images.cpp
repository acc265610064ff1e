/*
 * Paints the program's pictures with QPainter on transparent pixmaps, which needs a running
 * QGuiApplication. The two public functions set up pixmap and painter, and the helpers draw on it.
 * DrawHouse scales to a given size and so serves both the icon and a tool-bar image, while the
 * other helpers use fixed coordinates that fit 17 by 15 pixels. Helpers leave their pen and brush
 * behind, so each sets its own before it draws.
 */
#include "resources/program_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

const QColor ink(40, 40, 40);

void DrawHouse(QPainter& p, double size) {
    const double s = size / 16.0;
    p.setPen(QPen(ink, std::max(1.0, s * 0.8)));
    p.setBrush(QColor(235, 225, 200));
    p.drawRect(QRectF(3 * s, 7 * s, 10 * s, 8 * s));
    p.setBrush(QColor(170, 60, 45));
    p.drawPolygon(
        QPolygonF({QPointF(1 * s, 7.5 * s), QPointF(8 * s, 1 * s), QPointF(15 * s, 7.5 * s)}));
    p.setBrush(QColor(120, 190, 235));
    p.drawRect(QRectF(5 * s, 9 * s, 3 * s, 3 * s));
    p.drawRect(QRectF(9.5 * s, 9 * s, 2.5 * s, 6 * s));
}

void DrawPage(QPainter& p, const QRectF& r) {
    p.setPen(ink);
    p.setBrush(Qt::white);
    p.drawRect(r);
    // A page from 1.5 to 11.5 gets lines at 4.5, 6.5 and 8.5; 10.5 fails the strict test. A page
    // of height 4 or less gets none.
    for (double y = r.top() + 3; y < r.bottom() - 1; y += 2)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

// A triangle pointing left or right, with an optional bar before it.
void DrawArrow(QPainter& p, bool right, bool bar, double x) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 170));
    // x is the left edge of the triangle in both directions; just the tip and the back change
    // sides.
    const double tip = right ? x + 6 : x;
    const double back = right ? x : x + 6;
    p.drawPolygon(QPolygonF({QPointF(tip, 7.5), QPointF(back, 2.5), QPointF(back, 12.5)}));
    // The bar stands beyond the tip with a gap of one pixel: right with x = 3 gives a triangle
    // from 3 to 9 and a bar from 10 to 12.
    if (bar)
        p.drawRect(QRectF(right ? x + 7 : x - 3, 2.5, 2, 10));
}

void DrawOpen(QPainter& p) {
    p.setPen(ink);
    p.setBrush(QColor(240, 200, 90));
    p.drawRect(QRectF(1.5, 4.5, 13, 9));
    p.drawPolygon(QPolygonF(
        {QPointF(1.5, 13.5), QPointF(4.5, 7.5), QPointF(16.5, 7.5), QPointF(13.5, 13.5)}));
}

void DrawCut(QPainter& p) {
    p.setPen(QPen(ink, 1.2));
    p.drawLine(QPointF(5, 1), QPointF(11, 10));
    p.drawLine(QPointF(12, 1), QPointF(6, 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(5, 12), 2.5, 2.2);
    p.drawEllipse(QPointF(12, 12), 2.5, 2.2);
}

void DrawPaste(QPainter& p) {
    p.setPen(ink);
    p.setBrush(QColor(190, 140, 80));
    p.drawRect(QRectF(1.5, 2.5, 10, 11));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(4.5, 1.5, 4, 2));
    DrawPage(p, QRectF(7.5, 5.5, 8, 9));
}

void DrawAbout(QPainter& p) {
    p.setPen(ink);
    p.setBrush(QColor(255, 240, 140));
    p.drawEllipse(QRectF(2.5, 0.5, 12, 12));
    QFont font = p.font();
    // A size in pixels keeps the question mark inside the 12-pixel circle whatever the screen
    // resolution.
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(2.5, 0.5, 12, 12), Qt::AlignCenter, "?");
}

// The sun over a window: the whole house, or one window per orientation.
void DrawCalculate(QPainter& p, bool byOrientation) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 190, 40));
    p.drawEllipse(QPointF(13, 3.5), 3, 3);
    if (!byOrientation) {
        // The shift by one pixel is undone by restore, so it applies to the house alone.
        p.save();
        p.translate(0, 1);
        DrawHouse(p, 13);
        p.restore();
        return;
    }
    p.setPen(ink);
    p.setBrush(QColor(120, 190, 235));
    // The upper right quarter is left out because the sun is there.
    for (const QPointF at : {QPointF(1.5, 1.5), QPointF(1.5, 8.5), QPointF(7.5, 8.5)})
        p.drawRect(QRectF(at, QSizeF(5, 5)));
}

} // namespace

QPixmap AppIconPixmap(int size) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawHouse(painter, size);
    return pixmap;
}

QPixmap ToolBarImage(int index) {
    QPixmap pixmap(toolBarImageWidth, toolBarImageHeight);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The index counts buttons without the gaps: mainToolBar has 14 entries, three of them 0,
    // which leaves 0 to 10. Another index returns a fully transparent image.
    switch (index) {
    case 0:
        DrawOpen(p);
        break;
    case 1:
        DrawCut(p);
        break;
    case 2:
        DrawPage(p, QRectF(1.5, 1.5, 8, 10));
        DrawPage(p, QRectF(6.5, 3.5, 8, 10));
        break;
    case 3:
        DrawPaste(p);
        break;
    case 4:
        DrawArrow(p, false, true, 6);
        break;
    case 5:
        DrawArrow(p, false, false, 5);
        break;
    case 6:
        DrawArrow(p, true, false, 5);
        break;
    case 7:
        DrawArrow(p, true, true, 3);
        break;
    case 8:
        DrawAbout(p);
        break;
    case 9:
        DrawCalculate(p, false);
        break;
    case 10:
        DrawCalculate(p, true);
        break;
    default:
        break;
    }
    return pixmap;
}
