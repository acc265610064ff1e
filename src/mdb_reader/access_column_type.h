#pragma once

// The types of Access column, as the window import tells them apart: each by the name Access
// gives it, the kind of value it holds and, where every value of it takes the same bytes, their
// number.

#include "platform/wanted_column.h"

#include <optional>

struct AccessColumnType {
    const char* name;
    // Nothing for a type whose values are neither numbers nor text.
    std::optional<ValueKind> kind;
    // The size the definition gives a column of the type, where it is fixed.
    std::optional<unsigned> size;
};

// The type of that number; nothing for a number that no Access type has.
std::optional<AccessColumnType> AccessColumnTypeOf(int type);

// "a number" or "text", as a refusal names what is wanted.
const char* KindName(ValueKind kind);
