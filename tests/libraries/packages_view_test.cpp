/*
 * Tests the package list against the sample library: what its grid shows, how it hands a package
 * to the detail view and back, and what copying and deleting do. A test that needs other data
 * changes the tables through side before it calls Open, because the grid is filled on opening. It
 * then moves or selects grid rows, calls the button handlers directly and reads back cells, table
 * rows or the view that became active. Answers to dialogs are queued before the handler that asks
 * for them.
 */
#include "library_fixture.h"

#include "libraries/packages_detail_view.h"
#include "libraries/packages_view.h"

#include <QPushButton>

namespace {

// The fixture is a template parameter so that the same helpers serve the ordinary and the
// developer fixture. The base class is then a dependent type, which is why its members are reached
// through this->.
template <class Fixture> struct PackageListT : Fixture {
    CPackagesView* Open(const std::string& startId = {}) {
        this->frame->ShowPackageLibrary(startId);
        return this->template ActiveAs<CPackagesView>();
    }
    // A null cell text becomes an empty string, since a std::string must not be built from a null
    // pointer. Row -1 holds the headings.
    static std::string Cell(CUGCtrl& grid, int col, long row) {
        const char* text = grid.GetCellText(col, row);
        return text ? text : "";
    }
};
using PackageList = PackageListT<LibraryFixture>;
using DeveloperPackageList = PackageListT<DeveloperLibraryFixture>;

TEST_F(PackageList, ListsEveryPackageWithItsSizingWindowByName) {
    CPackagesView* list = Open();
    ASSERT_TRUE(list);
    CUGCtrl& grid = list->grid;
    ASSERT_EQ(grid.GetRowCount(), 10);
    std::string headings;
    for (int col = 0; col < grid.GetColumnCount(); ++col)
        headings += Cell(grid, col, -1) + "|";
    EXPECT_EQ(headings, "ID|Name|Ceiling|Wall|Slab|Basement Wall|Basement Floor|Floor|Window|");
    EXPECT_EQ(grid.GetCurrentRow(), 0);
    // New-house packages have no sizing window (0) and show an empty cell.
    for (const char* id : {"1", "3", "5", "7", "9"})
        EXPECT_EQ(Cell(grid, 8, RowOf(grid, id)), "") << id;
    // Rows are found by ID, not by position. Column 8 shows the name of the window, while the
    // table stores its number.
    const long two = RowOf(grid, "2");
    EXPECT_EQ(Cell(grid, 1, two), "Hot Climate, Existing");
    EXPECT_EQ(Cell(grid, 2, two), "R-11 Attic");
    EXPECT_EQ(Cell(grid, 8, two), "Single, Aluminum frame");
    EXPECT_EQ(Cell(grid, 8, RowOf(grid, "6")), "Single, Wood frame");
}

TEST_F(PackageList, AWindowThatNamesNoBaseWindowShowsAnEmptyCell) {
    side.Execute("UPDATE DOMVIK_Package SET [Window] = 1234 WHERE ID = 2");
    side.Execute("UPDATE DOMVIK_Package SET [Window] = NULL, Name = NULL WHERE ID = 4");
    CPackagesView* list = Open();
    EXPECT_EQ(list->grid.GetRowCount(), 10);
    EXPECT_EQ(Cell(list->grid, 8, RowOf(list->grid, "2")), "");
    EXPECT_EQ(Cell(list->grid, 1, RowOf(list->grid, "4")), "");
    EXPECT_EQ(Cell(list->grid, 8, RowOf(list->grid, "4")), "");
}

TEST_F(PackageList, DetailedViewHandsTheRowAndListViewReturnsToIt) {
    CPackagesView* list = Open();
    // A row other than the first, so that a detail view opened on the default row would fail here.
    list->grid.MoveToRow(RowOf(list->grid, "6"));
    list->OnButtonDetailedView();
    auto* detail = ActiveAs<CPackagesDetailView>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->idText, "6");
    EXPECT_EQ(detail->nameText, "Mixed Climate, Existing");

    detail->OnButtonListView();
    auto* back = ActiveAs<CPackagesView>();
    ASSERT_TRUE(back);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(Cell(back->grid, 0, back->grid.GetCurrentRow()), "6");
}

TEST_F(PackageList, EmptyTableOpensTheDetailViewOnIdZero) {
    // With no rows there is no current row: the grid reports a negative one and the detail view
    // gets ID 0 with its navigation switched off.
    side.Execute("DELETE FROM DOMVIK_Package");
    CPackagesView* list = Open();
    EXPECT_EQ(list->grid.GetRowCount(), 0);
    EXPECT_LT(list->grid.GetCurrentRow(), 0);
    list->OnButtonDetailedView();
    auto* detail = ActiveAs<CPackagesDetailView>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->idText, "0");
    EXPECT_FALSE(detail->navFirst || detail->navLast || detail->navNext || detail->navPrev);
}

TEST_F(PackageList, ACopyKeepsEveryColumnButIdAndProtection) {
    CPackagesView* list = Open();
    Select(list->grid, {RowOf(list->grid, "5")});
    AnswerNewId("40");
    list->OnButtonCopy();
    // Columns come in table order, ID first and Protected last. The size is asserted before front
    // and back are used, as both are undefined on an empty vector.
    auto expected = Row("DOMVIK_Package", 5);
    ASSERT_EQ(expected.size(), 12u);
    expected.front() = "40";
    expected.back() = "0";
    EXPECT_EQ(Row("DOMVIK_Package", 40), expected); // Cwall and Description too
    EXPECT_EQ(list->grid.GetRowCount(), 11);
    EXPECT_EQ(Cell(list->grid, 0, list->grid.GetCurrentRow()), "40");
}

// Delete follows the package in the current row: the sample's packages are protected, a copy is
// not.
template <class Fixture> void CheckDeleteButton(Fixture& test, bool developer) {
    test.side.Execute("INSERT INTO DOMVIK_Package (ID, Name, Protected) VALUES (11, 'Mine', 0)");
    CPackagesView* list = test.Open("2");
    CUGCtrl& grid = list->grid;
    const auto enabledOn = [&](const std::string& id) {
        grid.MoveToRow(test.RowOf(grid, id));
        // A reaction to the row change that was posted has to run before the button is read.
        test.DeliverPosted();
        return list->deleteButton->isEnabled();
    };
    EXPECT_EQ(list->deleteButton->isEnabled(), developer); // after the first fill
    // The order 11, 3, 11 makes the button change in both directions outside developer mode, so a
    // state left over from the row before would show.
    EXPECT_TRUE(enabledOn("11"));
    EXPECT_EQ(enabledOn("3"), developer);
    EXPECT_TRUE(enabledOn("11"));
}

TEST_F(PackageList, DeleteIsDisabledOnAProtectedRow) {
    CheckDeleteButton(*this, false);
}

TEST_F(DeveloperPackageList, DeleteStaysEnabledInDeveloperMode) {
    CheckDeleteButton(*this, true);
}

} // namespace
