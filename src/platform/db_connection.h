#pragma once

#include <string>

struct sqlite3;

// A connection to a project database file (SQLite).
class CDbConnection {
public:
    CDbConnection() = default;
    ~CDbConnection();
    CDbConnection(const CDbConnection&) = delete;
    CDbConnection& operator=(const CDbConnection&) = delete;

    void Open(const std::string& path);
    void Close();
    bool IsOpen() const { return db != nullptr; }
    const std::string& Path() const { return path; }

private:
    sqlite3* db = nullptr;
    std::string path;
};
