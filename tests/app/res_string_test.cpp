/*
 * Checks that LoadResString() hands out pointers into ten slots filled in turn, so a text lasts
 * until its slot comes round again. Slots are compared by pointer and relative to the first load,
 * so it does not matter where an earlier test left the ring.
 */
#include "app/res_string.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr unsigned MISSING_ID = 9999;

TEST(LoadResString, KeepsTheLastTenTextsInARing) {
    const std::array<unsigned, 10> ids = {147, 148, 149, 150, 151, 152, 153, 154, 155, 158};
    std::array<const char*, 10> loaded{};
    for (std::size_t i = 0; i < ids.size(); ++i)
        loaded[i] = LoadResString(ids[i]);

    // Reuses the slot of loaded[0] and overwrites its text, which is why the comparison below
    // starts at 1.
    const char* eleventh = LoadResString(128);
    EXPECT_EQ(eleventh, loaded[0]);
    EXPECT_STREQ(eleventh, "Domvik");
    const char* expected[] = {"Database",     "not found. Press Ok to locate Database.",
                              "User defined", "Simulation Status",
                              "DomVik 6.0",   "Report",
                              "N/A",          "Unknown",
                              "Unavailable"};
    for (std::size_t i = 1; i < loaded.size(); ++i)
        EXPECT_STREQ(loaded[i], expected[i - 1]) << ids[i];
}

TEST(LoadResString, MissingResourceLeavesItsSlotAlone) {
    std::array<const char*, 10> loaded{};
    // Ten loads fill every slot with the same text and make loaded[0] the oldest.
    for (auto& text : loaded)
        text = LoadResString(154);
    // The missing resource takes the turn of the oldest slot without touching it.
    EXPECT_STREQ(LoadResString(MISSING_ID), "Unable to Load Resource String");
    EXPECT_STREQ(loaded[0], "N/A");
    EXPECT_EQ(LoadResString(150), loaded[1]);
    EXPECT_STREQ(loaded[1], "User defined");
}

} // namespace
