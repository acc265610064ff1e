#pragma once

// The window library's views on the fixture's copy of the sample database, with the stored rows
// changed and read on a connection of the test's own.

#include "view_fixture.h"

#include "platform/db_connection.h"
#include "platform/db_recordset.h"

#include <string>
#include <vector>

template <class Fixture> struct WindowLibraryT : Fixture {
    void Execute(const std::string& sql) {
        CDbConnection db;
        db.Open(this->db.string());
        db.Execute(sql);
    }
    // Name, Ufactor, SHGC, Area, Width, Height, Protected, Infiltration and Source of a window as
    // stored; empty when there is no such window.
    std::vector<CDbValue> Stored(long id) {
        CDbConnection db;
        db.Open(this->db.string());
        CDbRecordset rs(&db);
        rs.Open("SELECT Name, Ufactor, SHGC, Area, Width, Height, Protected, Infiltration, Source "
                "FROM LOOKUP_Window WHERE ID = " +
                std::to_string(id));
        std::vector<CDbValue> row;
        for (int i = 0; !rs.IsEOF() && i < rs.GetFieldCount(); ++i)
            row.push_back(rs.GetFieldValue(i));
        return row;
    }
};
