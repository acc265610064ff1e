/*
 * Stores the file's folder and name as two values, the folder with a trailing slash so that
 * joining them gives the full path.
 */
#include "support/registered_settings.h"

#include "platform/registry.h"

void RegisterSettingsFile(const std::filesystem::path& iniFile) {
    const CRegistry registry(CRegistry::DefaultFile());
    const std::string version = "SOFTWARE\\KOVA\\DOMVIK\\6.0";
    registry.CreateKey(version);
    registry.SetValue(version, "INIPath",
                      RegistryValue::FromText(iniFile.parent_path().string() + "/"));
    registry.SetValue(version, "INIFileName", RegistryValue::FromText(iniFile.filename().string()));
}
