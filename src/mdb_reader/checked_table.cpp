/*
 * Opens one table of an Access file through the library and puts a check around what each library
 * call hands back. Construction checks the definition, then has the library parse it, then checks
 * the page map and columns. Bind ties columns to buffers, so it comes before ReadEveryRow, whose
 * fetches fill them. Each fetched row is found again in the library's page buffer and checked
 * against the layout before the callback sees it.
 */
#include "mdb_reader/checked_table.h"

#include "mdb_reader/damage.h"
#include "mdb_reader/definition_check.h"

#include "platform/text_compare.h"

#include <algorithm>

namespace {

// A data page lists where each of its rows starts, from the page's end down; the high bits of a
// start mark a row deleted, or one stored elsewhere whose place holds only where.
constexpr int kRowStartsAt = 14;
constexpr unsigned kRowStartMask = 0x1fff;
constexpr unsigned kRowElsewhere = 0x4000;
constexpr unsigned kRowDeleted = 0x8000;

// The bytes of the row last fetched on the page in the library's buffer: the last row before
// `next` (the library's next row) that is not deleted. Nothing when its bytes lie off the page.
std::optional<RowBytes> FetchedRow(MdbHandle* mdb, unsigned next) {
    const auto pageSize = static_cast<unsigned>(mdb->fmt->pg_size);
    const auto rows = static_cast<unsigned>(mdb_get_int16(mdb->pg_buf, mdb->fmt->row_count_offset));
    const auto startOf = [mdb](unsigned row) {
        return static_cast<unsigned>(
            mdb_get_int16(mdb->pg_buf, kRowStartsAt + 2 * static_cast<int>(row)));
    };
    // The library's next row is one past the row fetched, so the search goes down from there: with
    // `next` 3 and row 2 deleted, it takes row 1. The clamp keeps a `next` beyond the page's count
    // from reading entries that are not there.
    for (unsigned row = std::min(next, rows); row-- > 0;) {
        const unsigned start = startOf(row);
        if (start & kRowDeleted)
            continue;
        // Rows fill the page from its end, so a row ends where the one numbered before it starts,
        // deleted or not. On a page of 4096 bytes with starts 4000 and 3900, row 0 has 96 bytes
        // and row 1 has 100.
        const unsigned end = row == 0 ? pageSize : startOf(row - 1) & kRowStartMask;
        const unsigned at = start & kRowStartMask;
        if (at >= end || end > pageSize)
            return std::nullopt;
        return RowBytes{at, end - at, (start & kRowElsewhere) == 0};
    }
    return std::nullopt;
}

} // namespace

// The members are initialised in their declared order: the name first, as the check's messages use
// it, and the check before the library parses anything.
CCheckedTable::CCheckedTable(MdbCatalogEntry& entry, std::uint64_t pages)
    : name(entry.object_name), layout(CheckedDefinition(entry.mdb, name, entry.table_pg, pages)) {
    def.reset(mdb_read_table(&entry));
    if (!def)
        throw Damaged("table " + name + " is defined on page " + std::to_string(entry.table_pg) +
                      ", which cannot be read");
    // The two kinds of map: one that holds the pages' bits, and one that names pages of bits.
    if (!def->usage_map || def->map_sz == 0 || def->usage_map[0] > 1)
        throw Damaged("the page map of table " + name + " cannot be read");
    // Later loops index the columns up to num_cols, so the two counts must agree.
    if (!mdb_read_columns(def.get()) || !def->columns || def->columns->len != def->num_cols)
        throw Damaged("the columns of table " + name + " cannot be read");
}

std::optional<unsigned> CCheckedTable::DefinedSize(const MdbColumn& column) const {
    return layout.SizeOf(static_cast<unsigned>(column.col_num));
}

// Column numbers can have gaps, so the number is searched for and not used as an index.
std::string CCheckedTable::ColumnName(unsigned number) const {
    for (unsigned int c = 0; c < def->num_cols; ++c) {
        const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, c));
        if (static_cast<unsigned>(column->col_num) == number)
            return column->name;
    }
    return "number " + std::to_string(number);
}

bool CCheckedTable::Bind(const std::string& column, BoundColumn& to) {
    const std::optional<unsigned int> index = Find(column);
    if (!index)
        return false;
    to.column = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, *index));
    // The library counts columns from 1. It keeps both pointers, so `to` must stay in place, its
    // buffer unresized, while rows are fetched.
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
    MdbHandle* mdb = def->entry->mdb;
    const auto columnName = [this](unsigned number) { return ColumnName(number); };
    mdb_rewind_table(def.get());
    unsigned long long count = 0;
    while (mdb_fetch_row(def.get())) {
        ++count;
        const std::optional<RowBytes> row = FetchedRow(mdb, def->cur_row);
        if (!row)
            return "row " + std::to_string(count) + " of table " + name + " lies outside its page";
        // A row stored elsewhere leaves no columns here to check, but it still counts and reaches
        // onRow.
        if (const std::optional<std::string> fault =
                row->inPlace ? layout.RowFault(mdb->pg_buf + row->start, row->length, columnName)
                             : std::nullopt)
            return "row " + std::to_string(count) + " of table " + name + " " + *fault;
        // Rows before a fault have already been handed over, so the caller must await the result
        // before relying on them.
        onRow(count);
    }
    // The map is searched on from the last page read: a page still named there means that the
    // fetches stopped early. This comes before the count, which would also fall short but could
    // not name the page.
    const gint32 unread = mdb_map_find_next(
        mdb, def->usage_map, static_cast<unsigned int>(def->map_sz), def->cur_phys_pg);
    if (unread > 0)
        return "page " + std::to_string(unread) + " of table " + name + " cannot be read";
    if (count != def->num_rows)
        return "table " + name + " holds " + std::to_string(def->num_rows) + " rows, of which " +
               std::to_string(count) + " can be read";
    return std::nullopt;
}
