#include "platform/db_connection.h"
#include "platform/db_exception.h"
#include "platform/db_recordset.h"
#include "platform/db_transaction.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

namespace {

class DbConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.Open(File(), true);
        db.Execute("CREATE TABLE t (ID INTEGER PRIMARY KEY, Name TEXT COLLATE NOCASE)");
    }

    std::string File() const { return (workplace / "test.db").string(); }

    long long Count(const std::string& where = "1") {
        CDbStatement count = db.Prepare("SELECT count(*) FROM t WHERE " + where);
        count.Step();
        return count.Column(0).AsInteger();
    }

    CDbValue Eval(const std::string& expression) {
        CDbStatement statement = db.Prepare("SELECT " + expression);
        CDbStatement::ResetOnExit reset(statement);
        statement.Step();
        return statement.Column(0);
    }

    TempWorkplace workplace;
    CDbConnection db;
};

TEST_F(DbConnectionTest, OpeningWhatIsNoDatabaseFailsWithTheEnginesMessage) {
    CDbConnection other;
    EXPECT_THROW(other.Open((workplace / "missing.db").string()), CDbException);
    EXPECT_FALSE(std::filesystem::exists(workplace / "missing.db"));
    const auto text = workplace.WriteFile("notes.db", "these are not the pages of a database\n");
    try {
        other.Open(text.string());
        FAIL() << "a text file opened as a database";
    } catch (const CDbException& error) {
        EXPECT_NE(error.Message().find("not a database"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(other.IsOpen());
    EXPECT_THROW(other.Open(""), CDbException);
}

TEST_F(DbConnectionTest, OnlyOneStatementRunsAtATime) {
    EXPECT_THROW(db.Execute("INSERT INTO t VALUES (1, 'a'); DROP TABLE t"), CDbException);
    EXPECT_EQ(Count(), 0) << "the first statement ran although a second followed";
    EXPECT_THROW(db.Execute("INSERT INTO t VALUES (1, 'a');INSERT INTO t VALUES (2, 'b')"),
                 CDbException);
    EXPECT_EQ(Count(), 0);
    // A closing semicolon, blanks or a comment are no second statement.
    EXPECT_EQ(db.Execute("INSERT INTO t VALUES (1, 'a');  -- the first row\n"), 1);
    EXPECT_THROW(db.Execute("   "), CDbException);
}

TEST_F(DbConnectionTest, AStatementThatFailsChangesNothing) {
    db.Execute("INSERT INTO t VALUES (1, 'a')");
    try {
        db.Execute("INSERT INTO t VALUES (2, 'b'), (3, 'c'), (1, 'again')");
        FAIL() << "a duplicate key was accepted";
    } catch (const CDbException& error) {
        EXPECT_NE(error.Message().find("UNIQUE"), std::string::npos) << error.what();
        EXPECT_NE(error.Sql().find("again"), std::string::npos);
    }
    EXPECT_EQ(Count(), 1);
}

TEST_F(DbConnectionTest, DoubleQuotesNameColumnsAndNeverText) {
    EXPECT_THROW(db.Execute("INSERT INTO t (ID, Name) VALUES (1, \"Chicago\")"), CDbException);
    EXPECT_EQ(Count(), 0);
    db.Execute("INSERT INTO t (ID, Name) VALUES (1, 'Chicago')");
    EXPECT_EQ(Count("Name = 'CHICAGO'"), 1) << "text compares without regard to case";
}

TEST_F(DbConnectionTest, ProgramFunctions) {
    const struct {
        const char* expression;
        CDbValue expected;
    } cases[] = {
        {"[left]('Chicago', 3)", "Chi"},
        {"[left]('Zürich', 2)", "Zü"},
        {"[left]('ab', 5)", "ab"},
        {"[left](NULL, 2)", CDbValue()},
        {"clng(2.5)", 2},
        {"clng(3.5)", 4},
        {"clng(-2.5)", -2},
        {"clng(2.6)", 3},
        {"clng('12')", 12},
        {"clng(NULL)", CDbValue()},
        {"cint(1.5)", 2},
        {"cint(-32768)", -32768},
        {"int(2.7)", 2},
        {"int(-2.5)", -3},
        {"int(7)", 7},
        {"int('3.9')", 3},
        {"int(NULL)", CDbValue()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;
    for (const char* failing :
         {"cint(32768)", "clng(3000000000)", "clng('abc')", "int('x')", "[left]('abc', -1)"})
        EXPECT_THROW(Eval(failing), CDbException) << failing;
}

TEST_F(DbConnectionTest, TransactionGuardCommitsOrLeavesTheFileAsItWas) {
    {
        CDbTransaction transaction(db);
        db.Execute("INSERT INTO t VALUES (1, 'kept')");
        transaction.Commit();
    }
    EXPECT_EQ(Count(), 1);
    try {
        CDbTransaction transaction(db);
        db.Execute("INSERT INTO t VALUES (2, 'house')");
        db.Execute("INSERT INTO t VALUES (1, 'clash')");
        transaction.Commit();
    } catch (const CDbException&) {
    }
    EXPECT_EQ(Count(), 1) << "the first statement of a failed change stayed in the file";
    EXPECT_FALSE(db.InTransaction());
    {
        CDbTransaction outer(db);
        db.Execute("INSERT INTO t VALUES (3, 'outer')");
        {
            CDbTransaction inner(db);
            db.Execute("INSERT INTO t VALUES (4, 'inner')");
        }
        outer.Commit();
    }
    EXPECT_EQ(Count("ID = 3"), 1);
    EXPECT_EQ(Count("ID = 4"), 0);
}

TEST_F(DbConnectionTest, ClosingTheConnectionClosesItsRecordsets) {
    CDbRecordset recordset(&db);
    recordset.Open("[t]");
    ASSERT_TRUE(recordset.IsOpen());
    db.Close();
    EXPECT_FALSE(recordset.IsOpen());
    EXPECT_FALSE(db.IsOpen());
}

TEST_F(DbConnectionTest, ChangeStampFollowsCommitsOfEveryConnection) {
    CDbConnection other;
    other.Open(File());
    const auto before = db.ChangeStamp();
    {
        CDbTransaction transaction(other);
        other.Execute("INSERT INTO t VALUES (1, 'from the other side')");
        transaction.Commit();
    }
    EXPECT_NE(db.ChangeStamp(), before);
    EXPECT_EQ(Count(), 1);
    const auto after = db.ChangeStamp();
    db.Execute("INSERT INTO t VALUES (2, 'own')");
    EXPECT_NE(db.ChangeStamp(), after);
}

} // namespace
