#pragma once

#include "support/temp_workplace.h"

#include <filesystem>
#include <string>

// The sample project database that the build makes from data/: every reference table filled and
// a few example houses.
std::filesystem::path SampleDatabasePath();

// Copies the sample database into the workplace under the given name and returns the copy's
// path; tests change the copy, never the built file.
std::filesystem::path CopySampleDatabase(const TempWorkplace& workplace,
                                         const std::string& name = "Domvik.db");
