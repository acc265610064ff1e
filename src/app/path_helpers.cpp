/*
 * Turns stored paths with either separator into native ones, splits off folders, builds relative
 * paths and probes files. ToNativePath comes first wherever the file system is involved, while
 * GetFolderPart works on the text alone. MakeRelativePath compares absolute, normalised texts and
 * does not resolve symbolic links.
 */
#include "app/path_helpers.h"

#include "platform/file_descriptor.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// An absolute, lexically normal form of a path, or an empty path when there is none.
fs::path NormalAbsolute(const std::string& text) {
    std::error_code error;
    const fs::path absolute = fs::absolute(ToNativePath(text), error);
    return error ? fs::path() : absolute.lexically_normal();
}

} // namespace

fs::path ToNativePath(const std::string& path) {
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

std::string GetFolderPart(const std::string& path) {
    // base() of the reverse iterator points just behind the separator found, so the separator
    // stays in the result; with none found it equals begin() and the result is empty.
    const auto last = std::find_if(path.rbegin(), path.rend(), IsSeparator);
    return std::string(path.begin(), last.base());
}

std::string MakeRelativePath(const std::string& folder, const std::string& path) {
    if (folder.empty() || path.empty())
        return path;
    std::string start = folder;
    // The last character stays, so that the root folder "/" is not emptied.
    while (start.size() > 1 && IsSeparator(start.back()))
        start.pop_back();
    const fs::path from = NormalAbsolute(start);
    const fs::path to = NormalAbsolute(path);
    if (from.empty() || to.empty())
        return path;
    const fs::path relative = to.lexically_relative(from);
    if (relative.empty())
        return path;
    const std::string text = relative.generic_string();
    // From "/data", "/data/city.bin" gives "city.bin" and needs the "./"; "/city.bin" gives
    // "../city.bin" and is complete.
    if (text == "." || text.starts_with("../") || text == "..")
        return text;
    return "./" + text;
}

bool FileExists(const std::string& path) {
    if (path.empty())
        return false;
    // Non-blocking, so that a named pipe without a writer does not hold the caller up.
    const CFileDescriptor file(
        ::open(ToNativePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    // Opening a folder for reading can succeed too, hence the look at the type of what was opened.
    return file.IsOpen() && ::fstat(file.Get(), &status) == 0 && !S_ISDIR(status.st_mode);
}
