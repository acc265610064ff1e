#pragma once

// The Access library reads a column of any type as whatever its type makes of the row's bytes: a
// number column whose type byte is damaged comes back as Yes/No (1 for every row), as dates or as
// text, with no error. So each column read is checked for its type before any row of it is used.

#include "mdb_reader/access_column_type.h"

#include <optional>
#include <string>

// The library's header wraps itself in extern "C": the standard headers must come first.
#include <mdbtools.h>

// Raises the damage when the column of the table has a type that Access does not have, or a size
// that its type does not have (the size its definition gives it, where that is known), and refuses
// it, naming the kind it has and the kind wanted, when it holds values of another kind than the one
// wanted (if any).
void CheckColumnKind(const MdbColumn& column, std::optional<unsigned> definedSize,
                     const std::string& table, std::optional<ValueKind> wanted);
