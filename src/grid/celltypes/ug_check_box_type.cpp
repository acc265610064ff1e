/*
 * Draws a check box with its label inside a grid cell and flips the cell's number between 0 and 1.
 * OnDraw and OnLeftClick each work out the box from a height through BoxSide, three pixels in from
 * the left and centred vertically, so a change to that layout has to be made in both. The click
 * and space-key paths load the cell into the shared toggleCell, stop if it is read-only, and leave
 * storing, redrawing and reporting to Toggle.
 */
#include "grid/celltypes/ug_check_box_type.h"

#include "grid/cell/ug_cell.h"
#include "grid/control/ug_ctrl.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace {

constexpr int MaxSide = 12;
constexpr int Recessed = 0x100;
constexpr int Raised = 0x200;
constexpr int Tick = 0x1000;

// Leaves three pixels above and below the box and caps it at 12: height 20 gives 12, height 14
// gives 8. Height 10 gives 4, which OnDraw finds too small for a box.
int BoxSide(int height) {
    return std::min(height - 6, MaxSide);
}

// A line that stops one pixel short of its end point.
void Line(QPainter* dc, int x1, int y1, int x2, int y2) {
    // dx and dy are the line's direction on each axis: -1, 0 or 1. QPainter paints both end
    // points, so stepping back by them drops the last pixel: (0,0) to (4,4) paints 0 through 3.
    const int dx = (x2 > x1) - (x2 < x1);
    const int dy = (y2 > y1) - (y2 < y1);
    if (dx == 0 && dy == 0) {
        return;
    }
    dc->drawLine(x1, y1, x2 - dx, y2 - dy);
}

} // namespace

CUGCheckBoxType::CUGCheckBoxType() {
    canEdit = 0;
    canOverlap = 0;
    drawLabel = 1;
    // These two pens take their colours from the palette once, here; OnDraw asks for the Base
    // colour at every draw.
    const QPalette palette = QGuiApplication::palette();
    boxShadowPen = QPen(palette.color(QPalette::Dark), 1);
    boxFacePen = QPen(palette.color(QPalette::Button), 1);
}

const char* CUGCheckBoxType::GetName() const {
    return "Standard CheckBox Type";
}

const char* CUGCheckBoxType::GetTypeGuid() const {
    return "{93AAB8D0-F749-11D0-9C7F-0080C83F712F}";
}

void CUGCheckBoxType::OnDraw(QPainter* dc, CRect* rect, int col, long row, CUGCell* cell,
                             int selected, int current) {
    CRect inner;
    DrawBorder(dc, rect, &inner, cell);
    // A negative style has high bits set and could match the masks below, so it counts as 0, the
    // plain box.
    const int style = cell->GetTypeStyle() < 0 ? 0 : cell->GetTypeStyle();
    const int side = BoxSide(inner.Height());
    const int left = inner.left + 3;
    const int top = inner.top + (inner.Height() - side) / 2;
    const int right = left + side;
    const int bottom = top + side;
    const bool highlighted =
        selected != 0 || (current != 0 && (ctrl->GetGridInfo()->currentCellDrawMode & 2) != 0);
    dc->fillRect(QRect(inner.left, inner.top, side + 6, inner.Height()),
                 highlighted ? cell->GetHighlightBackColor() : cell->GetBackColor());

    if (side > 5) {
        const QPen black(Qt::black, 1);
        int l = left + 1;
        int t = top + 1;
        int r = right;
        int b = bottom;
        // Draws two nested one-pixel rings and then shrinks l, t, r and b to the area inside them.
        // With side 12 and left 0, the fill covers x 2 to 10, against 1 to 11 for the plain box.
        auto frame = [&](const QPen& outerUpper, const QPen& outerLower, const QPen& innerLower,
                         const QPen& innerUpper) {
            dc->setPen(outerUpper);
            Line(dc, left, bottom, left, top);
            Line(dc, left, top, right, top);
            dc->setPen(outerLower);
            Line(dc, right, top, right, bottom);
            Line(dc, right, bottom, left, bottom);
            dc->setPen(innerLower);
            Line(dc, left + 1, bottom - 1, right - 1, bottom - 1);
            Line(dc, right - 1, bottom - 1, right - 1, top + 1);
            dc->setPen(innerUpper);
            Line(dc, right - 1, top + 1, left + 1, top + 1);
            Line(dc, left + 1, top + 1, left + 1, bottom - 1);
            l = left + 2;
            t = top + 2;
            r = right - 1;
            b = bottom - 1;
        };
        // Recessed is tested first, so it wins when both bits are set.
        if ((style & Recessed) != 0) {
            frame(boxShadowPen, boxLightPen, boxFacePen, black);
        } else if ((style & Raised) != 0) {
            frame(boxLightPen, black, boxShadowPen, boxFacePen);
        } else {
            dc->setPen(black);
            Line(dc, left, top, right, top);
            Line(dc, right, top, right, bottom);
            Line(dc, right, bottom, left, bottom);
            Line(dc, left, bottom, left, top);
        }
        dc->fillRect(QRect(l, t, r - l, b - t), QGuiApplication::palette().color(QPalette::Base));
        if (cell->GetNumber() > 0) {
            dc->setPen(black);
            if ((style & Tick) != 0) {
                // The long stroke deliberately overshoots the frame: in a plain box of side 12 its
                // last pixel is at left + 14, while the frame ends at left + 12.
                Line(dc, l + 2, b - 4, l + 4, b - 2);
                Line(dc, l + 4, b - 2, r + 3, t - 1);
                if (side > 9) {
                    Line(dc, l + 2, b - 5, l + 4, b - 3);
                    Line(dc, l + 4, b - 3, r + 3, t - 2);
                    Line(dc, l + 5, b - 2, r + 4, t - 1);
                    Line(dc, l + 2, b - 6, l + 5, b - 3);
                }
            } else {
                l += 1;
                t += 1;
                r -= 2;
                b -= 2;
                // The end points lie one pixel past the corners because Line leaves out the last
                // pixel. Boxes over 9 get parallel strokes on both sides of each diagonal.
                Line(dc, l, t, r + 1, b + 1);
                Line(dc, l, b, r + 1, t - 1);
                if (side > 9) {
                    Line(dc, l + 1, t, r + 1, b);
                    Line(dc, l, b - 1, r, t - 1);
                    Line(dc, l, t + 1, r, b + 1);
                    Line(dc, l + 1, b, r + 1, t);
                }
            }
        }
    }
    CRect label = inner;
    label.left += side + 6;
    DrawCellText(dc, &label, 0, col, row, cell, selected, current);
}

// Expects toggleCell to hold the cell's contents already, since the whole of it is written back.
// The event goes out after the value is stored, and its answer is ignored.
int CUGCheckBoxType::Toggle(int col, long row, int newValue) {
    toggleCell.SetNumber(newValue);
    ctrl->SetCell(col, row, &toggleCell);
    ctrl->RedrawCell(col, row);
    ctrl->NotifyCellTypeEvent(GetTypeId(), col, row, ValueChanged, newValue);
    return 1;
}

int CUGCheckBoxType::OnLeftClick(int col, long row, bool down, CRect* rect, QPoint* point) {
    if (rect == nullptr || point == nullptr) {
        return 0;
    }
    const int side = BoxSide(rect->Height());
    const int left = rect->left + 3;
    const int top = rect->top + (rect->Height() - side) / 2;
    // Only a release counts, and the edges belong to the box: a rect at left 100, top 50 and
    // height 20 accepts x 103 to 115 and y 54 to 66.
    if (point->x() < left || point->x() > left + side || point->y() < top ||
        point->y() > top + side || down) {
        return 0;
    }
    ctrl->GetEffectiveCell(col, row, &toggleCell);
    if (toggleCell.GetReadOnly() != 0) {
        return 0;
    }
    return Toggle(col, row, toggleCell.GetNumber() == 0 ? 1 : 0);
}

int CUGCheckBoxType::OnDoubleClick(int col, long row, CRect* rect, QPoint* point) {
    // Passing down as true makes OnLeftClick answer 0, so the double click itself changes nothing.
    return OnLeftClick(col, row, true, rect, point);
}

int CUGCheckBoxType::OnCharacter(int, long, unsigned* key) {
    if (key == nullptr || *key != ' ') {
        return 0;
    }
    const int col = ctrl->GetCurrentColumn();
    const long row = ctrl->GetCurrentRow();
    // toggleCell still carries the properties of the cell handled before, so its flags are cleared
    // ahead of the load.
    toggleCell.SetPropertyFlags(0);
    ctrl->GetCell(col, row, &toggleCell);
    if (toggleCell.GetReadOnly() != 0) {
        return 0;
    }
    return Toggle(col, row, toggleCell.GetBool() ? 0 : 1);
}
