/*
 * Checks three path functions against tables of texts and real files: cutting off the folder part,
 * leading from a folder to a file, and telling whether a file can be read. The first two are
 * compared as text, with slashes and backslashes both counting as separators. The last works in a
 * temporary folder and counts the open descriptors of the process through /proc, so a handle left
 * open fails the test.
 */
#include "app/path_helpers.h"

#include "support/temp_workplace.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

struct PathCase {
    const char* path;
    const char* folder;
};

TEST(GetFolderPart, KeepsTheFolderWithItsTrailingSeparator) {
    const PathCase cases[] = {
        {"/data/weather/city.bin", "/data/weather/"},
        {"city.bin", ""},
        {"/data/weather", "/data/"},
        {"data/city.bin", "data/"},
        {"data\\weather\\city.bin", "data\\weather\\"},
        {"/data\\mixed/city.bin", "/data\\mixed/"},
        {"/", "/"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFolderPart(c.path), c.folder) << c.path;
}

struct RelativeCase {
    const char* folder;
    const char* path;
    const char* relative;
};

// Folders are compared by whole names: /data/dbx shares only /data with /data/db, so one step up
// and "db/" follow. From /data/db to /other/weather/city.bin nothing below the root is shared,
// which gives two steps up. An empty folder returns the path unchanged.
TEST(MakeRelativePath, LeadsFromTheFolderToTheFile) {
    const RelativeCase cases[] = {
        {"/data/db", "/data/db/city.bin", "./city.bin"},
        {"/data/db/", "/data/db/city.bin", "./city.bin"},
        {"/data/db///", "/data/db/city.bin", "./city.bin"},
        {"\\data\\db\\", "\\data\\db\\city.bin", "./city.bin"},
        {"/data/db", "/data/db/weather/city.bin", "./weather/city.bin"},
        {"/data/db", "/data/city.bin", "../city.bin"},
        {"/data/db", "/other/weather/city.bin", "../../other/weather/city.bin"},
        {"/data/db/../db", "/data/./db/city.bin", "./city.bin"},
        {"/", "/city.bin", "./city.bin"},
        {"/data/dbx", "/data/db/city.bin", "../db/city.bin"},
        {"", "/data/city.bin", "/data/city.bin"},
        {"/data", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeRelativePath(c.folder, c.path), c.relative) << c.folder << " to " << c.path;
}

TEST(MakeRelativePath, ResolvesRelativeTextsFromTheCurrentFolder) {
    const auto current = std::filesystem::current_path().generic_string();
    EXPECT_EQ(MakeRelativePath(".", current + "/weather/city.bin"), "./weather/city.bin");
    EXPECT_EQ(MakeRelativePath(current + "/data", "city.bin"), "../city.bin");
}

// The iterator's own descriptor is in the count, so a result means something only when compared
// with another call.
int OpenDescriptorCount() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                          std::filesystem::directory_iterator()));
}

TEST(FileExists, TrueOnlyForAReadableFile) {
    const TempWorkplace work;
    const auto file = work.WriteFile("weather/city.bin", "data");
    const int descriptors = OpenDescriptorCount();
    EXPECT_TRUE(FileExists(file.string()));
    EXPECT_EQ(OpenDescriptorCount(), descriptors);

    EXPECT_TRUE(FileExists(work.Dir().string() + "\\weather\\city.bin"));
    EXPECT_FALSE(FileExists((work / "weather/missing.bin").string()));
    EXPECT_FALSE(FileExists((work / "weather").string()));
    EXPECT_FALSE(FileExists(""));

    // A named pipe without a writer answers at once.
    const auto pipe = work / "pipe";
    // A blocking open for reading would wait here for a writer, and the test would hang instead of
    // failing.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_TRUE(FileExists(pipe.string()));
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

} // namespace
