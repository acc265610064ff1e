#include "platform/write_permission.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Whether the permission bits let the effective user write, read as they apply to a user
// without special rights.
bool BitsPermitWriting(const std::filesystem::path& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return false;
    if (info.st_uid == geteuid())
        return (info.st_mode & S_IWUSR) != 0;
    std::vector<gid_t> groups(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)));
    groups.resize(static_cast<size_t>(
        std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    groups.push_back(getegid());
    if (std::find(groups.begin(), groups.end(), info.st_gid) != groups.end())
        return (info.st_mode & S_IWGRP) != 0;
    return (info.st_mode & S_IWOTH) != 0;
}

} // namespace

std::string UnsaveableDatabaseText(const std::filesystem::path& database) {
    const std::filesystem::path folder = std::filesystem::absolute(database).parent_path();
    if (!PermitsWriting(database))
        return "The database " + database.string() +
               " is read-only: changes to it cannot be saved.";
    if (!PermitsWriting(folder))
        return "The folder " + folder.string() + " of the database " + database.string() +
               " cannot be written: changes to the database cannot be saved.";
    return {};
}

bool PermitsWriting(const std::filesystem::path& path) {
    // The system's answer weighs all that decides: the bits, an access control list, a file
    // system mounted read-only.
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return false;
    // The superuser may write every file; the bits still tell whether one is meant to be written.
    return geteuid() != 0 || BitsPermitWriting(path);
}
