/*
 * Reads the link through the error_code overload, so a failure does not throw.
 */
#include "platform/executable_path.h"

std::filesystem::path ExecutablePath() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}
