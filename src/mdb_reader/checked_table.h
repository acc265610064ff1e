#pragma once

// One table of an Access file as the Access library reads it, held only when what the library
// hands back can be used: its definition checked before the library reads it, then a definition,
// a page map and columns to be had. The library hands back a null page map or no columns for a
// damaged definition, and reads past them unasked.

#include "mdb_reader/table_layout.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The library's header wraps itself in extern "C": the standard headers must come first.
#include <mdbtools.h>

// One column bound to a buffer of the library's bind size.
struct BoundColumn {
    MdbColumn* column = nullptr;
    std::vector<char> buffer = std::vector<char>(MDB_BIND_SIZE);
    int length = 0;
};

// Where a row lies on its page: its bytes, or, for a row stored elsewhere, where it is.
struct RowBytes {
    unsigned start;
    unsigned length;
    bool inPlace;
};

class CCheckedTable {
public:
    // Reads the definition of the table that the catalog entry names, in a file of the given
    // number of pages; raises the damage when it cannot be had whole. The entry outlives the
    // table.
    CCheckedTable(MdbCatalogEntry& entry, std::uint64_t pages);
    CCheckedTable(const CCheckedTable&) = delete;
    CCheckedTable& operator=(const CCheckedTable&) = delete;

    MdbTableDef& Def() const { return *def; }
    const std::string& Name() const { return name; }

    // Whether the definition has a column of that name, matched without regard to case.
    bool HasColumn(const std::string& column) const { return Find(column).has_value(); }

    // Binds the column of that name (matched without regard to case), which the rows then fill;
    // false when the definition has none. The binding stays put as long as the table.
    bool Bind(const std::string& column, BoundColumn& to);

    // The size that the definition gives the column, where it is known (in a Jet 4 file).
    std::optional<unsigned> DefinedSize(const MdbColumn& column) const;

    // The pages that the table's map names as its data pages.
    std::vector<std::uint32_t> MapPages() const;

    // Reads every row from the first, handing each to onRow with its number from 1. Each row must
    // hold its columns within its bytes, as the definition lays them out, and the rows read
    // must be the rows the table holds, and its page map must have no page left unread: the
    // library reports a page it cannot read on standard error and ends the rows there as if they
    // were all, and a damaged page map can make it read pages twice, or others' pages. What is
    // wrong, or nothing.
    std::optional<std::string> ReadEveryRow(const std::function<void(unsigned long long)>& onRow);

private:
    struct Deleter {
        void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
    };

    // The index of the column of that name among the definition's columns.
    std::optional<unsigned int> Find(const std::string& column) const;
    // The name of the column of that number, for a refusal.
    std::string ColumnName(unsigned number) const;

    std::string name;
    CTableLayout layout;
    std::unique_ptr<MdbTableDef, Deleter> def;
};
