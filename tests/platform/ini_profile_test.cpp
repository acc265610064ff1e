/*
 * Checks CIniProfile by the values it reads back and by the exact text it leaves on disk. Each
 * Write reaches the file at once, so a test can read the file straight afterwards, and each test
 * works in a temporary folder of its own.
 */
#include "platform/ini_profile.h"
#include "support/file_size_limit.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

TEST(IniProfile, FileIsCreatedOnFirstWriteAndKeysMatchWithoutCase) {
    TempWorkplace work;
    const CIniProfile ini(work / "a.ini");
    EXPECT_FALSE(ini.Read("Domvik", "UnitSystem"));
    ASSERT_TRUE(ini.Write("Domvik", "UnitSystem", "1"));
    EXPECT_EQ(ini.Read("domvik", "UNITSYSTEM"), "1");
    // The line is replaced, not added again: the section keeps its first spelling, while the key
    // takes that of the latest write.
    ASSERT_TRUE(ini.Write("DOMVIK", "unitsystem", "0"));
    EXPECT_EQ(TempWorkplace::ReadFile(ini.File()), "[Domvik]\nunitsystem=0\n");
}

TEST(IniProfile, CommentsAndOtherLinesAreKeptAndValuesStayRaw) {
    TempWorkplace work;
    // The CRLF line ends become plain LF on writing. The new key goes behind the last entry of its
    // section, before the blank line, and only the first equals sign splits key from value, so
    // "a=b" survives.
    const auto file = work.WriteFile("b.ini", "; settings\r\n[One]\r\nA=1\r\n\r\n[Two]\r\nB=2\r\n");
    const CIniProfile ini(file);
    ASSERT_TRUE(ini.Write("One", "Path", "C:\\doe2\\a=b \"q\""));
    EXPECT_EQ(ini.Read("One", "path"), "C:\\doe2\\a=b \"q\"");
    EXPECT_EQ(ini.Read("Two", "B"), "2");
    EXPECT_EQ(TempWorkplace::ReadFile(file),
              "; settings\n[One]\nA=1\nPath=C:\\doe2\\a=b \"q\"\n\n[Two]\nB=2\n");
}

TEST(IniProfile, EmptyValueIsPresentAndSectionsCanBeDeleted) {
    TempWorkplace work;
    const CIniProfile ini(work / "c.ini");
    ASSERT_TRUE(ini.Write("Recent File List", "File1", ""));
    ASSERT_TRUE(ini.Write("Other", "X", "y"));
    // An empty value still counts as present, unlike the missing key after DeleteSection, which
    // reads as false.
    EXPECT_EQ(ini.Read("Recent File List", "File1"), "");
    ASSERT_TRUE(ini.DeleteSection("recent file list"));
    EXPECT_FALSE(ini.Read("Recent File List", "File1"));
    EXPECT_EQ(ini.Read("Other", "X"), "y");
}

TEST(IniProfile, WriteIntoMissingFolderFails) {
    TempWorkplace work;
    const CIniProfile ini(work / "missing" / "d.ini");
    EXPECT_FALSE(ini.Write("A", "B", "C"));
}

// A write that fails part way, as on a full disk, leaves the old file whole and says why.
TEST(IniProfile, AFailedWriteLeavesTheOldFileWhole) {
    TempWorkplace work;
    std::string text = "[Domvik]\n";
    for (int i = 0; i < 150; ++i)
        text += "Key" + std::to_string(i) + "=some value of the setting\n";
    text += "[Recent File List]\nFile1=/home/user/house.db\n";
    const auto file = work.WriteFile("full.ini", text);
    // Half the old size cannot hold the rewritten file, so the write breaks off midway. The result
    // tells the outcomes apart: 0 for the expected failure, 1 for a write that succeeded, 2 for a
    // message that does not begin as required.
    const int written = WithFileSizeLimit(text.size() / 2, [&] {
        const CIniProfile ini(file);
        if (ini.Write("Domvik", "UnitSystem", "1"))
            return 1;
        return ini.LastError().find("cannot write the settings file " + file.string() +
                                    ": File too large") == 0
                   ? 0
                   : 2;
    });
    EXPECT_EQ(written, 0);
    EXPECT_EQ(TempWorkplace::ReadFile(file), text);
    // The partly written file must not stay behind either.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
}
