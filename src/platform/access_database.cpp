#include "platform/access_database.h"

#include "platform/db_exception.h"
#include "platform/text_compare.h"

#include <mdbtools.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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

CDbValue ValueOf(MdbHandle* mdb, const BoundColumn& bound) {
    // The library gives a NULL (and an empty text) a length of 0.
    if (bound.length == 0)
        return {};
    const MdbColumn& column = *bound.column;
    const char* text = bound.buffer.data();
    switch (column.col_type) {
    case MDB_DOUBLE:
        return mdb_get_double(mdb->pg_buf, column.cur_value_start);
    case MDB_FLOAT:
        return static_cast<double>(mdb_get_single(mdb->pg_buf, column.cur_value_start));
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return static_cast<long long>(std::strtoll(text, nullptr, 10));
    default:
        return std::string(text, static_cast<size_t>(bound.length));
    }
}

// The resident memory of a process, in bytes; 0 when it cannot be read.
long long ResidentBytes(pid_t pid) {
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Whether the library reads the file's catalog within bounds. Reading a damaged catalog can make
// it loop and allocate memory without end, so it is read first in a child process, which is
// stopped when it runs too long or its memory grows too far. When no child can be made, the
// catalog is taken as readable.
bool CatalogReadsInBounds(const std::filesystem::path& file) {
    constexpr auto timeLimit = std::chrono::seconds(10);
    constexpr long long memoryLimit = 512LL << 20;
    const pid_t pid = fork();
    if (pid < 0)
        return true;
    if (pid == 0) {
        MdbHandle* mdb = mdb_open(file.c_str(), MDB_NOFLAGS);
        _exit(mdb && mdb_read_catalog(mdb, MDB_TABLE) ? 0 : 1);
    }
    const long long startBytes = ResidentBytes(pid);
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0)
            return false;
        if (std::chrono::steady_clock::now() > deadline ||
            ResidentBytes(pid) - startBytes > memoryLimit) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace

struct CAccessDatabase::Handle {
    MdbHandle* mdb = nullptr;
    ~Handle() {
        if (mdb)
            mdb_close(mdb);
    }
};

CAccessDatabase::CAccessDatabase(const std::filesystem::path& file)
    : path(file), handle(std::make_unique<Handle>()) {
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        throw CDbException(path.string() + ": there is no such file");
    if (std::filesystem::is_directory(file, error))
        throw CDbException(path.string() + ": it is a folder, not a file");
    // The library reads past the end of a file too short for its first page.
    if (std::filesystem::is_regular_file(file, error) &&
        std::filesystem::file_size(file, error) > 0)
        handle->mdb = mdb_open(file.c_str(), MDB_NOFLAGS);
    if (!handle->mdb)
        throw CDbException(path.string() + ": it cannot be opened as an Access database");
    // Every Access file lists its own system tables: a catalog without any is damaged too.
    if (!CatalogReadsInBounds(file) || !mdb_read_catalog(handle->mdb, MDB_TABLE) ||
        handle->mdb->num_catalog == 0)
        throw CDbException(path.string() + ": it is damaged (its list of tables cannot be read)");
}

CAccessDatabase::~CAccessDatabase() = default;

std::vector<std::vector<CDbValue>>
CAccessDatabase::ReadTable(const std::string& table, const std::vector<std::string>& columns) {
    std::vector<char> name(table.begin(), table.end());
    name.push_back('\0');
    TablePtr def(mdb_read_table_by_name(handle->mdb, name.data(), MDB_TABLE));
    if (!def)
        throw CDbException(path.string() + ": it has no table " + table);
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
            throw CDbException(path.string() + ": table " + table + " has no column " + columns[i]);
    }

    std::vector<std::vector<CDbValue>> rows;
    while (mdb_fetch_row(def.get())) {
        std::vector<CDbValue>& row = rows.emplace_back();
        row.reserve(bound.size());
        for (const BoundColumn& column : bound)
            row.push_back(ValueOf(handle->mdb, column));
    }
    return rows;
}
