#include "platform/db_connection.h"

#include <sqlite3.h>
#include <stdexcept>

CDbConnection::~CDbConnection() {
    Close();
}

void CDbConnection::Open(const std::string& file) {
    Close();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        db = nullptr;
        throw std::runtime_error(message);
    }
    path = file;
}

void CDbConnection::Close() {
    if (db)
        sqlite3_close_v2(db);
    db = nullptr;
    path.clear();
}
