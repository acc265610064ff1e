/*
 * Asks the application for the directory on each call, caching nothing.
 */
#include "engine/run_folder.h"

#include "app/domvik_app.h"
#include "app/path_helpers.h"

std::filesystem::path RunFolder() {
    return ToNativePath(theApp.GetDOE2Directory());
}
