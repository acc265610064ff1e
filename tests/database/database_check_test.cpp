/*
 * Runs theApp.CheckDatabase on files that are missing, spoiled, locked, read-only, current or of
 * an old schema, and checks its result, its message boxes and the file's bytes. Most tests copy or
 * build a file in a temporary folder, change it, read it whole, run the check and compare. A
 * refusal has to leave the file byte for byte as it was; an accepted old file is converted in
 * place, and a second check must then leave it alone.
 */
#include "app/domvik_app.h"

#include "database/old_schema_file.h"
#include "platform/db_connection.h"
#include "support/file_size_limit.h"
#include "support/sample_database.h"
#include "support/scripted_answerer.h"
#include "support/temp_workplace.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Compared as the start of the message, like the other texts in the table of refused files.
const std::string notProjectDatabase = "File does not appear to be a DomVik database.";

// Checks the file with OK answers to the expected message boxes; returns the check's result.
bool CheckWithMessages(const std::filesystem::path& file, int boxes,
                       std::vector<std::string>* texts = nullptr) {
    // A new answerer for each check, so its messages belong to that check alone.
    ScriptedAnswerer answers;
    for (int i = 0; i < boxes; ++i)
        answers.Message(IDOK);
    const bool result = theApp.CheckDatabase(file.string());
    // Texts are appended, so a caller that uses the same vector for a second check must clear it
    // first.
    if (texts)
        for (const auto& message : answers.messages)
            texts->push_back(message.text);
    return result;
}

} // namespace

// No file, or no name: refused without a message, as the house form names the file and asks for
// another.
TEST(DatabaseCheck, AMissingFileIsRefusedSilently) {
    TempWorkplace work;
    for (const std::filesystem::path& file : {std::filesystem::path(), work / "missing.db"})
        EXPECT_FALSE(CheckWithMessages(file, 0)) << file;
}

// Every other refusal says why, and leaves the file as it was.
TEST(DatabaseCheck, AnUnusableFileIsRefusedWithItsCause) {
    // Each case spoils a fresh copy of the sample in its own way. The expected text stops where
    // the engine's own report may follow.
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
        std::string message; // after the file's path
    } cases[] = {
        {"text",
         [](const std::filesystem::path& file) {
             std::ofstream(file, std::ios::trunc) << "This is not a database, just some text.\n";
         },
         " is not a Domvik database."},
        {"truncated",
         [](const std::filesystem::path& file) {
             // Half the file keeps a valid SQLite header, so the file is recognised as a database
             // but its later pages are missing.
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         },
         " is damaged"},
        {"damaged pages",
         [](const std::filesystem::path& file) {
             std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
             const auto size = std::filesystem::file_size(file);
             // Starts at offset 12288 and overwrites 200 bytes in every second block of 4096:
             // bytes 12296 to 12495, then 20488 to 20687. The header at the start of the file
             // stays intact, so the file still counts as a database, and the bound keeps the
             // writes from making it longer.
             for (std::uintmax_t at = 4096 * 3; at + 4096 <= size; at += 4096 * 2) {
                 out.seekp(static_cast<std::streamoff>(at + 8));
                 out << std::string(200, '\x7f');
             }
         },
         " is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempWorkplace work;
        const auto file = CopySampleDatabase(work);
        c.spoil(file);
        // Read after the spoiling, since the check must preserve the spoiled bytes, not the
        // sample's.
        const std::string before = TempWorkplace::ReadFile(file);
        std::vector<std::string> texts;
        EXPECT_FALSE(CheckWithMessages(file, 1, &texts));
        ASSERT_EQ(texts.size(), 1u);
        // Compares the beginning only, because a damage message goes on with details from the
        // engine.
        EXPECT_EQ(texts[0].substr(0, file.string().size() + c.message.size()),
                  file.string() + c.message);
        EXPECT_EQ(TempWorkplace::ReadFile(file), before);
    }
}

// The engine's integrity report of a damaged table runs to dozens of lines: the message shows
// its first lines and how many more there are.
TEST(DatabaseCheck, ALongDamageReportIsShortened) {
    TempWorkplace work;
    const auto file = CopySampleDatabase(work);
    // Both numbers are needed to find the table's page by its offset in the raw file.
    long long root = 0;
    long long pageSize = 0;
    {
        CDbConnection db;
        db.Open(file.string());
        // For a table, rootpage is the number of the page at which its B-tree starts.
        auto query = db.Prepare("SELECT rootpage FROM sqlite_master WHERE name = "
                                "'LOOKUP_Construction'");
        ASSERT_TRUE(query.Step());
        root = query.Column(0).AsInteger();
        auto size = db.Prepare("PRAGMA page_size");
        ASSERT_TRUE(size.Step());
        pageSize = size.Column(0).AsInteger();
    }
    {
        // Every cell pointer of the table's page points past its end.
        std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
        // SQLite counts pages from 1, so page 5 of a file with 4096-byte pages begins at 16384.
        // The 8 bytes added skip the header of a leaf page and reach its cell pointers. The
        // connection above is closed by the end of its block, before the file is changed behind
        // its back.
        out.seekp(static_cast<std::streamoff>((root - 1) * pageSize + 8));
        // 64 bytes make 32 two-byte pointers, each with the value 65535.
        out << std::string(64, '\xff');
    }
    std::vector<std::string> texts;
    EXPECT_FALSE(CheckWithMessages(file, 1, &texts));
    ASSERT_EQ(texts.size(), 1u);
    const std::string& text = texts[0];
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind(file.string() + " is damaged: ", 0), 0u) << text;
    // Three line breaks make four lines, the last of which tells how many were left out.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
    const size_t more = text.rfind("\n(and ");
    ASSERT_NE(more, std::string::npos) << text;
    // The searched text is six characters long, so the number begins at more + 6; stoi stops at
    // the space after it.
    EXPECT_GT(std::stoi(text.substr(more + 6)), 10) << text;
    EXPECT_EQ(text.substr(text.size() - 12), " more lines)") << text;
}

// A file another program holds locked is refused for now, and the check says so.
TEST(DatabaseCheck, ALockedFileIsRefusedAsLocked) {
    TempWorkplace work;
    const auto file = CopySampleDatabase(work);
    CDbConnection other;
    other.Open(file.string());
    // An exclusive transaction keeps other connections from reading as well as writing, so the
    // check cannot look into the file at all.
    other.Execute("BEGIN EXCLUSIVE");
    std::vector<std::string> texts;
    EXPECT_FALSE(CheckWithMessages(file, 1, &texts));
    EXPECT_TRUE(theApp.DatabaseWasLocked());
    EXPECT_EQ(texts,
              std::vector<std::string>{file.string() + " is locked by another program. Close that "
                                                       "program and open the file again."});
    other.Execute("ROLLBACK");
    // The same file passes once the lock is released, and the flag describes the latest check, not
    // an earlier one.
    EXPECT_TRUE(CheckWithMessages(file, 0));
    EXPECT_FALSE(theApp.DatabaseWasLocked());
}

// The schema version is read whole: a large one is not cut to a small one, and a text is no
// version.
TEST(DatabaseCheck, TheVersionIsReadWhole) {
    TempWorkplace work;
    // The arguments after the path are the schema version and whether the file has houses.
    const auto file = CurrentSchemaFile(work / "a.db", 2, true);
    // 65536 is 2 to the power of 16: cut to 16 bits it would read as 0, and the file would be
    // taken for an old one to convert.
    Exec(file, "UPDATE DBInfo SET DBVersion = 65536");
    const std::string before = TempWorkplace::ReadFile(file);
    EXPECT_TRUE(CheckWithMessages(file, 0));
    EXPECT_EQ(TempWorkplace::ReadFile(file), before);

    // SQLite stores a text that is no number as text even in a numeric column, so a version column
    // can really hold this.
    Exec(file, "UPDATE DBInfo SET DBVersion = 'abc'");
    std::vector<std::string> texts;
    EXPECT_FALSE(CheckWithMessages(file, 1, &texts));
    EXPECT_EQ(texts, std::vector<std::string>{"The schema version of this database cannot be "
                                              "read: the table DBInfo holds \"abc\". The file "
                                              "has not been changed."});
}

// A file whose changes cannot be saved is accepted with a warning that names what is read-only.
TEST(DatabaseCheck, AReadOnlyFileOrFolderIsToldAtOpen) {
    TempWorkplace work;
    const auto file = CopySampleDatabase(work);
    namespace fs = std::filesystem;
    // Takes the write permission from owner, group and others, so that the file itself is what
    // cannot be written.
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    std::vector<std::string> texts;
    // Accepted despite the message, since a read-only database can still be read.
    EXPECT_TRUE(CheckWithMessages(file, 1, &texts));
    EXPECT_EQ(texts, std::vector<std::string>{"The database " + file.string() +
                                              " is read-only: changes to it cannot be saved."});

    // The file must be writable again, so that the second warning can come from the folder alone.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    const auto folder = file.parent_path();
    // SQLite creates its journal beside the database, so a writable file in a folder without write
    // permission still cannot be changed.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    texts.clear();
    EXPECT_TRUE(CheckWithMessages(file, 1, &texts));
    // Given back before the comparison, because files cannot be deleted from a folder without
    // write permission when the workplace is cleared.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(texts, std::vector<std::string>{"The folder " + folder.string() +
                                              " of the database " + file.string() +
                                              " cannot be written: changes to the database "
                                              "cannot be saved."});
}

TEST(DatabaseCheck, CurrentFilesPassUnchangedAndSilently) {
    // Each entry builds its own file, as the sample is copied while the others are made from a
    // schema version.
    const struct {
        const char* name;
        std::function<std::filesystem::path(const TempWorkplace&)> make;
    } cases[] = {
        {"sample", [](const TempWorkplace& work) { return CopySampleDatabase(work); }},
        {"version 2",
         [](const TempWorkplace& work) { return CurrentSchemaFile(work / "a.db", 2, true); }},
        {"version 2 without houses",
         [](const TempWorkplace& work) { return CurrentSchemaFile(work / "a.db", 2, false); }},
        {"version 3",
         [](const TempWorkplace& work) { return CurrentSchemaFile(work / "a.db", 3, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkplace work;
        const auto file = c.make(work);
        const std::string before = TempWorkplace::ReadFile(file);
        // No answer is queued, as a file that is already current has nothing to report.
        EXPECT_TRUE(CheckWithMessages(file, 0));
        EXPECT_EQ(TempWorkplace::ReadFile(file), before);
    }
}

TEST(DatabaseCheck, RefusedFilesAreLeftUnchanged) {
    // These two makers give the refused files their starting point: the current schema at version
    // 2 or the old one at version 1.
    const auto current = [](const std::filesystem::path& file) {
        return CurrentSchemaFile(file, 2, true);
    };
    const auto old = [](const std::filesystem::path& file) { return OldSchemaFile(file, 1); };
    // Each change is one SQL statement that makes an otherwise good file unacceptable; the message
    // is the start of the expected text.
    const struct {
        std::function<std::filesystem::path(const std::filesystem::path&)> make;
        const char* change;
        std::string message;
    } cases[] = {
        {current, "DROP TABLE DOMVIK_House", notProjectDatabase},
        {current, "DROP TABLE DBInfo",
         "This database needs to be converted to the current DomVik format.  For information, "
         "go to http://www.kova.example/domvik/conversion.html"},
        {current, "DELETE FROM DBInfo",
         "The schema version of this database cannot be read: the table DBInfo holds no "
         "version. The file has not been changed."},
        {old, "UPDATE DBInfo SET DBVersion = NULL",
         "The schema version of this database cannot be read: the table DBInfo holds no "
         "version. The file has not been changed."},
        // A converted file whose version says otherwise is not converted again.
        {current, "UPDATE DBInfo SET DBVersion = 1",
         "Database cannot be updated from version 1 to version 2: it has no table DOMVIK_Input. "
         "The file has not been changed."},
        {old, "INSERT INTO DOMVIK_Input SELECT * FROM DOMVIK_Input WHERE Input_ID = 2",
         "Database could not be updated from version 1 to version 2.\nStep 39 failed: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        TempWorkplace work;
        const auto file = c.make(work / "refused.db");
        Exec(file, c.change);
        // Taken after the change and before the check, so a difference can come only from the
        // check.
        const std::string before = TempWorkplace::ReadFile(file);

        std::vector<std::string> texts;
        EXPECT_FALSE(CheckWithMessages(file, 1, &texts));
        ASSERT_EQ(texts.size(), 1u);
        // A prefix is enough: after the failed step's number the message continues with the cause.
        EXPECT_EQ(texts[0].substr(0, c.message.size()), c.message);
        // For the case that fails at step 39 this also shows that the steps before it were undone.
        EXPECT_EQ(TempWorkplace::ReadFile(file), before);
    }
}

TEST(DatabaseCheck, OldFilesAreConvertedOnceWithTheirLeftoversReported) {
    // Version 0 and version 1 both go straight to version 2, with one update message each.
    for (int version : {0, 1}) {
        SCOPED_TRACE(version);
        TempWorkplace work;
        const auto file = OldSchemaFile(work / "old.db", version);

        std::vector<std::string> texts;
        // Two boxes: the update first, then the rows that could not be converted.
        EXPECT_TRUE(CheckWithMessages(file, 2, &texts));
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], "Database has been updated from version " + std::to_string(version) +
                                " to version 2.");
        EXPECT_EQ(texts[1], "Some rows name a reference row that does not exist and could not be "
                            "converted. They are kept in these tables:\n"
                            "Locations: 1 in LOOKUP_Location_unconverted\n"
                            "Houses: 2 in DOMVIK_Input_unconverted\n"
                            "Window rows: 1 in DOMVIK_Windows_unconverted");
        // The two houses with a missing reference are not among the converted ones; they are in
        // the unconverted table named above.
        EXPECT_EQ(Rows(file, "SELECT ID FROM DOMVIK_House"), (std::vector<std::string>{"1", "2"}));

        // A second check finds a current file and leaves it alone.
        const std::string converted = TempWorkplace::ReadFile(file);
        EXPECT_TRUE(CheckWithMessages(file, 0));
        EXPECT_EQ(TempWorkplace::ReadFile(file), converted);
    }
}

TEST(DatabaseCheck, OldFileWithoutHousesIsConverted) {
    TempWorkplace work;
    const auto file = OldSchemaFile(work / "old.db", 1);
    // Removes the houses, the window rows and location 102, so no row with a missing reference
    // remains and the second message does not appear.
    Exec(file, {"DELETE FROM DOMVIK_Input", "DELETE FROM DOMVIK_Windows",
                "DELETE FROM LOOKUP_Location WHERE [Location ID] = 102"});
    std::vector<std::string> texts;
    EXPECT_TRUE(CheckWithMessages(file, 1, &texts));
    EXPECT_EQ(texts,
              std::vector<std::string>{"Database has been updated from version 1 to version 2."});
    // The house table must exist after the conversion even though it has no rows.
    EXPECT_EQ(Rows(file, "SELECT count(*) FROM DOMVIK_House"), std::vector<std::string>{"0"});
}

// An upgrade that cannot grow the file (a full disk, a file-size limit) leaves it as it was and
// names the system's cause.
TEST(DatabaseCheck, AnUpgradeThatCannotWriteSaysWhy) {
    TempWorkplace work;
    const auto file = OldSchemaFile(work / "old.db", 1);
    const std::string before = TempWorkplace::ReadFile(file);
    // The limit equals the present size, so the file can be rewritten but cannot grow. The
    // function reports through its number: 1 for a wrong result or count of messages, 2 for a
    // wrong text, 0 when both are right.
    const int result = WithFileSizeLimit(before.size(), [&] {
        std::vector<std::string> texts;
        if (CheckWithMessages(file, 1, &texts) || texts.size() != 1)
            return 1;
        return texts[0].find("File too large") != std::string::npos &&
                       texts[0].find("The file has not been changed.") != std::string::npos
                   ? 0
                   : 2;
    });
    EXPECT_EQ(result, 0);
    // Read after the limited run, to prove that the interrupted upgrade left no partial change.
    EXPECT_EQ(TempWorkplace::ReadFile(file), before);
}
