// The neutral defaults of the grid's notifications, queries and providers: notifications do
// nothing, queries allow, providers supply a plain value.
#include "grid/control/ug_ctrl.h"

#include <QGuiApplication>
#include <QPainter>
#include <cstring>
#include <utility>

void CUGCtrl::NotifyGridGotFocus(int) {
}
void CUGCtrl::NotifyGridCreated() {
}
void CUGCtrl::NotifySheetSetup(int) {
}
// Receives the old column and row, then the new ones. An override that returns 0 makes the move
// methods return 2 before the target changes.
int CUGCtrl::QueryCanMoveCurrentCell(int, long, int, long) {
    return 1;
}
// Receives the old and new left column, then the old and new top row. A 0 stops the scroll, or the
// whole cell move that would need it.
int CUGCtrl::QueryCanScrollView(int, int, long, long) {
    return 1;
}
// Receives the row count, how many rows past the end were asked for, and the number the data
// source reported as found.
void CUGCtrl::NotifyMovedPastLastRow(long, long, long) {
}
int CUGCtrl::QueryCanResizeColumn(int) {
    return 1;
}
void CUGCtrl::NotifyColumnResizing(int, int*) {
}
void CUGCtrl::NotifyColumnResized(int, int*) {
}
int CUGCtrl::QueryCanResizeRow(long) {
    return 1;
}
void CUGCtrl::NotifyRowResizing(long, int*) {
}
void CUGCtrl::NotifyRowResized(long, int*) {
}
int CUGCtrl::QueryCanResizeTopHeading() {
    return 1;
}
int CUGCtrl::QueryCanResizeSideHeading() {
    return 1;
}
int CUGCtrl::NotifyTopHeadingResizing(int*) {
    return 1;
}
int CUGCtrl::NotifySideHeadingResizing(int*) {
    return 1;
}
int CUGCtrl::NotifyTopHeadingResized(int*) {
    return 1;
}
int CUGCtrl::NotifySideHeadingResized(int*) {
    return 1;
}
void CUGCtrl::NotifyColumnChanged(int, int) {
}
void CUGCtrl::NotifyRowChanged(long, long) {
}
// Arguments run old column, new column, old row, new row. It comes once per move, even when both
// have changed.
void CUGCtrl::NotifyCellChanged(int, int, long, long) {
}
void CUGCtrl::NotifyLeftColumnChanged(int, int) {
}
void CUGCtrl::NotifyTopRowChanged(long, long) {
}
void CUGCtrl::NotifyCellLeftClick(int, long, bool, CRect*, QPoint*, bool) {
}
void CUGCtrl::NotifyCellRightClick(int, long, bool, CRect*, QPoint*, bool) {
}
void CUGCtrl::NotifyCellDoubleClick(int, long, CRect*, QPoint*, bool) {
}
void CUGCtrl::NotifyMouseMove(int, long, QPoint*, unsigned, bool) {
}
void CUGCtrl::NotifyTopHeadingLeftClick(int, long, bool, CRect*, QPoint*, bool) {
}
void CUGCtrl::NotifyTopHeadingRightClick(int, long, bool, CRect*, QPoint*, bool) {
}
void CUGCtrl::NotifyTopHeadingDoubleClick(int, long, CRect*, QPoint*, bool) {
}
void CUGCtrl::NotifySideHeadingLeftClick(int, long, bool, CRect*, QPoint*, bool) {
}
void CUGCtrl::NotifySideHeadingRightClick(int, long, bool, CRect*, QPoint*, bool) {
}
void CUGCtrl::NotifySideHeadingDoubleClick(int, long, CRect*, QPoint*, bool) {
}
void CUGCtrl::NotifyCornerLeftClick(bool, CRect*, QPoint*, bool) {
}
void CUGCtrl::NotifyCornerRightClick(bool, CRect*, QPoint*, bool) {
}
void CUGCtrl::NotifyCornerDoubleClick(CRect*, QPoint*, bool) {
}
void CUGCtrl::NotifyKeyDown(unsigned*, bool) {
}
void CUGCtrl::NotifyCharacter(unsigned*, bool) {
}
void CUGCtrl::NotifyCellFetched(int, long, CUGCell*) {
}
void CUGCtrl::NotifyCellStoring(int, long, CUGCell*) {
}
int CUGCtrl::NotifyCellTypeEvent(long, int, long, long, long) {
    return 1;
}
int CUGCtrl::QueryCanStartEdit(int, long, QWidget**) {
    return 1;
}
int CUGCtrl::QueryAcceptEditKey(int, long, QWidget*, unsigned*) {
    return 1;
}
int CUGCtrl::QueryAcceptEdit(int, long, QWidget*, const char*, bool) {
    return 1;
}
int CUGCtrl::QueryContinueEdit(int, long, int*, long*) {
    return 1;
}
void CUGCtrl::NotifyEditEnded(int, long) {
}
void CUGCtrl::NotifyMenuCommand(int, long, int, int) {
}
int CUGCtrl::QueryShowMenu(int, long, int) {
    return 1;
}

int CUGCtrl::ProvideTooltipText(int col, long row, int, std::string* text) {
    // A null text is accepted and the result is still 1. Column 2, row 7 gives "Col:2 Row:7".
    if (text != nullptr) {
        *text = "Col:" + std::to_string(col) + " Row:" + std::to_string(row);
    }
    return 1;
}

int CUGCtrl::ProvideVerticalScrollHint(long, std::string*) {
    return 1;
}
int CUGCtrl::ProvideHorizontalScrollHint(int, std::string*) {
    return 1;
}

// Returns -1, 0 or 1 for a before, equal to or after b.
int CUGCtrl::CompareCells(CUGCell* a, CUGCell* b, int flags) {
    // Bit 2 reverses the order by swapping the cells, so 3 against 8 gives 1 instead of -1. As it
    // happens before the null tests, missing cells change ends too.
    if ((flags & 2) != 0) {
        std::swap(a, b);
    }
    // A missing cell comes before an existing one, and two missing ones are equal. Missing text is
    // treated the same way below, which also keeps null away from strcmp.
    if (a == nullptr || b == nullptr) {
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    }
    const char* textA = a->GetText();
    const char* textB = b->GetText();
    if (textA == nullptr || textB == nullptr) {
        return textA == textB ? 0 : (textA == nullptr ? -1 : 1);
    }
    // These types compare as numbers, which puts 9 before 10; as text, "10" would come first.
    switch (a->GetDataType()) {
    case 2:
    case 3:
    case 5: {
        const double x = a->GetNumber();
        const double y = b->GetNumber();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default: {
        // strcmp compares bytes, so case matters. Only the sign of its result is defined, hence
        // the reduction to -1, 0 or 1.
        const int result = std::strcmp(textA, textB);
        return result < 0 ? -1 : (result > 0 ? 1 : 0);
    }
    }
}

void CUGCtrl::PrepareDeviceContext(QPainter*, QPainter*, int) {
}
void CUGCtrl::AdjustComponentRects(CRect*, CRect*, CRect*, CRect*, CRect*, CRect*, CRect*) {
}
void CUGCtrl::NotifyTabSelected(int) {
}

QColor CUGCtrl::GetDefaultBackgroundColor(int section) {
    // Read on each call, so a changed application palette shows at the next request.
    const QPalette palette = QGuiApplication::palette();
    return palette.color(section == 1 ? QPalette::Base : QPalette::Button);
}

void CUGCtrl::DrawFocusRectangle(QPainter* dc, CRect* rect) {
    if (dc == nullptr || rect == nullptr) {
        return;
    }
    // The focus frame runs along the edge pixels of the rectangle less its last column and row.
    const CRect frame(rect->left, rect->top, rect->right - 1, rect->bottom - 1);
    // A rectangle only one pixel wide or high leaves nothing to draw after the reduction.
    if (frame.Width() < 1 || frame.Height() < 1) {
        return;
    }
    dc->save();
    dc->setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    dc->setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than the size it is given, hence the
    // further - 1. A rectangle 75 wide gives a frame of 74, and 73 is passed.
    dc->drawRect(frame.left, frame.top, frame.Width() - 1, frame.Height() - 1);
    dc->restore();
}

void CUGCtrl::NotifyGridLostFocus(int) {
}
int CUGCtrl::QueryCanDragColumn(int) {
    return 1;
}
int CUGCtrl::NotifyColumnDropped(int, int) {
    return 1;
}
