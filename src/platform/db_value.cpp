/*
 * Gives a stored value as an integer, a double or a text without changing it. A text counts as the
 * number it begins with, and an integer that is not stored as such is reached through the double.
 * NULL gives 0 or an empty text.
 */
#include "platform/db_value.h"

#include <charconv>

namespace {

double TextToDouble(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    // from_chars accepts a minus sign but no plus.
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0;
    // Reads as far as the number goes: "12 km" gives 12 and "abc" gives 0.
    if (std::from_chars(begin, end, value).ec != std::errc())
        return 0;
    return value;
}

} // namespace

long long CDbValue::AsInteger() const {
    if (const auto* integer = std::get_if<long long>(&storage))
        return *integer;
    const double value = AsDouble();
    // Out of range (or not a number): no integer stands for it.
    if (!(value > -9.2e18 && value < 9.2e18))
        return 0;
    // The cast drops the fraction: 2.9 gives 2, and -2.9 gives -2.
    return static_cast<long long>(value);
}

double CDbValue::AsDouble() const {
    if (const auto* integer = std::get_if<long long>(&storage))
        return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&storage))
        return *real;
    if (const auto* text = std::get_if<std::string>(&storage))
        return TextToDouble(*text);
    return 0;
}

std::string CDbValue::AsText() const {
    if (const auto* text = std::get_if<std::string>(&storage))
        return *text;
    // Room enough: an integer takes at most 20 characters, and the shortest exact form of a double
    // at most 24.
    char buffer[32];
    std::to_chars_result result{};
    if (const auto* integer = std::get_if<long long>(&storage))
        result = std::to_chars(buffer, buffer + sizeof buffer, *integer);
    else if (const auto* real = std::get_if<double>(&storage))
        result = std::to_chars(buffer, buffer + sizeof buffer, *real);
    else
        return {};
    return std::string(buffer, result.ptr);
}
