/*
 * Checks that UTF-8 lengths, cuts and padding count characters, not bytes.
 */
#include "platform/utf8_text.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Text, CutsWholeCharacters) {
    const std::string text = "aé€😀b"; // 1, 2, 3, 4 and 1 bytes
    EXPECT_EQ(Utf8Length(text), 5u);
    EXPECT_EQ(Utf8Left(text, 3), "aé€");
    // Nine exceeds the 5 characters but not the 11 bytes, so a cut by bytes would split 😀.
    EXPECT_EQ(Utf8Left(text, 9), text);
    EXPECT_EQ(Utf8Right(text, 2), "😀b");
    EXPECT_EQ(Utf8Right(text, 9), text);
    EXPECT_EQ(Utf8Drop(text, 2), "€😀b");
    EXPECT_EQ(Utf8Drop(text, 5), "");
    EXPECT_EQ(PadRight("é", 3), "é  ");
    EXPECT_EQ(PadRight("long", 2), "long");
}

} // namespace
