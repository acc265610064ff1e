/*
 * Cuts text into fields and turns fields into numbers for readers of line-based data files.
 * ForEachEntry drives a file through Words and hands the pieces to its callback, which can use
 * ParseNumber for values and LineError to report a bad line. Nothing is kept between calls.
 */
#include "text_fields.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>

namespace textfields {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a leading minus but no plus, so the plus is dropped here.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early means trailing text, so "12abc" is refused; std::from_chars also reads "inf"
    // and "nan", which the last test turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(separator, start);
        // Empty fields are kept: "a,,b" gives three parts and an empty text gives one. At the last
        // field the count is huge and substr cuts it to the end.
        parts.emplace_back(text.substr(start, at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r')
            ++i;
        // Trailing blanks leave an empty run here, which is not a word.
        if (i > start)
            words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::runtime_error LineError(const std::filesystem::path& file, int line,
                             const std::string& problem) {
    return std::runtime_error(file.string() + " line " + std::to_string(line) + ": " + problem);
}

void ForEachEntry(const std::filesystem::path& file, const std::string& what,
                  const std::function<void(const std::vector<std::string>&, int)>& entry) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read the " + what + " " + file.string());
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        // Counted before blank and comment lines are dropped, so the number matches the line in an
        // editor.
        ++line;
        const auto words = Words(text);
        if (!words.empty() && words[0].front() != '$')
            entry(words, line);
    }
}

} // namespace textfields
