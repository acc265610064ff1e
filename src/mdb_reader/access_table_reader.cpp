#include "mdb_reader/access_table_reader.h"

#include "mdb_reader/long_value_check.h"

#include "platform/access_row_format.h"
#include "platform/text_compare.h"

#include <mdbtools.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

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

// The number of a damaged page can make a real of any bits; the stream has none that is not finite.
void WriteReal(double value, std::FILE* out) {
    if (!std::isfinite(value))
        throw std::runtime_error("it is damaged (a number in it is not finite)");
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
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
        throw std::runtime_error("it is damaged (the long value of column " +
                                 std::string(column.name) + " in row " + std::to_string(row) +
                                 " of table " + table + " " + *fault + ")");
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

} // namespace

struct CAccessTableReader::Handle {
    MdbHandle* mdb = nullptr;
    ~Handle() {
        if (mdb)
            mdb_close(mdb);
    }
};

CAccessTableReader::CAccessTableReader(const std::filesystem::path& file)
    : handle(std::make_unique<Handle>()) {
    std::error_code error;
    // The library reads past the end of a file too short for its first page.
    if (std::filesystem::is_regular_file(file, error) &&
        std::filesystem::file_size(file, error) > 0)
        handle->mdb = mdb_open(file.c_str(), MDB_NOFLAGS);
    if (!handle->mdb)
        throw std::runtime_error("it cannot be opened as an Access database");
    // Every Access file lists its own system tables: a catalog without any is damaged too.
    if (!mdb_read_catalog(handle->mdb, MDB_TABLE) || handle->mdb->num_catalog == 0)
        throw std::runtime_error("it is damaged (its list of tables cannot be read)");
}

CAccessTableReader::~CAccessTableReader() = default;

void CAccessTableReader::WriteTable(const std::string& table,
                                    const std::vector<std::string>& columns, std::FILE* out) {
    std::vector<char> name(table.begin(), table.end());
    name.push_back('\0');
    TablePtr def(mdb_read_table_by_name(handle->mdb, name.data(), MDB_TABLE));
    if (!def)
        throw std::runtime_error("it has no table " + table);
    mdb_read_columns(def.get());
    mdb_rewind_table(def.get());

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
        if (!bound[i].column)
            throw std::runtime_error("table " + table + " has no column " + columns[i]);
    }

    // The library reports a page it cannot read on standard error and ends the rows there as if
    // they were all; a damaged page map can make it read pages twice, or others' pages. So the
    // rows read must be the rows the table holds, and its map must have no page left unread.
    unsigned long long count = 0;
    while (mdb_fetch_row(def.get())) {
        ++count;
        for (const BoundColumn& column : bound) {
            CheckLongValue(handle->mdb, column, table, count);
            WriteValue(handle->mdb, column, out);
        }
    }
    // A page of the table's map left over: the library could not read it.
    const gint32 unread = mdb_map_find_next(
        handle->mdb, def->usage_map, static_cast<unsigned int>(def->map_sz), def->cur_phys_pg);
    if (unread > 0)
        throw std::runtime_error("it is damaged (page " + std::to_string(unread) + " of table " +
                                 table + " cannot be read)");
    if (count != def->num_rows)
        throw std::runtime_error("it is damaged (table " + table + " holds " +
                                 std::to_string(def->num_rows) + " rows, of which " +
                                 std::to_string(count) + " can be read)");
    std::fputc(accessrows::kEnd, out);
}
