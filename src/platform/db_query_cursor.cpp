/*
 * Serves the rows of a select statement from memory. Load copies them all and notes the
 * connection's change stamp; moves and finds start with Refresh, which loads again when the stamp
 * differs, and every change of place goes through GoTo, which keeps index, where, row and rowValid
 * in step.
 */
#include "platform/db_query_cursor.h"

#include "platform/db_connection.h"

#include <algorithm>

namespace {

std::string QuotedName(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"')
            quoted += c;
    }
    return quoted + "\"";
}

} // namespace

CDbQueryCursor::CDbQueryCursor(CDbConnection& db, const std::string& sql)
    : db(db), query(db.Prepare(sql)) {
    // The columns once the statement has run: one kept by the connection is compiled again
    // when its tables have changed since.
    Load();
    for (int i = 0; i < query.ColumnCount(); ++i)
        columns.push_back(query.ColumnName(i));
}

void CDbQueryCursor::Load() {
    // The stamp is taken before the rows: a commit that falls between the two leaves an old stamp,
    // and the next move reads again. Taken afterwards, it could hide that commit.
    stamp = db.ChangeStamp();
    rows.clear();
    CDbStatement::ResetOnExit reset(query);
    while (query.Step()) {
        const int count = query.ColumnCount();
        std::vector<CDbValue> values;
        values.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            values.push_back(query.Column(i));
        rows.push_back(std::move(values));
    }
}

void CDbQueryCursor::Refresh() {
    if (db.ChangeStamp() == stamp)
        return;
    Load();
    const long size = static_cast<long>(rows.size());
    // With 3 rows left and index 5 the cursor ends up after the last row; a row still in range is
    // copied anew.
    if (index >= 0)
        GoTo(std::min(index, size));
}

// Past either end row keeps its former values, so callers must ask HasRow before they use Row.
bool CDbQueryCursor::GoTo(long target) {
    const long size = static_cast<long>(rows.size());
    index = target;
    if (index < 0) {
        index = -1;
        where = Where::BeforeFirst;
    } else if (index >= size) {
        index = size;
        where = Where::AfterLast;
    } else {
        where = Where::OnRow;
        row = rows[static_cast<size_t>(index)];
    }
    rowValid = where == Where::OnRow;
    return rowValid;
}

bool CDbQueryCursor::MoveFirst() {
    Refresh();
    return rows.empty() ? GoTo(-1) : GoTo(0);
}

bool CDbQueryCursor::MoveLast() {
    Refresh();
    return GoTo(static_cast<long>(rows.size()) - (rows.empty() ? 0 : 1));
}

bool CDbQueryCursor::MoveNext() {
    Refresh();
    return where == Where::AfterLast ? false : GoTo(index + 1);
}

bool CDbQueryCursor::MovePrev() {
    Refresh();
    return where == Where::BeforeFirst ? false : GoTo(index - 1);
}

bool CDbQueryCursor::Find(const std::string& filter, bool afterCurrent) {
    Refresh();
    // The filter is evaluated by the engine on each row's values, offered under the column
    // names and compared without regard to case like the project's text columns.
    std::string values;
    // For columns ID and Name this gives ?1 COLLATE NOCASE AS "ID", ?2 COLLATE NOCASE AS "Name",
    // so parameter i + 1 carries column i.
    for (size_t i = 0; i < columns.size(); ++i)
        values += (i ? ", ?" : "?") + std::to_string(i + 1) + " COLLATE NOCASE AS " +
                  QuotedName(columns[i]);
    CDbStatement test = db.Prepare("SELECT (" + filter + ") FROM (SELECT " + values + ")");
    const long size = static_cast<long>(rows.size());
    for (long i = afterCurrent ? index + 1 : 0; i < size; ++i) {
        const auto& candidate = rows[static_cast<size_t>(i)];
        for (size_t c = 0; c < candidate.size(); ++c)
            test.Bind(static_cast<int>(c + 1), candidate[c]);
        // Declared inside the loop so that the statement is reset before the next row's values are
        // bound; SQLite refuses to bind on a statement still running.
        CDbStatement::ResetOnExit reset(test);
        if (test.Step() && test.Column(0).AsBool())
            return GoTo(i);
    }
    return false;
}
