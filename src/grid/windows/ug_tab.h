#pragma once

#include "grid/windows/ug_component.h"

#include <QColor>
#include <QFont>
#include <QWidget>
#include <string>
#include <vector>

class QScrollBar;

// The sheet tab bar of a grid, left of the horizontal scroll bar: up to 64 tabs that two arrow
// buttons scroll, a click on a tab reported to the control (whose handler selects the sheet), and
// a grip at the right end that widens or narrows the strip.
class CUGTab : public QWidget, public CUGComponent {
public:
    static constexpr int MaxTabs = 64;

    CUGTab(CUGCtrl* owner, QWidget* parent);

    // 0, or 1 when the bar holds its most tabs already.
    int AddTab(const std::string& label, long id, QColor textColor = Qt::black,
               QColor backColor = QColor(255, 255, 255));
    int GetTabCount() const { return static_cast<int>(tabs.size()); }
    int GetCurrentTab() const { return currentTab; }
    int GetScrollOffset() const { return scrollOffset; }
    int GetMaxScrollOffset() const { return maxScrollOffset; }
    // The left edge of a tab in the strip, after scrolling.
    int TabLeft(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Tab {
        std::string label;
        int width;
        long id;
        QColor textColor;
        QColor backColor;
    };
    void AdjustScrollRange();
    void ResizeStrip(int x);
    int TabAt(int x) const;

    std::vector<Tab> tabs;
    int scrollOffset = 0;
    int maxScrollOffset = 0;
    int currentTab = 0;
    int arrowsWidth;
    QScrollBar* scrollBar;
    QFont tabFont;
    bool sizingArmed = false;
    bool sizingActive = false;
};
