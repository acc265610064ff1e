/*
 * Settles the path of the settings file from the registry, the environment and the user's answers.
 * Locate opens the registry keys and picks a route by the result: a recorded folder leads to
 * LocateFromRegistry, none to OfferDefaultFile, and both turn to ChooseFile when they yield no
 * usable file. The registry records a file only after the user has answered Yes to making it the
 * default; otherwise the choice holds for this run alone.
 */
#include "app/ini_file_locator.h"

#include "app/message_dialogs.h"
#include "app/registry_access.h"
#include "platform/prompt.h"
#include "platform/text_compare.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

const char* const defaultIniFileName = registryNames::iniFileNames[registryNames::domvikProduct];
const char* const messageCaption = "INI File";

std::string Environment(const char* name) {
    // getenv returns null for an unset variable, which a std::string must not be built from; unset
    // and empty variables look alike to DefaultIniFile.
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool FileExists(const std::filesystem::path& file) {
    // With an error code the test does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code error;
    return std::filesystem::exists(file, error);
}

// "'path' has been found." and the like, then whether to make that file the default.
bool AskToMakeDefault(const std::filesystem::path& file, const char* how) {
    const std::string text = "'" + file.string() + "' has been " + how +
                             ".\r\n\nDo you want to make it as default INI file?";
    return CPrompt::MessageBox({text, messageCaption, MsgButtons::YesNo, MsgIcon::Question}) ==
           IDYES;
}

} // namespace

CIniFileLocator::CIniFileLocator(std::filesystem::path executable, CRegistry registry)
    : executable(std::move(executable)), registry(std::move(registry)) {
}

std::string CIniFileLocator::RegistryKeySuffix(const std::filesystem::path& executable) {
    // The name is cut by position and its first seven characters are not compared: "MyProgram.exe"
    // has the stem "MyProgram" and gives "am".
    const std::string base = executable.stem().string();
    if (EqualNoCase(base, "Domvik6") || base.size() <= 7)
        return "";
    return base.substr(7);
}

std::optional<std::filesystem::path>
CIniFileLocator::DefaultIniFile(const std::filesystem::path& executable) {
    // With neither variable set, /opt/app/bin/prog leads to /opt/app/share. An executable given
    // without a folder offers no starting point, hence the empty result.
    std::filesystem::path base;
    if (const std::string config = Environment("XDG_CONFIG_HOME"); !config.empty())
        base = config;
    else if (const std::string home = Environment("HOME"); !home.empty())
        base = std::filesystem::path(home) / ".config";
    else if (executable.has_parent_path())
        base = executable.parent_path().parent_path() / "share" / "domvik";
    else
        return std::nullopt;
    return base / "KOVA" / "Settings" / defaultIniFileName;
}

std::optional<std::filesystem::path> CIniFileLocator::Locate(std::string& registryKeySuffix) {
    // Set before the keys are opened, because OpenOrCreateKeys works with the suffix.
    registryKeySuffix = RegistryKeySuffix(executable);
    CRegistryAccess access(registry);
    std::optional<std::filesystem::path> file;
    switch (access.OpenOrCreateKeys(registryKeySuffix)) {
    case 0:
        // A registry without a recorded folder (the user declined to make a file the default)
        // is asked about again, as on a first start.
        file = access.HasIniPath() ? LocateFromRegistry(access) : OfferDefaultFile(access);
        break;
    case 1:
        file = OfferDefaultFile(access);
        break;
    default:
        return std::nullopt;
    }
    if (file) {
        std::error_code ignored; // a folder that cannot be made shows as failed settings writes
        std::filesystem::create_directories(file->parent_path(), ignored);
    }
    return file;
}

std::optional<std::filesystem::path> CIniFileLocator::LocateFromRegistry(CRegistryAccess& access) {
    std::string folder = access.GetIniPath();
    // A folder recorded with backslashes is read with them as separators.
    std::replace(folder.begin(), folder.end(), '\\', '/');
    // The file name is appended as plain text, so the separator must be there: "conf\app" has
    // become "conf/app" and now ends as "conf/app/".
    if (!folder.ends_with('/'))
        folder += '/';
    const std::string fileName = access.GetIniFileName();
    if (fileName.empty()) {
        CPrompt::MessageBox({"Error with system registry for 'SOFTWARE\\KOVA\\DOMVIK\\6.0'.\n"
                             "Contact KOVA.",
                             messageCaption, MsgButtons::OKCancel, MsgIcon::None});
        return std::nullopt;
    }
    const std::filesystem::path file = folder + fileName;
    if (FileExists(file))
        return file;
    return ChooseFile(access);
}

std::optional<std::filesystem::path> CIniFileLocator::OfferDefaultFile(CRegistryAccess& access) {
    const auto file = DefaultIniFile(executable);
    if (!file) {
        ShowInfoMessage("Operating system is unknown.  Please contact support@kova.example.");
        return std::nullopt;
    }
    // The question is asked only about a file that exists; a missing file and the answer No both
    // go on to ChooseFile.
    if (FileExists(*file) && AskToMakeDefault(*file, "found")) {
        access.SetIniPath(file->string());
        return file;
    }
    return ChooseFile(access);
}

std::optional<std::filesystem::path> CIniFileLocator::ChooseFile(CRegistryAccess& access) {
    // A save-style dialog, so that a settings file that does not exist yet can be named; it is
    // created at the first settings write.
    FileRequest request;
    request.caption = "Open";
    request.initialPath = defaultIniFileName;
    request.defaultExtension = "ini";
    request.filters = CPrompt::ParseFilter("DOMVIK INI File (DOMVIK6.ini) |DOMVIK6.ini||");
    // Picking an existing settings file means using it, not replacing it, so an overwrite warning
    // would mislead.
    request.confirmOverwrite = false;
    auto file = CPrompt::SaveFile(request);
    if (!file)
        return std::nullopt;
    // Made absolute before it is recorded, so that a later start from another working folder finds
    // the same file.
    file = std::filesystem::absolute(*file);
    if (AskToMakeDefault(*file, "selected"))
        access.SetIniPath(file->string());
    return file;
}
