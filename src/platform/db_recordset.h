#pragma once

#include "platform/db_field_exchange.h"
#include "platform/db_value.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CDbConnection;
class CDbCursor;

// A recordset on a connection: the rows of a table (SQL text "[TableName]") or of a select
// statement, a current row with BOF and EOF positions before the first and after the last row,
// finding by a filter text, field values by name or position, members bound to columns by
// field exchange, and, for a table, edit, add, update and delete of rows.
//
// Rows of a table come in the order of their row keys and are read from the file at every move,
// so a recordset sees what other connections inserted, changed or deleted as soon as it moves.
// The rows of a select are read when it opens and read again at the next move or find after
// anything was committed to the file. Failures raise CDbException.
class CDbRecordset {
public:
    enum class EditMode { None, Edit, Add };

    explicit CDbRecordset(CDbConnection* database = nullptr);
    virtual ~CDbRecordset();
    CDbRecordset(const CDbRecordset&) = delete;
    CDbRecordset& operator=(const CDbRecordset&) = delete;

    // Opens on the SQL text, or on GetDefaultSQL when it is empty. A closed connection is first
    // opened on GetDefaultDBName. The recordset stands on the first row, or at BOF and EOF when
    // there is none.
    void Open(const std::string& sql = {});
    void Close();
    bool IsOpen() const;
    // Reads the rows again and stands on the first one.
    void Requery();
    CDbConnection* GetDatabase() const { return database; }

    bool IsBOF() const { return bof; }
    bool IsEOF() const { return eof; }
    // Moving next at EOF or previous at BOF is refused with CDbException.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrev();
    // Without a match the current row and the bound members stay as they were. A filter on a
    // select names the columns as the select names them, without a table name.
    bool FindFirst(const std::string& filter);
    bool FindNext(const std::string& filter);

    int GetFieldCount() const;
    std::string GetFieldName(int index) const;
    CDbValue GetFieldValue(const std::string& name) const;
    CDbValue GetFieldValue(int index) const;
    // Sets a column of the pending edit or added row by name; written by Update.
    void SetFieldValue(const std::string& name, const CDbValue& value);

    EditMode GetEditMode() const { return editMode; }
    void Edit();
    // Starts a new row: the bound members are cleared and NULL until set.
    void AddNew();
    // Writes the bound members that were changed (set changed, or different from their values
    // when the edit began) and the values set by name. A failure cancels the edit, leaves the
    // table as it was and raises CDbException.
    virtual void Update();
    void CancelUpdate();
    // Deletes the current row; the recordset then stands where the row was until it moves.
    void Delete();

    // NULL and changed status of a bound member.
    void SetFieldNull(void* member, bool null = true);
    void SetFieldDirty(void* member, bool dirty = true);
    bool IsFieldNull(void* member) const;

    virtual std::string GetDefaultSQL() { return {}; }
    virtual std::string GetDefaultDBName() { return {}; }
    // Names the bound members, in binding order; the default binds none.
    virtual void DoFieldExchange(CDbFieldExchange*) {}

protected:
    void SetDatabase(CDbConnection* connection) { database = connection; }

private:
    struct Field {
        CDbFieldExchange::Binding binding;
        size_t column;
        bool null;
        bool dirty;
        CDbValue cached;
    };

    void RequireOpen() const;
    void RequireRow() const;
    void Landed(bool onRow, bool emptyMeansBoth);
    void LoadMembers();
    void ClearMembers();
    void AssignMember(Field& field, const CDbValue& value);
    CDbValue MemberValue(const Field& field) const;
    const Field& FieldOf(const void* member) const;
    Field& FieldOf(const void* member);
    size_t ColumnIndex(const std::string& name) const;

    CDbConnection* database;
    std::unique_ptr<CDbCursor> cursor;
    std::vector<Field> fields;
    std::map<std::string, CDbValue> pendingValues;
    EditMode editMode = EditMode::None;
    bool bof = true;
    bool eof = true;
};
