#pragma once

// The stream in which the Access table reader hands rows to the program: the values of every
// row, row after row, each column in the order asked for, then an end mark. Each value starts
// with its tag:
//     N                  NULL
//     I<decimal>\n       an integer
//     R<decimal>\n       a real, in the shortest text that reads back to the same double, or
//                        inf, -inf or nan for one that is not finite
//     T<length>:<bytes>  a text of that many bytes (UTF-8, any byte allowed)
//     E                  the end of the rows
// A stream without its end mark was cut short.

namespace accessrows {
inline constexpr char kNull = 'N';
inline constexpr char kInteger = 'I';
inline constexpr char kReal = 'R';
inline constexpr char kText = 'T';
inline constexpr char kEnd = 'E';
// The reader's exit code when it refuses the file with a reason on its error output.
inline constexpr int kRefused = 1;
// The reader's last line on its error output when it ran out of memory.
inline constexpr char kOutOfMemory[] = "out of memory";
} // namespace accessrows
