/*
 * Lays the sheet tabs side by side in a strip and turns mouse input into a tab choice, a scroll or
 * a new strip width. Tab positions come from TabLeft, which combines the stored widths, the room
 * kept for the arrows and scrollOffset, so painting and hit testing agree. AddTab and resizeEvent
 * recompute maxScrollOffset, which limits both the right arrow and the scroll after a click.
 * Hovering over the right end arms the grip; a left press then makes later moves change the width
 * until a release.
 */
#include "grid/windows/ug_tab.h"

#include "grid/control/ug_ctrl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int ScrollStep = 5;
constexpr int GripReach = 7;
constexpr int TabPadding = 20;

} // namespace

CUGTab::CUGTab(CUGCtrl* owner, QWidget* parent)
    : QWidget(parent), CUGComponent(owner),
      arrowsWidth(2 * QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent)),
      scrollBar(new QScrollBar(Qt::Horizontal, this)) {
    // Moves must arrive with no button down, because hovering is what arms the grip.
    setMouseTracking(true);
    tabFont.setFamily(QStringLiteral("Arial"));
    tabFont.setPixelSize(14);
    tabFont.setWeight(QFont::Medium);
    // With the value held at 1 in a range of 0 to 2, neither arrow reaches an end. The bar serves
    // as two buttons, and the real position is scrollOffset.
    scrollBar->setRange(0, 2);
    scrollBar->setValue(1);
    connect(scrollBar, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderSingleStepSub && scrollOffset > 0) {
            scrollOffset = std::max(0, scrollOffset - ScrollStep);
            update();
        } else if (action == QAbstractSlider::SliderSingleStepAdd &&
                   scrollOffset < maxScrollOffset - ScrollStep) {
            scrollOffset += ScrollStep;
            update();
        }
        // Qt copies the slider position into the value after this signal, so putting it back to 1
        // here undoes the step.
        scrollBar->setSliderPosition(1);
    });
}

int CUGTab::AddTab(const std::string& label, long id, QColor textColor, QColor backColor) {
    if (GetTabCount() >= MaxTabs) {
        return 1;
    }
    // The width is measured once and stored. Half of the padding lies left of the text, which
    // paintEvent starts 10 pixels in.
    const int width =
        QFontMetrics(tabFont).horizontalAdvance(QString::fromStdString(label)) + TabPadding;
    tabs.push_back({label, width, id, textColor, backColor});
    AdjustScrollRange();
    update();
    return 0;
}

int CUGTab::TabLeft(int index) const {
    int left = arrowsWidth - scrollOffset;
    for (int i = 0; i < index && i < GetTabCount(); ++i) {
        left += tabs[static_cast<size_t>(i)].width;
    }
    return left;
}

void CUGTab::AdjustScrollRange() {
    if (tabs.empty()) {
        return;
    }
    int sum = 0;
    for (const Tab& tab : tabs) {
        sum += tab.width;
    }
    // With tabs 300 wide in a strip of 250 and arrows of 32, excess is 82 and the limit 102. The
    // extra 20 lets the slanted end of the last tab clear the grip.
    const int excess = sum - (width() - arrowsWidth);
    maxScrollOffset = excess < 1 ? 0 : excess + 20;
}

void CUGTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    scrollBar->setGeometry(0, 1, arrowsWidth, std::max(0, height() - 1));
    AdjustScrollRange();
}

void CUGTab::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    const QColor shadow = palette().color(QPalette::Dark);
    painter.fillRect(rect(), face);
    painter.setFont(tabFont);
    const int top = 0;
    const int bottom = height() - 1;
    auto drawTab = [&](const Tab& tab, int left, const QColor& fill) {
        const int right = left + tab.width;
        painter.setPen(Qt::black);
        painter.setBrush(fill);
        painter.drawPolygon(QPolygon({QPoint(left, top), QPoint(left + 7, bottom),
                                      QPoint(right + 2, bottom), QPoint(right + 9, top)}));
        painter.setPen(tab.textColor);
        painter.drawText(QPoint(left + 10, top + 1 + QFontMetrics(tabFont).ascent()),
                         QString::fromStdString(tab.label));
    };
    for (int i = 0; i < GetTabCount(); ++i) {
        const Tab& tab = tabs[static_cast<size_t>(i)];
        drawTab(tab, TabLeft(i), i == currentTab ? QColor(Qt::white) : tab.backColor);
    }
    // The current tab is painted again because each tab's slanted right side runs 9 pixels into
    // its neighbour. The white line then removes its top border. With no tabs the test fails and
    // nothing is indexed.
    if (currentTab < GetTabCount()) {
        const Tab& tab = tabs[static_cast<size_t>(currentTab)];
        const int left = TabLeft(currentTab);
        drawTab(tab, left, Qt::white);
        painter.setPen(Qt::white);
        painter.drawLine(left + 1, top, left + tab.width + 8, top);
    }
    // The sizing grip at the right end.
    const QColor grip[] = {Qt::black, shadow, face, face, Qt::white, face};
    for (int i = 0; i < 6; ++i) {
        painter.setPen(grip[i]);
        painter.drawLine(width() - 1 - i, 0, width() - 1 - i, height() - 1);
    }
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, arrowsWidth, 0);
}

int CUGTab::TabAt(int x) const {
    for (int i = 0; i < GetTabCount(); ++i) {
        const int left = TabLeft(i);
        // Neighbours share three pixels at their border, and there the left tab wins because it is
        // tested first.
        if (x >= left && x <= left + tabs[static_cast<size_t>(i)].width + 2) {
            return i;
        }
    }
    return -1;
}

void CUGTab::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        if (gridInfo->popupMenuEnabled) {
            QPoint screen = mapToGlobal(point);
            ctrl->ShowPopupMenu(TabAt(point.x()), 0, &screen, UGSection::Tab);
        }
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (sizingArmed) {
        sizingActive = true;
        return;
    }
    const int index = TabAt(point.x());
    if (index < 0) {
        return;
    }
    currentTab = index;
    const int left = TabLeft(index);
    const int right = left + tabs[static_cast<size_t>(index)].width;
    // A partly hidden tab is scrolled into view. With arrows of 32, a left edge of 20 and an
    // offset of 40, the offset drops to 23 and the tab starts at 37. The left edge is tested
    // first, so a tab wider than the strip shows its beginning.
    if (left - ScrollStep < arrowsWidth) {
        scrollOffset = std::max(0, scrollOffset - (arrowsWidth - (left - ScrollStep)));
    } else if (right + 19 > width()) {
        scrollOffset = std::min(maxScrollOffset, scrollOffset + right + 19 - width());
    }
    update();
    ctrl->NotifyTabSelected(static_cast<int>(tabs[static_cast<size_t>(index)].id));
}

void CUGTab::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (sizingActive) {
        ResizeStrip(x);
        return;
    }
    sizingArmed = x > width() - GripReach;
    setCursor(sizingArmed ? gridInfo->sizeWECursor : Qt::ArrowCursor);
}

void CUGTab::mouseReleaseEvent(QMouseEvent*) {
    sizingActive = false;
}

void CUGTab::ResizeStrip(int x) {
    const QWidget* control = ctrl;
    // The inner max keeps the upper bound at 5 or more in a narrow control, since std::clamp needs
    // its bounds in order.
    gridInfo->tabWidth = std::clamp(x, 5, std::max(5, control->width() - 15));
    ctrl->LayoutWithTabResizing();
}
