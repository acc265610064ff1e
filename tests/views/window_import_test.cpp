#include "gated_reader.h"
#include "record_id_answers.h"
#include "window_library_fixture.h"

#include "app/message_dialogs.h"
#include "app/units.h"
#include "grid/control/ug_cell_selection.h"
#include "libraries/import_dlg.h"
#include "libraries/v5_db_list.h"
#include "libraries/windows_view.h"
#include "platform/access_database.h"
#include "platform/db_busy_wait.h"
#include "platform/template_dialog.h"
#include "resources/get_new_record_id_template.h"
#include "resources/window_import_templates.h"
#include "support/show_modal.h"
#include "support/window_db.h"
#include "views/get_new_record_id.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <set>
#include <sys/stat.h>

namespace {

// The list dialog as the user sees it: caption and the texts of every row.
struct ListSeen {
    std::string caption;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> units;
};

ListSeen See(CV5DBList& list) {
    ListSeen seen{list.windowTitle().toStdString(), {}, {}};
    for (long row = 0; row < list.grid.GetRowCount(); ++row) {
        auto& texts = seen.rows.emplace_back();
        for (int col = 0; col < 8; ++col) {
            const char* text = list.grid.GetCellText(col, row);
            texts.push_back(text ? text : "");
        }
    }
    for (int col : {2, 5, 6, 7})
        seen.units.push_back(list.grid.GetCellText(col, -1));
    return seen;
}

template <class Fixture> struct WindowImportT : WindowLibraryT<RecordIdAnswersT<Fixture>> {
    WindowImportT() { unitSystem = 1; }

    CWindowsView* ShowList() {
        this->frame->ShowWindowLibrary({});
        auto* view = dynamic_cast<CWindowsView*>(this->Active());
        EXPECT_TRUE(view);
        return view;
    }
    // Runs the list dialog on a path and keeps what it showed; ends it with Cancel. The box of
    // a file that cannot be read is answered with OK.
    ListSeen RunList(const std::filesystem::path& path, bool failing = false) {
        ListSeen seen;
        this->answers.Dialog([&seen](QDialog& dialog) {
            auto& list = dynamic_cast<CV5DBList&>(dialog);
            ShowModal(list);
            seen = See(list);
            list.Control<QAbstractButton>(IDCANCEL)->click();
        });
        if (failing)
            this->answers.Message(IDOK);
        CV5DBList list;
        list.databasePath = path.string();
        list.DoModal();
        return seen;
    }
    // The import dialog gets this path; the list dialog selects the windows with these companion
    // IDs (and ends with OK) or is cancelled.
    void AnswerDialogs(const std::filesystem::path& path, std::optional<std::set<long>> ids) {
        AnswerImportDialog(path);
        this->answers.Dialog([ids](QDialog& dialog) {
            auto& list = dynamic_cast<CV5DBList&>(dialog);
            ShowModal(list);
            list.grid.ClearSelection();
            if (!ids) {
                list.Control<QAbstractButton>(IDCANCEL)->click();
                return;
            }
            for (long row = 0; row < list.grid.GetRowCount(); ++row)
                if (ids->contains(std::stol(list.grid.GetCellText(0, row))))
                    list.grid.GetSelection()->StartBlock(0, row);
            list.Control<QAbstractButton>(IDOK)->click();
        });
    }
    // The list dialog hands over these windows, as if a file held them and all were selected.
    void AnswerDialogs(std::vector<CV5Window> windows) {
        AnswerImportDialog(cases);
        this->answers.Dialog([windows = std::move(windows)](QDialog& dialog) {
            auto& list = dynamic_cast<CV5DBList&>(dialog);
            list.selectedWindows = windows;
            list.EndDialog(IDOK);
        });
    }
    void AnswerImportDialog(const std::filesystem::path& path) {
        this->answers.Dialog([path](QDialog& dialog) {
            auto& dlg = dynamic_cast<CImportDlg&>(dialog);
            dlg.Control<QLineEdit>(IDC_IMPORT_DATABASE)->setText(QString::fromStdString(path));
            dlg.Control<QAbstractButton>(IDOK)->click();
        });
    }
    static long RowOf(CWindowsView& view, long id) {
        for (long row = 0; row < view.grid.GetRowCount(); ++row)
            if (const char* text = view.grid.GetCellText(0, row); text && std::stol(text) == id)
                return row;
        return -1;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& message : this->answers.messages)
            texts.push_back(message.text);
        return texts;
    }
    std::filesystem::path cases = WindowDbFile("window-db-import-cases.mdb");
};

// A copy of the typical file in which window 60's width, height, projected area and U-factor
// (800 mm, 450 mm, 0.36 m2 and 2.95 W/m2-C, stored one after the other) are the given values.
std::filesystem::path WithWindow60(const TempWorkplace& work, const std::string& name,
                                   const std::array<double, 4>& values) {
    std::string bytes = TempWorkplace::ReadFile(WindowDbFile("window-db-typical.mdb"));
    const double stored[] = {800, 450, 0.36, 2.95};
    const std::string_view pattern(reinterpret_cast<const char*>(stored), sizeof stored);
    const size_t at = bytes.find(pattern);
    EXPECT_NE(at, std::string::npos);
    EXPECT_EQ(bytes.find(pattern, at + 1), std::string::npos);
    if (at != std::string::npos)
        std::memcpy(bytes.data() + at, values.data(), sizeof stored);
    return work.WriteFile(name, bytes);
}

// Window 60 with a width of 1e39: finite as a double, beyond the single precision of the
// library's columns.
std::filesystem::path WithHugeWidth(const TempWorkplace& work) {
    return WithWindow60(work, "huge-width.mdb", {1e39, 450, 0.36, 2.95});
}

using WindowImport = WindowImportT<ViewFixture>;
using DeveloperWindowImport = WindowImportT<DeveloperViewFixture>;

const std::string reserved =
    "Window ID's between 1 and 12 are not allowed do to conflicts with DOE-2 simulation";

TEST_F(WindowImport, ListShowsTheWindowsInTheDisplayUnits) {
    struct Case {
        int system;
        std::vector<std::string> window9;
        std::vector<std::string> units;
    };
    const Case systems[] = {
        {1,
         {"9", "Single Clear Slider, Aluminum", "7.213000", "0.790000", "0.760000", "1.80", "1500",
          "1200"},
         {"W/m2-C", "m2", "mm", "mm"}},
        {0,
         {"9", "Single Clear Slider, Aluminum", "1.270209", "0.790000", "0.760000", "19.38", "59",
          "47"},
         {"Btu/h-ft2-F", "ft2", "inches", "inches"}},
    };
    for (const Case& c : systems) {
        SCOPED_TRACE(c.system);
        unitSystem = c.system;
        const ListSeen seen = RunList(cases);
        EXPECT_EQ(seen.caption, "Windows List (" + cases.string() + ")");
        ASSERT_EQ(seen.rows.size(), 7u); // the row with ID -1 is left out
        EXPECT_EQ(seen.rows[2], c.window9);
        EXPECT_EQ(seen.units, c.units);
        EXPECT_EQ(seen.rows[3][0], "40000");
        EXPECT_EQ(seen.rows[3][1], "Skylight \"Sun\" Guard's, Double");
        EXPECT_EQ(seen.rows[4][1], ""); // a NULL name
    }
    // A window without an ID shows an empty ID cell, beside the real ID 0.
    const ListSeen bad = RunList(WindowDbFile("window-db-bad-values.mdb"));
    ASSERT_GE(bad.rows.size(), 6u);
    EXPECT_EQ(bad.rows[0][0], "0");
    EXPECT_EQ(bad.rows[5][0], "");
    EXPECT_EQ(bad.rows[5][1], "Row without an ID");
    EXPECT_TRUE(RunList(WindowDbFile("window-db-empty.mdb")).rows.empty());
    const ListSeen none = RunList({});
    EXPECT_EQ(none.caption, "Windows List (No database selected)");
    EXPECT_TRUE(none.rows.empty());
}

// The import's list starts no reader while it is set up: the reader starts once the list is on
// screen and modal, the list is painted while it reads, and the windows are listed, or the
// failure told, only then.
TEST_F(WindowImport, TheListReadsItsFileOnlyOnceShownAndModal) {
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    const long libraryRows = view->grid.GetRowCount();
    const struct {
        std::filesystem::path file;
        long listed;
    } cases[] = {
        {WindowDbFile("window-db-typical.mdb"), 25},
        {this->work.WriteFile("text.mdb", "not an Access file\n"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        answers.messages.clear();
        const GatedReader reader(this->work);
        bool startedInSetUp = true;
        bool modalAtStart = false;
        long listed = -1;
        AnswerImportDialog(c.file);
        answers.Dialog([&](QDialog& dialog) {
            startedInSetUp = reader.started;
            ShowModal(dialog);
            modalAtStart = reader.modalAtStart == &dialog;
            listed = dynamic_cast<CV5DBList&>(dialog).grid.GetRowCount();
            dialog.done(IDOK);
        });
        if (c.listed == 0)
            answers.Message(IDOK);
        view->OnButtonImport();
        EXPECT_FALSE(startedInSetUp);
        EXPECT_TRUE(reader.started);
        EXPECT_TRUE(modalAtStart);
        EXPECT_TRUE(reader.paintedWhileReading);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(answers.messages.size(), c.listed == 0 ? 1u : 0u);
        EXPECT_EQ(view->grid.GetRowCount(), libraryRows);
    }
}

TEST_F(WindowImport, AFileThatCannotBeReadIsSaidAndBrowseStillWorks) {
    const std::filesystem::path text = this->work.WriteFile("text.mdb", "not an Access file\n");
    const std::filesystem::path empty = this->work.WriteFile("empty.mdb", "");
    const std::filesystem::path pipe = this->work / "pipe.mdb";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path file;
        std::string cause;
    };
    const Case bad[] = {
        {WindowDbFile("window-db-no-window-table.mdb"), "it has no table window"},
        {WindowDbFile("window-db-missing-column.mdb"), "table window has no column Tvis"},
        {text, "it cannot be opened as an Access database"},
        {empty, "it cannot be opened as an Access database"},
        {this->work / "absent.mdb", "there is no such file"},
        {pipe, "it is a named pipe, not a file"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.file);
        answers.messages.clear();
        ListSeen before;
        ListSeen after;
        answers.Dialog([&](QDialog& dialog) {
            auto& list = dynamic_cast<CV5DBList&>(dialog);
            ShowModal(list);
            before = See(list);
            list.Control<QAbstractButton>(IDC_BROWSE_WINDOW_DB)->click();
            after = See(list);
            list.Control<QAbstractButton>(IDCANCEL)->click();
        });
        answers.Message(IDOK);
        answers.File(WindowDbFile("window-db-typical.mdb"));
        CV5DBList list;
        list.databasePath = c.file.string();
        list.DoModal();
        ASSERT_GE(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text,
                  "Unable to read the window database " + c.file.string() + ": " + c.cause + ".");
        EXPECT_TRUE(before.rows.empty());
        EXPECT_EQ(after.rows.size(), 25u);
        EXPECT_EQ(after.caption,
                  "Windows List (" + WindowDbFile("window-db-typical.mdb").string() + ")");
    }
}

// Choosing again a file that could not be read reads it again and says so again; choosing the
// file already shown leaves the list as it is.
TEST_F(WindowImport, BrowseRereadsOnlyAFileThatFailed) {
    const std::filesystem::path text = this->work.WriteFile("text.mdb", "not an Access file\n");
    const std::filesystem::path typical = WindowDbFile("window-db-typical.mdb");
    for (const bool failing : {true, false}) {
        const std::filesystem::path file = failing ? text : typical;
        SCOPED_TRACE(file);
        answers.messages.clear();
        long rows = -1;
        answers.Dialog([&](QDialog& dialog) {
            auto& list = dynamic_cast<CV5DBList&>(dialog);
            ShowModal(list);
            list.Control<QAbstractButton>(IDC_BROWSE_WINDOW_DB)->click();
            rows = list.grid.GetRowCount();
            list.Control<QAbstractButton>(IDCANCEL)->click();
        });
        if (failing)
            answers.Message(IDOK);
        answers.File(file);
        if (failing)
            answers.Message(IDOK);
        CV5DBList list;
        list.databasePath = file.string();
        list.DoModal();
        EXPECT_EQ(answers.messages.size(), failing ? 2u : 0u);
        EXPECT_EQ(rows, failing ? 0 : 25);
    }
}

// A file whose catalog makes the Access library allocate without end is refused within the
// reader's limits: the list stays empty and says so.
TEST_F(WindowImport, ADamagedFileIsRefusedWithinTheReadersLimits) {
    const AccessReaderSetup saved = CAccessDatabase::ReaderSetup();
    CAccessDatabase::ReaderSetup().memoryMb = 256;
    // The memory limit is the one watched: on a loaded machine the time limits must not come
    // first.
    CAccessDatabase::ReaderSetup().cpuSeconds = 600;
    CAccessDatabase::ReaderSetup().wallClock = std::chrono::minutes(10);
    const std::filesystem::path file = WindowDbFile("window-db-damaged-catalog.mdb");
    const ListSeen seen = RunList(file, true);
    CAccessDatabase::ReaderSetup() = saved;
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text,
              "Unable to read the window database " + file.string() +
                  ": the file is damaged or cannot be read (reading it took more than 256 MiB of "
                  "memory, far more than a window database needs).");
    EXPECT_TRUE(seen.rows.empty());
    EXPECT_EQ(seen.caption, "Windows List");
}

// Copies of the test files with one field of the window table's definition damaged, as a failing
// disk leaves them: SHGC's bytes moved past the rows' fixed part, the Memo column Name marked Text,
// and the definition said to go on to page 1 with SHGC on Tvis's bytes. Each is refused with the
// cause, the list stays empty and nothing is imported.
TEST_F(WindowImport, AFileWhoseDefinitionDoesNotFitItsRowsIsRefused) {
    const auto damaged = [this](const char* file, const char* name,
                                std::vector<std::pair<size_t, std::string>> changes) {
        std::string bytes = TempWorkplace::ReadFile(WindowDbFile(file));
        for (const auto& [at, with] : changes)
            bytes.replace(at, with.size(), with);
        return this->work.WriteFile(name, bytes);
    };
    const struct {
        std::filesystem::path file;
        std::string cause;
    } cases[] = {
        {damaged("window-db-typical.mdb", "shgc-moved.mdb", {{98625, std::string("\x38\x00", 2)}}),
         "row 1 of table window holds column SHGC in bytes 58 to 65, past its fixed part, which "
         "ends at byte 55"},
        {damaged("window-db-bad-values.mdb", "memo-as-text.mdb", {{98392, "\x0a"}}),
         "the definition of table window on page 24 gives column Name, of type Text, a size of 0 "
         "bytes, which no text has"},
        {damaged("window-db-typical.mdb", "goes-on.mdb",
                 {{24 * 4096 + 4, std::string("\x01\x00\x00\x00", 4)},
                  {24 * 4096 + 47, std::string("\xff\x00\x00\x00", 4)},
                  {98625, std::string("\x2e\x00", 2)}}),
         "the definition of table window on page 24 goes on to page 1, which holds no table "
         "definition"},
    };
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    const long libraryRows = view->grid.GetRowCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        answers.messages.clear();
        AnswerImportDialog(c.file);
        long listed = -1;
        answers.Dialog([&listed](QDialog& dialog) {
            auto& list = dynamic_cast<CV5DBList&>(dialog);
            ShowModal(list);
            listed = list.grid.GetRowCount();
            list.Control<QAbstractButton>(IDOK)->click();
        });
        answers.Message(IDOK);
        view->OnButtonImport();
        EXPECT_EQ(listed, 0);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text, "Unable to read the window database " +
                                                c.file.string() + ": it is damaged (" + c.cause +
                                                ").");
        EXPECT_EQ(view->grid.GetRowCount(), libraryRows);
    }
}

TEST_F(WindowImport, AutomaticNumberingFollowsTheFirstChosenID) {
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    AnswerDialogs(cases, std::set<long>{5, 6, 9});
    AnswerId("101");
    view->OnButtonImport();
    EXPECT_EQ(proposals, std::vector<std::string>{"5"});
    EXPECT_TRUE(Messages().empty());
    const auto expected = ExpectedWindowDbRows(
        "window-db-import-cases.mdb", "window",
        {"ID", "Name", "UvalWinter", "SHGC", "ProjectedArea", "Width", "Height"});
    const std::pair<long, size_t> imported[] = {{101, 1}, {102, 2}, {105, 3}};
    for (const auto& [id, row] : imported) {
        SCOPED_TRACE(id);
        const std::vector<CDbValue> stored = Stored(id);
        ASSERT_EQ(stored.size(), 9u);
        EXPECT_EQ(stored[0], expected[row][1]);
        // Name, then Ufactor, SHGC, Area, Width and Height as the file holds them (SI).
        for (size_t c = 1; c <= 5; ++c)
            EXPECT_NEAR(stored[c].AsDouble(), expected[row][c + 1].AsDouble(), 1e-6) << c;
        EXPECT_EQ(stored[6].AsInteger(), 0);
        EXPECT_TRUE(stored[7].IsNull());
        EXPECT_EQ(stored[8].AsText(), cases.string());
    }
    EXPECT_EQ(std::string(view->grid.GetCellText(0, view->grid.GetCurrentRow())), "105");
    EXPECT_EQ(theApp.GetProfileString("Domvik", "V5DBPath"), cases.string());
}

TEST_F(WindowImport, TheFileValuesAreImportedWhateverTheUnitsShown) {
    unitSystem = 0;
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    AnswerDialogs(cases, std::set<long>{8});
    AnswerId("8"); // reserved: said and asked again
    answers.Message(IDOK);
    AnswerId("70");
    view->OnButtonImport();
    EXPECT_EQ(Messages(), std::vector<std::string>{reserved});
    const std::vector<CDbValue> stored = Stored(70);
    ASSERT_EQ(stored.size(), 9u);
    EXPECT_EQ(stored[4].AsDouble(), 1000); // shown as 39 inches
    EXPECT_NEAR(stored[1].AsDouble(), 1.7, 1e-6);
    EXPECT_EQ(stored[0].AsText(), "Fenêtre à double vitrage");
}

TEST_F(WindowImport, WithoutNumberingEveryWindowIsAskedFor) {
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    AnswerDialogs(cases, std::set<long>{5, 6, 9});
    AnswerId("201", false);
    AnswerId("202");
    AnswerId("209");
    view->OnButtonImport();
    EXPECT_EQ(proposals, (std::vector<std::string>{"5", "6", "9"}));
    for (long id : {201, 202, 209})
        EXPECT_FALSE(Stored(id).empty()) << id;
}

TEST_F(WindowImport, ADerivedIdOutsideTheLibraryRangeIsAskedFor) {
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    AnswerDialogs(cases, std::set<long>{40000, 8});
    // 8 is listed after 40000; from 40004 it would become 12.
    AnswerId("40004");
    AnswerId("60");
    view->OnButtonImport();
    EXPECT_EQ(proposals, (std::vector<std::string>{"40000", "8"}));
    EXPECT_FALSE(Stored(40004).empty());
    EXPECT_FALSE(Stored(60).empty());
    EXPECT_TRUE(Stored(12).empty());
}

TEST_F(WindowImport, TakenIdsAreReplacedOnlyWithConsent) {
    Execute("INSERT INTO LOOKUP_Window (ID, Name, Protected) VALUES (102, 'taken', 0)");
    Execute("INSERT INTO LOOKUP_Window (ID, Name, Protected) VALUES (105, 'taken', 0)");
    Execute("INSERT INTO LOOKUP_Window (ID, Name, Protected) VALUES (300, 'last', 0)");
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    AnswerDialogs(cases, std::set<long>{5, 6, 9, 8});
    AnswerId("101");
    AnswerQuestion(3);    // 102: No, another ID
    AnswerId("400");      // proposed: the largest plus one
    AnswerQuestion(IDOK); // 105: Yes, replaced; 8 goes to 104, which is free
    view->OnButtonImport();
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0], "Window 102 already exists in the DomVik library.  Do you want to "
                            "overwrite it with the new window?");
    EXPECT_EQ(proposals, (std::vector<std::string>{"5", "301"}));
    EXPECT_EQ(Stored(102)[0].AsText(), "taken");
    EXPECT_EQ(Stored(400)[0].AsText(), "Triple Low-E Double-Hung, Wood");
    EXPECT_EQ(Stored(105)[0].AsText(), "Single Clear Slider, Aluminum");
    EXPECT_EQ(Stored(104)[0].AsText(), "Fenêtre à double vitrage");
}

TEST_F(WindowImport, CancelAtATakenIdSkipsOnlyThatWindow) {
    Execute("INSERT INTO LOOKUP_Window (ID, Name, Protected) VALUES (102, 'taken', 0)");
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    AnswerDialogs(cases, std::set<long>{5, 6, 9});
    AnswerId("101");
    AnswerQuestion(IDCANCEL);
    view->OnButtonImport();
    EXPECT_EQ(Stored(102)[0].AsText(), "taken");
    EXPECT_FALSE(Stored(101).empty());
    EXPECT_FALSE(Stored(105).empty());
}

TEST_F(WindowImport, ATakenIdAtThePromptAsksThereAndNoStops) {
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    const long rows = view->grid.GetRowCount();
    AnswerDialogs(cases, std::set<long>{5, 6});
    AnswerId("14");
    AnswerQuestion(3); // "Record 14 already exists. Overwrite it?" No: refused, the import stops
    view->OnButtonImport();
    EXPECT_EQ(questions, std::vector<std::string>{"Record 14 already exists. Overwrite it?"});
    EXPECT_EQ(Stored(14)[0].AsText(), "Single Clear, Wood/Vinyl");
    EXPECT_EQ(view->grid.GetRowCount(), rows);
}

// The window meant for a protected ID is not lost: another ID is asked for, as for a taken one.
TEST_F(WindowImport, AProtectedWindowIsNeverReplacedOutsideDeveloperMode) {
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    const std::string next = view->GetNextWindowID();
    AnswerDialogs(cases, std::set<long>{13});
    AnswerId("13");
    AnswerQuestion(IDOK); // Yes at "Record 13 already exists. Overwrite it?"
    answers.Message(IDOK);
    AnswerId("14"); // protected as well: asked again
    answers.Message(IDOK);
    AnswerId(next);
    view->OnButtonImport();
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Record 13 is protected and cannot be overwritten.",
                                        "Record 14 is protected and cannot be overwritten."}));
    EXPECT_EQ(proposals, (std::vector<std::string>{"13", next, next}));
    EXPECT_EQ(Stored(13)[0].AsText(), "Single Clear, Aluminum");
    EXPECT_EQ(Stored(std::stol(next))[0].AsText(), "Double Clear Picture, Wood");
}

TEST_F(DeveloperWindowImport, DeveloperModeReplacesAProtectedWindow) {
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    AnswerDialogs(cases, std::set<long>{13});
    AnswerId("13");
    AnswerQuestion(IDOK);
    view->OnButtonImport();
    EXPECT_EQ(Stored(13)[0].AsText(), "Double Clear Picture, Wood");
    EXPECT_EQ(Stored(13)[6].AsInteger(), 0);
}

TEST_F(WindowImport, AFailureLeavesTheLibraryAsItWas) {
    Execute("CREATE TRIGGER refuse BEFORE INSERT ON LOOKUP_Window WHEN NEW.ID = 105 "
            "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    AnswerDialogs(cases, std::set<long>{5, 6, 9});
    AnswerId("101");
    answers.Message(IDOK);
    view->OnButtonImport();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_NE(answers.messages[0].text.find("refused by the test"), std::string::npos);
    EXPECT_TRUE(Stored(101).empty());
    EXPECT_TRUE(Stored(102).empty());
}

// Another program holds the whole file: the import names itself and changes nothing.
TEST_F(WindowImport, AnImportWhileTheFileIsTakenNamesItself) {
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    const long rows = view->grid.GetRowCount();
    const CDbBusyWait::Scope shortWait(
        {.limit = std::chrono::milliseconds(600), .serveInput = false, .giveUp = {}});
    CDbConnection other;
    other.Open(db.string());
    AnswerDialogs(cases, std::set<long>{5, 6});
    answers.Message(IDOK);
    other.Execute("BEGIN EXCLUSIVE");
    view->OnButtonImport();
    other.Execute("COMMIT");
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Importing the windows failed: the database is locked by another "
                              "program. Nothing was changed."}));
    EXPECT_TRUE(Stored(101).empty());
    EXPECT_EQ(view->grid.GetRowCount(), rows);
}

TEST_F(WindowImport, ThePathIsKeptOnlyAfterTheListWasNotCancelled) {
    theApp.WriteProfileString("Domvik", "V5DBPath", "before.mdb");
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    AnswerDialogs(cases, std::nullopt);
    view->OnButtonImport();
    EXPECT_EQ(theApp.GetProfileString("Domvik", "V5DBPath"), "before.mdb");

    const long rows = view->grid.GetRowCount();
    AnswerDialogs(cases, std::set<long>{});
    view->OnButtonImport();
    EXPECT_EQ(theApp.GetProfileString("Domvik", "V5DBPath"), cases.string());
    EXPECT_EQ(view->grid.GetRowCount(), rows);
}

TEST_F(WindowImport, BadValuesAreImportedSoundOrRefusedByName) {
    const std::filesystem::path bad = WindowDbFile("window-db-bad-values.mdb");
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    const long before = view->grid.GetRowCount();
    const std::string next = view->GetNextWindowID();
    // Every listed row selected: the list has every ID but -1.
    answers.Dialog([bad](QDialog& dialog) {
        auto& dlg = dynamic_cast<CImportDlg&>(dialog);
        dlg.Control<QLineEdit>(IDC_IMPORT_DATABASE)->setText(QString::fromStdString(bad));
        dlg.Control<QAbstractButton>(IDOK)->click();
    });
    answers.Dialog([](QDialog& dialog) {
        auto& list = dynamic_cast<CV5DBList&>(dialog);
        ShowModal(list);
        list.grid.GetSelection()->StartBlock(0, 0);
        list.grid.GetSelection()->ExtendBlock(7, list.grid.GetRowCount() - 1);
        list.Control<QAbstractButton>(IDOK)->click();
    });
    // No name, no ID, U below 0, SHGC above 1, two zero sizes, two NULLs: told in one box first.
    answers.Message(IDYES);
    AnswerId("1000");     // ID 0, the first row: numbering from 1000 (1, 12 and -2 follow)
    AnswerQuestion(IDOK); // the second row with ID 21 replaces the first
    AnswerId("1500");     // the largest ID would become too large
    AnswerId("1030");     // 30 would now become negative
    answers.Message(IDOK);
    view->OnButtonImport();
    EXPECT_TRUE(answers.Done());
    // IDs the ID question would refuse (0 and 2147483647) are not proposed: a free one is.
    EXPECT_EQ(proposals, (std::vector<std::string>{next, "1022", "30"}));

    // Every refused window is named with its reason (the detail views' rule and texts for a
    // value); the list fits the box, which needs no details.
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "8 of the 17 selected windows are not imported:\n"
                              "Window 13: it has no name.\n"
                              "Window without an ID (Row without an ID): it has no ID.\n"
                              "Window 14 (Negative U-factor): Ufactor must be above 0.\n"
                              "Window 15 (SHGC of 1.5): SHGC must be from 0 to 1.\n"
                              "Window 16 (Zero width): Area must be above 0.\n"
                              "Window 17 (Zero size (width, height and area 0)): Area must be "
                              "above 0.\n"
                              "Window 18 (All numbers NULL): a value is missing.\n"
                              "Window 19 (Only SHGC NULL): a value is missing.\n\n"
                              "Import the 9 other windows?",
                              "9 windows imported; 8 refused."}));
    EXPECT_EQ(answers.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(answers.messages[0].details.empty());
    const long imported[] = {1000, 1001, 1012, 998, 1020, 1021, 1500, 1030};
    for (long id : imported) {
        SCOPED_TRACE(id);
        const std::vector<CDbValue> row = Stored(id);
        ASSERT_EQ(row.size(), 9u);
        EXPECT_GT(row[1].AsDouble(), 0);
        EXPECT_GE(row[2].AsDouble(), 0);
        EXPECT_LE(row[2].AsDouble(), 1);
        for (size_t c = 3; c <= 5; ++c)
            EXPECT_GT(row[c].AsDouble(), 0) << c;
    }
    EXPECT_EQ(Stored(1020)[0].AsText().size(), 300u);
    EXPECT_NE(Stored(1021)[0].AsText().find("second row"), std::string::npos);
    EXPECT_TRUE(Stored(1013).empty());
    EXPECT_EQ(view->grid.GetRowCount(), before + 8);
}

// However many windows are refused, one box tells them: its text names the first of them, long
// names cut, and its details all of them whole. When none is left that box is the only answer,
// and nothing is changed.
TEST_F(WindowImport, ThousandsOfRefusedWindowsAreToldInOneBox) {
    std::vector<CV5Window> windows;
    for (long id = 1001; id <= 6000; ++id)
        windows.push_back({.ufactor = "2.8",
                           .shgc = "0.5",
                           .name = "",
                           .id = std::to_string(id),
                           .area = "1",
                           .width = "1000",
                           .height = "1000"});
    std::string longName;
    for (int i = 0; i < 70; ++i)
        longName += "Ä";
    windows[0].name = " \t "; // blanks are no name
    windows[1].name = longName;
    windows[1].ufactor = "-1";
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    const long rows = view->grid.GetRowCount();
    AnswerDialogs(windows);
    answers.Message(IDOK);
    view->OnButtonImport();
    EXPECT_TRUE(answers.Done());
    ASSERT_EQ(answers.messages.size(), 1u);
    const MessageRequest& box = answers.messages[0];
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    std::string text = "None of the 5000 selected windows is imported:\n"
                       "Window 1001: it has no name.\n"
                       "Window 1002 (" +
                       longName.substr(0, 60 * std::string("Ä").size()) +
                       "...): Ufactor must be above 0.\n";
    for (long id = 1003; id <= 1010; ++id)
        text += "Window " + std::to_string(id) + ": it has no name.\n";
    text += "and 4990 more, all listed under Show Details.";
    EXPECT_EQ(box.text, text);
    std::vector<std::string> details;
    for (size_t start = 0, end; (end = box.details.find('\n', start)) != std::string::npos;
         start = end + 1)
        details.push_back(box.details.substr(start, end - start));
    ASSERT_EQ(details.size(), 5000u);
    EXPECT_EQ(details[1], "Window 1002 (" + longName + "): Ufactor must be above 0.");
    EXPECT_EQ(details[4999], "Window 6000: it has no name.");
    EXPECT_EQ(view->grid.GetRowCount(), rows);
}

// When some windows are refused the box asks whether to import the others: No stops there with
// nothing changed; Yes goes on, and a stop at the ID question is told in the closing count.
TEST_F(WindowImport, TheRefusalBoxLetsTheUserStop) {
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    const long rows = view->grid.GetRowCount();
    const std::string question =
        "Window 7 is not imported: it has no name.\n\nImport the 2 other windows?";
    struct Case {
        int answer;
        std::vector<std::string> messages;
    };
    const Case answered[] = {{IDNO, {question}},
                             {IDYES, {question, "0 windows imported; 1 refused."}}};
    for (const Case& c : answered) {
        SCOPED_TRACE(c.answer);
        answers.messages.clear();
        proposals.clear();
        AnswerDialogs(cases, std::set<long>{5, 7, 8});
        answers.Message(c.answer);
        if (c.answer == IDYES) {
            AnswerId("", std::nullopt, std::nullopt, IDCANCEL);
            answers.Message(IDOK);
        }
        view->OnButtonImport();
        EXPECT_TRUE(answers.Done());
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(proposals.size(), c.answer == IDYES ? 1u : 0u);
        EXPECT_EQ(view->grid.GetRowCount(), rows);
    }
}

// A value finite as a double but too large for the library refuses its window alone, named
// with the field; the other window is imported. A "Yes to All" given in that import answers
// nothing later: the next import and the next copy onto a taken ID ask again.
TEST_F(WindowImport, AValueBeyondSinglePrecisionRefusesOnlyItsWindow) {
    Execute("INSERT INTO LOOKUP_Window (ID, Name, Protected) VALUES (1020, 'taken', 0), "
            "(1021, 'taken', 0), (1022, 'taken', 0)");
    const std::filesystem::path file = WithHugeWidth(this->work);
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    AnswerDialogs(file, std::set<long>{55, 60});
    answers.Message(IDYES);
    AnswerId("1020");
    AnswerQuestion(4); // "Record 1020 already exists. Overwrite it?": Yes to All
    answers.Message(IDOK);
    view->OnButtonImport();
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Window 60 (Basement hopper, vinyl, double clear) is not imported: "
                              "Width is too large to be stored.\n\nImport the other window?",
                              "1 window imported; 1 refused."}));
    EXPECT_EQ(Stored(1020)[0].AsText(), "Patio door glazing, vinyl, double low-E");
    EXPECT_TRUE(Stored(1025).empty());

    AnswerDialogs(file, std::set<long>{20});
    AnswerId("1021");
    AnswerQuestion(3); // No: nothing is imported
    view->OnButtonImport();
    view->grid.ClearSelection();
    view->grid.MoveToRow(RowOf(*view, 1020));
    AnswerId("1022");
    AnswerQuestion(3);
    view->OnButtonCopy();
    EXPECT_EQ(questions, (std::vector<std::string>{"Record 1020 already exists. Overwrite it?",
                                                   "Record 1021 already exists. Overwrite it?",
                                                   "Record 1022 already exists. Overwrite it?"}));
    EXPECT_EQ(Stored(1021)[0].AsText(), "taken");
    EXPECT_EQ(Stored(1022)[0].AsText(), "taken");
}

// Values the library cannot hold or the simulator cannot take refuse their window, named with the
// field, whichever units the list shows: a U-factor above the simulator's range, and an area that
// fits the library's square metres but not the square feet it is shown in.
TEST_F(WindowImport, ValuesTheSimulatorOrTheUnitsCannotTakeRefuseTheirWindow) {
    struct Case {
        int system;
        std::array<double, 4> values; // width, height, area, U-factor
        const char* refusal;
    };
    const Case cases[] = {
        {1, {800, 450, 0.36, 30}, "Ufactor must be from 0 to 28.393 W/m2-C."},
        {0, {800, 450, 0.36, 30}, "Ufactor must be from 0 to 5 Btu/h-ft2-F."},
        {1, {800, 450, 3.2e38, 2.95}, "Area is too large to be stored."},
        {0, {800, 450, 3.2e38, 2.95}, "Area is too large to be stored."},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.system) + " " + c.refusal);
        unitSystem = c.system;
        const std::filesystem::path path =
            WithWindow60(this->work, "window60-" + std::to_string(++file) + ".mdb", c.values);
        CWindowsView* view = ShowList();
        ASSERT_TRUE(view);
        const long rows = view->grid.GetRowCount();
        answers.messages.clear();
        AnswerDialogs(path, std::set<long>{60});
        answers.Message(IDOK);
        view->OnButtonImport();
        EXPECT_TRUE(answers.Done());
        EXPECT_EQ(Messages(), std::vector<std::string>{
                                  "Window 60 (Basement hopper, vinyl, double clear) is not "
                                  "imported: " +
                                  std::string(c.refusal)});
        EXPECT_EQ(view->grid.GetRowCount(), rows);
    }
}

// A U-factor within the simulator's 5 Btu/h-ft2-F (28.393 W/m2-C) is imported whichever units the
// list shows: one bound, judged in one unit.
TEST_F(WindowImport, AValueWithinTheSimulatorsRangeIsImportedInEitherUnits) {
    const std::filesystem::path path =
        WithWindow60(this->work, "u-at-bound.mdb", {800, 450, 0.36, 28.3913});
    for (int system : {1, 0}) {
        SCOPED_TRACE(system);
        unitSystem = system;
        Execute("DELETE FROM LOOKUP_Window WHERE ID = 1060");
        CWindowsView* view = ShowList();
        ASSERT_TRUE(view);
        AnswerDialogs(path, std::set<long>{60});
        AnswerId("1060");
        view->OnButtonImport();
        EXPECT_TRUE(Messages().empty());
        ASSERT_FALSE(Stored(1060).empty());
        EXPECT_NEAR(Stored(1060)[1].AsDouble(), 28.3913, 1e-4);
    }
}

// A window file whose numbers are not all finite, or whose window has no name, is listed and
// imported: the list marks what it cannot show, and only the window at fault is refused, named
// by its ID and, for a number, by the field.
TEST_F(WindowImport, AWindowWithoutANameOrANumberIsRefusedAlone) {
    unitSystem = 0;
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const ListSeen seen =
        RunList(WithWindow60(this->work, "unshown.mdb", {1e300, 450, 1e38, notANumber}));
    const auto window60 = std::find_if(seen.rows.begin(), seen.rows.end(),
                                       [](const auto& row) { return row[0] == "60"; });
    ASSERT_NE(window60, seen.rows.end());
    // ID, name, U-factor, Tvis, SHGC, area (1e38 m2 is beyond a float of square feet), width.
    EXPECT_EQ((*window60)[2], "***");
    EXPECT_EQ((*window60)[5], "***");
    EXPECT_EQ((*window60)[6], "***");

    const std::filesystem::path file =
        WithWindow60(this->work, "no-number.mdb", {800, 450, 0.36, notANumber});
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    AnswerDialogs(file, std::set<long>{55, 60});
    answers.Message(IDYES);
    AnswerId("1055");
    answers.Message(IDOK);
    view->OnButtonImport();
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Window 60 (Basement hopper, vinyl, double clear) is not imported: "
                              "Ufactor is not a number.\n\nImport the other window?",
                              "1 window imported; 1 refused."}));
    EXPECT_EQ(Stored(1055)[0].AsText(), "Patio door glazing, vinyl, double low-E");
    EXPECT_TRUE(Stored(1060).empty());

    answers.messages.clear();
    AnswerDialogs(cases, std::set<long>{7, 8});
    answers.Message(IDYES);
    AnswerId("1008");
    answers.Message(IDOK);
    view->OnButtonImport();
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Window 7 is not imported: it has no name.\n\nImport the other "
                              "window?",
                              "1 window imported; 1 refused."}));
    EXPECT_EQ(Stored(1008)[0].AsText(), "Fenêtre à double vitrage");
    EXPECT_TRUE(Stored(1007).empty());
}

// An import that fails after a "Yes to All" forgets it; an import or a copy never starts with an
// answer given before it.
TEST_F(WindowImport, AYesToAllAnswersOneOperationOnly) {
    Execute("INSERT INTO LOOKUP_Window (ID, Name, Protected) VALUES (1020, 'taken', 0)");
    Execute("CREATE TRIGGER refuse BEFORE INSERT ON LOOKUP_Window WHEN NEW.ID = 1021 "
            "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    CWindowsView* view = ShowList();
    ASSERT_TRUE(view);
    AnswerDialogs(cases, std::set<long>{5, 6});
    AnswerId("1020");
    AnswerQuestion(4); // Yes to All; 6 then fails as 1021
    answers.Message(IDOK);
    view->OnButtonImport();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              "Importing the windows failed: refused by the test. Nothing was changed.");
    EXPECT_EQ(Stored(1020)[0].AsText(), "taken");
    AnswerQuestion(3);
    EXPECT_EQ(AskYesNo("After the import?", true, true), 0);

    // An answer left over from elsewhere.
    const auto leaveYesToAll = [this] {
        AnswerQuestion(4);
        EXPECT_EQ(AskYesNo("Elsewhere?", true, true), 1);
    };
    leaveYesToAll();
    AnswerDialogs(cases, std::set<long>{5});
    AnswerId("1020");
    AnswerQuestion(3);
    view->OnButtonImport();
    leaveYesToAll();
    view->grid.ClearSelection();
    view->grid.MoveToRow(RowOf(*view, 13));
    AnswerId("1020");
    AnswerQuestion(3);
    view->OnButtonCopy();
    EXPECT_EQ(questions, (std::vector<std::string>{
                             "Record 1020 already exists. Overwrite it?", "After the import?",
                             "Elsewhere?", "Record 1020 already exists. Overwrite it?",
                             "Elsewhere?", "Record 1020 already exists. Overwrite it?"}));
    EXPECT_EQ(Stored(1020)[0].AsText(), "taken");
}

} // namespace
