#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The kinds of value the registry keeps.
enum class RegistryType { Text, Binary, MultiText };

// One typed registry value, held as its bytes: a text with its terminating zero byte, a
// multi-text as each text followed by a zero byte and one more zero byte at the end, a binary
// value as it is.
struct RegistryValue {
    RegistryType type = RegistryType::Binary;
    std::vector<unsigned char> data;

    static RegistryValue FromText(const std::string& text);
    static RegistryValue FromMultiText(const std::vector<std::string>& texts);
    static RegistryValue FromBytes(std::vector<unsigned char> bytes);

    // The bytes up to the first zero byte, whatever the type.
    std::string AsText() const;
    // The texts ended by zero bytes, whatever the type: empty texts are skipped and bytes after
    // the last zero byte are dropped.
    std::vector<std::string> AsMultiText() const;

    bool operator==(const RegistryValue&) const = default;
};

// A failure to read or write the registry file, with its cause.
class CRegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The per-user registry: a tree of keys named by paths such as "SOFTWARE\KOVA\DOMVIK", each
// holding named typed values, kept in one text file. Key paths and value names are matched
// without regard to case. Every call reads or writes the file itself; a missing file is an
// empty registry.
class CRegistry {
public:
    explicit CRegistry(std::filesystem::path file);

    // "KOVA/registry.ini" under $XDG_CONFIG_HOME, else under ~/.config.
    static std::filesystem::path DefaultFile();

    const std::filesystem::path& File() const { return file; }

    // Whether the store's folder can be written (or, when missing, created) by this user going
    // by the folders' permissions. Only such a user may create keys: this is the registry's
    // "administrator" test.
    bool CanWrite() const;

    bool KeyExists(const std::string& key) const;
    // Creates the key and every missing key above it; an existing key is left as it is.
    void CreateKey(const std::string& key) const;
    // The value, or nothing when the key or the value is missing.
    std::optional<RegistryValue> GetValue(const std::string& key, const std::string& name) const;
    // Sets the value of an existing key; a missing key is an error.
    void SetValue(const std::string& key, const std::string& name,
                  const RegistryValue& value) const;

private:
    std::filesystem::path file;
};
