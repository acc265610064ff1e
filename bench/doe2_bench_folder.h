#pragma once

// A private copy of the built DOE-2 directory (DOE2_DIR), with the settings pointed at it, for
// benchmarks that run real calculations; removed when it goes.
//     const CDoe2BenchFolder folder;          // runs now write into the copy

#include "app/app_settings.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class CDoe2BenchFolder {
public:
    CDoe2BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "domvik-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        folder = pattern;
        std::filesystem::copy(DOE2_DIR, folder, std::filesystem::copy_options::recursive);
        theSettings.doe2Directory = folder.string() + "/";
        theSettings.standardTemplatePath = (folder / "data/DOMVIKTemplate.d2").string();
    }
    ~CDoe2BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    CDoe2BenchFolder(const CDoe2BenchFolder&) = delete;
    CDoe2BenchFolder& operator=(const CDoe2BenchFolder&) = delete;

    const std::filesystem::path& Path() const { return folder; }

private:
    std::filesystem::path folder;
};
