#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <csignal>
#include <gtest/gtest.h>

TEST(TerminationSignals, EachSignalReachesTheEventLoopOnce) {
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
        struct sigaction current = {};
        sigaction(number, nullptr, &current);
        EXPECT_EQ(current.sa_handler, SIG_DFL);
    }
}
