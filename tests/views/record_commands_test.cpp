#include "view_fixture.h"

#include "resources/command_ids.h"

#include <string>
#include <vector>

namespace {

// A detail view over the gas rates (IDs 1 to 16) with the Record commands: it records the IDs
// it shows and what it saves.
class RateDetailView : public CBaseView {
public:
    RateDetailView() : CBaseView(form) {
        AddRecordCommands([this] { events.push_back("moved"); });
    }

    void OnInitialUpdate() override {
        OpenViewDb();
        OpenViewRecordset(std::make_unique<CDomVikDaoRecordset>(), "[LOOKUP_GasRates]");
    }
    void ShowCurrentRecord() override {
        const CDbRecordset& rs = *viewRecordset;
        events.push_back(rs.IsBOF() || rs.IsEOF() ? "none"
                                                  : "show " + rs.GetFieldValue("ID").AsText());
        UpdateNavigationState();
    }
    void SaveRecord() override {
        events.push_back("save");
        if (!saveFails)
            recordModified = false;
    }

    std::vector<std::string> events;
    bool saveFails = false;

private:
    static constexpr DlgTemplate form{9997, "", 100, 50, {}};
};

struct RecordCommands : ViewFixture {
    // Puts a new view into the frame as the active one, opened on its table.
    RateDetailView& Show() {
        auto* view = new RateDetailView;
        frame->ShowView(view);
        view->OnInitialUpdate();
        return *view;
    }
    // Routes a command as the menu does; false when no handler runs.
    bool Run(int id) { return frame->Router().Route(id); }
};
using Events = std::vector<std::string>;

TEST_F(RecordCommands, MovesShowTheRecordAndFollowTheNavigationState) {
    RateDetailView& view = Show();
    ASSERT_TRUE(view.viewRecordset->FindID(2));
    EXPECT_FALSE(Run(ID_RECORD_NEXT)); // disabled until the state was taken
    view.UpdateNavigationState();

    struct Step {
        int command;
        const char* shown;
    };
    const Step steps[] = {{ID_RECORD_NEXT, "show 3"},
                          {ID_RECORD_PREV, "show 2"},
                          {ID_RECORD_LAST, "show 16"},
                          {ID_RECORD_FIRST, "show 1"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.shown);
        view.events.clear();
        view.recordModified = false;
        EXPECT_TRUE(Run(step.command));
        EXPECT_EQ(view.events, (Events{"moved", step.shown}));
    }
    EXPECT_FALSE(Run(ID_RECORD_PREV)); // on the first record
    Run(ID_RECORD_LAST);
    EXPECT_FALSE(Run(ID_RECORD_NEXT));
}

TEST_F(RecordCommands, OffTheEndsTheMoveStartsFromTheRecordLastShown) {
    RateDetailView& view = Show();
    view.viewRecordset->MoveLast();
    view.viewRecordset->MoveNext(); // a record that was not found: after the last
    view.UpdateNavigationState();
    Run(ID_RECORD_PREV);
    EXPECT_EQ(view.events.back(), "show 15");

    view.viewRecordset->MoveFirst();
    view.viewRecordset->MovePrev(); // before the first
    view.UpdateNavigationState();
    Run(ID_RECORD_NEXT);
    EXPECT_EQ(view.events.back(), "show 2");
}

TEST_F(RecordCommands, TheSaveQuestionComesFirst) {
    struct Case {
        int answer;
        bool saveFails;
        Events events;
        bool modifiedAfter;
    };
    const Case cases[] = {
        {IDCANCEL, false, {}, true},
        {IDNO, false, {"moved", "show 2"}, false},
        {IDYES, false, {"save", "moved", "show 2"}, false},
        {IDYES, true, {"save"}, true}, // the refused save keeps the record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        RateDetailView& view = Show();
        view.UpdateNavigationState();
        view.recordModified = true;
        view.saveFails = c.saveFails;
        answers.Message(c.answer);
        Run(ID_RECORD_NEXT);
        EXPECT_EQ(view.events, c.events);
        EXPECT_EQ(view.recordModified, c.modifiedAfter);
    }
}

TEST_F(RecordCommands, SaveRecordSavesWithoutAsking) {
    RateDetailView& view = Show();
    EXPECT_TRUE(Run(ID_SAVE_RECORD));
    EXPECT_EQ(view.events, (Events{"save"}));
    EXPECT_TRUE(answers.messages.empty());
}

} // namespace
