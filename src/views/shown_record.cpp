#include "views/shown_record.h"

#include "platform/db_recordset.h"
#include "platform/db_statement.h"
#include "platform/text_compare.h"

#include <algorithm>

namespace {

// Adds the named columns of a row that gives its column count, names and values.
template <class Count, class NameOf, class ValueOf>
void AddColumns(CShownRecord& record, const CShownRecord::Columns& columns,
                const std::string& prefix, Count count, NameOf nameOf, ValueOf valueOf) {
    for (const auto& [column, label] : columns)
        for (int i = 0; i < count; ++i)
            if (EqualNoCase(nameOf(i), column)) {
                record.Add(prefix + column, prefix + label, valueOf(i));
                break;
            }
}

} // namespace

void CShownRecord::AddRow(const CDbRecordset& row, const Columns& columns,
                          const std::string& prefix) {
    AddColumns(
        *this, columns, prefix, row.GetFieldCount(), [&row](int i) { return row.GetFieldName(i); },
        [&row](int i) { return row.GetFieldValue(i); });
}

void CShownRecord::AddRow(const CDbStatement& row, const Columns& columns,
                          const std::string& prefix) {
    AddColumns(
        *this, columns, prefix, row.ColumnCount(), [&row](int i) { return row.ColumnName(i); },
        [&row](int i) { return row.Column(i); });
}

void CShownRecord::Add(std::string key, std::string label, CDbValue value) {
    fields.push_back({std::move(key), std::move(label), std::move(value)});
}

const CShownRecord::Field* CShownRecord::Find(const std::string& key) const {
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&key](const Field& field) { return field.key == key; });
    return found == fields.end() ? nullptr : &*found;
}

bool CShownRecord::Has(const std::string& key) const {
    return Find(key) != nullptr;
}

const CDbValue& CShownRecord::Value(const std::string& key) const {
    static const CDbValue none;
    const Field* field = Find(key);
    return field ? field->value : none;
}

CDbValue CShownRecord::Kept(const std::string& key, int32_t own) const {
    const Field* field = Find(key);
    if (field && static_cast<int32_t>(field->value.AsInteger()) == own)
        return field->value;
    return CDbValue(own);
}

CDbValue CShownRecord::Kept(const std::string& key, const std::string& own) const {
    const Field* field = Find(key);
    if (field && field->value.AsText() == own)
        return field->value;
    return CDbValue::TextOrNull(own);
}

CDbValue CShownRecord::Kept(const std::string& key, bool own) const {
    const Field* field = Find(key);
    if (field && field->value.AsBool() == own)
        return field->value;
    return CDbValue(own ? 1 : 0);
}

CDbValue CShownRecord::KeptUnlessEdited(const std::string& key, bool edited, CDbValue own) const {
    const Field* field = edited ? nullptr : Find(key);
    return field ? field->value : std::move(own);
}

std::vector<std::string> CShownRecord::ChangedFields(const CShownRecord& other) const {
    std::vector<std::string> changed;
    for (const Field& field : fields) {
        const Field* there = other.Find(field.key);
        if (!there || there->value != field.value)
            changed.push_back(field.label);
    }
    for (const Field& field : other.fields)
        if (!Find(field.key))
            changed.push_back(field.label);
    return changed;
}

bool CShownRecord::operator==(const CShownRecord& other) const {
    return name == other.name && fields == other.fields;
}
