#pragma once

#include "platform/replace_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes for the files of a run.

// Every byte of a file; nullopt when it is no regular file or cannot be read in full.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

// Copies a file over another, byte for byte. The same file under two paths is left alone and
// counts as copied. False when the source cannot be read or the target not written.
bool CopyRunFile(const std::filesystem::path& from, const std::filesystem::path& to);

// True when both paths name one existing file.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);
