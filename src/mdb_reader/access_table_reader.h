#pragma once

// Reads one table of a Microsoft Access (.mdb) file with libmdb, never writing to it, and writes
// the named columns of its rows as the row stream of platform/access_row_format.h. Table and
// column names match without regard to case, as Access matches them. A file, table or column it
// cannot read, or a column of another kind than the one wanted of it, raises std::runtime_error
// with the reason, in the words the program shows.

#include "platform/wanted_column.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CAccessTableReader {
public:
    explicit CAccessTableReader(const std::filesystem::path& file);
    ~CAccessTableReader();
    CAccessTableReader(const CAccessTableReader&) = delete;
    CAccessTableReader& operator=(const CAccessTableReader&) = delete;

    // Every column is checked for its type before any row is written.
    void WriteTable(const std::string& table, const std::vector<WantedColumn>& columns,
                    std::FILE* out);

private:
    struct Handle;

    std::unique_ptr<Handle> handle;
};
