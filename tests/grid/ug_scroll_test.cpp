/*
 * Drives a grid's scroll bars the way a user does and checks the top row or left column against
 * the thumb. Up to a largest top row of 1000 the vertical bar has one position per row; beyond
 * that the rows are scaled onto 1000 positions, so thumb and row no longer match one to one.
 * Scroll codes 4 and 5 stand for releasing and dragging the thumb, and a drag moves the grid only
 * in vertical scroll mode 1. The tests depend on a layout pass after the row count changes, which
 * the fixture makes.
 */
#include "grid/grid_fixture.h"
#include "grid/windows/ug_grid.h"
#include "grid/windows/ug_h_scroll.h"
#include "grid/windows/ug_v_scroll.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class UGScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid().SetColumnCount(3, false);
        grid().LayoutComponents();
    }
    // Sets the row count so that the largest top row becomes maxTopRow.
    void SetMaxTopRow(long maxTopRow) {
        // How many rows fit is known only after the grid has worked out its limits, so the first
        // count is a guess. The second shifts it by the error: if 120 rows gave a largest top row
        // of 105 where 100 is wanted, the count becomes 120 + 100 - 105 = 115.
        grid().SetRowCount(maxTopRow + 20, false);
        grid().SetRowCount(maxTopRow + 20 + maxTopRow - form.Info().maxTopRow, false);
        grid().LayoutComponents();
        // The tests calculate with exact positions, so a layout that misses the wanted limit stops
        // this helper here.
        ASSERT_EQ(form.Info().maxTopRow, maxTopRow);
    }
    CUGCtrl& grid() { return *form.grid; }
    CUGVScroll* vBar() { return grid().GetVScrollBar(); }
    GridForm form;
};

TEST_F(UGScrollTest, ALongGridIsMappedOntoAThousandPositions) {
    SetMaxTopRow(4980);
    EXPECT_EQ(vBar()->minimum(), 0);
    EXPECT_EQ(vBar()->maximum(), 1000);
    EXPECT_EQ(vBar()->pageStep(), 1);

    // Row 2490 of 4980 is half way, hence position 500. Back from the bar, 250 * 4980 / 1000 gives
    // row 1245.
    grid().SetTopRow(2490);
    EXPECT_EQ(vBar()->value(), 500);

    // Releasing the thumb at 250 scrolls to row 1245, and the current cell stays.
    const long currentRow = grid().GetCurrentRow();
    vBar()->setSliderPosition(250);
    vBar()->VScroll(4, 250);
    EXPECT_EQ(form.Info().topRow, 1245);
    EXPECT_EQ(grid().GetCurrentRow(), currentRow);
    EXPECT_EQ(vBar()->value(), 250);

    // A line step moves one row, and the thumb follows the grid instead of Qt's own step.
    vBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(form.Info().topRow, 1246);
    // Row 1246 scales to about 250.2, so the thumb stays at 250. Moving by one position instead
    // would have skipped about five rows.
    EXPECT_EQ(vBar()->value(), 250);
    vBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(form.Info().topRow, 4980);
    EXPECT_EQ(vBar()->value(), 1000);
}

TEST_F(UGScrollTest, TheThumbDraggedToTheBottomShowsTheLastRowWhole) {
    // Counts where a product of rounded factors fell a row short of the last top row.
    grid().SetVerticalScrollMode(1);
    for (const long maxTopRow : {1001L, 1108L, 1960L, 2002L, 4980L}) {
        SetMaxTopRow(maxTopRow);
        grid().SetTopRow(0);
        // Qt treats the position as a drag while the slider is down, and reports the release when
        // it is set up again.
        vBar()->setSliderDown(true);
        vBar()->setSliderPosition(vBar()->maximum());
        vBar()->setSliderDown(false);
        EXPECT_EQ(form.Info().topRow, maxTopRow);
        EXPECT_EQ(vBar()->value(), vBar()->maximum()) << maxTopRow;
        // The top row alone does not prove that the last row fits. Its rectangle has to lie
        // between 0 and the height of the cell area.
        CRect last;
        grid().GetCellRect(0, grid().GetRowCount() - 1, &last);
        EXPECT_GE(last.top, 0) << maxTopRow;
        EXPECT_LE(last.bottom, form.Info().cellAreaHeight) << maxTopRow;
    }
}

TEST_F(UGScrollTest, AShortGridHasOnePositionPerRow) {
    // 1000 is the largest limit that still has a position for every row; the scaled cases begin at
    // 1001.
    SetMaxTopRow(1000);
    EXPECT_EQ(vBar()->maximum(), 1000);
    EXPECT_EQ(vBar()->pageStep(), form.Info().cellAreaHeight / 20);
    // The page has to move more than one row, which tells it apart from a line step. From there
    // on, value and top row are the same number.
    vBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    const long top = form.Info().topRow;
    EXPECT_GT(top, 1);
    EXPECT_EQ(vBar()->value(), top);
    vBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(form.Info().topRow, top - 1);

    // Dragging the thumb scrolls at once only when the grid follows the thumb.
    vBar()->setSliderPosition(10);
    // The grid stays where it is, but the bar remembers the row under the thumb, so it can be
    // shown before the release.
    vBar()->VScroll(5, 10);
    EXPECT_EQ(form.Info().topRow, top - 1);
    EXPECT_EQ(vBar()->GetTrackRow(), 10);
    grid().SetVerticalScrollMode(1);
    vBar()->VScroll(5, 10);
    EXPECT_EQ(form.Info().topRow, 10);
}

TEST_F(UGScrollTest, HorizontalBarPagesByDefaultColumnWidthsAndScrollsOnRelease) {
    grid().SetColumnCount(20, false);
    grid().SetRowCount(50, false);
    // The width asked for is 500 for the cells plus what the rest of the grid takes up. The
    // assertion below makes sure of it, because the page step depends on the cell area's width.
    form.placeholder->resize(500 + 40 + 2 + form.Info().vScrollWidth, 200);
    ASSERT_EQ(form.Info().cellAreaWidth, 500);
    CUGHScroll* bar = grid().GetHScrollBar();
    EXPECT_EQ(bar->pageStep(), 6);
    EXPECT_EQ(bar->maximum(), form.Info().maxLeftColumn);

    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(form.Info().leftColumn, 1);
    // The drag to column 7 leaves the grid at column 1, and the release moves it.
    bar->HScroll(5, 7);
    EXPECT_EQ(form.Info().leftColumn, 1);
    bar->HScroll(4, 7);
    EXPECT_EQ(form.Info().leftColumn, 7);
    EXPECT_EQ(bar->value(), 7);
}

TEST_F(UGScrollTest, ABarActionGivesTheFocusToTheCells) {
    SetMaxTopRow(100);
    // A local child of the form: it is destroyed at the end of the test body, before the fixture's
    // form, and takes itself off the parent, so it is not deleted twice.
    QLineEdit elsewhere(form.form.get());
    elsewhere.show();
    elsewhere.setFocus();
    // The focus must really be elsewhere first, or the last check would hold without the bar doing
    // anything.
    ASSERT_FALSE(grid().GetCellArea()->hasFocus());
    vBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_TRUE(grid().GetCellArea()->hasFocus());
}

} // namespace
