#include "app/domvik_app.h"

#include "database/old_schema_file.h"
#include "support/sample_database.h"
#include "support/scripted_answerer.h"
#include "support/temp_workplace.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

const std::string notProjectDatabase = "File does not appear to be a DomVik database.";

// Checks the file with OK answers to the expected message boxes; returns the check's result.
bool CheckWithMessages(const std::filesystem::path& file, int boxes,
                       std::vector<std::string>* texts = nullptr) {
    ScriptedAnswerer answers;
    for (int i = 0; i < boxes; ++i)
        answers.Message(IDOK);
    const bool result = theApp.CheckDatabase(file.string());
    if (texts)
        for (const auto& message : answers.messages)
            texts->push_back(message.text);
    return result;
}

} // namespace

TEST(DatabaseCheck, UnreadableFilesAreRefusedSilently) {
    TempWorkplace work;
    const auto text = work.WriteFile("notes.db", "This is not a database, just some text.\n");
    for (const std::filesystem::path& file : {std::filesystem::path(), work / "missing.db", text})
        EXPECT_FALSE(CheckWithMessages(file, 0)) << file;
}

TEST(DatabaseCheck, CurrentFilesPassUnchangedAndSilently) {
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
        EXPECT_TRUE(CheckWithMessages(file, 0));
        EXPECT_EQ(TempWorkplace::ReadFile(file), before);
    }
}

TEST(DatabaseCheck, RefusedFilesAreLeftUnchanged) {
    const auto current = [](const std::filesystem::path& file) {
        return CurrentSchemaFile(file, 2, true);
    };
    const auto old = [](const std::filesystem::path& file) { return OldSchemaFile(file, 1); };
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
        const std::string before = TempWorkplace::ReadFile(file);

        std::vector<std::string> texts;
        EXPECT_FALSE(CheckWithMessages(file, 1, &texts));
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].substr(0, c.message.size()), c.message);
        EXPECT_EQ(TempWorkplace::ReadFile(file), before);
    }
}

TEST(DatabaseCheck, OldFilesAreConvertedOnceWithTheirLeftoversReported) {
    for (int version : {0, 1}) {
        SCOPED_TRACE(version);
        TempWorkplace work;
        const auto file = OldSchemaFile(work / "old.db", version);

        std::vector<std::string> texts;
        EXPECT_TRUE(CheckWithMessages(file, 2, &texts));
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], "Database has been updated from version " + std::to_string(version) +
                                " to version 2.");
        EXPECT_EQ(texts[1], "Some rows name a reference row that does not exist and could not be "
                            "converted. They are kept in these tables:\n"
                            "Locations: 1 in LOOKUP_Location_unconverted\n"
                            "Houses: 2 in DOMVIK_Input_unconverted\n"
                            "Window rows: 1 in DOMVIK_Windows_unconverted");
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
    Exec(file, {"DELETE FROM DOMVIK_Input", "DELETE FROM DOMVIK_Windows",
                "DELETE FROM LOOKUP_Location WHERE [Location ID] = 102"});
    std::vector<std::string> texts;
    EXPECT_TRUE(CheckWithMessages(file, 1, &texts));
    EXPECT_EQ(texts,
              std::vector<std::string>{"Database has been updated from version 1 to version 2."});
    EXPECT_EQ(Rows(file, "SELECT count(*) FROM DOMVIK_House"), std::vector<std::string>{"0"});
}
