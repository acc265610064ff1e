/*
 * Turns the user's actions on a vertical Qt scroll bar into scrolling of the grid, and sets the
 * thumb from the grid's top row. Steps, pages and drags arrive through OnAction and a thumb
 * release through its own signal; both end in VScroll, which has the control scroll. Update works
 * the other way, from sheet to bar. Both ways convert through scaledMaxTopRow, which Update alone
 * sets, so it must run after the number of top rows changes.
 */
#include "grid/windows/ug_v_scroll.h"

#include "grid/control/ug_ctrl.h"
#include "grid/windows/ug_grid.h"
#include "grid/windows/ug_hint.h"

#include <QCursor>
#include <QMouseEvent>

namespace {

constexpr long MaxPositions = 1000;
constexpr int ThreePositionMode = 2;

} // namespace

CUGVScroll::CUGVScroll(CUGCtrl* owner, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), CUGComponent(owner) {
    connect(this, &QAbstractSlider::actionTriggered, this,
            [this](int action) { OnAction(action); });
    connect(this, &QAbstractSlider::sliderReleased, this,
            [this] { VScroll(4, static_cast<unsigned>(sliderPosition())); });
}

int CUGVScroll::ThumbPosition() const {
    if (gridInfo->verticalScrollMode == ThreePositionMode) {
        return 1;
    }
    if (scaledMaxTopRow > 0) {
        // With 5000 top rows, row 2503 gives 2503 * 1000 / 5000 = 500, and RowAtPosition turns 500
        // back into row 2500: a drag reaches every fifth row, a line step reaches them all.
        return static_cast<int>(gridInfo->topRow * MaxPositions / scaledMaxTopRow);
    }
    return static_cast<int>(gridInfo->topRow);
}

long CUGVScroll::RowAtPosition(unsigned position) const {
    if (scaledMaxTopRow > 0) {
        return static_cast<long>(position) * scaledMaxTopRow / MaxPositions;
    }
    return static_cast<long>(position);
}

void CUGVScroll::Update() {
    const CUGGridInfo& gi = *gridInfo;
    if (gi.maxTopRow != shownMaxTopRow || gi.verticalScrollMode != shownScrollMode ||
        gi.frozenRowCount != shownFrozenRowCount) {
        shownMaxTopRow = gi.maxTopRow;
        shownScrollMode = gi.verticalScrollMode;
        shownFrozenRowCount = gi.frozenRowCount;
        const bool threePositions = gi.verticalScrollMode == ThreePositionMode;
        scaledMaxTopRow = 0;
        if (threePositions) {
            setRange(0, 2);
            setPageStep(0);
        } else if (gi.maxTopRow <= MaxPositions) {
            // Scrolling by a page goes through ScrollRowsBy, so this step mainly sizes the thumb:
            // a 400 high area with rows of 20 gives 20. A row height of zero would divide by zero,
            // hence the 1.
            const int page = gi.defaultRowHeight > 0 ? gi.cellAreaHeight / gi.defaultRowHeight : 1;
            setRange(static_cast<int>(gi.frozenRowCount), static_cast<int>(gi.maxTopRow));
            setPageStep(page);
        } else {
            scaledMaxTopRow = gi.maxTopRow;
            setRange(static_cast<int>(gi.frozenRowCount), static_cast<int>(MaxPositions));
            setPageStep(1);
        }
        update();
        // A bar without width needs a new layout to get its room. The IsInLayout test keeps an
        // Update made during a layout from starting another.
        if (gi.vScrollRect.Width() == 0 && !ctrl->IsInLayout()) {
            ctrl->LayoutComponents();
        }
    }
    setValue(ThumbPosition());
}

void CUGVScroll::VScroll(unsigned code, unsigned position) {
    CUGGridInfo& gi = *gridInfo;
    if (!ctrl->GetCellArea()->hasFocus()) {
        ctrl->GetCellArea()->setFocus();
    }
    // This mode holds only while the scroll runs. The cases leave by break, not return, so that
    // the reset at the end is reached.
    gi.selectionKeyMode = 4;
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
        ctrl->ScrollRowsBy(static_cast<int>(code));
        break;
    case 6:
        // ScrollRowsBy numbers top and bottom 4 and 5, which here mean thumb release and drag, so
        // these two codes are translated rather than passed on.
        ctrl->ScrollRowsBy(4);
        break;
    case 7:
        ctrl->ScrollRowsBy(5);
        break;
    case 4:
        if (gi.vScrollHintEnabled) {
            ctrl->GetScrollHint()->Hide();
        }
        ctrl->SetTopRow(RowAtPosition(position));
        break;
    case 5: {
        trackRow = RowAtPosition(position);
        if (gi.verticalScrollMode == 1) {
            ctrl->SetTopRow(trackRow);
        }
        if (gi.vScrollHintEnabled) {
            // Only the pointer's height counts: x is pinned to the bar's left edge, so the hint
            // stays beside the bar when the pointer strays sideways.
            const QPoint point =
                ctrl->mapFromGlobal(mapToGlobal(QPoint(0, mapFromGlobal(QCursor::pos()).y())));
            CUGHint* hint = ctrl->GetScrollHint();
            hint->SetPlacement(0x22);
            std::string text;
            ctrl->ProvideVerticalScrollHint(trackRow, &text);
            hint->SetText(text, false);
            hint->MoveHintWindow(point.x() - 1, point.y(), 40);
            hint->Show();
        }
        break;
    }
    default:
        break;
    }
    gi.selectionKeyMode = 0;
}

void CUGVScroll::OnAction(int action) {
    switch (action) {
    case SliderSingleStepSub:
        VScroll(0, 0);
        break;
    case SliderSingleStepAdd:
        VScroll(1, 0);
        break;
    case SliderPageStepSub:
        VScroll(2, 0);
        break;
    case SliderPageStepAdd:
        VScroll(3, 0);
        break;
    case SliderToMinimum:
        VScroll(6, 0);
        break;
    case SliderToMaximum:
        VScroll(7, 0);
        break;
    case SliderMove:
        VScroll(5, static_cast<unsigned>(sliderPosition()));
        return; // the thumb stays where the pointer holds it
    default:
        return;
    }
    // Qt is about to move the thumb by its own steps: put it where the grid scrolled to.
    setSliderPosition(ThumbPosition());
}

void CUGVScroll::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && gridInfo->popupMenuEnabled) {
        QPoint screen = event->globalPosition().toPoint();
        ctrl->ShowPopupMenu(0, 0, &screen, UGSection::VScroll);
    }
    QScrollBar::mousePressEvent(event);
}
