#pragma once

#include <array>

// The scrambled form of a DOE-2 template: a first line starting with kScrambleMarker, then the
// body, each byte j stored as (plain byte - kScrambleKey[j % 11]) mod 256. The standard template
// ships in this form; the engine unscrambles it into the run copy.
namespace templatekey {

inline constexpr const char* kScrambleMarker = "DomVikBinary";
inline constexpr std::array<unsigned char, 11> kScrambleKey = {0x5A, 0x13, 0xC7, 0x2E, 0x91, 0x4B,
                                                               0xE8, 0x07, 0x76, 0xB3, 0x3D};

} // namespace templatekey
