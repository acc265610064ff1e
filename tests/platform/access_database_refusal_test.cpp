// The window database reader on files that are no regular files, and on copies of the
// repository's window databases whose catalog or table definitions are damaged as a failing disk
// or a faulty program leaves them: zeroed, swapped, pointed elsewhere, with counts and column types
// changed and page maps emptied. Each is refused, naming what is wrong, or read with the very rows
// of the sound file; none is said to lack a table or column it has, and the reader never ends by a
// signal. What a sound file can hold, a column deleted and counts above its columns, is read
// with the rows of the file it came from.

#include "platform/access_database.h"
#include "platform/db_exception.h"
#include "support/temp_workplace.h"
#include "support/window_db.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <sys/stat.h>
#include <vector>

namespace {

// The columns the window import reads, with the kinds it wants of them.
const std::vector<WantedColumn> windowColumns = {
    {"ID", ValueKind::Number},         {"Name", ValueKind::Text},
    {"UvalWinter", ValueKind::Number}, {"Tvis", ValueKind::Number},
    {"SHGC", ValueKind::Number},       {"ProjectedArea", ValueKind::Number},
    {"Width", ValueKind::Number},      {"Height", ValueKind::Number}};

// What reading the window table of a file gives: its rows, or the refusal's text.
struct ReadOutcome {
    std::vector<std::vector<CDbValue>> rows;
    std::string refusal;
};

ReadOutcome ReadWindowTable(const std::filesystem::path& file,
                            const std::vector<WantedColumn>& columns = windowColumns) {
    try {
        return {CAccessDatabase(file).ReadTable("window", columns), {}};
    } catch (const CDbException& error) {
        return {{}, error.Message()};
    }
}

// The layout of a Jet 4 file, as far as the damage made here needs it. A data page names the
// definition of its table at byte 4, counts its rows at 12 and lists where each starts from 14;
// the high bits of a start mark a row stored elsewhere (its bytes then name the page and row where)
// or deleted.
constexpr size_t kPageSize = 4096;
constexpr unsigned char kDataPage = 0x01;
constexpr unsigned char kDefinitionPage = 0x02;
constexpr size_t kOwnerAt = 4;
constexpr size_t kRowCountAt = 12;
constexpr size_t kRowStartsAt = 14;
constexpr unsigned kRowStartMask = 0x1fff;
constexpr unsigned kRowElsewhere = 0x4000;
constexpr unsigned kRowDeleted = 0x8000;
// The catalog is defined on page 2. Each of its rows starts with its column count; the ID (for a
// table, the page of its definition) follows, and the type (1 for a table) comes 8 bytes later.
constexpr size_t kCatalogDefinition = 2;
constexpr size_t kIdInRow = 2;
constexpr size_t kTypeInRow = 10;
constexpr unsigned kTableType = 1;
// Every file here defines its table window on page 24.
constexpr size_t kWindowDefinition = 24;
// A definition's counts, where the page and row of its page map lie, and its column entries and
// the names after them.
struct Count {
    const char* name;
    size_t at;
    size_t size;
};
constexpr Count kRowCount{"row count", 16, 4};
constexpr Count kColumnMaximum{"column maximum", 41, 2};
constexpr Count kVaryingColumnCount{"count of columns of varying length", 43, 2};
constexpr Count kColumnCount{"column count", 45, 2};
constexpr Count kIndexCount{"index count", 47, 4};
constexpr Count kIndexEntryCount{"count of index entries", 51, 4};
constexpr Count kLength{"length", 8, 4};
constexpr size_t kPageMapAt = 55;
constexpr size_t kIndexEntriesAt = 63;
constexpr size_t kIndexEntrySize = 12;
constexpr size_t kColumnEntrySize = 25;
// A column entry starts with its type and gives its size at byte 23. The columns of table window
// in their entries' order (Access's type numbers: 4 Long Integer, 10 Text, 3 Integer, 7 Double).
constexpr size_t kColumnSizeInEntry = 23;
// An entry also gives the column's number at byte 5, its place among the columns of varying length
// at 7, its flags at 15 (1: of fixed size) and the offset of a fixed column's bytes at 21.
constexpr size_t kColumnNumberInEntry = 5;
constexpr size_t kColumnPlaceInEntry = 7;
constexpr size_t kColumnFlagsInEntry = 15;
constexpr size_t kFixedStartInEntry = 21;
constexpr unsigned kFixedColumnFlags = 0x03;
constexpr unsigned kVaryingColumnFlags = 0x02;
// A definition that goes on over more pages names the next at byte 4; each page after the first
// holds the next of its bytes after a header of 8.
constexpr size_t kNextPageAt = 4;
constexpr size_t kPageHeader = 8;
enum WindowEntry {
    kId,
    kName,
    kGlazing,
    kFrameMaterial,
    kPanes,
    kWidth,
    kHeight,
    kArea,
    kU,
    kShgc,
    kTvis
};

// The bytes of an Access file, read and changed by its layout.
class AccessBytes {
public:
    explicit AccessBytes(std::string bytes) : bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes; }
    size_t Pages() const { return bytes.size() / kPageSize; }
    unsigned char Kind(size_t page) const { return bytes[page * kPageSize]; }

    std::uint32_t Get(size_t at, size_t size) const {
        std::uint32_t value = 0;
        for (size_t i = size; i-- > 0;)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    }
    void Put(size_t at, size_t size, std::uint32_t value) {
        for (size_t i = 0; i < size; ++i, value >>= 8)
            bytes[at + i] = static_cast<char>(value & 0xff);
    }
    void Zero(size_t from, size_t to) { bytes.replace(from, to - from, to - from, '\0'); }
    void SwapPages(size_t a, size_t b) {
        const std::string page = bytes.substr(a * kPageSize, kPageSize);
        bytes.replace(a * kPageSize, kPageSize, bytes, b * kPageSize, kPageSize);
        bytes.replace(b * kPageSize, kPageSize, page);
    }

    // Where the start of a row of a page is listed.
    static size_t StartAt(size_t page, unsigned row) {
        return page * kPageSize + kRowStartsAt + 2 * row;
    }
    unsigned RowCount(size_t page) const { return Get(page * kPageSize + kRowCountAt, 2); }

    // The bytes of a row of a data page, as offsets in the file.
    struct Row {
        size_t start;
        size_t end;
    };
    Row RowAt(size_t page, unsigned row) const {
        const size_t end = row == 0 ? kPageSize : Get(StartAt(page, row - 1), 2) & kRowStartMask;
        return {page * kPageSize + (Get(StartAt(page, row), 2) & kRowStartMask),
                page * kPageSize + end};
    }

    // The data pages of the table defined on a page.
    std::vector<size_t> DataPagesOf(size_t definition) const {
        std::vector<size_t> pages;
        for (size_t page = 0; page < Pages(); ++page)
            if (Kind(page) == kDataPage && Get(page * kPageSize + kOwnerAt, 4) == definition)
                pages.push_back(page);
        return pages;
    }

    // The rows of the table defined on a page where their bytes lie: a row stored elsewhere
    // where it is stored.
    std::vector<Row> RowsOf(size_t definition) const {
        std::vector<Row> rows;
        for (size_t page : DataPagesOf(definition))
            for (unsigned row = 0; row < RowCount(page); ++row) {
                const unsigned start = Get(StartAt(page, row), 2);
                if (start & kRowDeleted)
                    continue;
                const Row stored = RowAt(page, row);
                if (!(start & kRowElsewhere)) {
                    rows.push_back(stored);
                    continue;
                }
                const std::uint32_t pageRow = Get(stored.start, 4);
                rows.push_back(RowAt(pageRow >> 8, pageRow & 0xff));
            }
        return rows;
    }

    std::vector<size_t> Definitions() const {
        std::vector<size_t> pages;
        for (size_t page = 0; page < Pages(); ++page)
            if (Kind(page) == kDefinitionPage)
                pages.push_back(page);
        return pages;
    }

    // The row that holds the page map of the table defined on a page.
    Row PageMapOf(size_t definition) const {
        const std::uint32_t pageRow = Get(definition * kPageSize + kPageMapAt, 4);
        return RowAt(pageRow >> 8, pageRow & 0xff);
    }

    // Where the entry of a column of the definition on a page lies.
    size_t ColumnEntryOf(size_t definition, unsigned column) const {
        const size_t base = definition * kPageSize;
        return base + kIndexEntriesAt +
               kIndexEntrySize * Get(base + kIndexEntryCount.at, kIndexEntryCount.size) +
               kColumnEntrySize * column;
    }

    // A column taken out of the definition on a page, entry and name, as Access deletes it: the
    // rows keep its bytes, and its number and place among the columns of varying length are left
    // unused.
    void DeleteColumn(size_t definition, unsigned column) {
        const size_t base = definition * kPageSize;
        const size_t name = NameLengthsOf(definition)[column];
        const size_t entry = ColumnEntryOf(definition, column);
        Cut(base, name, 2 + Get(name, 2));
        Cut(base, entry, kColumnEntrySize);
        Put(base + kColumnCount.at, kColumnCount.size,
            Get(base + kColumnCount.at, kColumnCount.size) - 1);
    }

    // Where the lengths of the column names of the definition on a page lie.
    std::vector<size_t> NameLengthsOf(size_t definition) const {
        const size_t base = definition * kPageSize;
        size_t at = base + kIndexEntriesAt +
                    kIndexEntrySize * Get(base + kIndexEntryCount.at, kIndexEntryCount.size) +
                    kColumnEntrySize * Get(base + kColumnCount.at, kColumnCount.size);
        std::vector<size_t> lengths;
        for (unsigned column = 0; column < Get(base + kColumnCount.at, kColumnCount.size);
             ++column) {
            lengths.push_back(at);
            at += 2 + Get(at, 2);
        }
        return lengths;
    }

    // The end of the fixed part of the rows of the table defined on a page: the end of the bytes
    // of its last fixed column (Yes/No columns keep theirs among the NULL marks).
    unsigned FixedPartOf(size_t definition) const {
        unsigned end = 0;
        for (unsigned column = 0; column < Get(definition * kPageSize + kColumnCount.at, 2);
             ++column) {
            const size_t entry = ColumnEntryOf(definition, column);
            if ((Get(entry + kColumnFlagsInEntry, 1) & 1) && Get(entry, 1) != 1)
                end = std::max(end, static_cast<unsigned>(Get(entry + kFixedStartInEntry, 2) +
                                                          Get(entry + kColumnSizeInEntry, 2)));
        }
        return end;
    }

    // Columns added to the definition on a page after its rows were written, each a column entry
    // and a name; the rows hold none of them. The counts and the length grow with them.
    struct AddedColumn {
        std::string name;
        unsigned type;
        unsigned size;
        bool fixed;
        unsigned fixedStart;
    };
    void AddColumns(size_t definition, const std::vector<AddedColumn>& columns) {
        const size_t base = definition * kPageSize;
        std::string whole = bytes.substr(base, Get(base + kLength.at, kLength.size));
        AccessBytes def(whole + std::string(kPageSize, '\0'));
        const unsigned count = def.Get(kColumnCount.at, kColumnCount.size);
        unsigned number = def.Get(kColumnMaximum.at, kColumnMaximum.size);
        unsigned place = def.Get(kVaryingColumnCount.at, kVaryingColumnCount.size);
        std::string entries;
        std::string names;
        for (const AddedColumn& column : columns) {
            AccessBytes entry(std::string(kColumnEntrySize, '\0'));
            entry.Put(0, 1, column.type);
            entry.Put(kColumnNumberInEntry, 2, number++);
            entry.Put(kColumnPlaceInEntry, 2, column.fixed ? 0 : place++);
            entry.Put(kColumnFlagsInEntry, 1,
                      column.fixed ? kFixedColumnFlags : kVaryingColumnFlags);
            entry.Put(kFixedStartInEntry, 2, column.fixed ? column.fixedStart : 0);
            entry.Put(kColumnSizeInEntry, 2, column.size);
            entries += entry.Bytes();
            AccessBytes name(std::string(2, '\0'));
            name.Put(0, 2, static_cast<std::uint32_t>(2 * column.name.size()));
            names += name.Bytes();
            for (char c : column.name)
                names += std::string{c, '\0'};
        }
        // The names of the columns follow their entries; the added ones after the last of both.
        const size_t namesEnd =
            def.NameLengthsOf(0).back() + 2 + def.Get(def.NameLengthsOf(0).back(), 2);
        whole.insert(namesEnd, names);
        whole.insert(def.ColumnEntryOf(0, count), entries);
        AccessBytes grown(whole);
        grown.Put(kColumnCount.at, kColumnCount.size,
                  count + static_cast<unsigned>(columns.size()));
        grown.Put(kColumnMaximum.at, kColumnMaximum.size, number);
        grown.Put(kVaryingColumnCount.at, kVaryingColumnCount.size, place);
        grown.Put(kLength.at, kLength.size, static_cast<std::uint32_t>(whole.size()));
        PutDefinition(definition, grown.Bytes());
    }

    // A definition put on its page and, what does not fit there, on pages added at the end of the
    // file, each naming the next.
    void PutDefinition(size_t definition, std::string whole) {
        const size_t base = definition * kPageSize;
        size_t page = definition;
        size_t at = base;
        size_t room = kPageSize;
        while (true) {
            const size_t part = std::min(room, whole.size());
            bytes.replace(at, part, whole, 0, part);
            bytes.replace(at + part, room - part, room - part, '\0');
            whole.erase(0, part);
            if (whole.empty())
                break;
            const size_t next = Pages();
            bytes.append(kPageSize, '\0');
            bytes[next * kPageSize] = static_cast<char>(kDefinitionPage);
            bytes[next * kPageSize + 1] = 1;
            Put(page * kPageSize + kNextPageAt, 4, static_cast<std::uint32_t>(next));
            page = next;
            at = next * kPageSize + kPageHeader;
            room = kPageSize - kPageHeader;
        }
    }

private:
    // Bytes taken out of the definition that starts at base: the rest of its page moves up, and
    // its length shrinks.
    void Cut(size_t base, size_t at, size_t size) {
        bytes.erase(at, size);
        bytes.insert(base + kPageSize - size, size, '\0');
        Put(base + kLength.at, kLength.size, Get(base + kLength.at, kLength.size) - size);
    }

    std::string bytes;
};

struct Mutant {
    std::string what;
    std::string bytes;
};

// Damaged copies of one file.
class Mutants {
public:
    explicit Mutants(const std::string& original) : original(original) {}

    const std::vector<Mutant>& List() const { return list; }

    void Add(const std::string& what, const std::function<void(AccessBytes&)>& damage) {
        AccessBytes copy(original.Bytes());
        damage(copy);
        list.push_back({what, copy.Bytes()});
    }

    // Each row of the catalog zeroed, and each table's row pointed at every other page and one
    // past the end; the catalog's pages zeroed, their rows' starts swapped and counts changed.
    void AddCatalogRows(bool tablesOnly) {
        const std::vector<AccessBytes::Row> rows = original.RowsOf(kCatalogDefinition);
        for (size_t i = 0; i < rows.size(); ++i) {
            const AccessBytes::Row row = rows[i];
            const std::string name = "catalog row " + std::to_string(i + 1);
            const bool table = original.Get(row.start + kTypeInRow, 2) == kTableType;
            if (table || !tablesOnly)
                Add(name + " zeroed", [row](AccessBytes& b) { b.Zero(row.start, row.end); });
            if (!table)
                continue;
            const std::uint32_t own = original.Get(row.start + kIdInRow, 4);
            for (size_t page = 0; page <= original.Pages(); ++page)
                if (page != own)
                    Add(name + " pointed at page " + std::to_string(page), [row, page](auto& b) {
                        b.Put(row.start + kIdInRow, 4, static_cast<std::uint32_t>(page));
                    });
        }
        if (tablesOnly)
            return;
        for (size_t page : original.DataPagesOf(kCatalogDefinition)) {
            const std::string name = "catalog page " + std::to_string(page);
            Add(name + " zeroed",
                [page](AccessBytes& b) { b.Zero(page * kPageSize, (page + 1) * kPageSize); });
            for (int change : {-1, 1})
                Add(name + " counting " + std::to_string(change) + " rows more",
                    [page, change](AccessBytes& b) {
                        b.Put(page * kPageSize + kRowCountAt, 2, b.RowCount(page) + change);
                    });
            for (unsigned row = 0; row + 1 < original.RowCount(page); ++row)
                Add(name + " with rows " + std::to_string(row) + " and " + std::to_string(row + 1) +
                        " swapped",
                    [page, row](AccessBytes& b) {
                        const unsigned first = b.Get(AccessBytes::StartAt(page, row), 2);
                        b.Put(AccessBytes::StartAt(page, row), 2,
                              b.Get(AccessBytes::StartAt(page, row + 1), 2));
                        b.Put(AccessBytes::StartAt(page, row + 1), 2, first);
                    });
        }
    }

    // The definition on a page zeroed, swapped with every other page, its counts changed and its
    // columns' names given other lengths.
    void AddDefinition(size_t definition) {
        const std::string name = "definition on page " + std::to_string(definition);
        const size_t base = definition * kPageSize;
        Add(name + " zeroed", [base](AccessBytes& b) { b.Zero(base, base + kPageSize); });
        for (size_t page = 1; page < original.Pages(); ++page)
            if (page != definition)
                Add(name + " swapped with page " + std::to_string(page),
                    [definition, page](AccessBytes& b) { b.SwapPages(definition, page); });
        for (const Count& count : {kRowCount, kColumnMaximum, kVaryingColumnCount, kColumnCount,
                                   kIndexCount, kIndexEntryCount, kLength}) {
            const std::uint32_t value = original.Get(base + count.at, count.size);
            const std::uint32_t all = count.size == 2 ? 0xffff : 0x7fffffff;
            for (std::uint32_t changed : {value - 1, value + 1, 0u, all})
                if (changed != value)
                    Add(name + " with its " + count.name + " " + std::to_string(changed),
                        [base, count, changed](AccessBytes& b) {
                            b.Put(base + count.at, count.size, changed);
                        });
        }
        // Said to go on to every page and one past the end.
        for (size_t page = 1; page <= original.Pages(); ++page)
            Add(name + " going on to page " + std::to_string(page), [base, page](AccessBytes& b) {
                b.Put(base + kNextPageAt, 4, static_cast<std::uint32_t>(page));
            });
        const std::vector<size_t> lengths = original.NameLengthsOf(definition);
        for (size_t i = 0; i < lengths.size(); ++i)
            for (int change : {-1, 1})
                Add(name + " with the name of column " + std::to_string(i + 1) + " " +
                        std::to_string(change) + " bytes longer",
                    [at = lengths[i], change](AccessBytes& b) {
                        b.Put(at, 2, b.Get(at, 2) + change);
                    });
    }

    // Each column of the definition on a page given every type Access has and some it has not,
    // but for those that hold the same kind of value in the same bytes: a Double that becomes a
    // Currency is a sound column of other numbers. A Text column holds its text in the row, a Memo
    // column a pointer to it.
    void AddColumnTypes(size_t definition) {
        const auto kind = [](unsigned type) {
            static const std::map<unsigned, std::string> kinds = {
                {2, "number 1"},   {3, "number 2"}, {4, "number 4"},
                {5, "number 8"},   {6, "number 4"}, {7, "number 8"},
                {16, "number 17"}, {10, "text"},    {12, "memo"}};
            const auto known = kinds.find(type);
            return known == kinds.end() ? std::to_string(type) : known->second;
        };
        const unsigned columns = original.Get(definition * kPageSize + kColumnCount.at, 2);
        for (unsigned column = 0; column < columns; ++column) {
            const size_t entry = original.ColumnEntryOf(definition, column);
            const unsigned own = original.Get(entry, 1);
            std::vector<unsigned> types(21);
            std::iota(types.begin(), types.end(), 0u);
            types.push_back(255);
            for (unsigned type : types)
                if (kind(type) != kind(own))
                    Add("column " + std::to_string(column + 1) + " of the definition on page " +
                            std::to_string(definition) + " given the type " + std::to_string(type),
                        [entry, type](AccessBytes& b) { b.Put(entry, 1, type); });
        }
    }

    // The page map of the definition on a page emptied and its pages taken away; unless only
    // emptied, the definition also pointed at every other row of the pages that hold page maps.
    void AddPageMap(size_t definition, bool emptiedOnly) {
        const std::string name = "page map of the definition on page " + std::to_string(definition);
        const size_t pointer = definition * kPageSize + kPageMapAt;
        const std::uint32_t own = original.Get(pointer, 4);
        const AccessBytes::Row map = original.PageMapOf(definition);
        Add(name + " emptied", [own](AccessBytes& b) {
            const size_t page = own >> 8;
            b.Put(AccessBytes::StartAt(page, own & 0xff), 2,
                  static_cast<std::uint32_t>(b.RowAt(page, own & 0xff).end - page * kPageSize));
        });
        if (emptiedOnly)
            return;
        // After its kind, a map holds its pages' bits or the pages that hold them.
        Add(name + " without pages", [map](AccessBytes& b) { b.Zero(map.start + 1, map.end); });
        // The page maps lie in rows of pages that belong to no table. The table's own map of
        // pages with free space may name the same pages.
        const std::uint32_t freeSpace = original.Get(pointer + 4, 4);
        for (size_t page : original.DataPagesOf(0))
            for (unsigned row = 0; row < original.RowCount(page); ++row) {
                const std::uint32_t other = static_cast<std::uint32_t>(page << 8 | row);
                if (other != own && other != freeSpace)
                    Add(name + " pointed at row " + std::to_string(row) + " of page " +
                            std::to_string(page),
                        [pointer, other](AccessBytes& b) { b.Put(pointer, 4, other); });
            }
    }

private:
    AccessBytes original;
    std::vector<Mutant> list;
};

// Refused as damaged, or as holding a column of another kind than the import's.
bool IsRefusal(const std::string& refusal) {
    static const std::regex otherKind(
        ": column \\w+ of table window is [^,]+, not (a number|text)$");
    return refusal.find(": it is damaged (") != std::string::npos ||
           refusal.find(": the file is damaged or cannot be read (") != std::string::npos ||
           std::regex_search(refusal, otherKind);
}

std::string Original(const std::string& file) {
    return TempWorkplace::ReadFile(WindowDbFile(file));
}

// Every mutant of a file is refused, without a signal, or read as the sound file is read: with
// the very same rows, or refused for the same missing column.
void ExpectRefusedOrReadAsSound(const std::string& file, const Mutants& mutants) {
    TempWorkplace work;
    const ReadOutcome sound = ReadWindowTable(work.WriteFile("mutant.mdb", Original(file)));
    for (const Mutant& mutant : mutants.List()) {
        SCOPED_TRACE(file + ", " + mutant.what);
        const ReadOutcome read = ReadWindowTable(work.WriteFile("mutant.mdb", mutant.bytes));
        if (read.refusal == sound.refusal) {
            EXPECT_TRUE(read.rows == sound.rows) << "read with rows other than the sound file's";
            continue;
        }
        EXPECT_TRUE(IsRefusal(read.refusal)) << read.refusal;
        EXPECT_EQ(read.refusal.find("signal"), std::string::npos) << read.refusal;
    }
}

std::filesystem::path ReadOnce(const TempWorkplace& work, const std::string& file,
                               const std::function<void(AccessBytes&)>& damage) {
    AccessBytes bytes(Original(file));
    damage(bytes);
    return work.WriteFile("damaged.mdb", bytes.Bytes());
}

// A damage done to a copy of a test file, and the cause the reader names when it refuses it.
struct Damage {
    const char* what;
    const char* file;
    std::function<void(AccessBytes&)> damage;
    std::string cause;
};

// Each damaged copy is refused as damaged, naming its cause.
void ExpectRefusedFor(const TempWorkplace& work, const std::vector<Damage>& damages) {
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        const std::filesystem::path file = ReadOnce(work, d.file, d.damage);
        EXPECT_EQ(ReadWindowTable(file).refusal,
                  file.string() + ": it is damaged (" + d.cause + ")");
    }
}

// A named pipe is refused at once, whether it is named to the program or has come in the place of
// the file by the time the reader opens it: opened for reading, it would hold the reader up to
// its time limit.
TEST(AccessDatabaseRefusal, ANamedPipeIsRefusedWithoutWaitingForIt) {
    TempWorkplace work;
    const std::filesystem::path pipe = work / "pipe.mdb";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    {
        // Refused before a reader would start: there is none to start.
        const AccessReaderSetup saved = CAccessDatabase::ReaderSetup();
        CAccessDatabase::ReaderSetup().program = work / "no reader";
        EXPECT_EQ(ReadWindowTable(pipe).refusal,
                  pipe.string() + ": it is a named pipe, not a file");
        CAccessDatabase::ReaderSetup() = saved;
    }

    const std::filesystem::path file =
        work.WriteFile("file.mdb", Original("window-db-typical.mdb"));
    CAccessDatabase database(file);
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    try {
        database.ReadTable("window", windowColumns);
        ADD_FAILURE() << "read without an error";
    } catch (const CDbException& error) {
        EXPECT_EQ(error.Message(), file.string() + ": it is a named pipe, not a file");
    }
}

// A damaged catalog row or definition is named as such, not as a missing table or column, and the
// reader's own checks never read what the library could not hand back.
TEST(AccessDatabaseRefusal, DamageThatHidesATableOrColumnIsNamed) {
    TempWorkplace work;
    const auto windowRow = [](const AccessBytes& b) { return b.RowsOf(kCatalogDefinition)[18]; };
    const auto pointWindowAt = [&windowRow](std::uint32_t page) {
        return
            [&windowRow, page](AccessBytes& b) { b.Put(windowRow(b).start + kIdInRow, 4, page); };
    };
    const auto addColumn = [](size_t definition) {
        return [definition](AccessBytes& b) {
            const size_t at = definition * kPageSize + kColumnCount.at;
            b.Put(at, kColumnCount.size, b.Get(at, kColumnCount.size) + 1);
        };
    };
    const std::vector<Damage> cases = {
        {"window's catalog row zeroed", "window-db-typical.mdb",
         [&windowRow](AccessBytes& b) { b.Zero(windowRow(b).start, windowRow(b).end); },
         "its list of tables cannot be read: row 19 of table MSysObjects lacks its Id"},
        {"window's catalog row pointed at the catalog's definition", "window-db-typical.mdb",
         pointWindowAt(2),
         "its list of tables defines both table MSysObjects and table window on page 2"},
        {"window's catalog row pointed at another table's definition", "window-db-typical.mdb",
         pointWindowAt(15),
         "its list of tables defines both table MSysAccessObjects and table window on page 15"},
        {"a column more in window's definition", "window-db-typical.mdb",
         addColumn(kWindowDefinition),
         "the definition of table window on page 24 runs past the end of its page"},
        {"a column more in the catalog's definition", "window-db-typical.mdb",
         addColumn(kCatalogDefinition),
         "its list of tables cannot be read: the definition of table MSysObjects on page 2 runs "
         "past the end of its page"},
        // Another table's page map, which the question whether Tvis is missing reads, without a
        // byte: its row starts where the row before it starts.
        {"another table's page map emptied", "window-db-missing-column.mdb",
         [](AccessBytes& b) { b.Put(AccessBytes::StartAt(6, 18), 2, 0x0b26); },
         "the page map of table MSysACEs cannot be read"},
        // Tables without rows, so without pages that would tell whose definition is whose.
        {"window's definition swapped with that of a table without rows", "window-db-empty.mdb",
         [](AccessBytes& b) { b.SwapPages(kWindowDefinition, 4); },
         "the definition of table window lacks column ID, which its list of tables describes"},
    };
    ExpectRefusedFor(work, cases);
}

TEST(AccessDatabaseRefusal, ADamagedCatalogRowIsNamedOrTheRowsAreTheSame) {
    Mutants mutants(Original("window-db-typical.mdb"));
    mutants.AddCatalogRows(false);
    ExpectRefusedOrReadAsSound("window-db-typical.mdb", mutants);
}

TEST(AccessDatabaseRefusal, ADamagedCatalogDefinitionIsNamedOrTheRowsAreTheSame) {
    Mutants mutants(Original("window-db-typical.mdb"));
    mutants.AddDefinition(kCatalogDefinition);
    mutants.AddPageMap(kCatalogDefinition, false);
    ExpectRefusedOrReadAsSound("window-db-typical.mdb", mutants);
}

// In the typical file, one of long values and odd rows, and one of Single columns.
TEST(AccessDatabaseRefusal, ADamagedTableDefinitionIsNamedOrTheRowsAreTheSame) {
    for (const char* file :
         {"window-db-typical.mdb", "window-db-bad-values.mdb", "window-db-single.mdb"}) {
        Mutants mutants(Original(file));
        mutants.AddDefinition(kWindowDefinition);
        mutants.AddPageMap(kWindowDefinition, false);
        ExpectRefusedOrReadAsSound(file, mutants);
    }
}

// The table window of window-db-missing-column.mdb truly lacks Tvis: where its catalog row, its
// definition or a page map that the question needs is damaged, that is said instead.
TEST(AccessDatabaseRefusal, AColumnIsMissingOnlyWhereCatalogAndDefinitionsAgree) {
    const std::string file = "window-db-missing-column.mdb";
    Mutants mutants(Original(file));
    mutants.AddCatalogRows(true);
    mutants.AddDefinition(kWindowDefinition);
    mutants.AddPageMap(kWindowDefinition, false);
    for (size_t definition : AccessBytes(Original(file)).Definitions())
        if (definition != kWindowDefinition)
            mutants.AddPageMap(definition, true);
    ExpectRefusedOrReadAsSound(file, mutants);
}

// A column's type damaged: refused, as damaged or as a column of another kind, or read with the
// sound rows (a column the import does not read). Also where Name is a Memo column.
TEST(AccessDatabaseRefusal, ADamagedColumnTypeIsRefusedOrTheRowsAreTheSame) {
    for (const char* file : {"window-db-typical.mdb", "window-db-bad-values.mdb"}) {
        Mutants mutants(Original(file));
        mutants.AddColumnTypes(kWindowDefinition);
        ExpectRefusedOrReadAsSound(file, mutants);
    }
}

// What a sound file can hold is read with the rows of the file it came from: counts of columns
// and of columns of varying length above the columns listed, which Access keeps as maxima, and
// columns deleted, whose numbers, places and bytes in the rows stay unused.
TEST(AccessDatabaseRefusal, ASoundVariantIsReadWithTheSoundRows) {
    TempWorkplace work;
    const auto raise = [](const Count& count, std::uint32_t to) {
        return [count, to](AccessBytes& b) {
            b.Put(kWindowDefinition * kPageSize + count.at, count.size, to);
        };
    };
    const auto deleteColumns = [](std::vector<unsigned> columns) {
        return [columns](AccessBytes& b) {
            // From the last, so that the earlier entries stay where they are.
            for (auto column = columns.rbegin(); column != columns.rend(); ++column)
                b.DeleteColumn(kWindowDefinition, *column);
        };
    };
    const struct {
        const char* what;
        std::function<void(AccessBytes&)> change;
    } variants[] = {
        {"column maximum 12", raise(kColumnMaximum, 12)},
        {"column maximum 65535", raise(kColumnMaximum, 0xffff)},
        {"count of columns of varying length 4", raise(kVaryingColumnCount, 4)},
        {"count of columns of varying length 65535", raise(kVaryingColumnCount, 0xffff)},
        {"Glazing deleted", deleteColumns({kGlazing})},
        {"Panes deleted", deleteColumns({kPanes})},
        {"Glazing, FrameMaterial and Panes deleted",
         deleteColumns({kGlazing, kFrameMaterial, kPanes})},
    };
    const std::vector<std::vector<CDbValue>> sound =
        ReadWindowTable(WindowDbFile("window-db-typical.mdb")).rows;
    ASSERT_EQ(sound.size(), 25u);
    for (const auto& variant : variants) {
        SCOPED_TRACE(variant.what);
        const ReadOutcome read =
            ReadWindowTable(ReadOnce(work, "window-db-typical.mdb", variant.change));
        EXPECT_EQ(read.refusal, "");
        EXPECT_TRUE(read.rows == sound) << "read with rows other than the sound file's";
    }
    // Both counts one above the columns listed, as the file of that name has them.
    const ReadOutcome raised = ReadWindowTable(WindowDbFile("window-db-counts-raised.mdb"));
    EXPECT_EQ(raised.refusal, "");
    EXPECT_TRUE(raised.rows == sound) << "read with rows other than the sound file's";
}

// A column the import reads whose type is damaged into one of another kind is refused naming its
// kind and the kind wanted; into a type Access does not have, or with a size its type does not
// have, as damaged.
TEST(AccessDatabaseRefusal, AColumnOfAnotherKindIsRefusedNamingTheKinds) {
    TempWorkplace work;
    const auto retype = [](WindowEntry column, unsigned type) {
        return [column, type](AccessBytes& b) {
            b.Put(b.ColumnEntryOf(kWindowDefinition, column), 1, type);
        };
    };
    const struct {
        const char* what;
        std::function<void(AccessBytes&)> change;
        std::vector<WantedColumn> columns;
        std::string refusal;
    } cases[] = {
        {"U Yes/No", retype(kU, 1), windowColumns,
         "column UvalWinter of table window is Yes/No, not a number"},
        {"Width Yes/No", retype(kWidth, 1), windowColumns,
         "column Width of table window is Yes/No, not a number"},
        {"ID Yes/No", retype(kId, 1), windowColumns,
         "column ID of table window is Yes/No, not a number"},
        {"Name Binary", retype(kName, 9), windowColumns,
         "column Name of table window is Binary, not text"},
        // Complex takes 4 bytes, as the library reads it.
        {"SHGC Complex", retype(kShgc, 18), windowColumns,
         "it is damaged (the definition of table window on page 24 gives column SHGC a size of "
         "8 bytes, where its type has 4)"},
        {"Width Date/Time", retype(kWidth, 8), windowColumns,
         "column Width of table window is Date/Time, not a number"},
        {"Height Text", retype(kHeight, 10), windowColumns,
         "column Height of table window is Text, not a number"},
        {"SHGC of type 13", retype(kShgc, 13), windowColumns,
         "it is damaged (column SHGC of table window has the unknown type 13)"},
        {"SHGC of type 14", retype(kShgc, 14), windowColumns,
         "it is damaged (column SHGC of table window has the unknown type 14)"},
        {"Area of type 17", retype(kArea, 17), windowColumns,
         "it is damaged (column ProjectedArea of table window has the unknown type 17)"},
        // A column of which no kind is wanted is still checked for its size.
        {"Panes Yes/No of 2 bytes",
         retype(kPanes, 1),
         {"ID", "Panes"},
         "it is damaged (column Panes of table window is Yes/No with a size of 2 bytes, where "
         "that type has 1)"},
        {"SHGC Yes/No of 1 byte",
         [](AccessBytes& b) {
             const size_t entry = b.ColumnEntryOf(kWindowDefinition, kShgc);
             b.Put(entry, 1, 1);
             b.Put(entry + kColumnSizeInEntry, 2, 1);
         },
         windowColumns, "column SHGC of table window is Yes/No, not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path file = ReadOnce(work, "window-db-typical.mdb", c.change);
        EXPECT_EQ(ReadWindowTable(file, c.columns).refusal, file.string() + ": " + c.refusal);
    }
    // SHGC's type Double made Yes/No, as the file of that name has it.
    const std::filesystem::path yesNo = WindowDbFile("window-db-shgc-yes-no.mdb");
    EXPECT_EQ(ReadWindowTable(yesNo).refusal,
              yesNo.string() + ": column SHGC of table window is Yes/No, not a number");
}

// Columns added after the rows were written, 150 of them: the definition goes on over a second
// page, and the rows hold none of the columns added, the fixed one at the end of their fixed part
// among them.
void AddManyColumns(AccessBytes& b) {
    std::vector<AccessBytes::AddedColumn> added = {
        {"Added", 7, 8, true, b.FixedPartOf(kWindowDefinition)}};
    for (int i = 1; i < 150; ++i)
        added.push_back({"Note" + std::to_string(i), 10, 100, false, 0});
    b.AddColumns(kWindowDefinition, added);
}

// A fixed column moved past the fixed part of the rows, a Memo column marked Text, and a definition
// that says it goes on to another page, or truly does, with two columns on the same bytes: each is
// refused as damaged, naming the table and the column.
TEST(AccessDatabaseRefusal, ADefinitionThatDoesNotFitItsRowsIsRefused) {
    TempWorkplace work;
    const auto moveFixed = [](WindowEntry column, std::function<unsigned(AccessBytes&)> to) {
        return [column, to](AccessBytes& b) {
            b.Put(b.ColumnEntryOf(kWindowDefinition, column) + kFixedStartInEntry, 2, to(b));
        };
    };
    const auto pastFixedPart = [](AccessBytes& b) { return b.FixedPartOf(kWindowDefinition); };
    const auto tvisStart = [](AccessBytes& b) {
        return b.Get(b.ColumnEntryOf(kWindowDefinition, kTvis) + kFixedStartInEntry, 2);
    };
    const std::vector<Damage> cases = {
        {"SHGC moved past the fixed part", "window-db-typical.mdb", moveFixed(kShgc, pastFixedPart),
         "row 1 of table window holds column SHGC in bytes 56 to 63, past its fixed part, which "
         "ends at byte 55"},
        {"Name, a Memo, marked Text", "window-db-bad-values.mdb",
         [](AccessBytes& b) { b.Put(b.ColumnEntryOf(kWindowDefinition, kName), 1, 10); },
         "the definition of table window on page 24 gives column Name, of type Text, a size of 0 "
         "bytes, which no text has"},
        {"said to go on to page 1, and SHGC on Tvis's bytes", "window-db-typical.mdb",
         [&](AccessBytes& b) {
             b.Put(kWindowDefinition * kPageSize + kNextPageAt, 4, 1);
             b.Put(kWindowDefinition * kPageSize + kIndexCount.at, kIndexCount.size, 255);
             moveFixed(kShgc, tvisStart)(b);
         },
         "the definition of table window on page 24 goes on to page 1, which holds no table "
         "definition"},
        {"going on over a second page, SHGC on Tvis's bytes", "window-db-typical.mdb",
         [&](AccessBytes& b) {
             moveFixed(kShgc, tvisStart)(b);
             AddManyColumns(b);
         },
         "the definition of table window on page 24 gives columns SHGC and Tvis the same bytes of "
         "a row"},
        {"going on over a second page, SHGC past the fixed part", "window-db-typical.mdb",
         [&](AccessBytes& b) {
             moveFixed(kShgc,
                       [](AccessBytes& c) { return c.FixedPartOf(kWindowDefinition) + 8; })(b);
             AddManyColumns(b);
         },
         "row 1 of table window holds column SHGC in bytes 64 to 71, past its fixed part, which "
         "ends at byte 55"},
    };
    ExpectRefusedFor(work, cases);
}

// Every fixed column the import reads, moved past the rows' fixed part, in every file whose window
// table reads: refused naming the column, or, without rows, read as the sound file.
TEST(AccessDatabaseRefusal, EveryFixedColumnMovedPastTheRowsIsRefused) {
    const WindowEntry read[] = {kId, kWidth, kHeight, kArea, kU, kShgc, kTvis};
    for (const char* file :
         {"window-db-typical.mdb", "window-db-single.mdb", "window-db-bad-values.mdb",
          "window-db-import-cases.mdb", "window-db-empty.mdb"}) {
        Mutants mutants(Original(file));
        for (WindowEntry column : read)
            mutants.Add("entry " + std::to_string(column) + " moved past the fixed part",
                        [column](AccessBytes& b) {
                            b.Put(b.ColumnEntryOf(kWindowDefinition, column) + kFixedStartInEntry,
                                  2, b.FixedPartOf(kWindowDefinition));
                        });
        TempWorkplace work;
        const ReadOutcome sound = ReadWindowTable(WindowDbFile(file));
        for (const Mutant& mutant : mutants.List()) {
            SCOPED_TRACE(std::string(file) + ", " + mutant.what);
            const ReadOutcome read = ReadWindowTable(work.WriteFile("mutant.mdb", mutant.bytes));
            if (sound.rows.empty())
                EXPECT_TRUE(read.refusal.empty() && read.rows.empty()) << read.refusal;
            else
                EXPECT_NE(read.refusal.find(": it is damaged (row 1 of table window holds column "),
                          std::string::npos)
                    << read.refusal;
        }
    }
}

// A definition that truly goes on over a second page, its columns added after the rows were
// written: read with the sound rows, the columns added missing from every row.
TEST(AccessDatabaseRefusal, ADefinitionOverTwoPagesIsReadWithTheSoundRows) {
    TempWorkplace work;
    AccessBytes bytes(Original("window-db-typical.mdb"));
    AddManyColumns(bytes);
    ASSERT_NE(bytes.Get(kWindowDefinition * kPageSize + kNextPageAt, 4), 0u);
    const std::filesystem::path file = work.WriteFile("two-pages.mdb", bytes.Bytes());
    const ReadOutcome read = ReadWindowTable(file);
    EXPECT_EQ(read.refusal, "");
    EXPECT_TRUE(read.rows == ReadWindowTable(WindowDbFile("window-db-typical.mdb")).rows);
    const ReadOutcome added = ReadWindowTable(file, {"ID", "Added", "Note149"});
    ASSERT_EQ(added.refusal, "");
    ASSERT_EQ(added.rows.size(), 25u);
    for (const std::vector<CDbValue>& row : added.rows) {
        EXPECT_FALSE(row[0].IsNull());
        EXPECT_TRUE(row[1].IsNull() && row[2].IsNull());
    }
}

} // namespace
