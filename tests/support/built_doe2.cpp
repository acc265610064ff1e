/*
 * Finds the DOE-2 directory in the build tree and lays it out in a test's folder.
 */
#include "support/built_doe2.h"

std::filesystem::path BuiltDoe2() {
    return std::filesystem::path(DOMVIK_BINARY_DIR) / "doe2dir";
}

bool Doe2ProgramsBuilt() {
    return std::filesystem::exists(BuiltDoe2() / "exe/doesim");
}

void InstallBuiltDoe2(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    fs::copy(BuiltDoe2() / "data", folder / "data",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Entries already present are kept, so a repeated call on one folder only refreshes the data
    // copy.
    for (const char* shared : {"exe", "weather"})
        if (!fs::exists(folder / shared))
            fs::create_directory_symlink(BuiltDoe2() / shared, folder / shared);
}
