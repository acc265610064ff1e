/*
 * Upgrades an old-schema database and compares its schema, table by table, with that of a fresh
 * copy of the sample database. Row contents play no part in the comparison.
 */
#include "database/schema_upgrade.h"

#include "database/old_schema_file.h"
#include "platform/db_connection.h"
#include "support/sample_database.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

// A converted file has the layout of a shipped one: the same tables with the same columns,
// types, keys and defaults, and the same indexes and triggers.
TEST(SchemaUpgrade, ConvertedLayoutMatchesTheSampleDatabase) {
    TempWorkplace work;
    const auto sample = CopySampleDatabase(work);
    const auto file = OldSchemaFile(work / "old.db", 1);
    // These rows have no matching reference row. Left in, they would stay behind in _unconverted
    // tables, which the sample lacks, and the object lists would differ.
    Exec(file, {"DELETE FROM LOOKUP_Location WHERE [Location ID] = 102",
                "DELETE FROM DOMVIK_Input WHERE Input_ID > 2",
                "DELETE FROM DOMVIK_Windows WHERE [Solar Gain Control] = 'Awnings'"});
    {
        CDbConnection db;
        db.Open(file.string());
        ASSERT_TRUE(CSchemaUpgrade(db).Run().succeeded);
    }

    const std::string objects = "SELECT type, name, tbl_name FROM sqlite_schema WHERE name NOT "
                                "LIKE 'sqlite_autoindex%' ORDER BY type, name";
    // Stops here on a mismatch, since the loop takes its table names from the sample and expects
    // each one in the file too.
    ASSERT_EQ(Rows(file, objects), Rows(sample, objects));
    for (const std::string& table :
         Rows(sample, "SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        const std::string columns = "SELECT * FROM pragma_table_info('" + table + "')";
        EXPECT_EQ(Rows(file, columns), Rows(sample, columns)) << table;
        const std::string keys =
            "SELECT name, \"unique\", origin FROM pragma_index_list('" + table + "') ORDER BY name";
        EXPECT_EQ(Rows(file, keys), Rows(sample, keys)) << table;
    }
}
