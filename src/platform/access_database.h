#pragma once

// Reads tables of a Microsoft Access (.mdb) file, never writing to it:
//     CAccessDatabase file(path);                        // CDbException when it is no Access file
//     auto rows = file.ReadTable("window", {"ID", "Name", "Width"});
// Table and column names match without regard to case, as Access matches them. A value comes as
// NULL, an integer (any integer column), a real (a Single or Double column, at its full
// precision) or UTF-8 text. A missing table or column raises CDbException naming the file and
// what it lacks.

#include "platform/db_value.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CAccessDatabase {
public:
    explicit CAccessDatabase(const std::filesystem::path& file);
    ~CAccessDatabase();
    CAccessDatabase(const CAccessDatabase&) = delete;
    CAccessDatabase& operator=(const CAccessDatabase&) = delete;

    // Every row of the table in stored order, with the values of the named columns in the
    // order given.
    std::vector<std::vector<CDbValue>> ReadTable(const std::string& table,
                                                 const std::vector<std::string>& columns);

    const std::filesystem::path& Path() const { return path; }

private:
    struct Handle;

    std::filesystem::path path;
    std::unique_ptr<Handle> handle;
};
