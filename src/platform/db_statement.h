#pragma once

#include "platform/db_value.h"

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;
class CDbStatementCache;

// The engine's message for a call on the connection that failed with code, with the system's
// reason added where reading or writing the file failed (a full disk, a file-size limit).
std::string EngineFailureText(sqlite3* db, int code);

// One prepared SQL statement. The text must hold exactly one statement: anything but blanks,
// comments and semicolons after it is refused, so that no second statement can ride along.
// A statement lent by a connection's cache goes back to it when it is let go.
class CDbStatement {
public:
    CDbStatement() = default;
    CDbStatement(sqlite3* db, std::string sql);
    // A statement of the cache, prepared earlier from this text.
    CDbStatement(sqlite3* db, sqlite3_stmt* prepared, std::string sql,
                 std::weak_ptr<CDbStatementCache> home);
    ~CDbStatement();
    CDbStatement(CDbStatement&& other) noexcept;
    CDbStatement& operator=(CDbStatement&& other) noexcept;
    CDbStatement(const CDbStatement&) = delete;
    CDbStatement& operator=(const CDbStatement&) = delete;

    bool IsPrepared() const { return stmt != nullptr; }
    // From now on the statement goes back to this cache when it is let go.
    void LendFrom(std::weak_ptr<CDbStatementCache> cache) { home = std::move(cache); }
    const std::string& Sql() const { return sql; }

    void Bind(int index, const CDbValue& value);
    // Steps once: true when a row is available, false when the statement is done. A failure
    // resets the statement and raises CDbException with the engine's message.
    bool Step();
    // Runs the statement to its end (reading and dropping any rows) and resets it; returns the
    // rows it changed.
    int Run();
    // Ends the current run, so that no lock is kept, and clears the bound values.
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int index) const;
    CDbValue Column(int index) const;
    // The same as Column(index).AsInteger() and .AsDouble() give, without the value between,
    // for loops over many rows.
    long long ColumnInteger(int index) const;
    double ColumnDouble(int index) const;
    // The text Column(index).AsText() gives: a stored text without a copy, valid until the next
    // step; the text of a number kept in holder.
    std::string_view ColumnText(int index, std::string& holder) const;

    // Resets the statement when the scope ends, however it ends.
    class ResetOnExit {
    public:
        explicit ResetOnExit(CDbStatement& statement) : statement(statement) {}
        ~ResetOnExit() { statement.Reset(); }
        ResetOnExit(const ResetOnExit&) = delete;
        ResetOnExit& operator=(const ResetOnExit&) = delete;

    private:
        CDbStatement& statement;
    };

private:
    [[noreturn]] void Fail(int code) const;
    // Gives the statement back to its cache, or finalizes it when it has none (any more).
    void Release();

    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    std::string sql;
    std::weak_ptr<CDbStatementCache> home;
};
