/*
 * Tests which library values are refused because the calculation cannot use them, and that
 * accepted ones are stored as typed. The first test asks CValueRule directly for its refusal text.
 * The other two go through the detail views of the library: OpenAndType puts a text into one field
 * and leaves the focus there, then a save or a move to the next record has to pick it up. The unit
 * system is a global that decides how bounds are named and how typed numbers are read, so each
 * test sets it before it starts. In the view tests every case ends by switching to the location
 * library, so that the next one starts with a new view.
 */
#include "library_fixture.h"

#include "app/app_settings.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "app/value_rule.h"
#include "libraries/rates_detail_view.h"
#include "libraries/window_detail_view.h"
#include "resources/command_ids.h"
#include "resources/view_forms.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// Opens a detail view and types over one of its fields, as the user does, staying in it.
CBaseView* OpenAndType(CMainFrame& frame, const std::function<void(CMainFrame&)>& open, int field,
                       const std::string& text) {
    // The caller says how to show the record, which lets one helper serve windows, rates,
    // locations and packages.
    open(frame);
    // Gives null when the active view is of another kind; the callers assert on that before they
    // use the view.
    auto* view = dynamic_cast<CBaseView*>(frame.ActiveView());
    if (!view)
        return nullptr;
    // Shown before the focus is set, because a hidden widget does not get the focus at once.
    view->show();
    auto* edit = view->Control<QLineEdit>(field);
    edit->setFocus();
    edit->selectAll();
    // Deleting first clears the old text even if the new text is empty. The edit keeps the focus
    // afterwards, so nothing that depends on leaving the field has run when the caller saves.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromStdString(text));
    return view;
}

TEST(LibraryValueRule, RefusesWhatTheCalculationCannotUseNamingFieldAndRange) {
    // The value is given in metric units whichever system is set; system 1 shows metric units and
    // 0 shows Btu and feet. So 30 is refused under both, once with the bound 28.393 W/m2-C and
    // once with 5 Btu/h-ft2-F.
    struct Case {
        int system;
        CValueRule rule;
        double value;
        const char* refusal; // empty when accepted
    };
    // A square metre is about 10.76 square feet. Thus largest / 11 becomes about 0.98 of the
    // largest float in square feet and fits, while largest / 10 becomes about 1.08 of it and does
    // not.
    constexpr double largest = std::numeric_limits<float>::max();
    // Several checks compete, and the cases fix which one speaks. Zero and negative sizes are
    // named by the lower bound, even at minus infinity. A positive value beyond single precision
    // is too large to be stored, whereas 3e38 still fits a float and is refused by the range of a
    // rate. Both ends of a range from 0 are accepted for SHGC and rates, but a U-factor of 0 is
    // not.
    const Case cases[] = {
        {1, CValueRule::UFactor(), 0.01, ""},
        {1, CValueRule::UFactor(), 0, "Ufactor must be above 0."},
        // The simulator takes up to 5 Btu/h-ft2-F (28.393 W/m2-C), judged in that one unit
        // whichever is shown, and named in the units shown; the bound as shown is taken.
        {1, CValueRule::UFactor(), 28.39, ""},
        {1, CValueRule::UFactor(), 28.3905, ""},
        {0, CValueRule::UFactor(), 28.3905, ""},
        {1, CValueRule::UFactor(), 28.3913, ""},
        {1, CValueRule::UFactor(), 28.393, ""},
        {1, CValueRule::UFactor(), 28.394, "Ufactor must be from 0 to 28.393 W/m2-C."},
        {0, CValueRule::UFactor(), 28.394, "Ufactor must be from 0 to 5 Btu/h-ft2-F."},
        {1, CValueRule::UFactor(), 30, "Ufactor must be from 0 to 28.393 W/m2-C."},
        {0, CValueRule::UFactor(), 30, "Ufactor must be from 0 to 5 Btu/h-ft2-F."},
        {0, CValueRule::UFactor(), 1e39, "Ufactor is too large to be stored."},
        {1, CValueRule::Shgc(), 0, ""},
        {1, CValueRule::Shgc(), 1, ""},
        {1, CValueRule::Shgc(), 1.5, "SHGC must be from 0 to 1."},
        {1, CValueRule::Shgc(), -0.1, "SHGC must be from 0 to 1."},
        // A stored value that is no number or infinite is named as such or by its bounds.
        {1, CValueRule::Shgc(), std::nan(""), "SHGC is not a number."},
        {1, CValueRule::UFactor(), std::nan(""), "Ufactor is not a number."},
        {1, CValueRule::Rate("Gas Cost", "$/Therm"), std::nan(""), "Gas Cost is not a number."},
        {1, CValueRule::Size("Height", LENGTH_QUANTITY), -INFINITY, "Height must be above 0."},
        {1, CValueRule::Size("Width", LENGTH_QUANTITY), -1e39, "Width must be above 0."},
        {1, CValueRule::Shgc(), -INFINITY, "SHGC must be from 0 to 1."},
        {0, CValueRule::UFactor(), INFINITY, "Ufactor is too large to be stored."},
        {1, CValueRule::Rate("Gas Cost", "$/Therm"), -INFINITY,
         "Gas Cost must be from 0 to 1000 $/Therm."},
        {1, CValueRule::Size("Width", LENGTH_QUANTITY), -5, "Width must be above 0."},
        {1, CValueRule::Size("Area", AREA_QUANTITY), INFINITY, "Area is too large to be stored."},
        // Stored in single precision and shown in either unit system: in square feet an area
        // is ten times its square metres, so the largest float of square metres does not fit.
        {1, CValueRule::Size("Area", AREA_QUANTITY), largest / 11, ""},
        {1, CValueRule::Size("Area", AREA_QUANTITY), largest / 10,
         "Area is too large to be stored."},
        {0, CValueRule::Size("Area", AREA_QUANTITY), largest / 10,
         "Area is too large to be stored."},
        {1, CValueRule::Size("Width", LENGTH_QUANTITY), largest, ""},
        {1, CValueRule::Size("Width", LENGTH_QUANTITY), 1e39, "Width is too large to be stored."},
        {1, CValueRule::Rate("Gas Cost", "$/Therm"), 1e39, "Gas Cost is too large to be stored."},
        {1, CValueRule::Rate("Gas Cost", "$/Therm"), 3e38,
         "Gas Cost must be from 0 to 1000 $/Therm."},
        {1, CValueRule::Rate("Gas Cost", "$/Therm"), 0, ""},
        {1, CValueRule::Rate("Gas Cost", "$/Therm"), 1000, ""},
        {1, CValueRule::Rate("Gas Cost", "$/Therm"), -0.01,
         "Gas Cost must be from 0 to 1000 $/Therm."},
    };
    // This test has no fixture, so it puts the global back itself. The checks in the loop do not
    // return early, and the last line is reached even if some of them fail.
    const int systemBefore = unitSystem;
    for (const Case& c : cases) {
        unitSystem = c.system;
        // An empty refusal means that the value is accepted.
        EXPECT_EQ(c.rule.Refusal(c.value), c.refusal) << c.value << " shown in " << c.system;
    }
    unitSystem = systemBefore;
}

// A value typed into a detail view and saved: refused with its message, the focus on its field,
// nothing written and the record still modified; or stored.
TEST_F(LibraryFixture, DetailViewsRefuseLibraryValuesTheCalculationCannotUse) {
    // With metric units, the typed numbers can be compared with the stored ones without
    // conversion.
    unitSystem = 1;
    // An unprotected window of known values. Its 1000 by 1000 millimetres agree with the area of
    // 1.0 square metre.
    side.Execute("INSERT INTO LOOKUP_Window (ID, Name, Ufactor, SHGC, Area, Width, Height, "
                 "Protected) VALUES (70, 'mine', 2.5, 0.45, 1.0, 1000, 1000, 0)");
    // For a refused text, expected is the value from before; for an accepted one, it is the typed
    // value.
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
    // Read before any case runs, because the sample costs are what a refused edit has to leave in
    // place.
    const double electricBefore = Value(electricCost).AsDouble();
    const double gasBefore = Value(gasCost).AsDouble();
    // The order counts, as the cases work on the same records. The accepted U-factor of 28.393
    // comes after those that expect 2.5 to be still stored, and the accepted gas cost of 0 after
    // the refused -1. A width of 0.0001 passes by itself, but with the height of 1000 it gives an
    // area of 0.0000001 square metres, so the refusal names the area, a field that was not typed
    // into.
    const Case cases[] = {
        {window, IDC_WINDOW_UFACTOR, "0", "Ufactor must be above 0.", ufactor, 2.5},
        {window, IDC_WINDOW_UFACTOR, "-1.2", "Ufactor must be above 0.", ufactor, 2.5},
        {window, IDC_WINDOW_SHGC, "1.5", "SHGC must be from 0 to 1.", shgc, 0.45},
        {window, IDC_WINDOW_SHGC, "-0.1", "SHGC must be from 0 to 1.", shgc, 0.45},
        {window, IDC_WINDOW_WIDTH, "0", "Width must be above 0.", width, 1000},
        {window, IDC_WINDOW_HEIGHT, "-5", "Height must be above 0.", height, 1000},
        {window, IDC_WINDOW_SHGC, "1", "", shgc, 1},
        // Values that would be stored as 0 are refused like 0.
        {window, IDC_WINDOW_UFACTOR, "1e-30", "Ufactor must be above 0.", ufactor, 2.5},
        {window, IDC_WINDOW_WIDTH, "0.0000001", "Width must be above 0.", width, 1000},
        {window, IDC_WINDOW_WIDTH, "0.0001", "Area must be above 0.", width, 1000},
        {window, IDC_WINDOW_UFACTOR, "30", "Ufactor must be from 0 to 28.393 W/m2-C.", ufactor,
         2.5},
        // The bound as shown (5 Btu/h-ft2-F) is taken.
        {window, IDC_WINDOW_UFACTOR, "28.393", "", ufactor, 28.393},
        {electric, IDC_ELECTRIC_RATE_COST, "-0.1", "Electric Cost must be from 0 to 1000 $/kWh.",
         electricCost, electricBefore},
        {electric, IDC_ELECTRIC_RATE_COST, "3e38", "Electric Cost must be from 0 to 1000 $/kWh.",
         electricCost, electricBefore},
        {electric, IDC_ELECTRIC_RATE_COST, "1e39", "Electric Cost is too large to be stored.",
         electricCost, electricBefore},
        {gas, IDC_GAS_RATE_COST, "-1", "Gas Cost must be from 0 to 1000 $/Therm.", gasCost,
         gasBefore},
        {gas, IDC_GAS_RATE_COST, "0", "", gasCost, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.field));
        CBaseView* view = OpenAndType(*frame, c.open, c.field, c.typed);
        ASSERT_TRUE(view);
        auto* edit = view->Control<QLineEdit>(c.field);
        answers.messages.clear();
        // An answer is queued just where a message is due; an accepted value has to be saved
        // without a message.
        if (*c.refusal)
            answers.Message(IDOK);
        frame->Router().Route(ID_SAVE_RECORD);
        if (*c.refusal) {
            ASSERT_EQ(answers.messages.size(), 1u);
            EXPECT_EQ(answers.messages[0].text, c.refusal);
            EXPECT_TRUE(view->recordModified);
            // hasFocus is false while the window is not the active one, as can happen in a test
            // run. focusWidget still names the edit that would get the focus.
            EXPECT_TRUE(edit->hasFocus() || view->focusWidget() == edit);
            view->recordModified = false; // dropped, as a No at the next question would
        } else {
            EXPECT_TRUE(answers.messages.empty());
            EXPECT_FALSE(view->recordModified);
        }
        // Checked in both branches: a refusal must leave the table as it was.
        EXPECT_DOUBLE_EQ(Value(c.stored).AsDouble(), c.expected);
        frame->ShowLocationLibrary({}); // the next case gets a new view
    }
}

// Every editable field of each detail view, typed without leaving it and then saved, or then
// left by Record > Next answered Yes: the library holds the typed value, and after a save the
// field shows it as it was stored.
TEST_F(LibraryFixture, DetailViewsSaveWhatIsTypedWithoutLeavingTheField) {
    unitSystem = 1;
    // Window 71 exists so that the Next command has a record to go to from 70.
    side.Execute("INSERT INTO LOOKUP_Window (ID, Name, Ufactor, SHGC, Area, Width, Height, "
                 "Protected) VALUES (70, 'mine', 2.5, 0.45, 1.0, 1000, 1000, 0), "
                 "(71, 'next', 2.5, 0.45, 1.0, 1000, 1000, 0)");
    // The sample location and package are protected, so the flag is cleared to let the tests edit
    // and save them.
    side.Execute("UPDATE LOOKUP_Location SET Protected = 0 WHERE ID = 3");
    side.Execute("UPDATE DOMVIK_Package SET Protected = 0 WHERE ID = 2");
    // The name of a weather file that the library already uses for another location. The string
    // has to outlive the cases, since one of them keeps a pointer into it.
    const std::string weather =
        Value("SELECT WeatherFile FROM LOOKUP_Location WHERE ID = 0").AsText();
    // Typed text and SQL are strings of their own here, because some are put together at run time.
    struct Case {
        std::function<void(CMainFrame&)> open;
        int field;
        std::string typed;
        std::string stored; // SQL for the value
        const char* shown;  // the field after the save
    };
    const auto window = [](CMainFrame& f) { f.ShowWindowDetail("70"); };
    const auto electric = [](CMainFrame& f) { f.ShowElectricRateDetail("3", ""); };
    const auto gas = [](CMainFrame& f) { f.ShowGasRateDetail("3", ""); };
    const auto location = [](CMainFrame& f) { f.ShowLocationDetail("3", "", ""); };
    const auto package = [](CMainFrame& f) {
        f.ShowPackageDetail("2", "Hot Climate, Existing", "", "", "", "", "", "");
    };
    const std::string windowRow = " FROM LOOKUP_Window WHERE ID = 70";
    // The shown text differs by field: 1.2345678 comes back as 1.235 with three decimals,
    // 0.1234567 as 0.12346 with five, and a gas cost of 1.5 gets no trailing zeros.
    const Case cases[] = {
        {window, IDC_WINDOW_NAME, "Typed", "SELECT Name" + windowRow, "Typed"},
        {window, IDC_WINDOW_WIDTH, "1234.5", "SELECT Width" + windowRow, "1234.500"},
        {window, IDC_WINDOW_HEIGHT, "987", "SELECT Height" + windowRow, "987.000"},
        {window, IDC_WINDOW_UFACTOR, "1.2345678", "SELECT Ufactor" + windowRow, "1.235"},
        {window, IDC_WINDOW_SHGC, "0.33", "SELECT SHGC" + windowRow, "0.330"},
        {electric, IDC_RATE_NAME, "Typed", "SELECT Name FROM LOOKUP_ElectricRates WHERE ID = 3",
         "Typed"},
        {electric, IDC_ELECTRIC_RATE_COST, "0.1234567",
         "SELECT Rate FROM LOOKUP_ElectricRates WHERE ID = 3", "0.12346"},
        {gas, IDC_RATE_NAME, "Typed", "SELECT Name FROM LOOKUP_GasRates WHERE ID = 3", "Typed"},
        {gas, IDC_GAS_RATE_COST, "1.5", "SELECT Rate FROM LOOKUP_GasRates WHERE ID = 3", "1.5"},
        {location, IDC_CITY_NAME, "Typed City", "SELECT CityName FROM LOOKUP_Location WHERE ID = 3",
         "Typed City"},
        {location, IDC_WEATHER_FILE, weather,
         "SELECT WeatherFile FROM LOOKUP_Location WHERE ID = 3", weather.c_str()},
        {package, IDC_PACKAGE_NAME, "Typed", "SELECT Name FROM DOMVIK_Package WHERE ID = 2",
         "Typed"},
    };
    // The Save round runs through the cases before the Next round starts. The records keep what
    // was saved, so in the second round the same texts are typed again, and typing alone has to
    // mark the record modified for the question to appear.
    for (const bool byNext : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed + " in " + std::to_string(c.field) +
                         (byNext ? " then Next, Yes" : " then Save"));
            CBaseView* view = OpenAndType(*frame, c.open, c.field, c.typed);
            ASSERT_TRUE(view);
            auto* edit = view->Control<QLineEdit>(c.field);
            answers.messages.clear();
            if (byNext) {
                // Queued ahead of the command, because the question is asked while Route is still
                // running.
                answers.Message(IDYES);
                ASSERT_TRUE(frame->Router().Route(ID_RECORD_NEXT));
                ASSERT_EQ(answers.messages.size(), 1u);
                EXPECT_EQ(answers.messages[0].text, "Do you want to save changes?");
            } else {
                ASSERT_TRUE(frame->Router().Route(ID_SAVE_RECORD));
                EXPECT_TRUE(answers.messages.empty());
                // Checked after a save alone, since after Next the edit shows the following
                // record.
                EXPECT_EQ(edit->text().toStdString(), c.shown);
            }
            // Holds on both paths: after Next the view has the new record loaded, which is
            // unmodified.
            EXPECT_FALSE(view->recordModified);
            const CDbValue stored = Value(c.stored);
            // The numeric cases start with a digit and are compared as numbers. The tolerance
            // covers rounding on storage: 0.1234567 cut to 0.12346 is off by 0.0000033, below
            // 0.00001. The cast is needed because isdigit is undefined for a negative char.
            if (std::isdigit(static_cast<unsigned char>(c.typed[0])))
                EXPECT_NEAR(stored.AsDouble(), std::stod(c.typed), 1e-5);
            else
                EXPECT_EQ(stored.AsText(), c.typed);
            frame->ShowLocationLibrary({}); // the next case gets a new view
        }
}

} // namespace
