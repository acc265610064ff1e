#pragma once

// The frame on a copy of the sample database, as the view tests have it, with a connection of
// the test's own for arranging rows and reading back what the views wrote.

#include "grid/control/ug_cell_selection.h"
#include "grid/my_cug.h"
#include "platform/db_connection.h"
#include "platform/db_recordset.h"
#include "views/record_id_answers.h"
#include "views/view_fixture.h"

#include <QCoreApplication>
#include <string>

template <class Base> struct LibraryFixtureT : RecordIdAnswersT<Base> {
    LibraryFixtureT() { side.Open(this->db.string()); }

    // The first column of the statement's first row; NULL when it has none.
    CDbValue Value(const std::string& sql) {
        CDbRecordset rs(&side);
        rs.Open(sql);
        return rs.IsEOF() ? CDbValue() : rs.GetFieldValue(0);
    }
    // Every column of a row, in table order, as texts.
    std::vector<std::string> Row(const std::string& table, long id) {
        CDbRecordset rs(&side);
        rs.Open("SELECT * FROM " + table + " WHERE ID = " + std::to_string(id));
        std::vector<std::string> texts;
        for (int col = 0; !rs.IsEOF() && col < rs.GetFieldCount(); ++col)
            texts.push_back(rs.GetFieldValue(col).AsText());
        return texts;
    }
    template <class View> View* ActiveAs() const { return dynamic_cast<View*>(this->Active()); }

    // Selects these grid rows, each as a block of its own.
    static void Select(CUGCtrl& grid, std::initializer_list<long> rows) {
        grid.ClearSelection();
        for (long row : rows)
            grid.GetSelection()->StartBlock(0, row);
    }
    static long RowOf(CUGCtrl& grid, const std::string& id) {
        for (long row = 0; row < grid.GetRowCount(); ++row)
            if (const char* text = grid.GetCellText(0, row); text && id == text)
                return row;
        return -1;
    }
    // Hands the grid's posted messages to the view.
    static void DeliverPosted() { QCoreApplication::sendPostedEvents(); }
    // Answers the new-ID dialog with this ID and its overwrite box set.
    void AnswerNewId(const std::string& id) { this->AnswerId(id, std::nullopt, true); }

    CDbConnection side;
};

using LibraryFixture = LibraryFixtureT<ViewFixture>;
using DeveloperLibraryFixture = LibraryFixtureT<DeveloperViewFixture>;
