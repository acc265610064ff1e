#include "engine/file_copy.h"

#include "engine/copy_record.h"
#include "platform/file_descriptor.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

// Reads up to size bytes; fewer only at the end of the file or on a failure.
size_t ReadUpTo(int fd, char* into, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, into + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

// True when the open file holds exactly the bytes, read from its start.
bool HoldsBytes(int fd, std::string_view bytes) {
    std::array<char, 65536> block;
    for (;;) {
        const size_t got = ReadUpTo(fd, block.data(), block.size());
        if (got > bytes.size() || std::string_view(block.data(), got) != bytes.substr(0, got))
            return false;
        bytes.remove_prefix(got);
        if (got < block.size())
            return bytes.empty();
    }
}

// True when both open files hold the same bytes.
bool SameBytes(int a, int b) {
    std::array<char, 65536> blockA;
    std::array<char, 65536> blockB;
    for (;;) {
        const size_t gotA = ReadUpTo(a, blockA.data(), blockA.size());
        const size_t gotB = ReadUpTo(b, blockB.data(), blockB.size());
        if (gotA != gotB ||
            std::string_view(blockA.data(), gotA) != std::string_view(blockB.data(), gotB))
            return false;
        if (gotA < blockA.size())
            return true;
    }
}

// The target's status when it is a regular file the owner may write to.
std::optional<struct stat> WritableFile(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        (status.st_mode & S_IWUSR) == 0)
        return std::nullopt;
    return status;
}

// Removes what a replacement would rename the new file over: replacing an existing file by a
// rename makes some file systems write the new one out at once, which a run's scratch files do
// not need. Only a file goes: a folder in the target's place stays and makes the write fail.
void ClearTarget(const std::filesystem::path& target) {
    ::unlink(target.c_str());
}

} // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0)
        return std::nullopt;
    in.seekg(0);
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), size);
    if (in.gcount() != size)
        return std::nullopt;
    // A file that grew since its size was taken is read to its end as well.
    if (in.peek() != std::ifstream::traits_type::eof()) {
        std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bytes += rest;
    }
    if (in.bad())
        return std::nullopt;
    return bytes;
}

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

bool CopyRunFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (CCopyRecord::Current(from, to) || IsSameFile(from, to))
        return true;
    std::error_code error;
    if (!std::filesystem::is_regular_file(from, error))
        return false;
    // A writable target that already holds the source's bytes is the copy: most runs copy the
    // same data files again.
    if (const auto target = WritableFile(to)) {
        const CFileDescriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
        const CFileDescriptor copy(::open(to.c_str(), O_RDONLY | O_CLOEXEC));
        struct stat sourceStatus {};
        if (source.IsOpen() && copy.IsOpen() && ::fstat(source.Get(), &sourceStatus) == 0 &&
            sourceStatus.st_size == target->st_size && SameBytes(source.Get(), copy.Get())) {
            CCopyRecord::Remember(from, to);
            return true;
        }
    }
    CCopyRecord::Forget(to);
    // Copied in bulk beside the target and renamed in its place, so that the target is the old
    // file until the complete copy is there.
    std::filesystem::path temporary = to;
    temporary += ".part";
    if (std::filesystem::copy_file(from, temporary,
                                   std::filesystem::copy_options::overwrite_existing, error)) {
        // The programs may write to their copies, even of a read-only source.
        std::filesystem::permissions(temporary, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, error);
        if (!error)
            ClearTarget(to);
        if (!error)
            std::filesystem::rename(temporary, to, error);
        if (!error)
            return true;
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
}

bool LinkOrCopyRunFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code linkError;
    std::filesystem::create_hard_link(from, to, linkError);
    return !linkError || CopyRunFile(from, to);
}

bool WriteRunFile(const std::filesystem::path& target, std::string_view bytes,
                  std::string* reason) {
    if (const auto status = WritableFile(target);
        status && static_cast<size_t>(status->st_size) == bytes.size()) {
        const CFileDescriptor file(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
        if (file.IsOpen() && HoldsBytes(file.Get(), bytes))
            return true;
    }
    ClearTarget(target);
    return ReplaceFile(target, bytes, reason);
}
