/*
 * Locates the built sample database and gives a test its own copy to change.
 */
#include "support/sample_database.h"

#include <stdexcept>

std::filesystem::path SampleDatabasePath() {
    return std::filesystem::path(DOMVIK_BINARY_DIR) / "data" / "Domvik.db";
}

std::filesystem::path CopySampleDatabase(const TempWorkplace& workplace, const std::string& name) {
    const auto source = SampleDatabasePath();
    if (!std::filesystem::exists(source))
        throw std::runtime_error("the sample database has not been built: " + source.string());
    const auto copy = workplace / name;
    // The name may include folders, which copy_file would not create. An earlier copy of that name
    // is replaced.
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
}
