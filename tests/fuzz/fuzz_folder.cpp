/*
 * Keeps one temporary folder per process, made when FuzzFolder is first called, and writes fuzz
 * inputs into it under fixed names, so a later input replaces an earlier one.
 */
#include "fuzz/fuzz_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

class CFuzzFolder {
public:
    CFuzzFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "domvik-fuzz-XXXXXX");
        // Replaces the X's inside pattern, which holds the real path only after success.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make the fuzz folder");
        folder = pattern;
    }
    ~CFuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    CFuzzFolder(const CFuzzFolder&) = delete;
    CFuzzFolder& operator=(const CFuzzFolder&) = delete;

    std::filesystem::path folder;
};

} // namespace

const std::filesystem::path& FuzzFolder() {
    static const CFuzzFolder folder;
    return folder.folder;
}

std::filesystem::path WriteFuzzFile(const std::string& name, std::string_view bytes) {
    const auto file = FuzzFolder() / name;
    // The temporary stream closes with this statement, before a reader gets the path.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}
