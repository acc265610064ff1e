#include "engine/file_copy.h"

#include <fstream>
#include <iterator>

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
    const auto bytes = ReadFileBytes(from);
    return bytes && ReplaceFile(to, *bytes);
}
