/*
 * Replaces a file in one step: the bytes go to a neighbour with ".part" added to its name, which
 * is renamed over the target once written and closed. Each failure leaves through one lambda that
 * removes the neighbour.
 */
#include "platform/replace_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>

bool ReplaceFile(const std::filesystem::path& target, std::string_view bytes, std::string* reason) {
    std::filesystem::path temporary = target;
    temporary += ".part";
    const auto fail = [&](const std::string& why) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        if (reason)
            *reason = why;
        return false;
    };
    {
        // Cleared so that an older error is not reported as the cause.
        errno = 0;
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return fail(std::strerror(errno != 0 ? errno : EIO));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // Saved because closing may change errno.
        const int writeError = errno;
        out.close();
        if (!out)
            return fail(std::strerror(writeError != 0 ? writeError : errno != 0 ? errno : EIO));
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error)
        return fail(error.message());
    return true;
}
