#include "engine/file_copy.h"

#include <fstream>
#include <iterator>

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
    if (IsSameFile(from, to))
        return true;
    std::error_code error;
    if (!std::filesystem::is_regular_file(from, error))
        return false;
    // Copied in bulk beside the target and renamed over it, so that the target is either the
    // old file or the complete copy.
    std::filesystem::path temporary = to;
    temporary += ".part";
    if (std::filesystem::copy_file(from, temporary,
                                   std::filesystem::copy_options::overwrite_existing, error)) {
        // The programs may write to their copies, even of a read-only source.
        std::filesystem::permissions(temporary, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, error);
        if (!error)
            std::filesystem::rename(temporary, to, error);
        if (!error)
            return true;
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
}
