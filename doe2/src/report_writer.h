#pragma once

#include <filesystem>
#include <string>

// A report of the DOE-2 programs: lines ending in CR LF, error messages under the error marker.
class CReportWriter {
public:
    static constexpr const char* kErrorMarker = "*ERROR****";

    void Line(const std::string& line) { text += line + "\r\n"; }
    void Error(const std::string& message);
    const std::string& Text() const { return text; }
    // Throws std::runtime_error when the file cannot be written.
    void Save(const std::filesystem::path& file) const;

private:
    std::string text;
};
