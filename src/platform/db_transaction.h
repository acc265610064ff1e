#pragma once

#include <string>

class CDbConnection;

// Runs a change made of several statements all or nothing: the statements between construction
// and Commit take effect together, and a guard that goes out of scope without Commit (an
// exception on the way, for instance) rolls them back. Guards nest; an inner one works on a
// savepoint of the outer transaction.
class CDbTransaction {
public:
    explicit CDbTransaction(CDbConnection& db);
    ~CDbTransaction();
    CDbTransaction(const CDbTransaction&) = delete;
    CDbTransaction& operator=(const CDbTransaction&) = delete;

    void Commit();

private:
    void Rollback() noexcept;

    CDbConnection& db;
    std::string savepoint; // empty for the outermost guard
    bool done = false;
};
