#include "platform/db_read_transaction.h"

#include "platform/db_connection.h"

CDbReadTransaction::CDbReadTransaction(CDbConnection& db) : db(db) {
    if (!db.InTransaction()) {
        db.Execute("BEGIN");
        began = true;
    }
    try {
        // The first read takes the lock, which the transaction then keeps.
        db.Execute("SELECT count(*) FROM sqlite_schema");
    } catch (...) {
        End();
        throw;
    }
}

CDbReadTransaction::~CDbReadTransaction() {
    End();
}

void CDbReadTransaction::End() noexcept {
    if (!began || !db.InTransaction())
        return;
    began = false;
    // A transaction that only read ends without waiting for anyone.
    try {
        db.Execute("COMMIT");
    } catch (...) {
    }
}
