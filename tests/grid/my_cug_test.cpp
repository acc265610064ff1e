#include "grid/control/ug_cell_selection.h"
#include "grid/grid_fixture.h"
#include "grid/my_cug.h"
#include "grid/windows/ug_grid.h"
#include "grid/windows/ug_top_hdg.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTest>
#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// An owner that records the grid messages it receives.
class Owner : public QObject {
public:
    struct Message {
        QEvent::Type type;
        long wParam;
        long lParam;
        bool operator==(const Message&) const = default;
    };
    bool event(QEvent* event) override {
        if (event->type() == WM_GRID_DBLCLK || event->type() == WM_GRID_ROWCHANGE) {
            const auto* message = static_cast<CGridMessageEvent*>(event);
            received.push_back({event->type(), message->wParam, message->lParam});
            return true;
        }
        return QObject::event(event);
    }
    std::vector<Message> received;
};

// Three columns of 75 pixels and five rows; column 2 holds the row's name.
class MyCugTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid().SetColumnCount(3, false);
        grid().SetRowCount(5, false);
        grid().LayoutComponents();
        grid().SetNotifyWindow(&owner);
    }
    MyCug& grid() { return *form.grid; }
    std::string Names() {
        std::string names;
        for (long row = 0; row < grid().GetRowCount(); ++row) {
            names += grid().GetCellText(2, row);
        }
        return names;
    }
    GridFormT<MyCug> form;
    Owner owner;
};

using Message = Owner::Message;

TEST_F(MyCugTest, DoubleClickOnACellArrivesAfterTheGridsOwnProcessing) {
    // Cell (1, 2) lies at x 75..150 and y 40..60 of the cell area.
    QTest::mouseDClick(grid().GetCellArea(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    EXPECT_TRUE(owner.received.empty());
    QCoreApplication::sendPostedEvents(&owner);
    ASSERT_FALSE(owner.received.empty());
    EXPECT_EQ(owner.received.back(), (Message{WM_GRID_DBLCLK, 2, 1}));

    // The heading reports no double-click, nor does a heading cell.
    owner.received.clear();
    QTest::mouseDClick(grid().GetTopHeading(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    grid().NotifyCellDoubleClick(0, -1, nullptr, nullptr, false);
    QCoreApplication::sendPostedEvents(&owner);
    EXPECT_TRUE(owner.received.empty());
}

TEST_F(MyCugTest, MessagesForAnOwnerThatIsGoneAreDropped) {
    // The successor is built where the gone owner was, so a message addressed to the old
    // owner would reach it.
    alignas(Owner) std::byte place[sizeof(Owner)];
    Owner* gone = new (place) Owner;
    grid().SetNotifyWindow(gone);
    grid().MoveToRow(1);
    gone->~Owner();
    Owner* successor = new (place) Owner;
    grid().MoveToRow(3);
    grid().NotifyCellDoubleClick(1, 3, nullptr, nullptr, false);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(successor->received.empty());
    successor->~Owner();
}

TEST_F(MyCugTest, HeadingPressesSortByDataTypeAndReverseOnTheSameColumn) {
    // Column 0 holds numbers; column 1 text, where row "d" has no cell at all, row "e" was
    // given the empty text and row "f" a text cell without any text.
    grid().SetRowCount(6, false);
    const char* rows[][3] = {
        {"10", "10", "a"},   {"9", "9", "b"}, {"100", "100", "c"},
        {"5", nullptr, "d"}, {"50", "", "e"}, {"7", nullptr, "f"},
    };
    for (long row = 0; row < 6; ++row) {
        for (int col = 0; col < 3; ++col) {
            CUGCell cell;
            if (rows[row][col] != nullptr) {
                cell.SetText(rows[row][col]);
            }
            cell.SetDataType(col == 0 ? 2 : 1);
            if (rows[row][col] != nullptr || row == 5) {
                grid().SetCell(col, row, &cell);
            }
        }
    }
    grid().MoveToRow(1);
    QCoreApplication::sendPostedEvents(&owner);
    owner.received.clear();

    struct Press {
        int col;
        int direction;
        const char* names;
    };
    const Press presses[] = {
        // A missing cell comes first in ascending order, a cell without text last; the empty
        // text comes before the texts that show numbers, which sort by their number.
        {0, 1, "dfbaec"}, {0, 2, "ceabfd"}, {0, 1, "dfbaec"}, {1, 1, "debacf"}, {1, 2, "fcabed"},
    };
    for (const Press& press : presses) {
        const QPoint center(press.col * 75 + 37, 10);
        QTest::mouseClick(grid().GetTopHeading(), Qt::LeftButton, Qt::NoModifier, center);
        EXPECT_EQ(MyCug::LastSortColumn(), press.col);
        EXPECT_EQ(MyCug::LastSortDirection(), press.direction);
        EXPECT_EQ(Names(), press.names) << "column " << press.col;
    }
    // The current row stays on its record "b"; being the same record, no row change is
    // reported.
    EXPECT_EQ(grid().GetCurrentRow(), static_cast<long>(Names().find('b')));
    QCoreApplication::sendPostedEvents(&owner);
    EXPECT_TRUE(owner.received.empty());
}

TEST_F(MyCugTest, ASortKeepsTheSelectionAndTheCurrentRowOnTheirRecords) {
    // Whole rows, several blocks; column 0 puts the rows in the order c e a f d b.
    grid().SetWholeRowSelection(true);
    grid().EnableMultipleSelection(true);
    grid().SetRowCount(6, false);
    const char* keys[] = {"3", "6", "1", "5", "2", "4"};
    for (long row = 0; row < 6; ++row) {
        grid().SetCellNumberFromText(0, row, keys[row]);
        grid().SetCellText(2, row, std::string(1, static_cast<char>('a' + row)).c_str());
    }
    QWidget* area = grid().GetCellArea();
    const auto click = [area](long row, Qt::KeyboardModifiers keys) {
        QTest::mouseClick(area, Qt::LeftButton, keys, QPoint(100, static_cast<int>(row) * 20 + 10));
    };
    const auto selected = [this] {
        std::string names;
        for (long row = 0; row < grid().GetRowCount(); ++row)
            if (grid().IsCellSelected(1, row))
                names += grid().GetCellText(2, row);
        return names;
    };
    // a to b by Shift, then e by Ctrl: e is current and the anchor of the next extension.
    click(0, Qt::NoModifier);
    click(1, Qt::ShiftModifier);
    click(4, Qt::ControlModifier);
    ASSERT_EQ(selected(), "abe");
    ASSERT_EQ(grid().GetCurrentRow(), 4);
    QCoreApplication::sendPostedEvents(&owner);
    owner.received.clear();

    grid().SortOnColumn(0, 1);
    ASSERT_EQ(Names(), "ceafdb");
    EXPECT_EQ(selected(), "eab");
    EXPECT_EQ(grid().GetCurrentRow(), 1);
    QCoreApplication::sendPostedEvents(&owner);
    EXPECT_TRUE(owner.received.empty());
    // The enumeration the list screens act on gives the same rows, once each.
    std::string enumerated;
    int col = 0;
    long row = 0;
    for (int rc = grid().GetSelection()->GetFirstSelected(&col, &row); rc == 0;
         rc = grid().GetSelection()->GetNextSelected(&col, &row))
        if (col == 0)
            enumerated += grid().GetCellText(2, row);
    EXPECT_EQ(enumerated, "eab");

    // Shift extends from e, where it now stands, to f; the other blocks stay.
    click(3, Qt::ShiftModifier);
    EXPECT_EQ(selected(), "eafb");
    EXPECT_EQ(grid().GetCurrentRow(), 1);
    // A plain click on a moved row selects it alone.
    click(5, Qt::NoModifier);
    EXPECT_EQ(selected(), "b");
}

TEST_F(MyCugTest, ASortBringsTheCurrentRowIntoView) {
    // Forty rows in a view of about nine; the current row 2 sorts to the end.
    grid().SetRowCount(40, false);
    for (long row = 0; row < 40; ++row)
        grid().SetCellNumberFromText(0, row, std::to_string(row == 2 ? 100 : row));
    grid().MoveToRow(2);
    grid().SortOnColumn(0, 1);
    EXPECT_EQ(grid().GetCurrentRow(), 39);
    // Scrolled to the end, where the last row shows.
    const CUGGridInfo& gi = *grid().GetGridInfo();
    EXPECT_GT(gi.maxTopRow, 20);
    EXPECT_EQ(gi.topRow, gi.maxTopRow);
}

TEST_F(MyCugTest, TextColumnsOfNumbersSortByTheNumberAndTiesKeepTheirOrder) {
    // Column 0 holds costs, column 1 energies with their unit; both are text columns.
    const char* rows[][3] = {
        {"1150.86", "1130 kWh", "a"}, {"206.50", "194 kWh", "b"}, {"N/A", "N/A", "c"},
        {"206.50", "194 kWh", "d"},   {"-3.25", "12.5 kWh", "e"},
    };
    for (long row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            CUGCell cell;
            cell.SetText(rows[row][col]);
            grid().SetCell(col, row, &cell);
        }
    struct Sort {
        int col;
        int flags;
        const char* names;
    };
    const Sort sorts[] = {
        {0, 1, "ebdac"},
        {0, 2, "cabde"},
        {1, 1, "ebdac"},
        {1, 2, "cabde"},
    };
    for (const Sort& sort : sorts) {
        grid().SortOnColumn(sort.col, sort.flags);
        EXPECT_EQ(Names(), sort.names) << "column " << sort.col << " flags " << sort.flags;
    }
}

TEST_F(MyCugTest, SelectRowByTextMovesToTheFirstExactMatchOnly) {
    const char* names[] = {"Oak", "oak", "Elm", "Elm", "Ash"};
    for (long row = 0; row < 5; ++row) {
        grid().SetCellText(2, row, names[row]);
    }
    grid().SelectRowByText("Elm", 2);
    EXPECT_EQ(grid().GetCurrentRow(), 2);
    grid().SelectRowByText("oak", 2);
    EXPECT_EQ(grid().GetCurrentRow(), 1);
    grid().SelectRowByText("El", 2);
    EXPECT_EQ(grid().GetCurrentRow(), 1);
    QCoreApplication::sendPostedEvents(&owner);
    EXPECT_EQ(owner.received,
              (std::vector<Message>{{WM_GRID_ROWCHANGE, 2, 0}, {WM_GRID_ROWCHANGE, 1, 2}}));
}

TEST_F(MyCugTest, DraggingAColumnBorderChangesThatColumnByTheDistanceAndNothingElse) {
    // The border between columns 1 and 2 stands at x 150 of the heading.
    grid().SetCellText(0, 1, std::string(60, 'W').c_str());
    for (const int d : {20, -20, 45, -60}) {
        std::vector<int> widths;
        std::vector<int> heights;
        for (int col = 0; col < 3; ++col) {
            widths.push_back(grid().GetColumnWidth(col));
        }
        for (long row = 0; row < grid().GetRowCount(); ++row) {
            heights.push_back(grid().GetRowHeight(row));
        }
        const int border = widths[0] + widths[1];
        DragMouse(grid().GetTopHeading(), QPoint(border, 10), QPoint(border + d, 10));
        widths[1] += d;
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(grid().GetColumnWidth(col), widths[static_cast<size_t>(col)]) << d;
        }
        for (long row = 0; row < grid().GetRowCount(); ++row) {
            EXPECT_EQ(grid().GetRowHeight(row), heights[static_cast<size_t>(row)]) << d;
        }
    }
}

TEST_F(MyCugTest, AnIdColumnShowsTheWidestIdWhole) {
    grid().SetDefaultFont(grid().RegisterFont("MS Sans Serif", 8, 0));
    grid().SetColumnWidth(0, 30);
    grid().FitIdColumn(0);
    const int textWidth =
        QFontMetrics(*form.Info().defaultFont).horizontalAdvance(QStringLiteral("999999999"));
    EXPECT_GE(grid().GetColumnWidth(0), textWidth + 2 * form.Info().textMargin);

    // A column that is wide enough already keeps its width.
    grid().SetColumnWidth(0, 400);
    grid().FitIdColumn(0);
    EXPECT_EQ(grid().GetColumnWidth(0), 400);
}

} // namespace
