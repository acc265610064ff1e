/*
 * Treats a settings file as a list of lines: each operation reads the whole file, finds the
 * section and then the key inside it, and a change touches only the lines concerned before
 * everything is written back. A SectionRange carries the section's place from FindSection to the
 * later steps, as indexes that hold only until the list changes. Between calls only the path and
 * the last error are kept.
 */
#include "platform/ini_profile.h"

#include "platform/replace_file.h"
#include "platform/text_compare.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The unsigned char parameter matters, since isspace is undefined for negative values. In an
// all-blank text the two searches cross, begin at the end and end at the start, and the comparison
// turns that into an empty result.
std::string Trim(const std::string& text) {
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), isBlank);
    auto end = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    return begin < end ? std::string(begin, end) : std::string();
}

// A missing file gives an empty list, which is how a first Write comes to create the file. The
// carriage return is dropped here and not put back, so a CRLF file is saved with plain line feeds.
Lines ReadLines(const std::filesystem::path& file) {
    Lines lines;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Replaces the whole file, so that a failed write (a full disk, say) leaves the old one whole.
bool WriteLines(const std::filesystem::path& file, const Lines& lines, std::string& error) {
    std::string text;
    for (const auto& line : lines)
        text += line + '\n';
    std::string reason;
    if (ReplaceFile(file, text, &reason))
        return true;
    // Set only on failure; a later successful write leaves the old reason standing.
    error = "cannot write the settings file " + file.string() + ": " + reason;
    return false;
}

// The section name of a "[name]" line, or nothing for any other line.
std::optional<std::string> SectionName(const std::string& line) {
    const std::string text = Trim(line);
    if (text.size() < 2 || text.front() != '[')
        return std::nullopt;
    const auto close = text.find(']');
    if (close == std::string::npos)
        return std::nullopt;
    // Text after the first closing bracket is ignored: "[ Main ] x" gives "Main".
    return Trim(text.substr(1, close - 1));
}

// The key of a "key=value" line; comment lines have none.
std::optional<std::string> KeyName(const std::string& line) {
    const std::string text = Trim(line);
    if (text.empty() || text.front() == ';')
        return std::nullopt;
    const auto eq = line.find('=');
    if (eq == std::string::npos)
        return std::nullopt;
    // The first equals sign divides the line, so "Path = a=b" has the key "Path".
    return Trim(line.substr(0, eq));
}

struct SectionRange {
    size_t header; // index of the "[name]" line
    size_t end;    // one past the section's last line
};

// The first section of that name wins. For the lines "[A]", "x=1", "", "[B]", section A gets
// header 0 and end 3, so its trailing blank line belongs to it.
std::optional<SectionRange> FindSection(const Lines& lines, const std::string& section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (!name || !EqualNoCase(*name, section))
            continue;
        size_t end = i + 1;
        while (end < lines.size() && !SectionName(lines[end]))
            ++end;
        return SectionRange{i, end};
    }
    return std::nullopt;
}

// Searches between the header and the end of the range, and the first match wins when a key is
// repeated.
std::optional<size_t> FindKey(const Lines& lines, const SectionRange& range,
                              const std::string& key) {
    for (size_t i = range.header + 1; i < range.end; ++i) {
        const auto name = KeyName(lines[i]);
        if (name && EqualNoCase(*name, key))
            return i;
    }
    return std::nullopt;
}

} // namespace

CIniProfile::CIniProfile(std::filesystem::path file) : file(std::move(file)) {
}

std::optional<std::string> CIniProfile::Read(const std::string& section,
                                             const std::string& key) const {
    const Lines lines = ReadLines(file);
    const auto range = FindSection(lines, section);
    if (!range)
        return std::nullopt;
    const auto index = FindKey(lines, *range, key);
    if (!index)
        return std::nullopt;
    const std::string& line = lines[*index];
    // FindKey accepts only lines with an equals sign, so find succeeds here. Blanks around the
    // value are lost, but later equals signs stay in it.
    return Trim(line.substr(line.find('=') + 1));
}

bool CIniProfile::Write(const std::string& section, const std::string& key,
                        const std::string& value) const {
    Lines lines = ReadLines(file);
    const std::string entry = key + "=" + value;
    const auto range = FindSection(lines, section);
    if (!range) {
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
        return WriteLines(file, lines, lastError);
    }
    if (const auto index = FindKey(lines, *range, key)) {
        // The whole line is replaced, so the key takes on the caller's spelling and spacing.
        lines[*index] = entry;
        return WriteLines(file, lines, lastError);
    }
    // A new key goes after the section's last non-blank line, before the blank lines that part
    // it from the next section.
    size_t at = range->end;
    // With "[A]", "x=1", "", "[B]", at goes from 3 to 2 and the entry lands right after "x=1". The
    // lower bound keeps it below the header when the section is blank.
    while (at > range->header + 1 && Trim(lines[at - 1]).empty())
        --at;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
    return WriteLines(file, lines, lastError);
}

bool CIniProfile::DeleteKey(const std::string& section, const std::string& key) const {
    Lines lines = ReadLines(file);
    const auto range = FindSection(lines, section);
    if (!range)
        return true;
    const auto index = FindKey(lines, *range, key);
    // A key that is already absent counts as deleted, and the file is not rewritten.
    if (!index)
        return true;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*index));
    return WriteLines(file, lines, lastError);
}

bool CIniProfile::DeleteSection(const std::string& section) const {
    Lines lines = ReadLines(file);
    const auto range = FindSection(lines, section);
    if (!range)
        return true;
    // Takes the header and all lines up to the next header, comments and blank lines included.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    return WriteLines(file, lines, lastError);
}
