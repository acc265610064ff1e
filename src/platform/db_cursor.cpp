/*
 * Refuses the three row changes by default, so a cursor that overrides none of them is read-only
 * to its callers.
 */
#include "platform/db_cursor.h"

#include "platform/db_exception.h"

void CDbCursor::UpdateRow(const Assignments&) {
    ReadOnly();
}

void CDbCursor::InsertRow(const Assignments&) {
    ReadOnly();
}

void CDbCursor::DeleteRow() {
    ReadOnly();
}

void CDbCursor::ReadOnly() {
    throw CDbException("The recordset cannot be updated: it was opened on a select statement, "
                       "not on a table.");
}
