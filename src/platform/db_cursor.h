#pragma once

#include "platform/db_value.h"

#include <string>
#include <utility>
#include <vector>

// The row source behind a recordset: where it stands among the rows of its SQL text, the values
// of the current row, and the ways to change rows where the source allows it.
class CDbCursor {
public:
    using Assignments = std::vector<std::pair<std::string, CDbValue>>;
    enum class Where { BeforeFirst, OnRow, AfterLast };

    virtual ~CDbCursor() = default;

    virtual const std::vector<std::string>& Columns() const = 0;

    // Each move answers whether it landed on a row. Past the ends the cursor stands before the
    // first or after the last row; next from before the first row is the first row, previous
    // from after the last row the last one.
    virtual bool MoveFirst() = 0;
    virtual bool MoveLast() = 0;
    virtual bool MoveNext() = 0;
    virtual bool MovePrev() = 0;
    // The first row that meets the filter, from the first row or after the current one. Without
    // a match the cursor stays where it was.
    virtual bool Find(const std::string& filter, bool afterCurrent) = 0;
    // Reads the current row again.
    virtual void Refresh() = 0;

    Where Position() const { return where; }
    // True when the cursor stands on a row that still exists.
    bool HasRow() const { return where == Where::OnRow && rowValid; }
    const std::vector<CDbValue>& Row() const { return row; }

    virtual void UpdateRow(const Assignments& assignments);
    virtual void InsertRow(const Assignments& assignments);
    virtual void DeleteRow();

protected:
    [[noreturn]] static void ReadOnly();

    Where where = Where::BeforeFirst;
    bool rowValid = false;
    std::vector<CDbValue> row;
};
