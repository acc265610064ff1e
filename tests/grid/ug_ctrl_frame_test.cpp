/*
 * The grid is tested here as a container that attaches to a placeholder, divides its client area
 * and keeps fonts, cell types and sheets. Each test builds its own form, so no state passes
 * between them. Tests that change sizes or the sheet info call LayoutComponents before they
 * compare rectangles, and the sheet test checks that child windows follow the current sheet.
 */
#include "grid/data/ug_mem.h"
#include "grid/grid_fixture.h"
#include "grid/windows/ug_edit.h"
#include "grid/windows/ug_grid.h"
#include "grid/windows/ug_tab.h"

#include <gtest/gtest.h>

namespace {

TEST(UGCtrlFrame, AttachesOnlyToAnExistingPlaceholder) {
    GridForm form;
    CUGCtrl grid;
    // Neither id gives the grid a place to attach to, and after a refusal it has to remain without
    // a parent.
    EXPECT_EQ(grid.AttachToDialogControl(*form.controls, 5), 0);
    EXPECT_EQ(grid.AttachToDialogControl(*form.controls, IDC_STATIC), 0);
    EXPECT_EQ(grid.parentWidget(), nullptr);

    GridForm attached;
    EXPECT_EQ(attached.attached, 1);
    EXPECT_EQ(attached.grid->parentWidget(), attached.placeholder);
    EXPECT_EQ(attached.grid->GetDlgCtrlID(), GridForm::PlaceholderId);
    EXPECT_EQ(attached.grid->size(), attached.placeholder->size());
    // Resizing the placeholder alone is enough: the grid follows and lays itself out again, 400 -
    // 2 = 398.
    attached.placeholder->resize(400, 250);
    EXPECT_EQ(attached.grid->size(), QSize(400, 250));
    EXPECT_EQ(attached.Info().cellAreaRect.right, 398); // inside the one-pixel border
}

TEST(UGCtrlFrame, NewSheetStartsWithItsDefaults) {
    GridForm form;
    const CUGGridInfo& gi = form.Info();
    EXPECT_EQ(gi.currentRow, -1);
    EXPECT_EQ(gi.currentColumn, -1);
    EXPECT_EQ(gi.defaultColumnWidth, 75);
    EXPECT_EQ(gi.defaultRowHeight, 20);
    EXPECT_EQ(gi.topHeadingHeight, 20);
    EXPECT_EQ(gi.sideHeadingWidth, 40);
    EXPECT_EQ(gi.dataSource, gi.defaultDataSource.get());
    EXPECT_EQ(gi.defaultEditor, static_cast<QWidget*>(form.grid->GetEditor()));
    EXPECT_EQ(gi.headingDefaultCell->GetBorderStyle(), UGBorder::Raised);
    EXPECT_EQ(gi.headingDefaultCell->GetAlignment(), UGAlign::Center | UGAlign::VCenter);
    EXPECT_EQ(gi.gridDefaultCell->GetPropertyFlags(), 0u);
}

// Placeholder 302 x 202: a client area of 300 x 200, so 260 pixels of width for the columns
// and 180 of height for the rows beside the headings.
TEST(UGCtrlFrame, LayoutDropsTheScrollBarsThatAreNotNeeded) {
    struct Case {
        const char* name;
        int columns;
        int columnWidth;
        long rows;
        int lastRowHeight;
        bool vertical;
        bool horizontal;
    };
    // In the third case four rows of 20 and one of 90 make 170, which fits 180 until the
    // horizontal bar takes its share, so one bar brings in the other. The last case mirrors it: 2
    // x 125 = 250 fits 260 until the vertical bar appears. In the fourth, 3 x 75 = 225 still fits
    // beside that bar.
    const Case cases[] = {
        {"everything fits", 3, 75, 5, 20, false, false},
        {"columns too wide, rows fit above the bar", 5, 75, 5, 20, false, true},
        {"columns too wide, rows only fit without the bar", 5, 75, 5, 90, true, true},
        {"rows too many, columns fit beside the bar", 3, 75, 20, 20, true, false},
        {"rows too many, columns only fit without the bar", 2, 125, 20, 20, true, true},
    };
    for (const Case& c : cases) {
        GridForm form;
        CUGCtrl& grid = *form.grid;
        grid.SetColumnCount(c.columns, false);
        for (int col = 0; col < c.columns; ++col) {
            grid.SetColumnWidth(col, c.columnWidth);
        }
        grid.SetRowCount(c.rows, false);
        grid.SetRowHeight(c.rows - 1, c.lastRowHeight);
        grid.LayoutComponents();
        const CUGGridInfo& gi = form.Info();
        // A dropped bar has an empty rectangle, and the cell area then reaches the client edge at
        // 300 or 200.
        EXPECT_EQ(gi.vScrollRect.Width() > 0, c.vertical) << c.name;
        EXPECT_EQ(gi.hScrollRect.Height() > 0, c.horizontal) << c.name;
        EXPECT_EQ(gi.cellAreaRect,
                  CRect(40, 20, 300 - gi.vScrollRect.Width(), 200 - gi.hScrollRect.Height()))
            << c.name;
        EXPECT_EQ(gi.topHeadingRect, CRect(40, 0, gi.cellAreaRect.right, 20)) << c.name;
        EXPECT_EQ(gi.sideHeadingRect, CRect(0, 20, 40, gi.cellAreaRect.bottom)) << c.name;
        EXPECT_EQ(gi.cornerRect, CRect(0, 0, 40, 20)) << c.name;
        EXPECT_GT(gi.vScrollWidth, 0) << "a dropped bar keeps its configured size";
    }
}

TEST(UGCtrlFrame, TabBarKeepsAtLeastFourPixels) {
    struct Case {
        int width;
        int tabWidth;
        int shown;
    };
    // The strip gets at most the client width less 70, but no less than 4: 300 - 70 = 230 caps the
    // request for 500, and 70 - 70 = 0 is raised to 4. The request in tabWidth stays as it was.
    const Case cases[] = {{72, 50, 4}, {302, 100, 100}, {302, 500, 230}, {302, 2, 4}};
    for (const Case& c : cases) {
        GridForm form(c.width, 202);
        form.Info().tabWidth = c.tabWidth;
        form.grid->LayoutComponents();
        EXPECT_EQ(form.Info().tabRect.Width(), c.shown) << c.width << " " << c.tabWidth;
        EXPECT_EQ(form.Info().tabWidth, c.tabWidth);
        EXPECT_GT(form.Info().hScrollRect.Height(), 0);
    }
}

class LayoutAdjustingGrid : public CUGCtrl {
public:
    void AdjustComponentRects(CRect* grid, CRect*, CRect*, CRect*, CRect*, CRect*,
                              CRect*) override {
        // The first rectangle is the cell area. Shortening it shows whether the stored height and
        // the child window use the adjusted value: 190 - 20 = 170.
        grid->bottom -= 10;
    }
};

TEST(UGCtrlFrame, SubclassMayAdjustTheComponentRectangles) {
    GridFormT<LayoutAdjustingGrid> form;
    EXPECT_EQ(form.Info().cellAreaRect.bottom, 190);
    EXPECT_EQ(form.Info().cellAreaHeight, 170);
    EXPECT_EQ(form.grid->GetCellArea()->geometry().bottom() + 1, 191); // beside the border
}

TEST(UGCtrlFrame, FontsAreSharedByEqualRequests) {
    GridForm form;
    CUGCtrl& grid = *form.grid;
    // Face, height and weight together identify a font, and an equal request returns the earlier
    // index.
    const int first = grid.RegisterFont("MS Sans Serif", 8, 0);
    EXPECT_EQ(grid.RegisterFont("MS Sans Serif", 8, 0), first);
    const int bold = grid.RegisterFont("MS Sans Serif", 8, 700);
    EXPECT_NE(bold, first);
    EXPECT_TRUE(grid.GetFont(bold)->bold());
    EXPECT_EQ(grid.GetFont(first)->pointSize(), 8); // the old bitmap face's smallest size
    EXPECT_EQ(grid.GetFont(grid.RegisterFont("DejaVu Sans", -14, 0))->pixelSize(), 14);
    // A face too long for a font description counts as no face.
    const int longFace = grid.RegisterFont(std::string(32, 'x').c_str(), 8, 0);
    EXPECT_EQ(grid.RegisterFont("", 8, 0), longFace);

    EXPECT_EQ(grid.SetDefaultFont(99), 1);
    EXPECT_EQ(form.Info().defaultFont, nullptr);
    EXPECT_EQ(grid.SetDefaultFont(bold), 0);
    EXPECT_EQ(form.Info().defaultFont, grid.GetFont(bold));
}

TEST(UGCtrlFrame, CellTypesAreFoundByIndexOrFallBackToTheNormalType) {
    GridForm form;
    CUGCtrl& grid = *form.grid;
    CUGCellType extra;
    EXPECT_EQ(grid.AddCellType(nullptr), -1);
    // Adding a type ties it to this grid and gives it its index as type id. Index 0 belongs to the
    // normal type, so an added one lies above it.
    const int index = grid.AddCellType(&extra);
    EXPECT_GT(index, 0);
    EXPECT_EQ(extra.GetControl(), &grid);
    EXPECT_EQ(extra.GetTypeId(), index);
    CUGCellType* normal = grid.GetCellType(0);
    EXPECT_STREQ(normal->GetName(), "Normal Cell Type (default)");
    EXPECT_EQ(grid.GetCellType(index), &extra);
    EXPECT_EQ(grid.GetCellType(77), normal);

    grid.SetColumnCount(1, false);
    grid.SetRowCount(1, false);
    EXPECT_EQ(grid.GetCellTypeAt(0, 0), normal);
    CUGCell cell;
    cell.SetCellType(index);
    grid.SetColumnDefaultCell(0, &cell);
    // The cell itself stores no type, so the lookup falls through to the column default.
    EXPECT_EQ(grid.GetCellTypeAt(0, 0), &extra);
}

class SheetRecordingGrid : public CUGCtrl {
public:
    // GetGridInfo has to return the sheet being set up during this call, or the width would land
    // on another sheet: sheet 2 ends with 12 while sheet 0 keeps 10.
    void NotifySheetSetup(int sheet) override {
        setups.push_back(sheet);
        GetGridInfo()->defaultColumnWidth = 10 + sheet;
    }
    std::vector<int> setups;
};

TEST(UGCtrlFrame, SheetsAreSetUpAddedDroppedAndSelected) {
    GridFormT<SheetRecordingGrid> form;
    SheetRecordingGrid& grid = *form.grid;
    // Sheet 0 was set up after the base constructor had finished, since a virtual call from that
    // constructor would not reach this override.
    EXPECT_EQ(grid.setups, std::vector<int>({0}));
    grid.SetSheetCount(3);
    EXPECT_EQ(grid.setups, std::vector<int>({0, 1, 2}));
    EXPECT_EQ(grid.GetCurrentSheet(), 0);
    EXPECT_EQ(grid.GetGridInfo()->defaultColumnWidth, 10);

    grid.SetColumnCount(4, false);
    EXPECT_EQ(grid.SelectSheet(3, true), 1);
    EXPECT_EQ(grid.SelectSheet(2, false), 0);
    EXPECT_TRUE(grid.IsPaintEnabled());
    EXPECT_EQ(grid.GetColumnCount(), 0);
    EXPECT_EQ(grid.GetGridInfo()->defaultColumnWidth, 12);
    // Child windows answer GetGridInfo themselves, so a switch has to reach them too; otherwise
    // they would go on working with the old sheet.
    EXPECT_EQ(grid.GetCellArea()->GetGridInfo(), grid.GetGridInfo());
    EXPECT_EQ(grid.GetTabBar()->GetGridInfo(), grid.GetGridInfo());

    grid.SetSheetCount(2); // the current sheet goes: the last one left becomes current
    EXPECT_EQ(grid.GetSheetCount(), 2);
    EXPECT_EQ(grid.GetCurrentSheet(), 1);
    EXPECT_EQ(grid.GetCellArea()->GetGridInfo(), grid.GetGridInfo());
    grid.SetSheetCount(5000); // out of range: one sheet
    EXPECT_EQ(grid.GetSheetCount(), 1);
    EXPECT_EQ(grid.GetCurrentSheet(), 0);
    // Sheet 0 came through both reductions with the four columns it got before the switch.
    EXPECT_EQ(grid.GetColumnCount(), 4);
}

} // namespace
