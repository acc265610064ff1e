#pragma once

// The companion window program's test databases, in the folder that CMake names (DOMVIK_WINDOW_DB,
// tests/data/window-db by default), with the exact values of their tables in expected/.

#include "platform/db_value.h"

#include <filesystem>
#include <string>
#include <vector>

// The path of a file of the folder; a missing file or folder fails the test, naming its path.
std::filesystem::path WindowDbFile(const std::string& name);

// The expected values of a table of a file ("window" of "window-db-typical.mdb"): the named
// columns of every row in stored order, numbers as reals, "\N" as NULL, the rest as text.
std::vector<std::vector<CDbValue>> ExpectedWindowDbRows(const std::string& file,
                                                        const std::string& table,
                                                        const std::vector<std::string>& columns);
