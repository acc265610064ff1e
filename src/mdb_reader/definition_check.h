#pragma once

// A table's definition lays out its counts, then an entry for each column, the columns' names,
// the indexes and their names, and ends where its own recorded length says; a long one goes on
// over further pages. The Access library believes every count it finds there: a damaged one makes
// it read other bytes as columns, or read past the page. So before the library reads a
// definition, its layout is checked against its counts, and its columns against the rules every
// Access column keeps.

#include "mdb_reader/table_layout.h"

#include <cstdint>
#include <optional>
#include <string>

// The library's header wraps itself in extern "C": the standard headers must come first.
#include <mdbtools.h>

// What is wrong with the page on which a table is defined, in a file of the given number of
// pages: one it does not have, or one of another kind; nothing when it is a definition page.
// Reads the page into the library's second page buffer.
std::optional<std::string> DefinitionPageFault(MdbHandle* mdb, const std::string& table,
                                               unsigned long page, std::uint64_t pages);

// The layout of the definition of a table on the page, which goes on over the pages it names;
// raises the damage when it does not hold together: its pages, its parts against its counts and
// length, its columns against the rules every Access column keeps. In a file of another layout
// than Jet 4's, the companion program's, a layout not known. Reads the pages into the library's
// second page buffer.
CTableLayout CheckedDefinition(MdbHandle* mdb, const std::string& table, unsigned long page,
                               std::uint64_t pages);
