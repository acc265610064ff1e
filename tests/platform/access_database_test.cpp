#include "platform/access_database.h"
#include "platform/db_exception.h"
#include "support/temp_workplace.h"
#include "support/window_db.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> windowColumns = {"ID",   "Name",          "UvalWinter", "Tvis",
                                                "SHGC", "ProjectedArea", "Width",      "Height"};

std::vector<std::vector<CDbValue>> ReadWindows(const std::string& file,
                                               const std::string& table = "window") {
    CAccessDatabase db(WindowDbFile(file));
    return db.ReadTable(table, windowColumns);
}

// Numbers compare by value, whatever the integer or real form they came in.
void ExpectSameRows(const std::vector<std::vector<CDbValue>>& actual,
                    const std::vector<std::vector<CDbValue>>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t r = 0; r < actual.size(); ++r)
        for (size_t c = 0; c < actual[r].size(); ++c) {
            SCOPED_TRACE("row " + std::to_string(r) + " column " + windowColumns[c]);
            const CDbValue& a = actual[r][c];
            const CDbValue& e = expected[r][c];
            if (std::holds_alternative<std::string>(e.Get()) || e.IsNull())
                EXPECT_EQ(a, e);
            else
                EXPECT_EQ(a.AsDouble(), e.AsDouble());
        }
}

TEST(AccessDatabase, ReadsEveryValueOfTheImportCasesExactly) {
    const auto rows = ReadWindows("window-db-import-cases.mdb");
    ExpectSameRows(rows,
                   ExpectedWindowDbRows("window-db-import-cases.mdb", "window", windowColumns));
    ASSERT_EQ(rows.size(), 8u);
    // Spot checks of what the cases are for.
    EXPECT_EQ(rows[4][0].AsInteger(), 40000);
    EXPECT_EQ(rows[4][1].AsText(), "Skylight \"Sun\" Guard's, Double");
    EXPECT_TRUE(rows[5][1].IsNull());
    EXPECT_TRUE(rows[5][3].IsNull());
    EXPECT_EQ(rows[5][2].AsDouble(), 2.3456789);
    EXPECT_EQ(rows[5][6].AsDouble(), 1234.5);
    EXPECT_EQ(rows[6][1].AsText(), "Fenêtre à double vitrage");
    EXPECT_TRUE(std::holds_alternative<long long>(rows[0][0].Get()));
}

TEST(AccessDatabase, SingleColumnsReadAsTheirDoublesToFloatPrecision) {
    const auto singles = ReadWindows("window-db-single.mdb");
    const auto doubles = ReadWindows("window-db-typical.mdb");
    ASSERT_EQ(singles.size(), 25u);
    ASSERT_EQ(singles.size(), doubles.size());
    for (size_t r = 0; r < singles.size(); ++r)
        for (size_t c = 2; c < windowColumns.size(); ++c)
            EXPECT_EQ(static_cast<float>(singles[r][c].AsDouble()),
                      static_cast<float>(doubles[r][c].AsDouble()))
                << "row " << r << " column " << windowColumns[c];
}

TEST(AccessDatabase, NamesMatchWithoutRegardToCase) {
    CAccessDatabase db(WindowDbFile("window-db-typical.mdb"));
    const auto rows = db.ReadTable("WINDOW", {"id", "NAME"});
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0][0].AsInteger(), 20);
}

TEST(AccessDatabase, AFileItCannotReadIsRefusedNamingFileAndCause) {
    TempWorkplace work;
    struct Case {
        std::filesystem::path file;
        std::string cause;
    };
    const Case cases[] = {
        {WindowDbFile("window-db-no-window-table.mdb"), "it has no table window"},
        {WindowDbFile("window-db-missing-column.mdb"), "table window has no column Tvis"},
        {WindowDbFile("window-db-damaged-catalog.mdb"),
         "it is damaged (its list of tables cannot be read)"},
        {work.WriteFile("text.mdb", "This is a text file, not an Access database.\n"),
         "it cannot be opened as an Access database"},
        {work.WriteFile("empty.mdb", ""), "it cannot be opened as an Access database"},
        {work / "absent.mdb", "there is no such file"},
        {work.Dir(), "it is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            CAccessDatabase db(c.file);
            db.ReadTable("window", windowColumns);
            ADD_FAILURE() << "read without an error";
        } catch (const CDbException& error) {
            EXPECT_EQ(error.Message(), c.file.string() + ": " + c.cause);
        }
    }
}

TEST(AccessDatabase, AnEmptyTableGivesNoRows) {
    EXPECT_TRUE(ReadWindows("window-db-empty.mdb").empty());
}

} // namespace
