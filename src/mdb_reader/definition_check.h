#pragma once

// A table's definition page lays out its counts, then an entry for each column, the columns'
// names, the indexes and their names, and ends where its own recorded length says. The Access
// library believes every count it finds there: a damaged one makes it read other bytes as
// columns, or read past the page. So before the library reads a definition, its layout is
// checked against its counts, and its columns against the rules every Access column keeps.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// The library's header wraps itself in extern "C": the standard headers must come first.
#include <mdbtools.h>

// What is wrong with the page on which a table is defined, in a file of the given number of
// pages: one it does not have, or one of another kind; nothing when it is a definition page.
// Reads the page into the library's second page buffer.
std::optional<std::string> DefinitionPageFault(MdbHandle* mdb, const std::string& table,
                                               unsigned long page, std::uint64_t pages);

// What is wrong with the definition of a table on the page; nothing when it holds together.
// Checks the layout of Jet 4 files, the companion program's; a definition that goes on to another
// page (a table of some hundred columns) is checked as far as its first page. Reads the page into
// the library's second page buffer.
std::optional<std::string> DefinitionFault(MdbHandle* mdb, const std::string& table,
                                           unsigned long page, std::uint64_t pages);

// The sizes that the definition of a table on the page gives its columns, by their numbers, as far
// as its first page lists them; none in a file of another layout than Jet 4's. The library gives
// a Yes/No column the size 0, whatever its definition says. Reads the page into the library's
// second page buffer.
std::map<unsigned, unsigned> DefinedColumnSizes(MdbHandle* mdb, unsigned long page);
