#include "mdb_reader/catalog_check.h"

#include "mdb_reader/checked_table.h"
#include "mdb_reader/damage.h"
#include "mdb_reader/definition_check.h"

#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace {

// The catalog is the table defined on page 2 of every Access file.
constexpr unsigned long kCatalogPage = 2;

// The catalog's columns that every row of it fills, with their types.
const struct {
    const char* name;
    int type;
} kFilledColumns[] = {{"Id", MDB_LONGINT}, {"Name", MDB_TEXT}, {"Type", MDB_INT}};

// Raises the damage when a row of the catalog is missing or unfilled.
void CheckRows(MdbHandle* mdb, std::uint64_t pages) {
    MdbCatalogEntry catalog{};
    catalog.mdb = mdb;
    std::strcpy(catalog.object_name, "MSysObjects");
    catalog.object_type = MDB_TABLE;
    catalog.table_pg = kCatalogPage;
    CCheckedTable table(catalog, pages);
    std::vector<BoundColumn> bound(std::size(kFilledColumns));
    for (size_t i = 0; i < bound.size(); ++i) {
        const std::string column = kFilledColumns[i].name;
        if (!table.Bind(column, bound[i]))
            throw Damaged("table " + table.Name() + " lacks column " + column);
        if (bound[i].column->col_type != kFilledColumns[i].type)
            throw Damaged("table " + table.Name() + " gives its column " + column +
                          " another type");
    }
    // The library gives a NULL (and an empty text) a length of 0.
    std::optional<std::string> unfilled;
    const std::optional<std::string> fault = table.ReadEveryRow([&](unsigned long long row) {
        for (const BoundColumn& column : bound)
            if (!unfilled && column.length == 0)
                unfilled = "row " + std::to_string(row) + " of table " + table.Name() +
                           " lacks its " + column.column->name;
    });
    if (fault)
        throw Damaged(*fault);
    if (unfilled)
        throw Damaged(*unfilled);
}

} // namespace

void ReadCatalog(MdbHandle* mdb, std::uint64_t pages) {
    // The catalog's own table is known to the user as the file's list of tables.
    try {
        CheckRows(mdb, pages);
    } catch (const CDamage& damage) {
        throw Damaged("its list of tables cannot be read: " + damage.Cause());
    }
    // Every Access file lists its own system tables: a catalog without any is damaged too.
    if (!mdb_read_catalog(mdb, MDB_TABLE) || mdb->num_catalog == 0)
        throw Damaged("its list of tables cannot be read");
    std::map<unsigned long, std::string> defined;
    for (MdbCatalogEntry* entry : CatalogTables(mdb)) {
        const auto [other, added] = defined.emplace(entry->table_pg, entry->object_name);
        if (!added)
            throw Damaged("its list of tables defines both table " + other->second + " and table " +
                          entry->object_name + " on page " + std::to_string(entry->table_pg));
        if (const std::optional<std::string> fault =
                DefinitionPageFault(mdb, entry->object_name, entry->table_pg, pages))
            throw Damaged(*fault);
    }
}

std::vector<MdbCatalogEntry*> CatalogTables(MdbHandle* mdb) {
    std::vector<MdbCatalogEntry*> tables;
    GPtrArray* catalog = mdb->catalog;
    for (unsigned int i = 0; catalog && i < catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
        if (entry->object_type == MDB_TABLE)
            tables.push_back(entry);
    }
    return tables;
}
