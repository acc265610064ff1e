#include "grid/celltypes/ug_lst_box.h"
#include "grid/grid_fixture.h"
#include "grid/windows/ug_grid.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int DropList = 1;
constexpr int CheckBox = 2;

// A grid that records the cell-type events and answers them as told.
class EventGrid : public CUGCtrl {
public:
    int NotifyCellTypeEvent(long, int col, long row, long message, long param) override {
        std::string entry =
            std::to_string(message) + " " + std::to_string(col) + "," + std::to_string(row);
        if (message == 53) {
            entry += " " + std::to_string(param);
        } else if (message == 101) {
            entry += " " + *reinterpret_cast<std::string*>(param);
        } else if (message == 100) {
            auto* choices = reinterpret_cast<std::vector<std::string>*>(param);
            entry += " " + std::to_string(choices->size());
        }
        events.push_back(entry);
        return answer;
    }
    std::vector<std::string> events;
    int answer = 1;
};

// Three columns of 75 and ten rows of 20; cell (1, 1) spans x 75..150 and y 20..40.
class UGCellTypesTest : public ::testing::Test {
protected:
    UGCellTypesTest() : form(302, 402) {}
    void SetUp() override {
        grid().SetColumnCount(3, false);
        grid().SetRowCount(10, false);
        grid().LayoutComponents();
    }
    void SetCell(int col, long row, int type, const char* text, const char* label,
                 bool readOnly = false) {
        CUGCell cell;
        cell.SetCellType(type);
        cell.SetText(text);
        cell.SetLabel(label);
        cell.SetReadOnly(readOnly ? 1 : 0);
        grid().SetCell(col, row, &cell);
    }
    double Value(int col, long row) {
        CUGCell cell;
        grid().GetCell(col, row, &cell);
        return cell.GetNumber();
    }
    EventGrid& grid() { return *form.grid; }
    CUGGrid* area() { return grid().GetCellArea(); }
    GridFormT<EventGrid> form;
};

TEST_F(UGCellTypesTest, ACheckBoxTogglesByAClickInItsBoxAndBySpace) {
    SetCell(1, 1, CheckBox, "T", "Heat");
    SetCell(2, 1, CheckBox, "1", "Locked", true);
    EXPECT_EQ(Value(1, 1), 0.0);

    // The box of a 20-pixel cell: 12 pixels from x 78 and y 24.
    QTest::mouseClick(area(), Qt::LeftButton, Qt::NoModifier, QPoint(84, 30));
    EXPECT_EQ(Value(1, 1), 1.0);
    QTest::mouseClick(area(), Qt::LeftButton, Qt::NoModifier, QPoint(130, 30)); // on the label
    EXPECT_EQ(Value(1, 1), 1.0);
    QTest::keyClick(area(), Qt::Key_Space);
    EXPECT_EQ(Value(1, 1), 0.0);
    EXPECT_EQ(grid().events, (std::vector<std::string>{"53 1,1 1", "53 1,1 0"}));

    // A read-only box ignores both and reports nothing.
    QTest::mouseClick(area(), Qt::LeftButton, Qt::NoModifier, QPoint(159, 30));
    QTest::keyClick(area(), Qt::Key_Space);
    EXPECT_EQ(Value(2, 1), 1.0);
    EXPECT_EQ(grid().events.size(), 2U);
}

TEST_F(UGCellTypesTest, ADropListChoiceIsMadeWithKeysOrTheMouse) {
    SetCell(1, 1, DropList, "Gas", "Gas\nOil\nWood\nnot a choice");
    CUGDropListType* type = grid().GetDropListType();

    // The button is at the right edge of the cell.
    QTest::mouseClick(area(), Qt::LeftButton, Qt::NoModifier, QPoint(145, 30));
    CUGLstBox* list = type->GetListBox();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 3);
    EXPECT_TRUE(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(type->GetListBox(), nullptr);
    EXPECT_STREQ(grid().GetCellText(1, 1), "Oil");
    EXPECT_TRUE(area()->hasFocus());

    // Enter on the cell opens it again; a click on an item chooses it.
    QTest::keyClick(area(), Qt::Key_Return);
    list = type->GetListBox();
    ASSERT_NE(list, nullptr);
    const QRect wood = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, wood.center());
    EXPECT_STREQ(grid().GetCellText(1, 1), "Wood");
    EXPECT_EQ(grid().events,
              (std::vector<std::string>{"100 1,1 3", "101 1,1 Oil", "100 1,1 3", "101 1,1 Wood"}));

    // A choice the owner refuses leaves the text; Esc closes without a choice.
    grid().answer = 0;
    QTest::keyClick(area(), Qt::Key_Return);
    QTest::keyClick(type->GetListBox(), Qt::Key_Down);
    QTest::keyClick(type->GetListBox(), Qt::Key_Return);
    EXPECT_STREQ(grid().GetCellText(1, 1), "Wood");
    QTest::keyClick(area(), Qt::Key_Return);
    QTest::keyClick(type->GetListBox(), Qt::Key_Escape);
    EXPECT_EQ(type->GetListBox(), nullptr);
    EXPECT_STREQ(grid().GetCellText(1, 1), "Wood");
}

TEST_F(UGCellTypesTest, APressOnTheButtonOfAnOpenListClosesIt) {
    SetCell(1, 1, DropList, "Gas", "Gas\nOil\n");
    CUGDropListType* type = grid().GetDropListType();
    QTest::mouseClick(area(), Qt::LeftButton, Qt::NoModifier, QPoint(145, 30));
    ASSERT_NE(type->GetListBox(), nullptr);
    QTest::mouseClick(area(), Qt::LeftButton, Qt::NoModifier, QPoint(145, 30));
    EXPECT_EQ(type->GetListBox(), nullptr);
    QTest::mouseClick(area(), Qt::LeftButton, Qt::NoModifier, QPoint(145, 30));
    EXPECT_NE(type->GetListBox(), nullptr);
}

TEST_F(UGCellTypesTest, TheListShowsUpToFifteenChoicesAndStaysInsideTheCells) {
    std::string label;
    for (int i = 0; i < 20; ++i) {
        label += "Choice " + std::to_string(i) + "\n";
    }
    SetCell(1, 0, DropList, "", label.c_str());
    SetCell(1, 9, DropList, "", label.c_str());
    CUGDropListType* type = grid().GetDropListType();

    // Under the cell, shifted 10 pixels right: 16 item heights of 12 and 2 pixels.
    grid().MoveToCell(1, 0);
    type->ShowDropList();
    ASSERT_NE(type->GetListBox(), nullptr);
    EXPECT_EQ(type->GetListBox()->geometry(), QRect(85, 20, 75, 194));
    area()->setFocus();

    // At the last row it moves up to end at the bottom of the cell area.
    grid().MoveToCell(1, 9);
    type->ShowDropList();
    ASSERT_NE(type->GetListBox(), nullptr);
    EXPECT_EQ(type->GetListBox()->geometry().bottom() + 1, area()->height());
    EXPECT_EQ(type->GetListBox()->geometry().height(), 194);
}

} // namespace
