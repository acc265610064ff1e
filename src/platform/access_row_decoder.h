#pragma once

// Decodes the Access table reader's row stream (platform/access_row_format.h) into rows of the
// given width. Nothing comes back unless the stream keeps to its grammar exactly: every value
// whole, every number within its type (an integer of 64 bits, a real that is finite or written
// as inf, -inf or nan), every text length within the stream, and the end mark last, after a
// whole row.

#include "platform/db_value.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

std::optional<std::vector<std::vector<CDbValue>>> DecodeAccessRows(std::string_view stream,
                                                                   std::size_t width);
