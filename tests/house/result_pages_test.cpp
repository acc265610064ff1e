/*
 * Checks that result values reach the controls of the four result pages: one for the whole house
 * and three with values per window. The fixture puts known rates, floor area and window areas into
 * the form, and a run whose values differ by orientation is displayed through RedisplayResults,
 * FillWholeHousePage or SetModified. Expected texts come mainly from calling the result accessors
 * with the same inputs, backed by literal texts and a few sums worked by hand. Display settings
 * and area texts must be in place before the redisplay, because the expected texts are computed
 * under them as well.
 */
#include "app/units.h"
#include "engine/result_display_fixture.h"
#include "engine/result_text.h"
#include "house/house_form_fixture.h"
#include "resources/input_view_template.h"
#include "resources/result_pages_template.h"

#include <QApplication>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// These index the array in Page(), so their values and that array's order must change together.
const int whole = 0, annual = 1, cost = 2, peak = 3;

// One text a page control should show.
struct Shown {
    int page;
    // Not unique across pages: 1213, for instance, exists on both the annual and the peak page, so
    // an id means something only together with its page.
    int id;
    std::string text;
};

// A run by orientation as the result reader leaves it: gas heating in MBtu, electric cooling in
// kWh, peaks in kBtu and kW; every orientation with values of its own.
CCalcResults RunByOrientation() {
    // Row 0 is the whole house and rows 1 to 5 are the windows. Each row holds number and unit
    // pairs in the order heating, cooling, peak heating, peak cooling. The values differ from row
    // to row, so a value taken from the wrong orientation changes the text.
    const SlotTexts slots[] = {
        {"50.0", "MBtu", "2000", "kWh", "40.5", "kBtu", "3.25", "kW"},
        {"-1.1", "MBtu", "120.5", "kWh", "-2.1", "kBtu", "0.1", "kW"},
        {"-1.2", "MBtu", "220.5", "kWh", "-2.2", "kBtu", "0.2", "kW"},
        {"-1.3", "MBtu", "320.5", "kWh", "-2.3", "kBtu", "0.3", "kW"},
        {"-1.4", "MBtu", "420.5", "kWh", "-2.4", "kBtu", "0.4", "kW"},
        {"-1.5", "MBtu", "520.5", "kWh", "-2.5", "kBtu", "0.5", "kW"},
    };
    CCalcResults run(1);
    for (int o = 0; o <= 5; ++o)
        FillOrientation(run, o, slots[o]);
    // Without this the whole-house values would read "?" in the tests that use the run as it is.
    run.SetResultsCurrent(true);
    return run;
}

struct ResultPages : HouseFormFixture {
    // Goes to the house record and to the accessors as the same SI number, so no unit conversion
    // takes part in it.
    static constexpr float floorArea = 150; // m2
    const double elecRate = 0.12;
    const double gasRate = 1.1;

    ResultPages() {
        inside.houseRecordset->TotalFloorArea = floorArea;
        // The unit after the number is deliberate input: the costs are still expected to come out
        // as for a plain 0.12.
        SetText(1204, "0.12 $/kWh");
        SetText(1205, "1.1");
    }

    // The index is not checked, so it must be 0 to 3. The reference points to a page held by
    // inside, which exists even when the page has been taken out of the sheet.
    const CTemplateForm& Page(int page) const {
        const CTemplateForm* pages[] = {&inside.wholeHousePage, &inside.annualEnergyPage,
                                        &inside.energyCostPage, &inside.peakEnergyPage};
        return *pages[page];
    }

    // What every control shows when it comes from its accessor, with the rates and floor area
    // above and the form's window areas.
    std::vector<Shown> FromAccessors(const CCalcResults& r) const {
        const float f = floorArea;
        // The totals, per year and per area, take the heating unit, which is why 1105 and 1062
        // repeat the heating unit accessors. "(kWh)" and "(kW)" are fixed texts, expected even
        // when the object holds no results.
        std::vector<Shown> shown = {
            {whole, 1075, r.GetHouseAnnualCooling()},
            {whole, 1102, r.GetHouseCoolingUnits()},
            {whole, 1076, r.GetHouseAnnualHeating()},
            {whole, 1103, r.GetHouseHeatingUnits()},
            {whole, 1081, r.GetHouseTotalEnergy()},
            {whole, 1105, r.GetHouseHeatingUnits()},
            {whole, 1050, r.GetHouseCoolingPerFloorArea(f)},
            {whole, 1057, r.GetHouseCoolingPerAreaUnits()},
            {whole, 1054, r.GetHouseHeatingPerFloorArea(f)},
            {whole, 1060, r.GetHouseHeatingPerAreaUnits()},
            {whole, 1083, r.GetHouseTotalEnergyPerFloorArea(f)},
            {whole, 1062, r.GetHouseHeatingPerAreaUnits()},
            {whole, 1189, r.GetHousePeakCooling()},
            {whole, 1192, r.GetHousePeakCoolingUnits()},
            {whole, 1187, r.GetHousePeakHeating()},
            {whole, 1191, r.GetHousePeakHeatingUnits()},
            {whole, 1243, GetDisplayUnitLabel(20)},
            {whole, 1077, r.GetHouseCoolingCost(elecRate)},
            {whole, 1078, r.GetHouseHeatingCost(gasRate, elecRate)},
            {whole, 1079, r.GetHouseTotalCost(gasRate, elecRate)},
            {annual, 1213, GetUnitLabelInParens(32)},
            {annual, 1214, "(" + r.GetHouseHeatingPerAreaUnits() + ")"},
            {annual, 1216, "(kWh)"},
            {annual, 1215, "(" + r.GetHouseHeatingUnits() + ")"},
            {cost, 1217, std::string("($/") + GetDisplayUnitLabel(20) + ")"},
            {cost, 1218, std::string("($/") + GetDisplayUnitLabel(20) + ")"},
            {peak, 1213, "(" + r.GetPeakCoolingPerAreaUnits() + ")"},
            {peak, 1214, "(" + r.GetPeakHeatingPerAreaUnits() + ")"},
            {peak, 1216, "(kW)"},
            {peak, 1215, "(" + r.GetHousePeakHeatingUnits() + ")"},
        };
        // Windows count from 0 here, while in the run's slots they start at row 1, after the
        // house.
        for (size_t o = 0; o < 5; ++o) {
            const OrientationMembers& a = orientationMembers[o];
            // The area text is in display units, but the accessors take SI. With IP settings "50"
            // means 50 ft2, about 4.65 m2; with SI settings it stays 50 m2. The result therefore
            // depends on the settings in force at the time of the call.
            const double area = ResultNumber(DisplayTextToSI(inside.lastAreaText[o], 20));
            const auto& ids = windowPageValueIds;
            // Mind the argument order: the window cost accessors take the electric rate before the
            // gas rate, the whole-house ones take gas first. All are plain numbers, so the
            // compiler accepts a swap.
            const double e = elecRate, g = gasRate;
            // The three pages share the ids of rows 0 to 3, and row 4, the total cost, is used on
            // the cost page only.
            const std::vector<Shown> window = {
                {annual, ids[0][o], (r.*a.annualCoolingPerArea)(area)},
                {annual, ids[1][o], (r.*a.annualHeatingPerArea)(area)},
                {annual, ids[2][o], (r.*a.annualCooling)()},
                {annual, ids[3][o], (r.*a.annualHeating)()},
                {cost, ids[0][o], (r.*a.coolingCostPerArea)(area, e)},
                {cost, ids[1][o], (r.*a.heatingCostPerArea)(area, e, g)},
                {cost, ids[2][o], (r.*a.coolingCost)(e)},
                {cost, ids[3][o], (r.*a.heatingCost)(e, g)},
                {cost, ids[4][o], (r.*a.totalCost)(e, g)},
                {peak, ids[0][o], (r.*a.peakCoolingPerArea)(area)},
                {peak, ids[1][o], (r.*a.peakHeatingPerArea)(area)},
                {peak, ids[2][o], (r.*a.peakCooling)()},
                {peak, ids[3][o], (r.*a.peakHeating)()},
            };
            shown.insert(shown.end(), window.begin(), window.end());
        }
        return shown;
    }

    // Uses EXPECT, so one wrong control does not hide the others, and names page and id in the
    // message because the texts alone would not tell which control failed.
    void ExpectShown(const std::vector<Shown>& shown) const {
        for (const Shown& s : shown)
            EXPECT_EQ(TextOf(Page(s.page), s.id), s.text)
                << "page " << s.page << ", control " << s.id;
    }
};

// Whole-house value controls that show "?" while the results are not current.
const int houseValueIds[] = {1075, 1076, 1081, 1050, 1054, 1083, 1077, 1078, 1079, 1189, 1187};

// Accessor texts cover every listed control, but would agree with the page even if an accessor
// itself were wrong. The literal texts of each case pin down what that case is about.
TEST_F(ResultPages, FillsTakeEveryTextFromItsAccessor) {
    struct Case {
        const char* name;
        int system;
        bool showSource;
        // Replaces the run by a bare CCalcResults; current is still applied to it afterwards.
        bool empty;   // an object without results
        bool current; // resultsCurrent of a filled object
        std::array<std::string, 5> areas;
        std::vector<Shown> literal; // texts the case is about
    };
    const std::array<std::string, 5> areas = {"50", "40", "60", "30", "10"};
    const std::vector<Case> cases = {
        {"IP run, source energy",
         IP,
         true,
         false,
         true,
         areas,
         {{whole, 1235, "Total (source)"},
          {whole, 1243, "ft2"},
          {annual, 1213, "(kWh/ft2)"},
          {cost, 1217, "($/ft2)"},
          {peak, 1213, "(W/ft2)"},
          {whole, 1103, "MBtu"}}},
        {"site energy", IP, false, false, true, areas, {{whole, 1235, "Total (site)"}}},
        {"results not current", IP, true, false, false, areas, {{whole, 1103, "MBtu"}}},
        {"SI labels",
         SI,
         true,
         false,
         true,
         areas,
         {{whole, 1243, "m2"},
          {annual, 1213, "(kWh/m2)"},
          {cost, 1217, "($/m2)"},
          {cost, 1218, "($/m2)"},
          {peak, 1213, "(W/m2)"}}},
        {"empty object",
         IP,
         true,
         true,
         false,
         areas,
         {{peak, 1213, "(/ft2)"}, {peak, 1214, "(/ft2)"}}},
        {"no or zero area", IP, true, false, true, {"", "0", "60", "30", "10"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing refers to this object again, yet the labels depend on it: constructing it puts
        // the settings in force. It has to come before the redisplay and before FromAccessors.
        CDisplaySettings display(c.system, c.showSource, 3);
        inside.lastAreaText = c.areas;
        inside.resultsPageMode = 1;
        CCalcResults results = c.empty ? CCalcResults(1) : RunByOrientation();
        // Overrides the flag RunByOrientation has already set to true.
        results.SetResultsCurrent(c.current);

        inside.RedisplayResults(&results);

        // When results are not current, only the whole-house values turn into "?". Unit labels
        // such as 1103 keep their text, and window pages are still compared with the accessors.
        std::vector<Shown> expected = FromAccessors(results);
        if (!c.current)
            for (Shown& s : expected)
                if (s.page == whole && std::ranges::count(houseValueIds, s.id))
                    s.text = "?";
        ExpectShown(expected);
        ExpectShown(c.literal);
        // Spells out "N/A", since comparison with the accessors alone would accept whatever they
        // return. The cost page has five rows, the other two have four.
        if (c.empty) {
            for (int page : {annual, cost, peak})
                for (size_t row = 0; row < (page == cost ? 5u : 4u); ++row)
                    for (int id : windowPageValueIds[row])
                        EXPECT_EQ(TextOf(Page(page), id), "N/A") << page << " " << id;
        }
        // A window with no or zero area has nothing to divide by, so its two per-area rows, 0 and
        // 1, must read "N/A". Its remaining rows were already compared above and keep their
        // values.
        for (size_t o = 0; o < 5; ++o) {
            if (ResultNumber(c.areas[o]) != 0)
                continue;
            for (int page : {annual, cost, peak})
                for (int row : {0, 1})
                    EXPECT_EQ(TextOf(Page(page), windowPageValueIds[row][o]), "N/A");
        }
    }
}

TEST_F(ResultPages, RunValuesReachTheirControls) {
    // One spot value per page, worked out by hand, so that a swap of rates or rows shows even
    // where the accessors agree with each other.
    CDisplaySettings display(IP, false, 3);
    inside.lastAreaText = {"50", "40", "60", "30", "10"};
    inside.resultsPageMode = 1;
    CCalcResults results = RunByOrientation();
    inside.RedisplayResults(&results);
    // 50 MBtu is 500 times 100 000 Btu, and 500 * 1.1 = 550. With the rates swapped this would
    // read 60.00, and the cooling cost below 2200.00.
    EXPECT_EQ(TextOf(inside.wholeHousePage, 1078), "550.00"); // 50 MBtu at 1.1 per 100 000 Btu
    EXPECT_EQ(TextOf(inside.wholeHousePage, 1077), "240.00"); // 2000 kWh at 0.12
    EXPECT_EQ(TextOf(inside.energyCostPage, 1092), "14.46");  // North: 120.5 kWh at 0.12
    EXPECT_EQ(TextOf(inside.energyCostPage, 1094), "38.46");  // South: 320.5 kWh at 0.12
}

TEST_F(ResultPages, TemplateNoteFollowsTheHouseRow) {
    CCalcResults results = RunByOrientation();
    inside.houseRecordset->Template = "/home/me/custom.d2";
    inside.houseRecordset->Status = 0;
    inside.FillWholeHousePage(&results);
    auto* note = form.Control<QLabel>(1242);
    // isHidden reads the label's own state, whereas isVisible would also be false whenever a
    // parent window is not shown.
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(),
              "*Results are based on a non-standard DOE-2 template file: /home/me/custom.d2");
    inside.houseRecordset->Status = 1;
    inside.FillWholeHousePage(&results);
    EXPECT_TRUE(note->isHidden());
    // Without an object nothing changes.
    inside.houseRecordset->Status = 0;
    // Status is back at 0, which would bring the note up again if the call went on, so a note
    // still hidden shows that a null object leaves the page alone.
    inside.FillWholeHousePage(nullptr);
    EXPECT_TRUE(note->isHidden());
}

TEST_F(ResultPages, RedisplayKeepsTheCurrentPage) {
    CCalcResults results = RunByOrientation();
    inside.resultsPageMode = 1;
    // Any page but the first will do: a redisplay that fell back to the first page would then be
    // noticed.
    inside.resultsSheet->setCurrentWidget(&inside.energyCostPage);
    inside.RedisplayResults(&results);
    EXPECT_EQ(inside.resultsSheet->currentWidget(), &inside.energyCostPage);
    EXPECT_EQ(TextOf(inside.wholeHousePage, 1076), results.GetHouseAnnualHeating());
    EXPECT_EQ(TextOf(inside.energyCostPage, 1097), results.GetNorthHeatingCost(elecRate, gasRate));
}

TEST_F(ResultPages, ModeZeroFillsTheWholeHousePageOnly) {
    inside.RemoveWindowPages();
    inside.resultsPageMode = 0;
    const std::array<CWindowResultsPage*, 3> windowPages = {
        &inside.annualEnergyPage, &inside.energyCostPage, &inside.peakEnergyPage};
    // Puts a marker into the controls of the removed pages; UpdateData(false) moves the member
    // values to the controls. The run does hold window results, so a surviving marker shows that
    // the mode, not a lack of data, kept the pages from being filled.
    for (CWindowResultsPage* page : windowPages) {
        page->values[0][0] = "untouched";
        page->UpdateData(false);
    }
    CCalcResults results = RunByOrientation();
    inside.RedisplayResults(&results);
    EXPECT_EQ(TextOf(inside.wholeHousePage, 1076), results.GetHouseAnnualHeating());
    for (const CWindowResultsPage* page : windowPages)
        EXPECT_EQ(TextOf(*page, 1080), "untouched");
}

TEST_F(ResultPages, SetModifiedDropsTheResultsButKeepsLayoutAndFocus) {
    SetText(1204, "0.12"); // the form's own check of its numbers runs as the focus moves
    // Qt gives keyboard focus only within an active window, so the frame must be shown and
    // activated before setFocus.
    frame->show();
    QApplication::setActiveWindow(frame.get());
    // Pages are added in the first pass and removed in the second, so sheet and mode agree in
    // both.
    for (bool byOrientation : {true, false}) {
        SCOPED_TRACE(byOrientation);
        byOrientation ? inside.AddWindowPages() : inside.RemoveWindowPages();
        inside.calcResults = std::make_unique<CCalcResults>(RunByOrientation());
        inside.resultsPageMode = byOrientation ? 1 : 0;
        inside.RedisplayResults(inside.calcResults.get());
        // Cleared so that the final check can only pass if SetModified sets it; the previous pass
        // leaves it true.
        form.recordModified = false;
        QWidget* edit = form.Control(windowRows[2].uFactor);
        edit->setFocus();
        // Stops here if the focus was never gained, as the later check that it is kept would prove
        // nothing.
        ASSERT_EQ(QApplication::focusWidget(), edit);
        // For comparing addresses only. SetModified replaces the object inside owns, so this
        // pointer must not be dereferenced afterwards.
        const CCalcResults* before = inside.calcResults.get();

        inside.SetModified();

        // Four pages are the whole-house page plus the three window pages.
        EXPECT_EQ(inside.resultsSheet->count(), byOrientation ? 4 : 1);
        EXPECT_EQ(inside.resultsPageMode, byOrientation ? 1 : 0);
        ASSERT_TRUE(inside.calcResults);
        EXPECT_NE(inside.calcResults.get(), before);
        // The replacement takes over the page mode but holds no results, hence "?" on the
        // whole-house page and "N/A" on the annual page.
        EXPECT_EQ(inside.calcResults->orientationMode, inside.resultsPageMode);
        EXPECT_FALSE(inside.calcResults->resultsCurrent);
        EXPECT_EQ(TextOf(inside.wholeHousePage, 1076), "?");
        if (byOrientation) {
            EXPECT_EQ(TextOf(inside.annualEnergyPage, 1092), "N/A");
        }
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_TRUE(form.recordModified);
    }
}

} // namespace
