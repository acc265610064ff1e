/*
 * Exercises a view through CountingView: which navigation commands are enabled, whether a record
 * exists, when saving is asked about, and how edit commands act on the focused widget. The
 * navigation tests call UpdateNavigationState first and then read its result through the command
 * handlers. The save tests queue their answers beforehand and check both the returned value and
 * the number of saves.
 */
#include "view_fixture.h"

#include "platform/db_exception.h"
#include "resources/command_ids.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

namespace {

using BaseView = ViewFixture;

struct NavigationFlags {
    bool first, last, next, prev;
};

// One CCmdUI serves all four handlers, so its result is copied out before the next handler sets
// it.
NavigationFlags Enabled(const CBaseView& view) {
    NavigationFlags flags{};
    CCmdUI ui;
    view.OnUpdateRecordFirst(ui);
    flags.first = ui.enabled;
    view.OnUpdateRecordLast(ui);
    flags.last = ui.enabled;
    view.OnUpdateRecordNext(ui);
    flags.next = ui.enabled;
    view.OnUpdateRecordPrev(ui);
    flags.prev = ui.enabled;
    return flags;
}

TEST_F(BaseView, NavigationIsEnabledByThePositionInTheRows) {
    // Locations 0 to 17: first, a middle one, last; and a result with one row.
    struct Case {
        const char* sql;
        int id;
        NavigationFlags expected;
    };
    // Flags are in the order first, last, next, prev. First and Last stay enabled even on the end
    // rows; Next and Prev follow the position, so ID 0 has no Prev, ID 17 no Next, and the single
    // row with ID 4 neither.
    const Case cases[] = {
        {"SELECT * FROM LOOKUP_Location", 0, {true, true, true, false}},
        {"SELECT * FROM LOOKUP_Location", 9, {true, true, true, true}},
        {"SELECT * FROM LOOKUP_Location", 17, {true, true, false, true}},
        {"[LOOKUP_Location]", 17, {true, true, false, true}},
        {"SELECT * FROM LOOKUP_Location WHERE ID = 4", 4, {true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sql) + " at " + std::to_string(c.id));
        CountingView view;
        view.OnInitialUpdate();
        view.OpenViewRecordset(std::make_unique<CDomVikDaoRecordset>(), c.sql);
        ASSERT_TRUE(view.viewRecordset->FindID(c.id));
        view.UpdateNavigationState();
        const NavigationFlags flags = Enabled(view);
        EXPECT_EQ(flags.first, c.expected.first);
        EXPECT_EQ(flags.last, c.expected.last);
        EXPECT_EQ(flags.next, c.expected.next);
        EXPECT_EQ(flags.prev, c.expected.prev);
        // The probes bring the recordset back to its row.
        EXPECT_EQ(view.viewRecordset->GetFieldValue("ID").AsInteger(), c.id);
    }
}

TEST_F(BaseView, NavigationWithoutRowsOrRecordsetStaysDisabled) {
    CountingView view;
    view.OnInitialUpdate();
    view.UpdateNavigationState();
    EXPECT_FALSE(Enabled(view).first || Enabled(view).next);

    // No row has ID -5, so the recordset is open but empty, and all four commands must be off.
    view.OpenViewRecordset(std::make_unique<CDomVikDaoRecordset>(),
                           "SELECT * FROM LOOKUP_Location WHERE ID = -5");
    view.UpdateNavigationState();
    const NavigationFlags flags = Enabled(view);
    EXPECT_FALSE(flags.first || flags.last || flags.next || flags.prev);
}

TEST_F(BaseView, NavigationAfterTheLastRowIsThatOfTheLastRow) {
    CountingView view;
    view.OnInitialUpdate();
    view.OpenViewRecordset(std::make_unique<CDomVikDaoRecordset>(), "[LOOKUP_Location]");
    view.viewRecordset->MoveLast();
    // Steps past the row with ID 17, where no current record can be read; the update must neither
    // throw nor move the recordset off the end.
    view.viewRecordset->MoveNext();
    ASSERT_TRUE(view.viewRecordset->IsEOF());
    EXPECT_NO_THROW(view.UpdateNavigationState());
    const NavigationFlags flags = Enabled(view);
    EXPECT_TRUE(flags.first && flags.last && flags.prev);
    EXPECT_FALSE(flags.next);
    EXPECT_TRUE(view.viewRecordset->IsEOF());
}

TEST_F(BaseView, RecordExistsOnTheViewsTable) {
    CountingView view;
    view.OnInitialUpdate();
    view.OpenViewRecordset(std::make_unique<CDomVikDaoRecordset>(), "[LOOKUP_Location]");
    // The IDs run from 0 to 17, so 18 is the first one missing.
    EXPECT_TRUE(view.RecordExists(17));
    EXPECT_FALSE(view.RecordExists(18));
}

TEST_F(BaseView, SaveIfModifiedAsksOnlyForModifiedRecords) {
    CountingView view;
    EXPECT_TRUE(view.SaveIfModified()); // nothing asked
    view.recordModified = true;
    // Taken in this order by the three calls below: Cancel returns false, No returns true without
    // saving, Yes saves and returns true. Three recorded questions show that No leaves the record
    // modified, as the third call asks again.
    answers.Message(IDCANCEL).Message(IDNO).Message(IDYES);
    EXPECT_FALSE(view.SaveIfModified());
    EXPECT_EQ(view.saves, 0);
    EXPECT_TRUE(view.SaveIfModified());
    EXPECT_EQ(view.saves, 0);
    EXPECT_TRUE(view.SaveIfModified());
    EXPECT_EQ(view.saves, 1);
    ASSERT_EQ(answers.messages.size(), 3u);
    EXPECT_EQ(answers.messages[0].text, "Do you want to save changes?");
    EXPECT_EQ(answers.messages[0].buttons, MsgButtons::YesNoCancel);
}

TEST_F(BaseView, AFailedSaveStopsWhatWasToFollow) {
    CountingView view;
    view.recordModified = true;
    view.saveFails = true;
    answers.Message(IDYES);
    // The save is attempted, as the count of 1 shows, but its failure gives the same false as
    // Cancel.
    EXPECT_FALSE(view.SaveIfModified());
    EXPECT_EQ(view.saves, 1);
}

TEST_F(BaseView, EditCommandsActOnTheFocusedControl) {
    CountingView* view = ShowCountingView();
    frame->show();
    auto* edit = new QLineEdit("copied text", view);
    edit->show();
    edit->setFocus();
    QApplication::setActiveWindow(frame.get());
    edit->selectAll();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    frame->Router().Route(ID_EDIT_COPY);
    EXPECT_EQ(QApplication::clipboard()->text(), "copied text");
    frame->Router().Route(ID_EDIT_CUT);
    EXPECT_EQ(edit->text(), "");
    frame->Router().Route(ID_EDIT_UNDO);
    EXPECT_EQ(edit->text(), "copied text");

    // A widget without the edit slots is left alone, without a complaint.
    static QStringList warnings;
    // Qt takes a plain function pointer as handler, so the lambda cannot capture; a static list is
    // reachable without that, but must be emptied for each run.
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    auto* button = new QPushButton("no text", view);
    button->show();
    button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button);
    for (const int command : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_UNDO})
        frame->Router().Route(command);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    EXPECT_EQ(QApplication::clipboard()->text(), "copied text");
}

} // namespace
