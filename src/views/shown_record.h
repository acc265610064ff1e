#pragma once

// A record as the file held it when a view showed it: its fields by key, each with the value
// exactly as stored (a text that is no number, an infinity) and the name the user knows it by.
// A save uses it twice: to tell whether another program changed the record since it was shown,
// naming the fields that differ, and to write back, exactly as read, every value that the user
// did not touch.
//     CShownRecord shown("House 2");
//     shown.AddRow(house, houseColumns);           // the labelled columns of the row on show
//     shown.AddRow(north, windowColumns, "North "); // keys and labels "North Area", ...
//     columns.emplace_back("Name", shown.Kept("Name", house.Name));

#include "platform/db_value.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CDbRecordset;
class CDbStatement;

class CShownRecord {
public:
    // The columns a record takes from a row, each with its label, in the order they are named.
    using Columns = std::vector<std::pair<std::string, std::string>>;

    // The name is how messages name the record ("House 2"); two reads of one record share it.
    explicit CShownRecord(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    // Adds the columns of the row that `columns` names (a column the row lacks is left out):
    // keys and labels are the prefix followed by the column and by its label.
    void AddRow(const CDbRecordset& row, const Columns& columns, const std::string& prefix = {});
    void AddRow(const CDbStatement& row, const Columns& columns, const std::string& prefix = {});
    void Add(std::string key, std::string label, CDbValue value);

    bool Has(const std::string& key) const;
    // The value as read; NULL for a field the record lacks.
    const CDbValue& Value(const std::string& key) const;

    // What a save writes for a field of which the view holds its own value: the value as read
    // while the view's value is the one it took from it (as a whole number, a text with NULL
    // read as empty, or a flag), else the view's own.
    CDbValue Kept(const std::string& key, int32_t own) const;
    CDbValue Kept(const std::string& key, const std::string& own) const;
    CDbValue Kept(const std::string& key, bool own) const;
    // The value as read unless the user edited it (or the record lacks it), else the view's own.
    CDbValue KeptUnlessEdited(const std::string& key, bool edited, CDbValue own) const;

    // The labels of the fields that differ in `other`, a field that only one of the two has
    // included: this record's order first, then the fields only `other` has.
    std::vector<std::string> ChangedFields(const CShownRecord& other) const;

    bool operator==(const CShownRecord& other) const;

private:
    struct Field {
        std::string key;
        std::string label;
        CDbValue value;
        bool operator==(const Field&) const = default;
    };
    const Field* Find(const std::string& key) const;

    std::string name;
    std::vector<Field> fields;
};
