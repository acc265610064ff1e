/*
 * Keeps idle statements in a list ordered by their return, and a multimap from SQL text to places
 * in that list. Both hold the same entries, so every change is made to the two together; list
 * iterators stay valid while other entries come and go.
 */
#include "platform/db_statement_cache.h"

#include <iterator>
#include <sqlite3.h>

CDbStatementCache::~CDbStatementCache() {
    for (const auto& entry : idle)
        sqlite3_finalize(entry.second);
}

sqlite3_stmt* CDbStatementCache::Take(const std::string& sql) {
    const auto found = bySql.find(sql);
    if (found == bySql.end())
        return nullptr;
    const IdleList::iterator entry = found->second;
    sqlite3_stmt* stmt = entry->second;
    bySql.erase(found);
    idle.erase(entry);
    return stmt;
}

void CDbStatementCache::Return(const std::string& sql, sqlite3_stmt* stmt) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    idle.emplace_back(sql, stmt);
    bySql.emplace(sql, std::prev(idle.end()));
    if (idle.size() > capacity)
        Drop(idle.begin());
}

void CDbStatementCache::Drop(IdleList::iterator entry) {
    const auto [first, last] = bySql.equal_range(entry->first);
    // Several entries may share one text, so the right one is told by its place in the list.
    for (auto it = first; it != last; ++it)
        if (it->second == entry) {
            bySql.erase(it);
            break;
        }
    sqlite3_finalize(entry->second);
    idle.erase(entry);
}
