/*
 * Creates a uniquely named folder, points XDG_CONFIG_HOME below it, and on destruction restores
 * the variable before deleting the folder.
 */
#include "support/temp_workplace.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

TempWorkplace::TempWorkplace() {
    std::string pattern = (std::filesystem::temp_directory_path() / "domvik-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    dir = pattern;
    // An unset variable is remembered apart from an empty one, so the destructor can unset it
    // again.
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
        hadConfigHome = true;
        oldConfigHome = old;
    }
    std::filesystem::create_directories(ConfigHome());
    setenv("XDG_CONFIG_HOME", ConfigHome().c_str(), 1);
}

TempWorkplace::~TempWorkplace() {
    if (hadConfigHome)
        setenv("XDG_CONFIG_HOME", oldConfigHome.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

std::filesystem::path TempWorkplace::WriteFile(const std::string& name,
                                               const std::string& text) const {
    const auto file = dir / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string TempWorkplace::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
