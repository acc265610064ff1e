#pragma once

#include <filesystem>
#include <string>

// Whether the system lets the effective user write a file or folder: its permission bits, an
// access control list that names the user or a group of theirs, a file system mounted read-only.
// The superuser, whom the system lets write anything, is answered from the bits as they apply to
// an ordinary user, so that a program run with special rights still sees a read-only file as
// read-only.
bool PermitsWriting(const std::filesystem::path& path);

// Why changes to a database file cannot be saved: the file, or its folder, which holds the
// database engine's journal while a change is written, cannot be written. Empty when both can.
std::string UnsaveableDatabaseText(const std::filesystem::path& database);
