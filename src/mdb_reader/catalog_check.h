#pragma once

// The catalog of an Access file is its table MSysObjects, one row for each object of the file: a
// table's row names it and the page of its definition. The Access library reads a damaged row as
// one without a name, or as a table defined on another table's page, and then finds no such table
// or no such column; so the catalog is checked as it is read.

#include <cstdint>
#include <vector>

// The library's header wraps itself in extern "C": the standard headers must come first.
#include <mdbtools.h>

// Reads the catalog of a file of the given number of pages into the library's handle, raising
// the damage when it is not whole and sound: its own definition checked, every row it holds read,
// each with an ID, a name and a type, and every table defined on a definition page of its own.
void ReadCatalog(MdbHandle* mdb, std::uint64_t pages);

// The catalog's entries of tables, once it is read.
std::vector<MdbCatalogEntry*> CatalogTables(MdbHandle* mdb);
