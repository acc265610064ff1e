#include "platform/access_database.h"

#include "platform/access_row_format.h"
#include "platform/child_process.h"
#include "platform/db_exception.h"
#include "platform/executable_path.h"
#include "platform/file_descriptor.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr const char* kReaderName = "domvik-mdb-reader";

std::filesystem::path ReaderProgram(const AccessReaderSetup& setup) {
    return setup.program.empty() ? ExecutablePath().parent_path() / kReaderName : setup.program;
}

// Everything written to a memory file so far.
std::string ReadAll(const CFileDescriptor& file) {
    std::string bytes;
    if (lseek(file.Get(), 0, SEEK_SET) != 0)
        return bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return bytes;
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

// The reader states its reason last, after whatever the Access library printed on the way.
std::string LastLine(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    const size_t start = text.rfind('\n');
    return std::string(start == std::string_view::npos ? text : text.substr(start + 1));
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
    // The Access library ends the process when an allocation fails.
    if (errors.find("failed to allocate") != std::string::npos)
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

// Parses the reader's row stream into rows of the given width; nothing when it is malformed or
// cut short.
std::optional<std::vector<std::vector<CDbValue>>> Decode(std::string_view stream, size_t width) {
    std::vector<std::vector<CDbValue>> rows;
    std::vector<CDbValue> row;
    const auto lineEnd = [&stream](size_t from) { return stream.find('\n', from); };
    size_t at = 0;
    while (at < stream.size()) {
        const char tag = stream[at++];
        if (tag == accessrows::kEnd)
            return at == stream.size() && row.empty() ? std::optional(std::move(rows))
                                                      : std::nullopt;
        if (tag == accessrows::kNull) {
            row.emplace_back();
        } else if (tag == accessrows::kInteger || tag == accessrows::kReal) {
            const size_t end = lineEnd(at);
            if (end == std::string_view::npos)
                return std::nullopt;
            const char* first = stream.data() + at;
            const char* last = stream.data() + end;
            if (tag == accessrows::kInteger) {
                long long value = 0;
                if (std::from_chars(first, last, value).ptr != last)
                    return std::nullopt;
                row.emplace_back(value);
            } else {
                double value = 0;
                if (std::from_chars(first, last, value).ptr != last)
                    return std::nullopt;
                row.emplace_back(value);
            }
            at = end + 1;
        } else if (tag == accessrows::kText) {
            const size_t colon = stream.find(':', at);
            size_t length = 0;
            if (colon == std::string_view::npos ||
                std::from_chars(stream.data() + at, stream.data() + colon, length).ptr !=
                    stream.data() + colon ||
                length > stream.size() - colon - 1)
                return std::nullopt;
            row.emplace_back(std::string(stream.substr(colon + 1, length)));
            at = colon + 1 + length;
        } else {
            return std::nullopt;
        }
        if (row.size() == width)
            rows.push_back(std::exchange(row, {}));
    }
    return std::nullopt;
}

} // namespace

AccessReaderSetup& CAccessDatabase::ReaderSetup() {
    static AccessReaderSetup setup;
    return setup;
}

CAccessDatabase::CAccessDatabase(const std::filesystem::path& file) : path(file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        throw CDbException(path.string() + ": there is no such file");
    if (std::filesystem::is_directory(file, error))
        throw CDbException(path.string() + ": it is a folder, not a file");
}

std::vector<std::vector<CDbValue>>
CAccessDatabase::ReadTable(const std::string& table, const std::vector<std::string>& columns) {
    const AccessReaderSetup& setup = ReaderSetup();
    const auto damaged = [this](const std::string& cause) {
        return CDbException(path.string() + ": the file is damaged or cannot be read (" + cause +
                            ")");
    };
    // The reader's output goes to memory files, which need no draining while it runs.
    const CFileDescriptor output(memfd_create("access-rows", MFD_CLOEXEC));
    const CFileDescriptor errors(memfd_create("access-errors", MFD_CLOEXEC));
    if (!output.IsOpen() || !errors.IsOpen())
        throw damaged(std::string("no memory for the reader's output: ") + std::strerror(errno));

    std::vector<std::string> arguments = {"--memory-mb",
                                          std::to_string(setup.memoryMb),
                                          "--cpu-seconds",
                                          std::to_string(setup.cpuSeconds),
                                          std::filesystem::absolute(path).string(),
                                          table};
    arguments.insert(arguments.end(), columns.begin(), columns.end());
    const std::filesystem::path program = ReaderProgram(setup);
    const ChildProcessResult ended = RunChildProcess({.program = program,
                                                      .arguments = std::move(arguments),
                                                      .outputFd = output.Get(),
                                                      .errorFd = errors.Get(),
                                                      .timeLimit = setup.wallClock,
                                                      .wait = ChildWait::ServeEventsNoInput});
    if (!ended.started)
        throw damaged("the reader " + program.string() + " cannot be started: " + ended.error);
    const std::string errorText = ReadAll(errors);
    if (!ended.timedOut && ended.signal == 0 && ended.exitCode == accessrows::kRefused &&
        !LastLine(errorText).empty())
        throw CDbException(path.string() + ": " + LastLine(errorText));
    if (ended.timedOut || ended.signal != 0 || ended.exitCode != 0)
        throw damaged(Cause(ended, errorText, setup));
    auto rows = Decode(ReadAll(output), columns.size());
    if (!rows)
        throw damaged("the reader's rows are incomplete");
    return std::move(*rows);
}
