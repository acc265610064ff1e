#include "mdb_reader/checked_table.h"

#include "mdb_reader/damage.h"
#include "mdb_reader/definition_check.h"

#include "platform/text_compare.h"

CCheckedTable::CCheckedTable(MdbCatalogEntry& entry, std::uint64_t pages)
    : name(entry.object_name) {
    if (const std::optional<std::string> fault =
            DefinitionFault(entry.mdb, name, entry.table_pg, pages))
        throw Damaged(*fault);
    def.reset(mdb_read_table(&entry));
    if (!def)
        throw Damaged("table " + name + " is defined on page " + std::to_string(entry.table_pg) +
                      ", which cannot be read");
    // The two kinds of map: one that holds the pages' bits, and one that names pages of bits.
    if (!def->usage_map || def->map_sz == 0 || def->usage_map[0] > 1)
        throw Damaged("the page map of table " + name + " cannot be read");
    if (!mdb_read_columns(def.get()) || !def->columns || def->columns->len != def->num_cols)
        throw Damaged("the columns of table " + name + " cannot be read");
    definedSizes = DefinedColumnSizes(entry.mdb, entry.table_pg);
}

std::optional<unsigned> CCheckedTable::DefinedSize(const MdbColumn& column) const {
    const auto size = definedSizes.find(static_cast<unsigned>(column.col_num));
    return size == definedSizes.end() ? std::nullopt : std::optional(size->second);
}

bool CCheckedTable::Bind(const std::string& column, BoundColumn& to) {
    const std::optional<unsigned int> index = Find(column);
    if (!index)
        return false;
    to.column = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, *index));
    mdb_bind_column(def.get(), static_cast<int>(*index) + 1, to.buffer.data(), &to.length);
    return true;
}

std::optional<unsigned int> CCheckedTable::Find(const std::string& column) const {
    for (unsigned int c = 0; c < def->num_cols; ++c)
        if (EqualNoCase(static_cast<MdbColumn*>(g_ptr_array_index(def->columns, c))->name, column))
            return c;
    return std::nullopt;
}

std::vector<std::uint32_t> CCheckedTable::MapPages() const {
    MdbHandle* mdb = def->entry->mdb;
    std::vector<std::uint32_t> pages;
    const auto size = static_cast<unsigned int>(def->map_sz);
    for (gint32 page = mdb_map_find_next(mdb, def->usage_map, size, 0); page > 0;
         page = mdb_map_find_next(mdb, def->usage_map, size, static_cast<guint32>(page) + 1))
        pages.push_back(static_cast<std::uint32_t>(page));
    return pages;
}

std::optional<std::string>
CCheckedTable::ReadEveryRow(const std::function<void(unsigned long long)>& onRow) {
    mdb_rewind_table(def.get());
    unsigned long long count = 0;
    while (mdb_fetch_row(def.get()))
        onRow(++count);
    const gint32 unread = mdb_map_find_next(
        def->entry->mdb, def->usage_map, static_cast<unsigned int>(def->map_sz), def->cur_phys_pg);
    if (unread > 0)
        return "page " + std::to_string(unread) + " of table " + name + " cannot be read";
    if (count != def->num_rows)
        return "table " + name + " holds " + std::to_string(def->num_rows) + " rows, of which " +
               std::to_string(count) + " can be read";
    return std::nullopt;
}
