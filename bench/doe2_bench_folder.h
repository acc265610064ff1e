#pragma once

// A private copy of the built DOE-2 directory (DOE2_DIR), with the settings pointed at it, for
// benchmarks that run real calculations; removed when it goes.
//     const CDoe2BenchFolder folder;          // runs now write into the copy

#include "app/app_settings.h"
#include "bench_temp_folder.h"

#include <filesystem>

class CDoe2BenchFolder {
public:
    CDoe2BenchFolder() {
        std::filesystem::copy(DOE2_DIR, Path(), std::filesystem::copy_options::recursive);
        theSettings.doe2Directory = Path().string() + "/";
        theSettings.standardTemplatePath = (Path() / "data/DOMVIKTemplate.d2").string();
    }

    const std::filesystem::path& Path() const { return folder.Path(); }

private:
    CBenchTempFolder folder;
};
