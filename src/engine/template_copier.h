#pragma once

#include <filesystem>

// Copies a DOE-2 template to the run folder. A template whose first line starts with the scramble
// marker is written out unscrambled, without that line; any other file is copied unchanged.
// Returns -1 when the source cannot be read or the destination not written (also when the two
// are one marked file, which cannot be unscrambled onto itself), 0 for a plain copy and 1 for an
// unscrambled one. The destination is replaced only by a complete copy.
int CopyDescrambled(const std::filesystem::path& source, const std::filesystem::path& destination);
