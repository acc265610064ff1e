/*
 * Checks the helpers that read, copy, link and write the files of a run, each test in a temporary
 * folder of its own. Two rules run through the tests: a failed call returns false or no value and
 * leaves no partial target, and an existing target is judged by its bytes rather than by its size
 * or presence.
 */
#include "engine/file_copy.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

namespace {

TEST(FileCopy, ReadsEveryByteOrNothing) {
    TempWorkplace work;
    // The explicit length keeps the NUL in the middle, where the literal alone would end after 6
    // bytes; 15 also takes in the literal's closing NUL.
    const std::string bytes("line\r\n\0binary\xff", 15);
    const auto file = work.WriteFile("report.out", bytes);
    EXPECT_EQ(ReadFileBytes(file), bytes);
    // An empty file is a successful read of no bytes, which callers can tell from the missing
    // value of a failed one.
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

    // Neither a missing source nor a folder given as source may touch the target, which still
    // holds the 300000 bytes.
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
    // Both names lead to one file, so opening the target for writing would have emptied the
    // source.
    EXPECT_EQ(TempWorkplace::ReadFile(source), large);
    // A copy with the same bytes that the programs could not write to is made again.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    ASSERT_TRUE(CopyRunFile(source, target));
    EXPECT_NE(std::filesystem::status(target).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    // So is one of the same size with other bytes.
    const auto other = work.WriteFile("other.bin", std::string(large.size(), 'y'));
    // Both files hold 300000 bytes, so comparing sizes alone would leave the old x bytes in place.
    ASSERT_TRUE(CopyRunFile(other, target));
    EXPECT_EQ(TempWorkplace::ReadFile(target), TempWorkplace::ReadFile(other));
}

// A second name where the folder allows one; where the name is taken, a copy over it.
TEST(FileCopy, LinksOrCopiesARunFile) {
    TempWorkplace work;
    const auto report = work.WriteFile("final.out", "the report");
    ASSERT_TRUE(LinkOrCopyRunFile(report, work / "last.out"));
    EXPECT_TRUE(IsSameFile(report, work / "last.out"));

    const auto taken = work.WriteFile("taken.out", "an older report");
    ASSERT_TRUE(LinkOrCopyRunFile(report, taken));
    EXPECT_FALSE(IsSameFile(report, taken));
    EXPECT_EQ(TempWorkplace::ReadFile(taken), "the report");

    EXPECT_FALSE(LinkOrCopyRunFile(work / "missing.out", work / "copy.out"));
    EXPECT_FALSE(std::filesystem::exists(work / "copy.out"));
}

TEST(FileCopy, WritesARunFileUnlessItHoldsTheBytes) {
    TempWorkplace work;
    const std::string deck(70000, 'd');
    struct Case {
        const char* what;
        // An empty text stands for no file at all, not for an empty one.
        std::string before;
        bool leftAlone;
    } cases[] = {
        {"no file yet", "", false},
        {"the same bytes", deck, true},
        {"as many other bytes", std::string(deck.size(), 'e'), false},
        {"the bytes and more", deck + "x", false},
        {"fewer bytes", deck.substr(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = work / "inputfin.inp";
        std::filesystem::remove(file);
        if (!c.before.empty())
            work.WriteFile("inputfin.inp", c.before);
        // The link count tells a replaced file from an untouched one: with a second name made
        // beforehand, it stays 2 if the file is left alone and is 1 once a new file has taken the
        // name. Writing into the old file would also leave 2 and fail the cases with other bytes.
        const auto links = [&] { return std::filesystem::hard_link_count(file); };
        const auto linked = work / "linked.inp";
        // The second name from the previous case must go first, as create_hard_link fails on a
        // name that exists.
        std::filesystem::remove(linked);
        if (!c.before.empty())
            std::filesystem::create_hard_link(file, linked);
        ASSERT_TRUE(WriteRunFile(file, deck));
        EXPECT_EQ(TempWorkplace::ReadFile(file), deck);
        if (!c.before.empty()) {
            EXPECT_EQ(links() == 2, c.leftAlone);
        }
    }
    std::string reason;
    EXPECT_FALSE(WriteRunFile(work / "no-such-folder" / "inputfin.inp", deck, &reason));
    EXPECT_FALSE(reason.empty());
}

} // namespace
