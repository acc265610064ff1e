/*
 * Keeps chosen columns of a row as keyed, labelled values in the order they were added, for later
 * comparison with a second read or with what a view now holds. Both AddRow overloads feed one
 * template, which hands each match to Add; the other functions look fields up through Find, a
 * linear search. The Kept functions convert the stored value only to compare it and return it
 * unconverted on a match.
 */
#include "views/shown_record.h"

#include "platform/db_recordset.h"
#include "platform/db_statement.h"
#include "platform/text_compare.h"

#include <algorithm>

namespace {

// Adds the named columns of a row that gives its column count, names and values. Each search
// starts after the column found last: named in the row's order, every column is found at once.
template <class NameOf, class ValueOf>
void AddColumns(CShownRecord& record, const CShownRecord::Columns& columns,
                const std::string& prefix, int count, NameOf nameOf, ValueOf valueOf) {
    // For a row A, B, C and the columns A and C: A is found at 0, so the search for C starts at 1
    // and finds it at 2.
    int next = 0;
    for (const auto& [column, label] : columns)
        for (int k = 0; k < count; ++k) {
            // After a match in the last column next equals count, and the remainder wraps the
            // search to 0. A row without columns never gets here, so there is no division by zero.
            const int i = (next + k) % count;
            if (EqualNoCase(nameOf(i), column)) {
                // The key takes the spelling in columns, not the row's: names match here without
                // regard to case, but Find compares keys exactly.
                record.Add(prefix + column, prefix + label, valueOf(i));
                next = i + 1;
                break;
            }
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

// Add doesn't check for duplicates, so the first field added under a key wins. The pointer leads
// into the vector and may dangle after another Add.
const CShownRecord::Field* CShownRecord::Find(const std::string& key) const {
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&key](const Field& field) { return field.key == key; });
    return found == fields.end() ? nullptr : &*found;
}

bool CShownRecord::Has(const std::string& key) const {
    return Find(key) != nullptr;
}

const CDbValue& CShownRecord::Value(const std::string& key) const {
    // Static, so that the returned reference stays valid after the call.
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

// A stored NULL and a stored empty text both match an empty own, and each goes back as it was.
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
    // An edited field skips the lookup, so own is returned even if the user typed the stored value
    // again.
    const Field* field = edited ? nullptr : Find(key);
    return field ? field->value : std::move(own);
}

// Compares values by key, not labels. With A, B here and a different B, then C there, the result
// is the labels of A, B and C.
std::vector<std::string> CShownRecord::ChangedFields(const CShownRecord& other) const {
    std::vector<std::string> changed;
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        // Two reads of one record name their fields in the same order.
        const Field* there = i < other.fields.size() && other.fields[i].key == field.key
                                 ? &other.fields[i]
                                 : other.Find(field.key);
        if (!there || there->value != field.value)
            changed.push_back(field.label);
    }
    // Shared fields were compared above, so only missing keys matter here.
    for (const Field& field : other.fields)
        if (!Find(field.key))
            changed.push_back(field.label);
    return changed;
}

// Stricter than ChangedFields: the same fields in another order, or under other labels, make the
// records unequal although no change is listed.
bool CShownRecord::operator==(const CShownRecord& other) const {
    return name == other.name && fields == other.fields;
}
