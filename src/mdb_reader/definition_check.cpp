#include "mdb_reader/definition_check.h"

#include "mdb_reader/access_column_type.h"
#include "mdb_reader/damage.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr unsigned char kDefinitionPage = 0x02;

// The parts of a Jet 4 definition that the library's format constants do not place: the page
// that it goes on to, its length, the counts before the column count, and the sizes of what
// follows the column entries.
constexpr int kNextPageAt = 4;
// The header that each page of a definition starts with, its type and the page it goes on to.
constexpr int kPageHeader = 8;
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
// A Text column holds up to 255 characters of two bytes.
constexpr unsigned kLongestText = 510;

unsigned Read16(const std::vector<unsigned char>& bytes, std::uint64_t at) {
    return static_cast<unsigned>(
        mdb_get_int16(const_cast<unsigned char*>(bytes.data()), static_cast<int>(at)));
}

std::uint32_t Read32(const std::vector<unsigned char>& bytes, int at) {
    return static_cast<std::uint32_t>(mdb_get_int32(const_cast<unsigned char*>(bytes.data()), at));
}

// A name of the definition, UTF-16 as Jet 4 keeps it, in UTF-8; a character that UTF-16 cannot
// stand for alone comes as U+FFFD.
std::string NameText(const std::vector<unsigned char>& bytes, std::uint64_t at, unsigned length) {
    std::string text;
    for (std::uint64_t i = at; i + 1 < at + length; i += 2) {
        unsigned code = Read16(bytes, i);
        if (code >= 0xd800 && code < 0xe000 && i + 3 < at + length &&
            Read16(bytes, i + 2) >= 0xdc00 && Read16(bytes, i + 2) < 0xe000 && code < 0xdc00) {
            code = 0x10000 + ((code - 0xd800) << 10) + (Read16(bytes, i + 2) - 0xdc00);
            i += 2;
        } else if (code >= 0xd800 && code < 0xe000) {
            code = 0xfffd;
        }
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xc0 | code >> 6);
            text += static_cast<char>(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xe0 | code >> 12);
            text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
            text += static_cast<char>(0x80 | (code & 0x3f));
        } else {
            text += static_cast<char>(0xf0 | code >> 18);
            text += static_cast<char>(0x80 | (code >> 12 & 0x3f));
            text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
            text += static_cast<char>(0x80 | (code & 0x3f));
        }
    }
    return text;
}

// Walks the parts of a definition in their order, as far as they lie in its bytes.
class DefinitionParts {
public:
    DefinitionParts(const std::vector<unsigned char>& bytes, std::uint64_t start)
        : bytes(bytes), at(start) {}

    std::uint64_t At() const { return at; }

    // Passes a part of the given size; false when it ends beyond the bytes.
    bool Pass(std::uint64_t size) {
        at += size;
        return at <= bytes.size();
    }

    // Passes a name, led by its length; the name, or nothing when it ends beyond the bytes.
    std::optional<std::string> PassName() {
        if (at + kNameLengthSize > bytes.size())
            return std::nullopt;
        const unsigned length = Read16(bytes, at);
        const std::uint64_t start = at + kNameLengthSize;
        if (!Pass(kNameLengthSize + length))
            return std::nullopt;
        return NameText(bytes, start, length);
    }

    // Passes the entries of the long columns' page maps and their end mark, collecting the
    // numbers of the columns they name.
    bool PassLongColumns(std::vector<unsigned>& numbers) {
        while (at + 2 <= bytes.size()) {
            const unsigned number = Read16(bytes, at);
            if (number == kLongColumnsEnd)
                return Pass(2);
            numbers.push_back(number);
            if (!Pass(kLongColumnEntrySize))
                return false;
        }
        return false;
    }

private:
    const std::vector<unsigned char>& bytes;
    std::uint64_t at;
};

// The columns of the entries, which lie in the bytes from `at`.
std::vector<DefinedColumn> Columns(const std::vector<unsigned char>& bytes, std::uint64_t at,
                                   unsigned count, const MdbFormatConstants& format) {
    std::vector<DefinedColumn> columns;
    for (unsigned i = 0; i < count; ++i, at += format.tab_col_entry_size) {
        const bool fixed = (bytes[at + format.col_flags_offset] & kFixedColumn) != 0;
        columns.push_back(
            {.number = Read16(bytes, at + format.col_num_offset),
             .type = bytes[at],
             .fixed = fixed,
             .fixedStart = fixed ? Read16(bytes, at + format.tab_col_offset_fixed) : 0,
             .size = Read16(bytes, at + format.col_size_offset)});
    }
    return columns;
}

// What is wrong with the columns of a definition, named as given, or with the numbers of the
// columns whose page maps follow them. Columns deleted leave their numbers, places and bytes
// unused, so those need not follow one another, and the counts of columns and of columns of
// varying length before the entries are maxima: they cover the columns listed, and may pass them.
std::optional<std::string> ColumnFault(const std::vector<unsigned char>& bytes, std::uint64_t at,
                                       const std::vector<DefinedColumn>& columns,
                                       const std::vector<std::string>& names,
                                       const std::vector<unsigned>& longColumns,
                                       const MdbFormatConstants& format) {
    const unsigned maxColumns = Read16(bytes, format.tab_num_cols_offset - kMaxColumnsBeforeCount);
    const unsigned variableColumns =
        Read16(bytes, format.tab_num_cols_offset - kVariableColumnsBeforeCount);
    if (columns.empty())
        return std::string("has no columns");
    std::set<unsigned> numbers;
    std::set<unsigned> places;
    // The bytes of a row that each column of fixed size takes, and the column's index.
    std::vector<std::tuple<unsigned, unsigned, size_t>> fixedBytes;
    for (size_t i = 0; i < columns.size(); ++i, at += format.tab_col_entry_size) {
        const DefinedColumn& defined = columns[i];
        const std::string column = "column " + names[i];
        if (defined.type == 0 || defined.type > MDB_COMPLEX)
            return "gives " + column + " the unknown type " + std::to_string(defined.type);
        if (defined.number >= maxColumns)
            return "gives " + column + " the number " + std::to_string(defined.number) +
                   ", but its rows hold " + std::to_string(maxColumns) + " columns";
        if (!numbers.insert(defined.number).second)
            return "gives " + column + " the number " + std::to_string(defined.number) +
                   ", which another column has";
        // A Yes/No column keeps its value among the row's NULL marks, whatever its size; a column
        // read is checked for its size on its own.
        const std::optional<AccessColumnType> known = AccessColumnTypeOf(defined.type);
        const std::optional<unsigned> typeSize = known ? known->size : std::nullopt;
        if (defined.type != MDB_BOOL && typeSize && defined.size != *typeSize)
            return "gives " + column + " a size of " + std::to_string(defined.size) +
                   " bytes, where its type has " + std::to_string(*typeSize);
        // A Memo column keeps a pointer to its value in the row, which read as text is none.
        if (defined.type == MDB_TEXT && (defined.size == 0 || defined.size > kLongestText))
            return "gives " + column + ", of type Text, a size of " + std::to_string(defined.size) +
                   " bytes, which no text has";
        if (!defined.fixed) {
            // A column deleted leaves its place unused.
            const unsigned place = Read16(bytes, at + format.tab_col_offset_var);
            if (place >= maxColumns || !places.insert(place).second)
                return "gives " + column + " the place " + std::to_string(place) +
                       " among the columns of varying length, which is not its own";
        } else if (defined.type != MDB_BOOL) {
            // A Yes/No column keeps its value among the row's NULL marks, not in these bytes.
            fixedBytes.emplace_back(defined.fixedStart, defined.fixedStart + defined.size, i);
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
        if (std::get<0>(fixedBytes[i]) < std::get<1>(fixedBytes[i - 1]))
            return "gives columns " + names[std::get<2>(fixedBytes[i - 1])] + " and " +
                   names[std::get<2>(fixedBytes[i])] + " the same bytes of a row";
    return std::nullopt;
}

// Why the page is no definition page of the file: the file does not have it, it cannot be read,
// or it is of another kind; nothing when it is one. Reads it into the library's second page
// buffer.
std::optional<std::string> PageFault(MdbHandle* mdb, unsigned long page, std::uint64_t pages) {
    if (page >= pages)
        return std::string("which the file does not have");
    if (mdb_read_alt_pg(mdb, page) != mdb->fmt->pg_size)
        return std::string("which cannot be read");
    if (mdb->alt_pg_buf[0] != kDefinitionPage)
        return std::string("which holds no table definition");
    return std::nullopt;
}

} // namespace

std::optional<std::string> DefinitionPageFault(MdbHandle* mdb, const std::string& table,
                                               unsigned long page, std::uint64_t pages) {
    if (const std::optional<std::string> fault = PageFault(mdb, page, pages))
        return "table " + table + " is defined on page " + std::to_string(page) + ", " + *fault;
    return std::nullopt;
}

CTableLayout CheckedDefinition(MdbHandle* mdb, const std::string& table, unsigned long page,
                               std::uint64_t pages) {
    if (std::optional<std::string> fault = DefinitionPageFault(mdb, table, page, pages))
        throw Damaged(*fault);
    if (mdb->f->jet_version != MDB_VER_JET4)
        return CTableLayout();
    const MdbFormatConstants& format = *mdb->fmt;
    const std::string definition =
        "the definition of table " + table + " on page " + std::to_string(page) + " ";
    // Its first page whole, then each page it goes on to after that page's header.
    std::vector<unsigned char> bytes(mdb->alt_pg_buf, mdb->alt_pg_buf + format.pg_size);
    std::set<unsigned long> onPages = {page};
    for (unsigned long next = Read32(bytes, kNextPageAt); next != 0;
         next = static_cast<std::uint32_t>(mdb_get_int32(mdb->alt_pg_buf, kNextPageAt))) {
        const std::string goesOn = definition + "goes on to page " + std::to_string(next) + ", ";
        if (!onPages.insert(next).second)
            throw Damaged(goesOn + "which it has already");
        if (const std::optional<std::string> fault = PageFault(mdb, next, pages))
            throw Damaged(goesOn + *fault);
        bytes.insert(bytes.end(), mdb->alt_pg_buf + kPageHeader, mdb->alt_pg_buf + format.pg_size);
    }

    const std::uint64_t columnCount = Read16(bytes, format.tab_num_cols_offset);
    const std::uint64_t indexes = Read32(bytes, format.tab_num_idxs_offset);
    const std::uint64_t realIndexes = Read32(bytes, format.tab_num_ridxs_offset);
    DefinitionParts parts(bytes, format.tab_cols_start_offset);
    bool inBytes = parts.Pass(realIndexes * format.tab_ridx_entry_size);
    const std::uint64_t columnsAt = parts.At();
    inBytes = inBytes && parts.Pass(columnCount * format.tab_col_entry_size);
    std::vector<std::string> names;
    for (std::uint64_t i = 0; inBytes && i < columnCount; ++i) {
        std::optional<std::string> name = parts.PassName();
        inBytes = name.has_value();
        if (name && name->empty())
            throw Damaged(definition + "has a column without a name");
        if (name)
            names.push_back(std::move(*name));
    }
    inBytes =
        inBytes && parts.Pass(realIndexes * kRealIndexSize) && parts.Pass(indexes * kIndexSize);
    for (std::uint64_t i = 0; inBytes && i < indexes; ++i)
        inBytes = parts.PassName().has_value();
    std::vector<unsigned> longColumns;
    inBytes = inBytes && parts.PassLongColumns(longColumns);
    if (!inBytes)
        throw Damaged(definition + (onPages.size() == 1 ? "runs past the end of its page"
                                                        : "runs past the end of its last page"));
    const std::uint32_t length = Read32(bytes, kLengthAt);
    if (parts.At() != length)
        throw Damaged(definition + "gives its length as " + std::to_string(length) +
                      " bytes, but its parts take " + std::to_string(parts.At()));
    std::vector<DefinedColumn> columns =
        Columns(bytes, columnsAt, static_cast<unsigned>(columnCount), format);
    if (const std::optional<std::string> fault =
            ColumnFault(bytes, columnsAt, columns, names, longColumns, format))
        throw Damaged(definition + *fault);
    return CTableLayout(std::move(columns));
}
