/*
 * Binds the columns of a table or select to members and carries values both ways. Open picks the
 * cursor and resolves the bindings into fields; each successful move passes through Landed, which
 * sets bof and eof and loads the members. A change starts with Edit or AddNew, is made on the
 * members or through SetFieldValue, and reaches the cursor in Update, which finds changed members
 * by comparing them with cached values. Moving, finding or deleting drops an unfinished change
 * first.
 */
#include "platform/db_recordset.h"

#include "platform/db_connection.h"
#include "platform/db_exception.h"
#include "platform/db_query_cursor.h"
#include "platform/db_table_cursor.h"
#include "platform/single_range.h"
#include "platform/text_compare.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

std::string Trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

std::string Unbracketed(const std::string& name) {
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        return name.substr(1, name.size() - 2);
    return name;
}

// A table name, bracketed ("[DOMVIK_House]") or a single plain word, rather than a select.
bool IsTableName(const std::string& source) {
    // The first closing bracket must be the last character: "[A], [B]" also starts and ends with
    // brackets but is not one name.
    if (source.size() > 2 && source.front() == '[' && source.back() == ']')
        return source.find(']') == source.size() - 1;
    return std::all_of(source.begin(), source.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

} // namespace

CDbRecordset::CDbRecordset(CDbConnection* database) : database(database) {
}

CDbRecordset::~CDbRecordset() {
    // The connection holds a plain pointer to each attached recordset, so it must be told before
    // the object goes.
    Close();
}

void CDbRecordset::Open(const std::string& sql) {
    Close();
    if (!database)
        throw CDbException("The recordset has no database connection.");
    if (!database->IsOpen())
        database->Open(GetDefaultDBName());
    const std::string source = Trimmed(sql.empty() ? GetDefaultSQL() : sql);
    if (source.empty())
        throw CDbException("No SQL text was given to open the recordset on.");

    CDbFieldExchange exchange;
    DoFieldExchange(&exchange);
    std::unique_ptr<CDbCursor> opened;
    if (IsTableName(source)) {
        std::string selectList;
        for (const auto& binding : exchange.Bindings())
            selectList += (selectList.empty() ? "" : ", ") + binding.column;
        opened = std::make_unique<CDbTableCursor>(*database, source,
                                                  selectList.empty() ? "*" : selectList);
    } else {
        opened = std::make_unique<CDbQueryCursor>(*database, source);
    }
    cursor = std::move(opened);
    try {
        // The column position is looked up once, so loading a row needs no search by name; a bound
        // column that the source lacks fails the whole Open.
        for (const auto& binding : exchange.Bindings())
            fields.push_back({binding, ColumnIndex(binding.column), true, false, {}});
        Landed(cursor->MoveFirst(), true);
    } catch (...) {
        // Close is not used here: it would detach a recordset that has not been attached yet.
        cursor.reset();
        fields.clear();
        throw;
    }
    database->Attach(this);
}

void CDbRecordset::Close() {
    // When the connection has already closed the recordset, the destructor's call stops here and
    // does not touch the connection again.
    if (!cursor)
        return;
    database->Detach(this);
    cursor.reset();
    fields.clear();
    pendingValues.clear();
    editMode = EditMode::None;
    bof = eof = true;
}

bool CDbRecordset::IsOpen() const {
    return cursor != nullptr;
}

// On a select, the cursor runs the statement again only if the change stamp has moved; otherwise
// this amounts to MoveFirst.
void CDbRecordset::Requery() {
    RequireOpen();
    CancelUpdate();
    Landed(cursor->MoveFirst(), true);
}

void CDbRecordset::MoveFirst() {
    RequireOpen();
    CancelUpdate();
    Landed(cursor->MoveFirst(), true);
}

void CDbRecordset::MoveLast() {
    RequireOpen();
    CancelUpdate();
    Landed(cursor->MoveLast(), true);
}

void CDbRecordset::MoveNext() {
    RequireOpen();
    // Checked before CancelUpdate, so a refused move leaves a pending edit as it was.
    if (eof)
        throw CDbException("No current record: the recordset is already after its last row.");
    CancelUpdate();
    Landed(cursor->MoveNext(), false);
}

void CDbRecordset::MovePrev() {
    RequireOpen();
    if (bof)
        throw CDbException("No current record: the recordset is already before its first row.");
    CancelUpdate();
    Landed(cursor->MovePrev(), false);
}

bool CDbRecordset::FindFirst(const std::string& filter) {
    RequireOpen();
    CancelUpdate();
    const bool found = cursor->Find(filter, false);
    // Without a match bof and eof stay as they were, but a pending edit is gone already.
    if (found)
        Landed(true, false);
    return found;
}

bool CDbRecordset::FindNext(const std::string& filter) {
    RequireOpen();
    CancelUpdate();
    const bool found = cursor->Find(filter, true);
    if (found)
        Landed(true, false);
    return found;
}

int CDbRecordset::GetFieldCount() const {
    RequireOpen();
    return static_cast<int>(cursor->Columns().size());
}

std::string CDbRecordset::GetFieldName(int index) const {
    RequireOpen();
    if (index < 0 || index >= GetFieldCount())
        throw CDbException("No field at position " + std::to_string(index) + ".");
    return cursor->Columns()[static_cast<size_t>(index)];
}

CDbValue CDbRecordset::GetFieldValue(const std::string& name) const {
    RequireRow();
    // Reads the cursor's row, not the members, so values set since Edit do not show before Update.
    return cursor->Row()[ColumnIndex(name)];
}

CDbValue CDbRecordset::GetFieldValue(int index) const {
    RequireRow();
    if (index < 0 || index >= GetFieldCount())
        throw CDbException("No field at position " + std::to_string(index) + ".");
    return cursor->Row()[static_cast<size_t>(index)];
}

void CDbRecordset::SetFieldValue(const std::string& name, const CDbValue& value) {
    RequireOpen();
    if (editMode == EditMode::None)
        throw CDbException("A field can only be set during Edit or AddNew.");
    pendingValues[Unbracketed(name)] = value;
}

void CDbRecordset::Edit() {
    RequireRow();
    editMode = EditMode::Edit;
    pendingValues.clear();
    // The members as they stand now become the baseline; one that was changed before Edit is
    // therefore not seen as changed by Update.
    for (auto& field : fields) {
        field.cached = MemberValue(field);
        field.dirty = false;
    }
}

void CDbRecordset::AddNew() {
    RequireOpen();
    editMode = EditMode::Add;
    pendingValues.clear();
    // Every bound member starts as NULL with its zero or empty value cached, so one that is left
    // alone is not part of the insert.
    ClearMembers();
}

void CDbRecordset::Update() {
    RequireOpen();
    if (editMode == EditMode::None)
        throw CDbException("Update needs a pending Edit or AddNew.");
    CDbCursor::Assignments changes;
    for (const auto& field : fields) {
        const CDbValue value = MemberValue(field);
        // A NULL column loads as 0 with null set and dirty clear: setting the member to 5 differs
        // from the cached 0 and writes 5, while leaving it at 0 writes nothing. A bound field
        // writes NULL only when null and dirty are both set, as SetFieldNull does.
        if (field.null && field.dirty)
            changes.emplace_back(field.binding.column, CDbValue());
        else if (field.dirty || !(value == field.cached))
            changes.emplace_back(field.binding.column, value);
    }
    for (const auto& [name, value] : pendingValues)
        changes.emplace_back(name, value);
    try {
        if (editMode == EditMode::Edit)
            cursor->UpdateRow(changes);
        else
            cursor->InsertRow(changes);
    } catch (...) {
        // Where the cursor has a row, this puts the members back to it, so a failed write leaves
        // neither the rejected values nor an open edit.
        CancelUpdate();
        throw;
    }
    editMode = EditMode::None;
    pendingValues.clear();
    // The members are then loaded from the row as the cursor reads it again, not from what was
    // handed to it.
    cursor->Refresh();
    if (cursor->HasRow() && !bof && !eof)
        LoadMembers();
}

void CDbRecordset::CancelUpdate() {
    if (editMode == EditMode::None)
        return;
    editMode = EditMode::None;
    pendingValues.clear();
    // AddNew has blanked the members and Edit may have seen them changed, so the current row is
    // loaded over them.
    if (cursor->HasRow() && !bof && !eof)
        LoadMembers();
}

void CDbRecordset::Delete() {
    RequireRow();
    CancelUpdate();
    cursor->DeleteRow();
}

void CDbRecordset::SetFieldNull(void* member, bool null) {
    Field& field = FieldOf(member);
    field.null = null;
    if (null)
        field.dirty = true;
}

void CDbRecordset::SetFieldDirty(void* member, bool dirty) {
    FieldOf(member).dirty = dirty;
}

bool CDbRecordset::IsFieldNull(void* member) const {
    return FieldOf(member).null;
}

void CDbRecordset::RequireOpen() const {
    if (!cursor)
        throw CDbException("The recordset is not open.");
}

void CDbRecordset::RequireRow() const {
    RequireOpen();
    if (bof || eof || !cursor->HasRow())
        throw CDbException("No current record.");
}

// emptyResult is passed by the moves to the first or last row, which miss only when there are no
// rows, so both flags go up. For the others the cursor's position tells which end was passed; the
// members keep their values there.
void CDbRecordset::Landed(bool onRow, bool emptyResult) {
    if (onRow) {
        bof = eof = false;
        LoadMembers();
    } else if (emptyResult) {
        bof = eof = true;
    } else {
        bof = cursor->Position() == CDbCursor::Where::BeforeFirst;
        eof = cursor->Position() == CDbCursor::Where::AfterLast;
    }
}

void CDbRecordset::LoadMembers() {
    const auto& row = cursor->Row();
    for (auto& field : fields)
        AssignMember(field, row[field.column]);
}

void CDbRecordset::ClearMembers() {
    for (auto& field : fields)
        AssignMember(field, CDbValue());
}

// Sets a bound member from a column value; a NULL value sets 0, false or the empty text.
void CDbRecordset::AssignMember(Field& field, const CDbValue& value) {
    void* member = field.binding.member;
    switch (field.binding.type) {
    case CDbFieldExchange::FieldType::Long:
        *static_cast<int32_t*>(member) = static_cast<int32_t>(value.AsInteger());
        break;
    case CDbFieldExchange::FieldType::Short:
        *static_cast<int16_t*>(member) = static_cast<int16_t>(value.AsInteger());
        break;
    case CDbFieldExchange::FieldType::Single:
        *static_cast<float*>(member) = SingleOf(value.AsDouble());
        break;
    case CDbFieldExchange::FieldType::Bool:
        *static_cast<bool*>(member) = value.AsBool();
        break;
    case CDbFieldExchange::FieldType::Text:
        *static_cast<std::string*>(member) = value.AsText();
        break;
    }
    field.null = value.IsNull();
    field.dirty = false;
    // Caches what the member holds, not the column's value: 0.1 read into a float is about
    // 0.100000001, and comparing that with the stored 0.1 would make an untouched field look
    // changed.
    field.cached = MemberValue(field);
}

CDbValue CDbRecordset::MemberValue(const Field& field) const {
    const void* member = field.binding.member;
    switch (field.binding.type) {
    case CDbFieldExchange::FieldType::Long:
        return CDbValue(static_cast<long long>(*static_cast<const int32_t*>(member)));
    case CDbFieldExchange::FieldType::Short:
        return CDbValue(static_cast<long long>(*static_cast<const int16_t*>(member)));
    case CDbFieldExchange::FieldType::Single:
        return CDbValue(static_cast<double>(*static_cast<const float*>(member)));
    case CDbFieldExchange::FieldType::Bool:
        return CDbValue(*static_cast<const bool*>(member) ? 1LL : 0LL);
    case CDbFieldExchange::FieldType::Text:
        return CDbValue(*static_cast<const std::string*>(member));
    }
    return {};
}

// Fields are told apart by member address, so callers pass the very member that DoFieldExchange
// bound.
const CDbRecordset::Field& CDbRecordset::FieldOf(const void* member) const {
    for (const auto& field : fields)
        if (field.binding.member == member)
            return field;
    throw CDbException("The member is not bound to a column of the open recordset.");
}

CDbRecordset::Field& CDbRecordset::FieldOf(const void* member) {
    return const_cast<Field&>(std::as_const(*this).FieldOf(member));
}

size_t CDbRecordset::ColumnIndex(const std::string& name) const {
    const std::string wanted = Unbracketed(name);
    const auto& columns = cursor->Columns();
    // With two columns of the same name the first one is found.
    for (size_t i = 0; i < columns.size(); ++i)
        if (EqualNoCase(columns[i], wanted))
            return i;
    throw CDbException("no such column: " + wanted);
}
