#include "engine/window_data_file.h"

#include "app/number_format.h"
#include "engine/file_copy.h"

#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kIdPrefix = "Window ID   :";
// Frame conductance is read from this column to the end of its line; the dimensions from the
// 6 characters at kDimensionColumn.
constexpr size_t kConductanceColumn = 38;
constexpr size_t kDimensionColumn = 14;
constexpr size_t kDimensionWidth = 6;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The lines after a record's ID line, in order: label as the messages name it, whether the
// prefix is checked, the name of its value in messages, where the value is read.
struct RecordLine {
    const char* label;
    bool checked;
    const char* valueName;
    bool conductance;
};

constexpr RecordLine kRecordLines[8] = {
    {"Tilt        :", false, "", false},
    {"Glazings    :", false, "", false},
    {"Frame       :", true, "Frame Conductance", true},
    {"Spacer      :", false, "", false},
    {"Total Height:", true, "Total Height", false},
    {"Total Width :", true, "Total Width", false},
    {"Glass Height:", true, "Glass Height", false},
    {"Glass Width :", true, "Glass Width", false},
};

// A number of a record line; one beyond the range of float is no usable value.
std::optional<double> ReadValue(const std::string& line, bool conductance) {
    const size_t column = conductance ? kConductanceColumn : kDimensionColumn;
    if (line.size() <= column)
        return std::nullopt;
    const std::string_view field = std::string_view(line).substr(
        column, conductance ? std::string_view::npos : kDimensionWidth);
    return SingleRangeNumber(field);
}

// Finds the record of one window ID and reads its frame. False with the message (without the
// file prefix) on failure.
bool ReadRecord(const std::vector<std::string>& lines, long id, WindowFrame& frame,
                std::string& message) {
    const std::string idText = std::to_string(id);
    size_t at = 0;
    for (;; ++at) {
        if (at == lines.size()) {
            message = "Failed to find information for Window ID = " + idText;
            return false;
        }
        if (lines[at].compare(0, kIdPrefix.size(), kIdPrefix) != 0)
            continue;
        const auto found = LeadingInteger(std::string_view(lines[at]).substr(kIdPrefix.size()));
        if (!found) {
            message = "Failed to get Window ID";
            return false;
        }
        if (*found == id)
            break;
    }

    float values[8] = {};
    for (int i = 0; i < 8; ++i) {
        const RecordLine& expected = kRecordLines[i];
        const size_t index = at + 1 + static_cast<size_t>(i);
        if (index >= lines.size()) {
            message = std::string("Failed to get Line of \"") + expected.label +
                      "\" of WindowID = " + idText;
            return false;
        }
        if (!expected.checked)
            continue;
        const std::string& line = lines[index];
        if (line.compare(0, 13, expected.label) != 0) {
            message = std::string("Line of \"") + expected.label + "\" of WindowID = " + idText +
                      " has wrong format";
            return false;
        }
        const auto value = ReadValue(line, expected.conductance);
        if (!value) {
            message =
                std::string("Failed to get ") + expected.valueName + " of WindowID = " + idText;
            return false;
        }
        values[i] = static_cast<float>(*value);
    }
    const float frameConductanceSI = values[2];
    const float totalWidth = values[5];
    const float glassWidth = values[7];
    const float frameWidthSI = (totalWidth - glassWidth) / 2;
    frame.width = frameWidthSI / 304.8;
    frame.conductance = frameConductanceSI / 5.678;
    return true;
}

} // namespace

bool ReadWindowFrames(const std::string& path, const std::array<std::string, 5>& windowTypes,
                      std::array<WindowFrame, 5>& frames, std::string& message) {
    const auto text = ReadFileBytes(path);
    if (!text) {
        message = "Failed to open file " + path;
        return false;
    }
    const auto lines = SplitLines(*text);
    for (size_t i = 0; i < windowTypes.size(); ++i) {
        const long id = LeadingInteger(windowTypes[i]).value_or(0);
        if (!ReadRecord(lines, id, frames[i], message)) {
            message = "Error in file " + path + ":" + message;
            return false;
        }
    }
    return true;
}
