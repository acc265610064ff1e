#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

// The number of type T that a text is exactly, nothing before or after it; nothing when the
// text is anything else, or the number does not fit T.
template <class T> std::optional<T> ExactTextNumber(std::string_view text) {
    T number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return number;
}

// The number of type T that a text is as a whole, blanks (spaces, tabs, line ends) around it
// allowed; nothing when anything else stands in it, or the number does not fit T. A leading '+'
// is taken only where the caller allows it. The one reader of every text that must be a number
// as it stands.
template <class T>
std::optional<T> WholeTextNumber(std::string_view text, bool plusAllowed = false) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (plusAllowed && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '+' || text.front() == '-')
            return std::nullopt;
    }
    return ExactTextNumber<T>(text);
}
