#pragma once

// The statements that write one row's columns, each value bound, so that no value is ever spelt
// into SQL text: an insert of the columns given, and an update of the columns given of the rows
// whose key column holds the key. Table and column names go into the SQL text as given.
//     PrepareInsert(db, "DOMVIK_Results", {{"HouseID", id}, {"Results", value}}).Run();
//     if (PrepareUpdate(db, "DOMVIK_House", {{"Name", name}}, "ID", id).Run() == 0) ...

#include "platform/db_cursor.h"
#include "platform/db_statement.h"

#include <string>

class CDbConnection;

using ColumnValues = CDbCursor::Assignments;

// An insert of the row's columns; with none, a row of the columns' defaults.
CDbStatement PrepareInsert(CDbConnection& db, const std::string& table, const ColumnValues& row);

// An update of the columns set (at least one) where the key column holds the key; `returning`
// follows the statement as it stands (" RETURNING _rowid_").
CDbStatement PrepareUpdate(CDbConnection& db, const std::string& table, const ColumnValues& set,
                           const std::string& keyColumn, const CDbValue& key,
                           const std::string& returning = {});
