/*
 * Runs the document's open, recent-file and save-as commands against copies of the sample
 * database. Apart from the recent-file test, each test adds views to the frame, queues the file
 * and message answers in the order the questions will come, and then runs the command. ExpectOpen
 * checks that the frame, the shared connection if it is open, and a view's connection name the
 * same file, both after a switch and after one that was stopped.
 */
#include "view_fixture.h"

#include "app/domvik_doc.h"
#include "platform/db_recordset.h"
#include "resources/command_ids.h"
#include "support/file_size_limit.h"

#include <cstdio>

namespace {

// A view whose save writes a city name on its own connection.
class SavingView : public CountingView {
public:
    // The write goes through the view's own connection and comes first, so the record is stored
    // when the base class counts the save.
    void SaveRecord() override {
        viewDb.Execute("UPDATE LOOKUP_Location SET CityName = 'Saved City' WHERE ID = 1");
        CountingView::SaveRecord();
    }
};

// Opens a fresh connection, so it sees what the file holds and not what a view still has in
// memory.
std::string CityName(const std::filesystem::path& file) {
    CDbConnection db;
    db.Open(file.string());
    CDbRecordset rs(&db);
    rs.Open("SELECT CityName FROM LOOKUP_Location WHERE ID = 1");
    return rs.GetFieldValue(0).AsText();
}

struct Document : ViewFixture {
    // The base fixture is built first, so work already exists when this copy is made.
    std::filesystem::path other = CopySampleDatabase(work, "Other.db");

    // The raw pointer is kept before release hands the view to the frame. The document is set
    // before OnInitialUpdate, which brings initialUpdates to 1; a completed switch raises it to 2.
    CountingView* AddView(std::unique_ptr<CountingView> view) {
        CountingView* shown = view.get();
        view->SetDocument(&frame->GetDocument());
        frame->ShowView(view.release());
        shown->OnInitialUpdate();
        return shown;
    }
    void ExpectOpen(const std::filesystem::path& file, const CountingView& view) const {
        EXPECT_EQ(frame->currentDb, file.string());
        // The shared connection is opened by the first recordset or a switch.
        EXPECT_TRUE(!theApp.sharedDb.IsOpen() || theApp.sharedDb.Path() == file.string());
        EXPECT_EQ(view.viewDb.Path(), file.string());
    }
};

TEST_F(Document, OpenSwitchesEveryConnectionAndRecordsTheOldFile) {
    CountingView* view = AddView(std::make_unique<CountingView>());
    answers.File(other);
    frame->Router().Route(ID_FILE_OPEN);
    ExpectOpen(other, *view);
    EXPECT_EQ(view->initialUpdates, 2);
    EXPECT_EQ(theApp.GetMRUEntry(1), db.string());
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files[0].initialPath, db);
}

TEST_F(Document, CancelOrARefusedFileKeepsTheOpenDatabase) {
    CountingView* view = AddView(std::make_unique<CountingView>());
    answers.File(std::nullopt);
    frame->GetDocument().OnFileOpen();
    ExpectOpen(db, *view);

    // Not a project database: the check says so and the old file stays open, on top of the
    // recent files.
    const auto empty = work / "Empty.db";
    CDbConnection(/*create*/).Open(empty.string(), true);
    // Puts the other file on top, so db at entry 1 afterwards shows that the refused switch moved
    // the open file back up.
    theApp.AddToRecentFileList(other.string());
    answers.File(empty).Message(IDOK);
    frame->GetDocument().OnFileOpen();
    ExpectOpen(db, *view);
    EXPECT_TRUE(theApp.sharedDb.IsOpen());
    EXPECT_EQ(answers.messages.at(0).text, "File does not appear to be a DomVik database.");
    EXPECT_EQ(theApp.GetMRUEntry(1), db.string());
    EXPECT_EQ(theApp.GetMRUEntry(2), other.string());
    EXPECT_EQ(view->initialUpdates, 1);
}

TEST_F(Document, CancelAtASaveQuestionStopsTheSwitch) {
    CountingView* first = AddView(std::make_unique<CountingView>());
    CountingView* second = AddView(std::make_unique<CountingView>());
    first->recordModified = true;
    second->recordModified = true;
    // Yes goes to the first view, whose save stays done; Cancel at the second stops the switch.
    answers.Message(IDYES).Message(IDCANCEL);
    frame->GetDocument().SwitchDatabase(other.string());
    EXPECT_EQ(first->saves, 1);
    ExpectOpen(db, *second);
    EXPECT_EQ(second->initialUpdates, 1);

    // A failed save stops it too.
    first->recordModified = true;
    first->saveFails = true;
    // One answer is queued although both views are modified: after the failed save the second view
    // must not be asked.
    answers.Message(IDYES);
    frame->GetDocument().SwitchDatabase(other.string());
    ExpectOpen(db, *first);
}

TEST_F(Document, RecentFileEntryIsReadBeforeTheListChanges) {
    theApp.AddToRecentFileList(other.string());
    theApp.AddToRecentFileList((work / "Third.db").string());
    ASSERT_EQ(theApp.GetMRUEntry(2), other.string());
    // The list is Third, Other. Putting db on top before reading entry 2 would make it Third.db;
    // read first, it is Other.db, and the list then starts with db, Third.
    frame->Router().Route(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(frame->currentDb, other.string());
    EXPECT_EQ(theApp.GetMRUEntry(1), db.string());
    EXPECT_EQ(theApp.GetMRUEntry(2), (work / "Third.db").string());
}

TEST_F(Document, SaveAsSavesFirstAndOpensACopyThatHoldsTheRecord) {
    CountingView* view = AddView(std::make_unique<SavingView>());
    view->recordModified = true;
    const auto copy = work / "Copy.db";
    work.WriteFile("Copy.db", "an older file of that name");
    // The existing Copy.db is replaced. Yes saves into db before the copy is made, so both files
    // hold the new name below.
    answers.File(copy).Message(IDYES);
    frame->Router().Route(ID_FILE_SAVE_AS);
    ASSERT_EQ(answers.messages.size(), 1u); // asked once, before the copy
    EXPECT_EQ(view->saves, 1);
    ExpectOpen(copy, *view);
    EXPECT_EQ(CityName(copy), "Saved City");
    EXPECT_EQ(CityName(db), "Saved City");
    EXPECT_FALSE(std::filesystem::exists(copy.string() + ".partial"));
}

// After No the question is not asked again for the switch to the copy.
TEST_F(Document, SaveAsAsksOnce) {
    CountingView* view = AddView(std::make_unique<SavingView>());
    view->recordModified = true;
    answers.File(work / "Copy.db").Message(IDNO);
    frame->GetDocument().OnFileSaveAs();
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(view->saves, 0);
    ExpectOpen(work / "Copy.db", *view);
}

// A copy that does not fit (a full disk, a file-size limit) is reported with the system's cause
// and leaves neither the copy nor a partial file; the open database stays.
TEST_F(Document, SaveAsOnAFullDiskSaysWhyAndLeavesNoPartialFile) {
    const CountingView* view = AddView(std::make_unique<CountingView>());
    const auto copy = work / "Copy.db";
    // The lambda returns its finding as a number: 1 for a wrong question count or open file, 2 for
    // a wrong text, 0 when both are right.
    const int result = WithFileSizeLimit(20000, [&] {
        answers.File(copy).Message(IDOK);
        frame->GetDocument().OnFileSaveAs();
        if (answers.messages.size() != 1 || frame->currentDb != db.string() ||
            view->viewDb.Path() != db.string())
            return 1;
        const std::string& text = answers.messages[0].text;
        if (text.find("Unable to save the database as " + copy.string() + ": ") != 0 ||
            text.find("File too large") == std::string::npos) {
            std::fprintf(stderr, "message: %s\n", text.c_str());
            return 2;
        }
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_FALSE(std::filesystem::exists(copy.string() + ".partial"));
    EXPECT_FALSE(std::filesystem::exists(copy.string() + ".partial-journal"));
}

TEST_F(Document, SaveAsThatCannotWriteSaysWhereAndKeepsTheDatabase) {
    CountingView* view = AddView(std::make_unique<CountingView>());
    const auto target = work / "missing folder" / "Copy.db";
    answers.File(target).Message(IDOK);
    frame->GetDocument().OnFileSaveAs();
    ExpectOpen(db, *view);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_NE(answers.messages[0].text.find(target.string()), std::string::npos);

    // The open file itself: nothing happens.
    answers.File(db);
    // No message answer is queued, so a question here would fail the test.
    frame->GetDocument().OnFileSaveAs();
    ExpectOpen(db, *view);
}

} // namespace
