/*
 * Loads an ID and text column pair into a hash map once, after which lookups run without the
 * database and do not see later changes to the table.
 */
#include "database/id_text_map.h"

#include "platform/db_connection.h"
#include "platform/db_statement.h"

CIdTextMap::CIdTextMap(CDbConnection& db, const std::string& table, const std::string& column) {
    CDbStatement query =
        db.Prepare("SELECT ID, [" + column + "] FROM [" + table + "] ORDER BY rowid");
    const CDbStatement::ResetOnExit reset(query);
    // Rows with a NULL ID are skipped; emplace leaves an existing entry alone, so the first row
    // wins.
    while (query.Step())
        if (!query.Column(0).IsNull())
            texts.emplace(query.Column(0).AsInteger(), query.Column(1).AsText());
}

const std::string* CIdTextMap::Find(long long id) const {
    const auto found = texts.find(id);
    return found == texts.end() ? nullptr : &found->second;
}

const std::string& CIdTextMap::Text(long long id) const {
    static const std::string empty;
    const std::string* text = Find(id);
    return text ? *text : empty;
}
