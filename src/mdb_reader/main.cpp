// domvik-mdb-reader: reads one table of a companion window database (an Access file) for the
// window import, in a process of its own. A damaged file can make the Access library loop and
// allocate without end; here that costs the import an error message, never the program.
//     domvik-mdb-reader [--memory-mb N] [--cpu-seconds N] [--kinds LETTERS] FILE TABLE COLUMN...
// The rows go to standard output as the stream of platform/access_row_format.h, and nothing else
// does: what the Access library prints goes to standard error. --kinds gives the kind of value
// wanted of each column (platform/wanted_column.h). A file, table or column it cannot read, a
// damaged one, or a column that holds another kind of value than the one wanted, is one line on
// standard error, after the library's, and exit code 1; wrong arguments, 2.
// It limits its own address space (default 256 MiB) and processor time (default 10 s), and writes
// no core file, wherever it runs. Run out of memory, it says "out of memory" last.

#include "mdb_reader/access_table_reader.h"
#include "platform/access_row_format.h"
#include "platform/whole_text_number.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// Wrong arguments, or a failure that is not the file's fault.
constexpr int kFailed = 2;

std::optional<unsigned long> Number(const char* text) {
    const std::optional<unsigned long> value = ExactTextNumber<unsigned long>(text);
    if (!value || *value == 0)
        return std::nullopt;
    return value;
}

bool Limit(int resource, rlim_t soft, rlim_t hard) {
    const rlimit limit{soft, hard};
    return setrlimit(resource, &limit) == 0;
}

// Says so last on the error output; safe in a signal handler, as it allocates nothing.
void SayOutOfMemory() {
    const char* const line = accessrows::kOutOfMemory;
    [[maybe_unused]] ssize_t written = write(STDERR_FILENO, line, std::strlen(line));
    written = write(STDERR_FILENO, "\n", 1);
}

// Room that a reading within its memory limit always leaves: a sixteenth of the limit, as
// reading a window database takes a few MiB.
size_t spareRoom = 0;

// The Access library aborts, or crashes on a null pointer, when an allocation fails, often
// before it can say so. Without the spare room left to map, the memory limit was the cause.
extern "C" void OnFatalSignal(int) {
    void* room = mmap(nullptr, spareRoom, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        SayOutOfMemory();
    else
        munmap(room, spareRoom);
    // The handler was reset on entry: the signal, raised again or repeated on return, ends the
    // reader as it would have.
}

bool WatchFatalSignals() {
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGABRT, &action, nullptr) == 0 && sigaction(SIGSEGV, &action, nullptr) == 0 &&
           sigaction(SIGBUS, &action, nullptr) == 0;
}

} // namespace

int main(int argc, char** argv) {
    unsigned long memoryMb = 256;
    unsigned long cpuSeconds = 10;
    std::optional<std::vector<std::optional<ValueKind>>> kinds;
    int at = 1;
    for (; at + 1 < argc && std::strncmp(argv[at], "--", 2) == 0; at += 2) {
        const std::optional<unsigned long> value = Number(argv[at + 1]);
        if (value && std::strcmp(argv[at], "--memory-mb") == 0)
            memoryMb = *value;
        else if (value && std::strcmp(argv[at], "--cpu-seconds") == 0)
            cpuSeconds = *value;
        else if (std::strcmp(argv[at], wantedkinds::kOption) == 0 &&
                 (kinds = wantedkinds::FromLetters(argv[at + 1])))
            continue;
        else
            break;
    }
    const size_t columnCount = argc - at < 3 ? 0 : static_cast<size_t>(argc - at - 2);
    if (columnCount == 0 || (kinds && kinds->size() != columnCount)) {
        std::fprintf(stderr,
                     "usage: %s [--memory-mb N] [--cpu-seconds N] [--kinds LETTERS] FILE TABLE "
                     "COLUMN...\n",
                     argv[0]);
        return kFailed;
    }
    spareRoom = (memoryMb << 20) / 16;
    // Past the soft processor limit SIGXCPU ends the reader; the hard one a second later is
    // SIGKILL, should it be caught.
    if (!Limit(RLIMIT_AS, memoryMb << 20, memoryMb << 20) ||
        !Limit(RLIMIT_CPU, cpuSeconds, cpuSeconds + 1) || !Limit(RLIMIT_CORE, 0, 0) ||
        !WatchFatalSignals()) {
        std::fprintf(stderr, "cannot set the reader's limits: %s\n", std::strerror(errno));
        return kFailed;
    }

    // The library prints on standard output too: the rows keep the descriptor for themselves, and
    // the library's standard output becomes standard error, unbuffered so that its lines come
    // before the reader's own reason.
    std::FILE* rows = nullptr;
    if (const int rowsFd = dup(STDOUT_FILENO); rowsFd >= 0)
        rows = fdopen(rowsFd, "w");
    if (!rows || dup2(STDERR_FILENO, STDOUT_FILENO) < 0 ||
        std::setvbuf(stdout, nullptr, _IONBF, 0) != 0) {
        std::fprintf(stderr, "cannot set the reader's output apart: %s\n", std::strerror(errno));
        return kFailed;
    }

    try {
        CAccessTableReader reader(argv[at]);
        const std::string table = argv[at + 1];
        std::vector<WantedColumn> columns;
        for (size_t i = 0; i < columnCount; ++i)
            columns.emplace_back(argv[at + 2 + static_cast<int>(i)],
                                 kinds ? (*kinds)[i] : std::nullopt);
        reader.WriteTable(table, columns, rows);
    } catch (const std::bad_alloc&) {
        SayOutOfMemory();
        return kFailed;
    } catch (const std::exception& refusal) {
        std::fprintf(stderr, "%s\n", refusal.what());
        return accessrows::kRefused;
    }
    if (std::fclose(rows) != 0) {
        std::fprintf(stderr, "cannot write the rows: %s\n", std::strerror(errno));
        return kFailed;
    }
    return 0;
}
