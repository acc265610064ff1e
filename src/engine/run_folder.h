#pragma once

#include <filesystem>
#include <string>

// The DOE-2 directory, in which every file of a run lives, as a path; empty when not set, so
// that the run's files are then taken relative to the current folder.
std::filesystem::path RunFolder();

// A path as stored in settings or tables, where '\' may separate folders, in '/' form.
std::filesystem::path StoredPath(const std::string& text);
