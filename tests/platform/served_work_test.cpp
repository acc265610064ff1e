#include "platform/served_work.h"

#include <QTimer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

// The work waits for a timer of the calling thread: it ends only if that thread serves its
// events meanwhile.
TEST(ServedWork, TheCallersEventsAreServedWhileTheWorkRuns) {
    std::atomic<bool> ticked = false;
    QTimer::singleShot(0, [&ticked] { ticked = true; });
    bool seen = false;
    RunServed([&ticked, &seen] {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!ticked && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        seen = ticked;
    });
    EXPECT_TRUE(seen);
}

TEST(ServedWork, WhatTheWorkThrowsReachesTheCaller) {
    EXPECT_THROW(RunServed([] { throw std::runtime_error("failed"); }), std::runtime_error);
}

} // namespace
