#include "engine/run_folder.h"

#include "app/app_settings.h"

#include <algorithm>

std::filesystem::path StoredPath(const std::string& text) {
    std::string slashed = text;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    return slashed;
}

std::filesystem::path RunFolder() {
    return StoredPath(theSettings.doe2Directory);
}
