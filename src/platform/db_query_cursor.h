#pragma once

#include "platform/db_cursor.h"
#include "platform/db_statement.h"

#include <utility>

class CDbConnection;

// The rows of a select statement, read whole when it opens. Before each move or find it asks the
// connection whether anything was committed to the file since it read them, and when so it runs
// the statement again and keeps its place by position. Its rows cannot be changed through it.
class CDbQueryCursor : public CDbCursor {
public:
    CDbQueryCursor(CDbConnection& db, const std::string& sql);

    const std::vector<std::string>& Columns() const override { return columns; }
    bool MoveFirst() override;
    bool MoveLast() override;
    bool MoveNext() override;
    bool MovePrev() override;
    bool Find(const std::string& filter, bool afterCurrent) override;
    void Refresh() override;

private:
    void Load();
    bool GoTo(long index);

    CDbConnection& db;
    CDbStatement query;
    std::vector<std::string> columns;
    std::vector<std::vector<CDbValue>> rows;
    std::pair<long long, long long> stamp;
    long index = -1; // -1 before the first row, rows.size() after the last
};
