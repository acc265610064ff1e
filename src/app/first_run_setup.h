#pragma once

#include "platform/registry.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The installation identifier and the update-server list, kept under the maker key for an
// updater outside the program. They are written once, when the maker key is first created;
// nothing in the program reads them afterwards or opens a network connection.

inline constexpr const char* makerKeyPath = "SOFTWARE\\KOVA";

using InstallGuid = std::array<unsigned char, 16>;

// A fresh random identifier in the byte order of its memory layout (a 32-bit and two 16-bit
// little-endian numbers, then eight single bytes); nothing when no random source is available.
std::optional<InstallGuid> CreateInstallGuid();

// The identifier held in the value "GUID" of the maker key; nothing when the key or the value is
// missing, the registry cannot be read or the value is longer than 16 bytes.
std::optional<InstallGuid> ReadInstallGuid(const CRegistry& registry);
// Stores a fresh identifier as "GUID"; nothing is written when none can be made or the maker
// key is missing. A failed write raises CRegistryError.
void WriteInstallGuid(const CRegistry& registry);

// The two addresses of the maker's update list, primary first.
std::vector<std::string> DefaultUpdateServers();
// The non-empty texts of "Update_Servers" in the maker key; empty when the key or the value is
// missing.
std::vector<std::string> GetUpdateServers(const CRegistry& registry);
// Stores the texts as one multi-text value; nothing happens when the key is missing.
void WriteMultiStringValue(const CRegistry& registry, const std::vector<std::string>& texts,
                           const std::string& key, const std::string& name);

// Writes the identifier and the default update-server list where they are missing. Run when the
// maker key has just been created. Registry failures go on to the caller as CRegistryError.
void RunFirstRunSetup(const CRegistry& registry);
