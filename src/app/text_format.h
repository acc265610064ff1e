#pragma once

// Fixed-width text laid out as printf lays it out, with the program's number formatter (so the
// same digits on every machine and in every locale):
//     FormatText("%-8s%7.1f %s\n", {unit, value, name});
// The format is always a constant of the program; the values never are. Understood: "%%", and
// conversions s, d, ld and f with the flag "-" (left-aligned), a width and a precision, each of
// them a number or "*" (taken from the values, as an integer). Widths count characters, not
// bytes. A value of the wrong kind or a missing one is a fault of the caller: std::logic_error.

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

using FormatValue = std::variant<std::string_view, long long, double>;

struct FormatArg {
    FormatValue value;
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text)) {}
    FormatArg(int number) : value(static_cast<long long>(number)) {}
    FormatArg(long number) : value(static_cast<long long>(number)) {}
    FormatArg(long long number) : value(number) {}
    FormatArg(float number) : value(static_cast<double>(number)) {}
    FormatArg(double number) : value(number) {}
};

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);
