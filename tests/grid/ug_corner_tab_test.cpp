/*
 * Mouse events sent straight to the corner button and the tab bar drive these tests, which then
 * read the outcome from the grid and its sheet info. Dragging an edge must change a heading size
 * or the strip width, while a tab click travels through NotifyTabSelected to SelectSheet. The
 * tests write tabWidth directly, so they call LayoutComponents before aiming at the tabs.
 */
#include "grid/grid_fixture.h"
#include "grid/windows/ug_cnr_btn.h"
#include "grid/windows/ug_tab.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A grid whose tabs select its sheets, and that records the corner's clicks.
class SheetGrid : public CUGCtrl {
public:
    // Tab ids serve as sheet indexes. The overflow test gives its ten tabs id 0, so that clicks
    // there stay on the one sheet.
    void NotifyTabSelected(int tabId) override { SelectSheet(tabId, true); }
    void NotifyCornerLeftClick(bool down, CRect*, QPoint*, bool) override {
        corner.push_back(down ? "down" : "up");
    }
    std::vector<std::string> corner;
};

class UGCornerTabTest : public ::testing::Test {
protected:
    SheetGrid& grid() { return *form.grid; }
    GridFormT<SheetGrid> form;
};

TEST_F(UGCornerTabTest, DraggingTheCornerEdgesResizesBothHeadings) {
    CUGCnrBtn* corner = grid().GetCornerButton();
    CUGGridInfo& gi = form.Info();
    ASSERT_EQ(corner->size(), QSize(40, 20));

    // The right edge is the last 3 pixels: x 37..39.
    SendMouse(corner, QEvent::MouseMove, QPoint(36, 5));
    EXPECT_FALSE(corner->IsSizingArmed());
    // The pointer's x becomes the new width, 60, which also moves the left edge of the cell area.
    DragMouse(corner, QPoint(37, 5), QPoint(60, 5));
    EXPECT_EQ(gi.sideHeadingWidth, 60);
    EXPECT_EQ(gi.cellAreaRect.left, 60);

    DragMouse(corner, QPoint(10, 18), QPoint(10, 35));
    EXPECT_EQ(gi.topHeadingHeight, 35);
    EXPECT_EQ(corner->size(), QSize(60, 35));
    // Above the window the height stops at 0; a release after a drag is still reported.
    DragMouse(corner, QPoint(10, 33), QPoint(10, -8));
    EXPECT_EQ(gi.topHeadingHeight, 0);
    // Three drags give three releases and no "down": a press that starts sizing is not reported as
    // a click.
    EXPECT_EQ(grid().corner, (std::vector<std::string>{"up", "up", "up"}));
}

TEST_F(UGCornerTabTest, SwitchingSheetsByTabKeepsEachSheetsCells) {
    grid().SetSheetCount(3);
    for (int sheet = 0; sheet < 3; ++sheet) {
        // Counts and cell text go to the selected sheet, so the selection has to come first.
        grid().SelectSheet(sheet, true);
        grid().SetColumnCount(2, false);
        grid().SetRowCount(2, false);
        grid().SetCellText(0, 0, ("sheet " + std::to_string(sheet)).c_str());
    }
    CUGTab* tabs = grid().GetTabBar();
    for (int sheet = 0; sheet < 3; ++sheet) {
        tabs->AddTab("Sheet " + std::to_string(sheet), sheet);
    }
    form.Info().tabWidth = 250;
    grid().LayoutComponents();
    ASSERT_GT(tabs->width(), 0);

    struct Click {
        int tab;
        int offset; // from the tab's left edge
    };
    for (const Click& click : {Click{1, 10}, Click{0, 10}, Click{2, 5}}) {
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier,
                          QPoint(tabs->TabLeft(click.tab) + click.offset, 8));
        EXPECT_EQ(tabs->GetCurrentTab(), click.tab);
        EXPECT_EQ(grid().GetCurrentSheet(), click.tab);
        EXPECT_STREQ(grid().GetCellText(0, 0), ("sheet " + std::to_string(click.tab)).c_str());
    }
    // Two pixels right of a tab's right edge still select it.
    const int firstRight = tabs->TabLeft(1);
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, QPoint(firstRight + 1, 8));
    EXPECT_EQ(tabs->GetCurrentTab(), 0);
}

TEST_F(UGCornerTabTest, TheStripGripWidensAndNarrowsTheStripWithinLimits) {
    CUGTab* tabs = grid().GetTabBar();
    form.Info().tabWidth = 100;
    grid().LayoutComponents();
    ASSERT_EQ(tabs->width(), 100);
    // The three presses land in the last three pixels of the strip: 97 of 100, 147 of 150, 3 of 5.
    // The release x becomes the width, held between 5 and the grid width less 15.
    DragMouse(tabs, QPoint(97, 5), QPoint(150, 5));
    EXPECT_EQ(form.Info().tabWidth, 150);
    EXPECT_EQ(tabs->width(), 150);
    DragMouse(tabs, QPoint(147, 5), QPoint(1, 5));
    EXPECT_EQ(form.Info().tabWidth, 5);
    DragMouse(tabs, QPoint(3, 5), QPoint(900, 5));
    EXPECT_EQ(form.Info().tabWidth, grid().width() - 15);
}

TEST_F(UGCornerTabTest, TabsPastTheRightEndScrollIntoViewWithinTheOverflow) {
    CUGTab* tabs = grid().GetTabBar();
    form.Info().tabWidth = 250;
    grid().LayoutComponents();
    for (int i = 0; i < 10; ++i) {
        tabs->AddTab("Sheet " + std::to_string(i), 0);
    }
    const int arrows = tabs->TabLeft(0);
    // TabLeft(10) is the right end of the last tab. The arrows' width cancels out, leaving how far
    // the tabs reach past the strip.
    const int overflow = tabs->TabLeft(10) - arrows - (tabs->width() - arrows);
    ASSERT_GT(overflow, 0);
    EXPECT_EQ(tabs->GetMaxScrollOffset(), overflow + 20);

    // The first tab that reaches past the right end comes to end 19 pixels inside it.
    int index = 0;
    // The loop stops at tab 9 or earlier because the tabs overflow. Once past tab 0, the tab found
    // starts at least 19 pixels inside the strip, so a click 3 pixels into it hits.
    while (tabs->TabLeft(index + 1) + 19 <= tabs->width()) {
        ++index;
    }
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, QPoint(tabs->TabLeft(index) + 3, 8));
    EXPECT_EQ(tabs->GetCurrentTab(), index);
    EXPECT_EQ(tabs->TabLeft(index + 1) + 19, tabs->width());
    EXPECT_GT(tabs->GetScrollOffset(), 0);
}

} // namespace
