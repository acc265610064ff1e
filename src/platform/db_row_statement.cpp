/*
 * Builds the text of a one-row INSERT or UPDATE from pairs of column and value, prepares it on the
 * connection, and binds the values by the numbers the text gave them, so the statement returned is
 * ready to run.
 */
#include "platform/db_row_statement.h"

#include "platform/db_connection.h"

CDbStatement PrepareInsert(CDbConnection& db, const std::string& table, const ColumnValues& row) {
    std::string sql = "INSERT INTO " + table;
    if (row.empty()) {
        sql += " DEFAULT VALUES";
    } else {
        std::string names, values;
        for (size_t i = 0; i < row.size(); ++i) {
            // Columns Name and ID give "Name, ID" and "?1, ?2": parameters count from 1, the
            // vector from 0.
            names += (i ? ", " : "") + row[i].first;
            values += (i ? ", ?" : "?") + std::to_string(i + 1);
        }
        sql += " (" + names + ") VALUES (" + values + ")";
    }
    CDbStatement insert = db.Prepare(sql);
    for (size_t i = 0; i < row.size(); ++i)
        insert.Bind(static_cast<int>(i + 1), row[i].second);
    return insert;
}

CDbStatement PrepareUpdate(CDbConnection& db, const std::string& table, const ColumnValues& set,
                           const std::string& keyColumn, const CDbValue& key,
                           const std::string& returning) {
    std::string sql = "UPDATE " + table + " SET ";
    for (size_t i = 0; i < set.size(); ++i)
        sql += (i ? ", " : "") + set[i].first + " = ?" + std::to_string(i + 1);
    // The key takes the number after the last set value: with two columns set, it is ?3.
    sql += " WHERE " + keyColumn + " = ?" + std::to_string(set.size() + 1) + returning;
    CDbStatement update = db.Prepare(sql);
    for (size_t i = 0; i < set.size(); ++i)
        update.Bind(static_cast<int>(i + 1), set[i].second);
    update.Bind(static_cast<int>(set.size() + 1), key);
    return update;
}
