#pragma once

#include <filesystem>

// The full path of the running program, from /proc/self/exe; empty when it cannot be read.
std::filesystem::path ExecutablePath();
