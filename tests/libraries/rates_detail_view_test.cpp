/*
 * Tests the detail views of electric and gas rates: when an edit marks the record modified, what a
 * save writes or refuses, and what happens when the user leaves with unsaved changes. Both views
 * are driven through their common base, so most tests loop over rateForms and differ just in
 * table, cost field and label. A test opens a record, types into its edits with key events, then
 * sends a command through the frame's router or calls a button handler. Message boxes take their
 * answers from a queue filled beforehand and are logged in answers.messages. A record left
 * modified raises the save question when its view is left, which is why tests clear the flag or
 * queue an answer before the next view opens.
 */
#include "library_fixture.h"

#include "libraries/electric_rates_detail_view.h"
#include "libraries/gas_rates_detail_view.h"
#include "libraries/rates_view.h"
#include "resources/command_ids.h"
#include "resources/view_forms.h"

#include <QLineEdit>
#include <QTest>

namespace {

// What tells one kind of rate from the other: the table, the control that holds the cost, and the
// name that refusals give to that field.
struct RateForm {
    const char* table;
    int costId;
    const char* costLabel;
};
const RateForm rateForms[] = {{"LOOKUP_ElectricRates", IDC_ELECTRIC_RATE_COST, "Electric Cost"},
                              {"LOOKUP_GasRates", IDC_GAS_RATE_COST, "Gas Cost"}};

struct RateDetail : LibraryFixture {
    // Shows the record through the frame, with an empty second argument. If the view before it is
    // still modified, the save question comes first and needs a queued answer.
    CRatesDetailView* Open(const RateForm& form, const std::string& id) {
        if (std::string(form.table) == "LOOKUP_ElectricRates")
            frame->ShowElectricRateDetail(id, "");
        else
            frame->ShowGasRateDetail(id, "");
        return ActiveAs<CRatesDetailView>();
    }
    // Types into an edit as the user does: its old text selected and replaced.
    static void Type(CRatesDetailView& view, int id, const std::string& text) {
        auto* edit = view.Control<QLineEdit>(id);
        edit->selectAll();
        // An empty text sends no key clicks, so the selected old text would stay; the Delete key
        // clears it and counts as an edit.
        if (text.empty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, QString::fromStdString(text));
    }
    std::vector<std::string> Stored(const RateForm& form, long id) { return Row(form.table, id); }
};

TEST_F(RateDetail, ShowingARecordMarksNothingAndTypingDoes) {
    for (const RateForm& form : rateForms) {
        SCOPED_TRACE(form.table);
        CRatesDetailView* view = Open(form, "3");
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Control<QLineEdit>(IDC_RECORD_ID)->text(), "3");
        EXPECT_EQ(view->Control<QLineEdit>(IDC_RATE_NAME)->text(), "Arizona");
        EXPECT_FALSE(view->recordModified);
        // Loading the neighbouring record fills the same edits by program, and that must not count
        // as typing.
        frame->Router().Route(ID_RECORD_NEXT);
        EXPECT_EQ(view->idText, "4");
        EXPECT_FALSE(view->recordModified);
        Type(*view, form.costId, "1");
        EXPECT_TRUE(view->recordModified);
        // Cleared between the two edits, so that the name has to set the flag by itself and does
        // not profit from the cost typed before.
        view->recordModified = false;
        Type(*view, IDC_RATE_NAME, "x");
        EXPECT_TRUE(view->recordModified);
        view->recordModified = false; // leaves without a question
    }
}

TEST_F(RateDetail, SavesWhatWasTypedWithFiveDecimalsAndAnEmptyNameAsNull) {
    struct Case {
        const char* name;
        const char* cost;
        CDbValue storedName;
        double storedRate;
    };
    // The typed 0.0812345 is cut to five decimals and stored as 0.08123. The name with both kinds
    // of quotes checks that it reaches the database unharmed, and the empty name has to come back
    // as NULL, not as an empty text.
    const Case cases[] = {
        {"It's \"cheap\"", "0.0812345", CDbValue("It's \"cheap\""), 0.08123},
        {"", "2", CDbValue(), 2},
    };
    for (const RateForm& form : rateForms)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form.table) + " " + c.cost);
            CRatesDetailView* view = Open(form, "3");
            Type(*view, IDC_RATE_NAME, c.name);
            Type(*view, form.costId, c.cost);
            // The save runs while the cost edit is still the last one typed into, with nothing
            // done to leave it first.
            frame->Router().Route(ID_SAVE_RECORD);
            EXPECT_FALSE(view->recordModified);
            const std::string where = std::string(" FROM ") + form.table + " WHERE ID = 3";
            EXPECT_EQ(Value("SELECT Name" + where), c.storedName);
            EXPECT_DOUBLE_EQ(Value("SELECT Rate" + where).AsDouble(), c.storedRate);
        }
}

TEST_F(RateDetail, ACostThatIsNoNumberStopsTheSaveAndTheWayOut) {
    for (const RateForm& form : rateForms) {
        SCOPED_TRACE(form.table);
        // The whole row is kept for comparison, so that a save which wrote the valid name and
        // refused just the cost would be noticed.
        const auto before = Stored(form, 3);
        CRatesDetailView* view = Open(form, "3");
        Type(*view, IDC_RATE_NAME, "renamed");
        Type(*view, form.costId, "abc");

        answers.Message(IDOK); // the refusal
        frame->Router().Route(ID_SAVE_RECORD);
        // The answers are used in the order they are queued: Yes to the save question, then OK to
        // the refusal that this save runs into. Because the save fails, the view must not be left.
        answers.Message(IDYES).Message(IDOK); // List View: save? then the refusal
        view->OnButtonListView();
        answers.Message(IDYES).Message(IDOK); // Next Record
        frame->Router().Route(ID_RECORD_NEXT);
        answers.Message(IDYES).Message(IDOK); // the frame's own switch
        frame->ShowLocationLibrary({});

        // One refusal from the plain save and a question with a refusal from each of the three
        // ways out: 1 + 3 * 2 = 7.
        EXPECT_EQ(answers.messages.size(), 7u);
        EXPECT_EQ(answers.messages.at(0).text, "Please enter a number.");
        EXPECT_EQ(answers.messages.at(1).text, "Do you want to save changes?");
        // The same view object is still active on the same record, its edits waiting to be
        // corrected.
        EXPECT_EQ(Active(), view);
        EXPECT_EQ(view->idText, "3");
        EXPECT_TRUE(view->recordModified);
        EXPECT_EQ(Stored(form, 3), before);
        answers.messages.clear();
        view->recordModified = false; // leaves without a question
    }
}

TEST_F(RateDetail, AnUntouchedCostKeepsItsStoredValue) {
    struct Case {
        const char* name;
        int units;
        const char* cost; // nullptr: not typed into; "" retyped as shown
        double stored;
    };
    // The stored 0.123456 shows as 0.12346. If a save read the shown text back, the rate would
    // turn into 0.12346 although nobody changed it. Retyping that same text is treated as no
    // change either, while 0.2 is a real edit and replaces the value. The SI cases check that the
    // unit system leaves a cost alone.
    const Case cases[] = {
        {"IP, the name only", 0, nullptr, 0.123456},
        {"SI, the name only", 1, nullptr, 0.123456},
        {"the cost retyped as shown", 0, "", 0.123456},
        {"the cost edited", 1, "0.2", 0.2},
    };
    for (const RateForm& form : rateForms)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form.table) + " " + c.name);
            // Set again for every case, since the case with the edited cost leaves 0.2 behind.
            side.Execute(std::string("UPDATE ") + form.table + " SET Rate = 0.123456 WHERE ID = 3");
            unitSystem = c.units;
            CRatesDetailView* view = Open(form, "3");
            ASSERT_EQ(view->Control<QLineEdit>(form.costId)->text(), "0.12346");
            Type(*view, IDC_RATE_NAME, c.name);
            // A null pointer skips the cost altogether. An empty string stands for the text the
            // edit shows at that moment, which is read and typed again.
            if (c.cost)
                Type(*view, form.costId,
                     *c.cost ? c.cost
                             : view->Control<QLineEdit>(form.costId)->text().toStdString());
            frame->Router().Route(ID_SAVE_RECORD);
            EXPECT_FALSE(view->recordModified);
            const std::vector<std::string> row = Stored(form, 3);
            // Column 2 is the rate. The comparison is exact on purpose: a tolerance could hide a
            // value that was rounded on its way through the edit.
            EXPECT_EQ(std::stod(row.at(2)), c.stored);
        }
}

TEST_F(RateDetail, ACostBeyondTheColumnsRangeIsRefused) {
    // The first two are finite as double but beyond single precision; the last two are words that
    // a lenient number parser might accept.
    for (const RateForm& form : rateForms)
        for (const char* cost : {"1e300", "-1e300", "inf", "nan"}) {
            SCOPED_TRACE(std::string(form.table) + " " + cost);
            const auto before = Stored(form, 3);
            CRatesDetailView* view = Open(form, "3");
            Type(*view, form.costId, cost);
            answers.Message(IDOK);
            frame->Router().Route(ID_SAVE_RECORD);
            ASSERT_EQ(answers.messages.size(), 1u);
            // A number is refused naming the field (one below zero by its range), a text that
            // is none as such.
            const std::string field = form.costLabel;
            // The order of the checks shows in the texts: -1e300 is as far out of single precision
            // as 1e300, yet it is refused for being below zero. The unit at the end of the range
            // follows the kind of rate.
            const std::string refusal =
                std::string(cost) == "1e300"    ? field + " is too large to be stored."
                : std::string(cost) == "-1e300" ? field + " must be from 0 to 1000 " +
                                                      (field == "Gas Cost" ? "$/Therm." : "$/kWh.")
                                                : "Please enter a number.";
            EXPECT_EQ(answers.messages[0].text, refusal);
            EXPECT_EQ(Stored(form, 3), before);
            EXPECT_TRUE(view->recordModified);
            answers.messages.clear();
            view->recordModified = false;
        }
}

// A cost that another program stored as no number, an infinity, one beyond single precision or
// none shows the same text in the list and in the detail view; the rate is renamed, its cost left
// as stored, and such a cost is refused only where the user edits it.
TEST_F(RateDetail, ACostThatShowsNoNumberStaysWhenTheNameIsSaved) {
    struct Case {
        const char* stored; // SQL value
        const char* shown;
    };
    // The value 1e39 is an ordinary double but lies above the largest float, about 3.4e38, so it
    // gets the mark just as the infinities do. NULL is different: it shows an empty text.
    const Case cases[] = {
        {"1e999", "***"}, {"-1e999", "***"}, {"'nan'", "***"}, {"1e39", "***"}, {"NULL", ""}};
    for (const RateForm& form : rateForms)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form.table) + " " + c.stored);
            const std::string table = form.table;
            // The name is put back as well, because the case before left the record renamed and
            // typing the same name again would prove nothing.
            side.Execute("UPDATE " + table + " SET Name = 'Arizona', Rate = " + c.stored +
                         " WHERE ID = 3");
            // Read back from the database rather than taken from the case, so that the later
            // comparison is between two values that were read in the same way.
            const CDbValue before = Value("SELECT Rate FROM " + table + " WHERE ID = 3");
            if (table == "LOOKUP_ElectricRates")
                frame->ShowElectricRateLibrary("3");
            else
                frame->ShowGasRateLibrary("3");
            auto* list = ActiveAs<CRatesView>();
            ASSERT_TRUE(list);
            EXPECT_STREQ(list->grid.GetCellText(2, RowOf(list->grid, "3")), c.shown);

            CRatesDetailView* view = Open(form, "3");
            EXPECT_EQ(view->Control<QLineEdit>(form.costId)->text().toStdString(), c.shown);
            Type(*view, IDC_RATE_NAME, "renamed");
            // No answer is queued here, because the untouched cost must not raise a refusal even
            // though its text is no number.
            frame->Router().Route(ID_SAVE_RECORD);
            EXPECT_TRUE(answers.messages.empty());
            EXPECT_FALSE(view->recordModified);
            EXPECT_EQ(Value("SELECT Name FROM " + table + " WHERE ID = 3"), CDbValue("renamed"));
            const CDbValue after = Value("SELECT Rate FROM " + table + " WHERE ID = 3");
            EXPECT_EQ(after.AsText(), before.AsText());
            // Compared besides the text, so that a NULL replaced by an empty text would not pass.
            EXPECT_EQ(after.IsNull(), before.IsNull());

            // Edited, the cost is judged: a text that is no number is refused, a number stored.
            Type(*view, form.costId, "abc");
            answers.Message(IDOK);
            frame->Router().Route(ID_SAVE_RECORD);
            ASSERT_EQ(answers.messages.size(), 1u);
            EXPECT_EQ(answers.messages[0].text, "Please enter a number.");
            answers.messages.clear();
            Type(*view, form.costId, "0.5");
            frame->Router().Route(ID_SAVE_RECORD);
            EXPECT_TRUE(answers.messages.empty());
            // The value 0.5 is exact in binary, so plain equality holds.
            EXPECT_EQ(Value("SELECT Rate FROM " + table + " WHERE ID = 3").AsDouble(), 0.5);
        }
}

TEST_F(RateDetail, CancelAtTheSaveQuestionKeepsTheRecordAndNoSavesNothing) {
    CRatesDetailView* view = Open(rateForms[0], "3");
    const auto before = Stored(rateForms[0], 3);
    Type(*view, IDC_RATE_NAME, "renamed");
    // Cancel stays in the view with the edit intact, so the same edit can be used for the second
    // attempt, which is answered No.
    answers.Message(IDCANCEL);
    view->OnButtonListView();
    EXPECT_EQ(Active(), view);
    EXPECT_TRUE(view->recordModified);

    answers.Message(IDNO);
    view->OnButtonListView();
    ASSERT_TRUE(ActiveAs<CRatesView>());
    EXPECT_EQ(answers.messages.size(), 2u); // the frame asked nothing more
    EXPECT_EQ(Stored(rateForms[0], 3), before);
}

TEST_F(RateDetail, OnATableOfOneRateOnlyFirstAndLastAreEnabled) {
    for (const RateForm& form : rateForms) {
        SCOPED_TRACE(form.table);
        // Rate 7 stays alone in the table, so there is no neighbour in either direction. First and
        // Last still have a target, the record itself, and going to Last has to end on 7 again.
        side.Execute(std::string("DELETE FROM ") + form.table + " WHERE ID <> 7");
        CRatesDetailView* view = Open(form, "7");
        EXPECT_FALSE(view->navNext);
        EXPECT_FALSE(view->navPrev);
        EXPECT_TRUE(view->navFirst);
        EXPECT_TRUE(view->navLast);
        frame->Router().Route(ID_RECORD_LAST);
        EXPECT_EQ(view->idText, "7");
    }
}

// A rate that is not in the file, from the start or since another program deleted it: the save
// writes nothing and says why, and the edit stays to be saved.
TEST_F(RateDetail, ASaveWithoutItsRecordWritesNothingAndSaysWhy) {
    const RateForm& form = rateForms[1];
    const std::string table = form.table;
    // The order matters: the first round ends with its edit unsaved, so opening the next record
    // raises the save question that is answered No.
    for (const bool deletedMeanwhile : {false, true}) {
        SCOPED_TRACE(deletedMeanwhile ? "deleted meanwhile" : "never there");
        if (deletedMeanwhile)
            answers.Message(IDNO); // the edit of the rate before is dropped
        CRatesDetailView* view = Open(form, deletedMeanwhile ? "1" : "99");
        // Deleted after the view has loaded the record, so the view learns of the loss when it
        // saves.
        if (deletedMeanwhile)
            side.Execute("DELETE FROM " + table + " WHERE ID = 1");
        else
            EXPECT_FALSE(view->navNext);
        Type(*view, IDC_RATE_NAME, "new");
        // Drops the question logged while the view was opened, so that the refusal is the one
        // message counted below.
        answers.messages.clear();
        answers.Message(IDOK);
        frame->Router().Route(ID_SAVE_RECORD);
        // Looks for the typed name in the whole table, so a save that inserted a new row in place
        // of the lost one would be found too.
        EXPECT_EQ(Value("SELECT COUNT(*) FROM " + table + " WHERE Name = 'new'").AsInteger(), 0);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text,
                  "Saving the rate failed: the record shown is not in the database. Nothing was "
                  "changed; your edit is kept.");
        EXPECT_TRUE(view->recordModified);
    }
}

} // namespace
