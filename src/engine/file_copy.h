#pragma once

#include "platform/replace_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes for the files of a run.

// Every byte of a file; nullopt when it is no regular file or cannot be read in full.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

// Copies a file over another, byte for byte. The same file under two paths, and a writable target
// that holds the same bytes already, are left alone and count as copied. False when the source
// cannot be read or the target not written.
bool CopyRunFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Gives a file a second name where the folder allows one, else copies it there as CopyRunFile
// does. False when neither works.
bool LinkOrCopyRunFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Writes a file of a run (a deck, the template's run copy): a writable file that already holds
// the bytes is left as it is, any other is replaced. False when that fails, with the system's
// reason in *reason when given.
bool WriteRunFile(const std::filesystem::path& target, std::string_view bytes,
                  std::string* reason = nullptr);

// True when both paths name one existing file.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);
