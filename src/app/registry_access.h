#pragma once

#include "platform/registry.h"

#include <optional>
#include <string>

// The key and value names of the maker's programs in the registry.
namespace registryNames {
inline constexpr const char* software = "SOFTWARE";
inline constexpr const char* makerKey = "KOVA";
inline constexpr const char* productKeys[] = {"VESTRA", "TALVO", "DOMVIK"};
inline constexpr const char* versionKey = "6.0";
inline constexpr const char* iniFileNameValue = "INIFileName";
inline constexpr const char* iniPathValue = "INIPath";
inline constexpr const char* iniFileNames[] = {"V7.ini", "talvo7.ini", "Domvik6.ini"};
inline constexpr int domvikProduct = 2;
} // namespace registryNames

// An open registry key in a key chain: its full path, or nothing while it is not open.
using RegistryKeySlot = std::optional<std::string>;

// The program's door to the registry for its own set-up: finds, and for a user who may write
// the registry creates, the key chain SOFTWARE\KOVA\DOMVIK\6.0, reads the values that locate the
// settings file and records a newly chosen one. Failures are shown to the user at once in the
// information box and give a failure value. One object serves one start-up; OpenOrCreateKeys
// runs first.
class CRegistryAccess {
public:
    explicit CRegistryAccess(CRegistry registry = CRegistry(CRegistry::DefaultFile()));

    // Opens the chain, creating missing keys when the user may write the registry; a version
    // key named "6.0" followed by the suffix is used when it exists, else the suffix is cleared.
    // Returns -1 on failure (reported), 0 when the whole chain existed, 1 when keys were made.
    int OpenOrCreateKeys(std::string& suffix);

    // The values of the version key in use; empty on any failure (reported).
    std::string GetIniFileName();
    std::string GetIniPath();
    // Whether the version key in use holds a non-empty INIPath; nothing is reported.
    bool HasIniPath();

    // Records the folder of the chosen settings file, ending in its separator, as INIPath and
    // its file name as INIFileName, so that the same file is found at the next start.
    void SetIniPath(std::string path);

    // Opens SOFTWARE, the maker key, the product key of the index and the version key in use
    // into the four slots; 1 when all opened, 0 at the first failure (reported).
    int OpenKeyChain(RegistryKeySlot& softwareKey, RegistryKeySlot& makerKey,
                     RegistryKeySlot& productKey, RegistryKeySlot& versionKey, int productIndex);
    // Closes the slots, the version key first. Closing a key of this registry cannot fail, so
    // the result is always 0.
    int CloseKeyChain(RegistryKeySlot& softwareKey, RegistryKeySlot& makerKey,
                      RegistryKeySlot& productKey, RegistryKeySlot& versionKey);

    const std::string& VersionKeyName() const { return versionKeyName; }

    // The message shown when a key is missing or a value is to be recorded by a user who may
    // not write the registry.
    static std::string AdministratorMessage();

    // The longest value, its terminating zero counted, that a read accepts: the platform's
    // path limit.
    static constexpr size_t maxValueBytes = 4096;

private:
    std::string ReadVersionValue(const char* name);
    bool OpenKey(RegistryKeySlot& slot, const std::string& path, const std::string& name);
    bool CreateKey(const std::string& path);

    CRegistry registry;
    std::string versionKeyName;
};
