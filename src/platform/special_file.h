#pragma once

#include <optional>
#include <string>
#include <sys/stat.h>

// Why a path whose status is given cannot be read as a file, in the words of a refusal ("it is a
// named pipe, not a file"); nothing for a regular file. Opening a named pipe or a device for
// reading can wait without end, so such a path is refused before it is opened.
inline std::optional<std::string> SpecialFileRefusal(mode_t mode) {
    if (S_ISREG(mode))
        return std::nullopt;
    const char* kind = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a named pipe"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "a device";
    return std::string("it is ") + kind + ", not a file";
}
