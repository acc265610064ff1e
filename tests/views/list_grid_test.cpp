/*
 * Checks how the list grid helpers lay a grid over a form's placeholder, keep it sized with the
 * form and tie it to the Goto/Find button. Each test builds its own ListForm and calls
 * SetUpListGrid first, since that call puts the grid under the placeholder, and then reads the
 * result back from the grid. Double clicks reach the form named in the layout as grid messages,
 * where ListForm::event keeps their two numbers for comparison.
 */
#include "views/list_grid.h"

#include "grid/control/ug_grid_info.h"
#include "grid/my_cug.h"
#include "platform/template_form.h"
#include "resources/view_forms.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A list form with a grid placeholder and a Goto/Find button, which records the grid messages
// it receives.
class ListForm : public CTemplateForm {
public:
    static constexpr int gridId = 1180;

    ListForm() : CTemplateForm(form) {
        // Made without a parent. SetUpListGrid puts it under the placeholder control, which from
        // then on owns it as a Qt parent does.
        grid = new MyCug;
        resize(600, 400);
    }
    bool event(QEvent* event) override {
        // Only the double click message is kept and ends here; other events must go on to the base
        // class, or the form would no longer lay out and paint as usual.
        if (event->type() == WM_GRID_DBLCLK) {
            const auto* message = static_cast<CGridMessageEvent*>(event);
            doubleClicks.push_back({message->wParam, message->lParam});
            return true;
        }
        return CTemplateForm::event(event);
    }

    MyCug* grid;
    std::vector<std::pair<long, long>> doubleClicks;

private:
    static constexpr DlgItem items[] = {
        {IDC_GOTO_FIND, DlgClass::PushButton, "&Goto/Find", 7, 7, 50, 14},
        {gridId, DlgClass::Custom, "", 87, 16, 200, 100},
    };
    // Refers to items, so it has to stay declared after them.
    static constexpr DlgTemplate form{224, "", 400, 250, items};
};

// Heading rows have negative numbers, so callers pass -1 or -2 here, not a data row.
std::vector<std::string> HeadingTexts(MyCug& grid, long row) {
    std::vector<std::string> texts;
    for (int col = 0; col < grid.GetColumnCount(); ++col) {
        const char* text = grid.GetCellText(col, row);
        // A cell may give null, from which a std::string must not be built; it counts as empty
        // text.
        texts.emplace_back(text ? text : "");
    }
    return texts;
}

TEST(ListGrid, SetsUpTheLayoutOverThePlaceholderAndAgainInPlace) {
    ListForm form;
    const ListGridLayout oneHeadingRow{.placeholderId = ListForm::gridId,
                                       .widths = {50, 250, 150},
                                       .headings = {"ID", "Name", "Cost"},
                                       .notifyWindow = &form};
    // Differs from the first layout in column count, heading rows, height, freezing and selection,
    // so a value left over from the first setup shows up as a failure.
    const ListGridLayout twoHeadingRows{.placeholderId = ListForm::gridId,
                                        .widths = {30, 200, 60, 60},
                                        .headings = {"ID", "Name", "Ufactor", "SHGC"},
                                        .headingRows = 2,
                                        .headingHeight = 40,
                                        .frozenColumns = 0,
                                        .multipleSelection = false};
    // Set up, then again as a refresh does with another layout.
    for (const ListGridLayout* layout : {&oneHeadingRow, &twoHeadingRows}) {
        SCOPED_TRACE(layout->headingRows);
        SetUpListGrid(*form.grid, form.Controls(), *layout);
        MyCug& grid = *form.grid;
        const CUGGridInfo& info = *grid.GetGridInfo();
        EXPECT_EQ(grid.parentWidget(), form.Control(ListForm::gridId));
        ASSERT_EQ(grid.GetColumnCount(), static_cast<int>(layout->widths.size()));
        // The ID column shows the widest ID whole in the list font.
        const int idWidth =
            QFontMetrics(*info.defaultFont).horizontalAdvance("999999999") + 2 * info.textMargin;
        // The first column may be wider than its layout width, as it must hold nine digits plus a
        // margin on both sides; the other columns keep their widths exactly.
        EXPECT_GE(grid.GetColumnWidth(0), std::max(idWidth, layout->widths[0]));
        for (int col = 1; col < grid.GetColumnCount(); ++col)
            EXPECT_EQ(grid.GetColumnWidth(col), layout->widths[static_cast<size_t>(col)]);
        EXPECT_EQ(HeadingTexts(grid, -layout->headingRows), layout->headings);
        EXPECT_EQ(info.topHeadingHeight, layout->headingHeight);
        EXPECT_EQ(info.sideHeadingWidth, 10);
        EXPECT_EQ(info.defaultRowHeight, 20);
        EXPECT_TRUE(info.wholeRowSelection);
        EXPECT_EQ(info.multipleSelection, layout->multipleSelection);
        EXPECT_EQ(info.frozenColumnCount, layout->frozenColumns);
        EXPECT_EQ(info.currentCellDrawMode, 2);
        EXPECT_EQ(info.verticalScrollMode, 1);
    }
    // The second layout names no notify window: the form hears nothing any more.
    form.grid->SetRowCount(3, false);
    // Column 1, row 2: the last of the three rows just set.
    form.grid->NotifyCellDoubleClick(1, 2, nullptr, nullptr, false);
    QCoreApplication::sendPostedEvents(&form);
    EXPECT_TRUE(form.doubleClicks.empty());
    SetUpListGrid(*form.grid, form.Controls(), oneHeadingRow);
    form.grid->NotifyCellDoubleClick(1, 2, nullptr, nullptr, false);
    QCoreApplication::sendPostedEvents(&form);
    // The message carries the row first and the column second, hence {2, 1} for the click on (1,
    // 2). A single entry also shows that repeated setups do not deliver a click twice.
    EXPECT_EQ(form.doubleClicks, (std::vector<std::pair<long, long>>{{2, 1}}));
}

TEST(ListGrid, ResizeGridKeepsTheGridTwentyPixelsInsideTheView) {
    ListForm form;
    SetUpListGrid(*form.grid, form.Controls(),
                  {.placeholderId = ListForm::gridId, .widths = {30}, .headings = {"ID"}});
    QWidget& placeholder = *form.Control(ListForm::gridId);
    form.show();
    // Taken before the first ResizeGrid, to show that sizing moves only the right and bottom
    // edges.
    const QPoint corner = placeholder.pos();
    ResizeGrid(form, ListForm::gridId);
    ResizeGrid(form, ListForm::gridId); // a refresh sizes it again
    for (const QSize size : {QSize(1000, 700), QSize(1200, 900), QSize(900, 600)}) {
        SCOPED_TRACE(size.width());
        // ResizeGrid is not called again in this loop: the placeholder has to follow the form by
        // itself. At 1000 by 700 its right edge is at 980 and its bottom edge at 680, and the last
        // size checks shrinking after growth.
        form.resize(size);
        ASSERT_EQ(form.size(), size);
        EXPECT_EQ(placeholder.pos(), corner);
        EXPECT_EQ(placeholder.x() + placeholder.width(), size.width() - 20);
        EXPECT_EQ(placeholder.y() + placeholder.height(), size.height() - 20);
        EXPECT_EQ(form.grid->size(), placeholder.size());
    }
}

TEST(ListGrid, GotoFindOpensTheGridsFindDialog) {
    ListForm form;
    SetUpListGrid(*form.grid, form.Controls(),
                  {.placeholderId = ListForm::gridId, .widths = {30}, .headings = {"ID"}});
    ConnectGotoFind(*form.grid, form.Controls());
    EXPECT_FALSE(form.grid->IsFindDialogOpen());
    form.Control<QAbstractButton>(IDC_GOTO_FIND)->click();
    // Reached only once click() has returned, so the dialog has to open without blocking its
    // caller.
    EXPECT_TRUE(form.grid->IsFindDialogOpen());
}

} // namespace
