/*
 * Carries one SQLite statement from compiling through binding, stepping and reading columns to
 * letting it go. Values are bound first, then Step or Run executes, and columns are read while the
 * statement stands on a row; Reset must come before the next binding. Failures of binding and
 * stepping meet in Fail, which resets the statement and throws. The compiled handle has one owner
 * at a time, and Release hands it to the lending cache or finalizes it.
 */
#include "platform/db_statement.h"

#include "platform/db_busy_wait.h"
#include "platform/db_exception.h"
#include "platform/db_statement_cache.h"

#include <cstring>
#include <sqlite3.h>
#include <string>
#include <utility>

namespace {

// True when the text after a statement holds nothing that would run: blanks, comments, semicolons.
bool IsEmptyTail(sqlite3* db, const char* tail) {
    // Skipped by hand, so that a text ending in a lone semicolon needs no second compile; what
    // remains, such as a comment, is left to the engine to judge.
    while (*tail == ' ' || *tail == '\t' || *tail == '\r' || *tail == '\n' || *tail == ';')
        ++tail;
    if (!*tail)
        return true;
    sqlite3_stmt* next = nullptr;
    const int rc = sqlite3_prepare_v2(db, tail, -1, &next, nullptr);
    // SQLite compiles a text of mere comments to a null statement with SQLITE_OK. A tail that does
    // not compile counts as not empty, so it is refused as well.
    const bool empty = rc == SQLITE_OK && next == nullptr;
    sqlite3_finalize(next);
    return empty;
}

} // namespace

CDbStatement::CDbStatement(sqlite3* db, std::string text) : db(db), sql(std::move(text)) {
    if (!db)
        throw CDbException("The database is not open.", 0, sql);
    CDbBusyWait::RefuseWhileWaiting(db);
    const char* tail = nullptr;
    // The length counts the terminating zero, which spares SQLite a copy of the text.
    const int rc =
        sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()) + 1, &stmt, &tail);
    if (rc != SQLITE_OK) {
        CDbBusyWait::RethrowEventFailure();
        throw CDbException(sqlite3_errmsg(db), sqlite3_extended_errcode(db), sql);
    }
    if (!stmt)
        throw CDbException("The SQL text holds no statement.", 0, sql);
    if (!IsEmptyTail(db, tail)) {
        // The destructor does not run for a constructor that throws, so the statement is finalized
        // here.
        sqlite3_finalize(stmt);
        stmt = nullptr;
        throw CDbException("Only one SQL statement may be run at a time; text follows the first.",
                           0, sql);
    }
}

CDbStatement::CDbStatement(sqlite3* db, sqlite3_stmt* prepared, std::string text,
                           std::weak_ptr<CDbStatementCache> cache)
    : db(db), stmt(prepared), sql(std::move(text)), home(std::move(cache)) {
}

CDbStatement::~CDbStatement() {
    Release();
}

// The source is left with a null statement, so its destructor releases nothing.
CDbStatement::CDbStatement(CDbStatement&& other) noexcept
    : db(std::exchange(other.db, nullptr)), stmt(std::exchange(other.stmt, nullptr)),
      sql(std::move(other.sql)), home(std::move(other.home)) {
}

CDbStatement& CDbStatement::operator=(CDbStatement&& other) noexcept {
    if (this != &other) {
        // Has to come before sql and home are overwritten: the old statement goes back under its
        // own text and to its own cache.
        Release();
        db = std::exchange(other.db, nullptr);
        stmt = std::exchange(other.stmt, nullptr);
        sql = std::move(other.sql);
        home = std::move(other.home);
    }
    return *this;
}

void CDbStatement::Release() {
    if (!stmt)
        return;
    // lock gives null for a statement that was never lent and for one whose cache is already
    // destroyed; both are finalized.
    if (const std::shared_ptr<CDbStatementCache> cache = home.lock())
        cache->Return(sql, stmt);
    else
        sqlite3_finalize(stmt);
    stmt = nullptr;
    home.reset();
}

// The index counts from 1. SQLITE_TRANSIENT makes SQLite copy a text, so the value may be gone
// before the statement runs. SQLite refuses to bind once a run has begun, until the statement is
// reset.
void CDbStatement::Bind(int index, const CDbValue& value) {
    int rc = SQLITE_OK;
    const auto& storage = value.Get();
    if (const auto* integer = std::get_if<long long>(&storage))
        rc = sqlite3_bind_int64(stmt, index, *integer);
    else if (const auto* real = std::get_if<double>(&storage))
        rc = sqlite3_bind_double(stmt, index, *real);
    else if (const auto* text = std::get_if<std::string>(&storage))
        rc = sqlite3_bind_text(stmt, index, text->data(), static_cast<int>(text->size()),
                               SQLITE_TRANSIENT);
    else
        rc = sqlite3_bind_null(stmt, index);
    if (rc != SQLITE_OK)
        Fail(rc);
}

bool CDbStatement::Step() {
    CDbBusyWait::RefuseWhileWaiting(db);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    Fail(rc);
}

int CDbStatement::Run() {
    // The guard also clears the bindings, so values must be bound again before each Run. The count
    // is read before the guard acts.
    ResetOnExit reset(*this);
    while (Step()) {
    }
    return sqlite3_changes(sqlite3_db_handle(stmt));
}

void CDbStatement::Reset() {
    if (stmt) {
        // sqlite3_reset alone keeps the bound values, so they are cleared by a call of their own.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
}

int CDbStatement::ColumnCount() const {
    return sqlite3_column_count(stmt);
}

std::string CDbStatement::ColumnName(int index) const {
    const char* name = sqlite3_column_name(stmt, index);
    return name ? name : "";
}

CDbValue CDbStatement::Column(int index) const {
    switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_INTEGER:
        return CDbValue(static_cast<long long>(sqlite3_column_int64(stmt, index)));
    case SQLITE_FLOAT:
        return CDbValue(sqlite3_column_double(stmt, index));
    case SQLITE_NULL:
        return CDbValue();
    default: {
        // Blobs come this way too. The text is asked for before its length, because that call may
        // convert the value; the length given keeps zero bytes inside the text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
        return CDbValue(
            std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, index))));
    }
    }
}

long long CDbStatement::ColumnInteger(int index) const {
    if (sqlite3_column_type(stmt, index) == SQLITE_INTEGER)
        return sqlite3_column_int64(stmt, index);
    return Column(index).AsInteger();
}

double CDbStatement::ColumnDouble(int index) const {
    switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_INTEGER:
        return static_cast<double>(sqlite3_column_int64(stmt, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, index);
    default:
        return Column(index).AsDouble();
    }
}

// Numbers are spelt by CDbValue and not by SQLite, so that both ways of reading agree. The view
// then points into holder, which must outlive it and stay unchanged meanwhile.
std::string_view CDbStatement::ColumnText(int index, std::string& holder) const {
    switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        holder = Column(index).AsText();
        return holder;
    case SQLITE_NULL:
        return {};
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
        return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt, index)))
                    : std::string_view();
    }
    }
}

std::string EngineFailureText(sqlite3* db, int code) {
    std::string message = db ? sqlite3_errmsg(db) : "";
    // "not an error" is SQLite's message for SQLITE_OK: the connection recorded no failure, so the
    // text for the code is used.
    if (message.empty() || message == "not an error")
        message = sqlite3_errstr(code);
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xFF is 10, SQLITE_IOERR.
    const int primary = code & 0xFF;
    int system = db ? sqlite3_system_errno(db) : 0;
    // A backup's failure leaves the system's reason with the file only.
    if (db && system == 0)
        sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &system);
    if (system != 0 && (primary == SQLITE_IOERR || primary == SQLITE_FULL))
        message += std::string(": ") + std::strerror(system);
    return message;
}

void CDbStatement::Fail(int code) const {
    // The connection's message belongs to the latest call; read it before resetting.
    const std::string message = EngineFailureText(db, code);
    const int extended = sqlite3_extended_errcode(db);
    // Ends the run, so that no lock is held while the exception travels; the bound values stay
    // until Reset.
    sqlite3_reset(stmt);
    // A step that an event's error ended fails with that error.
    CDbBusyWait::RethrowEventFailure();
    throw CDbException(message, extended, sql);
}
