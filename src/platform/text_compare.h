#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

// Compares two texts without regard to letter case (ASCII letters, as the old platform's
// settings, registry and database names were compared).
inline bool EqualNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}
