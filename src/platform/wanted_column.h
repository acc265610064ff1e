#pragma once

// A column that the program asks the Access table reader for, and the kind of value it wants of
// it, if any: the reader refuses a column of another kind before any row is used. The kinds go to
// the reader as one argument, a letter for each column in the order asked for:
//     --kinds nt-     the first a number, the second text, the third of any kind

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class ValueKind { Number, Text };

struct WantedColumn {
    // A column of any kind.
    WantedColumn(const char* name) : name(name) {}
    WantedColumn(std::string name, std::optional<ValueKind> kind = std::nullopt)
        : name(std::move(name)), kind(kind) {}

    std::string name;
    std::optional<ValueKind> kind;
};

namespace wantedkinds {
inline constexpr char kOption[] = "--kinds";
inline constexpr char kNumber = 'n';
inline constexpr char kText = 't';
inline constexpr char kAny = '-';

inline std::string Letters(const std::vector<WantedColumn>& columns) {
    std::string letters;
    for (const WantedColumn& column : columns)
        letters += !column.kind ? kAny : *column.kind == ValueKind::Number ? kNumber : kText;
    return letters;
}

// The kinds the letters stand for; nothing when one is no kind's letter.
inline std::optional<std::vector<std::optional<ValueKind>>> FromLetters(std::string_view letters) {
    std::vector<std::optional<ValueKind>> kinds;
    for (char letter : letters) {
        if (letter == kNumber)
            kinds.emplace_back(ValueKind::Number);
        else if (letter == kText)
            kinds.emplace_back(ValueKind::Text);
        else if (letter == kAny)
            kinds.emplace_back();
        else
            return std::nullopt;
    }
    return kinds;
}
} // namespace wantedkinds
