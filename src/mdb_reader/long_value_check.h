#pragma once

// A Memo or OLE value keeps its bytes in the row only when they are few; larger ones lie in rows
// of long-value pages, which the table's own page checks never see. The Access library reads a
// missing or foreign page there as an empty value or as whatever bytes it finds, so before a
// value is believed its storage is checked: every page it names must be a long-value page of the
// file, every row it names must exist, and together they must hold the value's recorded length.

#include <optional>
#include <string>

// The library's header wraps itself in extern "C": the standard headers must come first.
#include <mdbtools.h>

// What is wrong with the storage of the long value whose field (its header and, for a value kept
// in the row, its bytes) is given; nothing when it is sound. Reads pages into the library's
// second page buffer, leaving the row's page as it is.
std::optional<std::string> LongValueFault(MdbHandle* mdb, const unsigned char* field, int size);
