#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

struct sqlite3_stmt;

// The prepared statements of one connection that nobody uses at the moment, kept by their SQL
// text, so that preparing the same text again takes one of them instead of compiling it anew.
// A statement is lent out whole: two users of one text each get their own. A kept statement
// whose tables have changed since is compiled again by the engine when it next runs. At most
// `capacity` statements are kept; the one returned longest ago goes first. The connection owns
// the cache and drops it when it closes; statements lent out then are finalized when their users
// let them go.
class CDbStatementCache {
public:
    explicit CDbStatementCache(size_t capacity = 256) : capacity(capacity) {}
    ~CDbStatementCache();
    CDbStatementCache(const CDbStatementCache&) = delete;
    CDbStatementCache& operator=(const CDbStatementCache&) = delete;

    // A kept statement of this text, ready to bind and run; null when none is kept.
    sqlite3_stmt* Take(const std::string& sql);
    // Keeps a statement that its user lets go, reset and with its bindings cleared.
    void Return(const std::string& sql, sqlite3_stmt* stmt);

private:
    using IdleList = std::list<std::pair<std::string, sqlite3_stmt*>>;

    void Drop(IdleList::iterator entry);

    size_t capacity;
    IdleList idle; // the most recently returned at the back
    std::unordered_multimap<std::string, IdleList::iterator> bySql;
};
