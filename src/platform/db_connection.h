#pragma once

#include "platform/db_statement.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct sqlite3;
class CDbRecordset;
class CDbStatementCache;
class CDbBusyWait;

// A connection to a project database file (SQLite). Every connection compares text in the
// schema's NOCASE columns without regard to case, refuses double-quoted string literals, knows
// the functions left, clng, cint and int, and waits a while for a lock that another connection
// holds instead of failing at once, with the window served (see CDbBusyWait). Failures raise
// CDbException with the engine's message.
//
// A connection belongs to one thread at a time, the one that opened it, and the engine's own
// locking between threads is left out. Another thread may use it while a Loan lasts (a list
// whose rows are read on a second thread). Running, preparing or reading the change stamp on
// any other thread fails with CDbException; a statement already prepared is not checked again
// when it steps. While a statement of the connection waits for a lock, every thread is refused
// (see CDbBusyWait).
//     const CDbConnection::Loan loan(db);
//     std::thread reader([&] { loan.Take(); ... });
class CDbConnection {
public:
    // Lends the connection from the thread that creates the loan: the borrowing thread calls
    // Take before its first statement, and the connection is the lender's again when the loan
    // ends, after the borrower has finished with it.
    class Loan {
    public:
        explicit Loan(CDbConnection& db) : db(db), lender(std::this_thread::get_id()) {}
        ~Loan() { db.user = lender; }
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;
        void Take() const { db.user = std::this_thread::get_id(); }

    private:
        CDbConnection& db;
        const std::thread::id lender;
    };

    CDbConnection();
    ~CDbConnection();
    CDbConnection(const CDbConnection&) = delete;
    CDbConnection& operator=(const CDbConnection&) = delete;

    // Opens the file for reading and writing, shared with other connections. A missing file is
    // an error unless create is set.
    void Open(const std::string& path, bool create = false);
    // Closes every recordset that is open on the connection, then the connection.
    void Close();
    bool IsOpen() const { return db != nullptr; }
    const std::string& Path() const { return path; }

    // Runs one statement. It takes effect whole or not at all; returns the rows it changed.
    int Execute(const std::string& sql);
    // Runs one statement unless another connection holds a lock that it needs for longer than
    // the wait: then it returns false, and the statement had no effect (a COMMIT leaves the
    // transaction open, to be tried again).
    bool TryExecute(const std::string& sql,
                    std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    // A statement of the text, prepared once per connection: a statement let go returns to the
    // connection, and the next Prepare of the same text takes it back, ready to bind and run.
    // Closing the connection drops them all.
    CDbStatement Prepare(const std::string& sql);

    // Changes whenever a change is committed to the file, through this connection or another.
    std::pair<long long, long long> ChangeStamp();
    bool InTransaction() const;
    // Whether a statement of the connection is waiting for a lock, with events served.
    bool IsWaiting() const;
    sqlite3* Handle() const { return db; }

private:
    friend class CDbRecordset;
    void Attach(CDbRecordset* recordset);
    void Detach(CDbRecordset* recordset);
    // Raises CDbException on another thread than the connection's.
    void CheckThread() const;

    sqlite3* db = nullptr;
    std::string path;
    CDbStatement dataVersion;
    std::shared_ptr<CDbStatementCache> statements;
    std::unique_ptr<CDbBusyWait> wait;
    std::vector<CDbRecordset*> recordsets;
    std::thread::id user = std::this_thread::get_id();
};
