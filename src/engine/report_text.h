#pragma once

#include <optional>
#include <string>
#include <string_view>

// A DOE-2 report held as one text, searched exactly and walked line by line. Lines end in LF or
// CR LF; a line is given without its line end.
class CReportText {
public:
    static constexpr size_t npos = std::string::npos;

    explicit CReportText(std::string text) : text(std::move(text)) {}

    const std::string& Text() const { return text; }
    // Position of the first occurrence of needle at or after from, npos when there is none.
    size_t Find(std::string_view needle, size_t from = 0) const;
    // Start of the line count lines after the line holding pos (0: that line's own start);
    // npos when the text ends first.
    size_t LineStart(size_t pos, int count) const;
    // The line starting at start, without its line end.
    std::string_view LineAt(size_t start) const;
    // The line count lines after the line holding pos; false when the text ends first.
    bool LineAfter(size_t pos, int count, std::string_view& line) const;
    // The DOE-2 error messages: the line after each "*ERROR****" marker's line, each followed by
    // CR LF, in report order. The scan ends at a marker whose line or message line has no line
    // end. marked tells whether any marker was found.
    std::string ErrorMessages(bool& marked) const;

private:
    std::string text;
};

// The text without leading and trailing white space.
std::string_view Trim(std::string_view text);

// The foundation type number that follows the first "Fdn_Type" of a report, on the same line;
// nullopt when there is none.
std::optional<long> FoundationTypeOf(const CReportText& report);
