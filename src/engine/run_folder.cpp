#include "engine/run_folder.h"

#include "app/app_settings.h"
#include "app/path_helpers.h"

std::filesystem::path RunFolder() {
    return ToNativePath(theSettings.doe2Directory);
}
