/*
 * Counts and cuts share one rule: whatever starts the text, and each later byte that is not a
 * continuation byte, begins a character. The cutting functions turn a character count into a byte
 * offset through OffsetOf, and Utf8Right measures first, then drops from the front.
 */
#include "platform/utf8_text.h"

namespace {

bool IsContinuation(char c) {
    // The two top bits decide: 0xA9 & 0xC0 is 0x80, a continuation byte, while 0xC3 & 0xC0 is
    // 0xC0, a lead byte.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte offset where character number count starts; the text's size when it has fewer.
size_t OffsetOf(std::string_view text, size_t count) {
    size_t offset = 0;
    for (size_t taken = 0; offset < text.size() && taken < count; ++taken) {
        ++offset;
        // The size check must come first, as the text may end inside a character.
        while (offset < text.size() && IsContinuation(text[offset]))
            ++offset;
    }
    return offset;
}

} // namespace

size_t Utf8Length(std::string_view text) {
    size_t length = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (i == 0 || !IsContinuation(text[i]))
            ++length;
    return length;
}

std::string Utf8Left(std::string_view text, size_t count) {
    return std::string(text.substr(0, OffsetOf(text, count)));
}

std::string Utf8Right(std::string_view text, size_t count) {
    const size_t length = Utf8Length(text);
    // Comparing first keeps the unsigned difference from wrapping when count exceeds length.
    return length <= count ? std::string(text) : Utf8Drop(text, length - count);
}

std::string Utf8Drop(std::string_view text, size_t count) {
    return std::string(text.substr(OffsetOf(text, count)));
}

std::string PadRight(std::string_view text, size_t width) {
    std::string result(text);
    const size_t length = Utf8Length(text);
    if (length < width)
        result.append(width - length, ' ');
    return result;
}
