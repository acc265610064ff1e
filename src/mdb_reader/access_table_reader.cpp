#include "mdb_reader/access_table_reader.h"

#include "mdb_reader/long_value_check.h"

#include "platform/access_row_format.h"
#include "platform/file_descriptor.h"
#include "platform/text_compare.h"

#include <mdbtools.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>

namespace {

struct TableDeleter {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using TablePtr = std::unique_ptr<MdbTableDef, TableDeleter>;

// One column bound to a buffer of the library's bind size.
struct BoundColumn {
    MdbColumn* column = nullptr;
    std::vector<char> buffer = std::vector<char>(MDB_BIND_SIZE);
    int length = 0;
};

std::runtime_error Damaged(const std::string& cause) {
    return std::runtime_error("it is damaged (" + cause + ")");
}

// A real that is not finite is written as such, so that the program refuses its row alone.
void WriteReal(double value, std::FILE* out) {
    char text[64] = "nan";
    const char* end =
        std::isnan(value) ? text + 3 : std::to_chars(text, text + sizeof text, value).ptr;
    std::fprintf(out, "%c%.*s\n", accessrows::kReal, static_cast<int>(end - text), text);
}

// A long value is written only when its storage holds it whole: the library reads a missing or
// foreign page as an empty value or as garbage, with no error.
void CheckLongValue(MdbHandle* mdb, const BoundColumn& bound, const std::string& table,
                    unsigned long long row) {
    const MdbColumn& column = *bound.column;
    if ((column.col_type != MDB_MEMO && column.col_type != MDB_OLE) || column.cur_value_len == 0)
        return;
    const std::optional<std::string> fault =
        column.cur_value_start < 0 ||
                column.cur_value_start + column.cur_value_len > mdb->fmt->pg_size
            ? std::optional<std::string>("lies outside its row's page")
            : LongValueFault(mdb, mdb->pg_buf + column.cur_value_start, column.cur_value_len);
    if (fault)
        throw Damaged("the long value of column " + std::string(column.name) + " in row " +
                      std::to_string(row) + " of table " + table + " " + *fault);
}

void WriteValue(MdbHandle* mdb, const BoundColumn& bound, std::FILE* out) {
    // The library gives a NULL (and an empty text) a length of 0.
    if (bound.length == 0) {
        std::fputc(accessrows::kNull, out);
        return;
    }
    const MdbColumn& column = *bound.column;
    const char* text = bound.buffer.data();
    switch (column.col_type) {
    case MDB_DOUBLE:
        WriteReal(mdb_get_double(mdb->pg_buf, column.cur_value_start), out);
        return;
    case MDB_FLOAT:
        WriteReal(static_cast<double>(mdb_get_single(mdb->pg_buf, column.cur_value_start)), out);
        return;
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        std::fprintf(out, "%c%lld\n", accessrows::kInteger, std::strtoll(text, nullptr, 10));
        return;
    default:
        std::fprintf(out, "%c%d:", accessrows::kText, bound.length);
        std::fwrite(text, 1, static_cast<size_t>(bound.length), out);
    }
}

// The rows read must be the rows the table holds, and its page map must have no page left
// unread: the library reports a page it cannot read on standard error and ends the rows there as
// if they were all, and a damaged page map can make it read pages twice, or others' pages.
// Hands each row read to onRow, with its number from 1; what is wrong, or nothing.
std::optional<std::string> ReadEveryRow(MdbHandle* mdb, MdbTableDef* def,
                                        const std::function<void(unsigned long long)>& onRow) {
    mdb_rewind_table(def);
    unsigned long long count = 0;
    while (mdb_fetch_row(def))
        onRow(++count);
    const std::string table = def->name;
    const gint32 unread = mdb_map_find_next(
        mdb, def->usage_map, static_cast<unsigned int>(def->map_sz), def->cur_phys_pg);
    if (unread > 0)
        return "page " + std::to_string(unread) + " of table " + table + " cannot be read";
    if (count != def->num_rows)
        return "table " + table + " holds " + std::to_string(def->num_rows) + " rows, of which " +
               std::to_string(count) + " can be read";
    return std::nullopt;
}

// The catalog's entries of tables.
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

// The pages that the table's map names as its data pages.
std::vector<std::uint32_t> MapPages(MdbHandle* mdb, MdbTableDef* def) {
    std::vector<std::uint32_t> pages;
    const auto size = static_cast<unsigned int>(def->map_sz);
    for (gint32 page = mdb_map_find_next(mdb, def->usage_map, size, 0); page > 0;
         page = mdb_map_find_next(mdb, def->usage_map, size, static_cast<guint32>(page) + 1))
        pages.push_back(static_cast<std::uint32_t>(page));
    return pages;
}

// The definition page of the table that a data page belongs to, as the page names it; nothing
// when it is no data page.
std::optional<unsigned long> PageOwner(MdbHandle* mdb, std::uint32_t page) {
    constexpr unsigned char kDataPage = 0x01;
    if (mdb_read_alt_pg(mdb, page) != mdb->fmt->pg_size || mdb->alt_pg_buf[0] != kDataPage)
        return std::nullopt;
    return static_cast<unsigned long>(mdb_get_int32(mdb->alt_pg_buf, 4));
}

// Why the definition read for a table that lacks a column is not the table's own, or nothing: a
// damaged file can hold another table's definition in its place.
std::optional<std::string> ForeignDefinition(MdbHandle* mdb, MdbTableDef* def) {
    const unsigned long own = def->entry->table_pg;
    const std::string table = def->entry->object_name;
    for (std::uint32_t page : MapPages(mdb, def))
        if (PageOwner(mdb, page) != own)
            return "the definition of table " + table + " names page " + std::to_string(page) +
                   ", which is not one of its pages";
    // The table's own definition elsewhere, known by its map naming this table's pages.
    for (MdbCatalogEntry* entry : CatalogTables(mdb)) {
        if (entry->table_pg == own)
            continue;
        const TablePtr other(mdb_read_table(entry));
        if (!other)
            continue;
        for (std::uint32_t page : MapPages(mdb, other.get()))
            if (PageOwner(mdb, page) == own)
                return "the definition of table " + table + " lies on page " +
                       std::to_string(entry->table_pg) + ", not on page " + std::to_string(own);
    }
    return std::nullopt;
}

// The catalog's entry of the table, or nullptr.
MdbCatalogEntry* FindTable(MdbHandle* mdb, const std::string& table) {
    for (MdbCatalogEntry* entry : CatalogTables(mdb))
        if (EqualNoCase(entry->object_name, table))
            return entry;
    return nullptr;
}

// Raises the damage when the catalog cannot be read whole.
void CheckCatalogWhole(MdbHandle* mdb) {
    // The catalog is the table defined on page 2 of every Access file.
    MdbCatalogEntry catalog{};
    catalog.mdb = mdb;
    std::strcpy(catalog.object_name, "MSysObjects");
    catalog.object_type = MDB_TABLE;
    catalog.table_pg = 2;
    const TablePtr def(mdb_read_table(&catalog));
    if (!def || !mdb_read_columns(def.get()) ||
        ReadEveryRow(mdb, def.get(), [](unsigned long long) {}))
        throw Damaged("its list of tables cannot be read");
}

} // namespace

struct CAccessTableReader::Handle {
    MdbHandle* mdb = nullptr;
    // The number of whole pages in the file.
    std::uint64_t pages = 0;
    ~Handle() {
        if (mdb)
            mdb_close(mdb);
    }
};

CAccessTableReader::CAccessTableReader(const std::filesystem::path& file)
    : handle(std::make_unique<Handle>()) {
    // Opened first to name why it cannot be, which the library does not say.
    const CFileDescriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!opened.IsOpen())
        throw std::runtime_error(std::string("it cannot be opened: ") + std::strerror(errno));
    struct stat status {};
    // The library reads past the end of a file too short for its first page.
    if (fstat(opened.Get(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        handle->mdb = mdb_open(file.c_str(), MDB_NOFLAGS);
    if (!handle->mdb)
        throw std::runtime_error("it cannot be opened as an Access database");
    // The library reads what is missing of a page as zeros: a file ends after a whole page.
    const auto pageSize = static_cast<std::uint64_t>(handle->mdb->fmt->pg_size);
    const auto size = static_cast<std::uint64_t>(status.st_size);
    handle->pages = size / pageSize;
    if (size % pageSize != 0)
        throw Damaged("it ends inside page " + std::to_string(handle->pages));
    // Every Access file lists its own system tables: a catalog without any is damaged too.
    if (!mdb_read_catalog(handle->mdb, MDB_TABLE) || handle->mdb->num_catalog == 0)
        throw Damaged("its list of tables cannot be read");
}

CAccessTableReader::~CAccessTableReader() = default;

void CAccessTableReader::WriteTable(const std::string& table,
                                    const std::vector<std::string>& columns, std::FILE* out) {
    MdbCatalogEntry* entry = FindTable(handle->mdb, table);
    if (!entry) {
        // A table that a damaged catalog cannot show is not missing.
        CheckCatalogWhole(handle->mdb);
        throw std::runtime_error("it has no table " + table);
    }
    TablePtr def(mdb_read_table(entry));
    if (!def)
        throw Damaged("table " + table + " is defined on page " + std::to_string(entry->table_pg) +
                      (entry->table_pg >= handle->pages ? ", which the file does not have"
                                                        : ", which cannot be read"));
    mdb_read_columns(def.get());

    std::vector<BoundColumn> bound(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        for (unsigned int c = 0; c < def->num_cols; ++c) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(def->columns, c));
            if (EqualNoCase(column->name, columns[i])) {
                bound[i].column = column;
                mdb_bind_column(def.get(), static_cast<int>(c) + 1, bound[i].buffer.data(),
                                &bound[i].length);
                break;
            }
        }
        if (bound[i].column)
            continue;
        if (const std::optional<std::string> foreign = ForeignDefinition(handle->mdb, def.get()))
            throw Damaged(*foreign);
        throw std::runtime_error("table " + table + " has no column " + columns[i]);
    }

    const std::optional<std::string> fault =
        ReadEveryRow(handle->mdb, def.get(), [&](unsigned long long row) {
            for (const BoundColumn& column : bound) {
                CheckLongValue(handle->mdb, column, table, row);
                WriteValue(handle->mdb, column, out);
            }
        });
    if (fault)
        throw Damaged(*fault);
    std::fputc(accessrows::kEnd, out);
}
