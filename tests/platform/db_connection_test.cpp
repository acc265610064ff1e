#include "platform/db_busy_wait.h"
#include "platform/db_commit_group.h"
#include "platform/db_connection.h"
#include "platform/db_error_guard.h"
#include "platform/db_exception.h"
#include "platform/db_read_transaction.h"
#include "platform/db_recordset.h"
#include "platform/db_transaction.h"
#include "support/temp_workplace.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>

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

TEST_F(DbConnectionTest, DirectColumnReadsAgreeWithTheValue) {
    for (const char* expression :
         {"42", "-7.75", "'12.5 kWh'", "' 3'", "NULL", "''", "1e300", "X'414243'"}) {
        CDbStatement statement = db.Prepare(std::string("SELECT ") + expression);
        CDbStatement::ResetOnExit reset(statement);
        ASSERT_TRUE(statement.Step());
        const CDbValue value = statement.Column(0);
        std::string holder;
        EXPECT_EQ(statement.ColumnInteger(0), value.AsInteger()) << expression;
        EXPECT_EQ(statement.ColumnDouble(0), value.AsDouble()) << expression;
        EXPECT_EQ(statement.ColumnText(0, holder), value.AsText()) << expression;
    }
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

// Another connection sees a group's changes once it commits: when due, on Commit, or when the
// group goes, also on the way out of a failure, which undoes only its own change.
TEST_F(DbConnectionTest, CommitGroupCommitsWhenDueAndWhenItGoes) {
    CDbConnection other;
    other.Open(File());
    const auto add = [&](CDbCommitGroup& group, int id) {
        group.Add("house " + std::to_string(id), [&other, id] {
            CDbTransaction change(other);
            other.Execute("INSERT INTO t VALUES (" + std::to_string(id) + ", 'house')");
            change.Commit();
        });
    };
    {
        CDbCommitGroup group(other, std::chrono::hours(1));
        add(group, 1);
        add(group, 2);
        EXPECT_EQ(Count(), 0) << "committed before it was due";
        EXPECT_TRUE(group.TryCommit());
        EXPECT_EQ(Count(), 2);
        add(group, 3);
        EXPECT_EQ(Count(), 2);
    }
    EXPECT_EQ(Count(), 3) << "the group went without committing";
    {
        CDbCommitGroup group(other, std::chrono::milliseconds(0));
        add(group, 4);
        EXPECT_EQ(Count(), 4) << "a due change waited";
    }
    try {
        CDbCommitGroup group(other, std::chrono::hours(1));
        add(group, 5);
        group.Add("clash", [&] {
            CDbTransaction change(other);
            other.Execute("INSERT INTO t VALUES (6, 'house')");
            other.Execute("INSERT INTO t VALUES (1, 'clash')");
            change.Commit();
        });
        FAIL() << "the clash was stored";
    } catch (const CDbException&) {
    }
    EXPECT_EQ(Count("ID >= 5"), 1) << "the failed change was kept, or the one before it lost";
    EXPECT_FALSE(other.InTransaction());
}

// A change that fails when the group makes it again, after a commit that found the file busy,
// does not leave the group's end: what is held is rolled back, and the connection is usable.
TEST_F(DbConnectionTest, CommitGroupEndsQuietlyWhenAHeldChangeFailsAgain) {
    CDbConnection other;
    other.Open(File());
    db.Execute("BEGIN");
    Count(); // the read that takes the read lock
    {
        CDbCommitGroup group(other, std::chrono::hours(1));
        int made = 0;
        group.Add("house 1", [&other, &made] {
            if (made++ > 0)
                throw std::runtime_error("the house is gone");
            other.Execute("INSERT INTO t VALUES (1, 'house')");
        });
        EXPECT_FALSE(group.TryCommit());
        db.Execute("COMMIT");
    }
    EXPECT_FALSE(other.InTransaction());
    EXPECT_EQ(Count(), 0);
    other.Execute("INSERT INTO t VALUES (2, 'house')");
    EXPECT_EQ(Count(), 1);
}

// The read guard holds the file's read lock while it lives, so that another program cannot change
// what is being read; inside the caller's transaction it leaves that open. A file locked
// throughout refuses it with the busy error, and no transaction is left behind.
TEST_F(DbConnectionTest, AReadGuardHoldsTheReadLockWhileItLives) {
    CDbConnection other;
    other.Open(File());
    const CDbBusyWait::Scope noWait(
        {.limit = std::chrono::milliseconds(0), .serveInput = false, .giveUp = {}});
    {
        const CDbReadTransaction snapshot(db);
        EXPECT_FALSE(other.TryExecute("INSERT INTO t VALUES (1, 'a')"));
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_TRUE(other.TryExecute("INSERT INTO t VALUES (1, 'a')"));

    db.Execute("BEGIN");
    { const CDbReadTransaction snapshot(db); }
    EXPECT_TRUE(db.InTransaction());
    db.Execute("COMMIT");

    other.Execute("BEGIN EXCLUSIVE");
    try {
        const CDbReadTransaction snapshot(db);
        ADD_FAILURE() << "read past another program's lock";
    } catch (const CDbException& error) {
        EXPECT_TRUE(error.IsBusy()) << error.what();
    }
    EXPECT_FALSE(db.InTransaction());
    other.Execute("COMMIT");
    EXPECT_EQ(Count(), 1);
}

// The group's commit comes on its timer, while the caller serves the event loop and adds nothing.
TEST_F(DbConnectionTest, CommitGroupCommitsOnItsTimer) {
    CDbConnection other;
    other.Open(File());
    CDbCommitGroup group(other, std::chrono::milliseconds(20));
    group.Add("one", [&other] { other.Execute("INSERT INTO t VALUES (1, 'one')"); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Count() == 0 && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(group.Held().empty());
}

// Another connection in a read transaction, or holding the write lock: nothing held is lost,
// the file stays readable between attempts, no attempt waits for the lock, and all is committed
// once the other lets go, or given up by name when the caller stops waiting.
TEST_F(DbConnectionTest, CommitGroupKeepsWhatItHoldsWhileTheFileIsBusy) {
    for (const char* hold : {"BEGIN", "BEGIN IMMEDIATE"}) {
        SCOPED_TRACE(hold);
        db.Execute("DELETE FROM t");
        CDbConnection other;
        other.Open(File());
        CDbConnection third;
        third.Open(File());
        db.Execute(hold);
        Count(); // the read that takes the read lock
        const auto add = [&](CDbCommitGroup& group, int id) {
            group.Add("house " + std::to_string(id), [&other, id] {
                other.Execute("INSERT INTO t VALUES (" + std::to_string(id) + ", 'house')");
            });
        };
        CDbCommitGroup group(other, std::chrono::milliseconds(10));
        add(group, 1);
        add(group, 2);
        {
            // An attempt waits a moment for the file, never as long as a step may.
            const CDbBusyWait::Scope longWait(
                {.limit = std::chrono::seconds(60), .serveInput = false, .giveUp = {}});
            const auto started = std::chrono::steady_clock::now();
            EXPECT_FALSE(group.TryCommit());
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
        }
        EXPECT_FALSE(other.InTransaction());
        EXPECT_TRUE(third.TryExecute("SELECT count(*) FROM t")) << "readers are shut out";
        EXPECT_EQ(group.Held(), (std::vector<std::string>{"house 1", "house 2"}));

        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(1);
        int attempts = 0;
        std::string cause;
        const auto lost = group.Finish([&](const std::string& why) {
            cause = why;
            if (++attempts == 5)
                db.Execute("COMMIT");
            return true;
        });
        EXPECT_TRUE(lost.empty());
        EXPECT_GE(attempts, 5);
        EXPECT_GT(ticks, 0) << "the event loop was not served while the commit waited";
        EXPECT_EQ(cause, "the database is locked by another program");
        EXPECT_EQ(Count(), 2);

        db.Execute(hold);
        Count();
        add(group, 3);
        EXPECT_EQ(group.Finish([](const std::string&) { return false; }),
                  std::vector<std::string>{"house 3"});
        EXPECT_FALSE(other.InTransaction());
        db.Execute("COMMIT");
        EXPECT_EQ(Count(), 2);
        EXPECT_TRUE(group.Held().empty());
    }
}

// A reader that lets go while the commit waits its moment: the commit succeeds at once, with the
// event loop served meanwhile. Changes added after a busy attempt wait for the next attempt
// instead of making every held change again, and an error of any kind keeps them named.
TEST_F(DbConnectionTest, CommitGroupWaitsBrieflyAndRemakesOnlyPerAttempt) {
    CDbConnection other;
    other.Open(File());
    db.Execute("BEGIN");
    Count();
    CDbCommitGroup group(other, std::chrono::hours(1));
    int made = 0;
    group.Add("house 1", [&other, &made] {
        ++made;
        other.Execute("INSERT INTO t VALUES (1, 'house')");
    });
    QTimer::singleShot(0, [this] { db.Execute("COMMIT"); });
    EXPECT_TRUE(group.TryCommit()) << "the commit did not wait for the reader to let go";
    EXPECT_EQ(Count(), 1);

    db.Execute("BEGIN");
    Count();
    bool failAgain = false;
    group.Add("house 2", [&other, &made, &failAgain] {
        ++made;
        if (failAgain)
            throw std::runtime_error("out of memory");
        other.Execute("INSERT INTO t VALUES (2, 'house')");
    });
    EXPECT_FALSE(group.TryCommit());
    made = 0;
    for (int id = 3; id < 6; ++id)
        group.Add("house " + std::to_string(id), [&other, id] {
            other.Execute("INSERT INTO t VALUES (" + std::to_string(id) + ", 'house')");
        });
    EXPECT_EQ(made, 0) << "the held changes were made again for each new one";
    db.Execute("COMMIT");
    failAgain = true;
    EXPECT_FALSE(group.TryCommit()); // house 2 fails with another error than the database's
    EXPECT_EQ(group.Finish([](const std::string& cause) {
        EXPECT_EQ(cause, "out of memory");
        return false;
    }),
              (std::vector<std::string>{"house 2", "house 3", "house 4", "house 5"}));
    EXPECT_EQ(Count(), 1);
}

// While a step waits for another program's lock, the events served meanwhile cannot start a
// statement on the same connection; the wait ends as soon as its scope gives up, the step failing
// as busy with nothing changed.
TEST_F(DbConnectionTest, AWaitForALockRefusesStatementsOfItsEventsAndEndsWhenGivenUp) {
    CDbConnection other;
    other.Open(File());
    other.Execute("BEGIN EXCLUSIVE");
    std::string refusal;
    bool givenUp = false;
    QTimer::singleShot(0, [this, &refusal, &givenUp] {
        try {
            db.Execute("SELECT 1");
        } catch (const CDbException& error) {
            refusal = error.Message();
        }
        givenUp = true;
    });
    // Only the scope's giving up ends the wait well before its limit.
    const CDbBusyWait::Scope scope({.limit = std::chrono::seconds(60),
                                    .serveInput = false,
                                    .giveUp = [&givenUp] { return givenUp; }});
    const auto started = std::chrono::steady_clock::now();
    try {
        db.Execute("INSERT INTO t VALUES (1, 'a')");
        ADD_FAILURE() << "written past another program's lock";
    } catch (const CDbException& error) {
        EXPECT_TRUE(error.IsBusy()) << error.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_EQ(refusal,
              "Another database action of this program is still waiting for the database.");
    EXPECT_FALSE(db.IsWaiting());
    other.Execute("COMMIT");
    EXPECT_EQ(Count(), 0);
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

// The statements that the engine holds for the connection.
int LiveStatements(const CDbConnection& db) {
    int count = 0;
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(db.Handle(), nullptr); stmt;
         stmt = sqlite3_next_stmt(db.Handle(), stmt))
        ++count;
    return count;
}

TEST_F(DbConnectionTest, AStatementLetGoIsTakenAgainCleanAndNeverShared) {
    const std::string sql = "SELECT ?1, count(*) FROM t";
    {
        CDbStatement statement = db.Prepare(sql);
        statement.Bind(1, 5);
        ASSERT_TRUE(statement.Step()); // left in the middle of its run
    }
    const int kept = LiveStatements(db);
    {
        CDbStatement again = db.Prepare(sql);
        EXPECT_EQ(LiveStatements(db), kept) << "the text was compiled again";
        ASSERT_TRUE(again.Step());
        EXPECT_TRUE(again.Column(0).IsNull()) << "a binding of the earlier user remained";
        // A second user of the same text while the first still runs gets a statement of its own.
        CDbStatement second = db.Prepare(sql);
        second.Bind(1, 7);
        ASSERT_TRUE(second.Step());
        EXPECT_EQ(second.Column(0), CDbValue(7));
        EXPECT_TRUE(again.Column(0).IsNull());
    }
    // Nothing kept holds a read open: another connection can write at once.
    CDbConnection other;
    other.Open(File());
    EXPECT_EQ(other.Execute("INSERT INTO t VALUES (1, 'a')"), 1);
}

TEST_F(DbConnectionTest, KeptStatementsFollowTheTablesAndTheFile) {
    CDbRecordset before(&db);
    before.Open("[t]");
    before.Close();
    // Another connection changes the table's columns: a recordset opened now has them all.
    CDbConnection other;
    other.Open(File());
    other.Execute("ALTER TABLE t ADD COLUMN Extra TEXT");
    other.Execute("INSERT INTO t VALUES (1, 'a', 'x')");
    CDbRecordset after(&db);
    after.Open("[t]");
    ASSERT_EQ(after.GetFieldCount(), 3);
    EXPECT_EQ(after.GetFieldValue("Extra"), CDbValue("x"));
    CDbRecordset query(&db);
    query.Open("SELECT * FROM t");
    EXPECT_EQ(query.GetFieldCount(), 3);
    after.Close();
    query.Close();
    other.Execute("DROP TABLE t");
    CDbRecordset gone(&db);
    EXPECT_THROW(gone.Open("[t]"), CDbException);

    // A statement that outlives its connection's file is not lent to the next file.
    CDbStatement old = db.Prepare("SELECT count(*) FROM sqlite_schema");
    const std::string second = (workplace / "second.db").string();
    db.Open(second, true);
    db.Execute("CREATE TABLE t (ID INTEGER PRIMARY KEY)");
    old = CDbStatement();
    CDbStatement fresh = db.Prepare("SELECT count(*) FROM sqlite_schema");
    ASSERT_TRUE(fresh.Step());
    EXPECT_EQ(fresh.Column(0), CDbValue(1));
}

// A file another program keeps locked, or one that cannot be written, names the failed action and
// says that nothing changed; any other error is shown with its own text.
TEST(DbErrorGuardTest, ABusyOrReadOnlyFileNamesTheActionThatFailed) {
    struct Case {
        std::string message;
        int code;
        CDbErrorGuard::Edit edit;
        std::string text;
    };
    const Case cases[] = {
        {"database is locked", SQLITE_BUSY, CDbErrorGuard::NoEdit,
         "Deleting record 3 failed: the database is locked by another program. Nothing was "
         "changed."},
        {"attempt to write a readonly database", SQLITE_READONLY, CDbErrorGuard::EditKept,
         "Deleting record 3 failed: the database file is read-only. Nothing was changed; your "
         "edit is kept."},
        {"no such table: t", SQLITE_ERROR, CDbErrorGuard::NoEdit, "no such table: t"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDbErrorGuard::FailureText("Deleting record 3", CDbException(c.message, c.code),
                                             c.edit),
                  c.text);
}

// An action that leaves part of its work done says what it left in place of "Nothing was
// changed", whatever the error.
TEST(DbErrorGuardTest, AnActionTellsWhatItLeftDone) {
    const std::string done = "1 record was copied before it, to ID 10.";
    EXPECT_EQ(CDbErrorGuard::FailureText("Copying record 2",
                                         CDbException("database is locked", SQLITE_BUSY), done),
              "Copying record 2 failed: the database is locked by another program. " + done);
    EXPECT_EQ(CDbErrorGuard::FailureText("Copying record 2",
                                         CDbException("Record 2 no longer exists."), done),
              "Copying record 2 failed: Record 2 no longer exists. " + done);
}

} // namespace
