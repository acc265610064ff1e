#pragma once

// Whether a number fits single precision, the type of the program's float fields and of the
// columns they are stored in: finite and no larger than the largest float. The one test of that
// range, wherever a number is read, typed, derived or stored.
//     if (!FitsSingle(area))
//         return field + " is too large to be stored.";

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

inline bool FitsSingle(double value) {
    // Written so that a value that is not a number does not fit.
    return std::fabs(value) <= std::numeric_limits<float>::max();
}

// A double as a float field holds it. A number beyond single precision becomes infinity with its
// sign, where a plain conversion rounds one just above the largest float down to it: the field
// then stands for a number no float holds, and is judged and shown as such.
inline float SingleOf(double value) {
    if (FitsSingle(value) || std::isnan(value))
        return static_cast<float>(value);
    constexpr float infinity = std::numeric_limits<float>::infinity();
    return value > 0 ? infinity : -infinity;
}

// Whether a float field holds the same number as another: the same bits, or no number in both
// (a stored "nan" reads as one of many). A save leaves a column whose number stayed the same.
inline bool SameSingle(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}
