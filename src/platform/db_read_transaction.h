#pragma once

class CDbConnection;

// Holds the file's read lock on the connection while it lives, so that every statement run
// meanwhile reads the file as it stood when the guard was made and none of them waits for
// another program. The wait for the lock, if any, is spent here, in the constructor: on the
// window's thread it serves the window (see CDbBusyWait). A list read on a second thread takes
// its lock so on the window's thread first, and the reading thread, which the window waits for,
// then never waits for a lock itself.
//     const CDbReadTransaction snapshot(db); // CDbException when the file stays locked
//     const CDbConnection::Loan loan(db);
class CDbReadTransaction {
public:
    explicit CDbReadTransaction(CDbConnection& db);
    // Lets the lock go; the statements run meanwhile must be reset or finished by then.
    ~CDbReadTransaction();
    CDbReadTransaction(const CDbReadTransaction&) = delete;
    CDbReadTransaction& operator=(const CDbReadTransaction&) = delete;

private:
    void End() noexcept;

    CDbConnection& db;
    bool began = false; // false inside a transaction of the caller's, which holds the lock on
};
