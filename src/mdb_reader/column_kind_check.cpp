/*
 * Checks a column's type first, then its kind, then its size, and throws at the first that does
 * not fit.
 */
#include "mdb_reader/column_kind_check.h"

#include "mdb_reader/damage.h"

#include <stdexcept>

void CheckColumnKind(const MdbColumn& column, std::optional<unsigned> definedSize,
                     const std::string& table, std::optional<ValueKind> wanted) {
    const std::string name = "column " + std::string(column.name) + " of table " + table;
    const std::optional<AccessColumnType> type = AccessColumnTypeOf(column.col_type);
    if (!type)
        throw Damaged(name + " has the unknown type " + std::to_string(column.col_type));
    // A known type of another kind is no damage, so this is a plain runtime_error, which a handler
    // of CDamage does not catch.
    if (wanted && type->kind != wanted)
        throw std::runtime_error(name + " is " + type->name + ", not " + KindName(*wanted));
    if (type->size && definedSize && *definedSize != *type->size)
        throw Damaged(name + " is " + type->name + " with a size of " +
                      std::to_string(*definedSize) + " bytes, where that type has " +
                      std::to_string(*type->size));
}
