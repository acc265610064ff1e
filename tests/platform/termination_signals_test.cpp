#include "platform/termination_signals.h"

#include "platform/db_busy_wait.h"
#include "platform/db_connection.h"
#include "support/temp_workplace.h"

#include <QCoreApplication>
#include <QTest>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>

namespace {

bool DefaultAction(int number) {
    struct sigaction current = {};
    sigaction(number, nullptr, &current);
    return current.sa_handler == SIG_DFL;
}

} // namespace

TEST(TerminationSignals, EachSignalReachesTheEventLoopOnce) {
    // A wait of an earlier test holds the requests until the program has settled after it.
    ASSERT_TRUE(QTest::qWaitFor([] { return !CDbBusyWait::HandlerHasWaited(); }, 30000));
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        int calls = 0;
        {
            CTerminationSignals termination([&] { ++calls; });
            std::raise(number);
            QCoreApplication::processEvents();
            EXPECT_EQ(calls, 1);
        }
        // Afterwards the signal has its default action again.
        EXPECT_TRUE(DefaultAction(number));
    }
}

// A save waits for another program's lock while the request comes twice: the second is held
// like the first instead of ending the program, and the request is answered once, after the
// wait.
TEST(TerminationSignals, ARequestRepeatedDuringAWaitIsAnsweredOnceAfterIt) {
    TempWorkplace workplace;
    const std::string file = (workplace / "test.db").string();
    CDbConnection db;
    db.Open(file, true);
    db.Execute("CREATE TABLE t (ID INTEGER PRIMARY KEY)");
    CDbConnection other;
    other.Open(file);
    other.Execute("BEGIN EXCLUSIVE");
    int calls = 0;
    CTerminationSignals termination([&] { ++calls; });
    int slices = 0;
    int repeatsHeld = 0;
    int callsDuringWait = -1;
    const CDbBusyWait::Scope wait(
        {.limit = std::chrono::seconds(60), .serveInput = false, .giveUp = [&] {
             // After the first slice the wait has begun: the request comes, then comes again.
             if (++slices == 2) {
                 for (int request = 0; request < 2 && !DefaultAction(SIGTERM); ++request) {
                     std::raise(SIGTERM);
                     QCoreApplication::processEvents();
                     repeatsHeld += !DefaultAction(SIGTERM);
                 }
                 callsDuringWait = calls;
                 other.Execute("COMMIT");
             }
             return false;
         }});
    db.Execute("INSERT INTO t VALUES (1)");
    EXPECT_EQ(repeatsHeld, 2) << "a repeated request would have ended the program";
    EXPECT_EQ(callsDuringWait, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 30000));
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    // Once answered, a further request ends the program the usual way.
    EXPECT_TRUE(DefaultAction(SIGTERM));
}
