#pragma once

#include "platform/db_cursor.h"
#include "platform/db_statement.h"

class CDbConnection;

// The rows of one table in the order of their row keys (for the project tables: their IDs or,
// in tables without an ID, the order of insertion). The cursor keeps only the key of its current
// row and reads every row from the file when it moves there, so it sees at once what any
// connection has inserted, changed or deleted; rows can be changed through it.
class CDbTableCursor : public CDbCursor {
public:
    // table is the table's name, bracketed or not; selectList the columns to read ("*" for all).
    CDbTableCursor(CDbConnection& db, const std::string& table, const std::string& selectList);

    const std::vector<std::string>& Columns() const override { return columns; }
    bool MoveFirst() override;
    bool MoveLast() override;
    bool MoveNext() override;
    bool MovePrev() override;
    bool Find(const std::string& filter, bool afterCurrent) override;
    void Refresh() override;

    void UpdateRow(const Assignments& assignments) override;
    void InsertRow(const Assignments& assignments) override;
    void DeleteRow() override;

private:
    // Runs a positioning statement: on a row it becomes current, else the cursor goes to miss.
    bool Land(CDbStatement& statement, Where miss);
    void ReadRow(CDbStatement& statement);
    // The find statement for a filter, kept for the next find with the same filter (a search
    // runs FindFirst and then FindNext many times with one filter).
    CDbStatement& FindStatement(const std::string& filter, bool fromStart);

    CDbConnection& db;
    std::string table;
    std::string selectList;
    std::vector<std::string> columns;
    long long key = 0;
    CDbStatement first, last, next, prev, byKey;
    std::string firstFilter, nextFilter;
    CDbStatement findFirst, findNext;
};
