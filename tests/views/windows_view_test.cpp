/*
 * Runs the window library view against a copy of the sample database and checks both what the grid
 * shows and what the table holds afterwards. A test usually changes rows with Execute, opens the
 * list with Show, finds rows by window ID, then calls the view's handlers and reads the result
 * back through the grid or Stored. Rows have to be inserted before Show, because the list is
 * filled from the table when it opens. Answers to dialogs and messages are queued before the
 * action that raises them.
 */
#include "record_id_answers.h"
#include "window_library_fixture.h"

#include "grid/control/ug_cell_selection.h"
#include "libraries/window_detail_view.h"
#include "libraries/windows_view.h"
#include "platform/template_dialog.h"
#include "resources/command_ids.h"
#include "resources/get_new_record_id_template.h"
#include "resources/input_pref_template.h"
#include "resources/view_forms.h"
#include "views/get_new_record_id.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <vector>

namespace {

// The base depends on Fixture, so inherited members need this-> in here. The same helpers then
// serve the ordinary and the developer fixture.
template <class Fixture> struct WindowsViewT : WindowLibraryT<RecordIdAnswersT<Fixture>> {
    // Returns null after a recorded failure when another view is active, so callers assert the
    // result before using it.
    CWindowsView* Show(const std::string& id = {}) {
        this->frame->ShowWindowLibrary(id);
        auto* view = dynamic_cast<CWindowsView*>(this->Active());
        EXPECT_TRUE(view);
        return view;
    }
    // Looks the ID up in column 0 because a row number holds only until the next sort, copy or
    // delete. The -1 for an absent window is also the number of the heading row, so reading cells
    // with it would give headings.
    static long RowOf(CWindowsView& view, long id) {
        for (long row = 0; row < view.grid.GetRowCount(); ++row)
            if (const char* text = view.grid.GetCellText(0, row); text && std::stol(text) == id)
                return row;
        return -1;
    }
    static std::vector<std::string> RowTexts(CWindowsView& view, long row) {
        std::vector<std::string> texts;
        for (int col = 0; col < view.grid.GetColumnCount(); ++col) {
            const char* text = view.grid.GetCellText(col, row);
            texts.push_back(text ? text : "");
        }
        return texts;
    }
    static void Select(CWindowsView& view, std::initializer_list<long> rows) {
        view.grid.ClearSelection();
        // Each row starts a block of its own, which lets a test select rows that are not adjacent.
        for (long row : rows)
            view.grid.GetSelection()->StartBlock(0, row);
    }
    // Moves the current row and hands the grid's row-change message to the view.
    static void MoveTo(CWindowsView& view, long row) {
        view.grid.MoveToRow(row);
        // The row change reaches the view as a posted event. Without this delivery the view would
        // still be in the state of the previous row when the test checks it.
        QCoreApplication::sendPostedEvents(&view);
    }
};

using WindowsView = WindowsViewT<ViewFixture>;
using DeveloperWindowsView = WindowsViewT<DeveloperViewFixture>;

TEST_F(WindowsView, ShowsTheLibraryInTheDisplayUnits) {
    Execute("INSERT INTO LOOKUP_Window (ID, Name, Ufactor, SHGC, Area, Width, Height, Protected) "
            "VALUES (40000, NULL, 2.5, 0.5, 1, 1000, NULL, 0), "
            "(40001, 'unshown', 'nan', 0.5, 9e999, 1e39, 1000, 0)");
    struct Case {
        int system;
        std::vector<std::string> window13;
        std::vector<std::string> units;
    };
    // The same stored window in both systems: 1500 mm / 25.4 = 59.06 inches, 1.80 m2 * 10.764 =
    // 19.38 ft2, and 7.210 * 0.1761 = 1.270 Btu/h-ft2-F. SHGC has no unit and stays 0.750.
    const Case cases[] = {
        {1,
         {"13", "Single Clear, Aluminum", "7.210", "0.750", "1.80", "1500.00", "1200.00",
          "Sample library"},
         {"W/m2-C", "m2", "mm", "mm"}},
        {0,
         {"13", "Single Clear, Aluminum", "1.270", "0.750", "19.38", "59.06", "47.24",
          "Sample library"},
         {"Btu/h-ft2-F", "ft2", "inches", "inches"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        unitSystem = c.system;
        frame->ShowHouseLibrary("", 0); // a new list for each system
        CWindowsView* view = Show();
        ASSERT_TRUE(view);
        EXPECT_EQ(RowTexts(*view, RowOf(*view, 13)), c.window13);
        // Row -1 is the heading that carries the units; column 3, SHGC, is left out as it has
        // none.
        const std::vector<std::string> units = {
            view->grid.GetCellText(2, -1), view->grid.GetCellText(4, -1),
            view->grid.GetCellText(5, -1), view->grid.GetCellText(6, -1)};
        EXPECT_EQ(units, c.units);
        const long added = RowOf(*view, 40000);
        ASSERT_GE(added, 0);
        EXPECT_EQ(RowTexts(*view, added)[1], "");
        EXPECT_EQ(RowTexts(*view, added)[6], "") << "a missing height is no 0";
        EXPECT_EQ(RowTexts(*view, added)[7], "User");
        // Numbers that cannot be shown show the mark: one that is not a number, an infinite one,
        // and 1e39 mm, beyond single precision (but not in inches).
        const std::vector<std::string> unshown = RowTexts(*view, RowOf(*view, 40001));
        EXPECT_EQ(unshown[2], "***");
        EXPECT_EQ(unshown[4], "***");
        // In inches 1e39 becomes about 3.9e37, below the single precision limit of about 3.4e38,
        // so only the metric list shows the mark here.
        if (c.system == 1) {
            EXPECT_EQ(unshown[5], "***");
        }
    }
}

TEST_F(WindowsView, UnitSwitchRebuildsTheListOnTheSelectedWindow) {
    unitSystem = 0;
    CWindowsView* view = Show("15");
    ASSERT_TRUE(view);
    const std::string title = frame->windowTitle().toStdString();
    EXPECT_EQ(title, "Domvik - Window Library (" + db.string() + ")");
    // Row 0 is made current before the switch, yet the rebuilt list is expected on window 15, the
    // one given to Show.
    MoveTo(*view, 0);
    answers.Dialog([](QDialog& dialog) {
        auto& pref = dynamic_cast<CTemplateDialog&>(dialog);
        pref.Control<QAbstractButton>(IDC_PREF_SI)->click();
        pref.Control<QAbstractButton>(IDOK)->click();
    });
    frame->Router().Route(ID_PREFERENCES);
    EXPECT_EQ(std::string(view->grid.GetCellText(5, -1)), "mm");
    EXPECT_EQ(std::string(view->grid.GetCellText(5, RowOf(*view, 13))), "1500.00");
    EXPECT_EQ(view->grid.GetCurrentRow(), RowOf(*view, 15));
    EXPECT_EQ(frame->windowTitle().toStdString(), title);
}

TEST_F(WindowsView, NumberColumnsSortByValue) {
    unitSystem = 1;
    // These values tell a sort by number from a sort by text: as text, 10.500 would come before
    // 7.210 and 600.00 after 1500.00.
    Execute("INSERT INTO LOOKUP_Window (ID, Name, Ufactor, SHGC, Area, Width, Height, Protected) "
            "VALUES (90, 'narrow', 10.5, 0.5, 0.36, 600, 600, 0)");
    CWindowsView* view = Show();
    ASSERT_TRUE(view);
    for (int col : {2, 4, 5, 6}) {
        SCOPED_TRACE(col);
        view->grid.SortOnColumn(col, 1);
        std::vector<double> values;
        for (long row = 0; row < view->grid.GetRowCount(); ++row)
            values.push_back(std::stod(view->grid.GetCellText(col, row)));
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    }
}

TEST_F(WindowsView, CopyOfAProtectedWindowKeepsItsValuesUnprotected) {
    Execute("INSERT INTO LOOKUP_Window (ID, Name, Ufactor, SHGC, Area, Width, Height, Protected, "
            "Infiltration, Source) VALUES (50, 'no leakage', 3.3, 0.4567, 1, 1000, 1000, 0, NULL, "
            "NULL)");
    CWindowsView* view = Show();
    ASSERT_TRUE(view);
    Select(*view, {RowOf(*view, 13), RowOf(*view, 50)});
    AnswerId("7"); // reserved for the simulation: refused and asked again
    answers.Message(IDOK);
    // Goes to the first selected window, 13. Window 50 then gets the next number, 301, without
    // another question.
    AnswerId("300");
    view->OnButtonCopy();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text,
              "Window ID's between 1 and 12 are not allowed do to conflicts with DOE-2 simulation");
    // Every column as stored but Protected, which the copy clears.
    std::vector<CDbValue> original = Stored(13);
    std::vector<CDbValue> copy = Stored(300);
    // Stored gives an empty row for a missing window, so the size is checked before index 6,
    // Protected, is read.
    ASSERT_EQ(copy.size(), 9u);
    EXPECT_EQ(copy[6].AsInteger(), 0);
    EXPECT_EQ(original[6].AsInteger(), 1);
    original.erase(original.begin() + 6);
    copy.erase(copy.begin() + 6);
    EXPECT_EQ(copy, original);
    // The SHGC keeps its fourth decimal, which the three decimals of the list would lose, and the
    // NULLs stay NULL rather than turning into 0 or empty text.
    EXPECT_EQ(Stored(301), (std::vector<CDbValue>{"no leakage", 3.3, 0.4567, 1.0, 1000.0, 1000.0, 0,
                                                  CDbValue(), CDbValue()}));
    EXPECT_TRUE(Stored(7).empty());
    EXPECT_EQ(view->grid.GetCurrentRow(), view->grid.GetRowCount() - 1);
    EXPECT_GE(RowOf(*view, 301), 0);
}

TEST_F(WindowsView, DeleteSkipsProtectedWindowsAfterOneWarning) {
    Execute("INSERT INTO LOOKUP_Window (ID, Name, Protected) VALUES (60, 'mine', 0)");
    CWindowsView* view = Show();
    ASSERT_TRUE(view);
    Select(*view, {RowOf(*view, 13), RowOf(*view, 14), RowOf(*view, 60)});
    answers.Message(IDOK).Message(IDOK);
    view->OnButtonDelete();
    // Two protected windows are selected, but the warning comes once, as the second of two
    // messages.
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[1].text, "Warning: Can't delete protected records");
    EXPECT_FALSE(Stored(13).empty());
    EXPECT_FALSE(Stored(14).empty());
    EXPECT_TRUE(Stored(60).empty());
    EXPECT_EQ(RowOf(*view, 60), -1);
}

TEST_F(WindowsView, DeleteButtonFollowsTheProtectionOfTheCurrentWindow) {
    Execute("INSERT INTO LOOKUP_Window (ID, Name, Protected) VALUES (60, 'mine', 0)");
    CWindowsView* view = Show();
    ASSERT_TRUE(view);
    MoveTo(*view, RowOf(*view, 60));
    EXPECT_TRUE(view->deleteButton->isEnabled());
    MoveTo(*view, RowOf(*view, 13));
    EXPECT_FALSE(view->deleteButton->isEnabled());
    // The flag belongs to the window, wherever a sort puts its row.
    view->grid.SortOnColumn(0, 2);
    // Rows are looked up again after the sort, since earlier row numbers may now belong to other
    // windows.
    MoveTo(*view, RowOf(*view, 14));
    EXPECT_FALSE(view->deleteButton->isEnabled());
    MoveTo(*view, RowOf(*view, 60));
    EXPECT_TRUE(view->deleteButton->isEnabled());
}

TEST_F(DeveloperWindowsView, DeleteButtonStaysEnabledOnProtectedWindows) {
    CWindowsView* view = Show();
    ASSERT_TRUE(view);
    // Two moves ensure that the current row really changes, whichever row Show left current.
    MoveTo(*view, RowOf(*view, 14));
    MoveTo(*view, RowOf(*view, 13));
    EXPECT_TRUE(view->deleteButton->isEnabled());
}

TEST_F(WindowsView, DetailedViewOpensTheCurrentWindowOrNone) {
    CWindowsView* view = Show("14");
    ASSERT_TRUE(view);
    view->OnButtonDetailedView();
    auto* detail = dynamic_cast<CWindowDetailView*>(Active());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->nameText, "Single Clear, Wood/Vinyl");

    Execute("DELETE FROM LOOKUP_Window");
    view = Show();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->grid.GetRowCount(), 0);
    // With no current window to take an ID from, the detailed view still opens, with ID 0.
    view->OnButtonDetailedView();
    detail = dynamic_cast<CWindowDetailView*>(Active());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->idText, "0");
}

} // namespace
