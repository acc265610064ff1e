#pragma once

// The house list shown by the main frame on a copy of the sample database, with the test's own
// connection for changing and reading the tables.

#include "grid/control/ug_cell_selection.h"
#include "grid/windows/ug_grid.h"
#include "platform/db_recordset.h"
#include "results/input_list_view.h"
#include "views/view_fixture.h"

#include <QTest>
#include <string>
#include <variant>
#include <vector>

struct HouseList : ViewFixture {
    HouseList() { direct.Open(db.string()); }

    CInputListView* Show(const std::string& startId = {}, int viewType = 0) {
        frame->ShowHouseLibrary(startId, viewType);
        auto* list = dynamic_cast<CInputListView*>(Active());
        EXPECT_TRUE(list);
        return list;
    }
    void Execute(const std::string& sql) { direct.Execute(sql); }
    std::string Cell(CInputListView& list, int col, long row) {
        const char* text = list.houseGrid.GetCellText(col, row);
        return text ? text : "";
    }
    // The row whose column 0 shows this ID; -1 for none.
    long RowOf(CInputListView& list, long id) {
        for (long row = 0; row < list.houseGrid.GetRowCount(); ++row)
            if (Cell(list, 0, row) == std::to_string(id))
                return row;
        return -1;
    }
    long long Count(const std::string& sql) {
        CDbRecordset rs(&direct);
        rs.Open(sql);
        return rs.GetFieldValue(0).AsInteger();
    }
    // The values of every row, real numbers in single precision as the program holds them.
    std::vector<std::string> Texts(const std::string& sql) {
        std::vector<std::string> texts;
        CDbRecordset rs(&direct);
        rs.Open(sql);
        for (; !rs.IsEOF(); rs.MoveNext())
            for (int i = 0; i < rs.GetFieldCount(); ++i) {
                const CDbValue value = rs.GetFieldValue(i);
                const auto* real = std::get_if<double>(&value.Get());
                texts.push_back(real ? std::to_string(static_cast<float>(*real)) : value.AsText());
            }
        return texts;
    }
    // Selects the rows of these houses, each row a block of its own.
    void Select(CInputListView& list, std::initializer_list<long> ids) {
        list.houseGrid.ClearSelection();
        for (long id : ids)
            list.houseGrid.GetSelection()->StartBlock(0, RowOf(list, id));
    }

    // Clicks the row of this house in the grid's name column, with these keys held.
    void Click(CInputListView& list, long id, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        CRect rect;
        ASSERT_EQ(list.houseGrid.GetCellRect(1, RowOf(list, id), &rect), 0);
        QTest::mouseClick(list.houseGrid.GetCellArea(), Qt::LeftButton, keys,
                          rect.ToQRect().center());
        // The keys are let go, as a user's are: the application reports the modifiers of the
        // last input event, and a later test's moves must not count as Ctrl or Shift moves.
        if (keys != Qt::NoModifier)
            QTest::keyRelease(list.houseGrid.GetCellArea(), Qt::Key_Control);
    }
    // The IDs of the rows in grid order.
    std::vector<std::string> Ids(CInputListView& list) {
        std::vector<std::string> ids;
        for (long row = 0; row < list.houseGrid.GetRowCount(); ++row)
            ids.push_back(Cell(list, 0, row));
        return ids;
    }
    // The IDs of the selected rows in grid order.
    std::vector<std::string> SelectedIds(CInputListView& list) {
        std::vector<std::string> ids;
        for (long row = 0; row < list.houseGrid.GetRowCount(); ++row)
            if (list.houseGrid.IsCellSelected(0, row))
                ids.push_back(Cell(list, 0, row));
        return ids;
    }

    CDbConnection direct; // the test's own connection to the database file
};
