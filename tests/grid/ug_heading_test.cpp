/*
 * Works the top and side headings of a grid with simulated mouse moves and drags, and checks the
 * resulting sizes, cursors and notifications. Hovering near a divider arms sizing, a press then
 * starts it, moves change the size at once, and the release ends it. Expected positions follow
 * from the sizes left by the previous drag, so the steps within a test depend on their order.
 */
#include "grid/grid_fixture.h"
#include "grid/windows/ug_grid.h"
#include "grid/windows/ug_side_hdg.h"
#include "grid/windows/ug_top_hdg.h"

#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class ResizeRecordingGrid : public CUGCtrl {
public:
    // Records the width as it stands when the hook is called; the tests use this to see when and
    // with what value a resize is reported.
    void NotifyColumnResized(int col, int* width) override {
        log.push_back("column " + std::to_string(col) + " " + std::to_string(*width));
    }
    void NotifyRowResized(long row, int* height) override {
        log.push_back("row " + std::to_string(row) + " " + std::to_string(*height));
    }
    void NotifySideHeadingLeftClick(int col, long row, bool down, CRect*, QPoint*, bool) override {
        log.push_back(std::string(down ? "down " : "up ") + std::to_string(col) + "," +
                      std::to_string(row));
    }
    std::vector<std::string> log;
};

// Four columns of 75 pixels and ten rows of 20.
class UGHeadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid().SetColumnCount(4, false);
        grid().SetRowCount(10, false);
        grid().LayoutComponents();
    }
    ResizeRecordingGrid& grid() { return *form.grid; }
    CUGTopHdg* top() { return grid().GetTopHeading(); }
    CUGSideHdg* side() { return grid().GetSideHeading(); }
    GridFormT<ResizeRecordingGrid> form;
};

TEST_F(UGHeadingTest, HoveringWithinTwoPixelsOfADividerArmsSizing) {
    struct Case {
        int x;
        bool armed;
    };
    // The dividers lie at 75 and 150, so 73 to 77 is the armed range around the first one, both
    // ends included.
    for (const Case& c : {Case{72, false}, Case{73, true}, Case{75, true}, Case{77, true},
                          Case{78, false}, Case{150, true}}) {
        SendMouse(top(), QEvent::MouseMove, QPoint(c.x, 10));
        EXPECT_EQ(top()->IsSizingArmed(), c.armed) << c.x;
        EXPECT_EQ(top()->cursor().shape(), c.armed ? Qt::SizeHorCursor : Qt::ArrowCursor) << c.x;
    }
    // The side heading arms on row borders with the vertical sizing cursor.
    SendMouse(side(), QEvent::MouseMove, QPoint(10, 41));
    EXPECT_EQ(side()->cursor().shape(), Qt::SizeVerCursor);
    SendMouse(side(), QEvent::MouseMove, QPoint(10, 50));
    EXPECT_EQ(side()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(UGHeadingTest, DraggingAColumnDividerResizesAndShowsATrackingLineUntilRelease) {
    // The hover must come first, as it is what arms the divider for the press that follows.
    SendMouse(top(), QEvent::MouseMove, QPoint(75, 10));
    SendMouse(top(), QEvent::MouseButtonPress, QPoint(75, 10), Qt::LeftButton, Qt::LeftButton);
    SendMouse(top(), QEvent::MouseMove, QPoint(120, 10), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(grid().GetColumnWidth(0), 120);
    // The tracking line is two pixels wide around the new edge at 120 and runs over the full
    // height of the cell area.
    EXPECT_EQ(grid().GetCellArea()->TrackRect(), CRect(119, 0, 121, form.Info().cellAreaHeight));
    // The width has already changed, but nothing is reported while the button is down.
    EXPECT_TRUE(grid().log.empty());

    // Past the column's own left edge the width stops at 0.
    SendMouse(top(), QEvent::MouseMove, QPoint(-30, 10), Qt::NoButton, Qt::LeftButton);
    SendMouse(top(), QEvent::MouseButtonRelease, QPoint(-30, 10), Qt::LeftButton);
    EXPECT_EQ(grid().GetColumnWidth(0), 0);
    EXPECT_TRUE(grid().GetCellArea()->TrackRect().IsEmpty());
    // One entry for the whole drag, with the final width.
    EXPECT_EQ(grid().log, std::vector<std::string>{"column 0 0"});

    // The hidden column right of a divider is the one pulled open again.
    DragMouse(top(), QPoint(1, 10), QPoint(41, 10));
    EXPECT_EQ(grid().GetColumnWidth(0), 40);
    // Column 1 now reaches from 40 to 115; dragging its right edge back to 40 hides it.
    DragMouse(top(), QPoint(115, 10), QPoint(40, 10));
    EXPECT_EQ(grid().GetColumnWidth(1), 0);
    // The right edges of column 0 and of the hidden column 1 both lie at 40 here. The drag opens
    // column 1 to 30 and leaves column 0 at 40.
    DragMouse(top(), QPoint(40, 10), QPoint(70, 10));
    EXPECT_EQ(grid().GetColumnWidth(0), 40);
    EXPECT_EQ(grid().GetColumnWidth(1), 30);
}

TEST_F(UGHeadingTest, DoubleClickOnAColumnDividerFitsTheColumn) {
    grid().SetCellText(1, 3, std::string(40, 'W').c_str());
    // x 150 is the right edge of column 1, the one holding the long text.
    SendMouse(top(), QEvent::MouseMove, QPoint(150, 10));
    QTest::mouseDClick(top(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
    EXPECT_GT(grid().GetColumnWidth(1), 200);
    EXPECT_EQ(grid().GetColumnWidth(0), 75);
}

TEST_F(UGHeadingTest, DraggingTheBorderBetweenTwoHeadingRowsChangesTheUpperRow) {
    grid().SetTopHeadingRowCount(2);
    grid().SetTopHeadingHeight(40);
    CUGGridInfo& gi = form.Info();
    // Two heading rows share 40 pixels, so their border is at 20. Pulling it down by 12 makes the
    // upper row 32 and the heading 52.
    DragMouse(top(), QPoint(30, 20), QPoint(30, 32));
    EXPECT_EQ(gi.topHeadingHeight, 52);
    // The heights are listed from the bottom row upwards: the lower row is entry 0, the topmost
    // entry 1.
    EXPECT_EQ(gi.topHeadingRowHeights, (std::vector<int>{20, 32}));
    EXPECT_EQ(gi.cellAreaRect.top, 52);

    // The topmost row takes what is left over, never below 0.
    gi.topHeadingHeight = 10;
    top()->RefreshHeading();
    // The lower row keeps its 20, more than the whole 10, so the topmost row would get -10 and is
    // held at 0.
    EXPECT_EQ(gi.topHeadingRowHeights, (std::vector<int>{20, 0}));
}

TEST_F(UGHeadingTest, RowBorderDragsSizeOneRowOrAllUniformRows) {
    // Uniform rows of 20, armed at y 41 (two rows above): at y 60 every row is 30 high.
    grid().SetUniformRowHeight(true);
    DragMouse(side(), QPoint(10, 41), QPoint(10, 60));
    EXPECT_EQ(grid().GetRowHeight(0), 30);
    EXPECT_EQ(grid().GetRowHeight(9), 30);
    // All rows have changed, but the report names only the row whose border was dragged.
    EXPECT_EQ(grid().log.back(), "row 1 30");

    // Armed on the first row's border, the height is the pointer's y.
    DragMouse(side(), QPoint(10, 29), QPoint(10, 24));
    EXPECT_EQ(grid().GetRowHeight(5), 24);

    // Single rows: a row dragged to 0 can be pulled open from the border above it.
    grid().SetUniformRowHeight(false);
    // Row 0 is still 24 high, so row 1 now runs from 24 to 44, where the next drag takes hold.
    grid().SetRowHeight(1, 20);
    grid().SetRowHeight(2, 20);
    DragMouse(side(), QPoint(10, 44), QPoint(10, 10));
    EXPECT_EQ(grid().GetRowHeight(1), 0);
    // With row 1 at 0 its border coincides with that of row 0 at 24. The drag to 36 gives row 1
    // the 12 pixels and does not enlarge row 0.
    DragMouse(side(), QPoint(10, 24), QPoint(10, 36));
    EXPECT_EQ(grid().GetRowHeight(1), 12);
}

TEST_F(UGHeadingTest, SideHeadingClicksReachTheNotifications) {
    QTest::mouseClick(side(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 50));
    // y 50 is in row 2; the side heading reports its own column as -1.
    EXPECT_EQ(grid().log, (std::vector<std::string>{"down -1,2", "up -1,2"}));
}

TEST_F(UGHeadingTest, WithNoColumnsTheHeadingIsFilledWithTheHeadingColour) {
    grid().SetColumnCount(0, false);
    grid().LayoutComponents();
    form.Info().headingDefaultCell->SetBackColor(QColor(1, 2, 3));
    const QImage image = top()->grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(1, 2, 3));
    // Two opposite corners are looked at, so a fill that covers only part of the heading is
    // noticed.
    EXPECT_EQ(image.pixelColor(image.width() - 5, image.height() - 5), QColor(1, 2, 3));
}

} // namespace
