/*
 * Moves to rows by ID and writes single columns of the current row. A setter joins a pending edit
 * or wraps its own assignment in Edit and Update. The long and text setters record the change
 * through MarkFieldChanged, and Update turns that record into one OnUpdateTime call before the
 * base class writes the row.
 */
#include "database/dom_vik_dao_recordset.h"

#include "app/domvik_app.h"

#include <ctime>

CDomVikDaoRecordset::CDomVikDaoRecordset(CDbConnection*) : CDbRecordset(&theApp.sharedDb) {
}

bool CDomVikDaoRecordset::FindID(int32_t id, int) {
    if (!IsOpen())
        return false;
    if (!FindFirst("ID=" + std::to_string(id)))
        return false;
    currentId = id;
    return true;
}

void CDomVikDaoRecordset::OnUpdateTime(int32_t) {
}

int32_t CDomVikDaoRecordset::GetStatus() {
    return static_cast<int32_t>(GetFieldValue("Status").AsInteger());
}

void CDomVikDaoRecordset::SetStatus(int32_t value) {
    // Sampled before Edit, because only an edit started here may be finished here; a caller's
    // pending edit stays open. The column is written by name, so fieldsModified is left alone.
    const bool startedEdit = GetEditMode() == EditMode::None;
    if (startedEdit)
        Edit();
    SetFieldValue("Status", static_cast<long long>(value));
    if (startedEdit)
        Update();
}

void CDomVikDaoRecordset::SetLongField(int32_t& member, int32_t value, bool markModified) {
    const bool startedEdit = GetEditMode() == EditMode::None;
    if (startedEdit)
        Edit();
    member = value;
    MarkFieldChanged(&member, markModified, true);
    if (startedEdit)
        Update();
}

void CDomVikDaoRecordset::SetTextField(std::string& member, const std::string& value,
                                       bool markModified) {
    const bool startedEdit = GetEditMode() == EditMode::None;
    if (startedEdit)
        Edit();
    member = value;
    MarkFieldChanged(&member, markModified, true);
    // Must follow MarkFieldChanged, which clears the NULL mark and would undo this one.
    if (value.empty())
        SetFieldNull(&member, true);
    if (startedEdit)
        Update();
}

void CDomVikDaoRecordset::MarkFieldChanged(void* member, bool markModified, bool dirty) {
    if (markModified)
        fieldsModified = true;
    SetFieldNull(member, false);
    SetFieldDirty(member, dirty);
}

void CDomVikDaoRecordset::Update() {
    // The cast keeps the low 32 bits, so 2147483648 seconds (in 2038) arrives as -2147483648.
    if (fieldsModified)
        OnUpdateTime(static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr))));
    // Cleared before the row is written, so that it is clear also when writing fails.
    fieldsModified = false;
    CDbRecordset::Update();
}

std::string CDomVikDaoRecordset::GetDefaultDBName() {
    return theApp.defaultDbPath;
}
