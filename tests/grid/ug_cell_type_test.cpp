/*
 * Draws cells with the grid's type 0 into small off-screen images and checks the pixels, and calls
 * the layout methods directly to check the rectangles, offsets and sizes they return. Where the
 * result depends on the glyphs of the platform's font, two cells are drawn and their images
 * compared. The fixture supplies a fresh grid of four 40-pixel columns and two rows for each test;
 * the drawing settings and cell contents a test changes stay in force until that test ends.
 */
#include "grid/celltypes/ug_cell_type.h"
#include "grid/grid_fixture.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// The backdrop of the test images, distinct from the colours the tests give their cells.
const QColor White(255, 255, 255);
const QColor GridLine(220, 220, 220);

// The column width of 40 set here is what the overlap offsets of -40 and -80 further down are
// built from.
class UGCellTypeTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid().SetColumnCount(4, false);
        grid().SetRowCount(2, false);
        for (int col = 0; col < 4; ++col) {
            grid().SetColumnWidth(col, 40);
        }
    }
    CUGCtrl& grid() { return *form.grid; }
    CUGCellType& normal() { return *grid().GetCellType(0); }

    // The cell drawn by the normal type on a white 60 x 24 image.
    QImage Draw(CUGCell& cell, int col = 0, int selected = 0, int current = 0) {
        QImage image(60, 24, QImage::Format_RGB32);
        // A new QImage has undefined contents. Without the fill, pixels the cell type leaves alone
        // could make two equal drawings compare as different.
        image.fill(White);
        QPainter painter(&image);
        CRect rect(0, 0, 60, 24);
        normal().OnDraw(&painter, &rect, col, 0, &cell, selected, current);
        return image;
    }
    GridForm form;
};

TEST_F(UGCellTypeTest, BordersLeaveTheInnerRectangle) {
    struct Case {
        short style;
        bool gridLines;
        CRect inner;
    };
    // Right and bottom are exclusive, so a grid line moves 50 and 30 to 49 and 29. The left line
    // takes 1, 2 or 3 pixels for 0x1, 0x10 and 0x100. Insets on one side do not add up: 0x100 with
    // 0x1 gives 10 + 3 = 13, and a recessed edge with 0x1 still gives 11.
    const Case cases[] = {
        {0, true, CRect(10, 10, 49, 29)},
        {0, false, CRect(10, 10, 50, 30)},
        {0x1, true, CRect(11, 10, 49, 29)},
        {0x10 | 0x2, true, CRect(12, 11, 49, 29)},
        {0x100 | 0x1, false, CRect(13, 10, 50, 30)}, // the thicker line decides the inset
        {0x400 | 0x800, false, CRect(10, 10, 47, 27)},
        {UGBorder::Raised, true, CRect(11, 11, 49, 29)},
        {UGBorder::Recessed | 0x1, true, CRect(11, 11, 49, 29)},
    };
    for (const Case& c : cases) {
        // The setting belongs to the grid and outlasts a case, so every case sets it anew.
        form.Info().gridLinesEnabled = c.gridLines;
        CUGCell cell;
        if (c.style != 0) {
            cell.SetBorderStyle(c.style);
        }
        // The image is left unfilled because only the returned rectangle is examined.
        QImage image(60, 40, QImage::Format_RGB32);
        QPainter painter(&image);
        const CRect rect(10, 10, 50, 30);
        CRect inner;
        normal().DrawBorder(&painter, &rect, &inner, &cell);
        EXPECT_EQ(inner, c.inner) << std::hex << c.style << " grid lines " << c.gridLines;
    }
}

TEST_F(UGCellTypeTest, GridLinesRunAlongTheRightAndBottomEdgesOnly) {
    CUGCell cell;
    const QImage image = Draw(cell);
    // In a 60 x 24 image the last column is 59 and the last row 23. The corner at (0, 0) keeps the
    // back colour, which shows that no line runs along the left or top.
    EXPECT_EQ(image.pixelColor(59, 0), GridLine);
    EXPECT_EQ(image.pixelColor(0, 23), GridLine);
    EXPECT_EQ(image.pixelColor(59, 23), GridLine);
    EXPECT_EQ(image.pixelColor(0, 0), cell.GetBackColor());
    EXPECT_EQ(image.pixelColor(58, 22), cell.GetBackColor());

    CUGCell raised;
    raised.SetBorderStyle(UGBorder::Raised);
    raised.SetBackColor(QColor(0, 0, 200));
    const QImage edged = Draw(raised);
    EXPECT_EQ(edged.pixel(0, 0), grid().GetHighlightPen().color().rgb());
    // The shadow edge takes the place of the grid line in this corner.
    EXPECT_EQ(edged.pixel(59, 23), grid().GetShadowPen().color().rgb());
    EXPECT_EQ(edged.pixelColor(30, 12), QColor(0, 0, 200));
}

TEST_F(UGCellTypeTest, CurrentAndSelectedCellsUseTheHighlightColours) {
    CUGCell cell;
    cell.SetBackColor(QColor(10, 10, 10));
    cell.SetHighlightBackColor(QColor(200, 0, 0));
    // The point (30, 12) is the middle of the cell, clear of borders, and the cell has no text
    // that could cover it.
    EXPECT_EQ(Draw(cell).pixelColor(30, 12), QColor(10, 10, 10));
    EXPECT_EQ(Draw(cell, 0, 1, 0).pixelColor(30, 12), QColor(200, 0, 0));
    EXPECT_EQ(Draw(cell, 0, 0, 1).pixelColor(30, 12), QColor(10, 10, 10)); // draw mode 1
    // Mode 2 fills the current cell with the highlight colour even when it is not selected; the
    // mode before it left the back colour alone.
    grid().SetCurrentCellDrawMode(2);
    EXPECT_EQ(Draw(cell, 0, 0, 1).pixelColor(30, 12), QColor(200, 0, 0));
}

TEST_F(UGCellTypeTest, LabelStyleIsComparedAsAWholeValue) {
    CUGCell plain;
    plain.SetText("LLLL");
    CUGCell labelled;
    labelled.SetText("T");
    labelled.SetLabel("LLLL");
    labelled.SetTypeStyle(8);
    EXPECT_EQ(Draw(labelled), Draw(plain));
    // 9 contains the bits of 8, so a bit test would still draw the label. Only a comparison of the
    // whole value falls back to the text "T".
    labelled.SetTypeStyle(9);
    CUGCell text;
    text.SetText("T");
    EXPECT_EQ(Draw(labelled), Draw(text));
}

TEST_F(UGCellTypeTest, EllipsisOnlyWhenTheTextDoesNotFit) {
    CUGCell fits;
    fits.SetText("ab");
    CUGCell fitsCut;
    fitsCut.SetText("ab");
    fitsCut.SetTypeStyle(4);
    // Style 4 must not change a single pixel while the text fits; the long text below shows that
    // the style has an effect at all.
    EXPECT_EQ(Draw(fitsCut), Draw(fits));
    CUGCell longText;
    longText.SetText("a text far too long for the cell");
    CUGCell longCut;
    longCut.SetText("a text far too long for the cell");
    longCut.SetTypeStyle(4);
    EXPECT_NE(Draw(longCut), Draw(longText));
}

TEST_F(UGCellTypeTest, TextRunsOnIntoEmptyCellsToTheRight) {
    // Forty wide letters reach past columns 0 and 1, 80 pixels together, so that the text can
    // still be found from column 2.
    const std::string text(40, 'W');
    grid().SetCellText(0, 0, text.c_str());
    CUGCell overlap;
    int source = -1;
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    // The result is the distance from the asked column back to the left edge of the column where
    // the text starts: -40 from column 1, and -(40 + 40) = -80 from column 2. 0 means that no text
    // runs in.
    EXPECT_EQ(normal().FindOverlapSource(&painter, 1, 0, &source, &overlap), -40);
    EXPECT_EQ(source, 0);
    EXPECT_STREQ(overlap.GetText(), text.c_str());
    EXPECT_EQ(normal().FindOverlapSource(&painter, 2, 0, &source, &overlap), -80);

    struct Stopper {
        const char* what;
        void (*apply)(CUGCell&);
    };
    const Stopper stoppers[] = {
        {"right aligned", [](CUGCell& c) { c.SetAlignment(UGAlign::Right); }},
        {"type style 1", [](CUGCell& c) { c.SetTypeStyle(1); }},
        {"joined", [](CUGCell& c) { c.SetJoinInfo(1, 0, 0); }},
    };
    for (const Stopper& stopper : stoppers) {
        // A new cell for each case keeps the properties of earlier cases from adding up. The text
        // is as long as in row 0, so only the applied property can stop it.
        CUGCell cell;
        cell.SetText(text.c_str());
        stopper.apply(cell);
        grid().SetCell(0, 1, &cell);
        EXPECT_EQ(normal().FindOverlapSource(&painter, 1, 1, &source, &overlap), 0) << stopper.what;
    }
    // An occupied cell in between ends the run, although the text in column 0 is as long as
    // before.
    grid().SetCellText(1, 0, "x");
    EXPECT_EQ(normal().FindOverlapSource(&painter, 2, 0, &source, &overlap), 0);
    grid().SetCellText(0, 1, "short");
    EXPECT_EQ(normal().FindOverlapSource(&painter, 1, 1, &source, &overlap), 0);
}

TEST_F(UGCellTypeTest, BitmapsKeepTheirSizeOrShrinkToTheCellHeight) {
    QPixmap small(10, 8);
    small.fill(Qt::red);
    QPixmap tall(40, 60);
    tall.fill(Qt::blue);
    QImage image(60, 24, QImage::Format_RGB32);
    image.fill(White);
    QPainter painter(&image);
    const CRect rect(0, 0, 60, 24);
    // The result is the drawn width plus 4, here 10 + 4 = 14. The 8-pixel height leaves (24 - 8) /
    // 2 = 8 rows above the bitmap, hence the red pixel at y 8 and the given back colour at y 2.
    EXPECT_EQ(normal().DrawBitmap(&painter, &small, &rect, Qt::green), 14);
    EXPECT_EQ(image.pixelColor(2, 8), QColor(Qt::red)); // centred vertically
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::green));
    // 60 high in a room of 20: 40 x (2000 / 60) / 100 = 13 wide.
    EXPECT_EQ(normal().DrawBitmap(&painter, &tall, &rect, Qt::green), 17);
    // The shrunken bitmap starts at x 2 and is 13 wide, so x 15 is the first pixel beyond it.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(15, 2), QColor(Qt::green));
}

TEST_F(UGCellTypeTest, BestSizeIsTheTextExtentWithMargins) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    CUGCell empty;
    QSize size;
    normal().GetBestSize(&painter, &size, &empty);
    // An empty cell still asks for some room, so a column fitted to it does not vanish.
    EXPECT_EQ(size, QSize(9, 5));
    CUGCell cell;
    cell.SetText("Some text");
    normal().GetBestSize(&painter, &size, &cell);
    // The metrics come from the painter after the call, so the expected size follows the font the
    // painter then holds.
    const QFontMetrics metrics(painter.font());
    EXPECT_EQ(size, QSize(metrics.horizontalAdvance("Some text") + 6, metrics.height() + 2));
}

TEST_F(UGCellTypeTest, ColumnsFitTheirWidestCell) {
    grid().SetCellText(1, 0, "a much wider text");
    grid().SetCellText(1, -1, "Heading");
    // The first two arguments are the first and last column, both included. A start of -2 gives 1,
    // an end of 4 gives 2 because the last column is 3, and an end before the start gives 3; 0 is
    // success.
    EXPECT_EQ(grid().FitColumnWidths(-2, 1, 0, 0), 1);
    EXPECT_EQ(grid().FitColumnWidths(0, 4, 0, 0), 2);
    EXPECT_EQ(grid().FitColumnWidths(2, 1, 0, 0), 3);
    EXPECT_EQ(grid().FitColumnWidths(0, 1, 0, 0), 0);
    const QFontMetrics metrics(grid().font());
    // Fitting also narrows: column 0 goes from 40 to 11, the best width plus 2 pixels.
    EXPECT_EQ(grid().GetColumnWidth(0), 9 + 2); // an empty cell's best size is 9 x 5
    EXPECT_EQ(grid().GetColumnWidth(1), metrics.horizontalAdvance("a much wider text") + 6 + 2);
}

} // namespace
