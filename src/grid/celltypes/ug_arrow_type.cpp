/*
 * Draws cells that show one or two small arrows, chosen by the type style, in place of text.
 * OnDraw takes the border and the inner rectangle from the base class, fills the background and
 * places the glyphs around the centre with Arrow, which draws through Polyline.
 */
#include "grid/celltypes/ug_arrow_type.h"

#include "grid/cell/ug_cell.h"

#include <QPainter>
#include <initializer_list>

namespace {

// A polyline whose last segment stops one pixel short, drawn around the centre.
void Polyline(QPainter* dc, int cx, int cy, std::initializer_list<QPoint> points) {
    const QPoint* previous = nullptr;
    for (const QPoint& point : points) {
        if (previous != nullptr) {
            const QPoint a(cx + previous->x(), cy + previous->y());
            QPoint b(cx + point.x(), cy + point.y());
            // The loop variable refers to the list element itself, so comparing addresses finds
            // the last point. The end moves back one step in each direction of travel: from (1,
            // -1) to (1, 1) the line ends at (1, 0).
            if (&point == points.end() - 1) {
                b -= QPoint((b.x() > a.x()) - (b.x() < a.x()), (b.y() > a.y()) - (b.y() < a.y()));
            }
            dc->drawLine(a, b);
        }
        previous = &point;
    }
}

// One arrow pointing right (dir 1) or left (dir -1) with its bar at dx from the centre.
void Arrow(QPainter* dc, int cx, int cy, int dir) {
    // The shortened end makes the bar run from -3 to 3, seven pixels even about the centre. The
    // second polyline outlines the head and fills its middle.
    Polyline(dc, cx, cy, {QPoint(-dir, -3), QPoint(-dir, 4)});
    Polyline(dc, cx, cy,
             {QPoint(0, -2), QPoint(0, 2), QPoint(2 * dir, 0), QPoint(dir, -1), QPoint(dir, 1)});
}

} // namespace

void CUGArrowType::OnDraw(QPainter* dc, CRect* rect, int, long, CUGCell* cell, int selected,
                          int current) {
    CRect inner;
    DrawBorder(dc, rect, &inner, cell);
    // The current cell is highlighted whatever the grid's draw mode says, unlike in DrawCellText.
    dc->fillRect(inner.ToQRect(), selected != 0 || current != 0 ? cell->GetHighlightBackColor()
                                                                : cell->GetBackColor());
    if (inner.Width() < 4) {
        return;
    }
    const int cx = inner.left + inner.Width() / 2;
    const int cy = inner.top + inner.Height() / 2;
    const int style = cell->GetTypeStyle() < 0 ? 0 : cell->GetTypeStyle();
    dc->setPen(QPen(cell->GetTextColor(), 1));
    // The first matching bit wins, so 0x30 draws a right arrow. A nonzero style with none of the
    // four bits draws only border and background.
    if (style == 0 || (style & 0x10) != 0) {
        Arrow(dc, cx, cy, 1);
    } else if ((style & 0x20) != 0) {
        Arrow(dc, cx, cy, -1);
    } else if ((style & 0x40) != 0) {
        // One glyph covers four columns, from one behind its centre to two ahead, so centres 6
        // pixels apart keep the two separate.
        Arrow(dc, cx + 3, cy, 1);
        Arrow(dc, cx - 3, cy, 1);
    } else if ((style & 0x80) != 0) {
        Arrow(dc, cx + 3, cy, -1);
        Arrow(dc, cx - 3, cy, -1);
    }
}
