#pragma once

#include <filesystem>

// The DOE-2 directory, in which every file of a run lives, as a path; empty when not set, so
// that the run's files are then taken relative to the current folder.
std::filesystem::path RunFolder();
