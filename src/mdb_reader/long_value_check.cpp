#include "mdb_reader/long_value_check.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <sys/stat.h>

namespace {

// The field's header: four bytes of length and kind, then the page-row of the first part.
constexpr int kHeaderSize = 12;
constexpr std::uint32_t kInRow = 0x80000000;
constexpr std::uint32_t kOnePart = 0x40000000;
constexpr std::uint32_t kLengthMask = 0x3fffffff;

// A row's entry in its page's offset table: the row's start and two marks.
constexpr unsigned kRowStartMask = 0x1fff;
constexpr unsigned kRowDeleted = 0x8000;

// Every data page holds this type in its first byte; a long-value page of a Jet 4 (or later)
// file names "LVAL" where other data pages name their table.
constexpr unsigned char kDataPage = 0x01;
constexpr char kLongValueOwner[] = "LVAL";

unsigned Read16(const unsigned char* bytes, size_t at) {
    return bytes[at] | (static_cast<unsigned>(bytes[at + 1]) << 8);
}

std::uint32_t Read32(const unsigned char* bytes, size_t at) {
    return Read16(bytes, at) | (static_cast<std::uint32_t>(Read16(bytes, at + 2)) << 16);
}

struct PartRow {
    const unsigned char* bytes = nullptr;
    size_t size = 0;
};

// The row that a page-row names, read into the library's second page buffer; else why not.
std::optional<PartRow> FindPart(MdbHandle* mdb, std::uint32_t pageRow, std::string& fault) {
    const std::uint32_t page = pageRow >> 8;
    const unsigned row = pageRow & 0xff;
    const size_t pageSize = static_cast<size_t>(mdb->fmt->pg_size);
    const std::string where = "page " + std::to_string(page);
    // The library reads a page past the end of the file as a page of zeros.
    struct stat file {};
    if (fstat(fileno(mdb->f->stream), &file) != 0 ||
        static_cast<std::uint64_t>(file.st_size) / pageSize <= page ||
        mdb_read_alt_pg(mdb, page) != mdb->fmt->pg_size) {
        fault = "lies on " + where + ", which the file does not have";
        return std::nullopt;
    }
    const unsigned char* bytes = mdb->alt_pg_buf;
    if (bytes[0] != kDataPage ||
        (mdb->f->jet_version != MDB_VER_JET3 &&
         std::memcmp(bytes + 4, kLongValueOwner, sizeof kLongValueOwner - 1) != 0)) {
        fault = "lies on " + where + ", which is not a long-value page";
        return std::nullopt;
    }
    const size_t countAt = mdb->fmt->row_count_offset;
    const unsigned rows = Read16(bytes, countAt);
    const size_t tableEnd = countAt + 2 + 2 * static_cast<size_t>(rows);
    const unsigned entry =
        row < rows && tableEnd <= pageSize ? Read16(bytes, countAt + 2 + 2 * row) : kRowDeleted;
    const size_t start = entry & kRowStartMask;
    const size_t end =
        row == 0 ? pageSize : Read16(bytes, countAt + 2 * static_cast<size_t>(row)) & kRowStartMask;
    if ((entry & kRowDeleted) || start < tableEnd || start > end || end > pageSize) {
        fault = "lies in row " + std::to_string(row) + " of " + where + ", which it does not have";
        return std::nullopt;
    }
    return PartRow{bytes + start, end - start};
}

} // namespace

std::optional<std::string> LongValueFault(MdbHandle* mdb, const unsigned char* field, int size) {
    if (size < kHeaderSize)
        return "is cut short";
    const std::uint32_t header = Read32(field, 0);
    const std::uint32_t length = header & kLengthMask;
    std::uint32_t pageRow = Read32(field, 4);
    const std::string recorded = "is recorded as " + std::to_string(length) + " bytes, but ";
    if ((header & kInRow) && (header & kOnePart))
        return "is marked both as kept in its row and as kept in one long-value row";
    if (header & kInRow) {
        if (length > static_cast<std::uint32_t>(size - kHeaderSize))
            return recorded + "its row has room for " + std::to_string(size - kHeaderSize);
        return std::nullopt;
    }
    std::string fault;
    if (header & kOnePart) {
        const std::optional<PartRow> part = FindPart(mdb, pageRow, fault);
        if (!part)
            return fault;
        if (part->size != length)
            return recorded + "its long-value row holds " + std::to_string(part->size);
        return std::nullopt;
    }
    // A chain: each part starts with the page-row of the next; the last part's is zero, and any
    // other names a part that must be there, page 0 or not.
    std::set<std::uint32_t> seen;
    std::uint64_t total = 0;
    do {
        if (!seen.insert(pageRow).second)
            return "names row " + std::to_string(pageRow & 0xff) + " of page " +
                   std::to_string(pageRow >> 8) + " twice in its chain";
        const std::optional<PartRow> part = FindPart(mdb, pageRow, fault);
        if (!part)
            return fault;
        if (part->size < 4)
            return "has a part of its chain cut short";
        total += part->size - 4;
        if (total > length)
            return recorded + "its chain holds more";
        pageRow = Read32(part->bytes, 0);
    } while (pageRow != 0);
    if (total != length)
        return recorded + "its chain holds " + std::to_string(total);
    return std::nullopt;
}
