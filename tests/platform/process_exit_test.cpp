#include "platform/process_exit.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(ProcessExitDeathTest, EndsAtOnceWithTheCodeWhileWindowsAreOpen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto* window = new QLabel("open");
            window->show();
            EndProcess(3);
        },
        ::testing::ExitedWithCode(3), "");
}
