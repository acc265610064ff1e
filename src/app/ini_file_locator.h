#pragma once

#include "platform/registry.h"

#include <filesystem>
#include <optional>
#include <string>

class CRegistryAccess;

// Decides which settings file the program uses, the first step of start-up. The file's folder
// and name come from the registry; where the registry does not name one yet, the file
// KOVA/Settings/Domvik6.ini in the per-user configuration folder is offered, or the user picks a
// file, and may make the choice the default for later starts. All questions go through CPrompt.
class CIniFileLocator {
public:
    CIniFileLocator(std::filesystem::path executable,
                    CRegistry registry = CRegistry(CRegistry::DefaultFile()));

    // The decided file, or nothing when start-up is to end (the user cancelled, or the registry
    // cannot serve; the user has been told). Sets the registry key suffix from the executable's
    // name; it is cleared when the registry has no version key of that suffix. The folders of
    // the decided file are created.
    std::optional<std::filesystem::path> Locate(std::string& registryKeySuffix);

    // The characters of the executable's base name after its seventh; none for "Domvik6" in
    // any letter case.
    static std::string RegistryKeySuffix(const std::filesystem::path& executable);
    // KOVA/Settings/Domvik6.ini under $XDG_CONFIG_HOME or ~/.config, else under the
    // installation's share/domvik beside the executable's bin folder; nothing when none is known.
    static std::optional<std::filesystem::path>
    DefaultIniFile(const std::filesystem::path& executable);

private:
    std::optional<std::filesystem::path> LocateFromRegistry(CRegistryAccess& access);
    std::optional<std::filesystem::path> OfferDefaultFile(CRegistryAccess& access);
    std::optional<std::filesystem::path> ChooseFile(CRegistryAccess& access);

    std::filesystem::path executable;
    CRegistry registry;
};
