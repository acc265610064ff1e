#include "grid/grid_fixture.h"
#include "grid/windows/ug_find_dialog.h"
#include "grid/windows/ug_grid.h"
#include "support/scripted_answerer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Column 1 holds the names; the dialog is driven through its own controls.
class UGFindTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid().SetColumnCount(3, false);
        grid().SetRowCount(6, false);
        const char* names[] = {"Oak Street", "Elm", "oak lane", "Birch", "OAK", "Ash"};
        for (long row = 0; row < 6; ++row) {
            grid().SetCellText(1, row, names[row]);
            grid().SetCellText(2, row, names[5 - row]);
        }
        grid().LayoutComponents();
        grid().MoveToCell(1, 0);
        ASSERT_EQ(grid().OpenFindDialog(), 0);
        dialog = grid().GetFindDialog();
        ASSERT_NE(dialog, nullptr);
    }
    void Set(const char* text, bool matchCase = false, bool wholeCell = false, bool up = false) {
        dialog->findChild<QLineEdit*>("findWhat")->setText(text);
        dialog->findChild<QCheckBox*>("matchCase")->setChecked(matchCase);
        dialog->findChild<QCheckBox*>("wholeCell")->setChecked(wholeCell);
        dialog->findChild<QRadioButton*>(up ? "up" : "down")->setChecked(true);
    }
    // Presses Find Next n times and answers the rows it moved to.
    std::vector<long> FindNext(int times) {
        std::vector<long> rows;
        for (int i = 0; i < times; ++i) {
            dialog->findChild<QPushButton*>("findNext")->click();
            rows.push_back(grid().GetCurrentRow());
        }
        return rows;
    }
    CUGCtrl& grid() { return *form.grid; }
    GridForm form;
    CUGFindDialog* dialog = nullptr;
};

using Rows = std::vector<long>;

TEST_F(UGFindTest, FindNextCyclesThroughTheMatchesOfTheCurrentColumn) {
    struct Case {
        const char* text;
        bool matchCase;
        bool wholeCell;
        bool up;
        Rows rows;
    };
    const Case cases[] = {
        {"oak", false, false, false, {2, 4, 0, 2}}, // part of the cell, any case, wrapping
        {"oak", true, false, false, {2, 2}},        // the only match is found again
        {"oak", false, true, false, {4, 4}},        // the entire cell, any case
        {"oak", false, false, true, {4, 2, 0}},     // upwards from row 0 goes on at the last row
    };
    for (const Case& c : cases) {
        grid().MoveToCell(1, 0);
        Set(c.text, c.matchCase, c.wholeCell, c.up);
        EXPECT_EQ(FindNext(static_cast<int>(c.rows.size())), c.rows) << c.text;
        EXPECT_EQ(grid().GetCurrentColumn(), 1);
    }
}

TEST_F(UGFindTest, NothingFoundIsReportedAndTheCurrentCellStays) {
    ScriptedAnswerer answers;
    answers.Message(IDOK).Message(IDOK);
    Set("Maple");
    EXPECT_EQ(FindNext(1), Rows{0});
    // A column whose cells do not hold the text, though another column does.
    grid().MoveToCell(0, 3);
    Set("Elm");
    EXPECT_EQ(FindNext(1), Rows{3});
    ASSERT_EQ(answers.messages.size(), 2U);
    EXPECT_EQ(answers.messages[0].text, "Item not found");
    EXPECT_EQ(answers.messages[0].caption, "Not Found");
    EXPECT_EQ(answers.messages[0].buttons, MsgButtons::OK);
}

TEST_F(UGFindTest, WithoutColumnsNothingIsFound) {
    ScriptedAnswerer answers;
    answers.Message(IDOK);
    grid().SetColumnCount(0, false);
    Set("Elm");
    FindNext(1);
    EXPECT_EQ(answers.messages.size(), 1U);
}

TEST_F(UGFindTest, AMovedColumnIsSearchedInItsOwnCellsAndStaysCurrent) {
    // Grid column 0 now shows the names (stored in column 1).
    grid().MoveColumn(1, 0, true);
    grid().MoveToCell(0, 0);
    Set("Birch");
    EXPECT_EQ(FindNext(1), Rows{3});
    EXPECT_EQ(grid().GetCurrentColumn(), 0);
}

TEST_F(UGFindTest, OnlyOneDialogAtATimeAndANewOneAfterClosing) {
    EXPECT_EQ(grid().OpenFindDialog(), 1);
    dialog->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(grid().GetFindDialog(), nullptr);
    EXPECT_EQ(grid().OpenFindDialog(), 0);
    EXPECT_NE(grid().GetFindDialog(), nullptr);
}

// While the find dialog has the focus, the cells still show the current cell's focus frame.
class FocusFrameGrid : public CUGCtrl {
public:
    void DrawFocusRectangle(QPainter*, CRect* rect) override { frames.push_back(*rect); }
    std::vector<CRect> frames;
};

TEST(UGFindFocusTest, TheCurrentCellKeepsItsFrameWhileTheDialogIsOpen) {
    GridFormT<FocusFrameGrid> form;
    FocusFrameGrid& grid = *form.grid;
    grid.SetColumnCount(2, false);
    grid.SetRowCount(3, false);
    grid.MoveToCell(1, 2);
    QLineEdit elsewhere(form.form.get());
    elsewhere.show();
    elsewhere.setFocus();
    grid.frames.clear();
    grid.GetCellArea()->repaint();
    EXPECT_TRUE(grid.frames.empty());
    grid.OpenFindDialog();
    grid.GetCellArea()->repaint();
    ASSERT_EQ(grid.frames.size(), 1U);
    EXPECT_EQ(grid.frames[0], CRect(75, 40, 150, 60));
}

} // namespace
