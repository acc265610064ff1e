#include "platform/settled_check.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

// The actions run in the order they were asked for, one at a time: an action that serves events
// (a question, here an event loop of its own at the outermost level) runs the ones after it no
// sooner than its own end, also one it asks for itself.
TEST(SettledCheck, ActionsRunOneAtATimeInTheOrderAsked) {
    QObject context;
    std::string ran;
    CSettledCheck::WhenSettled(&context, [&] {
        ran += "a(";
        CSettledCheck::WhenSettled(&context, [&] { ran += "d"; });
        QEventLoop serving;
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (++ticks == 20)
                serving.quit();
        });
        tick.start(10);
        serving.exec();
        ran += ")";
    });
    CSettledCheck::WhenSettled(&context, [&] { ran += "b"; });
    CSettledCheck::WhenSettled(&context, [&] { ran += "c"; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran.size() == 6; }, 30000));
    EXPECT_EQ(ran, "a()bcd");
}
