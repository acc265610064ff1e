#pragma once

// The columns of a table as its definition lays them out in its rows, and the check of a row
// against them. A Jet 4 row starts with the count of columns it was written with and its fixed
// part, where each column of fixed size has its bytes at its own offset; its varying data follows,
// and it ends with the places of that data, their count and the NULL marks. The Access library
// takes a column's bytes wherever the definition says, inside the row or not.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct DefinedColumn {
    unsigned number = 0;
    int type = 0;
    bool fixed = false;
    // Where a column of fixed size has its bytes in the row's fixed part.
    unsigned fixedStart = 0;
    unsigned size = 0;
};

class CTableLayout {
public:
    // A layout not known (a file of another layout than Jet 4's): its rows are not checked.
    CTableLayout() = default;
    explicit CTableLayout(std::vector<DefinedColumn> columns) : columns(std::move(columns)) {}

    // The size that the definition gives the column of that number, where it is known.
    std::optional<unsigned> SizeOf(unsigned number) const;

    // What is wrong with the row of these bytes, named by nameOf(column number); nothing when
    // each of its fixed columns has its bytes inside the row's fixed part. A column added after
    // the row was written is missing from it, and has no bytes there.
    std::optional<std::string> RowFault(const unsigned char* row, std::size_t length,
                                        const std::function<std::string(unsigned)>& nameOf) const;

private:
    std::vector<DefinedColumn> columns;
};
