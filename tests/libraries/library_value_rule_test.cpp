/*
 * Checks the limits on library numbers twice: first CLibraryValueRule alone, with a value in and a
 * message or empty text out, then through the window, electric rate and gas rate detail views. The
 * second test types into a real field, routes the save command and reads the column back with SQL,
 * so a view that does not apply a correct rule is noticed too. Both run tables of cases. Those of
 * the second test share one database, so a value stored by one case stays for the cases after it.
 */
#include "library_fixture.h"

#include "libraries/library_value_rule.h"
#include "libraries/rates_detail_view.h"
#include "libraries/window_detail_view.h"
#include "resources/command_ids.h"
#include "resources/view_forms.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

TEST(LibraryValueRule, RefusesWhatTheCalculationCannotUseNamingFieldAndRange) {
    struct Case {
        CLibraryValueRule rule;
        double value;
        const char* refusal; // empty when accepted
    };
    // The cases sit at the limits: 0 is refused for a U-factor but accepted for SHGC and rates.
    // NaN needs its own case because it fails every ordered comparison: a test for "below 0 or
    // above 1" would let it through. Infinity is above 0 and must still be refused, with the same
    // text.
    const Case cases[] = {
        {CLibraryValueRule::UFactor(), 0.01, ""},
        {CLibraryValueRule::UFactor(), 0, "Ufactor must be above 0."},
        {CLibraryValueRule::Shgc(), 0, ""},
        {CLibraryValueRule::Shgc(), 1, ""},
        {CLibraryValueRule::Shgc(), 1.5, "SHGC must be from 0 to 1."},
        {CLibraryValueRule::Shgc(), -0.1, "SHGC must be from 0 to 1."},
        {CLibraryValueRule::Shgc(), std::nan(""), "SHGC must be from 0 to 1."},
        {CLibraryValueRule::Size("Width"), -5, "Width must be above 0."},
        {CLibraryValueRule::Size("Area"), INFINITY, "Area must be above 0."},
        {CLibraryValueRule::Rate("Gas Cost"), 0, ""},
        {CLibraryValueRule::Rate("Gas Cost"), -0.01, "Gas Cost must be 0 or above."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule.Refusal(c.value), c.refusal) << c.value;
}

// A value typed into a detail view and saved: refused with its message, the focus on its field,
// nothing written and the record still modified; or stored.
TEST_F(LibraryFixture, DetailViewsRefuseLibraryValuesTheCalculationCannotUse) {
    unitSystem = 1;
    // Apart from the field a case types into, this window's values lie inside their rules, so a
    // refusal can come from that field alone.
    side.Execute("INSERT INTO LOOKUP_Window (ID, Name, Ufactor, SHGC, Area, Width, Height, "
                 "Protected) VALUES (70, 'mine', 2.5, 0.45, 1.0, 1000, 1000, 0)");
    struct Case {
        std::function<void(CMainFrame&)> open;
        int field;
        const char* typed;
        const char* refusal; // empty when accepted
        const char* stored;  // SQL for the value
        double expected;     // the value stored afterwards
    };
    const auto window = [](CMainFrame& f) { f.ShowWindowDetail("70"); };
    const auto electric = [](CMainFrame& f) { f.ShowElectricRateDetail("3", ""); };
    const auto gas = [](CMainFrame& f) { f.ShowGasRateDetail("3", ""); };
    const char* ufactor = "SELECT Ufactor FROM LOOKUP_Window WHERE ID = 70";
    const char* shgc = "SELECT SHGC FROM LOOKUP_Window WHERE ID = 70";
    const char* width = "SELECT Width FROM LOOKUP_Window WHERE ID = 70";
    const char* height = "SELECT Height FROM LOOKUP_Window WHERE ID = 70";
    const char* electricCost = "SELECT Rate FROM LOOKUP_ElectricRates WHERE ID = 3";
    const char* gasCost = "SELECT Rate FROM LOOKUP_GasRates WHERE ID = 3";
    // The rates belong to the fixture's data, so their values are read before any case runs and
    // serve as what a refused save must leave behind.
    const double electricBefore = Value(electricCost).AsDouble();
    const double gasBefore = Value(gasCost).AsDouble();
    // Order matters: an accepted value comes after the refusals for the same column. With SHGC 1
    // stored first, the refusals of 1.5 and -0.1 would find 1 where they expect 0.45.
    const Case cases[] = {
        {window, IDC_WINDOW_UFACTOR, "0", "Ufactor must be above 0.", ufactor, 2.5},
        {window, IDC_WINDOW_UFACTOR, "-1.2", "Ufactor must be above 0.", ufactor, 2.5},
        {window, IDC_WINDOW_SHGC, "1.5", "SHGC must be from 0 to 1.", shgc, 0.45},
        {window, IDC_WINDOW_SHGC, "-0.1", "SHGC must be from 0 to 1.", shgc, 0.45},
        {window, IDC_WINDOW_WIDTH, "0", "Width must be above 0.", width, 1000},
        {window, IDC_WINDOW_HEIGHT, "-5", "Height must be above 0.", height, 1000},
        {window, IDC_WINDOW_SHGC, "1", "", shgc, 1},
        {electric, IDC_ELECTRIC_RATE_COST, "-0.1", "Electric Cost must be 0 or above.",
         electricCost, electricBefore},
        {gas, IDC_GAS_RATE_COST, "-1", "Gas Cost must be 0 or above.", gasCost, gasBefore},
        {gas, IDC_GAS_RATE_COST, "0", "", gasCost, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.field));
        c.open(*frame);
        CBaseView* view = Active();
        ASSERT_TRUE(view);
        view->show();
        auto* edit = view->Control<QLineEdit>(c.field);
        // The field is emptied and filled by key events, which make QLineEdit emit textEdited as
        // for a user; setText would not.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, c.typed);
        answers.messages.clear();
        if (*c.refusal)
            answers.Message(IDOK);
        frame->Router().Route(ID_SAVE_RECORD);
        if (*c.refusal) {
            ASSERT_EQ(answers.messages.size(), 1u);
            EXPECT_EQ(answers.messages[0].text, c.refusal);
            EXPECT_TRUE(view->recordModified);
            // hasFocus needs an active window, which a test run may not have. focusWidget then
            // still names the child that was given the focus.
            EXPECT_TRUE(edit->hasFocus() || view->focusWidget() == edit);
            view->recordModified = false; // dropped, as a No at the next question would
        } else {
            EXPECT_TRUE(answers.messages.empty());
            EXPECT_FALSE(view->recordModified);
        }
        // Checked after both outcomes: a refusal must leave the earlier number, an accepted save
        // must have stored the typed one.
        EXPECT_DOUBLE_EQ(Value(c.stored).AsDouble(), c.expected);
        frame->ShowLocationLibrary({}); // the next case gets a new view
    }
}

} // namespace
