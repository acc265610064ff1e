#include "platform/termination_signals.h"

#include "platform/db_busy_wait.h"
#include "platform/db_connection.h"
#include "support/temp_workplace.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>

namespace {

bool DefaultAction(int number) {
    struct sigaction current = {};
    sigaction(number, nullptr, &current);
    return current.sa_handler == SIG_DFL;
}

// A save that waits for another program's lock while the program is asked to end the given
// number of times. A request that found the signal at its default action is counted instead of
// sent, as it would have ended the program.
class SaveWithRequests {
public:
    SaveWithRequests() {
        db.Open(File(), true);
        db.Execute("CREATE TABLE t (ID INTEGER PRIMARY KEY)");
        other.Open(File());
    }

    void Save(int row, int requests) {
        other.Execute("BEGIN EXCLUSIVE");
        int sent = 0;
        QTimer during;
        QObject::connect(&during, &QTimer::timeout, [&] {
            if (!CDbBusyWait::ThreadIsWaiting())
                return;
            if (sent++ < requests) {
                if (DefaultAction(SIGTERM))
                    ++fatal;
                else
                    std::raise(SIGTERM);
            } else if (other.InTransaction()) {
                other.Execute("COMMIT");
            }
        });
        during.start(10);
        db.Execute("INSERT INTO t VALUES (" + std::to_string(row) + ")");
    }

    long long Rows() {
        CDbStatement count = db.Prepare("SELECT count(*) FROM t");
        CDbStatement::ResetOnExit reset(count);
        count.Step();
        return count.Column(0).AsInteger();
    }

    int fatal = 0;

private:
    std::string File() const { return (workplace / "test.db").string(); }

    TempWorkplace workplace;
    CDbConnection db;
    CDbConnection other;
    const CDbBusyWait::Scope longWait{
        {.limit = std::chrono::seconds(60), .serveInput = false, .giveUp = {}}};
};

} // namespace

// Requests that come before the program answers (all three signals, repeated) are one request,
// answered once the answer is given; a request after the answer is a new one. None finds the
// default action while the object lives; afterwards the default is back.
TEST(TerminationSignals, RequestsAreHeldUntilAnsweredAndEachSignalCounts) {
    // A wait of an earlier test holds the requests until the program has settled after it.
    ASSERT_TRUE(QTest::qWaitFor([] { return !CDbBusyWait::HandlerHasWaited(); }, 30000));
    int answers = 0;
    {
        CTerminationSignals termination;
        for (int number : {SIGTERM, SIGINT, SIGHUP, SIGTERM}) {
            ASSERT_FALSE(DefaultAction(number));
            std::raise(number);
        }
        QObject context;
        termination.AnswerWith(&context, [&] { ++answers; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 1; }, 30000));
        for (int number : {SIGINT, SIGHUP}) {
            SCOPED_TRACE(number);
            ASSERT_FALSE(DefaultAction(number));
            const int before = answers;
            std::raise(number);
            EXPECT_TRUE(QTest::qWaitFor([&] { return answers == before + 1; }, 30000));
        }
    }
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        EXPECT_TRUE(DefaultAction(number)) << number;
}

// A save waits for another program's lock while the request comes twice: it is held, and
// answered once after the wait. The answer (closing, which asks whether to save and saves) waits
// again while the request comes three times more: those are the request being answered, and
// none ends the program, so that the edit is stored.
TEST(TerminationSignals, RequestsDuringAWaitAndDuringTheAnswerNeverEndTheProgram) {
    SaveWithRequests saves;
    CTerminationSignals termination;
    QObject context;
    int answers = 0;
    termination.AnswerWith(&context, [&] {
        if (++answers == 1)
            saves.Save(2, 3);
    });
    saves.Save(1, 2);
    EXPECT_EQ(answers, 0) << "answered in the middle of the wait";
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 1; }, 30000));
    EXPECT_EQ(saves.fatal, 0) << "a request would have ended the program";
    EXPECT_EQ(saves.Rows(), 2);
    // The request is not lost afterwards either: a new one is answered.
    std::raise(SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers == 2; }, 30000));
}
