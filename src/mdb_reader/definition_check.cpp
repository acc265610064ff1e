#include "mdb_reader/definition_check.h"

#include "mdb_reader/access_column_type.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr unsigned char kDefinitionPage = 0x02;

// The parts of a Jet 4 definition that the library's format constants do not place: the page
// that it goes on to, its length, the counts before the column count, and the sizes of what
// follows the column entries.
constexpr int kNextPageAt = 4;
constexpr int kLengthAt = 8;
constexpr int kMaxColumnsBeforeCount = 4;
constexpr int kVariableColumnsBeforeCount = 2;
constexpr std::uint64_t kNameLengthSize = 2;
constexpr std::uint64_t kRealIndexSize = 52;
constexpr std::uint64_t kIndexSize = 28;
// The entries of the Memo and OLE columns' own page maps end with this column number.
constexpr std::uint64_t kLongColumnEntrySize = 10;
constexpr unsigned kLongColumnsEnd = 0xffff;

constexpr unsigned char kFixedColumn = 0x01;

unsigned Read16(const std::vector<unsigned char>& bytes, std::uint64_t at) {
    return static_cast<unsigned>(
        mdb_get_int16(const_cast<unsigned char*>(bytes.data()), static_cast<int>(at)));
}

std::uint32_t Read32(const std::vector<unsigned char>& bytes, int at) {
    return static_cast<std::uint32_t>(mdb_get_int32(const_cast<unsigned char*>(bytes.data()), at));
}

// Walks the parts of a definition in their order, as far as they lie on its page.
class DefinitionParts {
public:
    DefinitionParts(const std::vector<unsigned char>& page, std::uint64_t start)
        : page(page), at(start) {}

    std::uint64_t At() const { return at; }

    // Passes a part of the given size; false when it ends beyond the page.
    bool Pass(std::uint64_t size) {
        at += size;
        return at <= page.size();
    }

    // Passes a name, led by its length; the length, or nothing when it ends beyond the page.
    std::optional<unsigned> PassName() {
        if (at + kNameLengthSize > page.size())
            return std::nullopt;
        const unsigned length = Read16(page, at);
        if (!Pass(kNameLengthSize + length))
            return std::nullopt;
        return length;
    }

    // Passes the entries of the long columns' page maps and their end mark, collecting the
    // numbers of the columns they name.
    bool PassLongColumns(std::vector<unsigned>& numbers) {
        while (at + 2 <= page.size()) {
            const unsigned number = Read16(page, at);
            if (number == kLongColumnsEnd)
                return Pass(2);
            numbers.push_back(number);
            if (!Pass(kLongColumnEntrySize))
                return false;
        }
        return false;
    }

private:
    const std::vector<unsigned char>& page;
    std::uint64_t at;
};

// What is wrong with the column entries, which lie on the page from `at`, or with the numbers of
// the columns whose page maps follow them. Columns deleted leave their numbers, places and bytes
// unused, so those need not follow one another, and the counts of columns and of columns of
// varying length before the entries are maxima: they cover the columns listed, and may pass them.
std::optional<std::string> ColumnFault(const std::vector<unsigned char>& page, std::uint64_t at,
                                       const std::vector<unsigned>& longColumns,
                                       const MdbFormatConstants& format) {
    const unsigned columns = Read16(page, format.tab_num_cols_offset);
    const unsigned maxColumns = Read16(page, format.tab_num_cols_offset - kMaxColumnsBeforeCount);
    const unsigned variableColumns =
        Read16(page, format.tab_num_cols_offset - kVariableColumnsBeforeCount);
    if (columns == 0)
        return std::string("has no columns");
    std::set<unsigned> numbers;
    std::set<unsigned> places;
    // The bytes of a row that each column of fixed size takes.
    std::vector<std::pair<unsigned, unsigned>> fixedBytes;
    for (unsigned i = 0; i < columns; ++i, at += format.tab_col_entry_size) {
        const std::string column = "its column " + std::to_string(i + 1);
        const int type = page[at];
        const unsigned number = Read16(page, at + format.col_num_offset);
        const bool fixed = (page[at + format.col_flags_offset] & kFixedColumn) != 0;
        const unsigned size = Read16(page, at + format.col_size_offset);
        if (type == 0 || type > MDB_COMPLEX)
            return "gives " + column + " the unknown type " + std::to_string(type);
        if (number >= maxColumns)
            return "gives " + column + " the number " + std::to_string(number) + ", but its rows " +
                   "hold " + std::to_string(maxColumns) + " columns";
        if (!numbers.insert(number).second)
            return "gives " + column + " the number " + std::to_string(number) +
                   ", which another column has";
        // A Yes/No column keeps its value among the row's NULL marks, whatever its size; a column
        // read is checked for its size on its own.
        const std::optional<AccessColumnType> known = AccessColumnTypeOf(type);
        const std::optional<unsigned> typeSize = known ? known->size : std::nullopt;
        if (type != MDB_BOOL && typeSize && size != *typeSize)
            return "gives " + column + " a size of " + std::to_string(size) +
                   " bytes, where its type has " + std::to_string(*typeSize);
        if (!fixed) {
            // A column deleted leaves its place unused.
            const unsigned place = Read16(page, at + format.tab_col_offset_var);
            if (place >= maxColumns || !places.insert(place).second)
                return "gives " + column + " the place " + std::to_string(place) +
                       " among the columns of varying length, which is not its own";
        } else if (type != MDB_BOOL) {
            // A Yes/No column keeps its value among the row's NULL marks, not in these bytes.
            const unsigned start = Read16(page, at + format.tab_col_offset_fixed);
            fixedBytes.emplace_back(start, start + size);
        }
    }
    if (places.size() > variableColumns)
        return "counts " + std::to_string(variableColumns) +
               " columns of varying length, but has " + std::to_string(places.size());
    for (unsigned number : longColumns)
        if (number >= maxColumns)
            return "keeps a page map for column number " + std::to_string(number) +
                   ", but its rows hold " + std::to_string(maxColumns) + " columns";
    std::sort(fixedBytes.begin(), fixedBytes.end());
    for (size_t i = 1; i < fixedBytes.size(); ++i)
        if (fixedBytes[i].first < fixedBytes[i - 1].second)
            return "gives two columns the same bytes of a row";
    return std::nullopt;
}

} // namespace

std::optional<std::string> DefinitionPageFault(MdbHandle* mdb, const std::string& table,
                                               unsigned long page, std::uint64_t pages) {
    const std::string where = "table " + table + " is defined on page " + std::to_string(page);
    if (page >= pages)
        return where + ", which the file does not have";
    if (mdb_read_alt_pg(mdb, page) != mdb->fmt->pg_size)
        return where + ", which cannot be read";
    if (mdb->alt_pg_buf[0] != kDefinitionPage)
        return where + ", which holds no table definition";
    return std::nullopt;
}

std::optional<std::string> DefinitionFault(MdbHandle* mdb, const std::string& table,
                                           unsigned long page, std::uint64_t pages) {
    if (std::optional<std::string> fault = DefinitionPageFault(mdb, table, page, pages))
        return fault;
    if (mdb->f->jet_version != MDB_VER_JET4)
        return std::nullopt;
    const MdbFormatConstants& format = *mdb->fmt;
    const std::vector<unsigned char> bytes(mdb->alt_pg_buf, mdb->alt_pg_buf + format.pg_size);

    const std::string definition =
        "the definition of table " + table + " on page " + std::to_string(page) + " ";
    const std::uint64_t columns = Read16(bytes, format.tab_num_cols_offset);
    const std::uint64_t indexes = Read32(bytes, format.tab_num_idxs_offset);
    const std::uint64_t realIndexes = Read32(bytes, format.tab_num_ridxs_offset);
    DefinitionParts parts(bytes, format.tab_cols_start_offset);
    bool onPage = parts.Pass(realIndexes * format.tab_ridx_entry_size);
    const std::uint64_t columnsAt = parts.At();
    onPage = onPage && parts.Pass(columns * format.tab_col_entry_size);
    for (std::uint64_t i = 0; onPage && i < columns; ++i) {
        const std::optional<unsigned> length = parts.PassName();
        onPage = length.has_value();
        if (length && *length == 0)
            return definition + "has a column without a name";
    }
    onPage = onPage && parts.Pass(realIndexes * kRealIndexSize) && parts.Pass(indexes * kIndexSize);
    for (std::uint64_t i = 0; onPage && i < indexes; ++i)
        onPage = parts.PassName().has_value();
    std::vector<unsigned> longColumns;
    onPage = onPage && parts.PassLongColumns(longColumns);
    if (!onPage)
        return Read32(bytes, kNextPageAt) != 0
                   ? std::nullopt
                   : std::optional<std::string>(definition + "runs past the end of its page");
    const std::uint32_t length = Read32(bytes, kLengthAt);
    if (parts.At() != length)
        return definition + "gives its length as " + std::to_string(length) +
               " bytes, but its parts take " + std::to_string(parts.At());
    if (const std::optional<std::string> fault = ColumnFault(bytes, columnsAt, longColumns, format))
        return definition + *fault;
    return std::nullopt;
}

std::map<unsigned, unsigned> DefinedColumnSizes(MdbHandle* mdb, unsigned long page) {
    const MdbFormatConstants& format = *mdb->fmt;
    std::map<unsigned, unsigned> sizes;
    if (mdb->f->jet_version != MDB_VER_JET4 || mdb_read_alt_pg(mdb, page) != format.pg_size)
        return sizes;
    const std::vector<unsigned char> bytes(mdb->alt_pg_buf, mdb->alt_pg_buf + format.pg_size);
    const std::uint64_t columns = Read16(bytes, format.tab_num_cols_offset);
    std::uint64_t at =
        format.tab_cols_start_offset +
        std::uint64_t{Read32(bytes, format.tab_num_ridxs_offset)} * format.tab_ridx_entry_size;
    for (std::uint64_t i = 0; i < columns && at + format.tab_col_entry_size <= bytes.size();
         ++i, at += format.tab_col_entry_size)
        sizes[Read16(bytes, at + format.col_num_offset)] =
            Read16(bytes, at + format.col_size_offset);
    return sizes;
}
