/*
 * Fills in two registry values under the maker key, an installation identifier and a list of
 * update addresses, each only where it is missing. RunFirstRunSetup tests the two separately, so
 * one that is already stored is kept while the other is added. Both write paths check that the key
 * exists and do nothing without it; the key itself is not created here, so it has to be there
 * first.
 */
#include "app/first_run_setup.h"

#include <algorithm>
#include <random>

namespace {

const char* const guidValueName = "GUID";
const char* const updateServersValueName = "Update_Servers";
const char* const updateListPath = "/software/softwareupdates.xml";

} // namespace

std::optional<InstallGuid> CreateInstallGuid() {
    try {
        std::random_device source;
        // The distribution works on int because the standard does not allow character types for
        // it; 0 to 255 fits a byte, so the cast loses nothing.
        std::uniform_int_distribution<int> byte(0, 255);
        InstallGuid guid{};
        for (auto& b : guid)
            b = static_cast<unsigned char>(byte(source));
        // A random identifier: version 4 in the high half of the third number's high byte
        // (byte 7, little-endian), the variant's two high bits in byte 8.
        guid[7] = static_cast<unsigned char>((guid[7] & 0x0f) | 0x40);
        // Keeps the low six bits and sets the top two to binary 10: 0xff becomes 0xbf, 0x00
        // becomes 0x80.
        guid[8] = static_cast<unsigned char>((guid[8] & 0x3f) | 0x80);
        return guid;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<InstallGuid> ReadInstallGuid(const CRegistry& registry) {
    try {
        const auto value = registry.GetValue(makerKeyPath, guidValueName);
        if (!value || value->data.size() > InstallGuid().size())
            return std::nullopt;
        // Zeroed first, so a value shorter than 16 bytes is padded with zeros; the size test above
        // keeps the copy inside the array.
        InstallGuid guid{};
        std::copy(value->data.begin(), value->data.end(), guid.begin());
        return guid;
    } catch (const CRegistryError&) {
        return std::nullopt;
    }
}

void WriteInstallGuid(const CRegistry& registry) {
    const auto guid = CreateInstallGuid();
    if (!guid || !registry.KeyExists(makerKeyPath))
        return;
    registry.SetValue(makerKeyPath, guidValueName,
                      RegistryValue::FromBytes({guid->begin(), guid->end()}));
}

std::vector<std::string> DefaultUpdateServers() {
    return {std::string("http://www.kova.example") + updateListPath,
            std::string("http://www2.kova.example") + updateListPath};
}

std::vector<std::string> GetUpdateServers(const CRegistry& registry) {
    const auto value = registry.GetValue(makerKeyPath, updateServersValueName);
    return value ? value->AsMultiText() : std::vector<std::string>();
}

void WriteMultiStringValue(const CRegistry& registry, const std::vector<std::string>& texts,
                           const std::string& key, const std::string& name) {
    if (registry.KeyExists(key))
        registry.SetValue(key, name, RegistryValue::FromMultiText(texts));
}

void RunFirstRunSetup(const CRegistry& registry) {
    if (!ReadInstallGuid(registry))
        WriteInstallGuid(registry);
    if (GetUpdateServers(registry).empty())
        WriteMultiStringValue(registry, DefaultUpdateServers(), makerKeyPath,
                              updateServersValueName);
}
