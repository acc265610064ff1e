// The rules that hold while a connection waits for another program's lock, with the events
// served meanwhile: what those events may and may not do, and what becomes of their errors.

#include "platform/db_busy_wait.h"
#include "platform/db_connection.h"
#include "platform/db_exception.h"
#include "support/temp_workplace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

constexpr const char* refusal =
    "Another database action of this program is still waiting for the database.";

class BusyWait : public ::testing::Test {
protected:
    void SetUp() override {
        db.Open(File(), true);
        db.Execute("CREATE TABLE t (ID INTEGER PRIMARY KEY, Name TEXT)");
        other.Open(File());
    }

    std::string File() const { return (workplace / "test.db").string(); }

    long long Count(CDbConnection& connection) {
        CDbStatement count = connection.Prepare("SELECT count(*) FROM t");
        CDbStatement::ResetOnExit reset(count);
        count.Step();
        return count.Column(0).AsInteger();
    }

    TempWorkplace workplace;
    CDbConnection db;
    CDbConnection other; // another program on the same file
    // Long enough that only the rule under test ends a wait early.
    CDbBusyWait::Scope longWait{
        {.limit = std::chrono::seconds(60), .serveInput = false, .giveUp = {}}};
};

// Another program reads while this one commits: a read on a second connection, started by an
// event during the commit's wait, gives up at once without a slice of waiting (the commit holds
// the lock it needs, so the read could only end at its limit and hold the commit as long), and
// the commit lands once the reader lets go.
TEST_F(BusyWait, AReadDuringACommitsWaitGivesUpAtOnceAndTheCommitLands) {
    CDbConnection second;
    second.Open(File());
    other.Execute("BEGIN");
    Count(other); // the other program's read lock, kept until it ends its transaction
    db.Execute("BEGIN");
    db.Execute("INSERT INTO t VALUES (1, 'a')");
    bool readWasBusy = false;
    int slicesOfTheRead = 0;
    QTimer::singleShot(1, [&] {
        const CDbBusyWait::Scope readWait(
            {.limit = std::chrono::seconds(2), .serveInput = false, .giveUp = [&slicesOfTheRead] {
                 ++slicesOfTheRead;
                 return false;
             }});
        try {
            Count(second);
        } catch (const CDbException& error) {
            readWasBusy = error.IsBusy();
        }
        other.Execute("COMMIT");
    });
    EXPECT_NO_THROW(db.Execute("COMMIT"));
    EXPECT_TRUE(readWasBusy);
    EXPECT_EQ(slicesOfTheRead, 0);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Count(second), 1);
}

// An event served during the wait throws: the wait ends, the step fails with the event's own
// error and changes nothing, and the event loop goes on working.
TEST_F(BusyWait, AnEventsErrorEndsTheWaitAsThatError) {
    other.Execute("BEGIN EXCLUSIVE");
    QTimer failing; // the test's own, so that nothing of Qt's is left behind by the throw
    failing.setSingleShot(true);
    QObject::connect(&failing, &QTimer::timeout,
                     [] { throw std::runtime_error("the event's own error"); });
    failing.start(1);
    try {
        db.Execute("INSERT INTO t VALUES (1, 'a')");
        ADD_FAILURE() << "written past another program's lock";
    } catch (const CDbException& error) {
        ADD_FAILURE() << "reported as the database's: " << error.what();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "the event's own error");
    }
    EXPECT_FALSE(db.IsWaiting());
    other.Execute("COMMIT");
    EXPECT_EQ(Count(db), 0);
    bool fired = false;
    QTimer::singleShot(1, [&fired] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&fired] { return fired; }, 10000));
}

// Counts the program's own messages it receives.
class Receiver : public QObject {
public:
    int messages = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++messages;
        return true;
    }
};

// A message posted before or during the wait and an object deleted later during it reach their
// objects only once the step is over: nothing is freed or changed under the waiting handler.
TEST_F(BusyWait, PostedMessagesAndDeferredDeletesWaitForTheStepToEnd) {
    other.Execute("BEGIN EXCLUSIVE");
    Receiver receiver;
    auto* doomed = new QObject;
    const QPointer<QObject> watched(doomed);
    int messagesDuringWait = -1;
    bool aliveDuringWait = false;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QTimer::singleShot(1, [&] {
        doomed->deleteLater();
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        // Queued behind both, so that it sees whether they were delivered.
        QMetaObject::invokeMethod(
            &receiver,
            [&] {
                messagesDuringWait = receiver.messages;
                aliveDuringWait = !watched.isNull();
                other.Execute("COMMIT");
            },
            Qt::QueuedConnection);
    });
    db.Execute("INSERT INTO t VALUES (1, 'a')");
    EXPECT_EQ(messagesDuringWait, 0);
    EXPECT_TRUE(aliveDuringWait);
    // Back in the event loop that ran the waiting handler.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(receiver.messages, 2);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(Count(db), 1);
}

// A thread that the connection is lent to while the window thread waits on it (the window's
// events start a list's reader) is refused: the connection has no lock of its own between
// threads.
TEST_F(BusyWait, AThreadTheWaitingConnectionIsLentToIsRefused) {
    other.Execute("BEGIN EXCLUSIVE");
    std::string readerError;
    QTimer::singleShot(1, [&] {
        const CDbConnection::Loan loan(db);
        std::thread reader([&] {
            loan.Take();
            try {
                db.Execute("SELECT count(*) FROM t");
            } catch (const CDbException& error) {
                readerError = error.Message();
            }
        });
        reader.join();
        other.Execute("COMMIT");
    });
    db.Execute("INSERT INTO t VALUES (1, 'a')");
    EXPECT_EQ(readerError, refusal);
    EXPECT_EQ(Count(db), 1);
}

// In every build, a thread that the connection is not lent to is refused, also for the change
// stamp.
TEST_F(BusyWait, AThreadWithoutALoanIsRefused) {
    std::string executeError;
    std::string stampError;
    std::thread stranger([&] {
        try {
            db.Execute("SELECT count(*) FROM t");
        } catch (const CDbException& error) {
            executeError = error.Message();
        }
        try {
            db.ChangeStamp();
        } catch (const CDbException& error) {
            stampError = error.Message();
        }
    });
    stranger.join();
    EXPECT_EQ(executeError, "A database connection was used by a thread it is not lent to.");
    EXPECT_EQ(stampError, executeError);
    EXPECT_EQ(Count(db), 0);
}

} // namespace
