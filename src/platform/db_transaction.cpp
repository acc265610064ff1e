#include "platform/db_transaction.h"

#include "platform/db_connection.h"

CDbTransaction::CDbTransaction(CDbConnection& db) : db(db) {
    if (db.InTransaction()) {
        static unsigned counter = 0;
        savepoint = "domvik_" + std::to_string(++counter);
        db.Execute("SAVEPOINT " + savepoint);
    } else {
        // Take the write lock at once, so that a busy file fails here and not half-way.
        db.Execute("BEGIN IMMEDIATE");
    }
}

CDbTransaction::~CDbTransaction() {
    if (!done)
        Rollback();
}

void CDbTransaction::Commit() {
    if (done)
        return;
    db.Execute(savepoint.empty() ? "COMMIT" : "RELEASE " + savepoint);
    done = true;
}

void CDbTransaction::Rollback() noexcept {
    done = true;
    // The engine may already have rolled back the whole transaction after a severe failure,
    // or the connection may be closed: nothing is left to undo then.
    if (!db.InTransaction())
        return;
    try {
        if (savepoint.empty()) {
            db.Execute("ROLLBACK");
        } else {
            db.Execute("ROLLBACK TO " + savepoint);
            db.Execute("RELEASE " + savepoint);
        }
    } catch (...) {
    }
}
