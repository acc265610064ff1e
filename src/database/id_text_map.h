#pragma once

#include <string>
#include <unordered_map>

class CDbConnection;

// One text column of a table by row ID, read in one query, so that a long list can name every
// reference it shows without a query per row. Where IDs repeat, the first row in table order
// counts, as a find by ID would give it.
class CIdTextMap {
public:
    CIdTextMap(CDbConnection& db, const std::string& table, const std::string& column);

    // The text of the row with this ID; null when the table has no such row.
    const std::string* Find(long long id) const;
    // The same, with the empty text for a missing row.
    const std::string& Text(long long id) const;

private:
    std::unordered_map<long long, std::string> texts;
};
