/*
 * Walks the format once, copying plain characters and turning each conversion into text padded to
 * its width. Values are taken strictly left to right through one Arguments cursor, so a "*" width
 * or precision stands in the list before the value it shapes. A missing value, one of another kind
 * or one left over ends the call with std::logic_error, and no partial text is returned.
 */
#include "app/text_format.h"

#include "app/number_format.h"
#include "platform/utf8_text.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace {

class Arguments {
public:
    // Copies the values but not the characters behind a string_view, so the caller's text must
    // outlive the call.
    explicit Arguments(std::initializer_list<FormatArg> args) : args(args) {}

    template <class T> T Next(std::string_view format) {
        if (next >= args.size())
            throw std::logic_error("too few values for \"" + std::string(format) + "\"");
        // Kinds are never converted into each other here: an integer given for "f" throws just as
        // text does.
        const T* value = std::get_if<T>(&args[next++].value);
        if (!value)
            throw std::logic_error("a value of another kind for \"" + std::string(format) + "\"");
        return *value;
    }
    bool AllUsed() const { return next == args.size(); }

private:
    std::vector<FormatArg> args;
    size_t next = 0;
};

// A width or precision at pos: digits, or "*" taken from the values; -1 when there is none.
int ReadCount(std::string_view format, size_t& pos, Arguments& args) {
    if (pos < format.size() && format[pos] == '*') {
        ++pos;
        return static_cast<int>(args.Next<long long>(format));
    }
    int count = -1;
    while (pos < format.size() && std::isdigit(static_cast<unsigned char>(format[pos]))) {
        // The first digit replaces the -1 and later ones shift it: "12" gives 1, then 1 * 10 + 2 =
        // 12.
        count = (count < 0 ? 0 : count * 10) + (format[pos] - '0');
        ++pos;
    }
    return count;
}

std::string Align(std::string text, int width, bool left) {
    // Covers the -1 that ReadCount returns when the format gives no width.
    if (width <= 0)
        return text;
    if (left)
        return PadRight(text, static_cast<size_t>(width));
    const size_t length = Utf8Length(text);
    if (length < static_cast<size_t>(width))
        text.insert(0, static_cast<size_t>(width) - length, ' ');
    return text;
}

} // namespace

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> values) {
    Arguments args(values);
    std::string text;
    for (size_t pos = 0; pos < format.size(); ++pos) {
        if (format[pos] != '%') {
            text += format[pos];
            continue;
        }
        ++pos;
        if (pos < format.size() && format[pos] == '%') {
            text += '%';
            continue;
        }
        const bool left = pos < format.size() && format[pos] == '-';
        if (left)
            ++pos;
        const int width = ReadCount(format, pos, args);
        int precision = -1;
        if (pos < format.size() && format[pos] == '.') {
            ++pos;
            // A point without digits reads as -1 and becomes 0, so "%.f" prints no decimals.
            precision = std::max(ReadCount(format, pos, args), 0);
        }
        // Integers are all held as long long, so "ld" and "d" read the same value.
        if (pos < format.size() && format[pos] == 'l')
            ++pos;
        // A format that ends inside a conversion yields '\0' here and throws in the default case.
        const char conversion = pos < format.size() ? format[pos] : '\0';
        switch (conversion) {
        case 's': {
            std::string_view value = args.Next<std::string_view>(format);
            // The text is cut before it is padded: "%-5.2s" makes "ab" and three spaces of "abcd".
            text +=
                Align(precision < 0 ? std::string(value) : Utf8Left(value, precision), width, left);
            break;
        }
        case 'd':
            text += Align(std::to_string(args.Next<long long>(format)), width, left);
            break;
        case 'f':
            text += Align(FormatFixed(args.Next<double>(format), precision < 0 ? 6 : precision),
                          width, left);
            break;
        default:
            throw std::logic_error("unknown conversion in \"" + std::string(format) + "\"");
        }
    }
    if (!args.AllUsed())
        throw std::logic_error("values left over for \"" + std::string(format) + "\"");
    return text;
}
