/*
 * Drives the window picker, a modal grid of library windows, both alone and from the pick buttons
 * of the house form, on a sample database with three extra rows. Tests queue a script for the
 * dialog first and then open it, because opening blocks until the script ends it. Run alone, the
 * picker is judged by its cells, its result code and its picked strings. Opened from the form, it
 * is judged by the row's edits and type list, the calculation results and the saved record. The
 * global unit system decides the display texts, so tests that depend on it set it before opening.
 */
#include "grid/windows/ug_grid.h"
#include "house/house_form_fixture.h"
#include "house/windows_list.h"
#include "platform/db_statement.h"
#include "resources/command_ids.h"
#include "resources/input_view_template.h"
#include "resources/window_import_templates.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// What the picker showed: its caption, both heading rows and every row's cells.
struct PickerSeen {
    std::string caption;
    std::vector<std::string> headings;
    std::vector<std::string> units;
    std::vector<std::vector<std::string>> rows;
    // True when the button is not explicitly hidden, whether or not the dialog itself is on
    // screen.
    bool browseShown = true;
};

// A cell without text gives a null pointer, from which a std::string must not be built; it reads
// as empty here.
std::string Cell(CWindowsList& list, int col, long row) {
    const char* text = list.grid.GetCellText(col, row);
    return text ? text : "";
}

PickerSeen See(CWindowsList& list) {
    PickerSeen seen{list.windowTitle().toStdString(), {}, {}, {}, true};
    for (int col = 0; col < 7; ++col) {
        // Row -2 holds the column names and row -1 their units; data rows start at 0.
        seen.headings.push_back(Cell(list, col, -2));
        seen.units.push_back(Cell(list, col, -1));
    }
    for (long row = 0; row < list.grid.GetRowCount(); ++row) {
        auto& cells = seen.rows.emplace_back();
        for (int col = 0; col < 7; ++col)
            cells.push_back(Cell(list, col, row));
    }
    // isHidden tells an explicit hide from a parent that is merely not shown yet, which isVisible
    // would not.
    seen.browseShown = !list.Control(IDC_BROWSE_WINDOW_DB)->isHidden();
    return seen;
}

// The row whose ID cell reads this, or -1.
long RowOf(CWindowsList& list, const std::string& id) {
    for (long row = 0; row < list.grid.GetRowCount(); ++row)
        if (Cell(list, 0, row) == id)
            return row;
    return -1;
}

// The sample library with window 57 "Double" (1.988 W/m2-C), an ID above 32767 and the row with
// ID -1 that no list shows.
struct WindowPicker : HouseFormFixture {
    // The rows go in before Restart, so the form starts with them in its library. They bring the
    // windows listed to 26: the sample's 24, numbered 13 to 36, plus 57 and 40000.
    WindowPicker() {
        Execute("insert into LOOKUP_Window (ID, Name, Ufactor, SHGC, Area, Width, Height) values "
                "(57, 'Double', 1.988, 0.5, 1.5, 1219.2, 914.4), "
                "(40000, 'Wide ID', 2.5, 0.4, 2, 1000, 2000), "
                "(-1, 'No window', 3, 0.6, 1, 1000, 1000)");
        Restart();
    }
    // Runs the picker alone, as a ">>" runs it; the script ends it.
    int RunPicker(CWindowsList& list, std::function<void(CWindowsList&)> script) {
        answers.Dialog([script](QDialog& dialog) { script(dynamic_cast<CWindowsList&>(dialog)); });
        return list.DoModal();
    }
    // The next picker opened by a ">>" shows this row current and ends with OK (or Cancel).
    void AnswerPick(const std::string& id, int button = IDOK) {
        // The ID and button are captured by value because this runs only when the picker opens,
        // after AnswerPick has returned.
        answers.Dialog([id, button](QDialog& dialog) {
            auto& list = dynamic_cast<CWindowsList&>(dialog);
            // OK hands back the current row, so the row must be made current before the button is
            // clicked.
            list.grid.MoveToRow(RowOf(list, id));
            list.Control<QAbstractButton>(button)->click();
        });
    }
    // The orientation is an index into windowRows: 0 is North, 1 East and 4 the Skylight. The
    // click opens the picker modally, so its answer must already be queued.
    void ClickPick(int orientation) {
        form.Control<QAbstractButton>(windowRows[static_cast<size_t>(orientation)].pickButton)
            ->click();
    }
    void Lock(bool on) {
        // setChecked emits no clicked signal, so the two steps that follow are called by hand:
        // first the lock, then the read-only states.
        form.Control<QCheckBox>(IDC_WINDOW_LOCK)->setChecked(on);
        inside.ApplyWindowLock();
        inside.ApplyTypeReadOnly();
    }
};

TEST_F(WindowPicker, ListsTheLibraryInTheDisplayUnits) {
    struct Case {
        int system;
        std::vector<std::string> units;
        std::vector<std::string> window57;
    };
    // The stored row is metric. In system 0, 1.988 / 5.678 gives 0.350, 1.5 m2 * 10.764 gives 16.1
    // ft2, and 1219.2 / 25.4 gives 48.00 inches; system 1 only fixes the decimals.
    const Case cases[] = {
        {0,
         {"", "", "Btu/h-ft2-F", "", "ft2", "inches", "inches"},
         {"57", "Double", "0.350", "0.500", "16.1", "48.00", "36.00"}},
        {1,
         {"", "", "W/m2-C", "", "m2", "mm", "mm"},
         {"57", "Double", "1.988", "0.500", "1.5", "1219.20", "914.40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        unitSystem = c.system;
        CWindowsList list;
        PickerSeen seen;
        EXPECT_EQ(RunPicker(list,
                            [&seen](CWindowsList& shown) {
                                // The cells are copied while the picker is open; capturing seen by
                                // reference is sound because RunPicker returns only after the
                                // script has run.
                                seen = See(shown);
                                shown.Control<QAbstractButton>(IDCANCEL)->click();
                            }),
                  IDCANCEL);
        EXPECT_EQ(seen.caption, "Window List");
        EXPECT_FALSE(seen.browseShown);
        EXPECT_EQ(seen.headings, (std::vector<std::string>{"ID", "Name", "Ufactor", "SHGC", "Area",
                                                           "Width", "Height"}));
        EXPECT_EQ(seen.units, c.units);
        // Rows 13 to 36 of the sample, then 57 and 40000 in the table's order; never -1.
        ASSERT_EQ(seen.rows.size(), 26u);
        EXPECT_EQ(seen.rows.front()[0], "13");
        std::vector<std::string> ids;
        for (const auto& row : seen.rows)
            ids.push_back(row[0]);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), "-1"), 0);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), "40000"), 1);
        const auto row57 = std::find(ids.begin(), ids.end(), "57");
        ASSERT_NE(row57, ids.end());
        EXPECT_EQ(seen.rows[static_cast<size_t>(row57 - ids.begin())], c.window57);
    }
}

// A window whose numbers cannot be shown, written by another program: an area of 1e38 m2 (beyond
// single precision in square feet), a width of 1e300 mm and a U-factor that is not a number show
// the mark, never "NaN".
TEST_F(WindowPicker, NumbersThatCannotBeShownShowTheMark) {
    Execute("insert into LOOKUP_Window (ID, Name, Ufactor, SHGC, Area, Width, Height) values "
            "(58, 'Unshown', 'nan', 0.5, 1e38, 1e300, 914.4)");
    // The area depends on this system: 1e38 still fits single precision, which ends near 3.4e38,
    // but in square feet it becomes about 1.08e39.
    unitSystem = 0;
    CWindowsList list;
    PickerSeen seen;
    RunPicker(list, [&seen](CWindowsList& shown) {
        seen = See(shown);
        shown.Control<QAbstractButton>(IDCANCEL)->click();
    });
    const auto row58 = std::find_if(seen.rows.begin(), seen.rows.end(),
                                    [](const auto& row) { return row[0] == "58"; });
    ASSERT_NE(row58, seen.rows.end());
    // The mark goes to single cells: SHGC and the height, 914.4 / 25.4 = 36.00, still read
    // normally in the same row.
    EXPECT_EQ(*row58,
              (std::vector<std::string>{"58", "Unshown", "***", "0.500", "***", "***", "36.00"}));
}

TEST_F(WindowPicker, OkDoubleClickEnterEscapeAndCancel) {
    struct Case {
        const char* name;
        std::function<void(CWindowsList&)> end;
        int code;
    };
    const auto current = [](CWindowsList& list, const std::string& id) {
        list.grid.MoveToRow(RowOf(list, id));
    };
    const Case cases[] = {
        {"OK",
         [&](CWindowsList& list) {
             current(list, "57");
             list.Control<QAbstractButton>(IDOK)->click();
         },
         IDOK},
        {"a double-click on a cell",
         [](CWindowsList& list) {
             // The mouse cases need real geometry, so the dialog is shown and the row scrolled to
             // the top before its cell rectangle is taken.
             list.show();
             const long row = RowOf(list, "57");
             list.grid.SetTopRow(row);
             CRect rect;
             list.grid.GetCellRect(3, row, &rect);
             const QPoint point((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
             // A plain click comes first, as with a real mouse, where the double-click event
             // follows a press and release.
             QTest::mouseClick(list.grid.GetCellArea(), Qt::LeftButton, Qt::NoModifier, point);
             QTest::mouseDClick(list.grid.GetCellArea(), Qt::LeftButton, Qt::NoModifier, point);
             // Lets anything the grid has posted in answer to the double-click be handled before
             // the script returns.
             QCoreApplication::processEvents();
         },
         IDOK},
        {"Enter in the grid",
         [&](CWindowsList& list) {
             // Keys go to the cell area, not to the dialog, so the grid itself must turn Return
             // into OK and Escape into Cancel.
             current(list, "57");
             QTest::keyClick(list.grid.GetCellArea(), Qt::Key_Return);
         },
         IDOK},
        {"Escape in the grid",
         [&](CWindowsList& list) {
             current(list, "57");
             QTest::keyClick(list.grid.GetCellArea(), Qt::Key_Escape);
         },
         IDCANCEL},
        {"Cancel",
         [&](CWindowsList& list) {
             current(list, "57");
             list.Control<QAbstractButton>(IDCANCEL)->click();
         },
         IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWindowsList list;
        EXPECT_EQ(RunPicker(list, c.end), c.code);
        // A cancelled picker leaves its strings empty even though row 57 was current, so the
        // caller cannot mistake them for a choice.
        if (c.code == IDCANCEL) {
            for (const std::string* text :
                 {&list.pickedId, &list.pickedName, &list.pickedUFactor, &list.pickedShgc,
                  &list.pickedArea, &list.pickedWidth, &list.pickedHeight, &list.pickedIdAndName})
                EXPECT_EQ(*text, "");
            continue;
        }
        EXPECT_EQ(list.pickedId, "57");
        EXPECT_EQ(list.pickedIdAndName, "57 : Double");
        // The picked strings are display texts, not stored values: 1.988 comes back as 0.350.
        EXPECT_EQ(list.pickedUFactor, "0.350");
        EXPECT_EQ(list.pickedShgc, "0.500");
        EXPECT_EQ(list.pickedHeight, "36.00");
    }
    // An ID above 32767 comes back whole.
    CWindowsList list;
    // 40000 forced into a signed 16-bit number would come back as -25536.
    RunPicker(list, [&](CWindowsList& shown) {
        current(shown, "40000");
        shown.Control<QAbstractButton>(IDOK)->click();
    });
    EXPECT_EQ(list.pickedIdAndName, "40000 : Wide ID");
}

TEST_F(WindowPicker, APickFillsTheRowAndSelectsItsType) {
    // East, and the Skylight, whose type follows the pick as well.
    for (int orientation : {1, 4}) {
        SCOPED_TRACE(orientation);
        Restart();
        const WindowRowIds& row = windowRows[static_cast<size_t>(orientation)];
        // Without the lock each row answers for itself, so East can take a window that North does
        // not have.
        Lock(false);
        // Kept only to compare addresses: a pick must put another results object in place, and the
        // old one is not read again.
        const CCalcResults* before = inside.calcResults.get();
        AnswerPick("57");
        ClickPick(orientation);
        // The type list writes "57: Double", while the picker's own pickedIdAndName has a space
        // before the colon.
        EXPECT_EQ(Selected(row.typeList), "57: Double");
        EXPECT_EQ(Edit(row.uFactor), "0.350");
        EXPECT_EQ(Edit(row.shgc), "0.500");
        // A row that follows a library window does not let its values be typed over.
        EXPECT_TRUE(form.Control<QLineEdit>(row.uFactor)->isReadOnly());
        EXPECT_NE(inside.calcResults.get(), before);
        EXPECT_TRUE(form.recordModified);
    }
}

// The row holds the library's numbers, not the display texts read back, in either unit system;
// a locked row holds North's.
TEST_F(WindowPicker, APickedWindowIsStoredWithTheLibrarysValues) {
    for (int units : {0, 1}) {
        SCOPED_TRACE(units);
        unitSystem = units;
        Restart();
        Lock(true);
        AnswerPick("32");
        ClickPick(0);
        // The values are checked in the database, so the record must be saved first; a failed save
        // ends the test here.
        ASSERT_TRUE(Route(ID_SAVE_RECORD));
        // Row 2 was never picked for; it gets North's window through the lock.
        for (int o : {0, 2}) {
            CDbStatement query = form.viewDb.Prepare(
                "SELECT Ufactor, SHGC FROM DOMVIK_WindowList WHERE HouseID = 1 AND iWindow = " +
                std::to_string(o));
            // Resets the statement when the loop body ends, also when a failed ASSERT returns
            // early.
            CDbStatement::ResetOnExit reset(query);
            ASSERT_TRUE(query.Step());
            // In system 0 the edit shows 1.02 / 5.678 as 0.180, and converting that back would
            // store about 1.022. The exact 1.02 shows that the library's number was used.
            EXPECT_EQ(query.Column(0).AsText(), "1.02") << o;
            EXPECT_EQ(query.Column(1).AsText(), "0.24") << o;
        }
    }
}

TEST_F(WindowPicker, ANorthPickGoesToTheLockedRows) {
    Lock(true);
    // The Skylight lies outside the lock, so its value is kept to show that North's pick passes it
    // by.
    const std::string skylightU = Edit(windowRows[4].uFactor);
    const CCalcResults* before = inside.calcResults.get();
    AnswerPick("27");
    ClickPick(0);
    // Only the ID is compared, with its colon, so that a longer number starting with 27 would not
    // pass.
    EXPECT_EQ(Selected(windowRows[0].typeList).substr(0, 3), "27:");
    for (size_t o = 0; o <= 3; ++o) {
        SCOPED_TRACE(o);
        EXPECT_EQ(Edit(windowRows[o].uFactor), "0.261");
        EXPECT_EQ(Edit(windowRows[o].shgc), "0.380");
        EXPECT_EQ(Selected(windowRows[o].typeList), Selected(windowRows[0].typeList));
    }
    EXPECT_EQ(Edit(windowRows[4].uFactor), skylightU);
    EXPECT_NE(inside.calcResults.get(), before);
    EXPECT_EQ(TextOf(inside.wholeHousePage, 1076), "?");
}

// The picker opens on the row's window; a row without a library window leaves the first current.
TEST_F(WindowPicker, OpensOnTheWindowOfItsRow) {
    Lock(false);
    const WindowRowIds& east = windowRows[1];
    auto* type = form.Control<QComboBox>(east.typeList);
    struct Case {
        const char* item; // the row's type, by the start of its text
        const char* current;
    };
    for (const Case& c : {Case{"57:", "57"}, Case{"40000:", "40000"}, Case{"User", "13"}}) {
        SCOPED_TRACE(c.item);
        // The colon in the prefix keeps "57:" from matching a longer ID. Setting the index in code
        // does not emit activated, as a user's choice would.
        type->setCurrentIndex(type->findText(c.item, Qt::MatchStartsWith));
        std::string current;
        answers.Dialog([&current](QDialog& dialog) {
            auto& list = dynamic_cast<CWindowsList&>(dialog);
            // The current row is read while the picker is open, and Cancel then leaves the row's
            // type as this case set it.
            current = Cell(list, 0, list.grid.GetCurrentRow());
            list.Control<QAbstractButton>(IDCANCEL)->click();
        });
        ClickPick(1);
        EXPECT_EQ(current, c.current);
    }
}

// A name longer than its column stays on one line; its whole text is the cell's tool tip.
TEST_F(WindowPicker, ALongNameShowsWholeAsItsToolTip) {
    const std::string longName =
        "Triple low-E, argon, wood casement window with a name far too long for its column, "
        "repeated: triple low-E, argon, wood casement window";
    Execute("insert into LOOKUP_Window (ID, Name, Ufactor, SHGC, Area, Width, Height) values "
            "(58, '" +
            longName + "', 1, 0.3, 1, 1000, 1000)");
    CWindowsList list;
    RunPicker(list, [&](CWindowsList& shown) {
        shown.show();
        const auto namePoint = [&shown](const std::string& id) {
            const long row = RowOf(shown, id);
            // Scrolling comes before GetCellRect, since the rectangle depends on which rows are in
            // view.
            shown.grid.SetTopRow(row);
            CRect rect;
            shown.grid.GetCellRect(1, row, &rect);
            return QPoint(rect.left + 5, (rect.top + rect.bottom) / 2);
        };
        const QPoint point = namePoint("58");
        // A help event carries both the position in the cell area and the one on the screen;
        // sendEvent delivers it at once, so the tip can be checked on the next line.
        QHelpEvent help(QEvent::ToolTip, point, shown.grid.GetCellArea()->mapToGlobal(point));
        QApplication::sendEvent(shown.grid.GetCellArea(), &help);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text().toStdString(), longName);
        // namePoint scrolls again, so this point belongs to row 57 even though the tip for 58 was
        // taken elsewhere.
        EXPECT_EQ(shown.CutTextAt(namePoint("57")), ""); // "Double" fits: no tip
        shown.Control<QAbstractButton>(IDCANCEL)->click();
    });
}

TEST_F(WindowPicker, CancelAndAnEmptyLibraryChangeNothing) {
    const WindowRowIds& east = windowRows[1];
    Lock(false);
    // Entry 0 is "User defined", the type under which a row's numbers are its own.
    form.Control<QComboBox>(east.typeList)->setCurrentIndex(0);
    SetText(east.uFactor, "0.420");
    SetText(east.shgc, "0.310");
    // Cleared after the setup, so that a true at the end could come only from the two picks.
    form.recordModified = false;
    const CCalcResults* before = inside.calcResults.get();
    AnswerPick("57", IDCANCEL);
    ClickPick(1);
    // OK in an empty library has no row to hand back.
    Execute("delete from LOOKUP_Window");
    answers.Dialog([](QDialog& dialog) {
        auto& list = dynamic_cast<CWindowsList&>(dialog);
        EXPECT_EQ(list.grid.GetRowCount(), 0);
        // OK closes with no current row here, so the form must check for a picked window and not
        // rely on the result code alone.
        list.Control<QAbstractButton>(IDOK)->click();
    });
    ClickPick(1);
    EXPECT_EQ(Edit(east.uFactor), "0.420");
    EXPECT_EQ(Edit(east.shgc), "0.310");
    EXPECT_EQ(Selected(east.typeList), "User defined");
    EXPECT_EQ(inside.calcResults.get(), before);
    EXPECT_FALSE(form.recordModified);
}

TEST_F(WindowPicker, TheHiddenWindowDatabaseChoice) {
    for (int id :
         {IDC_SIDE_DATABASE_RADIO, IDC_USER_INPUT_RADIO, IDC_SIDE_DATABASE_PATH, IDC_BROWSE})
        EXPECT_TRUE(form.Control(id)->isHidden()) << id;
    // Typed in: no types, no lists or ">>", values editable; from the database: the reverse.
    for (bool fromDatabase : {false, true}) {
        SCOPED_TRACE(fromDatabase);
        fromDatabase ? inside.OnDatabaseWindows() : inside.OnUserInputWindows();
        for (const WindowRowIds& row : windowRows) {
            auto* type = form.Control<QComboBox>(row.typeList);
            if (!fromDatabase) {
                // With typed values no entry is selected at all, not even "User defined".
                EXPECT_EQ(type->currentIndex(), -1);
            }
            EXPECT_EQ(type->isEnabled(), fromDatabase);
            EXPECT_EQ(form.Control(row.pickButton)->isEnabled(), fromDatabase);
            EXPECT_EQ(form.Control<QLineEdit>(row.uFactor)->isReadOnly(), fromDatabase);
            EXPECT_EQ(form.Control<QLineEdit>(row.shgc)->isReadOnly(), fromDatabase);
        }
    }
    // Browse keeps the chosen file for the next run and lists the library again.
    const std::string chosen = (work / "windows.mdb").string();
    answers.File(work / "windows.mdb");
    inside.OnBrowseWindowDatabase();
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files[0].defaultExtension, "mdb");
    // The chosen path must reach three places: the edit, the member and the profile, which
    // outlives the run.
    EXPECT_EQ(Edit(IDC_SIDE_DATABASE_PATH), chosen);
    EXPECT_EQ(inside.sideDatabasePath, chosen);
    EXPECT_EQ(theApp.GetProfileString("Domvik", "V5DBPath", ""), chosen);
    // 26 windows and "User defined" make 27; a list filled again without being emptied first would
    // hold more.
    EXPECT_EQ(form.Control<QComboBox>(windowRows[0].typeList)->count(), 27);
}

} // namespace
