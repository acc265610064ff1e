/*
 * Reads numbers from report text and pads numbers to a column width, independent of the C locale
 * in the reading.
 */
#include "engine/text_numbers.h"

#include "app/number_format.h"

#include <cctype>
#include <charconv>
#include <cmath>

// Stops at the first text that is no number, so a result shorter than count tells the caller that
// numbers are lacking.
std::vector<double> ReadNumbers(std::string_view text, int count) {
    std::vector<double> numbers;
    while (static_cast<int>(numbers.size()) < count) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
            text.remove_prefix(1);
        // std::from_chars rejects a leading plus sign.
        std::string_view digits = text;
        if (!digits.empty() && digits.front() == '+')
            digits.remove_prefix(1);
        double value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // std::from_chars accepts "inf" and "nan", hence the second test.
        if (error != std::errc() || !std::isfinite(value))
            break;
        numbers.push_back(value);
        text.remove_prefix(static_cast<size_t>(end - text.data()));
    }
    return numbers;
}

std::string FixedField(double value, int decimals, int width) {
    std::string text = FormatFixed(value, decimals);
    // Text wider than the field is kept whole, never cut.
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}
