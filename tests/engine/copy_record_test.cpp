#include "engine/copy_record.h"
#include "engine/file_copy.h"
#include "support/temp_workplace.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The record keeps only files whose last change lies a moment behind: the tests let that moment
// pass before they record.
void LetTheFilesSettle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

TEST(CopyRecord, ACopyCountsAsMadeUntilEitherFileChanges) {
    TempWorkplace work;
    const auto source = work.WriteFile("template.inp", "the template");
    const auto copy = work.WriteFile("template.tmp", "the template");
    const auto other = work.WriteFile("other.inp", "the template");
    LetTheFilesSettle();
    CCopyRecord::Remember(source, copy, 1);
    EXPECT_EQ(CCopyRecord::Current(source, copy), 1);
    EXPECT_EQ(CCopyRecord::Current(other, copy), std::nullopt) << "a copy of another file";

    work.WriteFile("template.tmp", "the template");
    EXPECT_EQ(CCopyRecord::Current(source, copy), std::nullopt) << "the copy written again";

    LetTheFilesSettle();
    CCopyRecord::Remember(source, copy, 1);
    ASSERT_EQ(CCopyRecord::Current(source, copy), 1);
    work.WriteFile("template.inp", "the template");
    EXPECT_EQ(CCopyRecord::Current(source, copy), std::nullopt) << "the source written again";

    LetTheFilesSettle();
    CCopyRecord::Remember(source, copy, 1);
    ASSERT_EQ(CCopyRecord::Current(source, copy), 1);
    CCopyRecord::Forget(copy);
    EXPECT_EQ(CCopyRecord::Current(source, copy), std::nullopt) << "forgotten";

    // A file whose last change is not yet behind, as one just written, is not recorded.
    std::filesystem::last_write_time(copy, std::filesystem::file_time_type::clock::now() +
                                               std::chrono::hours(1));
    CCopyRecord::Remember(source, copy, 1);
    EXPECT_EQ(CCopyRecord::Current(source, copy), std::nullopt) << "too fresh";
}

// The programs may write into their copies: a recorded copy that a program changed is made again.
TEST(CopyRecord, ARunCopyThatAProgramChangedIsMadeAgain) {
    TempWorkplace work;
    const auto source = work.WriteFile("weather.bin", "the weather");
    const auto copy = work.WriteFile("WEATHER.FMT", "the weather");
    LetTheFilesSettle();
    ASSERT_TRUE(CopyRunFile(source, copy));
    ASSERT_TRUE(CCopyRecord::Current(source, copy)) << "a copy found with the same bytes";

    work.WriteFile("WEATHER.FMT", "the changed");
    ASSERT_TRUE(CopyRunFile(source, copy));
    EXPECT_EQ(TempWorkplace::ReadFile(copy), "the weather");
}

} // namespace
