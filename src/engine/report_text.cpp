/*
 * Finds texts in a report and steps from a position to the lines around it. LineStart does the
 * counting, LineAt cuts the line out, and LineAfter joins the two. The lines are views into the
 * report's text, so they hold only while the report object lives.
 */
#include "engine/report_text.h"

#include "app/number_format.h"

#include <cctype>

size_t CReportText::Find(std::string_view needle, size_t from) const {
    if (from == npos)
        return npos;
    return text.find(needle, from);
}

size_t CReportText::LineStart(size_t pos, int count) const {
    if (pos == npos || pos > text.size())
        return npos;
    // Searching back from pos - 1 makes a position on a line feed belong to the line it ends.
    // Position 0 is set apart because the subtraction would wrap around.
    const size_t previous = pos == 0 ? npos : text.rfind('\n', pos - 1);
    size_t start = previous == npos ? 0 : previous + 1;
    for (int i = 0; i < count; ++i) {
        const size_t lineFeed = text.find('\n', start);
        // A line feed that ends the text opens no further line: in "A\nB\n", one line after
        // position 0 starts at 2, and two lines after gives npos.
        if (lineFeed == npos || lineFeed + 1 >= text.size())
            return npos;
        start = lineFeed + 1;
    }
    return start;
}

std::string_view CReportText::LineAt(size_t start) const {
    if (start == npos || start >= text.size())
        return {};
    size_t end = text.find('\n', start);
    if (end == npos)
        end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

bool CReportText::LineAfter(size_t pos, int count, std::string_view& line) const {
    const size_t start = LineStart(pos, count);
    if (start == npos)
        return false;
    line = LineAt(start);
    return true;
}

std::string CReportText::ErrorMessages(bool& marked) const {
    std::string messages;
    marked = false;
    size_t from = 0;
    for (size_t at; (at = Find("*ERROR****", from)) != npos;) {
        marked = true;
        const size_t messageStart = LineStart(at, 1);
        if (messageStart == npos)
            break;
        const size_t messageEnd = text.find('\n', messageStart);
        if (messageEnd == npos)
            break;
        messages += std::string(LineAt(messageStart)) + "\r\n";
        // Going on behind the message line means that a marker within a message isn't taken as
        // another error.
        from = messageEnd + 1;
    }
    return messages;
}

std::string_view Trim(std::string_view text) {
    // The cast is needed because isspace is undefined for negative char values.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::optional<long> FoundationTypeOf(const CReportText& report) {
    const std::string_view key = "Fdn_Type";
    const size_t at = report.Find(key);
    if (at == CReportText::npos)
        return std::nullopt;
    // Cut at the line feed so that a number on a later line can't be taken for the type; on a last
    // line without one, the rest of the text is used.
    const std::string_view rest = std::string_view(report.Text()).substr(at + key.size());
    return LeadingInteger(rest.substr(0, rest.find('\n')));
}
