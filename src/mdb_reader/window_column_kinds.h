#pragma once

// The kind of value the window import wants of each column of a companion window database that it
// reads: in table window, ID and the six numbers are numbers and Name is text.

#include "mdb_reader/access_column_type.h"

#include <optional>
#include <string>

// The kind wanted of the column of the table (names matched without regard to case); nothing for
// a column of which the import wants no kind.
std::optional<ValueKind> WindowColumnKind(const std::string& table, const std::string& column);
