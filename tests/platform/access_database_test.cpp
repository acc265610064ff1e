#include "platform/access_database.h"
#include "platform/db_exception.h"
#include "support/process_group.h"
#include "support/temp_workplace.h"
#include "support/window_db.h"

#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::vector<std::string> windowColumns = {"ID",   "Name",          "UvalWinter", "Tvis",
                                                "SHGC", "ProjectedArea", "Width",      "Height"};

// The columns named, of any kind.
std::vector<WantedColumn> OfAnyKind(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
}

std::vector<std::vector<CDbValue>> ReadWindows(const std::string& file,
                                               const std::string& table = "window") {
    CAccessDatabase db(WindowDbFile(file));
    return db.ReadTable(table, OfAnyKind(windowColumns));
}

// Numbers compare by value, whatever the integer or real form they came in; those of Single
// columns, which the expected values give as decimals, at their own precision.
void ExpectSameRows(const std::vector<std::vector<CDbValue>>& actual,
                    const std::vector<std::vector<CDbValue>>& expected,
                    const std::vector<std::string>& columns = windowColumns, bool singles = false) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t r = 0; r < actual.size(); ++r)
        for (size_t c = 0; c < actual[r].size(); ++c) {
            SCOPED_TRACE("row " + std::to_string(r) + " column " + columns[c]);
            const CDbValue& a = actual[r][c];
            const CDbValue& e = expected[r][c];
            if (std::holds_alternative<std::string>(e.Get()) || e.IsNull())
                EXPECT_EQ(a, e);
            else if (singles)
                EXPECT_EQ(static_cast<float>(a.AsDouble()), static_cast<float>(e.AsDouble()));
            else
                EXPECT_EQ(a.AsDouble(), e.AsDouble());
        }
}

// Every column of a table, as its expected values name them.
std::vector<std::string> ExpectedColumns(const std::string& file, const std::string& table) {
    std::ifstream in(WindowDbFile("expected") / (file + "." + table + ".tsv"));
    std::string header;
    std::getline(in, header);
    std::vector<std::string> columns;
    std::istringstream names(header);
    for (std::string name; std::getline(names, name, '\t');)
        columns.push_back(name);
    return columns;
}

// Every table of every shared file reads whole, every column exactly as expected.
TEST(AccessDatabase, EverySharedFileReadsAsExpected) {
    const struct {
        const char* file;
        const char* table;
    } tables[] = {
        {"window-db-typical.mdb", "window"},        {"window-db-single.mdb", "window"},
        {"window-db-import-cases.mdb", "window"},   {"window-db-bad-values.mdb", "window"},
        {"window-db-empty.mdb", "window"},          {"window-db-large.mdb", "window"},
        {"window-db-missing-column.mdb", "window"}, {"window-db-no-window-table.mdb", "glass"},
        {"window-db-no-window-table.mdb", "frame"}};
    for (const auto& t : tables) {
        SCOPED_TRACE(std::string(t.file) + " " + t.table);
        const std::vector<std::string> columns = ExpectedColumns(t.file, t.table);
        ASSERT_FALSE(columns.empty());
        CAccessDatabase db(WindowDbFile(t.file));
        ExpectSameRows(db.ReadTable(t.table, OfAnyKind(columns)),
                       ExpectedWindowDbRows(t.file, t.table, columns), columns,
                       std::string(t.file) == "window-db-single.mdb");
    }
}

TEST(AccessDatabase, ReadsEveryValueOfTheImportCasesExactly) {
    const auto rows = ReadWindows("window-db-import-cases.mdb");
    ExpectSameRows(rows,
                   ExpectedWindowDbRows("window-db-import-cases.mdb", "window", windowColumns));
    ASSERT_EQ(rows.size(), 8u);
    // Spot checks of what the cases are for.
    EXPECT_EQ(rows[4][0].AsInteger(), 40000);
    EXPECT_EQ(rows[4][1].AsText(), "Skylight \"Sun\" Guard's, Double");
    EXPECT_TRUE(rows[5][1].IsNull());
    EXPECT_TRUE(rows[5][3].IsNull());
    EXPECT_EQ(rows[5][2].AsDouble(), 2.3456789);
    EXPECT_EQ(rows[5][6].AsDouble(), 1234.5);
    EXPECT_EQ(rows[6][1].AsText(), "Fenêtre à double vitrage");
    EXPECT_TRUE(std::holds_alternative<long long>(rows[0][0].Get()));
}

TEST(AccessDatabase, SingleColumnsReadAsTheirDoublesToFloatPrecision) {
    const auto singles = ReadWindows("window-db-single.mdb");
    const auto doubles = ReadWindows("window-db-typical.mdb");
    ASSERT_EQ(singles.size(), 25u);
    ASSERT_EQ(singles.size(), doubles.size());
    for (size_t r = 0; r < singles.size(); ++r)
        for (size_t c = 2; c < windowColumns.size(); ++c)
            EXPECT_EQ(static_cast<float>(singles[r][c].AsDouble()),
                      static_cast<float>(doubles[r][c].AsDouble()))
                << "row " << r << " column " << windowColumns[c];
}

TEST(AccessDatabase, NamesMatchWithoutRegardToCase) {
    CAccessDatabase db(WindowDbFile("window-db-typical.mdb"));
    const auto rows = db.ReadTable("WINDOW", {"id", "NAME"});
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0][0].AsInteger(), 20);
}

constexpr size_t accessPageSize = 4096;

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A good file with one page blanked.
std::string WithBlankPage(std::string bytes, size_t page) {
    bytes.replace(page * accessPageSize, accessPageSize, std::string(accessPageSize, '\0'));
    return bytes;
}

// Pages of window-db-typical.mdb: its catalog, one that the rows do not need, the page that holds
// every row of table window and the page map that lists it.
constexpr size_t catalogPage = 2;
constexpr size_t unneededPage = 23;
constexpr size_t rowsPage = 28;
constexpr size_t pageMapPage = 25;

// A damaged page map that hands the library the rows' page twice.
std::string WithRowsTwice(std::string bytes) {
    bytes[pageMapPage * accessPageSize + 4033] = 1;
    return bytes;
}

std::string WithPagesSwapped(std::string bytes, size_t a, size_t b) {
    std::string page = bytes.substr(a * accessPageSize, accessPageSize);
    bytes.replace(a * accessPageSize, accessPageSize, bytes, b * accessPageSize, accessPageSize);
    bytes.replace(b * accessPageSize, accessPageSize, page);
    return bytes;
}

// More pages of window-db-typical.mdb: the definition of table window, that of a system table
// with rows (on page 21) and that of one without any.
constexpr size_t definitionPage = 24;
constexpr size_t otherDefinitionPage = 3;
constexpr size_t emptyTableDefinitionPage = 4;

// The catalog's row of table window, the last row of the catalog's page, marked as moved away:
// the library skips it, and the catalog holds a row fewer than it counts.
std::string WithCatalogRowOverflowing(std::string bytes) {
    constexpr size_t catalogRowsPage = 14;
    constexpr size_t windowRow = 19;
    bytes[catalogRowsPage * accessPageSize + 14 + 2 * windowRow + 1] |= 0x40;
    return bytes;
}

// The Access library prints on its standard output as it reads a file with a page blanked that
// the rows do not need: the rows arrive whole all the same.
TEST(AccessDatabase, TheLibrarysMessagesStayOutOfTheRows) {
    TempWorkplace work;
    const auto file = work.WriteFile(
        "unneeded-page.mdb",
        WithBlankPage(FileBytes(WindowDbFile("window-db-typical.mdb")), unneededPage));
    CAccessDatabase db(file);
    ExpectSameRows(db.ReadTable("window", OfAnyKind(windowColumns)),
                   ExpectedWindowDbRows("window-db-typical.mdb", "window", windowColumns));
}

// Reading the file's window table fails with exactly this message.
void ExpectReadRefused(const std::filesystem::path& file, const std::string& message,
                       const std::vector<std::string>& columns = windowColumns) {
    try {
        CAccessDatabase db(file);
        db.ReadTable("window", OfAnyKind(columns));
        ADD_FAILURE() << "read without an error";
    } catch (const CDbException& error) {
        EXPECT_EQ(error.Message(), message);
    }
}

TEST(AccessDatabase, AFileItCannotReadIsRefusedNamingFileAndCause) {
    TempWorkplace work;
    const std::string typical = FileBytes(WindowDbFile("window-db-typical.mdb"));
    const std::string large = FileBytes(WindowDbFile("window-db-large.mdb"));
    struct Case {
        std::filesystem::path file;
        std::string cause;
    };
    const Case cases[] = {
        {WindowDbFile("window-db-no-window-table.mdb"), "it has no table window"},
        {WindowDbFile("window-db-missing-column.mdb"), "table window has no column Tvis"},
        {work.WriteFile("text.mdb", "This is a text file, not an Access database.\n"),
         "it cannot be opened as an Access database"},
        {work.WriteFile("empty.mdb", ""), "it cannot be opened as an Access database"},
        {work.WriteFile("blank-catalog.mdb", WithBlankPage(typical, catalogPage)),
         "it is damaged (its list of tables cannot be read: table MSysObjects is defined on page "
         "2, which holds no table definition)"},
        {work.WriteFile("blank-rows.mdb", WithBlankPage(typical, rowsPage)),
         "it is damaged (table window holds 25 rows, of which 0 can be read)"},
        {work.WriteFile("rows-twice.mdb", WithRowsTwice(typical)),
         "it is damaged (table window holds 25 rows, of which 50 can be read)"},
        {work.WriteFile("half.mdb",
                        large.substr(0, large.size() / 2 / accessPageSize * accessPageSize)),
         "it is damaged (page 120 of table window cannot be read)"},
        {work.WriteFile("first-page.mdb", typical.substr(0, accessPageSize)),
         "it is damaged (its list of tables cannot be read: table MSysObjects is defined on page "
         "2, which the file does not have)"},
        // Cut inside the catalog: the table's definition lies beyond the end.
        {work.WriteFile("cut-in-catalog.mdb", typical.substr(0, 20 * accessPageSize)),
         "it is damaged (table window is defined on page 24, which the file does not have)"},
        // Cut inside the page of the rows, whose rest the library reads as zeros: rows of NULLs.
        {work.WriteFile("cut-in-page.mdb", typical.substr(0, 27 * accessPageSize + 2048)),
         "it is damaged (it ends inside page 27)"},
        {work.WriteFile("blank-definition.mdb", WithBlankPage(typical, definitionPage)),
         "it is damaged (table window is defined on page 24, which holds no table definition)"},
        {work.WriteFile("catalog-row-lost.mdb", WithCatalogRowOverflowing(typical)),
         "it is damaged (its list of tables cannot be read: table MSysObjects holds 19 rows, of "
         "which 18 can be read)"},
        // Definitions swapped with another table's: one with rows, one without.
        {work.WriteFile("definitions-swapped.mdb",
                        WithPagesSwapped(typical, definitionPage, otherDefinitionPage)),
         "it is damaged (the definition of table window names page 21, which is not one of its "
         "pages)"},
        {work.WriteFile("empty-definitions-swapped.mdb",
                        WithPagesSwapped(typical, definitionPage, emptyTableDefinitionPage)),
         "it is damaged (the definition of table window lies on page 4, not on page 24)"},
        {work / "absent.mdb", "there is no such file"},
        {work.Dir(), "it is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ExpectReadRefused(c.file, c.file.string() + ": " + c.cause);
    }
}

// Pages of window-db-bad-values.mdb: window 20's 300-character name is the only row of the last
// page, a long-value page; the table's rows lie on another page, where window 20's row holds the
// name's length and kind, and the page and row of its bytes.
constexpr size_t longNamePage = 28;
constexpr size_t badValuesRowsPage = 26;
constexpr size_t longNameHeader = badValuesRowsPage * accessPageSize + 2381;
constexpr size_t otherTablesPage = 21;
constexpr size_t otherLongValuePage = 23;

void Put16(std::string& bytes, size_t at, unsigned value) {
    bytes[at] = static_cast<char>(value & 0xff);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void Put32(std::string& bytes, size_t at, std::uint32_t value) {
    Put16(bytes, at, value & 0xffff);
    Put16(bytes, at + 2, value >> 16);
}

// The long name stored as a chain of two parts on its page, each led by the page and row of the
// next (the last by zero, or by `lastLink`), with the given recorded length.
std::string WithLongNameChained(std::string bytes, std::uint32_t length,
                                std::uint32_t lastLink = 0) {
    const size_t page = longNamePage * accessPageSize;
    // The page's one row starts where its offset table says.
    const size_t oldStart = static_cast<unsigned char>(bytes[page + 14]) |
                            static_cast<size_t>(static_cast<unsigned char>(bytes[page + 15])) << 8;
    const std::string name = bytes.substr(page + oldStart, accessPageSize - oldStart);
    const std::uint32_t firstPart = longNamePage << 8;
    const size_t firstStart = accessPageSize - 4 - 150;
    const size_t secondStart = firstStart - 4 - (name.size() - 150);
    bytes.replace(page + 14, accessPageSize - 14, std::string(accessPageSize - 14, '\0'));
    Put16(bytes, page + 12, 2);
    Put16(bytes, page + 14, firstStart);
    Put16(bytes, page + 16, secondStart);
    Put32(bytes, page + firstStart, firstPart | 1);
    bytes.replace(page + firstStart + 4, 150, name, 0, 150);
    Put32(bytes, page + secondStart, lastLink);
    bytes.replace(page + secondStart + 4, name.size() - 150, name, 150);
    // Length and kind: a chain has no kind bits.
    Put32(bytes, longNameHeader, length);
    return bytes;
}

// The long name's length and kind replaced.
std::string WithLongNameHeader(std::string bytes, std::uint32_t header) {
    Put32(bytes, longNameHeader, header);
    return bytes;
}

// A long value whose storage is missing, foreign or of another length makes the file damaged;
// one stored as a chain reads whole.
TEST(AccessDatabase, ALongValueIsReadOnlyFromStorageThatHoldsItWhole) {
    TempWorkplace work;
    const std::string bad = FileBytes(WindowDbFile("window-db-bad-values.mdb"));
    const auto chained = work.WriteFile("chained.mdb", WithLongNameChained(bad, 302));
    ExpectSameRows(CAccessDatabase(chained).ReadTable("window", OfAnyKind(windowColumns)),
                   ExpectedWindowDbRows("window-db-bad-values.mdb", "window", windowColumns));

    const std::string name = "it is damaged (the long value of column Name in row 14 of table "
                             "window ";
    const struct {
        std::filesystem::path file;
        std::string cause;
    } cases[] = {
        {work.WriteFile("cut.mdb", bad.substr(0, longNamePage * accessPageSize)),
         "lies on page 28, which the file does not have)"},
        {work.WriteFile("zeroed.mdb", WithBlankPage(bad, longNamePage)),
         "lies on page 28, which is not a long-value page)"},
        {work.WriteFile("swapped.mdb", WithPagesSwapped(bad, longNamePage, otherTablesPage)),
         "lies on page 28, which is not a long-value page)"},
        {work.WriteFile("other-long-value.mdb",
                        WithPagesSwapped(bad, longNamePage, otherLongValuePage)),
         "is recorded as 302 bytes, but its long-value row holds 92)"},
        {work.WriteFile("chain-too-short.mdb", WithLongNameChained(bad, 303)),
         "is recorded as 303 bytes, but its chain holds 302)"},
        {work.WriteFile("chain-too-long.mdb", WithLongNameChained(bad, 301)),
         "is recorded as 301 bytes, but its chain holds more)"},
        {work.WriteFile("chain-loop.mdb", WithLongNameChained(bad, 302, longNamePage << 8)),
         "names row 0 of page 28 twice in its chain)"},
        // The chain ends only at a link of zero: page 0 with another row is a part to read.
        {work.WriteFile("chain-ends-on-page-0.mdb", WithLongNameChained(bad, 302, 1)),
         "lies on page 0, which is not a long-value page)"},
        {work.WriteFile("in-row-and-one-part.mdb", WithLongNameHeader(bad, 0xC0000000)),
         "is marked both as kept in its row and as kept in one long-value row)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ExpectReadRefused(c.file, c.file.string() + ": " + name + c.cause);
    }
}

TEST(AccessDatabase, AnEmptyTableGivesNoRows) {
    EXPECT_TRUE(ReadWindows("window-db-empty.mdb").empty());
}

// The reader's limits for one test, and a stand-in reader program when one is given. Which limit
// stops a reader must not depend on how busy the machine is: the processor time allowed is far
// beyond what reaching the memory limit takes (some 3 s on a busy machine), and the wall-clock
// limit beyond both, even when the reader gets a small share of a processor.
class ReaderUnderTest {
public:
    explicit ReaderUnderTest(const TempWorkplace& work, const std::string& script = {})
        : saved(CAccessDatabase::ReaderSetup()) {
        AccessReaderSetup& setup = CAccessDatabase::ReaderSetup();
        setup.memoryMb = 256;
        setup.cpuSeconds = 60;
        setup.wallClock = std::chrono::minutes(10);
        if (!script.empty()) {
            setup.program = work.WriteFile("reader", script);
            chmod(setup.program.c_str(), 0755);
        }
    }
    ~ReaderUnderTest() { CAccessDatabase::ReaderSetup() = saved; }
    ReaderUnderTest(const ReaderUnderTest&) = delete;
    ReaderUnderTest& operator=(const ReaderUnderTest&) = delete;

private:
    AccessReaderSetup saved;
};

std::string Damaged(const std::filesystem::path& file, const std::string& cause) {
    return file.string() + ": the file is damaged or cannot be read (" + cause + ")";
}

long PeakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The catalog that makes the Access library allocate without end costs the reader its memory
// limit, not this process its memory.
TEST(AccessDatabase, ADamagedCatalogIsRefusedWithinTheReadersLimits) {
    TempWorkplace work;
    const ReaderUnderTest reader(work);
    const auto file = WindowDbFile("window-db-damaged-catalog.mdb");
    const long peakBefore = PeakResidentKb();
    ExpectReadRefused(file, Damaged(file, "reading it took more than 256 MiB of memory, far "
                                          "more than a window database needs"));
    EXPECT_LT(PeakResidentKb() - peakBefore, 64 * 1024);
}

// However the reader fails, the file is said to be damaged or unreadable, with the cause; the
// event loop is served meanwhile.
TEST(AccessDatabase, AReaderThatFailsGivesTheCause) {
    const std::string malformed = "the reader's rows are malformed or cut short";
    const struct {
        const char* what;
        std::string script;
        std::string cause;
    } cases[] = {
        {"crash", "#!/bin/sh\nkill -SEGV $$\n",
         "the reader stopped with signal 11, Segmentation fault"},
        {"hang", "#!/bin/sh\nsleep 30\n", "it was not read within 0.5 s"},
        {"processor time", "#!/bin/sh\nkill -XCPU $$\n",
         "reading it takes more than 60 s of processor time"},
        {"failure", "#!/bin/sh\necho 'no room for the rows' >&2\nexit 3\n", "no room for the rows"},
        {"silent failure", "#!/bin/sh\nexit 3\n", "the reader ended with code 3"},
        {"cut short", "#!/bin/sh\nprintf 'I20\\nT5:Fixed'\n", malformed},
        {"short text", "#!/bin/sh\nprintf 'I20\\nT9:FixedE'\n", malformed},
        {"integer beyond its range", "#!/bin/sh\nprintf 'I99999999999999999999\\nT1:aE'\n",
         malformed},
        {"real beyond its range", "#!/bin/sh\nprintf 'I20\\nR1e999\\nE'\n", malformed},
        {"real that is no decimal", "#!/bin/sh\nprintf 'I20\\nRinfinity\\nE'\n", malformed},
        {"text length beyond its range", "#!/bin/sh\nprintf 'I20\\nT99999999999999999999999:aE'\n",
         malformed},
        {"negative text length", "#!/bin/sh\nprintf 'I20\\nT-1:aE'\n", malformed},
        {"rows twice", "#!/bin/sh\nprintf 'I20\\nT1:aI21\\nNI20\\nT1:aI21\\nNE'\n",
         "the reader gives the same row twice"},
        {"oversized", "#!/bin/sh\nhead -c 3000000 /dev/zero | tr '\\0' N\nprintf E\n",
         "the reader's rows take more than 2 MiB, far more than a window database holds"},
        {"out of memory, unsaid by the library",
         "#!/bin/sh\necho 'out of memory' >&2\nkill -ABRT $$\n",
         "reading it took more than 256 MiB of memory, far more than a window database needs"},
        {"messages past the output limit", "#!/bin/sh\nhead -c 3000000 /dev/zero >&2\n",
         "the Access library's messages about it take more than 2 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempWorkplace work;
        const ReaderUnderTest reader(work, c.script);
        const bool hang = c.what == std::string("hang");
        // Far from the hang's 30 s, and the only limit that one meets.
        if (hang)
            CAccessDatabase::ReaderSetup().wallClock = std::chrono::milliseconds(500);
        const auto file = WindowDbFile("window-db-typical.mdb");
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(10);
        ExpectReadRefused(file, Damaged(file, c.cause), {"ID", "Name"});
        if (hang) {
            EXPECT_GT(ticks, 0);
        }
    }
}

// The reader's outputs cannot outgrow the rows' bound while it runs: past it the reader is
// stopped, whether it keeps to its limits or not, and the rows are refused unread.
TEST(AccessDatabase, OutputPastTheBoundStopsTheReader) {
    TempWorkplace work;
    const auto file = WindowDbFile("window-db-large.mdb");
    {
        // A stand-in that writes on without end.
        const ReaderUnderTest reader(work, "#!/bin/sh\nexec tr '\\0' N </dev/zero\n");
        const long peakBefore = PeakResidentKb();
        ExpectReadRefused(file, Damaged(file, "the reader's rows take more than 2 MiB, far more "
                                              "than a window database holds"));
        EXPECT_LT(PeakResidentKb() - peakBefore, 16 * 1024);
    }
    // The reader itself, given a memory limit whose share for the rows (128 KiB) is less than the
    // 5,000 windows of the large file take.
    const ReaderUnderTest reader(work);
    CAccessDatabase::ReaderSetup().memoryMb = 16;
    ExpectReadRefused(file, Damaged(file, "the reader's rows take more than 0.125 MiB, far more "
                                          "than a window database holds"));
}

// The user's own core limit, opened as far as it goes, and the working folder of this process
// moved into a test's folder, for one test.
class OpenCoreLimitIn {
public:
    explicit OpenCoreLimitIn(const std::filesystem::path& folder)
        : previousFolder(std::filesystem::current_path()) {
        getrlimit(RLIMIT_CORE, &previousLimit);
        const rlimit open{previousLimit.rlim_max, previousLimit.rlim_max};
        setrlimit(RLIMIT_CORE, &open);
        std::filesystem::current_path(folder);
    }
    ~OpenCoreLimitIn() {
        std::filesystem::current_path(previousFolder);
        setrlimit(RLIMIT_CORE, &previousLimit);
    }
    OpenCoreLimitIn(const OpenCoreLimitIn&) = delete;
    OpenCoreLimitIn& operator=(const OpenCoreLimitIn&) = delete;

private:
    std::filesystem::path previousFolder;
    rlimit previousLimit{};
};

// However the reader is stopped, it leaves no file (a core file above all) in the folder it runs
// in, which is the program's working folder: a file of the user's may lie there.
TEST(AccessDatabase, AStoppedReaderLeavesNoFileInItsFolder) {
    TempWorkplace work;
    const std::filesystem::path folder = work / "working folder";
    std::filesystem::create_directory(folder);
    const auto file = WindowDbFile("window-db-typical.mdb");
    const struct {
        const char* what;
        std::string script;
    } cases[] = {
        {"crash", "#!/bin/sh\nkill -SEGV $$\n"},
        {"processor time", "#!/bin/sh\nkill -XCPU $$\n"},
        {"abort", "#!/bin/sh\nkill -ABRT $$\n"},
        {"output past its bound", "#!/bin/sh\nexec tr '\\0' N </dev/zero\n"},
        {"the reader at its memory limit", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ReaderUnderTest reader(work, c.script);
        const OpenCoreLimitIn limit(folder);
        const std::filesystem::path read =
            c.script.empty() ? WindowDbFile("window-db-damaged-catalog.mdb") : file;
        EXPECT_THROW(CAccessDatabase(read).ReadTable("window", {"ID"}), CDbException);
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        for (const auto& left : std::filesystem::directory_iterator(folder))
            std::filesystem::remove(left.path());
    }
}

// What the reader starts ends with the reading, also when the reader ended well.
TEST(AccessDatabase, NothingTheReaderStartsOutlivesTheReading) {
    TempWorkplace work;
    const ReaderUnderTest reader(work,
                                 "#!/bin/sh\nsleep 300 &\necho $! >\"$0.pid\"\nprintf 'I20\\nE'\n");
    CAccessDatabase db(WindowDbFile("window-db-typical.mdb"));
    EXPECT_EQ(db.ReadTable("window", {"ID"}).size(), 1u);
    const std::string started = TempWorkplace::ReadFile(work / "reader.pid");
    ASSERT_FALSE(started.empty());
    EXPECT_TRUE(ProcessEnds(std::stol(started)));
}

// This process's effective user, for one test, when it is the superuser whom no file refuses.
class NotTheSuperuser {
public:
    NotTheSuperuser() : wasSuperuser(geteuid() == 0) {
        if (wasSuperuser) {
            EXPECT_EQ(seteuid(65534), 0);
        }
    }
    ~NotTheSuperuser() {
        if (wasSuperuser) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    NotTheSuperuser(const NotTheSuperuser&) = delete;
    NotTheSuperuser& operator=(const NotTheSuperuser&) = delete;

private:
    bool wasSuperuser;
};

// A file that the user may not read is refused as such, not as a file of another kind.
TEST(AccessDatabase, AFileTheUserMayNotReadIsRefusedNamingThePermission) {
    TempWorkplace work;
    std::filesystem::permissions(work.Dir(), std::filesystem::perms::all);
    const auto file =
        work.WriteFile("locked.mdb", FileBytes(WindowDbFile("window-db-typical.mdb")));
    std::filesystem::permissions(file, std::filesystem::perms::none);
    const NotTheSuperuser user;
    ExpectReadRefused(file, file.string() + ": it cannot be opened: Permission denied");
}

// Any byte may stand in a text, and the stream's values come back as they were written.
TEST(AccessDatabase, TheReadersRowsArriveWhole) {
    TempWorkplace work;
    const ReaderUnderTest reader(work, "#!/bin/sh\nprintf 'I-7\\nT5:a\\0\\nb:NR0.1\\nT0:I1\\nE'\n");
    CAccessDatabase db(WindowDbFile("window-db-typical.mdb"));
    const auto rows = db.ReadTable("window", {"ID", "Name", "Tvis"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<CDbValue>{-7, std::string("a\0\nb:", 5), {}}));
    EXPECT_EQ(rows[1], (std::vector<CDbValue>{0.1, std::string(), 1}));
}

// A real that is not finite comes as such, for the program to refuse the row that holds it.
TEST(AccessDatabase, ARealThatIsNotFiniteArrivesAsSuch) {
    TempWorkplace work;
    const ReaderUnderTest reader(work, "#!/bin/sh\nprintf 'Rinf\\nR-inf\\nRnan\\nE'\n");
    CAccessDatabase db(WindowDbFile("window-db-typical.mdb"));
    const auto rows = db.ReadTable("window", {"Width", "Height", "Tvis"});
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 3u);
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(rows[0][0], CDbValue(infinity));
    EXPECT_EQ(rows[0][1], CDbValue(-infinity));
    const double* notANumber = std::get_if<double>(&rows[0][2].Get());
    ASSERT_TRUE(notANumber);
    EXPECT_TRUE(std::isnan(*notANumber));
}

} // namespace
