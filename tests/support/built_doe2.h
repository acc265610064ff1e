#pragma once

// The DOE-2 directory that the build lays out (the stand-in programs, their data and weather
// files), for tests that run real calculations.

#include <filesystem>

std::filesystem::path BuiltDoe2();
bool Doe2ProgramsBuilt();

// Lays the built directory out in the folder: a copy of its data folder, which runs write
// into, and links to its programs and weather files, which no test may change.
void InstallBuiltDoe2(const std::filesystem::path& folder);
