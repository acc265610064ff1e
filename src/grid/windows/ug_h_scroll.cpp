/*
 * Keeps a Qt scroll bar and the grid's left column in step, with the grid deciding where a scroll
 * ends. Update writes the sheet's state into the bar; OnAction and the release signal turn Qt's
 * actions into numbered codes for HScroll, which asks the control to scroll. Bar values leave out
 * the frozen columns: with 2 frozen, left column 5 is value 3, and value 3 leads back to column 5.
 */
#include "grid/windows/ug_h_scroll.h"

#include "grid/control/ug_ctrl.h"
#include "grid/windows/ug_grid.h"
#include "grid/windows/ug_hint.h"

#include <QCursor>
#include <QMouseEvent>

CUGHScroll::CUGHScroll(CUGCtrl* owner, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), CUGComponent(owner) {
    // setValue does not emit actionTriggered, so Update can move the thumb without starting
    // another scroll.
    connect(this, &QAbstractSlider::actionTriggered, this,
            [this](int action) { OnAction(action); });
    connect(this, &QAbstractSlider::sliderReleased, this,
            [this] { HScroll(4, static_cast<unsigned>(sliderPosition())); });
}

void CUGHScroll::Update() {
    const CUGGridInfo& gi = *gridInfo;
    if (gi.maxLeftColumn != shownMaxLeftColumn || gi.frozenColumnCount != shownFrozenColumnCount) {
        // Stored before the layout call below, so an Update reached from there finds nothing
        // changed and skips this block.
        shownMaxLeftColumn = gi.maxLeftColumn;
        shownFrozenColumnCount = gi.frozenColumnCount;
        // Without a default column width a page is one column.
        const int page = gi.defaultColumnWidth > 0
                             ? (gi.cellAreaWidth - gi.frozenWidth) / gi.defaultColumnWidth
                             : 1;
        setRange(0, gi.maxLeftColumn - gi.frozenColumnCount);
        setPageStep(page);
        if (gi.hScrollRect.Height() == 0 && !ctrl->IsInLayout()) {
            ctrl->LayoutComponents();
        }
    }
    setValue(gi.leftColumn - gi.frozenColumnCount);
    update();
}

void CUGHScroll::HScroll(unsigned code, unsigned position) {
    CUGGridInfo& gi = *gridInfo;
    if (!ctrl->GetCellArea()->hasFocus()) {
        ctrl->GetCellArea()->setFocus();
    }
    // The mode holds for the scroll calls below and goes back to 0 on the last line, so every case
    // has to end in break: a return would leave it at 4.
    gi.selectionKeyMode = 4;
    const int column = static_cast<int>(position) + gi.frozenColumnCount;
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
        ctrl->ScrollColumnsBy(static_cast<int>(code));
        break;
    case 6:
        ctrl->ScrollColumnsBy(4);
        break;
    case 7:
        ctrl->ScrollColumnsBy(5);
        break;
    case 4:
        if (gi.hScrollHintEnabled) {
            ctrl->GetScrollHint()->Hide();
        }
        ctrl->SetLeftColumn(column);
        break;
    case 5:
        trackColumn = column;
        if (gi.horizontalScrollMode == 1) {
            ctrl->SetLeftColumn(column);
        }
        if (gi.hScrollHintEnabled) {
            // The pointer's x with the bar's own top edge as y, in control coordinates. Placement
            // 0x14 (0x10 and 4) then centres the hint on the pointer with its bottom one pixel
            // above the bar. Placement and text come before the move because the move reads both.
            const QPoint point =
                ctrl->mapFromGlobal(mapToGlobal(QPoint(mapFromGlobal(QCursor::pos()).x(), 0)));
            CUGHint* hint = ctrl->GetScrollHint();
            hint->SetPlacement(0x14);
            std::string text;
            ctrl->ProvideHorizontalScrollHint(trackColumn, &text);
            hint->SetText(text, false);
            hint->MoveHintWindow(point.x(), point.y() - 1, 20);
            hint->Show();
        }
        break;
    default:
        break;
    }
    gi.selectionKeyMode = 0;
}

void CUGHScroll::OnAction(int action) {
    switch (action) {
    case SliderSingleStepSub:
        HScroll(0, 0);
        break;
    case SliderSingleStepAdd:
        HScroll(1, 0);
        break;
    case SliderPageStepSub:
        HScroll(2, 0);
        break;
    case SliderPageStepAdd:
        HScroll(3, 0);
        break;
    case SliderToMinimum:
        HScroll(6, 0);
        break;
    case SliderToMaximum:
        HScroll(7, 0);
        break;
    case SliderMove:
        HScroll(5, static_cast<unsigned>(sliderPosition()));
        return; // the thumb stays where the pointer holds it
    default:
        return;
    }
    // Qt is about to move the thumb by its own steps: put it where the grid scrolled to.
    setSliderPosition(gridInfo->leftColumn - gridInfo->frozenColumnCount);
}

void CUGHScroll::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && gridInfo->popupMenuEnabled) {
        QPoint screen = event->globalPosition().toPoint();
        ctrl->ShowPopupMenu(0, 0, &screen, UGSection::HScroll);
    }
    QScrollBar::mousePressEvent(event);
}
