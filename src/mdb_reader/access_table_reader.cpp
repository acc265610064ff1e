#include "mdb_reader/access_table_reader.h"

#include "mdb_reader/catalog_check.h"
#include "mdb_reader/checked_table.h"
#include "mdb_reader/column_kind_check.h"
#include "mdb_reader/damage.h"
#include "mdb_reader/long_value_check.h"

#include "platform/access_row_format.h"
#include "platform/file_descriptor.h"
#include "platform/special_file.h"
#include "platform/text_compare.h"

#include <mdbtools.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>

namespace {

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

// The definition page of the table that a data page belongs to, as the page names it; nothing
// when it is no data page.
std::optional<unsigned long> PageOwner(MdbHandle* mdb, std::uint32_t page) {
    constexpr unsigned char kDataPage = 0x01;
    if (mdb_read_alt_pg(mdb, page) != mdb->fmt->pg_size || mdb->alt_pg_buf[0] != kDataPage)
        return std::nullopt;
    return static_cast<unsigned long>(mdb_get_int32(mdb->alt_pg_buf, 4));
}

// Why the definition read for a table is not the table's own, or nothing: a damaged file can
// hold another table's definition in its place. Raises the damage of another table's definition
// that the question needs.
std::optional<std::string> ForeignDefinition(MdbHandle* mdb, const CCheckedTable& table,
                                             std::uint64_t pages) {
    const unsigned long own = table.Def().entry->table_pg;
    for (std::uint32_t page : table.MapPages())
        if (PageOwner(mdb, page) != own)
            return "the definition of table " + table.Name() + " names page " +
                   std::to_string(page) + ", which is not one of its pages";
    // The table's own definition elsewhere, known by its map naming this table's pages.
    for (MdbCatalogEntry* entry : CatalogTables(mdb)) {
        if (entry->table_pg == own)
            continue;
        const CCheckedTable other(*entry, pages);
        for (std::uint32_t page : other.MapPages())
            if (PageOwner(mdb, page) == own)
                return "the definition of table " + table.Name() + " lies on page " +
                       std::to_string(entry->table_pg) + ", not on page " + std::to_string(own);
    }
    return std::nullopt;
}

// A column that the catalog describes, keeping properties under its name, but that the
// definition lacks; nothing when it has every column described.
std::optional<std::string> UndefinedDescribedColumn(const CCheckedTable& table) {
    GPtrArray* described = table.Def().entry->props;
    for (unsigned int i = 0; described && i < described->len; ++i) {
        const auto* properties = static_cast<MdbProperties*>(g_ptr_array_index(described, i));
        // The table's own properties come under its name, or none.
        const char* column = properties->name;
        if (!column || !*column || EqualNoCase(column, table.Name()))
            continue;
        if (!table.HasColumn(column))
            return "the definition of table " + table.Name() + " lacks column " + column +
                   ", which its list of tables describes";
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
    // Opened first to name why it cannot be, which the library does not say, and without waiting,
    // so that a named pipe or a device is refused, not waited on.
    const CFileDescriptor opened(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!opened.IsOpen() || fstat(opened.Get(), &status) != 0)
        throw std::runtime_error(std::string("it cannot be opened: ") + std::strerror(errno));
    if (const std::optional<std::string> refusal = SpecialFileRefusal(status.st_mode))
        throw std::runtime_error(*refusal);
    // The library reads past the end of a file too short for its first page. It opens the file
    // checked here, whatever its name may have come to name since.
    const std::string checked = "/proc/self/fd/" + std::to_string(opened.Get());
    if (status.st_size > 0)
        handle->mdb = mdb_open(checked.c_str(), MDB_NOFLAGS);
    if (!handle->mdb)
        throw std::runtime_error("it cannot be opened as an Access database");
    // The library reads what is missing of a page as zeros: a file ends after a whole page.
    const auto pageSize = static_cast<std::uint64_t>(handle->mdb->fmt->pg_size);
    const auto size = static_cast<std::uint64_t>(status.st_size);
    handle->pages = size / pageSize;
    if (size % pageSize != 0)
        throw Damaged("it ends inside page " + std::to_string(handle->pages));
    ReadCatalog(handle->mdb, handle->pages);
}

CAccessTableReader::~CAccessTableReader() = default;

void CAccessTableReader::WriteTable(const std::string& table,
                                    const std::vector<WantedColumn>& columns, std::FILE* out) {
    MdbHandle* mdb = handle->mdb;
    MdbCatalogEntry* entry = FindTable(mdb, table);
    if (!entry)
        throw std::runtime_error("it has no table " + table);
    CCheckedTable definition(*entry, handle->pages);
    std::vector<BoundColumn> bound(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        if (definition.Bind(columns[i].name, bound[i]))
            continue;
        // A column is missing only from a definition that is the table's own, that reads its
        // rows whole and that has every column the catalog describes.
        std::optional<std::string> fault = ForeignDefinition(mdb, definition, handle->pages);
        if (!fault)
            fault = definition.ReadEveryRow([](unsigned long long) {});
        if (!fault)
            fault = UndefinedDescribedColumn(definition);
        if (fault)
            throw Damaged(*fault);
        throw std::runtime_error("table " + table + " has no column " + columns[i].name);
    }
    for (size_t i = 0; i < columns.size(); ++i)
        CheckColumnKind(*bound[i].column, definition.DefinedSize(*bound[i].column),
                        definition.Name(), columns[i].kind);

    const std::optional<std::string> fault = definition.ReadEveryRow([&](unsigned long long row) {
        for (const BoundColumn& column : bound) {
            CheckLongValue(mdb, column, table, row);
            WriteValue(mdb, column, out);
        }
    });
    if (fault)
        throw Damaged(*fault);
    std::fputc(accessrows::kEnd, out);
}
