#include "platform/access_database.h"

#include "platform/access_row_decoder.h"
#include "platform/access_row_format.h"
#include "platform/child_process.h"
#include "platform/db_exception.h"
#include "platform/executable_path.h"
#include "platform/served_work.h"
#include "platform/special_file.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <utility>

namespace {

constexpr const char* kReaderName = "domvik-mdb-reader";

std::filesystem::path ReaderProgram(const AccessReaderSetup& setup) {
    return setup.program.empty() ? ExecutablePath().parent_path() / kReaderName : setup.program;
}

// The rows of a window database are a small part of what reading it may cost the reader: their
// stream may take this part of the reader's memory limit (2 MiB of the default 256, some 20,000
// windows), and what is larger is refused before the program spends its own memory on it.
constexpr unsigned long kStreamPartOfMemory = 128;

// The reader's error output that is kept: its reason stands last, after whatever the Access
// library printed, however much that was.
constexpr size_t kErrorTail = 65536;

// The reader states its reason last, after whatever the Access library printed on the way.
std::string LastLine(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    const size_t start = text.rfind('\n');
    return std::string(start == std::string_view::npos ? text : text.substr(start + 1));
}

std::string Mib(size_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(bytes) / (1 << 20));
    return text;
}

std::string StreamTooLarge(size_t limit) {
    return "the reader's rows take more than " + Mib(limit) +
           " MiB, far more than a window database holds";
}

std::string MessagesTooLarge(size_t limit) {
    return "the Access library's messages about it take more than " + Mib(limit) + " MiB";
}

// Why the reader gave no rows, from the way it ended and what it wrote on its error output.
std::string Cause(const ChildProcessResult& ended, const std::string& errors,
                  const AccessReaderSetup& setup) {
    if (ended.timedOut) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g",
                      static_cast<double>(setup.wallClock.count()) / 1000);
        return std::string("it was not read within ") + seconds + " s";
    }
    // The Access library ends the process when an allocation fails, saying so when it still can;
    // when it cannot, the reader does.
    if (errors.find("failed to allocate") != std::string::npos ||
        LastLine(errors) == accessrows::kOutOfMemory)
        return "reading it took more than " + std::to_string(setup.memoryMb) +
               " MiB of memory, far more than a window database needs";
    if (ended.signal == SIGXCPU || ended.signal == SIGKILL)
        return "reading it takes more than " + std::to_string(setup.cpuSeconds) +
               " s of processor time";
    if (ended.signal != 0)
        return "the reader stopped with signal " + std::to_string(ended.signal) + ", " +
               strsignal(ended.signal);
    const std::string said = LastLine(errors);
    return said.empty() ? "the reader ended with code " + std::to_string(ended.exitCode) : said;
}

// Whether two rows are alike in every value: the mark of a damaged page map that hands the
// library the same page twice. Rows that share an ID but differ elsewhere are the file's own.
bool HasRepeatedRow(const std::vector<std::vector<CDbValue>>& rows) {
    std::vector<const std::vector<CDbValue>*> sorted;
    sorted.reserve(rows.size());
    for (const std::vector<CDbValue>& row : rows)
        sorted.push_back(&row);
    const auto less = [](const std::vector<CDbValue>* a, const std::vector<CDbValue>* b) {
        return std::lexicographical_compare(
            a->begin(), a->end(), b->begin(), b->end(),
            [](const CDbValue& x, const CDbValue& y) { return x.Get() < y.Get(); });
    };
    std::sort(sorted.begin(), sorted.end(), less);
    return std::adjacent_find(sorted.begin(), sorted.end(), [&less](auto a, auto b) {
               return !less(a, b) && !less(b, a);
           }) != sorted.end();
}

} // namespace

AccessReaderSetup& CAccessDatabase::ReaderSetup() {
    static AccessReaderSetup setup;
    return setup;
}

CAccessDatabase::CAccessDatabase(const std::filesystem::path& file) : path(file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw CDbException(path.string() + ": there is no such file");
        // A folder on the way that the user may not enter hides the file: that is no missing file.
        throw CDbException(path.string() + ": it cannot be opened: " + std::strerror(errno));
    }
    // Not even the reader is started for a named pipe, which would hold it until its time limit.
    if (const std::optional<std::string> refusal = SpecialFileRefusal(status.st_mode))
        throw CDbException(path.string() + ": " + *refusal);
}

std::vector<std::vector<CDbValue>>
CAccessDatabase::ReadTable(const std::string& table, const std::vector<WantedColumn>& columns) {
    const AccessReaderSetup& setup = ReaderSetup();
    const auto damaged = [this](const std::string& cause) {
        return CDbException(path.string() + ": the file is damaged or cannot be read (" + cause +
                            ")");
    };
    // The reader's outputs are taken as they come, and a reader whose output passes its bound is
    // stopped there, whether it keeps to its own limits or not.
    const size_t limit = (setup.memoryMb << 20) / kStreamPartOfMemory;
    std::string stream;
    std::string errors;
    size_t errorBytes = 0;
    bool streamTooLarge = false;
    bool messagesTooLarge = false;
    const auto take = [&](ChildStream from, std::string_view bytes) {
        if (from == ChildStream::Output) {
            streamTooLarge = stream.size() + bytes.size() > limit;
            if (!streamTooLarge)
                stream.append(bytes);
            return !streamTooLarge;
        }
        errorBytes += bytes.size();
        messagesTooLarge = errorBytes > limit;
        errors.append(bytes);
        if (errors.size() > 2 * kErrorTail)
            errors.erase(0, errors.size() - kErrorTail);
        return !messagesTooLarge;
    };
    std::vector<std::string> arguments = {"--memory-mb",
                                          std::to_string(setup.memoryMb),
                                          "--cpu-seconds",
                                          std::to_string(setup.cpuSeconds),
                                          wantedkinds::kOption,
                                          wantedkinds::Letters(columns),
                                          std::filesystem::absolute(path).string(),
                                          table};
    for (const WantedColumn& column : columns)
        arguments.push_back(column.name);
    const std::filesystem::path program = ReaderProgram(setup);
    const ChildProcessResult ended = RunChildProcess({.program = program,
                                                      .arguments = std::move(arguments),
                                                      .takeOutput = take,
                                                      .timeLimit = setup.wallClock,
                                                      .wait = ChildWait::ServeEventsNoInput});
    if (!ended.started)
        throw damaged("the reader " + program.string() + " cannot be started: " + ended.error);
    if (streamTooLarge)
        throw damaged(StreamTooLarge(limit));
    if (messagesTooLarge)
        throw damaged(MessagesTooLarge(limit));
    const std::string reason = LastLine(errors);
    if (!ended.timedOut && ended.signal == 0 && ended.exitCode == accessrows::kRefused &&
        !reason.empty())
        throw CDbException(path.string() + ": " + reason);
    if (ended.timedOut || ended.signal != 0 || ended.exitCode != 0)
        throw damaged(Cause(ended, errors, setup));
    // A stream near its bound takes seconds to decode: the window is served meanwhile.
    std::optional<std::vector<std::vector<CDbValue>>> rows;
    bool repeated = false;
    RunServed([&stream, &columns, &rows, &repeated] {
        rows = DecodeAccessRows(stream, columns.size());
        repeated = rows && HasRepeatedRow(*rows);
    });
    if (!rows)
        throw damaged("the reader's rows are malformed or cut short");
    if (repeated)
        throw damaged("the reader gives the same row twice");
    return std::move(*rows);
}
