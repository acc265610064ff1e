#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A settings file with the profile semantics of the original desktop platform: sections and keys
// are matched without regard to case, values are raw text (no quoting or escaping), every other
// line (comments, blank lines, unknown text) is kept, and the file is created on the first write.
// Every call reads or writes the file itself, so several readers always see the latest value.
class CIniProfile {
public:
    explicit CIniProfile(std::filesystem::path file);

    const std::filesystem::path& File() const { return file; }

    // The value of the key, or nothing when the section or the key is missing.
    std::optional<std::string> Read(const std::string& section, const std::string& key) const;
    // Sets the key, adding the section and the key when missing. False when the file cannot be
    // written (a missing folder is not created); the file then stays as it was and LastError()
    // says why. The file is replaced whole through a temporary file beside it.
    bool Write(const std::string& section, const std::string& key, const std::string& value) const;
    bool DeleteKey(const std::string& section, const std::string& key) const;
    bool DeleteSection(const std::string& section) const;

    // Why the last failed write failed.
    const std::string& LastError() const { return lastError; }

private:
    std::filesystem::path file;
    mutable std::string lastError;
};
