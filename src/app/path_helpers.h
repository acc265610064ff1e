#pragma once

#include <filesystem>
#include <string>

// Path and file helpers. '/' is the separator; a '\' in a stored path counts as one too.

// A stored path as the file system reads it: every '\' becomes '/'.
std::filesystem::path ToNativePath(const std::string& path);

// The folder part of a path with its trailing separator ("data/weather/city.bin" gives
// "data/weather/"); empty when the path holds no separator. The last element always counts as a
// file name.
std::string GetFolderPart(const std::string& path);

// The path of a file relative to a folder, starting with "./" or "../" ("./city.bin" for a file
// in the folder itself). Relative inputs are taken from the current folder. Trailing separators
// of the folder do not matter. Gives the path unchanged when either text is empty.
std::string MakeRelativePath(const std::string& folder, const std::string& path);

// True when the path names a file (not a folder) that can be opened for reading now.
bool FileExists(const std::string& path);
