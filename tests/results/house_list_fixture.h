#pragma once

// The house list shown by the main frame on a copy of the sample database, with the test's own
// connection for changing and reading the tables.

#include "grid/control/ug_cell_selection.h"
#include "platform/db_recordset.h"
#include "results/input_list_view.h"
#include "views/view_fixture.h"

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

    CDbConnection direct; // the test's own connection to the database file
};
