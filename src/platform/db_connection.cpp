/*
 * Opens and closes one SQLite handle and runs SQL on it, whether directly, with a shortened lock
 * wait, or through reusable statements. Open builds everything on a local handle and publishes it
 * in the members once a probing query has succeeded; Close takes it down in reverse, dependants
 * before the handle. Execute, Prepare and ChangeStamp check the calling thread first, because the
 * handle is opened without the engine's own locking.
 */
#include "platform/db_connection.h"

#include "platform/db_busy_wait.h"
#include "platform/db_exception.h"
#include "platform/db_functions.h"
#include "platform/db_recordset.h"
#include "platform/db_statement_cache.h"

#include <algorithm>
#include <sqlite3.h>

namespace {

void Configure(sqlite3* db) {
    sqlite3_extended_result_codes(db, 1);
    // With both settings off, a misspelled column in double quotes is an error instead of silently
    // becoming a string literal.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    RegisterDbFunctions(db);
}

} // namespace

CDbConnection::CDbConnection() = default;

CDbConnection::~CDbConnection() {
    Close();
}

void CDbConnection::Open(const std::string& file, bool create) {
    Close();
    if (file.empty())
        throw CDbException("No database file was named.");
    sqlite3* handle = nullptr;
    // A connection is used by one thread at a time (see Loan), so the engine's per-call
    // locking is left out: it cost a tenth of reading a large table.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The message text belongs to the handle, so it is copied before the close below.
        const std::string message =
            handle ? std::string(sqlite3_errmsg(handle)) + ": " + file : "out of memory";
        sqlite3_close(handle);
        throw CDbException(message, rc);
    }
    // Installed before the first statement, so that the probing query already waits out another
    // connection's lock.
    auto busyWait = std::make_unique<CDbBusyWait>(handle);
    try {
        Configure(handle);
        // A file that is not a database is found out here rather than at the first query.
        CDbStatement(handle, "SELECT count(*) FROM sqlite_schema").Run();
        dataVersion = CDbStatement(handle, "PRAGMA data_version");
    } catch (const CDbException& error) {
        // sqlite3_close refuses a handle that still has statements, and the busy wait's destructor
        // still uses the handle, so both go first.
        dataVersion = CDbStatement();
        busyWait.reset();
        sqlite3_close(handle);
        throw CDbException(error.Message() + ": " + file, error.Code());
    }
    db = handle;
    wait = std::move(busyWait);
    path = file;
    statements = std::make_shared<CDbStatementCache>();
}

void CDbConnection::Close() {
    // Closing a recordset detaches it, so work on a copy of the list.
    const auto open = recordsets;
    for (CDbRecordset* recordset : open)
        recordset->Close();
    recordsets.clear();
    dataVersion = CDbStatement();
    statements.reset();
    wait.reset();
    // Unlike sqlite3_close, this accepts statements still in use elsewhere and frees the handle
    // after the last of them.
    if (db)
        sqlite3_close_v2(db);
    db = nullptr;
    path.clear();
}

int CDbConnection::Execute(const std::string& sql) {
    CheckThread();
    CDbStatement statement(db, sql);
    statement.Run();
    return sqlite3_changes(db);
}

bool CDbConnection::TryExecute(const std::string& sql, std::chrono::milliseconds wait) {
    if (!db) {
        Execute(sql); // refused: the connection is not open
        return true;
    }
    // The limit can only shorten the wait: 150 ms under the standard 5000 gives 150, while 8000
    // would still give 5000.
    const CDbBusyWait::ShortWait shortWait(*this->wait, wait);
    try {
        Execute(sql);
    } catch (const CDbException& error) {
        if (error.IsBusy())
            return false;
        throw;
    }
    return true;
}

CDbStatement CDbConnection::Prepare(const std::string& sql) {
    CheckThread();
    if (!statements)
        return CDbStatement(db, sql);
    if (sqlite3_stmt* kept = statements->Take(sql))
        return CDbStatement(db, kept, sql, statements);
    CDbStatement statement(db, sql);
    statement.LendFrom(statements);
    return statement;
}

// Compare two stamps for equality: another connection's commit changes the first number, this
// connection's own row changes raise the second.
std::pair<long long, long long> CDbConnection::ChangeStamp() {
    if (!db)
        return {0, 0};
    CheckThread();
    // Resetting ends the read and lets the kept statement run afresh next time.
    CDbStatement::ResetOnExit reset(dataVersion);
    const long long version = dataVersion.Step() ? dataVersion.Column(0).AsInteger() : 0;
    return {version, sqlite3_total_changes64(db)};
}

bool CDbConnection::IsWaiting() const {
    return wait && wait->IsWaiting();
}

bool CDbConnection::InTransaction() const {
    return db && !sqlite3_get_autocommit(db);
}

void CDbConnection::CheckThread() const {
    if (user != std::this_thread::get_id())
        throw CDbException("A database connection was used by a thread it is not lent to.");
}

void CDbConnection::Attach(CDbRecordset* recordset) {
    if (std::find(recordsets.begin(), recordsets.end(), recordset) == recordsets.end())
        recordsets.push_back(recordset);
}

void CDbConnection::Detach(CDbRecordset* recordset) {
    recordsets.erase(std::remove(recordsets.begin(), recordsets.end(), recordset),
                     recordsets.end());
}
