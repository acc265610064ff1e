/*
 * Translates libmdb's column type numbers into the Access name, value kind and fixed size of each
 * type, and puts a value kind into words for messages.
 */
#include "mdb_reader/access_column_type.h"

// The library's header wraps itself in extern "C": the standard headers must come first.
#include <mdbtools.h>

std::optional<AccessColumnType> AccessColumnTypeOf(int type) {
    switch (type) {
    // Yes/No has a fixed size but no kind, so it counts neither as a number nor as text.
    case MDB_BOOL:
        return AccessColumnType{"Yes/No", std::nullopt, 1};
    case MDB_BYTE:
        return AccessColumnType{"Byte", ValueKind::Number, 1};
    case MDB_INT:
        return AccessColumnType{"Integer", ValueKind::Number, 2};
    case MDB_LONGINT:
        return AccessColumnType{"Long Integer", ValueKind::Number, 4};
    // Currency, like Decimal below, counts as a number here, although WriteValue in the table
    // reader writes both in their text form.
    case MDB_MONEY:
        return AccessColumnType{"Currency", ValueKind::Number, 8};
    case MDB_FLOAT:
        return AccessColumnType{"Single", ValueKind::Number, 4};
    case MDB_DOUBLE:
        return AccessColumnType{"Double", ValueKind::Number, 8};
    case MDB_DATETIME:
        return AccessColumnType{"Date/Time", std::nullopt, 8};
    case MDB_BINARY:
        return AccessColumnType{"Binary", std::nullopt, std::nullopt};
    case MDB_TEXT:
        return AccessColumnType{"Text", ValueKind::Text, std::nullopt};
    case MDB_OLE:
        return AccessColumnType{"OLE Object", std::nullopt, std::nullopt};
    case MDB_MEMO:
        return AccessColumnType{"Memo", ValueKind::Text, std::nullopt};
    case MDB_REPID:
        return AccessColumnType{"Replication ID", std::nullopt, 16};
    case MDB_NUMERIC:
        return AccessColumnType{"Decimal", ValueKind::Number, 17};
    case MDB_COMPLEX:
        return AccessColumnType{"Complex", std::nullopt, 4};
    // An unknown number, as a damaged definition may hold, gives an empty result that the caller
    // must test before use.
    default:
        return std::nullopt;
    }
}

// Every kind other than Number reads as "text", so a further ValueKind would need its own case
// here.
const char* KindName(ValueKind kind) {
    return kind == ValueKind::Number ? "a number" : "text";
}
