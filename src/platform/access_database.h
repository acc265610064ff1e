#pragma once

// Reads tables of a Microsoft Access (.mdb) file, never writing to it:
//     CAccessDatabase file(path);    // CDbException when there is no file, or no regular one
//     auto rows = file.ReadTable("window", {{"ID", ValueKind::Number}, "Name", "Width"});
// Table and column names match without regard to case, as Access matches them. A value comes as
// NULL, an integer (any integer column), a real (a Single or Double column, at its full
// precision) or UTF-8 text. A file that is no Access file, or a missing table or column, raises
// CDbException naming the file and what it lacks.
//
// The Access library can loop and allocate without end on a damaged file, so the reading is done
// by the program domvik-mdb-reader in a process of its own, under limits of memory, processor
// time and wall-clock time; its outputs are taken as they come, and it is stopped as soon as one
// passes its bound (a part of the memory limit). The user-interface thread meanwhile serves
// everything but user input, also while the rows are decoded. A reader that reaches a limit,
// crashes or fails gives "<path>: the file is damaged or cannot be read (<cause>)", and so do rows
// larger than their bound, rows that break their stream's form, and two rows alike in every value
// (a page read twice). A file the reader finds damaged (a page it cannot read, fewer or more rows
// than its table holds, a long value its pages do not hold, a catalog or table definition that
// does not hold together) gives "<path>: it is damaged (<cause>)", and one it may not read
// "<path>: it cannot be opened: Permission denied". A table or column is said to be missing only
// where the catalog and the definitions agree that it is. A column is refused before any row is
// used when it holds another kind of value than the one wanted of it ("<path>: column SHGC of
// table window is Yes/No, not a number"); a definition whose columns do not fit their types or
// their rows makes the file damaged, and so does a row whose columns lie outside it. A named
// pipe or a device is refused before it is opened ("<path>: it is a named pipe, not a file").
// Nothing of the reader outlives the reading, and it leaves no file behind.

#include "platform/db_value.h"
#include "platform/wanted_column.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// The reader program and its limits, the same for every file.
struct AccessReaderSetup {
    // Empty: domvik-mdb-reader beside the running program.
    std::filesystem::path program;
    // A window database of a megabyte is read in under 16 MiB; a damaged one that makes the Access
    // library allocate without end reaches this limit in well under a second.
    unsigned long memoryMb = 256;
    unsigned long cpuSeconds = 10;
    std::chrono::milliseconds wallClock = std::chrono::seconds(20);
};

class CAccessDatabase {
public:
    explicit CAccessDatabase(const std::filesystem::path& file);
    CAccessDatabase(const CAccessDatabase&) = delete;
    CAccessDatabase& operator=(const CAccessDatabase&) = delete;

    // Every row of the table in stored order, with the values of the named columns in the
    // order given.
    std::vector<std::vector<CDbValue>> ReadTable(const std::string& table,
                                                 const std::vector<WantedColumn>& columns);

    const std::filesystem::path& Path() const { return path; }

    // The process-wide setup; a test makes its limits small.
    static AccessReaderSetup& ReaderSetup();

private:
    std::filesystem::path path;
};
