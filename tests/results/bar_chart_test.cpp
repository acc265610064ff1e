/*
 * Checks the bar chart at three levels: the rectangles it computes, the pixels it paints, and the
 * values the results view hands to it. The first tests drive a chart directly at a fixed size, so
 * expected coordinates and colours can be worked out by hand. The later ones open the chart dialog
 * from the results view; a handler queued beforehand copies the bars out while the dialog is up
 * and then rejects it, and the copies are compared afterwards.
 */
#include "results_view_fixture.h"

#include "results/bar_chart.h"

#include <QComboBox>
#include <QImage>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

CRect Rect(int l, int t, int r, int b) {
    return CRect(l, t, r, b);
}

TEST(BarChart, BarsAreLaidOutInEqualSlots) {
    CBarChart chart;
    chart.resize(340, 200);
    chart.SetBarCount(1, false);
    // Slot 300, bar 200 wide, gap 50.
    EXPECT_EQ(chart.Bar(0).rcBar, Rect(60, 10, 260, 158));
    // The label reaches 3 pixels past the bar on both sides (60 - 3, 260 + 3) and runs from 10
    // below the bar's bottom to 10 above the chart's lower edge.
    EXPECT_EQ(chart.Bar(0).rcLabel, Rect(57, 168, 263, 190));

    CBarchartDlg dialog;
    dialog.SetBarCount(2);
    dialog.OnInitDialog();
    const CBarChart& shown = dialog.Chart();
    // The dialog decides the chart's size, so the expectations are derived from the actual width
    // and height. The divisions are integer ones and must round as the chart's do.
    const int slot = (shown.width() - 40) / 2;
    const CRect first = shown.Bar(0).rcBar;
    EXPECT_EQ(first.left, (slot - slot * 2 / 3) / 2 + 10);
    EXPECT_EQ(first.Width(), slot * 2 / 3);
    EXPECT_EQ(first.bottom, shown.height() - 42);
    EXPECT_EQ(shown.Bar(1).rcBar.left, first.left + slot);
    EXPECT_EQ(shown.Bar(1).rcLabel.left, first.left + slot - 3);
}

TEST(BarChart, TheValueFillsItsShareOfTheBarFromTheBottom) {
    struct Case {
        const char* name;
        int64_t maximum, value;
        // Half of 148 is 74 pixels, so filling starts at 158 - 74 = 84. Twice the maximum runs
        // past the top of the bar, hence 0. Near the 32-bit limit the share is cut to whole
        // percent: 148 * 49 / 100 gives 72, and 158 - 72 = 86.
        int firstFilledRow; // of the bar from y 10 to 158 (148 high); 158 for none
    };
    const Case cases[] = {
        {"equal to the maximum", 100, 100, 10},
        {"half", 100, 50, 84},
        {"twice the maximum", 100, 200, 0},
        {"maximum 0", 0, 5, 158},
        {"near the 32-bit limit", 2147483647, 1073741823, 86}, // 49 %: 72 pixels
    };
    const QColor fill(0, 0, 255), back(192, 192, 192);
    for (const Case& c : cases) {
        CBarChart chart;
        chart.resize(340, 200);
        chart.SetBarCount(1, false);
        chart.SetBackgroundColor(QColor(255, 255, 255), false);
        chart.SetBarColors(0, fill, back);
        chart.SetBarRange(0, c.maximum, c.value);
        const QImage image = chart.grab().toImage();
        // The middle of the bar, which spans 60 to 260, well away from its side edges.
        const int x = 160;
        for (int y = 1; y < 157; ++y) {
            if (y == 10)
                continue; // the frame
            const QColor expected = y >= c.firstFilledRow ? fill : (y > 10 ? back : Qt::white);
            ASSERT_EQ(image.pixelColor(x, y), expected) << c.name << ", y " << y;
        }
        // When the fill starts at or above row 10 it covers the frame's row too, so black here
        // means the frame stays on top of the fill.
        EXPECT_EQ(image.pixelColor(x, 10), QColor(0, 0, 0)) << c.name << ": frame kept";
    }
}

TEST(BarChart, ABarWithoutValueDrawsNothingButItsLabel) {
    CBarChart chart;
    chart.resize(340, 200);
    chart.SetBarCount(1, false);
    chart.SetBackgroundColor(QColor(255, 255, 255), false);
    chart.SetBarColors(0, QColor(0, 0, 255), QColor(192, 192, 192));
    chart.SetBarRange(0, 100, 50);
    // Set after a valid range, so the missing state has to override a value already there.
    chart.SetBarMissing(0);
    const QImage image = chart.grab().toImage();
    // Unlike the test above, row 10 is not skipped: the frame must be absent too.
    for (int y = 1; y < 160; ++y)
        ASSERT_EQ(image.pixelColor(160, y), QColor(Qt::white)) << "y " << y;
}

TEST(BarChart, AnIndexOutsideTheBarsIsRefused) {
    CBarChart chart;
    chart.SetBarCount(2, false);
    EXPECT_THROW(chart.SetBarRange(2, 1, 1), std::out_of_range);
    EXPECT_THROW(chart.SetBarLabel(-1, "x"), std::out_of_range);
}

using CoolHeatChart = ResultsViewFixture;

TEST_F(CoolHeatChart, ChartsTheCostsOfTheCurrentRowAgainstTheirTotal) {
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    const long row = RowOf(*view, "1");
    // The charted values drop the cents: 423.55 must become 423, where rounding would give 424.
    view->grid.SetCellText(6, row, "123.45");
    view->grid.SetCellText(7, row, "300.10");
    view->grid.SetCellText(8, row, "423.55");
    view->grid.MoveToRow(row);
    std::vector<std::pair<int64_t, int64_t>> ranges;
    std::vector<std::string> labels;
    answers.Dialog([&](QDialog& d) {
        auto& dialog = dynamic_cast<CBarchartDlg&>(d);
        for (int bar = 0; bar < 2; ++bar) {
            ranges.emplace_back(dialog.Chart().Bar(bar).maxValue, dialog.Chart().Bar(bar).value);
            labels.push_back(dialog.Chart().Bar(bar).label);
        }
        d.reject();
    });
    view->ShowCoolHeatChart();
    EXPECT_EQ(ranges, (std::vector<std::pair<int64_t, int64_t>>{{423, 123}, {423, 300}}));
    EXPECT_EQ(labels, (std::vector<std::string>{"Cool", "Heat"}));
}

TEST_F(CoolHeatChart, AnEmptyGridChartsZeros) {
    // Inserted before the view is shown, so that the list is there to choose; its only entry is
    // meant to leave the grid without rows.
    data.Execute("INSERT INTO DOMVIK_ResultsList (ID, Name, HouseID) VALUES (9, 'Gone', 99)");
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    auto* combo = view->Control<QComboBox>(1156);
    combo->setCurrentIndex(combo->findText("Gone"));
    view->OnSelchangeListName();
    std::vector<int64_t> values;
    answers.Dialog([&](QDialog& d) {
        auto& dialog = dynamic_cast<CBarchartDlg&>(d);
        for (int bar = 0; bar < 2; ++bar)
            values.insert(values.end(),
                          {dialog.Chart().Bar(bar).maxValue, dialog.Chart().Bar(bar).value});
        d.reject();
    });
    view->ShowCoolHeatChart();
    // Parentheses make this four zeros, the maximum and value of both bars; braces would make it
    // the two values 4 and 0.
    EXPECT_EQ(values, (std::vector<int64_t>(4, 0)));
}

TEST_F(CoolHeatChart, AHouseWithoutResultsGetsNoBarsAndTheirLabelsSayWhy) {
    // House 3 has no stored results: its costs read "N/A".
    CInputResultsView* view = ShowResults();
    ASSERT_TRUE(view);
    view->grid.MoveToRow(RowOf(*view, "3"));
    ASSERT_EQ(Cell(*view, 8, RowOf(*view, "3")), "N/A");
    std::vector<std::string> labels;
    answers.Dialog([&](QDialog& d) {
        auto& dialog = dynamic_cast<CBarchartDlg&>(d);
        for (int bar = 0; bar < 2; ++bar) {
            EXPECT_TRUE(dialog.Chart().Bar(bar).missing) << bar;
            labels.push_back(dialog.Chart().Bar(bar).label);
        }
        d.reject();
    });
    view->ShowCoolHeatChart();
    EXPECT_EQ(labels, (std::vector<std::string>{"Cool: not calculated", "Heat: not calculated"}));
}

} // namespace
