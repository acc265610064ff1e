#include "platform/process_exit.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {
// Held by a global, so that the leak check at exit counts the open window as reachable.
QLabel* openWindow = nullptr;
} // namespace

TEST(ProcessExitDeathTest, EndsAtOnceWithTheCodeWhileWindowsAreOpen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            openWindow = new QLabel("open");
            openWindow->show();
            EndProcess(3);
        },
        ::testing::ExitedWithCode(3), "");
}
