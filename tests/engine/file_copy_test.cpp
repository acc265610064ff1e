#include "engine/file_copy.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

namespace {

TEST(FileCopy, ReadsEveryByteOrNothing) {
    TempWorkplace work;
    const std::string bytes("line\r\n\0binary\xff", 15);
    const auto file = work.WriteFile("report.out", bytes);
    EXPECT_EQ(ReadFileBytes(file), bytes);
    EXPECT_EQ(ReadFileBytes(work.WriteFile("empty.out", "")), "");
    EXPECT_EQ(ReadFileBytes(work / "missing.out"), std::nullopt);
    EXPECT_EQ(ReadFileBytes(work.Dir()), std::nullopt);
}

TEST(FileCopy, CopiesOverTheTargetOrLeavesIt) {
    TempWorkplace work;
    const std::string large(300000, 'x');
    const auto source = work.WriteFile("weather.bin", large);
    const auto target = work.WriteFile("WEATHER.FMT", "the previous run's copy");
    ASSERT_TRUE(CopyRunFile(source, target));
    EXPECT_EQ(TempWorkplace::ReadFile(target), large);
    EXPECT_FALSE(std::filesystem::exists(work / "WEATHER.FMT.part"));

    EXPECT_FALSE(CopyRunFile(work / "missing.bin", target));
    EXPECT_FALSE(CopyRunFile(work.Dir(), target));
    EXPECT_EQ(TempWorkplace::ReadFile(target), large);
    EXPECT_FALSE(CopyRunFile(source, work / "no-such-folder" / "copy.bin"));
    EXPECT_FALSE(std::filesystem::exists(work / "no-such-folder"));
    // A read-only source gives a copy that the programs can write to, again and again.
    std::filesystem::permissions(source, std::filesystem::perms::owner_read);
    ASSERT_TRUE(CopyRunFile(source, target));
    ASSERT_TRUE(CopyRunFile(source, target));
    EXPECT_NE(std::filesystem::status(target).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    // The same file under two names counts as copied and stays as it is.
    EXPECT_TRUE(CopyRunFile(source, work.Dir() / "." / "weather.bin"));
    EXPECT_EQ(TempWorkplace::ReadFile(source), large);
}

} // namespace
