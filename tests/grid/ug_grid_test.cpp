/*
 * Sends real Qt key, wheel, mouse, focus and tooltip events to the cell area of a grid and checks
 * the current cell, the view and the recorded notifications. Other tests paint into images and
 * look at single pixels. Positions follow from the fixture's layout: a point's column is x / 75
 * and its row is the top row plus y / 20. Painting also works out the ends of the view, so
 * bottomRow and rightColumn are read only after DrawGrid has run.
 */
#include "grid/grid_fixture.h"
#include "grid/windows/ug_grid.h"
#include "grid/windows/ug_side_hdg.h"
#include "grid/windows/ug_top_hdg.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

class ClickRecordingGrid : public CUGCtrl {
public:
    // Called for the press and again for the release, which is why one click leaves a "down" and
    // an "up" entry.
    void NotifyCellLeftClick(int col, long row, bool down, CRect*, QPoint*, bool) override {
        clicks.push_back((down ? "down " : "up ") + std::to_string(col) + "," +
                         std::to_string(row));
    }
    void NotifyCellDoubleClick(int col, long row, CRect*, QPoint*, bool) override {
        clicks.push_back("double " + std::to_string(col) + "," + std::to_string(row));
    }
    void NotifyKeyDown(unsigned* key, bool) override { keys.push_back(*key); }
    // Column 2 supplies a text that is too long, to show the cut; the other columns keep the
    // default text such as "Col:0 Row:1".
    int ProvideTooltipText(int col, long row, int section, std::string* text) override {
        if (col == 2) {
            *text = std::string(100, 'x');
            return 0; // the answer does not matter: the text is shown
        }
        return CUGCtrl::ProvideTooltipText(col, row, section, text);
    }
    std::vector<std::string> clicks;
    std::vector<unsigned> keys;
};

// 3 columns of 75 and 30 rows of 20 in a cell area of 180 pixels height.
class UGGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid().SetColumnCount(3, false);
        grid().SetRowCount(30, false);
        grid().LayoutComponents();
    }
    ClickRecordingGrid& grid() { return *form.grid; }
    CUGGrid* area() { return grid().GetCellArea(); }
    GridFormT<ClickRecordingGrid> form;
};

TEST_F(UGGridTest, ArrowKeysMoveFasterWhileHeld) {
    QTest::keyClick(area(), Qt::Key_Down);
    QTest::keyClick(area(), Qt::Key_Right);
    EXPECT_EQ(grid().GetCurrentRow(), 1);
    EXPECT_EQ(grid().GetCurrentColumn(), 1);
    // The notification carries 0x28 for Down and 0x27 for Right, not the Qt key values.
    EXPECT_EQ(grid().keys, std::vector<unsigned>({0x28, 0x27}));
    QTest::keyClick(area(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid().GetCurrentRow(), 29);
    QTest::keyClick(area(), Qt::Key_Home);
    EXPECT_EQ(grid().GetCurrentColumn(), 0);
    QTest::keyClick(area(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid().GetCurrentRow(), 0);

    // With a divisor of 4, held-down presses move 1, 1, 1, 2, 2, 2, 2, then 9 rows.
    form.Info().keyRepeatDivisor = 4;
    // The last step, from 11 to 20, is as large as the 9 rows that fit into 180 pixels.
    const long expected[] = {1, 2, 3, 5, 7, 9, 11, 20};
    for (long row : expected) {
        // Only presses are sent, without a release between them, so the grid sees one key being
        // held.
        QTest::keyPress(area(), Qt::Key_Down);
        EXPECT_EQ(grid().GetCurrentRow(), row);
    }
    // The release ends the speeding up: the following Up moves a single row, from 20 to 19.
    QTest::keyRelease(area(), Qt::Key_Down);
    QTest::keyClick(area(), Qt::Key_Up);
    EXPECT_EQ(grid().GetCurrentRow(), 19);
}

TEST_F(UGGridTest, WheelScrollsTheViewNotTheCurrentCell) {
    // Qt reports 120 for one usual wheel notch, so -240 is two notches down, which scroll 3 rows
    // each.
    QWheelEvent down(QPointF(10, 10), area()->mapToGlobal(QPointF(10, 10)), QPoint(),
                     QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(area(), &down);
    EXPECT_EQ(form.Info().topRow, 6);
    EXPECT_EQ(grid().GetCurrentRow(), 0);
    QWheelEvent small(QPointF(10, 10), area()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, 100), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // 100 is less than one notch, so the view does not move back.
    QCoreApplication::sendEvent(area(), &small);
    EXPECT_EQ(form.Info().topRow, 6);
}

TEST_F(UGGridTest, ClicksMoveAndNotifyAndAClickEndsAnEdit) {
    // x 80 falls into column 1 (75 to 149) and y 45 into row 2 (40 to 59).
    QTest::mouseClick(area(), Qt::LeftButton, Qt::NoModifier, QPoint(80, 45));
    EXPECT_EQ(grid().GetCurrentColumn(), 1);
    EXPECT_EQ(grid().GetCurrentRow(), 2);
    // The columns end at 225, so x 250 hits no cell: the click is reported as -1,-1.
    QTest::mouseClick(area(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 45));
    EXPECT_EQ(grid().clicks,
              std::vector<std::string>({"down 1,2", "up 1,2", "down -1,-1", "up -1,-1"}));
    grid().clicks.clear();

    // The focus coming to the cells ends the edit first; then the click moves as usual.
    ASSERT_EQ(grid().StartEdit(0, 0, 0), 0);
    QTest::mousePress(area(), Qt::LeftButton, Qt::NoModifier, QPoint(160, 65));
    // Checked between press and release, since the edit has to be over by the press already.
    EXPECT_FALSE(grid().IsEditing());
    QTest::mouseRelease(area(), Qt::LeftButton, Qt::NoModifier, QPoint(160, 65));
    EXPECT_EQ(grid().GetCurrentColumn(), 2);
    EXPECT_EQ(grid().GetCurrentRow(), 3);
    EXPECT_EQ(grid().clicks, std::vector<std::string>({"down 2,3", "up 2,3"}));
}

TEST_F(UGGridTest, PaintingFindsTheViewEndsAndTheFocusRectangle) {
    grid().SetWholeRowSelection(true);
    // Sent directly to the area, so its focus handling runs without the window having to be
    // active.
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(area(), &focusIn);
    grid().MoveToRow(2);
    QImage image(area()->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    area()->RedrawList().AddRange(0, 0, 3, 30);
    area()->DrawGrid(&painter);
    // 180 / 20 = 9 rows fit, 0 to 8, which makes 9 the first one not wholly shown. All three
    // columns fit, so rightColumn equals the column count.
    EXPECT_EQ(form.Info().bottomRow, 9); // the first row not wholly in view
    EXPECT_EQ(form.Info().rightColumn, 3);
    // Under whole-row selection the focus rectangle spans the row.
    EXPECT_EQ(area()->FocusRect(), CRect(0, 40, 225, 60));
}

TEST_F(UGGridTest, FrozenColumnsAreMarkedWithABlackLine) {
    grid().SetFrozenColumnCount(1);
    // Column 1 is scrolled out of view, so column 2 is drawn right beside the frozen column 0,
    // from x 75 to 149.
    grid().SetLeftColumn(2);
    QImage image(area()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    area()->RedrawList().AddRange(0, 0, 3, 30);
    area()->DrawGrid(&painter);
    // Right of column 0 and left of the first scrolled column: the same pixel column.
    EXPECT_EQ(image.pixelColor(74, 5), QColor(Qt::black));
    // The line is one pixel wide, and the right edge of the scrolled column at x 149 does not get
    // one.
    EXPECT_NE(image.pixelColor(75, 5), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(149, 5), QColor(Qt::black));
}

TEST_F(UGGridTest, TooltipsNameTheCellAndAreCut) {
    auto tipAt = [&](QPoint point) {
        QHelpEvent help(QEvent::ToolTip, point, area()->mapToGlobal(point));
        QCoreApplication::sendEvent(area(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Without toolTipsEnabled no tip appears, which the lambda answers as an empty string.
    EXPECT_EQ(tipAt(QPoint(10, 30)), QString());
    form.Info().toolTipsEnabled = true;
    EXPECT_EQ(tipAt(QPoint(10, 30)), "Col:0 Row:1");
    // Of the 100 characters supplied, 79 are shown.
    EXPECT_EQ(tipAt(QPoint(160, 30)), QString(79, 'x'));
    QHelpEvent offCells(QEvent::ToolTip, QPoint(250, 30), area()->mapToGlobal(QPoint(250, 30)));
    QCoreApplication::sendEvent(area(), &offCells);
    // Away from the cells the event is left unaccepted.
    EXPECT_FALSE(offCells.isAccepted());
}

// At a fractional scale (150 %) the grid lines cover whole device pixels only in part: every pixel
// of the cell area and of both headings is still painted, so nothing of an earlier picture stays.
TEST_F(UGGridTest, AFractionalScaleLeavesNoPixelUnpainted) {
    grid().SetTopHeadingRowCount(2);
    grid().LayoutComponents();
    const std::vector<std::pair<const char*, QWidget*>> parts = {
        {"cell area", area()},
        {"top heading", grid().GetTopHeading()},
        {"side heading", grid().GetSideHeading()}};
    for (const auto& [name, part] : parts) {
        // A part without any pixels would pass the count below without having been tested.
        ASSERT_FALSE(part->size().isEmpty());
        // Holds 1.5 device pixels per widget pixel in both directions; the ratio set below makes
        // the widget draw at that scale.
        QImage image(part->size() * 3 / 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(1.5);
        image.fill(Qt::magenta);
        // Empty render flags leave out Qt's own window background, which could otherwise cover
        // pixels that the paint code misses.
        part->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        int unpainted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                unpainted += image.pixelColor(x, y) == QColor(Qt::magenta) ? 1 : 0;
            }
        }
        EXPECT_EQ(unpainted, 0) << name;
    }
}

} // namespace
