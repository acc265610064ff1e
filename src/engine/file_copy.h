#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes for the files of a run.

// Every byte of a file; nullopt when it is no regular file or cannot be read in full.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

// Writes the bytes to a temporary file beside the target and renames it over the target, so that
// the target is either the old file or the complete new one. False when that fails.
bool ReplaceFile(const std::filesystem::path& target, std::string_view bytes);

// Copies a file over another, byte for byte. The same file under two paths is left alone and
// counts as copied. False when the source cannot be read or the target not written.
bool CopyRunFile(const std::filesystem::path& from, const std::filesystem::path& to);

// True when both paths name one existing file.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);
