/*
 * Locates the program's settings through a chain of registry keys and keeps the choice of settings
 * file there. OpenOrCreateKeys walks the chain from the top, makes what is missing and fixes
 * versionKeyName, which the later reads use to find their key. A read opens the chain into four
 * slots, takes one value and closes the slots again. CRegistryError is caught inside the methods,
 * so callers see failure as a return value, an empty text or a message box.
 */
#include "app/registry_access.h"

#include "app/first_run_setup.h"
#include "app/message_dialogs.h"

namespace {

using namespace registryNames;

// The full path is SOFTWARE\KOVA\DOMVIK, and versionPath adds \6.0 without any suffix.
const std::string productPath =
    std::string(software) + "\\" + makerKey + "\\" + productKeys[domvikProduct];
const std::string versionPath = productPath + "\\" + versionKey;

void ReportOpenError(const std::string& key) {
    ShowInfoMessage("Error opening registry key: " + key);
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

} // namespace

CRegistryAccess::CRegistryAccess(CRegistry registry) : registry(std::move(registry)) {
}

std::string CRegistryAccess::AdministratorMessage() {
    return "There is a problem with the registry, please close the program and start it as an "
           "administrator. Please visit the Knowledge base at: "
           "http://www.kova.example/domvik/faq.html for more info.";
}

// Opening means checking that the key exists and noting its full path in the slot. The message
// names the short name, not the path. A CRegistryError from the check goes on to the caller.
bool CRegistryAccess::OpenKey(RegistryKeySlot& slot, const std::string& path,
                              const std::string& name) {
    if (!registry.KeyExists(path)) {
        ReportOpenError(name);
        return false;
    }
    slot = path;
    return true;
}

// Turns the exception of a failed creation into a message and false, so that OpenOrCreateKeys can
// stop with -1 at that level.
bool CRegistryAccess::CreateKey(const std::string& path) {
    try {
        registry.CreateKey(path);
        return true;
    } catch (const CRegistryError&) {
        ReportOpenError(path);
        return false;
    }
}

// The result doubles as the state of the walk: it starts at 0 and becomes 1 at the first missing
// key, after which the levels below are created without being looked up. With the maker key
// present and DOMVIK missing, for example, DOMVIK and 6.0 are both created and 1 is returned.
int CRegistryAccess::OpenOrCreateKeys(std::string& suffix) {
    int result = 0;
    bool makerCreated = false;
    try {
        const bool administrator = registry.CanWrite();
        // The SOFTWARE key stands for the registry file itself: it opens when the file can be
        // read (a missing file is an empty registry).
        try {
            // The answer does not matter here; only an exception counts, as the sign that the
            // registry cannot be read.
            registry.KeyExists(software);
        } catch (const CRegistryError&) {
            ReportOpenError(software);
            return -1;
        }
        const std::string makerPath = std::string(software) + "\\" + makerKey;
        if (!registry.KeyExists(makerPath)) {
            if (!administrator) {
                ShowInfoMessage(AdministratorMessage());
                return -1;
            }
            if (!CreateKey(makerPath))
                return -1;
            makerCreated = true;
            result = 1;
        }
        if (result == 0 && !registry.KeyExists(productPath))
            result = 1;
        if (result == 1) {
            if (!administrator) {
                ShowInfoMessage(AdministratorMessage());
                return -1;
            }
            if (!CreateKey(productPath))
                return -1;
        }
        versionKeyName = versionKey;
        // A suffix of "b" selects the key "6.0b" if it exists, and the plain 6.0 key is then not
        // required. If it does not exist, the suffix is emptied, which tells the caller that the
        // plain key is in use.
        if (result == 0) {
            if (!suffix.empty()) {
                if (registry.KeyExists(versionPath + suffix))
                    versionKeyName += suffix;
                else
                    suffix.clear();
            }
            if (suffix.empty() && !registry.KeyExists(versionPath))
                result = 1;
        }
        if (result == 1) {
            if (!administrator) {
                ShowInfoMessage(AdministratorMessage());
                return -1;
            }
            if (!CreateKey(versionPath))
                return -1;
            // A new version key gets the default file name, Domvik6.ini. Failing to write it does
            // not fail the start, since the key itself exists by now.
            try {
                registry.SetValue(versionPath, iniFileNameValue,
                                  RegistryValue::FromText(iniFileNames[domvikProduct]));
            } catch (const CRegistryError&) {
                // The next start finds no file name and says so.
            }
        }
        // Runs last, when the whole chain is in place, and only if the maker key was made in this
        // call; a new product or version key alone does not trigger it.
        if (makerCreated)
            RunFirstRunSetup(registry);
    } catch (const std::exception&) {
        return -1;
    }
    return result;
}

// OpenOrCreateKeys must have run, as it sets versionKeyName. The product index goes straight into
// productKeys, so it must be 0 to 2.
int CRegistryAccess::OpenKeyChain(RegistryKeySlot& softwareKey, RegistryKeySlot& makerKeySlot,
                                  RegistryKeySlot& productKey, RegistryKeySlot& versionKeySlot,
                                  int productIndex) {
    try {
        const std::string makerPath = std::string(software) + "\\" + makerKey;
        const std::string product = productKeys[productIndex];
        const std::string productKeyPath = makerPath + "\\" + product;
        // The || chain stops at the first key that fails, so one missing key gives one message.
        // Slots filled before it stay filled until CloseKeyChain.
        if (!OpenKey(softwareKey, software, software) ||
            !OpenKey(makerKeySlot, makerPath, makerKey) ||
            !OpenKey(productKey, productKeyPath, product) ||
            !OpenKey(versionKeySlot, productKeyPath + "\\" + versionKeyName, versionKeyName))
            return 0;
        return 1;
    } catch (const CRegistryError&) {
        return 0;
    }
}

int CRegistryAccess::CloseKeyChain(RegistryKeySlot& softwareKey, RegistryKeySlot& makerKeySlot,
                                   RegistryKeySlot& productKey, RegistryKeySlot& versionKeySlot) {
    // Resetting an empty slot does nothing, so this also suits a chain that opened only in part.
    for (RegistryKeySlot* slot : {&versionKeySlot, &productKey, &makerKeySlot, &softwareKey})
        slot->reset();
    return 0;
}

std::string CRegistryAccess::ReadVersionValue(const char* name) {
    std::string text;
    RegistryKeySlot softwareKey, makerKeySlot, productKey, versionKeySlot;
    try {
        if (OpenKeyChain(softwareKey, makerKeySlot, productKey, versionKeySlot, domvikProduct)) {
            // The slot may be dereferenced because a result of 1 means that all four were filled.
            const auto value = registry.GetValue(*versionKeySlot, name);
            // A missing value and one above the limit are treated alike: 4096 bytes are accepted,
            // 4097 are not.
            if (!value || value->data.size() > maxValueBytes)
                ShowInfoMessage(std::string("Error reading from registry value name: ") + name);
            else
                text = value->AsText();
        }
    } catch (const CRegistryError&) {
        text.clear();
    }
    // Reached on success and failure alike, as the exception is caught above.
    CloseKeyChain(softwareKey, makerKeySlot, productKey, versionKeySlot);
    return text;
}

std::string CRegistryAccess::GetIniFileName() {
    return ReadVersionValue(iniFileNameValue);
}

std::string CRegistryAccess::GetIniPath() {
    return ReadVersionValue(iniPathValue);
}

// Asks the registry directly by full path instead of through OpenKeyChain, which would show a
// message for a missing key. The size limit is that of ReadVersionValue, so a value too long to be
// read does not count as present.
bool CRegistryAccess::HasIniPath() {
    try {
        const auto value = registry.GetValue(productPath + "\\" + versionKeyName, iniPathValue);
        return value && value->data.size() <= maxValueBytes && !value->AsText().empty();
    } catch (const CRegistryError&) {
        return false;
    }
}

void CRegistryAccess::SetIniPath(std::string path) {
    if (!registry.CanWrite()) {
        ShowInfoMessage(AdministratorMessage());
        return;
    }
    // Trailing separators go first, so the last element is taken as the file name:
    // "/data/Domvik6.ini" splits into "/data/" and "Domvik6.ini".
    while (!path.empty() && IsSeparator(path.back()))
        path.pop_back();
    const auto separator = path.find_last_of("/\\");
    // A bare file name has no folder, and INIPath is then recorded as an empty text.
    const std::string folder = separator == std::string::npos ? "" : path.substr(0, separator + 1);
    const std::string fileName = separator == std::string::npos ? path : path.substr(separator + 1);
    try {
        registry.CreateKey(versionPath);
        registry.SetValue(versionPath, iniPathValue, RegistryValue::FromText(folder));
        // With no file name left, the INIFileName already recorded stays.
        if (!fileName.empty())
            registry.SetValue(versionPath, iniFileNameValue, RegistryValue::FromText(fileName));
    } catch (const CRegistryError&) {
        // Not recorded: the next start asks again.
    }
}
