/*
 * Sizes the two headings by dragging and passes the other corner clicks to the control. Hovering
 * arms at most one edge, a left press on an armed edge starts the drag, each move during it
 * applies a new heading size and lays the grid out again, and the release ends it. Every handler
 * reads gridInfo, so SetGridInfo must have been called before events arrive.
 */
#include "grid/windows/ug_cnr_btn.h"

#include "grid/control/ug_ctrl.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int EdgeReach = 4; // the sizing edges are the last 3 pixels inside the window

} // namespace

CUGCnrBtn::CUGCnrBtn(CUGCtrl* owner, QWidget* parent) : QWidget(parent), CUGComponent(owner) {
    // Without tracking, moves arrive only while a button is down, and no edge could be armed
    // before the press.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CUGCnrBtn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ctrl->PrepareDeviceContext(&painter, nullptr, UGSection::CornerButton);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    CUGCell cell;
    ctrl->GetEffectiveCell(-1, -1, &cell);
    if (gridInfo->defaultFont != nullptr) {
        painter.setFont(*gridInfo->defaultFont);
    }
    CRect client(0, 0, width(), height());
    ctrl->GetCellType(cell.GetCellType())->OnDraw(&painter, &client, -1, -1, &cell, 0, 0);
}

void CUGCnrBtn::UpdateCursor() {
    setCursor(!sizingArmed        ? gridInfo->arrowCursor
              : sizingSideHeading ? gridInfo->sizeWECursor
                                  : gridInfo->sizeNSCursor);
}

void CUGCnrBtn::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // The corner is as wide as the side heading, so the pointer's x is the new width; -5 becomes
    // 0. The notice gets the value by pointer and may change it before it is applied.
    if (sizingActive) {
        if (sizingSideHeading) {
            int width = std::max(0, point.x());
            ctrl->NotifySideHeadingResizing(&width);
            ctrl->SetSideHeadingWidth(width);
        } else {
            int height = std::max(0, point.y());
            ctrl->NotifyTopHeadingResizing(&height);
            ctrl->SetTopHeadingHeight(height);
        }
        ctrl->LayoutComponents();
        return;
    }
    if ((event->buttons() & Qt::LeftButton) || gridInfo->sizingMode <= 0) {
        return;
    }
    sizingArmed = sizingTopHeading = sizingSideHeading = false;
    // With a width of 60, x from 57 to 59 arms the side edge. It is tested first, so it wins where
    // both edges meet.
    if (point.x() > width() - EdgeReach && ctrl->QueryCanResizeSideHeading() != 0) {
        sizingArmed = sizingSideHeading = true;
    } else if (point.y() > height() - EdgeReach && ctrl->QueryCanResizeTopHeading() != 0) {
        sizingArmed = sizingTopHeading = true;
    }
    UpdateCursor();
}

void CUGCnrBtn::mousePressEvent(QMouseEvent* event) {
    QPoint point = event->position().toPoint();
    CRect corner = gridInfo->cornerRect;
    if (event->button() == Qt::LeftButton) {
        if (sizingArmed) {
            sizingActive = true;
        } else {
            ctrl->NotifyCornerLeftClick(true, &corner, &point, false);
        }
    } else if (event->button() == Qt::RightButton) {
        ctrl->NotifyCornerRightClick(true, &corner, &point, false);
        if (gridInfo->popupMenuEnabled) {
            QPoint screen = mapToGlobal(point);
            ctrl->ShowPopupMenu(-1, -1, &screen, UGSection::CornerButton);
        }
    }
}

void CUGCnrBtn::mouseReleaseEvent(QMouseEvent* event) {
    QPoint point = event->position().toPoint();
    CRect corner = gridInfo->cornerRect;
    if (event->button() == Qt::LeftButton) {
        // The release is reported even when it ends a drag, whose press was not reported.
        sizingActive = false;
        ctrl->NotifyCornerLeftClick(false, &corner, &point, false);
    } else if (event->button() == Qt::RightButton) {
        ctrl->NotifyCornerRightClick(false, &corner, &point, false);
    }
}

void CUGCnrBtn::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    QPoint point = event->position().toPoint();
    CRect corner = gridInfo->cornerRect;
    ctrl->NotifyCornerDoubleClick(&corner, &point, false);
}
