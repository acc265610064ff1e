/*
 * Writes values as SQL literals for statements put together as text. Each Sql function ends in
 * WithSeparator, which adds ", " when another value follows, so a value list can be built by
 * joining the results.
 */
#include "app/sql_literals.h"

#include "app/number_format.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

std::string WithSeparator(std::string literal, bool separator) {
    if (separator)
        literal += ", ";
    return literal;
}

} // namespace

std::string SqlText(std::string text, bool separator) {
    // An empty text becomes NULL without quotes, not ''.
    if (text.empty())
        return WithSeparator("NULL", separator);
    std::string literal = "'";
    for (const char c : text) {
        // A quote inside the text is doubled so that it does not end the literal: it's becomes
        // 'it''s'.
        if (c == '\'')
            literal += '\'';
        literal += c;
    }
    literal += '\'';
    return WithSeparator(std::move(literal), separator);
}

std::string SqlLong(std::int32_t value, bool separator) {
    return WithSeparator(std::to_string(value), separator);
}

std::string SqlYesNo(bool value, bool separator) {
    return WithSeparator(value ? "1" : "0", separator);
}

std::string SqlFloat(double value, bool separator) {
    // A statement with "nan" or "inf" in it would name a column that is not there.
    if (!std::isfinite(value))
        throw std::invalid_argument("SqlFloat: " + std::to_string(value) +
                                    " is not a finite number");
    return WithSeparator(FormatFixed(value, 6), separator);
}

std::string ReplaceParentheses(std::string text) {
    // Each parenthesis is replaced by one underscore, so the length stays: "Wall (R13)" becomes
    // "Wall _R13_".
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '(' || c == ')'; }, '_');
    return text;
}
