/*
 * Checks the functions that turn C++ values into SQLite literals, first as plain text, then by
 * running them in an in-memory database and reading the values back. The flag passed last appends
 * ", ", so calls can be joined into a values list in which the final one passes false.
 * ReplaceParentheses() is checked as text only.
 */
#include "app/sql_literals.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

struct LiteralCase {
    std::string literal;
    const char* expected;
};

// An empty text becomes NULL, and a single quote is doubled inside the enclosing quotes, so one
// quote alone gives four. Backslashes and line breaks pass unchanged because SQLite has no
// backslash escapes. Floats have six decimals and no exponent: 1e20f is written with 17
// significant digits and filled up with zeros.
TEST(SqlLiterals, WriteSQLiteLiterals) {
    const LiteralCase cases[] = {
        {SqlText("", false), "NULL"},
        {SqlText("", true), "NULL, "},
        {SqlText("it's a \"big\" one", false), "'it''s a \"big\" one'"},
        {SqlText("'", false), "''''"},
        {SqlText("\"", false), "'\"'"},
        {SqlText("   ", true), "'   ', "},
        {SqlText("back\\slash\nnext", false), "'back\\slash\nnext'"},
        {SqlLong(-42, true), "-42, "},
        {SqlLong(INT32_MIN, false), "-2147483648"},
        {SqlYesNo(true, false), "1"},
        {SqlYesNo(false, true), "0, "},
        {SqlFloat(0.35f, false), "0.350000"},
        {SqlFloat(3e9f, true), "3000000000.000000, "},
        {SqlFloat(1e20f, false), "100000002004087730000.000000"},
        {SqlFloat(-0.0000004f, false), "-0.000000"},
        {ReplaceParentheses("Site (2)"), "Site _2_"},
        {ReplaceParentheses(")Plain("), "_Plain_"},
        {ReplaceParentheses("No parens"), "No parens"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.literal, c.expected);
}

// Written out, these would be words such as nan, which SQL reads as names and not as numbers. They
// must raise an exception that names the value.
TEST(SqlLiterals, FloatRefusesWhatIsNotAFiniteNumber) {
    const std::pair<float, const char*> cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
    };
    for (const auto& [value, name] : cases) {
        try {
            SqlFloat(value, true);
            ADD_FAILURE() << name << " was written";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
}

// An in-memory database whose connection reads double-quoted texts as names only, as the
// program's connections do.
class SqlLiteralDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        sqlite3* opened = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &opened), SQLITE_OK);
        db.reset(opened);
        // With these settings on, SQLite takes an unknown name in double quotes for a text, and a
        // wrongly quoted literal could pass unnoticed.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        Execute("create table Item (Name text, Flag integer, Amount real)");
    }

    // Runs the statements with sqlite3_exec, which would also run a second statement smuggled
    // in by a value.
    void Execute(const std::string& sql) {
        char* error = nullptr;
        const int rc = sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &error);
        // SQLite allocates the message, so sqlite3_free() must release it, also when the assertion
        // below leaves the method. On success it is null and nothing is freed.
        const std::unique_ptr<char, decltype(&sqlite3_free)> message(error, sqlite3_free);
        ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << (message ? message.get() : "");
    }

    // The rows of a one-column select, each as text ("<null>" for NULL).
    std::vector<std::string> Select(const std::string& sql) {
        sqlite3_stmt* prepared = nullptr;
        // ASSERT_EQ cannot be used in a function that returns a value. After a failure the
        // statement stays null, the loop is skipped and the result is empty.
        EXPECT_EQ(sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &prepared, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(db.get());
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(
            prepared, sqlite3_finalize);
        std::vector<std::string> rows;
        while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement.get(), 0);
            // The text belongs to SQLite and is valid only until the next step, so it is copied
            // into the list here.
            rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "<null>");
        }
        return rows;
    }

    // sqlite3_close() refuses to close while a statement is still open, so Select() finalizes its
    // own before returning.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db{nullptr, sqlite3_close};
};

// A text that closed its quotes early would end the insert and let the rest run as SQL. With its
// quote doubled, "x'); drop table Item; --" stays one value. "Name" is also a column, so in double
// quotes it would be read as that column. Quotes that are already doubled are doubled again and
// come back as two.
TEST_F(SqlLiteralDatabase, HostileTextsRoundTripUnchanged) {
    const std::string texts[] = {
        "O'Brien's \"double\" window",
        "Name",
        "x'); drop table Item; --",
        "'",
        "\"",
        "a'' or ''1''=''1",
    };
    for (const auto& text : texts) {
        // Empties the table so that the rows found belong to the current text alone.
        Execute("delete from Item");
        Execute("insert into Item (Name, Flag, Amount) values (" + SqlText(text, true) +
                SqlYesNo(true, true) + SqlFloat(0.35f, false) + ")");
        EXPECT_EQ(Select("select Name from Item"), std::vector<std::string>{text});
        EXPECT_EQ(Select("select count(*) from Item where Name = " + SqlText(text, false)),
                  std::vector<std::string>{"1"});
    }
    // The table must still exist after all the texts have been through it.
    EXPECT_EQ(Select("select count(*) from sqlite_master where name = 'Item'"),
              std::vector<std::string>{"1"});
}

TEST_F(SqlLiteralDatabase, EmptyTextBooleansAndFloatsStoreTheirValues) {
    Execute("insert into Item (Name, Flag, Amount) values (" + SqlText("", true) +
            SqlYesNo(false, true) + SqlFloat(-1234.5f, false) + ")");
    EXPECT_EQ(Select("select Name from Item"), std::vector<std::string>{"<null>"});
    EXPECT_EQ(Select("select Flag from Item"), std::vector<std::string>{"0"});
    // The literal is -1234.500000; stored as a real, it reads back in its short form.
    EXPECT_EQ(Select("select Amount from Item"), std::vector<std::string>{"-1234.5"});
}

} // namespace
