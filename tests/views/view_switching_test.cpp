/*
 * Moves a main frame between its library lists and forms, and checks which view is active, which
 * is kept hidden or destroyed, and what the window title says. The tests route command IDs, call
 * the frame's Show methods or press a view's own buttons. Answers to the save question are queued
 * before the command that raises it. A view that may be destroyed is held in a QPointer, which
 * turns null with its object, so its end can be tested without touching freed memory.
 */
#include "view_fixture.h"

#include "libraries/electric_rates_detail_view.h"
#include "libraries/gas_rates_detail_view.h"
#include "libraries/locations_detail_view.h"
#include "libraries/locations_view.h"
#include "resources/command_ids.h"
#include "results/input_list_view.h"
#include "results/input_results_view.h"

#include <QPointer>

namespace {

struct ViewSwitching : ViewFixture {
    // The title expected for a caption, ending in the path of this test's own database copy.
    std::string Title(const std::string& caption) const {
        return "Domvik - " + caption + " (" + db.string() + ")";
    }
    std::string WindowTitle() const { return frame->windowTitle().toStdString(); }
};

TEST_F(ViewSwitching, StartUpPutsTheHouseFormIntoItsSlot) {
    EXPECT_EQ(frame->SlotView(CMainFrame::inputView), Active());
    EXPECT_EQ(CMainFrame::CountDocumentViews(frame->GetDocument()), 1);
    EXPECT_EQ(WindowTitle(), Title("House Library"));
}

TEST_F(ViewSwitching, ASecondSwitchToTheShownListChangesNothing) {
    frame->Router().Route(ID_LIBRARIES_LOCATIONS);
    auto* list = dynamic_cast<CLocationsView*>(Active());
    ASSERT_TRUE(list);
    EXPECT_EQ(WindowTitle(), Title("Location Library"));
    // Record 5 is a marker: a list reloaded in place would keep its pointer but could lose its
    // position, so both are compared.
    ASSERT_TRUE(list->viewRecordset->FindID(5));

    frame->Router().Route(ID_LIBRARIES_LOCATIONS);
    EXPECT_EQ(Active(), list);
    EXPECT_EQ(list->viewRecordset->GetFieldValue("ID").AsInteger(), 5);
}

TEST_F(ViewSwitching, CancelInTheSaveQuestionKeepsTheModifiedForm) {
    CBaseView* house = Active();
    house->recordModified = true;
    answers.Message(IDCANCEL);
    frame->Router().Route(ID_LIBRARIES_WINDOW);
    EXPECT_EQ(Active(), house);
    EXPECT_TRUE(house->recordModified);
    EXPECT_TRUE(house->isVisibleTo(frame.get()));
    // The empty slot shows that the question came before the window list was made, not after.
    EXPECT_EQ(frame->SlotView(CMainFrame::windowsView), nullptr);
}

// One command from three starting points: with the form alone it reloads in place; from another
// list a new form replaces it; from the form itself a new one is made and the old one outlives the
// command.
TEST_F(ViewSwitching, HouseCommandReloadsTheOnlyFormAndLaterReplacesIt) {
    CBaseView* house = Active();
    house->recordModified = true;
    answers.Message(IDNO);
    frame->Router().Route(ID_LIBRARIES_HOUSE);
    EXPECT_EQ(answers.messages.size(), 1u); // the question came first
    EXPECT_EQ(Active(), house);             // reloaded in place

    frame->Router().Route(ID_LIBRARIES_GAS_RATES);
    QPointer<CBaseView> gasRates = Active();
    QPointer<CBaseView> oldHouse = house;
    frame->Router().Route(ID_LIBRARIES_HOUSE);
    EXPECT_TRUE(oldHouse.isNull());
    ASSERT_TRUE(dynamic_cast<CInputView*>(Active()));
    EXPECT_EQ(frame->SlotView(CMainFrame::inputView), Active());
    EXPECT_FALSE(gasRates->isVisibleTo(frame.get())); // kept, hidden
    EXPECT_EQ(WindowTitle(), Title("House Library"));

    // From the house form itself: it goes when control is back in the event loop.
    QPointer<CBaseView> shown = Active();
    frame->Router().Route(ID_LIBRARIES_HOUSE);
    EXPECT_NE(Active(), shown.data());
    // No event loop runs in the test, so the pending deletion has to be carried out by hand before
    // the pointer can turn null.
    RunDeferredDeletes();
    EXPECT_TRUE(shown.isNull());
    // The new house form and the hidden gas rate list.
    EXPECT_EQ(CMainFrame::CountDocumentViews(frame->GetDocument()), 2);
}

TEST_F(ViewSwitching, ListToDetailAndBackMakesANewListOnTheRecord) {
    frame->Router().Route(ID_LIBRARIES_LOCATIONS);
    QPointer<CLocationsView> list = dynamic_cast<CLocationsView*>(Active());
    list->grid.SelectRowByText("3", 0);
    list->recordModified = true; // a detail switch asks nothing
    list->OnButtonDetailedView();
    auto* detail = dynamic_cast<CLocationsDetailView*>(Active());
    ASSERT_TRUE(detail);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(detail->idText, "3");
    EXPECT_EQ(detail->cityName, "Phoenix, AZ");
    EXPECT_FALSE(detail->recordModified);
    EXPECT_FALSE(list->isVisibleTo(frame.get()));

    detail->OnButtonListView();
    EXPECT_TRUE(list.isNull()); // destroyed when its successor is made
    auto* newList = dynamic_cast<CLocationsView*>(Active());
    ASSERT_TRUE(newList);
    // The ID passes from the detail view to the new list as its start record, and the matching row
    // is selected again.
    EXPECT_EQ(newList->startIdText, "3");
    EXPECT_STREQ(newList->grid.GetCellText(0, newList->grid.GetCurrentRow()), "3");
}

TEST_F(ViewSwitching, RateTextsAreReadAsNumbers) {
    struct Case {
        const char* id;
        const char* rate;
        double expected;
    };
    // A missing record keeps the handed rate; a stored one replaces it.
    const Case cases[] = {{"99", "abc", 0}, {"99", "0.3xyz", 0.3}, {"2", "abc", 0.24}};
    // Text with no leading number reads as 0, and "0.3xyz" as its leading 0.3. ID 2 is stored, so
    // its 0.24 wins over the text.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.rate);
        frame->ShowElectricRateDetail(c.id, c.rate);
        auto* detail = dynamic_cast<CElectricRatesDetailView*>(Active());
        ASSERT_TRUE(detail);
        EXPECT_DOUBLE_EQ(detail->rate, c.expected);
        // Puts another list in front, so the next round does not start from the detail view just
        // tested.
        frame->ShowGasRateLibrary({});
    }
}

TEST_F(ViewSwitching, ResultsCommandShowsTheResultsListWithItsDefaults) {
    frame->Router().Route(ID_LIBRARIES_RESULTS);
    auto* results = dynamic_cast<CInputResultsView*>(Active());
    ASSERT_TRUE(results);
    EXPECT_EQ(results->startId, "");
    EXPECT_EQ(results->viewType, 7);
    EXPECT_EQ(WindowTitle(), Title("Result Library"));
}

// The title names the view shown, whichever list the view came from.
TEST_F(ViewSwitching, TheTitleNamesTheViewShown) {
    for (int viewType : {0, 7, 3}) {
        SCOPED_TRACE(viewType);
        // The window list goes up first, so the house list's title has to be set again in each
        // round.
        frame->ShowWindowLibrary({});
        frame->ShowHouseLibrary("", viewType);
        auto* list = dynamic_cast<CInputListView*>(Active());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->originViewType, viewType);
        EXPECT_EQ(WindowTitle(), Title("House Library"));
    }
    frame->Router().Route(ID_LIBRARIES_RESULTS);
    auto* results = dynamic_cast<CInputResultsView*>(Active());
    ASSERT_TRUE(results);
    results->OnButtonDetailedView();
    auto* house = dynamic_cast<CInputView*>(Active());
    ASSERT_TRUE(house);
    // The form keeps the view type, 7, of the results list it was opened from.
    EXPECT_EQ(house->origin, 7);
    EXPECT_EQ(house->resultsListName, "All");
    EXPECT_EQ(WindowTitle(), Title("House Library"));
    frame->ShowResultLibrary("", 7);
    EXPECT_EQ(WindowTitle(), Title("Result Library"));
}

} // namespace
