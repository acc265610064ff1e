#include "mdb_reader/table_layout.h"

#include <utility>

// The library's header wraps itself in extern "C": the standard headers must come first.
#include <mdbtools.h>

namespace {

// A row's counts: of its columns at its start, and of its columns of varying length before its
// NULL marks, one bit a column. Before that count lie the place of each varying column's data,
// the first column's last, and before them the end of its data: the place nearest the count is
// where the fixed part ends.
constexpr std::size_t kCountSize = 2;
constexpr std::size_t kPlaceSize = 2;

unsigned Read16(const unsigned char* bytes, std::size_t at) {
    return static_cast<unsigned>(bytes[at] | bytes[at + 1] << 8);
}

} // namespace

std::optional<unsigned> CTableLayout::SizeOf(unsigned number) const {
    for (const DefinedColumn& column : columns)
        if (column.number == number)
            return column.size;
    return std::nullopt;
}

std::optional<std::string>
CTableLayout::RowFault(const unsigned char* row, std::size_t length,
                       const std::function<std::string(unsigned)>& nameOf) const {
    if (columns.empty())
        return std::nullopt;
    const std::string bytes = std::to_string(length) + " bytes";
    if (length < kCountSize)
        return "has no count of its columns in its " + bytes;
    const unsigned rowColumns = Read16(row, 0);
    const std::size_t nullMarks = (rowColumns + 7) / 8;
    if (length < 2 * kCountSize + nullMarks + kPlaceSize)
        return "counts " + std::to_string(rowColumns) + " columns, whose marks its " + bytes +
               " cannot hold";
    const std::size_t varyingCountAt = length - nullMarks - kCountSize;
    const unsigned varying = Read16(row, varyingCountAt);
    if (varyingCountAt < kCountSize + kPlaceSize * (varying + 1))
        return "counts " + std::to_string(varying) +
               " columns of varying length, whose places its " + bytes + " cannot hold";
    const std::size_t fixedEnd = Read16(row, varyingCountAt - kPlaceSize);
    const std::size_t placesStart = varyingCountAt - kPlaceSize * (varying + 1);
    if (fixedEnd < kCountSize || fixedEnd > placesStart)
        return "has its fixed part end at byte " + std::to_string(fixedEnd) + ", outside its data";
    for (const DefinedColumn& column : columns) {
        if (!column.fixed || column.type == MDB_BOOL || column.number >= rowColumns)
            continue;
        const std::size_t start = kCountSize + column.fixedStart;
        if (start + column.size > fixedEnd)
            return "holds column " + nameOf(column.number) + " in bytes " + std::to_string(start) +
                   " to " + std::to_string(start + column.size - 1) + ", past its fixed part, " +
                   "which ends at byte " + std::to_string(fixedEnd - 1);
    }
    return std::nullopt;
}
