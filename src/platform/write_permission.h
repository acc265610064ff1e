#pragma once

#include <filesystem>

// Whether the permission bits of a file or folder let the effective user write it. The bits are
// read as they apply to an ordinary user, so that a program run with special rights still sees a
// read-only file as read-only.
bool PermitsWriting(const std::filesystem::path& path);
