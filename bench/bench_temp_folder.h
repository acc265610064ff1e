#pragma once

// A private temporary folder for a benchmark, removed with everything in it when it goes.
//     const CBenchTempFolder folder;
//     std::filesystem::copy_file(source, folder.Path() / "copy.db");

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class CBenchTempFolder {
public:
    CBenchTempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "domvik-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        folder = pattern;
    }
    ~CBenchTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    CBenchTempFolder(const CBenchTempFolder&) = delete;
    CBenchTempFolder& operator=(const CBenchTempFolder&) = delete;

    const std::filesystem::path& Path() const { return folder; }

private:
    std::filesystem::path folder;
};
