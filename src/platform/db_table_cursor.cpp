/*
 * Walks a table by _rowid_ with five statements prepared once, each reading at most one row. A
 * move runs one of them through Land, which makes the row found current or puts the cursor before
 * the first or after the last row. The position is held by where and key alone, so a move from a
 * row deleted meanwhile still finds its neighbour. Update and delete address the row by key and so
 * need the cursor on a row.
 */
#include "platform/db_table_cursor.h"

#include "platform/db_connection.h"
#include "platform/db_exception.h"
#include "platform/db_row_statement.h"

namespace {

// Only the first character decides: House becomes [House], while [House] stays as it is.
std::string Bracketed(const std::string& name) {
    if (!name.empty() && name.front() == '[')
        return name;
    return "[" + name + "]";
}

// The assignments with their column names bracketed, as a table's names may hold blanks.
CDbCursor::Assignments Bracketed(const CDbCursor::Assignments& assignments) {
    CDbCursor::Assignments bracketed;
    bracketed.reserve(assignments.size());
    for (const auto& [column, value] : assignments)
        bracketed.emplace_back(Bracketed(column), value);
    return bracketed;
}

} // namespace

CDbTableCursor::CDbTableCursor(CDbConnection& db, const std::string& tableName,
                               const std::string& list)
    : db(db), table(Bracketed(tableName)), selectList(list) {
    // The key is column 0 in all five statements, so the listed columns start at 1 here and in
    // ReadRow.
    const std::string select = "SELECT _rowid_, " + selectList + " FROM " + table;
    // Preparing the statements checks the table and every named column.
    first = db.Prepare(select + " ORDER BY _rowid_ LIMIT 1");
    last = db.Prepare(select + " ORDER BY _rowid_ DESC LIMIT 1");
    next = db.Prepare(select + " WHERE _rowid_ > ?1 ORDER BY _rowid_ LIMIT 1");
    prev = db.Prepare(select + " WHERE _rowid_ < ?1 ORDER BY _rowid_ DESC LIMIT 1");
    // In the run below ?1 is unbound and so NULL, which equals no key.
    byKey = db.Prepare(select + " WHERE _rowid_ = ?1");
    // A statement kept by the connection tells the columns of the table as it was when the
    // statement was compiled; a run (here for no row) compiles it again if the table changed.
    byKey.Run();
    for (int i = 1; i < byKey.ColumnCount(); ++i)
        columns.push_back(byKey.ColumnName(i));
}

// The guard clears the bindings as well, so the key is bound anew for each move. On a miss key
// keeps its old value, and where tells that it is no position.
bool CDbTableCursor::Land(CDbStatement& statement, Where miss) {
    CDbStatement::ResetOnExit reset(statement);
    if (!statement.Step()) {
        where = miss;
        rowValid = false;
        return false;
    }
    ReadRow(statement);
    return true;
}

void CDbTableCursor::ReadRow(CDbStatement& statement) {
    key = statement.Column(0).AsInteger();
    row.clear();
    for (int i = 1; i < statement.ColumnCount(); ++i)
        row.push_back(statement.Column(i));
    where = Where::OnRow;
    rowValid = true;
}

bool CDbTableCursor::MoveFirst() {
    return Land(first, Where::BeforeFirst);
}

bool CDbTableCursor::MoveLast() {
    return Land(last, Where::AfterLast);
}

bool CDbTableCursor::MoveNext() {
    if (where == Where::BeforeFirst)
        return Land(first, Where::AfterLast);
    if (where == Where::AfterLast)
        return false;
    // With keys 3, 7 and 9 and the cursor on 7, this finds 9, even if 7 has been deleted.
    next.Bind(1, key);
    return Land(next, Where::AfterLast);
}

bool CDbTableCursor::MovePrev() {
    if (where == Where::AfterLast)
        return Land(last, Where::BeforeFirst);
    if (where == Where::BeforeFirst)
        return false;
    prev.Bind(1, key);
    return Land(prev, Where::BeforeFirst);
}

// Looks up the key first and the row second. Position and row change only in ReadRow, so a search
// without a match leaves both alone.
bool CDbTableCursor::Find(const std::string& filter, bool afterCurrent) {
    if (afterCurrent && where == Where::AfterLast)
        return false;
    const bool fromStart = !afterCurrent || where == Where::BeforeFirst;
    CDbStatement& find = FindStatement(filter, fromStart);
    if (!fromStart)
        find.Bind(1, key);
    CDbValue found;
    {
        CDbStatement::ResetOnExit reset(find);
        if (find.Step())
            found = find.Column(0);
    }
    // min over no rows still returns one row, holding NULL, so a miss shows here and not in Step.
    if (found.IsNull())
        return false;
    byKey.Bind(1, found);
    CDbStatement::ResetOnExit reset(byKey);
    // The row may have been deleted by another connection between the two statements; that counts
    // as no match.
    if (!byKey.Step())
        return false;
    ReadRow(byKey);
    return true;
}

CDbStatement& CDbTableCursor::FindStatement(const std::string& filter, bool fromStart) {
    CDbStatement& statement = fromStart ? findFirst : findNext;
    std::string& preparedFor = fromStart ? firstFilter : nextFilter;
    // The parentheses put round the filter keep an OR whole: "_rowid_ > ?1 AND a = 1 OR b = 2"
    // would also match rows before the current one.
    if (!statement.IsPrepared() || preparedFor != filter) {
        // The smallest matching key: the filter may use any index, whatever the row order.
        statement = db.Prepare("SELECT min(_rowid_) FROM " + table + " WHERE " +
                               (fromStart ? "" : "_rowid_ > ?1 AND ") + "(" + filter + ")");
        // Set only once Prepare has succeeded; if it throws, the old statement and its filter
        // still belong together.
        preparedFor = filter;
    }
    return statement;
}

// For a row that is gone only rowValid changes; where and key stay, so the next move starts from
// its place.
void CDbTableCursor::Refresh() {
    if (where != Where::OnRow)
        return;
    byKey.Bind(1, key);
    CDbStatement::ResetOnExit reset(byKey);
    if (byKey.Step())
        ReadRow(byKey);
    else
        rowValid = false;
}

void CDbTableCursor::UpdateRow(const Assignments& assignments) {
    if (assignments.empty())
        return;
    CDbStatement update =
        PrepareUpdate(db, table, Bracketed(assignments), "_rowid_", key, " RETURNING _rowid_");
    {
        CDbStatement::ResetOnExit reset(update);
        if (!update.Step())
            throw CDbException("The row can no longer be updated: it has been deleted.", 0,
                               update.Sql());
        // A change of an ID that is the row key moves the row to a new key.
        key = update.Column(0).AsInteger();
        // Stepping to the end lets an error in finishing the change be raised by Step; Reset
        // ignores the engine's result.
        while (update.Step()) {
        }
    }
    Refresh();
}

// The cursor stays where it is; a later move or find can reach the new row.
void CDbTableCursor::InsertRow(const Assignments& assignments) {
    PrepareInsert(db, table, Bracketed(assignments)).Run();
}

void CDbTableCursor::DeleteRow() {
    CDbStatement remove = db.Prepare("DELETE FROM " + table + " WHERE _rowid_ = ?1");
    remove.Bind(1, key);
    remove.Run();
    rowValid = false;
}
