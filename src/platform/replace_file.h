#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Writes the bytes to a temporary file beside the target and renames it over the target, so that
// the target is either the old file or the complete new one; a failed write leaves no temporary
// file behind. False when that fails, with the system's reason in *reason when given.
bool ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                 std::string* reason = nullptr);
