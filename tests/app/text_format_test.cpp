/*
 * Checks FormatText against the C library's snprintf for plain values, and against fixed strings
 * where the two differ or a field overflows. Its arguments come as a braced list of typed values,
 * so a mismatch with the format can be detected and thrown.
 */
#include "app/text_format.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The C library's layout of the same format, where it gives the same digits (plain values).
template <class... Args> std::string Printf(const char* format, Args... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

TEST(FormatText, LaysOutAsPrintfDoes) {
    EXPECT_EQ(FormatText("%7.1f|%-8s|%6.0f|%s", {45.5, "MBtu", 2345.6, "Site"}),
              Printf("%7.1f|%-8s|%6.0f|%s", 45.5, "MBtu", 2345.6, "Site"));
    // A star takes its width or precision from the argument list, ahead of the value it applies
    // to.
    EXPECT_EQ(FormatText("%s%7.*f %-*s|", {"", 1, -1.26, 5, "ab"}),
              Printf("%s%7.*f %-*s|", "", 1, -1.26, 5, "ab"));
    EXPECT_EQ(FormatText("ID: %ld %d%%", {123456789L, 7}), Printf("ID: %ld %d%%", 123456789L, 7));
    EXPECT_EQ(FormatText("%f|%.0f|%5.3f", {0.5, 167.2, 0.15f}),
              Printf("%f|%.0f|%5.3f", 0.5, 167.2, static_cast<double>(0.15f)));
    // A wider value widens its field.
    EXPECT_EQ(FormatText("[%6.2f][%-3s]", {123456.789, "m2-C"}), "[123456.79][m2-C]");
}

TEST(FormatText, CountsCharactersNotBytesAndLeavesDataAlone) {
    // Zürich fills six places though it has seven bytes in UTF-8, and a precision of 2 keeps Ø
    // whole.
    EXPECT_EQ(FormatText("[%-6s][%4s][%.2s]", {"Zürich", "é", "Øre"}), "[Zürich][   é][Ør]");
    EXPECT_EQ(FormatText("%s|%-8s|", {"50% %s", "%d"}), "50% %s|%d      |");
}

TEST(FormatText, AValueOfTheWrongKindOrCountIsTheCallersFault) {
    EXPECT_THROW(FormatText("%s", {1.5}), std::logic_error);
    EXPECT_THROW(FormatText("%f", {"x"}), std::logic_error);
    EXPECT_THROW(FormatText("%s %s", {"x"}), std::logic_error);
    EXPECT_THROW(FormatText("%s", {"x", "y"}), std::logic_error);
    EXPECT_THROW(FormatText("%q", {}), std::logic_error);
}

} // namespace
