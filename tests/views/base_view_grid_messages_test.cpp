/*
 * Checks how grid notifications, posted as events, reach the handlers of the view that owns the
 * grid. GridView records the arguments of its handler calls and can throw a database error from
 * the double-click handler. One test starts from a simulated mouse click, the other posts the grid
 * messages itself; both then deliver the view's queued events explicitly.
 */
#include "view_fixture.h"

#include "grid/my_cug.h"
#include "grid/windows/ug_grid.h"
#include "platform/db_exception.h"

#include <QTest>
#include <utility>
#include <vector>

namespace {

// A list view with one grid of three columns of 75 pixels and five rows of 20.
class GridView : public CountingView {
public:
    GridView() {
        grid->setGeometry(0, 0, 300, 200);
        grid->SetColumnCount(3, false);
        grid->SetRowCount(5, false);
        grid->LayoutComponents();
        grid->SetNotifyWindow(this);
    }
    void OnGridDblClk(long row, int col) override {
        // Recorded before the throw, so a failing call is counted too.
        doubleClicks.emplace_back(row, col);
        if (failing)
            throw CDbException("database is locked", 5);
    }
    void OnGridRowChange(long newRow, long oldRow) override {
        rowChanges.emplace_back(newRow, oldRow);
    }

    MyCug* grid = new MyCug(this);
    std::vector<std::pair<long, int>> doubleClicks;
    std::vector<std::pair<long, long>> rowChanges;
    bool failing = false;
};

using BaseViewGridMessages = ViewFixture;

TEST_F(BaseViewGridMessages, ADoubleClickReachesTheViewWithRowAndColumn) {
    GridView view;
    view.show();
    // Cell (column 1, row 2) lies at x 75..150 and y 40..60 of the cell area.
    QTest::mouseDClick(view.grid->GetCellArea(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    // Delivers the notifications that the click left queued for the view.
    QCoreApplication::sendPostedEvents(&view);
    ASSERT_FALSE(view.doubleClicks.empty());
    EXPECT_EQ(view.doubleClicks.back(), (std::pair<long, int>{2, 1}));
}

TEST_F(BaseViewGridMessages, ADatabaseErrorInAGridHandlerIsShownOnceAndTheViewGoesOn) {
    GridView view;
    view.failing = true;
    answers.Message(IDOK);
    QCoreApplication::postEvent(&view, new CGridMessageEvent(WM_GRID_DBLCLK, 3, 0));
    // New row 3, old row 1: this second event must still arrive after the first one's handler has
    // thrown.
    QCoreApplication::postEvent(&view, new CGridMessageEvent(WM_GRID_ROWCHANGE, 3, 1));
    QCoreApplication::sendPostedEvents(&view);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text,
              "The action failed: the database is locked by another program. Nothing was changed.");
    EXPECT_EQ(view.rowChanges, (std::vector<std::pair<long, long>>{{3, 1}}));
}

} // namespace
