// Points the settings file at an installed DOE-2 directory, leaving values already set alone:
//   doe2-settings SETTINGS.ini DOE2-DIRECTORY
#include "platform/ini_profile.h"

#include "engine/doe2_files.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: doe2-settings SETTINGS.ini DOE2-DIRECTORY\n";
        return 2;
    }
    const CIniProfile settings(argv[1]);
    // Made absolute so that the stored path does not depend on the directory this program was run
    // from.
    std::string folder = std::filesystem::absolute(argv[2]).lexically_normal().string();
    // The template's name is appended directly below, so the separator must be there.
    if (!folder.ends_with('/'))
        folder += '/';
    const auto setIfMissing = [&](const char* key, const std::string& value) {
        const auto old = settings.Read("Domvik", key);
        // An empty value counts as missing. True means the key has a value or was written; false
        // means only a failed write.
        if (old && !old->empty())
            return true;
        return settings.Write("Domvik", key, value);
    };
    if (!setIfMissing("DOE2Directory", folder) ||
        !setIfMissing("StandardTemplatePath", folder + doe2files::kStandardTemplate)) {
        std::cerr << "doe2-settings: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
